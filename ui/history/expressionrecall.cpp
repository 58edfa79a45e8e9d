/*
 * Walks the box through earlier expressions with the arrow keys. steps_ counts back from the
 * newest; older() and newer() move it and show what recalled() finds, while typed_ holds the
 * unfinished text for step 0.
 */
#include "ui/history/expressionrecall.h"

#include "ui/history/history.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace dalvino {

ExpressionRecall::ExpressionRecall(QLineEdit *box, History &history)
    : QObject(box)
    , box_(box)
    , history_(history)
{
    box_->installEventFilter(this);
    // steps_ counts from the newest end, so an added entry would shift what it points at.
    connect(&history_, &History::changed, this, &ExpressionRecall::restart);
}

void ExpressionRecall::restart()
{
    steps_ = 0;
    typed_.clear();
}

bool ExpressionRecall::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != box_ || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Keypad arrows count too; with Shift, Ctrl or Alt the key goes on to the box.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (key->key() == Qt::Key_Up) {
        older();
        return true;
    }
    if (key->key() == Qt::Key_Down) {
        newer();
        return true;
    }
    return false;
}

void ExpressionRecall::older()
{
    if (steps_ >= distinctCount())
        return;
    if (steps_ == 0)
        typed_ = box_->text();
    ++steps_;
    box_->setText(recalled(steps_));
}

void ExpressionRecall::newer()
{
    if (steps_ == 0)
        return;
    --steps_;
    box_->setText(steps_ == 0 ? typed_ : recalled(steps_));
}

QString ExpressionRecall::recalled(int steps) const
{
    const QList<HistoryEntry> &entries = history_.entries();
    int met = 0;
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        // Skips all but the newest of a run: for A, B, B, step 1 gives B and step 2 gives A.
        if (i + 1 < entries.size() && entries[i].expression == entries[i + 1].expression)
            continue;
        if (++met == steps)
            return entries[i].expression;
    }
    return {};
}

// Must count runs as recalled() does, since it is the limit in older(); A, B, B gives 2.
int ExpressionRecall::distinctCount() const
{
    const QList<HistoryEntry> &entries = history_.entries();
    int count = 0;
    for (qsizetype i = 0; i < entries.size(); ++i)
        count += (i == 0 || entries[i].expression != entries[i - 1].expression) ? 1 : 0;
    return count;
}

} // namespace dalvino
