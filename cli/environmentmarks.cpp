#include "cli/environmentmarks.h"

#include <cstdlib>
#include <optional>

namespace dalvino {

namespace {

struct LocaleMarks {
    std::string_view name; // a language, or a language and its territory
    RegionalMarks marks;
};

// Every locale whose marks differ from its fallback, with the marks the
// window's toolkit gives it (generated at build time from its locale data):
// a language whose marks differ from the "C" locale's, and a language and
// territory whose marks differ from its language's. Sorted by name.
constexpr LocaleMarks kLocales[] = {
#include "localemarks.inc"
};

std::optional<RegionalMarks> MarksOf(std::string_view name)
{
    for (const LocaleMarks &known : kLocales) {
        if (known.name == name)
            return known.marks;
    }
    return std::nullopt;
}

} // namespace

RegionalMarks RegionalMarksOfLocale(std::string_view name)
{
    // Neither the encoding nor the variant changes the marks: "el_GR" of
    // "el_GR.UTF-8@euro", and "el" before the territory.
    const std::string_view locale = name.substr(0, name.find_first_of(".@"));
    const std::string_view language = locale.substr(0, locale.find_first_of("_-"));
    return MarksOf(locale).value_or(MarksOf(language).value_or(RegionalMarks::English()));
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
