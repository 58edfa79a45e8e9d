#pragma once

#include "ui/table/agetablewindow.h"

#include <QString>

namespace dalvino {

// Makes the table window over `parent`. The tests and benchmarks link the
// table in; the window program loads it from the module beside it the first
// time, so that Qt Charts and Svg are not mapped at its start. Null where
// the module cannot be loaded, with the folder it was looked for in `folder`.
AgeTableTool *MakeAgeTableWindow(AgeTableWindow::SettingsSource settings, QWidget *parent, QString &folder);

} // namespace dalvino
