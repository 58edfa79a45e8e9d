#include "cli/environmentmarks.h"

#include <cstdlib>

namespace dalvino {

namespace {

struct LanguageMarks {
    std::string_view language;
    RegionalMarks marks;
};

// The languages whose marks differ from the "C" locale's, with the marks
// the window's toolkit gives them.
constexpr LanguageMarks kLanguages[] = {
    {"el", RegionalMarks::Greek()},
    {"de", RegionalMarks::Greek()},
    {"fr", {u',', u'\u202F'}},
};

} // namespace

RegionalMarks RegionalMarksOfLocale(std::string_view name)
{
    // The language is what comes before the territory, the encoding or the
    // variant: "el" of "el_GR.UTF-8@euro".
    const std::string_view language = name.substr(0, name.find_first_of("_.@-"));
    for (const LanguageMarks &known : kLanguages) {
        if (known.language == language)
            return known.marks;
    }
    return RegionalMarks::English();
}

RegionalMarks EnvironmentRegionalMarks()
{
    for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char *value = std::getenv(variable);
        if (value && *value)
            return RegionalMarksOfLocale(value);
    }
    return RegionalMarks::English();
}

} // namespace dalvino
