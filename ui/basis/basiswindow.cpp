/*
 * Lets the user choose a life table and an interest rate and hands them on as a new basis. The
 * list of tables is rebuilt from the store, and each entry carries the name by which the table is
 * found again when the choice is applied. Loading a file changes the store at once, while the
 * basis is announced only by apply, once the rate has been read. The store is held by reference
 * and must outlive the dialog.
 */
#include "ui/basis/basiswindow.h"

#include "calculator/basistext.h"
#include "cli/utf16.h"
#include "ui/basis/basisstore.h"
#include "ui/failurereport.h"
#include "ui/filedialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace dalvino {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString BuiltinName()
{
    return ToQString(DefaultBasis()->Table().Name());
}

} // namespace

BasisWindow::BasisWindow(BasisStore &store, std::shared_ptr<const Basis> current, RegionalMarks marks,
                         QWidget *parent)
    : QDialog(parent)
    , store_(store)
    , marks_(marks)
{
    setObjectName(u"frmvasi"_s);
    setWindowTitle(u"ΤΕΧΝΙΚΗ ΒΑΣΗ"_s);

    tableChoice_ = new QComboBox(this);
    tableChoice_->setObjectName(u"tableChoice"_s);
    auto *loadButton = new QPushButton(u"ΑΠΟ ΑΡΧΕΙΟ…"_s, this);
    loadButton->setObjectName(u"loadTable"_s);
    // Push buttons in a dialog become the default when focused. With this off, Enter on the load
    // button goes to OK instead of opening the file dialog.
    loadButton->setAutoDefault(false);
    auto *tableRow = new QHBoxLayout;
    tableRow->addWidget(tableChoice_, 1);
    tableRow->addWidget(loadButton);

    // Written with the same marks that apply uses to read it, so an untouched rate reads back in
    // the right notation.
    rateBox_ = new QLineEdit(ToQString(PercentText(current->Rate(), marks)), this);
    rateBox_->setObjectName(u"rateBox"_s);

    auto *form = new QFormLayout;
    form->addRow(u"ΠΙΝΑΚΑΣ ΕΠΙΒΙΩΣΗΣ"_s, tableRow);
    form->addRow(u"ΕΠΙΤΟΚΙΟ (%)"_s, rateBox_);

    note_ = new QLabel(this);
    note_->setObjectName(u"basisNote"_s);
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
    note_->setVisible(false);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(u"ΕΝΤΑΞΕΙ"_s, QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"applyBasis"_s);
    ok->setDefault(true);
    QPushButton *cancel = buttons->addButton(u"ΑΚΥΡΟ"_s, QDialogButtonBox::RejectRole);
    cancel->setObjectName(u"cancelBasis"_s);
    auto *defaults = buttons->addButton(u"ΑΡΧΙΚΗ ΒΑΣΗ"_s, QDialogButtonBox::ResetRole);
    defaults->setObjectName(u"defaultBasis"_s);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note_);
    layout->addWidget(buttons);

    fillTables(current->Table().HoldsBuiltinTable() ? BuiltinName() : ToQString(current->Table().Name()));

    connect(loadButton, &QPushButton::clicked, this, &BasisWindow::askForFile);
    // Connected to apply rather than to accept, so that a refused rate can keep the dialog open.
    connect(ok, &QPushButton::clicked, this, &BasisWindow::apply);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Only refills the two fields; nothing takes effect until OK.
    connect(defaults, &QPushButton::clicked, this, [this] {
        tableChoice_->setCurrentIndex(0);
        rateBox_->setText(ToQString(PercentText(DefaultBasis()->Rate(), marks_)));
    });
}

void BasisWindow::fillTables(const QString &chosen)
{
    tableChoice_->clear();
    // The built-in table first, with no data: it is not one of the kept.
    tableChoice_->addItem(BuiltinName(), QVariant());
    for (const BasisStore::StoredTable &table : store_.tables())
        tableChoice_->addItem(table.name, table.name);
    // Adding the first item to the empty box already selected the built-in table, and it stays
    // selected if no kept name matches. The search starts at 1 because entry 0 has no name as
    // data.
    for (int i = 1; i < tableChoice_->count(); ++i) {
        if (tableChoice_->itemData(i).toString() == chosen)
            tableChoice_->setCurrentIndex(i);
    }
}

void BasisWindow::askForFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = AskWhichFileToOpen(this, u"ΠΙΝΑΚΑΣ ΕΠΙΒΙΩΣΗΣ ΑΠΟ ΑΡΧΕΙΟ"_s, folder,
                                            {u"Κείμενο (*.csv *.txt)"_s, u"Όλα τα αρχεία (*)"_s});
    if (!path.isEmpty())
        loadFile(path);
}

void BasisWindow::loadFile(const QString &path)
{
    // On success the table is already in the store and stays there even if the dialog is then
    // cancelled. On a refusal the list and the choice remain as they were.
    if (const std::optional<QString> refusal = store_.addFile(path)) {
        ReportFailure(this, *refusal);
        return;
    }
    // The store puts a newly added table last, also when it replaces one of the same name.
    const BasisStore::StoredTable &added = store_.tables().back();
    fillTables(added.name);
    // Shown when the table was loaded but could not be written to disk; after a successful save
    // the note is hidden again.
    note_->setText(store_.saveProblem().value_or(QString()));
    note_->setVisible(store_.saveProblem().has_value());
}

void BasisWindow::apply()
{
    const RateReading rate = RateFromText(ToStdString(rateBox_->text()), marks_);
    if (!rate.rate) {
        ReportFailure(this, ToQString(rate.refusal));
        rateBox_->setFocus();
        rateBox_->selectAll();
        return;
    }
    // The built-in entry has no data, so its lookup uses an empty name. When the store finds
    // nothing, the default basis supplies the table.
    const BasisStore::StoredTable *stored = store_.find(tableChoice_->currentData().toString());
    // A copy, because the store keeps its own table for later choices.
    LifeTable table = stored ? stored->table : DefaultBasis()->Table();
    emit basisChosen(BasisOf(std::move(table), *rate.rate));
    accept();
}

} // namespace dalvino
