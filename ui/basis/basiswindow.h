#pragma once

#include "actuarial/basis.h"
#include "numeric/regionalmarks.h"

#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dalvino {

class BasisStore;

// "ΤΕΧΝΙΚΗ ΒΑΣΗ": the life table (the built-in PM 60/64 or one loaded from a
// file) and the rate, typed as a percentage in the regional marks. OK makes
// the basis of the next calculations, or says why the rate is refused and
// stays open.
class BasisWindow final : public QDialog {
    Q_OBJECT
public:
    BasisWindow(BasisStore &store, std::shared_ptr<const Basis> current, RegionalMarks marks,
                QWidget *parent = nullptr);

    // Loads the table of the file and chooses it; a refusal is shown.
    void loadFile(const QString &path);
    // Takes the choice: emits basisChosen and closes, or reports the rate.
    void apply();

signals:
    void basisChosen(std::shared_ptr<const Basis> basis);

private:
    void fillTables(const QString &chosen);
    void askForFile();

    BasisStore &store_;
    RegionalMarks marks_;
    QComboBox *tableChoice_ = nullptr;
    QLineEdit *rateBox_ = nullptr;
    QLabel *note_ = nullptr;
};

} // namespace dalvino
