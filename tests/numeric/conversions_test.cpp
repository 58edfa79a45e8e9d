/*
 * Holds the conversions between numbers, regional text and integers to tables of exact results.
 * Regional marks go into the reading and writing of numbers as a parameter, so one table can state
 * the Greek and the English result side by side. Some conversions raise a CalcError and others
 * return the error inside their result; ErrorOf turns the raised kind into a plain number, which
 * lets later tests hold the two kinds against each other. The round trips build on both
 * directions, number to text and text back to number, so a fault in either one shows there too.
 */
#include "numeric/calcerror.h"
#include "numeric/conversions.h"
#include "support/evalharness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dalvino {
namespace {

// Under these marks the comma is the decimal mark and the full stop only groups digits, so "1.1"
// reads as 11. The English marks swap the two roles.
constexpr RegionalMarks kGreek = RegionalMarks::Greek();
constexpr RegionalMarks kEnglish = RegionalMarks::English();

// Gives the number of the CalcError that the step raises, or 0 when it returns. The step's result
// is dropped, so a test that also needs the value must call the conversion again. Another type of
// exception is not caught here and fails the test.
std::int32_t ErrorOf(auto &&step)
{
    try {
        step();
    } catch (const CalcError &error) {
        return error.number;
    }
    return 0;
}

TEST(NumberFromText, ReadsTheRegionalForms)
{
    struct Case {
        const char16_t *text;
        RegionalMarks marks;
        double expected;
    };
    // The grouping mark is dropped wherever it stands before the decimal mark, with no check on
    // groups of three: "1..5" is 15 and ".5" is 5 in Greek. Spaces around the number are allowed.
    // A number too small for a double, 1E-400, is zero and not an error. The comparison is exact,
    // so the reader must give the very double that the literal names.
    const Case cases[] = {
        {u"1,1", kGreek, 1.1},
        {u"1.1", kGreek, 11},
        {u"1.000,5", kGreek, 1000.5},
        {u"1.1", kEnglish, 1.1},
        {u"1,1", kEnglish, 11},
        {u"1,000.5", kEnglish, 1000.5},
        {u"1..5", kGreek, 15},
        {u".5", kGreek, 5},
        {u"5.", kGreek, 5},
        {u"5,", kGreek, 5},
        {u",5", kGreek, 0.5},
        {u"2E3", kGreek, 2000},
        {u"2e3", kGreek, 2000},
        {u"2e+3", kGreek, 2000},
        {u"25e-1", kGreek, 2.5},
        {u" 7 ", kGreek, 7},
        {u"-2,5", kGreek, -2.5},
        {u"+2,5", kGreek, 2.5},
        {u"1E-400", kGreek, 0},
        {u"0,1", kGreek, 0.1},
        {u"123456789012345678901234567890", kGreek, 123456789012345678901234567890.0},
        {u"4,9406564584124654E-324", kGreek, 4.9406564584124654e-324},
        {u"1,7976931348623157E308", kGreek, 1.7976931348623157e308},
    };
    for (const Case &c : cases) {
        // The rows share one assertion, so the trace is what tells which text failed.
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(NumberFromText(c.text, c.marks), c.expected);
    }
}

TEST(NumberFromText, RefusesOtherForms)
{
    struct Case {
        const char16_t *text;
        std::int32_t error;
    };
    // Two failures are kept apart: text that is not a number gives TypeMismatch, while a
    // well-formed number beyond the largest double gives Overflow. "1,8E308" lies just above that
    // limit of about 1,797E308. The last row has an exponent too long for a 32-bit integer, and
    // must still come out as Overflow. A tab is refused although spaces are not, and so is a digit
    // outside ASCII.
    const Case cases[] = {
        {u"", ErrorNumber::TypeMismatch},      {u"1a", ErrorNumber::TypeMismatch},
        {u"abc", ErrorNumber::TypeMismatch},   {u",", ErrorNumber::TypeMismatch},
        {u".", ErrorNumber::TypeMismatch},     {u"1,5.3", ErrorNumber::TypeMismatch},
        {u"1E", ErrorNumber::TypeMismatch},    {u"1E+", ErrorNumber::TypeMismatch},
        {u"0x10", ErrorNumber::TypeMismatch},  {u"5-", ErrorNumber::TypeMismatch},
        {u"(5)", ErrorNumber::TypeMismatch},   {u"1D3", ErrorNumber::TypeMismatch},
        {u"1\t", ErrorNumber::TypeMismatch},   {u"\u0661", ErrorNumber::TypeMismatch},
        {u"inf", ErrorNumber::TypeMismatch},   {u"nan", ErrorNumber::TypeMismatch},
        {u"--1", ErrorNumber::TypeMismatch},   {u"1E400", ErrorNumber::Overflow},
        {u"-1E400", ErrorNumber::Overflow},    {u"1,8E308", ErrorNumber::Overflow},
        {u"1E99999999999999999999", ErrorNumber::Overflow},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(ErrorOf([&] { NumberFromText(c.text, kGreek); }), c.error);
    }
}

TEST(TextFromNumber, WritesFifteenSignificantDigits)
{
    struct Case {
        double value;
        const char16_t *greek;
        const char16_t *english;
    };
    // Rounding to 15 digits comes first and the form is chosen from the rounded digits:
    // 999999999999999.9 becomes 1E+15, while 1e15 - 1 keeps its 15 plain digits. Small values stay
    // plain while 15 decimals hold all their digits. So 0.05 is "0,05", but 1/24 would need 16
    // decimals and becomes 4,16666666666667E-02. A negative zero loses its sign.
    const Case cases[] = {
        {1.0 / 3, u"0,333333333333333", u"0.333333333333333"},
        {2.0 / 3, u"0,666666666666667", u"0.666666666666667"},
        {0.1 * 3, u"0,3", u"0.3"},
        {1.0 / 24, u"4,16666666666667E-02", u"4.16666666666667E-02"},
        {1.0 / 30, u"3,33333333333333E-02", u"3.33333333333333E-02"},
        {0.05, u"0,05", u"0.05"},
        {0.00001, u"0,00001", u"0.00001"},
        {1.0 / 86400, u"1,15740740740741E-05", u"1.15740740740741E-05"},
        {std::ldexp(1.0, -20), u"9,5367431640625E-07", u"9.5367431640625E-07"},
        {123456.789, u"123456,789", u"123456.789"},
        {123456789012345.0, u"123456789012345", u"123456789012345"},
        {1234567890123456.0, u"1,23456789012346E+15", u"1.23456789012346E+15"},
        {1e15, u"1E+15", u"1E+15"},
        {-2.5, u"-2,5", u"-2.5"},
        {1e-16, u"1E-16", u"1E-16"},
        {1e-100, u"1E-100", u"1E-100"},
        {1e15 - 1, u"999999999999999", u"999999999999999"},
        {1e-15, u"0,000000000000001", u"0.000000000000001"},
        {-0.0, u"0", u"0"},
        {0.1 * 3 * 10, u"3", u"3"},
        {999999999999999.9, u"1E+15", u"1E+15"},
        {-30, u"-30", u"-30"},
        // An exact tie at the 16th digit goes to the even 15th digit.
        {1234567890123465.0, u"1,23456789012346E+15", u"1.23456789012346E+15"},
        {1234567890123475.0, u"1,23456789012348E+15", u"1.23456789012348E+15"},
        {1.7976931348623157e308, u"1,79769313486232E+308", u"1.79769313486232E+308"},
        {4.9406564584124654e-324, u"4,94065645841247E-324", u"4.94065645841247E-324"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TextFromNumber(c.value, kGreek), QString::fromUtf16(c.greek));
        EXPECT_EQ(TextFromNumber(c.value, kEnglish), QString::fromUtf16(c.english));
    }
}

TEST(TextFromNumber, ReadsBackAsTheSameFifteenDigits)
{
    // The double read back need not equal the first one, since 1/7 has more than 15 digits. What
    // must hold is that writing it again changes nothing.
    for (double value : {1.0 / 7, 22.0 / 7 * 1e200, -3.0e-300, 4495806.738522105}) {
        const std::u16string text = TextFromNumber(value, kGreek);
        EXPECT_EQ(TextFromNumber(NumberFromText(text, kGreek), kGreek), text);
    }
}

TEST(LeadingValue, ReadsTheLeadingNumberWithAFullStop)
{
    struct Case {
        const char16_t *text;
        double expected;
    };
    // The longest leading part that forms a number counts and the rest is ignored, so an exponent
    // without digits is left out: "5e-" is 5. The comma ends the number, which makes "30,5" 30.
    // Text with no number at the start gives 0 without an error.
    const Case cases[] = {
        {u"30", 30}, {u"-5", -5}, {u"30,5", 30}, {u"abc", 0}, {u"", 0},
        {u"2.5x", 2.5}, {u"1e3", 1000}, {u"1e", 1}, {u"+7", 7}, {u"-", 0},
        {u"5e-1x", 0.5}, {u"5e-", 5}, {u"5E+x", 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        const NumberRead read = LeadingValue(c.text);
        EXPECT_EQ(read.error, 0);
        EXPECT_EQ(read.value, c.expected);
    }
    // Overflow is still reported, though text that is no number is not.
    EXPECT_EQ(LeadingValue(u"1e999").error, ErrorNumber::Overflow);
}

TEST(IntegerConversions, RoundTiesToEvenAndRefuseTheOutOfRange)
{
    // The integer, or nothing after a failure.
    const auto integer = [](auto converted) {
        // A failed conversion becomes an empty optional, which equals no expected integer, so a
        // failure cannot pass by a leftover value.
        return converted.failed() ? std::nullopt : std::optional<std::int32_t>(converted.value);
    };
    struct Case {
        std::optional<std::int32_t> converted;
        std::int32_t expected;
    };
    // The range is tested after rounding. -32768.5 is a tie that goes to the even -32768 and fits,
    // whereas 32767.5 goes to the even 32768 and does not.
    const Case cases[] = {
        {integer(ToInt16(2.5)), 2},
        {integer(ToInt16(3.5)), 4},
        {integer(ToInt16(-2.5)), -2},
        {integer(ToInt16(-3.5)), -4},
        {integer(ToInt16(0.5)), 0},
        {integer(ToInt16(32767.49)), 32767},
        {integer(ToInt16(-32768.5)), -32768},
        {integer(ToInt32(-2147483648.5)), std::numeric_limits<std::int32_t>::min()},
        {integer(ToInt32(2147483647.49)), 2147483647},
        {integer(AddInt16(32766, 1)), 32767},
        {integer(SubtractInt16(-32767, 1)), -32768},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.converted, c.expected);
    // Each value lands just outside its range once rounded or added: -32768.51 is nearer to -32769
    // than to -32768.
    const std::int32_t overflows[] = {
        ToInt16(32767.5).error,
        ToInt16(-32768.51).error,
        ToInt16(std::int32_t(32768)).error,
        ToInt32(2147483647.5).error,
        ToInt32(2147483648.0).error,
        AddInt16(32767, 1).error,
        SubtractInt16(-32768, 1).error,
    };
    for (const std::int32_t error : overflows)
        EXPECT_EQ(error, ErrorNumber::Overflow);
}

TEST(WrittenInteger, TestsTheFifteenDigitText)
{
    EXPECT_EQ(WrittenInteger(30, kGreek), 30);
    EXPECT_EQ(WrittenInteger(-7, kEnglish), -7);
    // Off an integer only below the 15th digit: that integer.
    EXPECT_EQ(WrittenInteger(0.1 * 3 * 100, kGreek), 30);
    EXPECT_EQ(WrittenInteger(2.5, kGreek), std::nullopt);
    // The text is "1E-20", so a tiny value is not taken for zero.
    EXPECT_EQ(WrittenInteger(1e-20, kEnglish), std::nullopt);
    // An integer beyond the Int32 range is an error, not an empty result.
    EXPECT_EQ(ErrorOf([] { WrittenInteger(2147483648.0, kGreek); }), ErrorNumber::Overflow);
}

// The forms with the error as a value agree with the ones that raise it, on
// values either side of every edge of the Int32 range and of the 15 digits.
TEST(WrittenInteger, AsAValueAgreesWithTheWrittenTextReadBack)
{
    const double values[] = {0.0, -0.0, 1.0, -1.0, 30.0, 2147483647.0, -2147483648.0, 2147483648.0,
                             -2147483649.0, 2147483647.4, 2147483647.6, -2147483648.6, 1e15, 1e300,
                             1.7976931348623157e308, -1.7976931348623157e308, 0.5, 2.5, 1e-20,
                             0.1 * 3 * 100, 2.0000000000000004, 29.999999999999996, 29.99999999999,
                             29.5, -29.5, 29.99999, 29.999999, 1e-5, 999999999.99999, 999999999.5,
                             -999999999.99998, 1000000000.5, 123456.000011, 123456.0000049};
    for (const RegionalMarks marks : {kGreek, kEnglish}) {
        for (const double value : values) {
            // The rule itself: the 15-digit text, read back, is an integer.
            std::int32_t expectedError = 0;
            std::optional<double> expected;
            try {
                // This step can raise by itself: the largest double is written as
                // 1,79769313486232E+308, rounded up past what a double holds, so reading it back
                // overflows.
                const double readBack = NumberFromText(TextFromNumber(value, marks), marks);
                const Checked<std::int32_t> integer = ToInt32(readBack);
                // The range comes before the test for an integer. 2147483647.6 rounds to
                // 2147483648 and is an Overflow, while 2147483647.4 fits and merely gives no
                // integer.
                if (integer.failed())
                    expectedError = integer.error;
                else if (readBack == double(integer.value))
                    expected = readBack;
            } catch (const CalcError &error) {
                expectedError = error.number;
            }
            const WrittenIntegerRead read = ReadWrittenInteger(value, marks);
            EXPECT_EQ(read.error, expectedError) << value;
            EXPECT_EQ(read.value, expected) << value;
            // A negative zero reads back as zero.
            if (read.value && expected) {
                // Needed because 0.0 and -0.0 compare equal, so the check above would miss a wrong
                // sign.
                EXPECT_EQ(std::signbit(*read.value), std::signbit(*expected)) << value;
            }
            EXPECT_EQ(ErrorOf([&] { WrittenInteger(value, marks); }), expectedError) << value;
        }
    }
}

TEST(NumberFromText, AsAValueGivesTheErrorItWouldRaise)
{
    const char16_t *texts[] = {u"1,5", u" -2E3 ", u"1.000,25", u"", u"x", u"1e", u"1E400", u"-1E400",
                               u"1E-400", u"12345678901234567890", u"1,2,3", u"+", u"٣"};
    for (const RegionalMarks marks : {kGreek, kEnglish}) {
        // Taken by reference so that its address lies inside the array and the subtraction below
        // gives the index of the text.
        for (const char16_t *const &text : texts) {
            const NumberRead read = ReadNumber(text, marks);
            const std::int32_t raised = ErrorOf([&] { NumberFromText(text, marks); });
            EXPECT_EQ(read.error, raised) << "text " << (&text - texts);
            // After an error only the numbers of the errors are compared; calling the raising form
            // here would throw out of the test.
            if (raised == 0) {
                EXPECT_EQ(read.value, NumberFromText(text, marks)) << "text " << (&text - texts);
            }
        }
    }
}

TEST(RoundHalfEven, RoundsToThreeDecimals)
{
    // Ties are judged on the decimal figure: 0.0125 is 12.5 thousandths and goes to the even 12,
    // 0.0135 is 13.5 and goes to 14.
    EXPECT_EQ(RoundHalfEven(24.27999999999997, 3), 24.28);
    EXPECT_EQ(RoundHalfEven(0.0125, 3), 0.012);
    EXPECT_EQ(RoundHalfEven(0.0135, 3), 0.014);
    EXPECT_EQ(RoundHalfEven(0.0015, 3), 0.002);
    EXPECT_EQ(RoundHalfEven(1.0005, 3), 1);
    EXPECT_EQ(RoundHalfEven(-0.0125, 3), -0.012);
    // Too large to have decimals: unchanged, never an infinity.
    EXPECT_EQ(RoundHalfEven(1e307, 3), 1e307);
    // Multiplied by 1000 this would pass the largest double.
    EXPECT_EQ(RoundHalfEven(-1.7e308, 3), -1.7e308);
}

TEST(GeneralFormat, WritesNumbersAndKeepsTexts)
{
    // A text comes back unchanged and needs no marks, even when it is no valid expression.
    EXPECT_EQ(GeneralFormat(u"a(30:"), QStringLiteral("a(30:"));
    EXPECT_EQ(GeneralFormat(2.5, kGreek), QStringLiteral("2,5"));
    EXPECT_EQ(GeneralFormat(2.5, kEnglish), QStringLiteral("2.5"));
}

} // namespace
} // namespace dalvino
