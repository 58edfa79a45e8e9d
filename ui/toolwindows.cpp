/*
 * Opens the history and the age table beside the main window, records calculations in the history
 * and puts chosen entries back into the panel. Each window is built at the first request and
 * reused while it is open. Closing deletes it, so historyWindow_ and ageTableWindow_ have to read
 * as null afterwards for the next request to build a new one. The same History object feeds the
 * recall in the main expression box, the table's boxes and the history window.
 */
#include "ui/toolwindows.h"

#include "calculator/basistext.h"
#include "cli/utf16.h"
#include "ui/calculatorpanel.h"
#include "ui/expressionmenu.h"
#include "ui/failurereport.h"
#include "ui/history/expressionrecall.h"
#include "ui/history/historywindow.h"
#include "ui/mainmenu.h"
#include "ui/placebeside.h"
#include "ui/table/agetablemaker.h"
#include "ui/table/tablemessages.h"

#include <QAction>
#include <QLineEdit>
#include <QTimer>

namespace dalvino {

namespace {

constexpr std::chrono::milliseconds kHistoryLoadDelay{100};

// show() alone would leave a window that is already open behind the others, so it is also raised
// and activated.
void Present(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

// The main window is the QObject parent and so owns this object. The delayed load has history_ as
// its context, so it does not run once the history is destroyed.
ToolWindows::ToolWindows(QWidget &window, CalculatorPanel &panel, const MainMenu &menu,
                         AgeTableWindow::SettingsSource tableSettings, QString historyFile)
    : QObject(&window)
    , window_(window)
    , panel_(panel)
    , showHistoryAction_(menu.showHistory)
    , tableSettings_(std::move(tableSettings))
    , history_(std::move(historyFile))
{
    QLineEdit *box = panel_.expressionEditor();
    new ExpressionRecall(box, history_);
    AttachExpressionMenu(box, menu.tableOverAges);
    connect(menu.showHistory, &QAction::triggered, this, &ToolWindows::showHistory);
    connect(menu.tableOverAges, &QAction::triggered, this, &ToolWindows::showAgeTable);
    // Told once when saving stops working; ΙΣΤΟΡΙΚΟ keeps the note while it lasts.
    connect(&history_, &History::saveFailed, this,
            [this](const QString &problem) { ReportFailure(&window_, problem); });
    // Well after the window is on the screen; anything that needs the
    // history sooner reads it then.
    QTimer::singleShot(kHistoryLoadDelay, &history_, &History::load);
}

void ToolWindows::record(const CalculationRequest &request, const CalculationOutcome &outcome)
{
    HistoryEntry entry;
    entry.expression = ToQString(request.expressionText);
    for (const ConstantRow &row : request.constants.Counted())
        entry.constants.append({ToQString(row.name), ToQString(row.value)});
    entry.result = ToQString(outcome.resultText);
    // A failed calculation keeps its reason and leaves entry.value unset; a successful one has a
    // value and no reason.
    entry.failure = outcome.failed ? ToQString(outcome.errorDescription) : QString();
    if (!outcome.failed)
        entry.value = outcome.value;
    // The basis is noted only when it differs from the default, so an entry without one was
    // calculated on the default basis or with none given. putBack passes this text on unchanged.
    if (request.basis && !request.basis->IsDefault())
        entry.basis = ToQString(BasisText(*request.basis, request.marks));
    history_.add(std::move(entry));
}

HistoryWindow *ToolWindows::showHistory()
{
    if (!historyWindow_) {
        // The window gets a function rather than the marks themselves, so each call reads the
        // current settings.
        historyWindow_ = new HistoryWindow(
            history_, [this] { return tableSettings_().marks; }, &window_);
        historyWindow_->setAttribute(Qt::WA_DeleteOnClose);
        connect(historyWindow_, &HistoryWindow::entryChosen, this, &ToolWindows::putBack);
        connect(historyWindow_, &HistoryWindow::entryChosenWithConstants, this, &ToolWindows::putBackWithConstants);
        PlaceOnSideWithRoom(*historyWindow_, window_);
    }
    Present(historyWindow_);
    return historyWindow_;
}

// Returns null, after telling the user, when the table cannot be made; ageTableWindow_ then stays
// unset and the next request tries again. A table that is already open is started afresh with the
// main window's present expression.
AgeTableTool *ToolWindows::showAgeTable()
{
    if (!ageTableWindow_) {
        QString folder;
        ageTable_ = MakeAgeTableWindow(tableSettings_, &window_, folder);
        if (!ageTable_) {
            ReportFailure(&window_, messages::TableModuleMissing(folder));
            return nullptr;
        }
        // Two views of one object: ageTable_ for the tool's functions, ageTableWindow_ for the
        // widget. The widget pointer is the one tested, so ageTable_ must not be used once the
        // window has closed.
        ageTableWindow_ = ageTable_->widget();
        ageTableWindow_->setAttribute(Qt::WA_DeleteOnClose);
        // The history is at hand in the table too: Ctrl+H, Up and Down.
        ageTableWindow_->addAction(showHistoryAction_);
        for (QLineEdit *box : ageTable_->expressionEditors())
            new ExpressionRecall(box, history_);
        PlaceOnSideWithRoom(*ageTableWindow_, window_);
    }
    // Calculated before it is shown, so that its first picture is the table.
    ageTable_->start(panel_.expressionEditor()->text());
    Present(ageTableWindow_);
    return ageTable_;
}

HistoryWindow *ToolWindows::historyWindow() const
{
    return historyWindow_;
}

void ToolWindows::putBack(const HistoryEntry &entry)
{
    // The signal comes last, so that its receivers find the expression already in its box.
    panel_.expressionEditor()->setText(entry.expression);
    window_.activateWindow();
    panel_.focusExpression();
    emit entryPutBack(entry.basis);
}

void ToolWindows::putBackWithConstants(const HistoryEntry &entry)
{
    // The constants go in before putBack emits entryPutBack, so receivers see them together with
    // the expression they belong to.
    panel_.setConstantRows(entry.constants);
    putBack(entry);
}

} // namespace dalvino
