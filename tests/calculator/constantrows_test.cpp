// The one rule for which rows of the constants table count, shared by the
// calculation, the history, the table window and the command line.

#include "calculator/calculator.h"
#include "support/qtprinting.h"

#include <gtest/gtest.h>

namespace dalvino {
namespace {

ConstantRows RowsOf(std::initializer_list<ConstantRow> rows)
{
    ConstantRows table;
    std::copy(rows.begin(), rows.end(), table.rows.begin());
    return table;
}

TEST(ConstantRows, CountTheRowsWithANameAndAValueWithoutTheirSpaces)
{
    const ConstantRows rows = RowsOf({
        {u" k ", u" 2,5 "},
        {u"", u"3"},        // no name
        {u"m", u"   "},     // no value
        {u"σας", u"4"},
        {u" x y ", u"1 2"}, // inner spaces stay
    });
    EXPECT_EQ(rows.Counted(), (std::vector<ConstantRow>{{u"k", u"2,5"}, {u"σας", u"4"}, {u"x y", u"1 2"}}));
    EXPECT_TRUE(RowsOf({}).Counted().empty());
}

TEST(ConstantRows, NameAConstantOnlyInARowThatCounts)
{
    const ConstantRows rows = RowsOf({{u" X ", u"1"}, {u"m", u" "}, {u"ΣΑΣ", u"2"}});
    EXPECT_TRUE(rows.Names(u"x"));
    EXPECT_TRUE(rows.Names(u"σας"));
    EXPECT_FALSE(rows.Names(u"m")); // its value box is blank
    EXPECT_FALSE(rows.Names(u"y"));
    EXPECT_FALSE(rows.Names(u""));
}

} // namespace
} // namespace dalvino
