/*
 * Checks that a result shown in exponent form can be typed back into an expression. The difficulty
 * is the sign in 1E-2, which could also be a subtraction. The tests fix when it belongs to the
 * number, when it stays an operator and when a constant's name takes precedence, then check
 * argument lists and a round trip from number to text and back.
 */
#include "support/evalharness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dalvino {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::Evaluate;
using test::ExpectShown;
using test::Shown;

TEST(ReadingResultsBack, TakesTheSignAfterAnExponentLetterAsPartOfTheNumber)
{
    // The literal binds as a whole, so 2^1E+1 is 2^10 = 1024. Only the sign right after the letter
    // is absorbed: 1E-2-3 is 0,01-3. The result of 1E+15+1 has 16 digits and is shown to 15, so
    // the added 1 disappears.
    ExpectShown({
        {u"2,01582043986464E-02*1000", u"20,1582043986464"},
        {u"1E+15+1", u"1E+15"},
        {u"1e-3", u"0,001"},
        {u"1E-400", u"0"},
        {u"2,5E-3", u"0,0025"},
        {u"1.000,5E+3", u"1000500"},
        {u"4,16666666666667E-02 * 24", u"1"},
        {u"1E-2-3", u"-2,99"},
        {u"-1E-2", u"-0,01"},
        {u"2*-1E-2", u"-0,02"},
        {u"2^1E+1", u"1024"},
        {u"(1E-2)", u"0,01"},
        {u"sqr(1E+2)", u"10"},
        {u"1E+308*10", u"#6 Υπερχείλιση"},
        // The largest double, shown to 15 digits, lies beyond the largest double.
        {u"1,79769313486232E+308", u"#6 Σφάλμα στον υπολογισμό της '1,79769313486232E+308' ως σταθεράς."},
        {u"1E-2E-3", u"#13 Σφάλμα στον υπολογισμό της '1E-2E-3' ως σταθεράς."},
        {u"1,2,3E-2", u"#13 Σφάλμα στον υπολογισμό της '1,2,3E-2' ως σταθεράς."},
    });
}

TEST(ReadingResultsBack, LeavesEverySignThatIsNotAnExponentsAnOperator)
{
    // The sign joins the number only if digits, and nothing else but marks, stand before the
    // letter and a digit follows the sign. Otherwise the text is split there and the operand that
    // cannot be read is quoted. For 1E-x that is x, since the right side is evaluated first. In
    // 1E2-3 the exponent is already complete, leaving 100-3.
    ExpectShown({
        {u"k1E-2", u"#13 Σφάλμα στον υπολογισμό της 'k1E' ως σταθεράς."},
        {u"E-2", u"#13 Σφάλμα στον υπολογισμό της 'E' ως σταθεράς."},
        {u"(1)E-2", u"#13 Σφάλμα στον υπολογισμό της '(1)E' ως σταθεράς."},
        {u"1E--2", u"#13 Σφάλμα στον υπολογισμό της '1E' ως σταθεράς."},
        {u"1E-x", u"#13 Σφάλμα στον υπολογισμό της 'x' ως σταθεράς."},
        {u"1E-(2)", u"#13 Σφάλμα στον υπολογισμό της '1E' ως σταθεράς."},
        {u"1E-", u"#13 Σφάλμα στον υπολογισμό της '1E' ως σταθεράς."},
        {u"1F-2", u"#13 Σφάλμα στον υπολογισμό της '1F' ως σταθεράς."},
        {u"1E2-3", u"97"},
    });
}

TEST(ReadingResultsBack, KeepsTheValueOfATextThatEndsInAConstantBeforeTheSign)
{
    // A constant whose name ends at the letter and covers the digits before it turns the sign back
    // into an operator: with 12E as 5, 12E-2 is 5-2 = 3 and 2*12E+1 is 11.
    ExpectShown(
        {
            {u"12E-2", u"3"},
            {u"1e-3", u"-1"},
            {u"2*12E+1", u"11"},
        },
        {{u"12E"_s, u"5"_s}, {u"1E"_s, u"2"_s}});
    // A constant that the literal before the letter would not name.
    ExpectShown(
        {
            {u"1E-2", u"0,01"},
            {u"E-2", u"3"},
        },
        {{u"E"_s, u"5"_s}});
    // Names that run past a parenthesis or a colon before the literal.
    ExpectShown(
        {
            {u"(3)1E-2", u"5"},
            {u"k:1E-2", u"5"},
        },
        {{u"(3)1E"_s, u"7"_s}, {u"k:1E"_s, u"7"_s}});
    // The same texts without the constants: the sign is part of the literal again, so the quoted
    // pieces run on to include -2.
    ExpectShown({
        {u"12E-2", u"0,12"},
        {u"(3)1E-2", u"#13 Σφάλμα στον υπολογισμό της '(3)1E-2' ως σταθεράς."},
        {u"k:1E-2", u"#13 Σφάλμα στον υπολογισμό της 'k:1E-2' ως σταθεράς."},
    });
}

TEST(ReadingResultsBack, ReadsAnExponentWithinArgumentLists)
{
    // Compares exactly, because both texts should hand the same numbers to the same function. If
    // either side fails, the left outcome is printed.
    const auto same = [](const QString &a, const QString &b) {
        SCOPED_TRACE(a.toStdString());
        const auto left = Evaluate(a);
        const auto right = Evaluate(b);
        ASSERT_TRUE(left.value && right.value) << Shown(left).toStdString();
        EXPECT_EQ(*left.value, *right.value);
    };
    same(u"a(30:1E+1)"_s, u"a(30:10)"_s);
    same(u"Ax1n(3E+1:1E+1)"_s, u"Ax1n(30:10)"_s);
    same(u"D(2E+1)"_s, u"D(20)"_s);
}

TEST(ReadingResultsBack, GivesBackEveryShownExponentFormUnderBothMarks)
{
    // Each value is shown in exponent form, for being very small, very large or too long for 15
    // digits. The last is the smallest positive double.
    const double values[] = {1.0 / 24, 1.0 / 86400, std::ldexp(1.0, -20), 1234567890123456.0, 1e15,
                             1e-16, 1e-100, -2.5e-17, 1.5e300, 4.9406564584124654e-324};
    for (const RegionalMarks marks : {RegionalMarks::Greek(), RegionalMarks::English()}) {
        for (const double value : values) {
            const QString shown = ToQString(TextFromNumber(value, marks));
            SCOPED_TRACE(shown.toStdString());
            ASSERT_TRUE(shown.contains(u'E'));
            // The shown text may be a rounding of the value, as for 1/24, so the text and not the
            // number is what must survive the round trip.
            EXPECT_EQ(Shown(Evaluate(shown, marks), marks), shown);
            // Again as an operand between + and *, where the literal does not start the text.
            EXPECT_EQ(Shown(Evaluate(u"0+"_s + shown + u"*1"_s, marks), marks), shown);
        }
    }
    const RegionalMarks english = RegionalMarks::English();
    EXPECT_EQ(Shown(Evaluate(u"2.01582043986464E-02*1000"_s, english), english), u"20.1582043986464"_s);
    // The comma groups digits here, so this is 15E-2 = 0.15.
    EXPECT_EQ(Shown(Evaluate(u"1,5E-2"_s, english), english), u"0.15"_s);
}

} // namespace
} // namespace dalvino
