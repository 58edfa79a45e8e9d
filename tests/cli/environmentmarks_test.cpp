// The command line takes the system's marks from the environment without
// Qt; the window takes them from Qt's locale. Both must agree.

#include "cli/environmentmarks.h"

#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace dalvino {
namespace {

// Builds the expected marks from QLocale. A decimal separator that is not exactly one UTF-16 unit
// leaves the default of RegionalMarks in place, while such a grouping separator becomes 0, which
// stands for no grouping.
RegionalMarks QtMarks(const char *name)
{
    const QLocale locale(QString::fromLatin1(name));
    const QString decimal = locale.decimalPoint();
    const QString grouping = locale.groupSeparator();
    RegionalMarks marks;
    if (decimal.size() == 1) // as the window reads them
        marks.decimal = decimal.front().unicode();
    marks.grouping = grouping.size() == 1 ? grouping.front().unicode() : 0;
    return marks;
}

TEST(EnvironmentMarks, AreQtsForEachLocaleName)
{
    // The names cover a bare language, a territory, an encoding, a modifier as in fr_FR@euro, the
    // C and POSIX names, and xx_YY, which names no real locale.
    for (const char *name : {"el_GR.UTF-8", "el_CY.UTF-8", "el", "en_US.UTF-8", "en_GB.UTF-8", "de_DE.UTF-8",
                             "de_AT", "fr_FR.UTF-8", "fr_FR@euro", "C", "POSIX", "C.UTF-8", "xx_YY.UTF-8",
                             "es_ES.UTF-8", "it_IT.UTF-8", "nl_NL.UTF-8", "pt_PT.UTF-8", "pt_BR.UTF-8", "ru_RU.UTF-8",
                             "pl_PL.UTF-8", "tr_TR.UTF-8", "sv_SE.UTF-8", "da_DK.UTF-8", "fi_FI.UTF-8", "ja_JP.UTF-8",
                             "zh_CN.UTF-8", "bg_BG.UTF-8", "ro_RO.UTF-8", "cs_CZ.UTF-8", "hu_HU.UTF-8",
                             "de_CH.UTF-8", "fr_CA.UTF-8", "es_MX.UTF-8", "it_CH.UTF-8", "nb_NO.UTF-8", "uk_UA.UTF-8"}) {
        SCOPED_TRACE(name);
        const RegionalMarks ours = RegionalMarksOfLocale(name);
        const RegionalMarks qt = QtMarks(name);
        // The marks are compared as int so that a failure prints their code numbers, which tells
        // apart separators that look alike, such as the different kinds of space.
        EXPECT_EQ(int(ours.decimal), int(qt.decimal));
        EXPECT_EQ(int(ours.grouping), int(qt.grouping));
    }
}

// Every language and territory of the toolkit's locale data, as an
// environment would name it.
TEST(EnvironmentMarks, AreQtsForEveryLocaleOfItsData)
{
    for (const QLocale &locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        // Each locale is tried in three spellings: de_AT gives "de_AT", "de_AT.UTF-8" and the
        // language alone, "de".
        for (const QString &name : {locale.name(), locale.name() + QStringLiteral(".UTF-8"),
                                    locale.name().section(u'_', 0, 0)}) {
            const std::string text = name.toStdString();
            SCOPED_TRACE(text);
            const RegionalMarks ours = RegionalMarksOfLocale(text);
            const RegionalMarks qt = QtMarks(text.c_str());
            EXPECT_EQ(int(ours.decimal), int(qt.decimal));
            EXPECT_EQ(int(ours.grouping), int(qt.grouping));
        }
    }
}

TEST(EnvironmentMarks, LcAllBeforeLcNumericBeforeLang)
{
    // A null pointer means the variable is not set at all, which is a different case from an empty
    // string.
    struct Case {
        const char *lcAll;
        const char *lcNumeric;
        const char *lang;
        RegionalMarks marks;
    };
    // The first case has no variable set and falls back to English marks. In the fourth, LC_ALL
    // names en_US and wins although both other variables name el_GR.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, RegionalMarks::English()},
        {nullptr, nullptr, "el_GR.UTF-8", RegionalMarks::Greek()},
        {nullptr, "el_GR.UTF-8", "en_US.UTF-8", RegionalMarks::Greek()},
        {"en_US.UTF-8", "el_GR.UTF-8", "el_GR.UTF-8", RegionalMarks::English()},
        // An empty variable is as good as none.
        {"", "", "el_GR.UTF-8", RegionalMarks::Greek()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " " + (c.lcNumeric ? c.lcNumeric : "-") + " "
                     + (c.lang ? c.lang : "-"));
        // All three variables are set or removed for each case, so neither the case before nor the
        // environment the tests were started in can decide the result.
        for (const auto &[variable, value] : {std::pair{"LC_ALL", c.lcAll}, std::pair{"LC_NUMERIC", c.lcNumeric},
                                              std::pair{"LANG", c.lang}}) {
            if (value)
                ::setenv(variable, value, 1);
            else
                ::unsetenv(variable);
        }
        // The environment is read only now, after the three variables are in place.
        const RegionalMarks marks = EnvironmentRegionalMarks();
        EXPECT_EQ(int(marks.decimal), int(c.marks.decimal));
        EXPECT_EQ(int(marks.grouping), int(c.marks.grouping));
    }
}

} // namespace
} // namespace dalvino
