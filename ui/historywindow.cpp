/*
 * Lists the history's entries, newest first, and hands a chosen one back as strings. fill() builds
 * the rows at the start and again at each changed() of the history. A row carries its expression
 * as text and its basis as item data, so choose() reads the row alone and does not go back to the
 * history. The clear button is wired straight to the history.
 */
#include "ui/historywindow.h"

#include "ui/history.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace dalvino {

namespace {

// Header labels, item texts and column widths all rely on this order.
enum Column { kExpressionColumn, kConstantsColumn, kOutcomeColumn };

// Rows a=1 and b=2 give "a=1  b=2", with two spaces between them; an entry without constants gives
// an empty text.
QString ConstantsText(const HistoryEntry &entry)
{
    QStringList rows;
    for (const auto &[name, value] : entry.constants)
        rows << name + u'=' + value;
    return rows.join(QStringLiteral("  "));
}

} // namespace

HistoryWindow::HistoryWindow(History &history, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , history_(history)
{
    setObjectName(QStringLiteral("frmistoriko"));
    setWindowTitle(QStringLiteral("ΙΣΤΟΡΙΚΟ"));

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("entries"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAlternatingRowColors(true);
    list_->setHeaderLabels({QStringLiteral("ΠΑΡΑΣΤΑΣΗ"), QStringLiteral("ΣΤΑΘΕΡΕΣ"),
                            QStringLiteral("ΑΠΟΤΕΛΕΣΜΑ")});
    list_->header()->setStretchLastSection(true);
    list_->setColumnWidth(kExpressionColumn, 200);
    list_->setColumnWidth(kConstantsColumn, 110);

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);
    // Keeps a file path in the note from being read as rich text.
    note_->setTextFormat(Qt::PlainText);

    clearButton_ = new QPushButton(QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"), this);
    clearButton_->setObjectName(QStringLiteral("clear"));
    clearButton_->setAutoDefault(false);
    clearButton_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(note_, 1);
    buttons->addWidget(clearButton_, 0, Qt::AlignRight);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);

    // Enter and a double click, or a single click where the desktop is set so.
    connect(list_, &QTreeWidget::itemActivated, this, &HistoryWindow::choose);
    // The click clears at once, with no question first; the rows change only when changed() brings
    // fill() round.
    connect(clearButton_, &QPushButton::clicked, &history_, &History::clear);
    connect(&history_, &History::changed, this, &HistoryWindow::fill);

    resize(640, 360);
    fill();
}

void HistoryWindow::fill()
{
    list_->clear();
    const QList<HistoryEntry> &entries = history_.entries();
    QList<QTreeWidgetItem *> items;
    items.reserve(entries.size());
    // The last entry is the newest and becomes the top row. The index is signed, so an empty
    // history starts at -1 and skips the loop.
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        const HistoryEntry &entry = entries[i];
        auto *item = new QTreeWidgetItem({entry.expression, ConstantsText(entry),
                                          entry.failed() ? entry.failure : entry.result});
        if (entry.failed())
            item->setForeground(kOutcomeColumn, palette().color(QPalette::PlaceholderText));
        for (int column : {kExpressionColumn, kConstantsColumn, kOutcomeColumn})
            item->setToolTip(column, item->text(column));
        // The basis has no column of its own; choose() takes it from here, empty for the default.
        item->setData(kExpressionColumn, Qt::UserRole, entry.basis);
        // Set after the loop, which has just given this column a tooltip without the basis.
        if (!entry.basis.isEmpty())
            item->setToolTip(kOutcomeColumn, item->text(kOutcomeColumn) + QStringLiteral("\nΒΑΣΗ: ") + entry.basis);
        items.append(item);
    }
    list_->addTopLevelItems(items);
    if (!items.isEmpty())
        list_->setCurrentItem(items.first());
    clearButton_->setEnabled(!items.isEmpty());

    // Read after entries(), which loads the file on first use; setAsidePath() and saveProblem()
    // only return what is already stored.
    QStringList notes;
    if (!history_.setAsidePath().isEmpty())
        notes << QStringLiteral("Το προηγούμενο αρχείο ιστορικού δεν διαβαζόταν· φυλάχτηκε ως %1.")
                     .arg(history_.setAsidePath());
    if (history_.saveProblem())
        notes << *history_.saveProblem();
    note_->setText(notes.join(u'\n'));
    note_->setVisible(!notes.isEmpty());
}

void HistoryWindow::choose(QTreeWidgetItem *item)
{
    if (!item)
        return;
    // One choice sends both signals, the expression alone first, so a receiver connected to both
    // gets the expression twice.
    emit expressionChosen(item->text(kExpressionColumn));
    emit entryChosen(item->text(kExpressionColumn), item->data(kExpressionColumn, Qt::UserRole).toString());
}

} // namespace dalvino
