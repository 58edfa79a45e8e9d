// The arithmetic steps with their error as a value, as the evaluation loop
// and the actuarial sums take them.

#include "numeric/calcerror.h"
#include "numeric/floatstatus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace dalvino {
namespace {

struct Case {
    double a;
    double b;
    std::int32_t error; // the error of the step, 0 for a value
};

constexpr double kMax = std::numeric_limits<double>::max();

TEST(Steps, DivisionTellsDivisionByZeroFromZeroOverZero)
{
    const Case cases[] = {
        {1.0, 0.0, ErrorNumber::DivisionByZero}, {-1.0, 0.0, ErrorNumber::DivisionByZero},
        {1.0, -0.0, ErrorNumber::DivisionByZero}, {0.0, 0.0, ErrorNumber::Overflow},
        {kMax, 0.5, ErrorNumber::Overflow},       {7.0, 2.0, 0},
        {1e-300, 1e300, 0},                       {0.0, 5.0, 0},
    };
    for (const Case &c : cases) {
        const StepResult step = DivideStep(c.a, c.b);
        EXPECT_EQ(step.error, c.error) << c.a << " / " << c.b;
        if (c.error == 0) {
            EXPECT_EQ(step.value, c.a / c.b);
        }
    }
}

TEST(Steps, PowerAndTheOtherOperatorsFailByTheirRules)
{
    const Case powers[] = {
        {0.0, -1.0, ErrorNumber::DivisionByZero}, {-8.0, 1.0 / 3.0, ErrorNumber::InvalidArgument},
        {10.0, 400.0, ErrorNumber::Overflow},     {-2.0, 3.0, 0},
        {0.0, 0.0, 0},                            {2.0, -1074.0, 0},
    };
    for (const Case &c : powers)
        EXPECT_EQ(PowerStep(c.a, c.b).error, c.error) << c.a << " ^ " << c.b;
    EXPECT_EQ(FiniteStep(kMax * 2).error, ErrorNumber::Overflow);
    EXPECT_EQ(AddStep(kMax, kMax).error, ErrorNumber::Overflow);
    EXPECT_EQ(SubtractStep(-kMax, kMax).error, ErrorNumber::Overflow);
    EXPECT_EQ(MultiplyStep(kMax, 2.0).error, ErrorNumber::Overflow);
    EXPECT_EQ(FiniteStep(kMax - 1e292).error, 0);
    EXPECT_EQ(FiniteStep(-3.5).value, -3.5);
}

// In a formula the error is the one met first from the left: the first
// operand's, then the second's, then the step's own.
TEST(Steps, OnFailedOperandsGiveTheFirstError)
{
    const StepResult tooLarge = MultiplyStep(kMax, kMax);
    const StepResult byZero = DivideStep(1.0, 0.0);
    EXPECT_EQ(DivideStep(tooLarge, byZero).error, ErrorNumber::Overflow);
    EXPECT_EQ(DivideStep(byZero, tooLarge).error, ErrorNumber::DivisionByZero);
    EXPECT_EQ(AddStep(2.0, byZero).error, ErrorNumber::DivisionByZero);
    EXPECT_EQ(SubtractStep(byZero, 2.0).error, ErrorNumber::DivisionByZero);
    EXPECT_EQ(MultiplyStep(StepResult{3.0}, 0.5).value, 1.5);
    EXPECT_EQ(DivideStep(StepResult{0.0}, 0.0).error, ErrorNumber::Overflow);
}

} // namespace
} // namespace dalvino
