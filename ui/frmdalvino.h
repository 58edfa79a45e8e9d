#pragma once

#include "calculator/calculator.h"
#include "ui/basis/basisstore.h"
#include "ui/help/helppages.h"
#include "ui/log/filelog.h"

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
    // The basis of the calculations from now on: shown in the window when it
    // is not the default.
    void setBasis(std::shared_ptr<const Basis> basis);
    const std::shared_ptr<const Basis> &basis() const { return basis_; }
    BasisStore &basisStore() { return basisStore_; }
    void showBasisWindow();
    // The basis in force as the window names it; empty for the default.
    QString basisText() const;
    void OpenLog();
    void CloseLog();

protected:
    // Ending cannot be refused: the log is closed and every window goes.
    void closeEvent(QCloseEvent *event) override;

private:
    void setRoundMode(RoundMode mode);
    void placeOnScreen();
    void sayWhenBasisDiffers(const QString &entryBasis);

    Calculator calculator_;
    std::optional<RegionalMarks> marks_;
    std::shared_ptr<const Basis> basis_ = DefaultBasis();
    BasisStore basisStore_;
    bool basisStoreLoaded_ = false;
    FileLog log_;
    HelpPages helpPages_;
    CalculatorPanel *panel_ = nullptr;
    MainMenu *menu_ = nullptr;
    ToolWindows *tools_ = nullptr;
};

} // namespace dalvino
