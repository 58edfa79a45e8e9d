#include "cli/environmentmarks.h"

#include <cstdlib>
#include <optional>

namespace dalvino {

namespace {

struct LocaleMarks {
    std::string_view name; // a language, or a language and its territory
    RegionalMarks marks;
};

constexpr RegionalMarks kCommaAndDot = RegionalMarks::Greek();
constexpr RegionalMarks kCommaAndSpace = {u',', u'\u00A0'};
constexpr RegionalMarks kCommaAndNarrowSpace = {u',', u'\u202F'};
constexpr RegionalMarks kDotAndApostrophe = {u'.', u'\u2019'};

// The locales whose marks differ from the "C" locale's, with the marks the
// window's toolkit gives them: first the territories that differ from
// their language, then each language as spoken where it mostly is.
constexpr LocaleMarks kLocales[] = {
    {"de_AT", kCommaAndSpace},       {"de_CH", kDotAndApostrophe}, {"de_LI", kDotAndApostrophe},
    {"fr_CA", kCommaAndSpace},       {"it_CH", kDotAndApostrophe}, {"pt_PT", kCommaAndSpace},
    {"es_MX", RegionalMarks::English()},
    {"el", kCommaAndDot},            {"de", kCommaAndDot},         {"fr", kCommaAndNarrowSpace},
    {"es", kCommaAndDot},            {"it", kCommaAndDot},         {"nl", kCommaAndDot},
    {"pt", kCommaAndDot},            {"tr", kCommaAndDot},         {"da", kCommaAndDot},
    {"ro", kCommaAndDot},            {"ru", kCommaAndSpace},       {"pl", kCommaAndSpace},
    {"sv", kCommaAndSpace},          {"fi", kCommaAndSpace},       {"bg", kCommaAndSpace},
    {"cs", kCommaAndSpace},          {"hu", kCommaAndSpace},       {"nb", kCommaAndSpace},
    {"uk", kCommaAndSpace},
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
