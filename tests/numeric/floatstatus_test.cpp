// The steps of the operators with their error as a value, as the evaluation
// loop takes them, fail as the checked steps that raise do.

#include "numeric/calcerror.h"
#include "numeric/floatstatus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace dalvino {
namespace {

std::int32_t ErrorOf(auto &&step)
{
    try {
        step();
    } catch (const CalcError &error) {
        return error.number;
    }
    return 0;
}

struct Case {
    double a;
    double b;
    std::int32_t error; // the error of the step, 0 for a value
};

constexpr double kMax = std::numeric_limits<double>::max();

TEST(Steps, DivisionFailsAsTheCheckedDivision)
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
        EXPECT_EQ(ErrorOf([&] { CheckedDivide(c.a, c.b); }), c.error) << c.a << " / " << c.b;
        if (c.error == 0) {
            EXPECT_EQ(step.value, CheckedDivide(c.a, c.b));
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
    for (const Case &c : powers) {
        EXPECT_EQ(PowerStep(c.a, c.b).error, c.error) << c.a << " ^ " << c.b;
        EXPECT_EQ(ErrorOf([&] { Power(c.a, c.b); }), c.error) << c.a << " ^ " << c.b;
    }
    EXPECT_EQ(FiniteStep(kMax * 2).error, ErrorNumber::Overflow);
    EXPECT_EQ(ErrorOf([] { CheckedAdd(kMax, kMax); }), ErrorNumber::Overflow);
    EXPECT_EQ(FiniteStep(kMax - 1e292).error, 0);
    EXPECT_EQ(FiniteStep(-3.5).value, -3.5);
}

} // namespace
} // namespace dalvino
