#pragma once

#include "numeric/calcerror.h"
#include "numeric/checked.h"

#include <cmath>
#include <cstdint>

namespace dalvino {

// Arithmetic steps followed by the float-status check, each with its error
// as a value: a nonzero number divided by zero fails with the
// division-by-zero error; zero divided by zero and a result beyond the
// double range with the overflow error; an underflow stands as its rounded
// result. They sit in the innermost loops of the commutation sums and of the
// evaluation, so they are inline.
using StepResult = Checked<double>;

inline StepResult FiniteStep(double result)
{
    if (!std::isfinite(result)) [[unlikely]]
        return Failure{ErrorNumber::Overflow};
    return {result};
}

// Operands are always finite, so a non-finite result of +, -, * can only be
// an overflow.
inline StepResult AddStep(double a, double b) { return FiniteStep(a + b); }
inline StepResult SubtractStep(double a, double b) { return FiniteStep(a - b); }
inline StepResult MultiplyStep(double a, double b) { return FiniteStep(a * b); }
// Negation of a finite number cannot fail, so no check follows it.
inline double Negate(double a) { return -a; }

inline StepResult DivideStep(double a, double b)
{
    // 0/0 has no defined result; a nonzero number over zero is the familiar
    // division by zero.
    if (b == 0.0) [[unlikely]]
        return Failure{a == 0.0 ? ErrorNumber::Overflow : ErrorNumber::DivisionByZero};
    return FiniteStep(a / b);
}

// The platform's power with its own errors: the invalid-argument error for a
// negative base with a non-integral exponent, the division-by-zero error for
// zero to a negative power, the overflow error beyond the double range.
inline StepResult PowerStep(double base, double exponent)
{
    if (base == 0.0 && exponent < 0.0) [[unlikely]]
        return Failure{ErrorNumber::DivisionByZero};
    if (base < 0.0 && std::trunc(exponent) != exponent) [[unlikely]]
        return Failure{ErrorNumber::InvalidArgument};
    const double result = std::pow(base, exponent);
    if (std::isnan(result)) [[unlikely]]
        return Failure{ErrorNumber::InvalidArgument};
    return FiniteStep(result);
}

// The same steps on operands that may have failed already, as the formulas
// of the actuarial values take them: the error of the first operand that
// failed, or else the step's own. So the error is the one that a reading
// from left to right, stopping at the first failure, comes to.
template <typename Step>
StepResult OnOperands(StepResult a, StepResult b, Step step)
{
    if (a.failed())
        return a;
    if (b.failed())
        return b;
    return step(a.value, b.value);
}

inline StepResult AddStep(StepResult a, StepResult b)
{
    return OnOperands(a, b, [](double x, double y) { return AddStep(x, y); });
}

inline StepResult SubtractStep(StepResult a, StepResult b)
{
    return OnOperands(a, b, [](double x, double y) { return SubtractStep(x, y); });
}

inline StepResult MultiplyStep(StepResult a, StepResult b)
{
    return OnOperands(a, b, [](double x, double y) { return MultiplyStep(x, y); });
}

inline StepResult DivideStep(StepResult a, StepResult b)
{
    return OnOperands(a, b, [](double x, double y) { return DivideStep(x, y); });
}

} // namespace dalvino
