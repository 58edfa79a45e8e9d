#pragma once

#include "calculator/agetable.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace dalvino {

class AgeChart;

// What the table takes from the main window at each calculation: its
// constants rows, its rounding mode and its regional marks.
struct AgeTableSettings {
    ConstantRows rows;
    RoundMode roundMode = RoundMode::Full;
    RegionalMarks marks;
    std::shared_ptr<const Basis> basis = DefaultBasis();
};

// "ΠΙΝΑΚΑΣ ΤΙΜΩΝ": one expression in x over a range of ages, as a table of
// x and the value (or why there is none) and as a line graph. Ctrl+C copies
// the table as tab-separated text; "ΑΠΟΘΗΚΕΥΣΗ…" writes it as CSV.
class AgeTableWindow final : public QWidget {
    Q_OBJECT
public:
    using SettingsSource = std::function<AgeTableSettings()>;

    explicit AgeTableWindow(SettingsSource settings, QWidget *parent = nullptr);

    // Puts the expression in the window's box and calculates the table.
    void start(const QString &expression);
    // Calculates the table for the window's expression and ages.
    void calculate();

    const std::vector<AgeRow> &rows() const { return rows_; }
    QString tableAsTsv() const;
    QByteArray tableAsCsv() const;
    void copyTable() const;
    // Writes the CSV file whole, or leaves a file already there as it was;
    // reports a failure to the user and returns false.
    bool saveCsv(const QString &path);

protected:
    // Enter in the expression or the age boxes calculates.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void fillTable();
    void showRowNote(const ConstantRows &rows);
    void askWhereToSave();

    SettingsSource settings_;
    // The basis whose ages the age boxes were last set to.
    std::shared_ptr<const Basis> agesOf_ = DefaultBasis();
    std::vector<AgeRow> rows_;
    QString tabulated_; // the expression of rows_
    RegionalMarks marks_;

    QLineEdit *expressionBox_ = nullptr;
    QSpinBox *fromBox_ = nullptr;
    QSpinBox *toBox_ = nullptr;
    QSpinBox *stepBox_ = nullptr;
    QPushButton *calculateButton_ = nullptr;
    QLabel *rowNote_ = nullptr;
    QTableWidget *table_ = nullptr;
    AgeChart *chart_ = nullptr;
    QPushButton *saveButton_ = nullptr;
};

} // namespace dalvino
