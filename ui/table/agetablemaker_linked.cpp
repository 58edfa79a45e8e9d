/*
 * Makes the table window directly with new and leaves the folder unset.
 */
#include "ui/table/agetablemaker.h"

namespace dalvino {

AgeTableTool *MakeAgeTableWindow(AgeTableWindow::SettingsSource settings, QWidget *parent, QString &)
{
    return new AgeTableWindow(std::move(settings), parent);
}

} // namespace dalvino
