/*
 * Runs a window that tabulates several expressions over one range of ages and shows them side by
 * side as a table and a graph. calculate is the centre: it asks settings_ for the current
 * settings, checks the range, tabulates each filled box and hands the same shared columns to the
 * chart and the model. Copying and the CSV file read the columns back from the model, the picture
 * is drawn from the chart, and a click on the graph selects that age's row. buildControls has to
 * run before anything else touches the widgets.
 */
#include "ui/table/agetablewindow.h"

#include "cli/utf16.h"
#include "ui/closekeys.h"
#include "ui/expressionmenu.h"
#include "ui/failurereport.h"
#include "ui/plainenter.h"
#include "ui/filedialogs.h"
#include "ui/table/agechart.h"
#include "ui/table/agetablemodel.h"
#include "ui/table/agetabletext.h"
#include "ui/table/chartpicture.h"
#include "ui/table/tablemessages.h"
#include "ui/wholefile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace dalvino {

// Told apart also by those who do not see red and green apart.
const std::array<QColor, AgeTableWindow::kExpressionRows> AgeTableWindow::kColours{
    QColor(31, 95, 168), QColor(222, 118, 0), QColor(0, 140, 80), QColor(150, 60, 160), QColor(120, 90, 40)};

namespace {

QSpinBox *AgeBox(QWidget *parent, const char *name, int lowest, int value)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The range goes before the value: a new QSpinBox allows 0 to 99 and clips what it is given,
    // so a value of 110 set first would become 99.
    box->setRange(lowest, kHighestTableAge);
    box->setValue(value);
    box->setAccelerated(true);
    // Its own context menu would be in English; the arrows and the keys do
    // all it offers.
    box->setContextMenuPolicy(Qt::NoContextMenu);
    return box;
}

QLabel *Swatch(QWidget *parent, const QColor &colour)
{
    auto *swatch = new QLabel(parent);
    swatch->setFixedSize(14, 14);
    // A label does not paint its background by itself; without this the palette's Window colour
    // would not show.
    swatch->setAutoFillBackground(true);
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, colour);
    swatch->setPalette(palette);
    return swatch;
}

// The reason that most ages give; the table shows the others.
QString CommonestFailure(const AgeColumn &column)
{
    QHash<QString, int> counts;
    QString commonest;
    for (const AgeRow &row : column.rows) {
        const QString description = ToQString(row.outcome.errorDescription);
        const int count = ++counts[description];
        // Only a strictly higher count takes over, so on a tie the reason that reached the count
        // first stays: A, B, A, B gives A, while A, B, B gives B.
        if (count > counts.value(commonest))
            commonest = description;
    }
    return commonest;
}

QString DocumentsFile(const QString &name)
{
    // Qt takes the forward slash on every platform; paths are turned to native separators only for
    // messages.
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/' + name;
}

} // namespace

AgeTableWindow::AgeTableWindow(SettingsSource settings, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , settings_(std::move(settings))
{
    setObjectName(QStringLiteral("frmpinakas"));
    setWindowTitle(QStringLiteral("ΠΙΝΑΚΑΣ ΤΙΜΩΝ"));
    // The connections below use the buttons and the chart, which exist only after this call.
    buildControls();
    AddCloseKeys(*this);

    auto *copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    addAction(copy);
    connect(copy, &QAction::triggered, this, &AgeTableWindow::copyTable);
    connect(calculateButton_, &QPushButton::clicked, this, &AgeTableWindow::calculate);
    connect(saveButton_, &QPushButton::clicked, this, &AgeTableWindow::askWhereToSave);
    // The button triggers the chart's own action instead of saving by itself, so that the button
    // and the chart's context menu end in the same slot.
    connect(pictureButton_, &QPushButton::clicked, chart_->savePictureAction(), &QAction::trigger);
    connect(chart_->savePictureAction(), &QAction::triggered, this, &AgeTableWindow::askWhereToSavePicture);
    connect(resetButton_, &QPushButton::clicked, chart_->resetAction(), &QAction::trigger);
    // Box and action follow each other. This does not go round in circles, because setChecked
    // emits toggled only when the state really changes.
    connect(logarithmicBox_, &QCheckBox::toggled, chart_->logarithmicAction(), &QAction::setChecked);
    connect(chart_->logarithmicAction(), &QAction::toggled, logarithmicBox_, &QCheckBox::setChecked);
    connect(chart_, &AgeChart::ageClicked, this, &AgeTableWindow::showAgeOnTable);

    resize(900, 620);
}

QLayout *AgeTableWindow::buildExpressionRows()
{
    // The grid has no parent yet; it gets one when buildControls adds it to the window's layout.
    auto *rows = new QGridLayout;
    rows->setVerticalSpacing(3);
    rows->addWidget(new QLabel(QStringLiteral("ΠΑΡΑΣΤΑΣΕΙΣ ΣΕ x"), this), 0, 0, 1, 2);
    for (int row = 0; row < kExpressionRows; ++row) {
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("expression_%1").arg(row));
        AttachExpressionMenu(box);
        // Lets eventFilter decide whether the copy key belongs to this box or to the table.
        box->installEventFilter(this);
        expressionBoxes_[std::size_t(row)] = box;
        // The caption takes grid row 0, so expression 0 stands in grid row 1. The swatch has the
        // colour that calculate gives to the curve of the same box.
        rows->addWidget(Swatch(this, kColours[std::size_t(row)]), row + 1, 0);
        rows->addWidget(box, row + 1, 1);
    }
    return rows;
}

void AgeTableWindow::buildControls()
{
    // Tab goes through the controls in the order they are created, so moving a creation here also
    // moves its place in the tab order.
    QLayout *expressionRows = buildExpressionRows();
    fromBox_ = AgeBox(this, "fromAge", kLowestTableAge, AgeRange{}.from);
    toBox_ = AgeBox(this, "toAge", kLowestTableAge, AgeRange{}.to);
    stepBox_ = AgeBox(this, "step", 1, AgeRange{}.step);
    calculateButton_ = new QPushButton(QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"), this);
    calculateButton_->setObjectName(QStringLiteral("calculate"));
    calculateButton_->setDefault(true);

    auto *agesRow = new QHBoxLayout;
    for (auto [caption, box] : {std::pair{"ΑΠΟ x =", fromBox_}, std::pair{"ΕΩΣ x =", toBox_},
                                std::pair{"ΒΗΜΑ", stepBox_}}) {
        agesRow->addWidget(new QLabel(QString::fromUtf8(caption), this));
        agesRow->addWidget(box);
        box->installEventFilter(this);
        agesRow->addSpacing(8);
    }
    agesRow->addStretch(1);
    agesRow->addWidget(calculateButton_);

    rowNote_ = new QLabel(messages::MainWindowXIgnored(), this);
    rowNote_->setObjectName(QStringLiteral("rowNote"));
    rowNote_->setWordWrap(true);
    rowNote_->hide();
    failureNote_ = new QLabel(this);
    failureNote_->setObjectName(QStringLiteral("failureNote"));
    failureNote_->setTextFormat(Qt::PlainText);
    failureNote_->setWordWrap(true);
    failureNote_->hide();

    model_ = new AgeTableModel(this);
    model_->setFailureColour(palette().color(QPalette::PlaceholderText));
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("table"));
    table_->setModel(model_);
    // Has to follow the creation of the table, whose font it measures.
    model_->setValueFont(WithTabularDigits(table_->font()));
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for the next control instead of walking its cells.
    table_->setTabKeyNavigation(false);
    table_->horizontalHeader()->setDefaultSectionSize(125);
    table_->horizontalHeader()->setStretchLastSection(true);
    chart_ = new AgeChart(this);

    auto *split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(table_);
    split->addWidget(chart_);
    // Index 1 is the chart: it takes the extra width when the window grows, while the table keeps
    // its own.
    split->setStretchFactor(1, 1);
    // The two widths add up to 900, the width that the constructor gives the window.
    split->setSizes({380, 520});

    // The captions and tool tips come from the chart's actions, so the chart has to exist by now
    // and the texts match its context menu.
    logarithmicBox_ = new QCheckBox(chart_->logarithmicAction()->text(), this);
    logarithmicBox_->setObjectName(QStringLiteral("logarithmic"));
    resetButton_ = new QPushButton(chart_->resetAction()->text(), this);
    resetButton_->setObjectName(QStringLiteral("resetView"));
    resetButton_->setToolTip(chart_->resetAction()->toolTip());
    pictureButton_ = new QPushButton(chart_->savePictureAction()->text(), this);
    pictureButton_->setObjectName(QStringLiteral("picture"));
    pictureButton_->setToolTip(chart_->savePictureAction()->toolTip());
    saveButton_ = new QPushButton(QStringLiteral("ΑΠΟΘΗΚΕΥΣΗ…"), this);
    saveButton_->setObjectName(QStringLiteral("save"));
    // There is nothing to save yet; calculate enables both buttons once the table has rows.
    saveButton_->setEnabled(false);
    pictureButton_->setEnabled(false);
    // Enter on a focused button presses it, as Space does.
    for (QPushButton *button : {resetButton_, pictureButton_, saveButton_})
        button->setAutoDefault(true);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(logarithmicBox_);
    bottom->addWidget(resetButton_);
    bottom->addStretch(1);
    bottom->addWidget(pictureButton_);
    bottom->addWidget(saveButton_);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(expressionRows);
    layout->addLayout(agesRow);
    layout->addWidget(rowNote_);
    layout->addWidget(failureNote_);
    layout->addWidget(split, 1);
    layout->addLayout(bottom);
}

QList<QLineEdit *> AgeTableWindow::expressionEditors() const
{
    return {expressionBoxes_.begin(), expressionBoxes_.end()};
}

const std::vector<AgeColumn> &AgeTableWindow::columns() const
{
    // The reference belongs to the model's current columns and must not be kept across a
    // calculate, which replaces them.
    return model_->columns();
}

void AgeTableWindow::start(const QString &expression)
{
    expressionBoxes_.front()->setText(expression);
    // On another basis the table starts at its table's first age and ω.
    if (const AgeTableSettings settings = settings_(); settings.basis != agesOf_) {
        agesOf_ = settings.basis;
        const AgeRange ages = AgesWithLives(*agesOf_);
        fromBox_->setValue(ages.from);
        toBox_->setValue(ages.to);
    }
    calculate();
}

void AgeTableWindow::calculate()
{
    // Asked for once per calculation, so that all the expressions are worked out with the same
    // settings.
    const AgeTableSettings settings = settings_();
    const AgeRange range{fromBox_->value(), toBox_->value(), stepBox_->value()};
    // A row of the main window's constants that the age replaces here.
    rowNote_->setVisible(settings.rows.Names(kAgeVariable));
    // Kept for tableAsCsv: the values are already text with this decimal mark, and the separator
    // has to suit it even if the settings change before the file is saved.
    marks_ = settings.marks;
    std::vector<AgeColumn> columns;
    QList<QColor> colours;
    if (const std::optional<std::u16string> problem = AgeRangeProblem(range)) {
        // The table of other ages would pass for this one.
        model_->setColumns(nullptr, {});
        chart_->showColumns(nullptr, {}, marks_);
        failureNote_->hide();
        saveButton_->setEnabled(false);
        pictureButton_->setEnabled(false);
        ReportFailure(this, ToQString(*problem));
        return;
    }
    // The last table goes first, so that a large one is not held twice.
    model_->setColumns(nullptr, {});
    chart_->showColumns(nullptr, {}, marks_);
    // One request serves all the expressions; only its text changes in the loop.
    CalculationRequest request;
    request.constants = settings.rows;
    request.marks = settings.marks;
    request.basis = settings.basis;
    const bool allEmpty = std::all_of(expressionBoxes_.begin(), expressionBoxes_.end(),
                                      [](const QLineEdit *box) { return box->text().trimmed().isEmpty(); });
    for (std::size_t row = 0; row < expressionBoxes_.size(); ++row) {
        const QString text = expressionBoxes_[row]->text();
        // With every row empty, the first still tells the user why there is nothing.
        if (text.trimmed().isEmpty() && !(allEmpty && row == 0))
            continue;
        request.expressionText = ToStdString(text);
        columns.push_back({text, TabulateOverAges(request, range, settings.roundMode)});
        // The colour goes by the box, not by the place among the filled ones: with boxes 0 and 2
        // filled, the second column gets kColours[2] and so matches its swatch.
        colours.append(kColours[row]);
    }
    QStringList failures;
    for (const AgeColumn &column : columns) {
        // A column without rows also counts as failing everywhere, but it has no reason to show.
        if (column.failsEverywhere() && !column.rows.empty())
            failures << messages::FailsAtEveryAge(column.expression, CommonestFailure(column));
    }
    // One line for each expression that failed throughout; this has to be done before the columns
    // are moved away below.
    failureNote_->setText(failures.join(u'\n'));
    failureNote_->setVisible(!failures.isEmpty());
    // The vector is moved, not copied, and from here on it is const, since the chart and the model
    // both read the same one.
    auto shared = std::make_shared<const std::vector<AgeColumn>>(std::move(columns));
    chart_->showColumns(shared, colours, marks_);
    model_->setColumns(std::move(shared), colours);
    // A reset model's columns come back at the default width: the ages need
    // less, a value with all its digits more.
    const QFontMetrics digits(WithTabularDigits(table_->font()));
    table_->setColumnWidth(0, digits.horizontalAdvance(QStringLiteral("-00000")) + 12);
    // Runs after setColumns, because columnCount comes from the new columns; the age column was
    // set above.
    for (int column = 1; column < model_->columnCount(); ++column)
        table_->setColumnWidth(column, digits.horizontalAdvance(QStringLiteral("-0.00000000000000E-00")) + 12);
    saveButton_->setEnabled(model_->rowCount() > 0);
    pictureButton_->setEnabled(model_->rowCount() > 0);
}

void AgeTableWindow::showAgeOnTable(int age)
{
    const int row = model_->rowOfAge(age);
    // The age is not in the table, or the table is empty.
    if (row < 0)
        return;
    // The selected row is also what copyTable will then copy.
    table_->selectRow(row);
    table_->scrollTo(model_->index(row, 0));
}

QString AgeTableWindow::tableAsTsv() const
{
    // Without row indices the text holds every row, whatever is selected.
    return AgeColumnsAsTsv(columns());
}

QByteArray AgeTableWindow::tableAsCsv() const
{
    return AgeColumnsAsCsv(columns(), marks_);
}

void AgeTableWindow::copyTable() const
{
    // Leaves the clipboard as it was instead of replacing it with a header alone.
    if (columns().empty() || model_->rowCount() == 0)
        return;
    std::vector<int> rows;
    // With nothing selected the list stays empty, which AgeColumnsAsTsv takes to mean every row.
    for (const QModelIndex &index : table_->selectionModel()->selectedRows())
        rows.push_back(index.row());
    // The selection model promises no order, and AgeColumnsAsTsv writes the rows in the order
    // given; sorting puts the ages in ascending order again.
    std::sort(rows.begin(), rows.end());
    QGuiApplication::clipboard()->setText(AgeColumnsAsTsv(columns(), rows));
}

bool AgeTableWindow::saveCsv(const QString &path)
{
    // The result tells the caller whether the file was written; the user has already been told of
    // a failure by then.
    if (!ReplaceFileWhole(path, tableAsCsv())) {
        ReportFailure(this, messages::TableNotSaved(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

bool AgeTableWindow::savePicture(const QString &path)
{
    if (!SaveChartPicture(*chart_, path)) {
        ReportFailure(this, messages::PictureNotSaved(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

void AgeTableWindow::askWhereToSave()
{
    const QString path = AskWhereToSave(this, QStringLiteral("ΑΠΟΘΗΚΕΥΣΗ ΠΙΝΑΚΑ"), DocumentsFile(QStringLiteral("pinakas.csv")),
                                        {{QStringLiteral("Πίνακας CSV"), QStringLiteral("csv")}});
    // An empty path means that no file was chosen, so nothing is written or reported.
    if (!path.isEmpty())
        saveCsv(path);
}

void AgeTableWindow::askWhereToSavePicture()
{
    const QString path = AskWhereToSave(this, QStringLiteral("ΑΠΟΘΗΚΕΥΣΗ ΓΡΑΦΗΜΑΤΟΣ"),
                                        DocumentsFile(QStringLiteral("grafima.png")),
                                        {{QStringLiteral("Εικόνα PNG"), QStringLiteral("png")},
                                         {QStringLiteral("Εικόνα SVG"), QStringLiteral("svg")}});
    if (!path.isEmpty())
        savePicture(path);
}

void AgeTableWindow::keyPressEvent(QKeyEvent *event)
{
    // Line edits and spin boxes leave Enter unaccepted, so it climbs to the window and calculates
    // from whichever of them has the focus.
    if (IsPlainEnter(*event)) {
        calculate();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool AgeTableWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends ShortcutOverride to the focused widget before it tries the shortcuts; a widget that
    // accepts it keeps the key for itself. Other events pass through untouched.
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!key->matches(QKeySequence::Copy))
        return false;
    const QLineEdit *box = qobject_cast<QLineEdit *>(watched);
    // A spin box is not a line edit, so the cast above gave null; its selected text is in the line
    // edit inside it.
    if (const auto *spin = qobject_cast<QSpinBox *>(watched))
        box = spin->findChild<QLineEdit *>();
    // Left unaccepted, the key goes on to the window's copy of the table.
    return box && !box->hasSelectedText();
}

} // namespace dalvino
