#pragma once

#include "calculator/calculator.h"
#include "ui/history.h"

#include <QObject>
#include <QPointer>

namespace dalvino {

class AgeTableWindow;
class HistoryWindow;
class frmdalvino;

// What the main window offers beyond one calculation at a time: the history
// of its calculations with Up and Down in the expression box, the history
// window, and the table and graph over the ages.
class ToolWindows final : public QObject {
    Q_OBJECT
public:
    // The history file is read once the window is up, not before.
    ToolWindows(frmdalvino &window, QString historyFile = History::DefaultFilePath());

    History &history() { return history_; }
    void record(const CalculationRequest &request, const CalculationOutcome &outcome);

    HistoryWindow *showHistory();
    // Opens the table with the expression box's text and calculates it.
    AgeTableWindow *showAgeTable();

    // The open windows, or null.
    HistoryWindow *historyWindow() const;
    AgeTableWindow *ageTableWindow() const;

private:
    void putBack(const QString &expression);
    void putBackWithConstants(const HistoryEntry &entry);

    frmdalvino &window_;
    History history_;
    QPointer<HistoryWindow> historyWindow_;
    QPointer<AgeTableWindow> ageTableWindow_;
};

} // namespace dalvino
