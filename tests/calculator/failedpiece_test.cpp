// A failed calculation names its kind and the piece of the expression, as
// typed, whose evaluation failed: a window can mark it, a tool can sort the
// failures, without reading the Greek description.

#include "calculator/calculator.h"
#include "support/requestharness.h"

#include <gtest/gtest.h>

namespace dalvino {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::RequestFor;

TEST(FailedPiece, IsThePieceWhoseStepRaisedTheError)
{
    struct Case {
        QString expression;
        std::int32_t number;
        QString piece; // as it stands in the expression at `begin`
        std::size_t begin;
    };
    const Case cases[] = {
        {u"1+1/0"_s, ErrorNumber::DivisionByZero, u"1/0"_s, 2},
        {u"2*(3+x)"_s, ErrorNumber::TypeMismatch, u"x"_s, 5},
        // Spaces are not in the working copy, but the piece is given as typed.
        {u"2 * ( 3 + x )"_s, ErrorNumber::TypeMismatch, u"x"_s, 10},
        {u" 1 / 0 + 5"_s, ErrorNumber::DivisionByZero, u"1 / 0"_s, 1},
        {u"3(8+5)"_s, ErrorNumber::TypeMismatch, u"3(8+5)"_s, 0},
        {u"sqr(-1)*2"_s, ErrorNumber::InvalidArgument, u"sqr(-1)"_s, 0},
        {u"5+((1)"_s, ErrorNumber::ErrMissingParen, u"5+((1)"_s, 0},
        {u"5*(1))"_s, ErrorNumber::ErrExpression, u"5*(1))"_s, 0},
        // An integer argument fails as the argument; a column as its call.
        {u"1+q(5/2)"_s, ErrorNumber::ErrExpression, u"5/2"_s, 4},
        {u"1+l(108)"_s, ErrorNumber::SubscriptOutOfRange, u"l(108)"_s, 2},
        // The pieces of an argument list are pieces of the expression too.
        {u"Ax1n(30:1/0)"_s, ErrorNumber::DivisionByZero, u"1/0"_s, 8},
        {u"a(30:)*2"_s, ErrorNumber::ErrExpression, u"a(30:)"_s, 0},
        {u"7+factorial(2,5)"_s, ErrorNumber::ErrExpression, u"factorial(2,5)"_s, 2},
    };
    Calculator calculator;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expression.toStdString());
        const CalculationOutcome outcome = calculator.Calculate(RequestFor(c.expression));
        ASSERT_TRUE(outcome.failed);
        EXPECT_EQ(outcome.errorNumber, c.number);
        ASSERT_TRUE(outcome.failedPiece);
        EXPECT_EQ(outcome.failedPiece->begin, c.begin);
        EXPECT_EQ(c.expression.sliced(qsizetype(outcome.failedPiece->begin), qsizetype(outcome.failedPiece->length)),
                  c.piece);
    }
}

TEST(FailedPiece, IsTheWholeTextWhenItIsTooLong)
{
    const QString tooLong = u"1"_s.repeated(32767);
    const CalculationOutcome outcome = Calculator().Calculate(RequestFor(tooLong));
    EXPECT_EQ(outcome.errorNumber, ErrorNumber::Overflow);
    EXPECT_EQ(outcome.failedPiece, (TextSpan{0, 32767}));
}

TEST(FailedPiece, IsNoneWhereNoPieceFailed)
{
    Calculator calculator;
    const CalculationOutcome twice = calculator.Calculate(RequestFor(u"k"_s, {{u"k"_s, u"1"_s}, {u"k"_s, u"2"_s}}));
    EXPECT_EQ(twice.errorNumber, ErrorNumber::ErrConstantTwice);
    EXPECT_FALSE(twice.failedPiece);

    const CalculationOutcome done = calculator.Calculate(RequestFor(u"2+3"_s));
    EXPECT_FALSE(done.failed);
    EXPECT_EQ(done.errorNumber, 0);
    EXPECT_FALSE(done.failedPiece);
}

} // namespace
} // namespace dalvino
