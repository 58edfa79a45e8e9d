/*
 * Evaluates whole expressions from text to shown result and pins down the rules of the language:
 * operator levels, signs, empty operands, rounding, errors, regional marks, constants and the
 * length limit. The expected text is a value or "#number description". Where several parts of an
 * expression fail, the expected error also fixes the order in which operands are evaluated, so a
 * change of that order shows up here.
 */
#include "support/evalharness.h"

#include <gtest/gtest.h>

namespace dalvino {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::Evaluate;
using test::Shown;
using test::ExpectShown;

TEST(EvaluateExpression, GroupsOperatorsFromTheLeftByLevel)
{
    // From tightest to loosest the levels are ^, then * and /, then \, then %, then + and -. Equal
    // levels group from the left, even for powers: 4^2^3 is 16^3 = 4096, plus 6 gives 4102. A
    // leading sign binds tighter than ^, so -2^2 is (-2)^2 = 4. In 7\2*3 the product comes first,
    // giving 7\6 = 1.
    ExpectShown({
        {u"2*3+4^2^3", u"4102"},
        {u"-2^2", u"4"},
        {u"10-4-3", u"3"},
        {u"2^3^2", u"64"},
        {u"7\\2*3", u"1"},
        {u"2*-3", u"-6"},
        {u"2--3", u"5"},
        {u"1+2%3", u"3"},
        // "\" binds tighter than "%": 9%(5\2), not (9%5)\2.
        {u"9%5\\2", u"1"},
        {u"100/10/2", u"5"},
        {u"2**3", u"0"},
        {u"(2+3)*4", u"20"},
        {u"2^(1+2)", u"8"},
        {u"1-(2-3)", u"2"},
    });
}

TEST(EvaluateExpression, ReadsSignsEmptyOperandsAndGroups)
{
    // An operand left out counts as 0, so "2+" is 2 and "*3" is 0. Spaces are dropped even between
    // digits: " 1 2 + 3 " is 12+3.
    ExpectShown({
        {u"", u"0"},
        {u"   ", u"0"},
        {u"2+", u"2"},
        {u"*3", u"0"},
        {u"()", u"0"},
        {u"-(2)", u"-2"},
        {u"+-2", u"-2"},
        {u"--3", u"3"},
        {u"2^-1", u"0,5"},
        // A sign that opens a bracketed piece or an argument binds tighter
        // than "^" there too.
        {u"(-2^2)", u"4"},
        {u"sqr(-2^2)", u"2"},
        {u" 1 2 + 3 ", u"15"},
        {u"((((7))))", u"7"},
        {u"-0", u"0"},
    });
}

TEST(EvaluateExpression, AppliesTheIntegerOperatorsToRoundedOperands)
{
    // Both operands are first rounded to integers, halves going to the even neighbour: 2,5 becomes
    // 2 and 3,5 becomes 4. A divisor of 0,4 therefore rounds to 0 and fails. Quotients are cut
    // toward zero and remainders take the sign of the left operand. Operands must fit 32 bits, and
    // -2147483648 with -1 overflows for % as well as for \.
    ExpectShown({
        {u"7\\2", u"3"},
        {u"-7\\2", u"-3"},
        {u"-7%3", u"-1"},
        {u"7%-3", u"1"},
        {u"-7%2", u"-1"},
        {u"7%-2", u"1"},
        {u"5/2\\1", u"2"},
        {u"7/2\\1", u"4"},
        {u"2,5\\1", u"2"},
        {u"3,5\\1", u"4"},
        {u"5\\0", u"#11 Διαίρεση με το μηδέν"},
        {u"5%0", u"#11 Διαίρεση με το μηδέν"},
        {u"5\\(2/5)", u"#11 Διαίρεση με το μηδέν"},
        {u"5\\0,4", u"#11 Διαίρεση με το μηδέν"},
        {u"-2147483648\\-1", u"#6 Υπερχείλιση"},
        {u"-2147483648%-1", u"#6 Υπερχείλιση"},
        {u"2147483648\\1", u"#6 Υπερχείλιση"},
        {u"-2147483648\\1", u"-2147483648"},
    });
}

TEST(EvaluateExpression, TurnsFailedFloatingStepsIntoErrors)
{
    // 0/0 is reported as an overflow, unlike other divisions by zero. The sign rule makes -10^308
    // positive, since (-10)^308 has an even exponent, which is why the negative overflow is
    // written with a leading 0-. 10^400 fails as a step of the calculation, while 1E400 fails as a
    // literal and is quoted.
    ExpectShown({
        {u"10^308*10", u"#6 Υπερχείλιση"},
        {u"1/0", u"#11 Διαίρεση με το μηδέν"},
        {u"0/0", u"#6 Υπερχείλιση"},
        {u"2/", u"#11 Διαίρεση με το μηδέν"},
        {u"10^-308*10^-308", u"0"},
        {u"10^308+10^308", u"#6 Υπερχείλιση"},
        {u"0-10^308-10^308", u"#6 Υπερχείλιση"},
        {u"-10^308", u"1E+308"},
        {u"0^-1", u"#11 Διαίρεση με το μηδέν"},
        {u"0^0", u"1"},
        {u"(-8)^(1/3)", u"#5 Μη έγκυρη κλήση διαδικασίας ή όρισμα"},
        {u"(-2)^3", u"-8"},
        {u"10^400", u"#6 Υπερχείλιση"},
        {u"1E400", u"#6 Σφάλμα στον υπολογισμό της '1E400' ως σταθεράς."},
    });
}

TEST(EvaluateExpression, QuotesTheFailingPieceInItsOwnDescriptions)
{
    // In (1)(2) the first "(" and the last ")" are taken as one enclosing pair, which leaves 1)(2
    // as the quoted piece; sin(1)(2) ends the same way. Parenthesis errors keep the spaces of the
    // text, but a failed constant is quoted without them, as foobar. x*y names y because the right
    // operand is evaluated first, whereas x\y names x because the integer operators start with the
    // left.
    ExpectShown({
        {u"(1)(2)", u"#-2147220503 Πολλές ) σε '1)(2'"},
        {u"(1))", u"#-2147220503 Πολλές ) σε '(1))'"},
        {u"2 * (3", u"#-2147220502 Απουσία ) σε '2 * (3'"},
        {u"1+(2*(3)", u"#-2147220502 Απουσία ) σε '1+(2*(3)'"},
        {u"1+((3)", u"#-2147220502 Απουσία ) σε '1+((3)'"},
        {u"1+sin((3)+1)*(2", u"#-2147220502 Απουσία ) σε '1+sin((3)+1)*(2'"},
        {u"2*sin((1)", u"#-2147220502 Απουσία ) σε '2*sin((1)'"},
        {u"2*sin(1)+(1/(2)))", u"#-2147220503 Πολλές ) σε '2*sin(1)+(1/(2)))'"},
        {u"3(8+5)", u"#13 Σφάλμα στον υπολογισμό της '3(8+5)' ως σταθεράς."},
        {u"1 + foo bar", u"#13 Σφάλμα στον υπολογισμό της 'foobar' ως σταθεράς."},
        {u"x*y", u"#13 Σφάλμα στον υπολογισμό της 'y' ως σταθεράς."},
        {u"x\\y", u"#13 Σφάλμα στον υπολογισμό της 'x' ως σταθεράς."},
        {u"q()", u"#13 Σφάλμα στον υπολογισμό της 'q()' ως σταθεράς."},
        {u"sinh(1)", u"#13 Σφάλμα στον υπολογισμό της 'sinh(1)' ως σταθεράς."},
        {u"sin(1)(2)", u"#-2147220503 Πολλές ) σε '1)(2'"},
        // The "(" of a missing ")" is reported before any split.
        {u")1+(", u"#-2147220503 Πολλές ) σε ')1+('"},
        {u"1/0+x", u"#13 Σφάλμα στον υπολογισμό της 'x' ως σταθεράς."},
        {u"x+1/0", u"#11 Διαίρεση με το μηδέν"},
    });
}

TEST(EvaluateExpression, ReadsNumbersByTheRegionalMarks)
{
    // With Greek marks the point only groups digits, so 1.1 is read as 11 and the product is 110.
    // The English marks swap the two roles.
    EXPECT_EQ(Shown(Evaluate(u"10*1,1"_s)), u"11"_s);
    EXPECT_EQ(Shown(Evaluate(u"10*1.1"_s)), u"110"_s);
    EXPECT_EQ(Shown(Evaluate(u"1e3"_s)), u"1000"_s);
    const RegionalMarks english = RegionalMarks::English();
    EXPECT_EQ(Shown(Evaluate(u"10*1,1"_s, english), english), u"110"_s);
    EXPECT_EQ(Shown(Evaluate(u"10*1.1"_s, english), english), u"11"_s);
    EXPECT_EQ(Shown(Evaluate(u"1/4"_s, english), english), u"0.25"_s);
}

TEST(EvaluateExpression, LooksUpConstantsWithoutRegardToCase)
{
    // Names may look like numbers or calls: the constant named 2 is found before the text is read
    // as a number, so 2*3 is 5*3 = 15. The values are texts too, and the last two go beyond the
    // range of a double at either end: 1E999 overflows, 1E-400 reads as 0.
    const std::vector<std::pair<QString, QString>> constants = {
        {u"2"_s, u"5"_s},          {u"Rate"_s, u"0,5"_s},     {u"k(1)"_s, u"7"_s},
        {u"sin(1)"_s, u"100"_s},   {u"bad"_s, u"abc"_s},      {u"ΣΑΣ"_s, u"3"_s},
        {u"huge"_s, u"1E999"_s},       {u"tiny"_s, u"1E-400"_s},
    };
    ExpectShown({
        {u"2*3", u"15"},
        {u"RATE*4", u"2"},
        {u"rate*4", u"2"},
        {u"k(1)+1", u"8"},
        {u"K(1)", u"7"},
        {u"σας*4", u"12"},
        {u"bad", u"#13 Ασυμφωνία τύπων"},
        {u"huge", u"#6 Υπερχείλιση"},
        {u"tiny", u"0"},
        {u"SIN(0)", u"0"},
        {u"Sin(0)", u"0"},
        {u"sin()", u"0"},
    }, constants);
    // A built-in call never consults the constants.
    EXPECT_EQ(Shown(Evaluate(u"sin(1)"_s, RegionalMarks::Greek(), constants)), u"0,841470984807897"_s);
}

TEST(EvaluateExpression, AcceptsWorkingCopiesUpTo32766Characters)
{
    // 32765 zeros and a 7 make exactly 32766 characters, the longest text accepted.
    QString longest = QString(32765, u'0') + u'7';
    EXPECT_EQ(Shown(Evaluate(longest)), u"7"_s);
    // Spaces do not count toward the limit.
    EXPECT_EQ(Shown(Evaluate(u"  "_s + longest + u"   "_s)), u"7"_s);
    // One more digit is refused for its length alone; the value would only be 70.
    EXPECT_EQ(Shown(Evaluate(longest + u'0')), u"#6 Υπερχείλιση"_s);
}

TEST(EvaluateExpression, IgnoresASpaceWhereverItStandsInALongText)
{
    // 200 characters, long enough that the search for spaces takes blocks;
    // a space at each position, and 32767 digits that one space brings
    // within the limit.
    const QString chain = u"1"_s + u"+1"_s.repeated(99) + u"+"_s;
    // The ones add up to 100 and the final 0 adds nothing, so the result must stay 100 wherever
    // the space goes.
    for (qsizetype at = 0; at <= chain.size(); ++at) {
        QString spaced = chain + u"0"_s;
        spaced.insert(at, u' ');
        SCOPED_TRACE(at);
        EXPECT_EQ(Shown(Evaluate(spaced)), u"100"_s);
    }
    QString digits = QString(32766, u'0');
    EXPECT_EQ(Shown(Evaluate(digits + u'7')), u"#6 Υπερχείλιση"_s);
    // With the space the text has 32767 characters again, but only the 32766 zeros count.
    digits.insert(20000, u' ');
    EXPECT_EQ(Shown(Evaluate(digits)), u"0"_s);
}

} // namespace
} // namespace dalvino
