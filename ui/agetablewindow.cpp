/*
 * Shows the values of one expression over a range of ages as a table beside a line graph, and
 * copies or saves them. Everything runs through calculate: it reads the input boxes and asks the
 * settings source afresh, tabulates, and stores the rows together with the expression and the
 * marks they were made with. The table, the graph, the clipboard text and the CSV are all made
 * from that stored set, so they agree with each other even after the boxes are edited. The window
 * calculates on start, on the button and on Enter.
 */
#include "ui/agetablewindow.h"

#include "cli/utf16.h"
#include "ui/agechart.h"
#include "ui/agetabletext.h"
#include "ui/expressionmenu.h"
#include "ui/failurereport.h"
#include "ui/plainenter.h"
#include "ui/wholefile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include <limits>

namespace dalvino {

namespace {

QSpinBox *AgeBox(QWidget *parent, const char *name, int lowest, int value)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The range comes before the value, because a QSpinBox starts with 0 to 99 and would cut a
    // larger value down to 99.
    box->setRange(lowest, kHighestTableAge);
    box->setValue(value);
    box->setAccelerated(true);
    // Its own context menu would be in English; the arrows and the keys do
    // all it offers.
    box->setContextMenuPolicy(Qt::NoContextMenu);
    return box;
}

} // namespace

AgeTableWindow::AgeTableWindow(SettingsSource settings, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , settings_(std::move(settings))
{
    setObjectName(QStringLiteral("frmpinakas"));
    setWindowTitle(QStringLiteral("ΠΙΝΑΚΑΣ ΤΙΜΩΝ"));
    buildControls();

    auto *copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut works across the whole window, but a focused line edit claims the copy keys
    // first and copies its own text.
    copy->setShortcutContext(Qt::WindowShortcut);
    addAction(copy);
    connect(copy, &QAction::triggered, this, &AgeTableWindow::copyTable);
    connect(calculateButton_, &QPushButton::clicked, this, &AgeTableWindow::calculate);
    connect(saveButton_, &QPushButton::clicked, this, &AgeTableWindow::askWhereToSave);

    resize(760, 480);
}

void AgeTableWindow::buildControls()
{
    expressionBox_ = new QLineEdit(this);
    expressionBox_->setObjectName(QStringLiteral("expression"));
    AttachExpressionMenu(expressionBox_);
    fromBox_ = AgeBox(this, "fromAge", kLowestTableAge, AgeRange{}.from);
    toBox_ = AgeBox(this, "toAge", kLowestTableAge, AgeRange{}.to);
    stepBox_ = AgeBox(this, "step", 1, AgeRange{}.step);
    calculateButton_ = new QPushButton(QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"), this);
    calculateButton_->setObjectName(QStringLiteral("calculate"));
    // In a plain window, unlike in a QDialog, a default button gets Enter only while it has the
    // focus. From the other controls the key reaches keyPressEvent, which calculates too.
    calculateButton_->setDefault(true);

    auto *expressionRow = new QHBoxLayout;
    expressionRow->addWidget(new QLabel(QStringLiteral("ΠΑΡΑΣΤΑΣΗ ΣΕ x"), this));
    expressionRow->addWidget(expressionBox_, 1);
    auto *agesRow = new QHBoxLayout;
    for (auto [caption, box] : {std::pair{"ΑΠΟ x =", fromBox_}, std::pair{"ΕΩΣ x =", toBox_},
                                std::pair{"ΒΗΜΑ", stepBox_}}) {
        agesRow->addWidget(new QLabel(QString::fromUtf8(caption), this));
        agesRow->addWidget(box);
        agesRow->addSpacing(8);
    }
    agesRow->addStretch(1);
    agesRow->addWidget(calculateButton_);

    rowNote_ = new QLabel(
        QStringLiteral("Η σταθερά x του κύριου παραθύρου δεν ισχύει εδώ: το x παίρνει τις ηλικίες του πίνακα."),
        this);
    rowNote_->setObjectName(QStringLiteral("rowNote"));
    rowNote_->setWordWrap(true);
    rowNote_->hide();

    table_ = new QTableWidget(0, 2, this);
    table_->setObjectName(QStringLiteral("table"));
    table_->setHorizontalHeaderLabels({QString::fromUtf16(kAgeVariable), QStringLiteral("ΤΙΜΗ")});
    table_->verticalHeader()->hide();
    // The hidden vertical header still sets the height of the rows.
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setColumnWidth(0, 48);
    chart_ = new AgeChart(this);

    auto *split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(table_);
    split->addWidget(chart_);
    // Extra width goes to the chart, the second widget; the starting sizes 250 and 510 add up to
    // the window's 760.
    split->setStretchFactor(1, 1);
    split->setSizes({250, 510});

    saveButton_ = new QPushButton(QStringLiteral("ΑΠΟΘΗΚΕΥΣΗ…"), this);
    saveButton_->setObjectName(QStringLiteral("save"));
    saveButton_->setAutoDefault(false);
    // Stays disabled until a calculation has given rows to save.
    saveButton_->setEnabled(false);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(saveButton_);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(expressionRow);
    layout->addLayout(agesRow);
    layout->addWidget(rowNote_);
    layout->addWidget(split, 1);
    layout->addLayout(bottom);
}

// Puts the expression in its box first, because calculate reads it from there, and shows the
// result at once.
void AgeTableWindow::start(const QString &expression)
{
    expressionBox_->setText(expression);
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
    // The settings are fetched once per calculation, so the constants, marks, basis and rounding
    // of one table belong together.
    const AgeTableSettings settings = settings_();
    const AgeRange range{fromBox_->value(), toBox_->value(), stepBox_->value()};
    // Comes before the range check, so the note follows the current constants even when the range
    // is refused.
    showRowNote(settings.rows);
    if (const std::optional<std::u16string> problem = AgeRangeProblem(range)) {
        // Returning here leaves the previous rows, expression and marks untouched, so the table on
        // screen can still be copied and saved as it stands.
        ReportFailure(this, ToQString(*problem));
        return;
    }
    CalculationRequest request;
    request.expressionText = ToStdString(expressionBox_->text());
    request.constants = settings.rows;
    request.marks = settings.marks;
    request.basis = settings.basis;
    rows_ = TabulateOverAges(request, range, settings.roundMode);
    // Kept apart from the box, whose text may change before the table is copied or saved; the
    // header must name the expression that gave these rows. The marks are kept for the same
    // reason, as they decide the CSV separator.
    tabulated_ = expressionBox_->text();
    marks_ = settings.marks;
    fillTable();
    chart_->showRows(tabulated_, rows_, marks_);
    saveButton_->setEnabled(!rows_.empty());
}

void AgeTableWindow::showRowNote(const ConstantRows &rows)
{
    // A row of the main window's constants that the age replaces here.
    rowNote_->setVisible(rows.Names(kAgeVariable));
}

void AgeTableWindow::fillTable()
{
    // Going through zero rows deletes the old items, so no colour or tooltip of an earlier failure
    // remains. The table owns the items given to it by setItem.
    table_->setRowCount(0);
    table_->setRowCount(int(rows_.size()));
    const QColor failureColour = palette().color(QPalette::PlaceholderText);
    for (int i = 0; i < int(rows_.size()); ++i) {
        const AgeRow &row = rows_[std::size_t(i)];
        auto *age = new QTableWidgetItem(QString::number(row.age));
        age->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *value = new QTableWidgetItem(AgeRowText(row));
        if (row.outcome.failed) {
            value->setForeground(failureColour);
            // The cell already shows the description, but the tooltip makes it readable in full
            // where the column is too narrow.
            value->setToolTip(ToQString(row.outcome.errorDescription));
        }
        table_->setItem(i, 0, age);
        table_->setItem(i, 1, value);
    }
}

QString AgeTableWindow::tableAsTsv() const
{
    return AgeTableAsTsv(tabulated_, rows_);
}

QByteArray AgeTableWindow::tableAsCsv() const
{
    return AgeTableAsCsv(tabulated_, rows_, marks_);
}

void AgeTableWindow::copyTable() const
{
    // With no rows the clipboard keeps what it had.
    if (!rows_.empty())
        QGuiApplication::clipboard()->setText(tableAsTsv());
}

bool AgeTableWindow::saveCsv(const QString &path)
{
    // The file is made from the stored table, not from the boxes. A failure is reported here, so a
    // caller needs the returned value only to know the outcome.
    if (!ReplaceFileWhole(path, tableAsCsv())) {
        ReportFailure(this, QStringLiteral("Αδυναμία αποθήκευσης του αρχείου %1· ένα αρχείο που υπήρχε ήδη "
                                           "έμεινε όπως ήταν.")
                                .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

void AgeTableWindow::askWhereToSave()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("ΑΠΟΘΗΚΕΥΣΗ"),
                                                      folder + QStringLiteral("/pinakas.csv"),
                                                      QStringLiteral("CSV (*.csv)"));
    // An empty path means the user cancelled the dialog.
    if (!path.isEmpty())
        saveCsv(path);
}

void AgeTableWindow::keyPressEvent(QKeyEvent *event)
{
    // Line edits and spin boxes pass Enter on to their parent after handling it, so it arrives
    // here from any of the input boxes.
    if (IsPlainEnter(*event)) {
        calculate();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace dalvino
