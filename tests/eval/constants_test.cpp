// Constants are found by name without regard to letter case, whether the
// names are ASCII or not, and whichever side of the look-up folds.

#include "eval/constants.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace dalvino {
namespace {

TEST(Constants, AreFoundByTheirNamesFolded)
{
    Constants constants;
    ASSERT_TRUE(constants.Add(u"rate", u"1"));
    ASSERT_TRUE(constants.Add(u"\u212Aappa", u"2")); // begins with the Kelvin sign
    ASSERT_TRUE(constants.Add(u"σας", u"3"));
    ASSERT_TRUE(constants.Add(u"x\U00010400", u"4"));
    ASSERT_TRUE(constants.Add(u"Ra", u"5"));
    EXPECT_FALSE(constants.Add(u"RATE", u"6"));
    EXPECT_FALSE(constants.Add(u"kappa", u"7"));

    struct Case {
        std::u16string_view name;
        std::optional<std::u16string_view> value;
    };
    const Case cases[] = {
        {u"RATE", u"1"},
        {u"rAtE", u"1"},
        {u"kappa", u"2"},   // an ASCII k finds the Kelvin sign
        {u"KAPPA", u"2"},
        {u"\u212AAPPA", u"2"},
        {u"ΣΑΣ", u"3"},
        {u"ΣΑς", u"3"},
        {u"X\U00010428", u"4"},
        {u"rA", u"5"},
        {u"ra ", std::nullopt},
        {u"sate", std::nullopt}, // the first unit alone differs
        {u"ratf", std::nullopt}, // the last unit alone differs
        {u"", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
        EXPECT_EQ(constants.Find(c.name), c.value);
    }
}

TEST(Constants, FindAKelvinSignNameByItsAsciiSpelling)
{
    Constants constants;
    ASSERT_TRUE(constants.Add(u"k", u"1"));
    EXPECT_EQ(constants.Find(u"\u212A"), std::optional<std::u16string_view>(u"1"));
    EXPECT_EQ(constants.Find(u"K"), std::optional<std::u16string_view>(u"1"));
    EXPECT_EQ(constants.Find(u"j"), std::nullopt);
}

} // namespace
} // namespace dalvino
