#pragma once

#include "calculator/calculator.h"
#include "ui/history/history.h"
#include "ui/table/agetablewindow.h"

#include <QAction>
#include <QObject>
#include <QPointer>

namespace dalvino {

class CalculatorPanel;
class HistoryWindow;
class MainMenu;

// What the main window offers beyond one calculation at a time: the history
// of its calculations with Up and Down in the expression box, the history
// window, and the table and graph over the ages.
class ToolWindows final : public QObject {
    Q_OBJECT
public:
    // The tool windows open beside `window`; they read and fill the panel's
    // expression box, are opened from the menu, and the table takes its
    // constants, rounding and marks from `tableSettings` at each calculation.
    // The history file is read once the window is up, not before.
    ToolWindows(QWidget &window, CalculatorPanel &panel, const MainMenu &menu,
                AgeTableWindow::SettingsSource tableSettings, QString historyFile = History::DefaultFilePath());

    History &history() { return history_; }
    void record(const CalculationRequest &request, const CalculationOutcome &outcome);

    HistoryWindow *showHistory();
    // Opens the table with the expression box's text and calculates it; null,
    // after telling the user, where the table cannot be made.
    AgeTableTool *showAgeTable();

    // The basis an entry of the history was calculated on, as it is put
    // back; empty for the default.
signals:
    void entryPutBack(const QString &basis);

public:
    // The open windows, or null.
    HistoryWindow *historyWindow() const;
    // For the tests and benchmarks, which link the table in: the window
    // program calls none of the table's own code.
    AgeTableWindow *ageTableWindow() const { return qobject_cast<AgeTableWindow *>(ageTableWindow_.data()); }

private:
    void putBack(const HistoryEntry &entry);
    void putBackWithConstants(const HistoryEntry &entry);

    QWidget &window_;
    CalculatorPanel &panel_;
    QAction *showHistoryAction_; // the main menu's, offered in the table window too
    AgeTableWindow::SettingsSource tableSettings_;
    History history_;
    QPointer<HistoryWindow> historyWindow_;
    // The same window; the tool is there while the window is.
    QPointer<QWidget> ageTableWindow_;
    AgeTableTool *ageTable_ = nullptr;
};

} // namespace dalvino
