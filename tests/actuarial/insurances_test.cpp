/*
 * Checks the whole-life, term, pure endowment and endowment insurance values as functions of an
 * evaluator and an argument text, which is an age such as 30 or an age and term such as 30:10.
 * Values are first compared with printed decimals, then with each other or with the commutation
 * columns for exact equality, so a regrouped sum or division can fail a test even when the printed
 * digits still agree. The later tests fix how the text is evaluated and which error comes first
 * when several steps could fail. Tests common to the two-part functions loop over one table of
 * names and function pointers.
 */
#include "support/actuarialharness.h"

#include "actuarial/commutation.h"
#include "actuarial/formedcolumns.h"
#include "numeric/calcerror.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace dalvino {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::AgreesToPrintedDecimals;
using test::BuiltinTable;
using test::ErrorOf;
using test::getAx;
using test::getAx1n;
using test::getAxn;
using test::getAxn1;
using test::RaisesNumber;
using test::TestEvaluator;

using Operation = double (*)(Evaluator &, QStringView);

// The name travels with the pointer because a function pointer alone would not tell in a failure
// message which function was running.
struct NamedOperation {
    const char *name;
    Operation operation;
};

// The three that read the two-part argument x:n.
constexpr std::array<NamedOperation, 3> kTwoPart = {{
    {"Ax1n", getAx1n},
    {"Axn1", getAxn1},
    {"Axn", getAxn},
}};

// Builds the trace label for a failing case, such as Axn(30:), or Axn() for the empty argument.
std::string Call(const char *name, QStringView argument)
{
    return std::string(name) + "(" + argument.toString().toStdString() + ")";
}

// GoogleTest constructs the fixture anew for each test, so evaluator state does not carry over
// from one to the next. Tests that need renamed constants build their own TestEvaluator beside
// this one and use evaluator() as the plain reference.
class Insurance : public ::testing::Test {
protected:
    Evaluator &evaluator() { return *evaluator_; }

    TestEvaluator evaluator_;
};

TEST_F(Insurance, AgreesWithTheWorkedValuesToSixDecimals)
{
    struct Case {
        Operation operation;
        const char16_t *argument;
        // Kept as text because a double would lose the trailing zero of 0.642520 and with it the
        // number of decimals printed.
        const char *printed;
    };
    // The rows for 30:10 also check each other: 0.020158 + 0.642520 = 0.662678. With a term of -5
    // the last insured age is 30 - 5 - 1 = 24, below 30, so the term part is 0 and Axn equals
    // Axn1.
    for (const Case &c : {
             Case{getAx, u"30", "0.212388"},
             Case{getAx1n, u"30:10", "0.020158"},
             Case{getAxn1, u"30:10", "0.642520"},
             Case{getAxn, u"30:10", "0.662678"},
             Case{getAx, u"0", "0.095361"},
             Case{getAx, u"106", "0.959233"},
             // A negative term is not refused: D_25 / D_30.
             Case{getAxn1, u"30:-5", "1.241647"},
             Case{getAxn, u"30:-5", "1.241647"},
             Case{getAxn, u"100:7", "0.927657"},
         }) {
        SCOPED_TRACE(QString::fromUtf16(c.argument).toStdString());
        EXPECT_TRUE(AgreesToPrintedDecimals(c.operation(evaluator(), c.argument), c.printed));
    }
}

TEST_F(Insurance, OfTheWholeLifeIsMOverDBitForBit)
{
    const LifeTable &lx = BuiltinTable();
    // Stops at OMEGA because D is 0 one age later and the quotient is undefined; that age is among
    // the failure cases further down.
    for (int age = 0; age <= OMEGA; ++age) {
        const QString text = QString::number(age);
        EXPECT_EQ(getAx(evaluator(), text), getM(lx, std::int16_t(age)) / getD(lx, std::int16_t(age))) << "Ax(" << age << ")";
    }
}

TEST_F(Insurance, IsExactWhereTheTermVanishes)
{
    // A term of 0 ends at age 29, before the first insured age 30, so the sum makes no pass and
    // gives 0. The pure endowment is D_30 / D_30, which is exactly 1 in floating point, so no
    // tolerance is needed.
    EXPECT_EQ(getAxn(evaluator(), u"30:0"), 1.0);
    EXPECT_EQ(getAxn1(evaluator(), u"30:0"), 1.0);
    EXPECT_EQ(getAx1n(evaluator(), u"30:0"), 0.0);
    EXPECT_EQ(getAx1n(evaluator(), u"30:-5"), 0.0);
    // No one survives to 107, so the endowment is the term insurance and
    // both are the whole-life insurance.
    EXPECT_EQ(getAxn1(evaluator(), u"100:7"), 0.0);
    // From age 100 a term of 7 insures the ages 100 to 106, the same terms that the whole-life sum
    // adds. Adding the zero endowment changes no bit, hence the exact comparisons.
    const double wholeLife = getAx(evaluator(), u"100");
    EXPECT_EQ(getAx1n(evaluator(), u"100:7"), wholeLife);
    EXPECT_EQ(getAxn(evaluator(), u"100:7"), wholeLife);
}

TEST_F(Insurance, OfAnEndowmentAddsItsTwoPartsEachOverD)
{
    // The list owns the QString objects and lives as long as the loop, so the views into them stay
    // valid.
    for (const QStringView argument : {u"30:10"_s, u"45:20"_s, u"0:106"_s, u"60:-5"_s}) {
        SCOPED_TRACE(argument.toString().toStdString());
        // Exact equality requires two separate divisions by D and then one addition. Adding the
        // numerators first and dividing once rounds differently and may change the last bit.
        EXPECT_EQ(getAxn(evaluator(), argument),
                  getAx1n(evaluator(), argument) + getAxn1(evaluator(), argument));
    }
}

TEST_F(Insurance, ReadsEveryPartAsAnExpression)
{
    // Both sides must arrive at the same integers: 20+10 is 30, and below 60/2:2*5 becomes 30:10.
    EXPECT_EQ(getAx(evaluator(), u"20+10"), getAx(evaluator(), u"30"));
    for (const NamedOperation &op : kTwoPart)
        EXPECT_EQ(op.operation(evaluator(), u"60/2:2*5"), op.operation(evaluator(), u"30:10")) << op.name;
}

TEST_F(Insurance, TakesTheValueOfEachIntegerTextOnceMore)
{
    // A constant named with the digits of an integer stands in for it when
    // the integer's text is evaluated again. 15*2 is 30, read as 31; the
    // pure endowment still discounts from the age 30 as written.
    TestEvaluator renamed(RegionalMarks::Greek(), {{u"30"_s, u"31"_s}});
    // The endowment age uses the reread age, 31 + 10 = 41, while the divisor stays D_30. D_41 /
    // D_30 is what 30:11 gives.
    EXPECT_EQ(getAxn1(*renamed, u"15*2:10"), getAxn1(evaluator(), u"30:11"));
    EXPECT_EQ(getAx1n(*renamed, u"15*2:10"), getAx1n(evaluator(), u"31:10"));
    // The endowment therefore mixes two ages: its term part starts at 31 and its pure endowment
    // discounts from 30.
    EXPECT_EQ(getAxn(*renamed, u"15*2:10"),
              getAx1n(evaluator(), u"31:10") + getAxn1(evaluator(), u"30:11"));
    // Ax receives the integer text that the call made of its argument and
    // evaluates that once more.
    EXPECT_EQ(getAx(*renamed, u"30"), getAx(evaluator(), u"31"));
    // Called directly, getAx evaluates its text just once: 15*2 gives 30, and that result is not
    // looked up again as the constant 30.
    EXPECT_EQ(getAx(*renamed, u"15*2"), getAx(evaluator(), u"30"));

    // 5*2 is 10, read as 12.
    TestEvaluator term(RegionalMarks::English(), {{u"10"_s, u"12"_s}});
    for (const NamedOperation &op : kTwoPart)
        EXPECT_EQ(op.operation(*term, u"30:5*2"), op.operation(evaluator(), u"30:12")) << op.name;
}

TEST_F(Insurance, FailsWithTheStandardKindOfTheFirstFailingStep)
{
    struct Case {
        Operation operation;
        const char16_t *argument;
        int number;
    };
    // For 107:-1 the term part is an empty sum over D_107, that is 0 / 0, which alone would be an
    // Overflow. Expecting DivisionByZero from Axn thus fixes that the pure endowment, D_106 / 0,
    // fails first. In the 100:8 rows the last insured age is 107, whose deaths need the lives at
    // 108, beyond the table.
    for (const Case &c : {
             Case{getAx1n, u"100:8", ErrorNumber::SubscriptOutOfRange},
             Case{getAxn, u"100:8", ErrorNumber::SubscriptOutOfRange},
             Case{getAxn1, u"100:8", ErrorNumber::SubscriptOutOfRange},
             // D_107 is 0: 0 / 0 has no defined result, D_106 / 0 is a
             // division by zero.
             Case{getAx, u"107", ErrorNumber::Overflow},
             Case{getAx1n, u"107:0", ErrorNumber::Overflow},
             Case{getAxn, u"107:0", ErrorNumber::Overflow},
             Case{getAxn1, u"107:0", ErrorNumber::Overflow},
             Case{getAxn1, u"107:-1", ErrorNumber::DivisionByZero},
             Case{getAxn, u"107:-1", ErrorNumber::DivisionByZero},
             Case{getAx, u"108", ErrorNumber::SubscriptOutOfRange},
             Case{getAx, u"-1", ErrorNumber::SubscriptOutOfRange},
             Case{getAx, u"40000", ErrorNumber::Overflow},
             Case{getAx1n, u"-1:5", ErrorNumber::SubscriptOutOfRange},
             Case{getAxn1, u"-1:5", ErrorNumber::SubscriptOutOfRange},
             Case{getAx1n, u"108:-1", ErrorNumber::SubscriptOutOfRange},
             // The age is narrowed to 16 bits before the term is read...
             Case{getAxn, u"40000:1", ErrorNumber::Overflow},
             Case{getAx1n, u"40000:1", ErrorNumber::Overflow},
             Case{getAxn, u"40000:", ErrorNumber::Overflow},
             // ...but never in the pure endowment, which tests it as an index.
             Case{getAxn1, u"40000:-39990", ErrorNumber::SubscriptOutOfRange},
             Case{getAxn1, u"30:40000", ErrorNumber::Overflow},
             Case{getAxn, u"30:40000", ErrorNumber::Overflow},
             Case{getAx1n, u"30:40000", ErrorNumber::Overflow},
             Case{getAx1n, u"-32768:0", ErrorNumber::Overflow}, // the last age -32769
             Case{getAxn, u"-32768:0", ErrorNumber::Overflow},
         }) {
        SCOPED_TRACE(QString::fromUtf16(c.argument).toStdString());
        // Compares the error number alone; descriptions are compared in the two tests that follow.
        EXPECT_TRUE(RaisesNumber([&] { return c.operation(evaluator(), c.argument); }, c.number));
    }
}

TEST_F(Insurance, RaisesTheAnnuityErrorsForAMissingIntegerArgument)
{
    // The spaces at both ends belong to the expected message. The second text is left open at its
    // bracket, and the cases complete it with the argument as written, so 30: ends in a(30:).
    const QString e1 = u" Απουσία ακεραίου ορίσματος "_s;
    const QString e3 = u"Απουσία ακεραίου ορίσματος στην a("_s;
    struct Case {
        const char16_t *argument;
        QString description;
    };
    for (const NamedOperation &op : kTwoPart) {
        // An age that cannot be evaluated counts as missing: 1/0 gives the missing-argument
        // message, not a division by zero.
        for (const Case &c : {
                 Case{u"30", e1},
                 Case{u":5", e1},
                 Case{u"", e1},
                 Case{u"1/0", e1},
                 Case{u"30:", e3 + u"30:)"_s},
             }) {
            SCOPED_TRACE(Call(op.name, c.argument));
            const std::optional<CalcError> error = ErrorOf([&] { return op.operation(evaluator(), c.argument); });
            // ASSERT leaves the test here, since the next lines dereference the optional and would
            // have nothing to read if the call had succeeded.
            ASSERT_TRUE(error);
            EXPECT_EQ(error->number, ErrorNumber::ErrExpression);
            EXPECT_EQ(ToQString(error->description), c.description);
        }
    }
    // The pure endowment does not narrow the age, so it reaches the missing term.
    const std::optional<CalcError> error = ErrorOf([&] { return getAxn1(evaluator(), u"40000:"); });
    ASSERT_TRUE(error);
    EXPECT_EQ(ToQString(error->description), e3 + u"40000:)"_s);
}

TEST_F(Insurance, PassesOnTheErrorsOfItsParts)
{
    struct Case {
        const char16_t *argument;
        int number;
        QString description;
    };
    for (const NamedOperation &op : kTwoPart) {
        // 5/2 and 61/2 evaluate to 2.5 and 30.5, so they fail as non-integers, and the message
        // quotes the part as typed, not its value. The first colon alone separates age from term,
        // which leaves 10:5 as the term's text.
        for (const Case &c : {
                 Case{u"30:5/2", ErrorNumber::ErrExpression, u"Το όρισμα  5/2  δεν είναι ακέραιος"_s},
                 Case{u"61/2:10", ErrorNumber::ErrExpression, u"Το όρισμα  61/2  δεν είναι ακέραιος"_s},
                 // A second colon is part of the term's expression.
                 Case{u"30:10:5", ErrorNumber::TypeMismatch, u"Σφάλμα στον υπολογισμό της '10:5' ως σταθεράς."_s},
             }) {
            SCOPED_TRACE(Call(op.name, c.argument));
            const std::optional<CalcError> error = ErrorOf([&] { return op.operation(evaluator(), c.argument); });
            ASSERT_TRUE(error);
            EXPECT_EQ(error->number, c.number);
            EXPECT_EQ(ToQString(error->description), c.description);
        }
    }
    EXPECT_TRUE(RaisesNumber([&] { return getAx(evaluator(), u"61/2"); }, ErrorNumber::ErrExpression));
}

} // namespace
} // namespace dalvino
