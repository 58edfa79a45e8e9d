/*
 * Drives the built-in functions through whole expressions and compares the text shown, either a
 * value or "#number description" for an error. Expected numbers use a decimal comma except where
 * the English marks are passed in. The later tests go below the text level: one keeps a single
 * evaluator across several failures, and the last calls a built-in's two computing functions
 * directly and requires the same value and error from both.
 */
#include "eval/builtins.h"
#include "support/evalharness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dalvino {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::Evaluate;
using test::Shown;
using test::ExpectShown;

TEST(CallBuiltin, AppliesTheElementaryFunctions)
{
    // Names match in either letter case, and a name that is no built-in, such as atan, falls
    // through to being read as a constant. Too large and too small are treated differently: e^710
    // is about 2,2E+308, past the largest double, and is an error, while exp(-1000) quietly
    // becomes 0.
    ExpectShown({
        {u"sin(0)", u"0"},
        {u"cos(0)", u"1"},
        {u"sqr(16)", u"4"},
        {u"exp(0)", u"1"},
        {u"log(exp(2))", u"2"},
        {u"atn(1)*4", u"3,14159265358979"},
        {u"tan(atn(0,5))", u"0,5"},
        {u"COS(0)+Sqr(4)", u"3"},
        {u"sqr(-1)", u"#5 Μη έγκυρη κλήση διαδικασίας ή όρισμα"},
        {u"log(0)", u"#5 Μη έγκυρη κλήση διαδικασίας ή όρισμα"},
        {u"log(-0)", u"#5 Μη έγκυρη κλήση διαδικασίας ή όρισμα"},
        {u"log(-1)", u"#5 Μη έγκυρη κλήση διαδικασίας ή όρισμα"},
        {u"exp(710)", u"#6 Υπερχείλιση"},
        {u"exp(-1000)", u"0"},
        {u"atan(1)", u"#13 Σφάλμα στον υπολογισμό της 'atan(1)' ως σταθεράς."},
    });
    // The root of minus zero is plain zero, not minus zero.
    const auto root = Evaluate(u"sqr(-0)"_s);
    ASSERT_TRUE(root.value);
    // Minus zero compares equal to zero, so only the sign bit can tell them apart.
    EXPECT_FALSE(std::signbit(*root.value));
}

TEST(CallBuiltin, FormsTheFactorialFromTheTop)
{
    // 170! is the last factorial a double can hold. Small negative integers give 1, yet
    // -3000000000 overflows like its positive twin, so an argument outside the 32-bit range fails
    // whatever its sign. A fraction is quoted by its value, 2,5, and not by its source text 5/2.
    ExpectShown({
        {u"factorial(5)", u"120"},
        {u"factorial(0)", u"1"},
        {u"factorial(1)", u"1"},
        {u"factorial(-3)", u"1"},
        {u"factorial(170)", u"7,257415615308E+306"},
        {u"factorial(171)", u"#6 Υπερχείλιση"},
        {u"factorial(3000000000)", u"#6 Υπερχείλιση"},
        {u"factorial(-3000000000)", u"#6 Υπερχείλιση"},
        {u"factorial(1000000000)", u"#6 Υπερχείλιση"},
        {u"factorial(5/2)", u"#-2147220503 Το όρισμα στην Factorial(2,5) δεν είναι ακέραιος"},
        // 30.000000000000004 is not integral, though 15 digits write it as 30.
        {u"factorial(1/10*3*100)", u"#-2147220503 Το όρισμα στην Factorial(30) δεν είναι ακέραιος"},
    });
    // The value quoted in the description is written with the evaluation's own marks, so the same
    // failure reads 2.5 here and 2,5 above.
    const auto english = Evaluate(u"factorial(5/2)"_s, RegionalMarks::English());
    ASSERT_TRUE(english.error);
    EXPECT_EQ(ToQString(english.error->description), u"Το όρισμα στην Factorial(2.5) δεν είναι ακέραιος"_s);
}

TEST(CallBuiltin, ReadsTheSurvivorsColumn)
{
    // Ages 0 to 107 have an entry. Beyond them an integer is out of bounds until it leaves the
    // 32-bit range, where it becomes an overflow: 40000 gives #9, 3000000000 gives #6. Unlike
    // factorial, l accepts 1/10*3*100, because the argument is judged by its 15-digit text, which
    // is 30. Its error for a fraction quotes the source text, 5/2, not the value.
    ExpectShown({
        {u"l(0)", u"10000"},
        {u"l(30)", u"9469,9"},
        {u"l(60/2)", u"9469,9"},
        {u"l(1/10*3*100)", u"9469,9"},
        {u"l(106)", u"0,01"},
        {u"l(107)", u"0"},
        {u"L(13)", u"9676,51"},
        {u"l(108)", u"#9 Δείκτης εκτός ορίων"},
        {u"l(-1)", u"#9 Δείκτης εκτός ορίων"},
        {u"l(40000)", u"#9 Δείκτης εκτός ορίων"},
        {u"l(3000000000)", u"#6 Υπερχείλιση"},
        {u"l(5/2)", u"#-2147220503 Το όρισμα  5/2  δεν είναι ακέραιος"},
        {u"l(1E20)", u"#6 Υπερχείλιση"},
    });
}

TEST(IntegerArgument, PassesIntegersAsTheirPlainDigits)
{
    // 10^-20 is tiny but its text is not that of an integer, so it is refused and not rounded to
    // 0.
    ExpectShown({
        {u"q(5/2)", u"#-2147220503 Το όρισμα  5/2  δεν είναι ακέραιος"},
        {u"d(10^-20)", u"#-2147220503 Το όρισμα  10^-20  δεν είναι ακέραιος"},
        {u"d(1E20)", u"#6 Υπερχείλιση"},
    });

    struct Same {
        const char16_t *left;
        const char16_t *right;
    };
    // Each left side must reduce to the argument on the right. An argument left empty counts as 0,
    // which makes ax() the same call as Ax(0).
    const Same pairs[] = {
        {u"D(26/2)", u"D(13)"},
        {u"D(1/10*3*100)", u"D(30)"},
        {u"ax()", u"Ax(0)"},
        {u"N(60/2)", u"N(30)"},
    };
    for (const Same &pair : pairs) {
        SCOPED_TRACE(QString::fromUtf16(pair.left).toStdString());
        const auto left = Evaluate(QString::fromUtf16(pair.left));
        const auto right = Evaluate(QString::fromUtf16(pair.right));
        ASSERT_TRUE(left.value && right.value);
        // Exact equality is intended: both sides should run the same computation on the same
        // integer, so no tolerance is needed.
        EXPECT_EQ(*left.value, *right.value);
    }
}

// A call that fails with a description of its own hands it to the
// evaluation; a later failure with a standard kind alone, on the same
// evaluator, shows the standard description and not the one left over.
TEST(CallBuiltin, GivesEachFailureItsOwnDescription)
{
    const Constants none;
    Evaluator evaluator(none, *DefaultBasis(), RegionalMarks::Greek());
    // 61/2 is 30,5, so this call fails with a description of its own. That sets up the state which
    // the next calculation on the same evaluator must not show.
    const Checked<double> notAnInteger = WholeLifeInsuranceAtAgeText(evaluator, u"61/2");
    EXPECT_EQ(notAnInteger.error, ErrorNumber::ErrExpression);
    const Evaluator::Result pastTheTable = evaluator.Calculate(u"1000*D(30)/D(400)");
    ASSERT_TRUE(pastTheTable.failure);
    EXPECT_EQ(ToQString(pastTheTable.failure->description), u"Δείκτης εκτός ορίων"_s);
    // The span is start and length: in 1000*D(30)/D(400) the failing call starts at offset 11 and
    // is 6 characters long.
    EXPECT_EQ(pastTheTable.failure->piece, (TextSpan{11, 6}));

    // Both operands fail in each row. The right one is evaluated first, so its error is the one
    // shown, and swapping the operands swaps the error. The rows also alternate between standard
    // descriptions and a built-in's own, all on the evaluator used above.
    for (const auto &[text, shown] : std::initializer_list<std::pair<const char16_t *, QString>>{
             {u"a(30:)+D(400)", u"#9 Δείκτης εκτός ορίων"_s},
             {u"D(400)+a(30:)", u"#-2147220503 Απουσία ακεραίου ορίσματος στην a(30:)"_s},
             {u"factorial(2,5)*l(108)", u"#9 Δείκτης εκτός ορίων"_s},
             {u"l(108)*factorial(2,5)", u"#-2147220503 Το όρισμα στην Factorial(2,5) δεν είναι ακέραιος"_s},
         }) {
        const Evaluator::Result result = evaluator.Calculate(text);
        ASSERT_TRUE(result.failure) << QString::fromUtf16(text).toStdString();
        EXPECT_EQ(u"#"_s + QString::number(result.failure->number) + u' ' + ToQString(result.failure->description),
                  shown);
    }
}

} // namespace
} // namespace dalvino

namespace dalvino {
namespace {

// A built-in that takes its integer argument as the integer itself gives
// what it gives for the plain digits of that integer, value or error, at
// ages inside, at the edges of and far outside the table and the Int16 range.
TEST(IntegerArgument, TheIntegerItselfGivesWhatItsDigitsGive)
{
    const Constants none;
    // Pairs the value with the error number so that one comparison covers both.
    const auto outcome = [](Checked<double> computed) -> std::pair<double, std::int32_t> {
        return {computed.value, computed.error};
    };
    // The values straddle the end of the table at 107, both Int16 limits and reach both Int32
    // limits. Minus zero is there because it must act like the digits written for it.
    const double ages[] = {0, 1, 30, 105, 106, 107, 108, 500, 32767, 32768, -1, -32768, -32769,
                           2147483647, -2147483648.0, -0.0};
    for (const Builtin &builtin : Builtins()) {
        const auto *prepared = std::get_if<IntegerText>(&builtin.preparation);
        // Skips built-ins that prepare their argument in another way and those with no integer
        // form. Since this could skip everything unnoticed, the check after the loop names some
        // that must have one.
        if (!prepared || !prepared->computeAtInteger)
            continue;
        for (const RegionalMarks marks : {RegionalMarks::Greek(), RegionalMarks::English()}) {
            Evaluator context(none, *DefaultBasis(), marks);
            for (const double age : ages) {
                // The digits are written with the same marks the evaluator reads by, so any
                // difference found comes from the built-in and not from the number format.
                const std::u16string digits = TextFromNumber(age, marks);
                EXPECT_EQ(outcome(prepared->computeAtInteger(context, age)), outcome(prepared->compute(context, digits)))
                    << QString::fromStdU16String(builtin.name).toStdString() << "(" << age << ")";
            }
        }
    }
    // The columns and l are among them.
    for (const char16_t *name : {u"l", u"d", u"r"})
        EXPECT_TRUE(std::get<IntegerText>(FindBuiltin(name)->preparation).computeAtInteger);
}

} // namespace
} // namespace dalvino
