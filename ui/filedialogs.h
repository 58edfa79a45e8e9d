#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

namespace dalvino {

// One kind of file the user may save: its name in the dialog and its suffix.
struct FileKind {
    QString description; // "Εικόνα PNG"
    QString suffix;      // "png", without the dot
};

// Qt's own file dialog for saving, with its labels in Greek (the platform's
// dialog would not take them), starting at the suggested path. A name typed
// without a suffix gets the chosen kind's. It asks nothing about a file that
// is there already: AskWhereToSave does.
QFileDialog *CreateSaveDialog(QWidget *parent, const QString &title, const QString &suggestedPath,
                              const QList<FileKind> &kinds);

// The dialog, then for a file that exists the question whether to replace
// it; "Όχι" brings the dialog back. The chosen path, or empty when the user
// gave up.
QString AskWhereToSave(QWidget *parent, const QString &title, const QString &suggestedPath,
                       const QList<FileKind> &kinds);

// Qt's own file dialog for opening a file that exists, with the same Greek
// labels, starting in `folder`; `nameFilters` as Qt writes them
// ("Κείμενο (*.csv *.txt)"), the first chosen.
QFileDialog *CreateOpenDialog(QWidget *parent, const QString &title, const QString &folder,
                              const QStringList &nameFilters);

// The chosen path, or empty when the user gave up.
QString AskWhichFileToOpen(QWidget *parent, const QString &title, const QString &folder,
                           const QStringList &nameFilters);

} // namespace dalvino
