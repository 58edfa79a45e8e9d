#include "ui/toolwindows.h"

#include "ui/agetablewindow.h"
#include "ui/calculatorpanel.h"
#include "ui/expressionmenu.h"
#include "ui/expressionrecall.h"
#include "ui/frmdalvino.h"
#include "ui/historywindow.h"
#include "ui/mainmenu.h"
#include "ui/placebeside.h"

#include <QAction>
#include <QLineEdit>
#include <QTimer>

namespace dalvino {

namespace {

constexpr std::chrono::milliseconds kHistoryLoadDelay{100};

void Present(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

ToolWindows::ToolWindows(frmdalvino &window, QString historyFile)
    : QObject(&window)
    , window_(window)
    , history_(std::move(historyFile))
{
    QLineEdit *box = window_.panel()->expressionEditor();
    new ExpressionRecall(box, history_);
    AttachExpressionMenu(box, window_.menu()->tableOverAges);
    connect(window_.menu()->showHistory, &QAction::triggered, this, &ToolWindows::showHistory);
    connect(window_.menu()->tableOverAges, &QAction::triggered, this, &ToolWindows::showAgeTable);
    // Well after the window is on the screen; anything that needs the
    // history sooner reads it then.
    QTimer::singleShot(kHistoryLoadDelay, &history_, &History::load);
}

void ToolWindows::record(const CalculationRequest &request, const CalculationOutcome &outcome)
{
    HistoryEntry entry;
    entry.expression = request.expressionText;
    for (int row = 0; row < kConstantRows; ++row) {
        const QString name = TrimmedOfSpaces(request.nameTexts[row]);
        const QString value = TrimmedOfSpaces(request.valueTexts[row]);
        if (!name.isEmpty() && !value.isEmpty())
            entry.constants.append({name, value});
    }
    entry.result = outcome.resultText;
    entry.failure = outcome.failed ? outcome.errorDescription : QString();
    if (!outcome.failed)
        entry.value = outcome.value;
    history_.add(std::move(entry));
}

HistoryWindow *ToolWindows::showHistory()
{
    if (!historyWindow_) {
        historyWindow_ = new HistoryWindow(
            history_, [this] { return window_.calculator().regionalMarks(); }, &window_);
        historyWindow_->setAttribute(Qt::WA_DeleteOnClose);
        connect(historyWindow_, &HistoryWindow::expressionChosen, this, &ToolWindows::putBack);
        connect(historyWindow_, &HistoryWindow::entryChosen, this, &ToolWindows::putBackWithConstants);
        PlaceOnSideWithRoom(*historyWindow_, window_);
    }
    Present(historyWindow_);
    return historyWindow_;
}

AgeTableWindow *ToolWindows::showAgeTable()
{
    if (!ageTableWindow_) {
        ageTableWindow_ = new AgeTableWindow(
            [this] {
                AgeTableSettings settings;
                settings.rows = window_.panel()->request();
                settings.roundMode = window_.calculator().roundMode();
                settings.marks = window_.calculator().regionalMarks();
                return settings;
            },
            &window_);
        ageTableWindow_->setAttribute(Qt::WA_DeleteOnClose);
        // The history is at hand in the table too: Ctrl+H, Up and Down.
        ageTableWindow_->addAction(window_.menu()->showHistory);
        for (QLineEdit *box : ageTableWindow_->expressionEditors())
            new ExpressionRecall(box, history_);
        PlaceOnSideWithRoom(*ageTableWindow_, window_);
    }
    // Calculated before it is shown, so that its first picture is the table.
    ageTableWindow_->start(window_.panel()->expressionEditor()->text());
    Present(ageTableWindow_);
    return ageTableWindow_;
}

HistoryWindow *ToolWindows::historyWindow() const
{
    return historyWindow_;
}

AgeTableWindow *ToolWindows::ageTableWindow() const
{
    return ageTableWindow_;
}

void ToolWindows::putBack(const QString &expression)
{
    QLineEdit *box = window_.panel()->expressionEditor();
    box->setText(expression);
    window_.activateWindow();
    window_.panel()->focusExpression();
}

void ToolWindows::putBackWithConstants(const HistoryEntry &entry)
{
    window_.panel()->setConstantRows(entry.constants);
    putBack(entry.expression);
}

} // namespace dalvino
