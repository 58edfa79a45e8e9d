#pragma once

#include "calculator/calculator.h"
#include "ui/filelog.h"
#include "ui/helppages.h"

#include <QMainWindow>

#include <optional>

namespace dalvino {

class CalculatorPanel;
class MainMenu;
class ToolWindows;

// The main window: it owns the calculator's state for the whole run (the
// life table, the constants, the display rounding and the log) and binds the
// calculation, the menus and the help pages to the user's actions.
class frmdalvino final : public QMainWindow {
    Q_OBJECT
public:
    explicit frmdalvino(QWidget *parent = nullptr);
    ~frmdalvino() override;

    Calculator &calculator() { return calculator_; }
    // The regional marks of the calculations: the system's as they stand at
    // each one, unless a pair is set.
    void setRegionalMarks(std::optional<RegionalMarks> marks) { marks_ = marks; }
    RegionalMarks regionalMarks() const;
    CalculatorPanel *panel() const { return panel_; }
    MainMenu *menu() const { return menu_; }
    HelpPages &helpPages() { return helpPages_; }
    ToolWindows *tools() const { return tools_; }

    void Calculate();
    void OpenLog();
    void CloseLog();

protected:
    // Ending cannot be refused: the log is closed and every window goes.
    void closeEvent(QCloseEvent *event) override;

private:
    void setRoundMode(RoundMode mode);
    void placeOnScreen();

    Calculator calculator_;
    std::optional<RegionalMarks> marks_;
    FileLog log_;
    HelpPages helpPages_;
    CalculatorPanel *panel_ = nullptr;
    MainMenu *menu_ = nullptr;
    ToolWindows *tools_ = nullptr;
};

} // namespace dalvino
