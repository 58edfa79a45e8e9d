#pragma once

#include "calculator/agetable.h"
#include "ui/table/agecolumn.h"
#include "ui/table/agetabletool.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;

namespace dalvino {

class AgeChart;
class AgeTableModel;

// What the table takes from the main window at each calculation: its
// constants rows, its rounding mode and its regional marks.
struct AgeTableSettings {
    ConstantRows rows;
    RoundMode roundMode = RoundMode::Full;
    RegionalMarks marks;
    std::shared_ptr<const Basis> basis = DefaultBasis();
};

// "ΠΙΝΑΚΑΣ ΤΙΜΩΝ": up to five expressions in x over a range of ages, as a
// table of x and one column per expression (its value, or why there is
// none) and as a graph with one curve per expression. Ctrl+C copies the
// selected rows, or all of them, as tab-separated text; "ΑΠΟΘΗΚΕΥΣΗ…"
// writes the table as CSV and "ΕΙΚΟΝΑ…" the graph as a picture.
class AgeTableWindow final : public QWidget, public AgeTableTool {
    Q_OBJECT
public:
    static constexpr int kExpressionRows = 5;
    // The curves' colours, one per expression row.
    static const std::array<QColor, kExpressionRows> kColours;

    using SettingsSource = std::function<AgeTableSettings()>;

    explicit AgeTableWindow(SettingsSource settings, QWidget *parent = nullptr);

    QWidget *widget() override { return this; }
    void start(const QString &expression) override;
    // Calculates the table for the window's expressions and ages.
    void calculate();

    QList<QLineEdit *> expressionEditors() const override;
    const std::vector<AgeColumn> &columns() const;

    QString tableAsTsv() const;
    QByteArray tableAsCsv() const;
    // The selected rows, or every row when none is selected.
    void copyTable() const;
    // Writes the CSV file whole, or leaves a file already there as it was;
    // reports a failure to the user and returns false.
    bool saveCsv(const QString &path);
    // Writes the graph as a PNG or an SVG picture, by the path's suffix.
    bool savePicture(const QString &path);

protected:
    // Enter in the expression or the age boxes calculates.
    void keyPressEvent(QKeyEvent *event) override;
    // Ctrl+C in a box with nothing selected copies the table.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    QLayout *buildExpressionRows();
    void showNotes(const ConstantRows &rows);
    void showAgeOnTable(int age);
    void askWhereToSave();
    void askWhereToSavePicture();

    SettingsSource settings_;
    // The basis whose ages the age boxes were last set to.
    std::shared_ptr<const Basis> agesOf_ = DefaultBasis();
    RegionalMarks marks_;

    std::array<QLineEdit *, kExpressionRows> expressionBoxes_{};
    QSpinBox *fromBox_ = nullptr;
    QSpinBox *toBox_ = nullptr;
    QSpinBox *stepBox_ = nullptr;
    QPushButton *calculateButton_ = nullptr;
    QLabel *rowNote_ = nullptr;
    QLabel *failureNote_ = nullptr;
    AgeTableModel *model_ = nullptr;
    QTableView *table_ = nullptr;
    AgeChart *chart_ = nullptr;
    QCheckBox *logarithmicBox_ = nullptr;
    QPushButton *resetButton_ = nullptr;
    QPushButton *pictureButton_ = nullptr;
    QPushButton *saveButton_ = nullptr;
};

} // namespace dalvino
