#include "cli/visibletext.h"

#include "cli/utf8text.h"

#include <gtest/gtest.h>

#include <string>

namespace dalvino::cli {
namespace {

std::string Narrow(const std::u16string &text)
{
    std::string ascii;
    for (const char16_t unit : text)
        ascii += unit < 0x80 ? char(unit) : '?';
    return ascii;
}

TEST(VisibleText, WritesEachControlCharacterAsAHexEscape)
{
    struct Case {
        std::u16string text;
        std::u16string visible;
    };
    const Case cases[] = {
        {u"\x1B[31mred", u"\\x1B[31mred"},
        {std::u16string(1, u'\0') + u"a", u"\\x00a"},
        {u"a\rb\nc", u"a\\x0Db\\x0Ac"},
        {u"\x1F\x20", u"\\x1F "},
        {u"\x7F\x80\x9F\xA0", u"\\x7F\\x80\\x9F\xA0"},
        // TAB separates the columns of a table; it stays.
        {u"30\t8,27", u"30\t8,27"},
        // The integer quotient's backslash, Greek and a character beyond
        // the first plane are ordinary text.
        {u"5\\3 σας \U0001F600", u"5\\3 σας \U0001F600"},
        // An escape between the halves of a pair leaves each half alone.
        {u"\xD83D\x1B\xDE00", u"\xD83D\\x1B\xDE00"},
        {u"", u""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Narrow(c.text));
        EXPECT_EQ(VisibleText(c.text), c.visible);
        // Straight to UTF-8, after what is already there.
        std::string bytes = "start ";
        AppendVisibleUtf8(c.text, bytes);
        EXPECT_EQ(bytes, "start " + ToUtf8(c.visible));
    }
}

TEST(VisibleText, NumbersABatchFailureAndShowsItVisibly)
{
    EXPECT_EQ(BatchFailureLine(1, u"Διαίρεση με το μηδέν"), u"line 1: Διαίρεση με το μηδέν");
    EXPECT_EQ(BatchFailureLine(1234567890123, u"'\x1B'"), u"line 1234567890123: '\\x1B'");
    EXPECT_EQ(BatchFailureStart(-7), "line -7: ");
}

} // namespace
} // namespace dalvino::cli
