/*
 * Builds Qt's own file dialog for saving and runs it until the user settles on a path or gives up.
 * Each file kind becomes a name filter, and the chosen filter decides the suffix added to a name
 * typed without one. The question about replacing a file is asked in the loop here, not by the
 * dialog.
 */
#include "ui/savefiledialog.h"

#include "ui/question.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <memory>

namespace dalvino {

namespace {

// A description "PNG" with the suffix "png" gives "PNG (*.png)". The chosen filter is recognised
// by building this text again, so both uses must keep the same form.
QString Filter(const FileKind &kind)
{
    return QStringLiteral("%1 (*.%2)").arg(kind.description, kind.suffix);
}

} // namespace

QFileDialog *CreateSaveDialog(QWidget *parent, const QString &title, const QString &suggestedPath,
                              const QList<FileKind> &kinds)
{
    auto *dialog = new QFileDialog(parent, title);
    dialog->setObjectName(QStringLiteral("saveDialog"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // AskWhereToSave puts this question itself; with the dialog's own check left on, the user
    // would be asked twice.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("Φάκελος:"));
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("Όνομα αρχείου:"));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Είδος αρχείου:"));
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("Αποθήκευση"));
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("Άκυρο"));
    QStringList filters;
    for (const FileKind &kind : kinds)
        filters << Filter(kind);
    dialog->setNameFilters(filters);
    // The first filter is selected from the start without a filterSelected signal, so its suffix
    // is set by hand.
    if (!kinds.isEmpty())
        dialog->setDefaultSuffix(kinds.first().suffix);
    // The kinds are captured by copy, since the dialog can outlive the caller's list.
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog, kinds](const QString &filter) {
        for (const FileKind &kind : kinds) {
            if (Filter(kind) == filter)
                dialog->setDefaultSuffix(kind.suffix);
        }
    });
    const QFileInfo suggested(suggestedPath);
    dialog->setDirectory(suggested.absolutePath());
    dialog->selectFile(suggested.fileName());
    return dialog;
}

QString AskWhereToSave(QWidget *parent, const QString &title, const QString &suggestedPath,
                       const QList<FileKind> &kinds)
{
    // Deleting the dialog on return also takes it off its parent, so it is not deleted twice.
    const std::unique_ptr<QFileDialog> dialog(CreateSaveDialog(parent, title, suggestedPath, kinds));
    while (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty()) {
        const QString path = dialog->selectedFiles().first();
        if (!QFileInfo::exists(path)
            || AskYesNo(parent, QStringLiteral("Το αρχείο %1 υπάρχει ήδη. Να αντικατασταθεί;")
                                    .arg(QDir::toNativeSeparators(path))))
            return path;
        // After a "no" the dialog opens again with the refused name filled in, ready to be
        // changed.
        dialog->selectFile(QFileInfo(path).fileName());
    }
    // Cancelling gives an empty path.
    return {};
}

} // namespace dalvino
