#pragma once

#include "calculator/calculator.h"

#include <QWidget>

#include <QList>

#include <array>
#include <utility>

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

    // The expression and the constants rows as typed; the marks are the
    // caller's to add.
    CalculationRequest request() const;
    ConstantRows constantRows() const;
    void showResult(const QString &text);
    // Fills the constants rows from the top with the pairs of name and value
    // and empties the rows below them, as the window starts them.
    void setConstantRows(const QList<std::pair<QString, QString>> &rows);
    // The basis in force beside the result's caption; empty hides it.
    void showBasis(const QString &text);
    // Puts the focus where the user starts typing.
    void focusExpression();
    // The expression box, for the history and the context menu.
    QLineEdit *expressionEditor() const { return expressionBox; }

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

    QLabel *expressionCaption = nullptr;
    QLineEdit *expressionBox = nullptr;
    QPushButton *calculateButton = nullptr;
    QLabel *resultCaption = nullptr;
    QLineEdit *resultBox = nullptr;
    QLabel *basisLine = nullptr;
    QGroupBox *constantsFrame = nullptr;
    QLabel *nameColumnCaption = nullptr;
    QLabel *valueColumnCaption = nullptr;
    std::array<QLineEdit *, kConstantRows> nameBoxes{};
    std::array<QLineEdit *, kConstantRows> valueBoxes{};
};

} // namespace dalvino
