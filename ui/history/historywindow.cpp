/*
 * Shows the history's entries in a list, newest first, and answers a choice with a signal that
 * carries the entry. The constructor, the history's changed() signal and a locale change all lead
 * to fill(), which builds the rows. A row holds display text and an index into history_.entries();
 * choose() and chooseWithConstants() go back through entryOf() to the entry itself. Clearing is
 * asked of the history after a question, and the rows follow through changed().
 */
#include "ui/history/historywindow.h"

#include "ui/closekeys.h"
#include "ui/history/history.h"
#include "ui/history/historyentrytext.h"
#include "ui/history/historymessages.h"
#include "ui/question.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace dalvino {

namespace {

// The order must match the header labels and the texts given to each item in fill().
enum Column { kExpressionColumn, kConstantsColumn, kOutcomeColumn };

// Where an item's entry stands in the history's list.
constexpr int kEntryRole = Qt::UserRole;

} // namespace

HistoryWindow::HistoryWindow(History &history, MarksSource marks, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , history_(history)
    , marks_(std::move(marks))
{
    setObjectName(QStringLiteral("frmistoriko"));
    setWindowTitle(QStringLiteral("ΙΣΤΟΡΙΚΟ"));
    AddCloseKeys(*this);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("entries"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAlternatingRowColors(true);
    // The labels also create the three columns, so the widths are set after them.
    list_->setHeaderLabels({QStringLiteral("ΠΑΡΑΣΤΑΣΗ"), QStringLiteral("ΣΤΑΘΕΡΕΣ"),
                            QStringLiteral("ΑΠΟΤΕΛΕΣΜΑ")});
    list_->header()->setStretchLastSection(true);
    list_->setColumnWidth(kExpressionColumn, 200);
    list_->setColumnWidth(kConstantsColumn, 150);
    list_->installEventFilter(this);

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);
    // The note can hold file paths; as plain text, a path with markup characters is not taken for
    // rich text.
    note_->setTextFormat(Qt::PlainText);

    withConstantsButton_ = new QPushButton(QStringLiteral("ΜΕ ΤΙΣ ΣΤΑΘΕΡΕΣ"), this);
    withConstantsButton_->setObjectName(QStringLiteral("withConstants"));
    withConstantsButton_->setToolTip(
        QStringLiteral("Η παράσταση και οι σταθερές της στο κύριο παράθυρο (Shift+Enter)"));
    clearButton_ = new QPushButton(QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"), this);
    clearButton_->setObjectName(QStringLiteral("clear"));
    // Enter on a focused button presses it, as Space does.
    for (QPushButton *button : {withConstantsButton_, clearButton_}) {
        button->setAutoDefault(true);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(note_, 1);
    buttons->addWidget(withConstantsButton_, 0, Qt::AlignRight);
    buttons->addWidget(clearButton_, 0, Qt::AlignRight);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);

    // Enter and a double click, or a single click where the desktop is set so.
    connect(list_, &QTreeWidget::itemActivated, this, &HistoryWindow::choose);
    connect(withConstantsButton_, &QPushButton::clicked, this,
            [this] { chooseWithConstants(list_->currentItem()); });
    connect(clearButton_, &QPushButton::clicked, this, &HistoryWindow::askToClear);
    connect(&history_, &History::changed, this, &HistoryWindow::fill);

    resize(680, 360);
    // changed() tells only of later changes, so the first rows are built here.
    fill();
}

void HistoryWindow::fill()
{
    list_->clear();
    const QList<HistoryEntry> &entries = history_.entries();
    // Asked once for each fill, so that all its rows are written in the same marks.
    const RegionalMarks marks = marks_();
    QList<QTreeWidgetItem *> items;
    items.reserve(entries.size());
    // Backwards, since the history is oldest first: of three entries, entry 2 becomes row 0 and
    // keeps the index 2. With no entries i starts at -1 and no row is made.
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        const HistoryEntry &entry = entries[i];
        auto *item = new QTreeWidgetItem(
            {entry.expression, HistoryConstantsText(entry), HistoryOutcomeText(entry, marks)});
        item->setData(kExpressionColumn, kEntryRole, qlonglong(i));
        if (entry.failed())
            item->setForeground(kOutcomeColumn, palette().color(QPalette::PlaceholderText));
        for (int column : {kExpressionColumn, kConstantsColumn, kOutcomeColumn})
            item->setToolTip(column, item->text(column));
        // Must follow the loop above, which would overwrite this longer tooltip with the bare
        // text.
        if (!entry.basis.isEmpty())
            item->setToolTip(kOutcomeColumn, item->text(kOutcomeColumn) + QStringLiteral("\nΒΑΣΗ: ") + entry.basis);
        items.append(item);
    }
    list_->addTopLevelItems(items);
    // Gives Enter and the constants button a row to act on before the user has picked one.
    if (!items.isEmpty())
        list_->setCurrentItem(items.first());
    clearButton_->setEnabled(!items.isEmpty());
    withConstantsButton_->setEnabled(!items.isEmpty());

    // The two getters below do not load the file; entries() above has done so by now, so a file
    // set aside during that read is already known here.
    QStringList notes;
    if (!history_.setAsidePath().isEmpty())
        notes << messages::HistoryFileSetAside(history_.setAsidePath());
    if (history_.saveProblem())
        notes << *history_.saveProblem();
    note_->setText(notes.join(u'\n'));
    note_->setVisible(!notes.isEmpty());
}

// The entry an item of the list shows, or null.
const HistoryEntry *HistoryWindow::entryOf(const QTreeWidgetItem *item)
{
    if (!item)
        return nullptr;
    const qsizetype index = item->data(kExpressionColumn, kEntryRole).toLongLong();
    const QList<HistoryEntry> &entries = history_.entries();
    // A stored index outside the present list gives null instead of reading past its end.
    return index >= 0 && index < entries.size() ? &entries[index] : nullptr;
}

void HistoryWindow::choose(QTreeWidgetItem *item)
{
    // The signal passes a reference into the history's own list, so a slot must copy what it needs
    // before anything changes the history.
    if (const HistoryEntry *entry = entryOf(item))
        emit entryChosen(*entry);
}

void HistoryWindow::chooseWithConstants(QTreeWidgetItem *item)
{
    if (const HistoryEntry *entry = entryOf(item))
        emit entryChosenWithConstants(*entry);
}

void HistoryWindow::askToClear()
{
    const qsizetype count = history_.entries().size();
    if (count == 0)
        return;
    if (AskYesNo(this, messages::ClearHistoryQuestion(count)))
        history_.clear();
}

bool HistoryWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The keypad's Enter carries KeypadModifier, which is masked out so that both Enter keys
        // count. Shift must be the only other modifier: Ctrl+Shift+Enter goes on to the list.
        // Returning true keeps the list from activating the row too, which would emit entryChosen
        // as well.
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
            chooseWithConstants(list_->currentItem());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HistoryWindow::changeEvent(QEvent *event)
{
    // New regional settings: the results in the new marks.
    if (event->type() == QEvent::LocaleChange)
        fill();
    QWidget::changeEvent(event);
}

} // namespace dalvino
