#include "support/actuarialharness.h"

#include "actuarial/formedcolumns.h"
#include "numeric/calcerror.h"

#include <gtest/gtest.h>

#include <optional>

namespace dalvino {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::AgreesToPrintedDecimals;
using test::BuiltinTable;
using test::ErrorOf;
using test::getAnnuity;
using test::RaisesNumber;
using test::TestEvaluator;

class Annuity : public ::testing::Test {
protected:
    double a(QStringView argument) { return getAnnuity(*evaluator_, argument); }

    TestEvaluator evaluator_;
};

TEST_F(Annuity, AgreesWithTheWorkedValuesToSixDecimals)
{
    struct Case {
        const char16_t *argument;
        const char *printed;
    };
    for (const Case &c : {
             Case{u"30", "19.319650"},
             Case{u"30:10", "8.274303"},
             Case{u"30:35:10", "6.620176"},
             Case{u"30:35:", "14.728354"},
             Case{u"0", "22.190272"},
             // The term of age 107 has no lives and adds nothing.
             Case{u"100:8", "1.774539"},
         }) {
        SCOPED_TRACE(QString::fromUtf16(c.argument).toStdString());
        EXPECT_TRUE(AgreesToPrintedDecimals(a(c.argument), c.printed));
    }
}

TEST_F(Annuity, OfTheWholeLifeIsNOverDBitForBit)
{
    const LifeTable &lx = BuiltinTable();
    for (int age = 0; age <= OMEGA; ++age) {
        const QString text = QString::number(age);
        const auto x = std::int16_t(age);
        EXPECT_EQ(a(text), ColumnAt(lx, Column::N, x) / ColumnAt(lx, Column::D, x)) << "a(" << age << ")";
    }
    EXPECT_EQ(a(u"106"), 1.0);
}

TEST_F(Annuity, ValuesDeferredPaymentsAtTheAgeOfValuation)
{
    // Payments from the age of valuation itself are the one- and two-part forms.
    EXPECT_EQ(a(u"30:30:10"), a(u"30:10"));
    EXPECT_EQ(a(u"30:30:"), a(u"30"));
    // Deferred payments are worth less than the same payments made at once.
    EXPECT_LT(a(u"30:35:10"), a(u"35:10"));
    EXPECT_LT(a(u"30:35:"), a(u"35"));
}

TEST_F(Annuity, ReadsEveryPartAsAnExpression)
{
    EXPECT_EQ(a(u"20+10"), a(u"30"));
    EXPECT_EQ(a(u"60/2:5*2"), a(u"30:10"));
    EXPECT_EQ(a(u"30:35:2*5"), a(u"30:35:10"));
    EXPECT_EQ(a(u"15*2:70/2:"), a(u"30:35:"));
    // The term of the three-part form is integral when written with 15 digits.
    EXPECT_EQ(a(u"30:35:1/10*3*100/3"), a(u"30:35:10"));
}

TEST_F(Annuity, IsZeroForAnEmptyRangeOfPayments)
{
    for (const char16_t *argument : {u"30:0", u"30:-5", u"30:110:", u"30:110:0", u"30:35:0", u"30:35:-3"}) {
        SCOPED_TRACE(QString::fromUtf16(argument).toStdString());
        EXPECT_EQ(a(argument), 0.0);
    }
}

TEST_F(Annuity, ReadsTheSameUnderEitherRegionalMarks)
{
    TestEvaluator english(RegionalMarks::English());
    for (const char16_t *argument : {u"30", u"30:10", u"30:35:10", u"30:35:"})
        EXPECT_EQ(getAnnuity(*english, argument), a(argument)) << QString::fromUtf16(argument).toStdString();
}

TEST_F(Annuity, FailsWithTheStandardKindOfTheFirstFailingStep)
{
    struct Case {
        const char16_t *argument;
        int number;
    };
    for (const Case &c : {
             // D_107 is 0: an empty sum or the zero term of age 107 over it has
             // no defined result; a positive sum over it is a division by zero.
             Case{u"107", ErrorNumber::Overflow},
             Case{u"107:1", ErrorNumber::Overflow},
             Case{u"107:107:", ErrorNumber::Overflow},
             Case{u"107:30:5", ErrorNumber::DivisionByZero},
             Case{u"108", ErrorNumber::SubscriptOutOfRange},
             Case{u"-1", ErrorNumber::SubscriptOutOfRange},
             Case{u"100:9", ErrorNumber::SubscriptOutOfRange},
             Case{u"30:110:1", ErrorNumber::SubscriptOutOfRange},
             // The sum is empty, so only the age of valuation is out of range.
             Case{u"108:30:0", ErrorNumber::SubscriptOutOfRange},
             Case{u"40000", ErrorNumber::Overflow},
             Case{u"30:40000", ErrorNumber::Overflow},
             Case{u"-32768:0", ErrorNumber::Overflow}, // the last age -32769
             Case{u"40000:30:5", ErrorNumber::Overflow},
             Case{u"30:40000:1", ErrorNumber::Overflow},
             Case{u"30:35:40000", ErrorNumber::Overflow},
             Case{u"30:35:3000000000", ErrorNumber::Overflow},
             // The age is read before the missing term is noticed.
             Case{u"40000:", ErrorNumber::Overflow},
             Case{u"3000000000", ErrorNumber::Overflow},
         }) {
        SCOPED_TRACE(QString::fromUtf16(c.argument).toStdString());
        EXPECT_TRUE(RaisesNumber([&] { return a(c.argument); }, c.number));
    }
}

TEST_F(Annuity, RaisesItsOwnErrorsForMissingIntegerArguments)
{
    const QString e1 = u" Απουσία ακεραίου ορίσματος "_s;
    const QString e2 = u"Απουσία ακεραίου ορίσματος "_s;
    const QString e3 = u"Απουσία ακεραίου ορίσματος στην a("_s;
    struct Case {
        const char16_t *argument;
        QString description;
    };
    for (const Case &c : {
             Case{u":30", e1},
             Case{u":", e1},
             // The colons are looked at before any part is evaluated.
             Case{u":1/0", e1},
             Case{u"30::5", e2},
             Case{u"1/0::5", e2},
             Case{u"30:", e3 + u"30:)"_s},
             Case{u"30:35:5/2", e3 + u"30:35:5/2)"_s},
             Case{u"30:35:1/3", e3 + u"30:35:1/3)"_s},
         }) {
        SCOPED_TRACE(QString::fromUtf16(c.argument).toStdString());
        const std::optional<CalcError> error = ErrorOf([&] { return a(c.argument); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number, ErrorNumber::ErrExpression);
        EXPECT_EQ(ToQString(error->description), c.description);
    }
}

TEST_F(Annuity, PassesOnTheErrorsOfItsParts)
{
    // The age and the term of the two-part form, and both ages of the
    // three-part form, must be integer arguments; the term of the three-part
    // form is evaluated plainly and given the annuity's own message.
    struct Case {
        const char16_t *argument;
        QString description;
    };
    for (const Case &c : {
             Case{u"61/2", u"Το όρισμα  61/2  δεν είναι ακέραιος"_s},
             Case{u"30:5/2", u"Το όρισμα  5/2  δεν είναι ακέραιος"_s},
             Case{u"61/2:35:10", u"Το όρισμα  61/2  δεν είναι ακέραιος"_s},
             Case{u"30:71/2:10", u"Το όρισμα  71/2  δεν είναι ακέραιος"_s},
             // y is read before n.
             Case{u"30:71/2:1/0", u"Το όρισμα  71/2  δεν είναι ακέραιος"_s},
         }) {
        SCOPED_TRACE(QString::fromUtf16(c.argument).toStdString());
        const std::optional<CalcError> error = ErrorOf([&] { return a(c.argument); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number, ErrorNumber::ErrExpression);
        EXPECT_EQ(ToQString(error->description), c.description);
    }

    // A third colon stays in the term, which is then no expression.
    const std::optional<CalcError> third = ErrorOf([&] { return a(u"30:35:10:2"); });
    ASSERT_TRUE(third);
    EXPECT_EQ(third->number, ErrorNumber::TypeMismatch);
    EXPECT_EQ(ToQString(third->description), u"Σφάλμα στον υπολογισμό της '10:2' ως σταθεράς."_s);

    // The colon search ignores parentheses, so a nested call's colon splits
    // the outer argument and leaves "a(30" as the second part.
    EXPECT_TRUE(RaisesNumber([&] { return a(u"30:a(30:10)"); }, ErrorNumber::ErrMissingParen));
}

} // namespace
} // namespace dalvino
