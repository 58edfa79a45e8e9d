#include "ui/table/agetablemodule.h"

extern "C" Q_DECL_EXPORT dalvino::AgeTableTool *
dalvino_make_age_table_window(dalvino::AgeTableWindow::SettingsSource *settings, QWidget *parent)
{
    return new dalvino::AgeTableWindow(std::move(*settings), parent);
}

// The declared type and the defined one must not drift apart.
static_assert(std::is_same_v<decltype(dalvino_make_age_table_window), AgeTableMakerFunction>);
