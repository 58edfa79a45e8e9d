#pragma once

#include "ui/table/agetablewindow.h"

// What the table's module gives the window program that loads it: the
// maker of the window, by a name without C++ decoration.
inline constexpr char kAgeTableMakerName[] = "dalvino_make_age_table_window";

using AgeTableMakerFunction = dalvino::AgeTableTool *(dalvino::AgeTableWindow::SettingsSource *settings,
                                                        QWidget *parent);
