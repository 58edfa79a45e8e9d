#pragma once

#include "calculator/calculator.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dalvino {

// The client area of the main window: the expression box, the Calculate
// button, the result box and the table of five named constants, laid out in
// twips at the screen's density.
class CalculatorPanel final : public QWidget {
    Q_OBJECT
public:
    explicit CalculatorPanel(QWidget *parent = nullptr);

    CalculationRequest request() const;
    void showResult(const QString &text);
    // Puts the focus where the user starts typing.
    void focusExpression();

    QPushButton *evaluateButton() const { return CmdEvaluate; }

signals:
    void calculateRequested();

protected:
    // Enter and Return that no control took run the calculation, as the
    // default button of a dialog would.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void buildConstantsFrame();
    void chainFocusOrder();

    QLabel *Label2_0 = nullptr;
    QLineEdit *ExprText = nullptr;
    QPushButton *CmdEvaluate = nullptr;
    QLabel *Label2_1 = nullptr;
    QLineEdit *txtResult = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *Label1_0 = nullptr;
    QLabel *Label1_1 = nullptr;
    std::array<QLineEdit *, kConstantRows> NameText{};
    std::array<QLineEdit *, kConstantRows> ValueText{};
};

} // namespace dalvino
