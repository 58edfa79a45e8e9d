#pragma once

#include "numeric/calcerror.h"

#include <cmath>
#include <cstdint>

namespace dalvino {

// Arithmetic steps followed by the float-status check: a nonzero number
// divided by zero raises the division-by-zero error; zero divided by zero and
// a result beyond the double range raise the overflow error; an underflow
// stands as its rounded result. They sit in the innermost loops of the
// commutation sums, so the checks are inline and only the raising is not.

[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseDivisionOfZeroOrByZero(double dividend);

// The steps of an expression's operators with their error as a value: the
// number of the error that the checked step raises, or 0 and the result.
// The evaluation loop takes these, where an exception would cost more than
// the step. The checked steps below raise the same errors by the same rules.
struct StepResult {
    double value = 0.0;
    std::int32_t error = 0;
};

inline StepResult FiniteStep(double result)
{
    if (!std::isfinite(result)) [[unlikely]]
        return {0.0, ErrorNumber::Overflow};
    return {result, 0};
}

inline StepResult DivideStep(double a, double b)
{
    // 0/0 has no defined result; a nonzero number over zero is the familiar
    // division by zero.
    if (b == 0.0) [[unlikely]]
        return {0.0, a == 0.0 ? ErrorNumber::Overflow : ErrorNumber::DivisionByZero};
    return FiniteStep(a / b);
}

inline StepResult PowerStep(double base, double exponent)
{
    if (base == 0.0 && exponent < 0.0) [[unlikely]]
        return {0.0, ErrorNumber::DivisionByZero};
    if (base < 0.0 && std::trunc(exponent) != exponent) [[unlikely]]
        return {0.0, ErrorNumber::InvalidArgument};
    const double result = std::pow(base, exponent);
    if (std::isnan(result)) [[unlikely]]
        return {0.0, ErrorNumber::InvalidArgument};
    return FiniteStep(result);
}

// Operands are always finite, so a non-finite result of +, -, * can only be
// an overflow.
inline double Finite(double result)
{
    if (!std::isfinite(result)) [[unlikely]]
        RaiseOverflow();
    return result;
}

inline double CheckedAdd(double a, double b) { return Finite(a + b); }
inline double CheckedSubtract(double a, double b) { return Finite(a - b); }
inline double CheckedMultiply(double a, double b) { return Finite(a * b); }
// Negation of a finite number cannot fail, so no check follows it.
inline double Negate(double a) { return -a; }

inline double CheckedDivide(double a, double b)
{
    if (b == 0.0) [[unlikely]]
        RaiseDivisionOfZeroOrByZero(a);
    return Finite(a / b);
}

// The platform's power, raising its own errors: the invalid-argument error
// for a negative base with a non-integral exponent, the division-by-zero error
// for zero to a negative power, the overflow error beyond the double range.
// Every discount factor of the sums is one, so the tests are inline.
inline double Power(double base, double exponent)
{
    const StepResult step = PowerStep(base, exponent);
    if (step.error != 0) [[unlikely]]
        RaiseStandard(step.error);
    return step.value;
}

} // namespace dalvino
