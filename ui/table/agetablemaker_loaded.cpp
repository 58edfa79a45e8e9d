#include "ui/table/agetablemaker.h"

#include "ui/table/agetablemodule.h"

#include <QCoreApplication>
#include <QLibrary>

namespace dalvino {

AgeTableTool *MakeAgeTableWindow(AgeTableWindow::SettingsSource settings, QWidget *parent, QString &folder)
{
    // Loaded once and kept for the rest of the run; its windows' code lives in it.
    static AgeTableMakerFunction *make = nullptr;
    if (!make) {
        const QString beside = QCoreApplication::applicationDirPath();
        QLibrary module(beside + QStringLiteral("/dalvino-table"));
        make = reinterpret_cast<AgeTableMakerFunction *>(module.resolve(kAgeTableMakerName));
        if (!make) {
            folder = beside;
            return nullptr;
        }
    }
    return make(&settings, parent);
}

} // namespace dalvino
