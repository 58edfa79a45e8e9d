#pragma once

// The decimal and grouping marks of the regional settings that the
// environment names, for the command line, which has no locale library.

#include "numeric/regionalmarks.h"

#include <string_view>

namespace dalvino {

// The marks of a locale name such as "el_GR.UTF-8", as the window's toolkit
// gives them: those of the language and territory, else of the language,
// else of the "C" locale.
RegionalMarks RegionalMarksOfLocale(std::string_view name);

// The marks of the locale named by LC_ALL, else LC_NUMERIC, else LANG.
RegionalMarks EnvironmentRegionalMarks();

} // namespace dalvino
