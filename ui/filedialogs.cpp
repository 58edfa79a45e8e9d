/*
 * Builds Qt's file dialogs with Greek wording and runs them modally to get one path. Both Create
 * functions go through GreekFileDialog, which sets the modes, labels, column heads and tool tips,
 * and then add their own filters and starting place. Each Ask function makes its dialog with the
 * matching Create function, owns it for the length of the call and hands back a path or an empty
 * string. The saving one repeats its dialog until the path is new, its replacement is agreed to,
 * or the user cancels.
 */
#include "ui/filedialogs.h"

#include "ui/messages.h"
#include "ui/question.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIdentityProxyModel>
#include <QToolButton>

#include <memory>

namespace dalvino {

namespace {

// The list of files under Greek column heads; the names, sizes and dates
// themselves are the system's.
class GreekHeads final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // These follow the column order of Qt's file system model, which is name, size, type and
        // date modified; another order would put a head over the wrong column.
        static const QStringList kHeads{QStringLiteral("Όνομα"), QStringLiteral("Μέγεθος"),
                                        QStringLiteral("Είδος"), QStringLiteral("Τροποποίηση")};
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kHeads.size())
            return kHeads[section];
        return QIdentityProxyModel::headerData(section, orientation, role);
    }
};

// The tool buttons of Qt's own dialog, by the names it gives them.
void GiveGreekToolTips(QFileDialog &dialog)
{
    const std::pair<const char *, const char *> tips[] = {
        {"backButton", "Πίσω"},
        {"forwardButton", "Μπροστά"},
        {"toParentButton", "Ένας φάκελος πάνω"},
        {"newFolderButton", "Νέος φάκελος"},
        {"listModeButton", "Λίστα"},
        {"detailModeButton", "Λεπτομέρειες"}};
    for (const auto &[name, tip] : tips) {
        // A button that is not found under its name is passed over and keeps the tip it had.
        if (auto *button = dialog.findChild<QToolButton *>(QString::fromLatin1(name)))
            button->setToolTip(QString::fromUtf8(tip));
    }
}

// The kind "Εικόνα PNG" with suffix "png" gives "Εικόνα PNG (*.png)". The save dialog also
// compares this text to tell which kind was picked.
QString Filter(const FileKind &kind)
{
    return QStringLiteral("%1 (*.%2)").arg(kind.description, kind.suffix);
}

// Qt's own dialog (the platform's would not take Greek labels), its labels,
// heads and tool tips in Greek, the accepting button named `accept`. The
// modes come first, since setting them names the buttons again.
QFileDialog *GreekFileDialog(QWidget *parent, const QString &title, QFileDialog::AcceptMode mode,
                             QFileDialog::FileMode files, const QString &accept)
{
    auto *dialog = new QFileDialog(parent, title);
    // Set before the rest because the proxy model and the named tool buttons belong to Qt's widget
    // dialog, not to a native one.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(files);
    dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("Φάκελος:"));
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("Όνομα αρχείου:"));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Είδος αρχείου:"));
    dialog->setLabelText(QFileDialog::Accept, accept);
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("Άκυρο"));
    dialog->setProxyModel(new GreekHeads(dialog));
    GiveGreekToolTips(*dialog);
    return dialog;
}

} // namespace

QFileDialog *CreateSaveDialog(QWidget *parent, const QString &title, const QString &suggestedPath,
                              const QList<FileKind> &kinds)
{
    QFileDialog *dialog =
        GreekFileDialog(parent, title, QFileDialog::AcceptSave, QFileDialog::AnyFile, QStringLiteral("Αποθήκευση"));
    dialog->setObjectName(QStringLiteral("saveDialog"));
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters;
    for (const FileKind &kind : kinds)
        filters << Filter(kind);
    dialog->setNameFilters(filters);
    if (!kinds.isEmpty())
        dialog->setDefaultSuffix(kinds.first().suffix);
    // Keeps the suffix in step with the filter: when a kind with suffix "svg" is picked, a typed
    // "plan" becomes "plan.svg". The list is captured by copy, as the signal comes after this
    // function has returned.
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
    const std::unique_ptr<QFileDialog> dialog(CreateSaveDialog(parent, title, suggestedPath, kinds));
    while (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty()) {
        const QString path = dialog->selectedFiles().first();
        if (!QFileInfo::exists(path)
            || AskYesNo(parent, messages::ReplaceFileQuestion(QDir::toNativeSeparators(path))))
            return path;
        // A refusal puts the name back in the box and goes round to exec on the same dialog, so
        // the user can alter it.
        dialog->selectFile(QFileInfo(path).fileName());
    }
    return {};
}

QFileDialog *CreateOpenDialog(QWidget *parent, const QString &title, const QString &folder,
                              const QStringList &nameFilters)
{
    QFileDialog *dialog =
        GreekFileDialog(parent, title, QFileDialog::AcceptOpen, QFileDialog::ExistingFile, QStringLiteral("Άνοιγμα"));
    dialog->setObjectName(QStringLiteral("openDialog"));
    dialog->setNameFilters(nameFilters);
    dialog->setDirectory(folder);
    return dialog;
}

QString AskWhichFileToOpen(QWidget *parent, const QString &title, const QString &folder,
                           const QStringList &nameFilters)
{
    // One pass is enough here, since the ExistingFile mode does not accept a name with no file
    // behind it.
    const std::unique_ptr<QFileDialog> dialog(CreateOpenDialog(parent, title, folder, nameFilters));
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().first();
}

} // namespace dalvino
