#pragma once

#include <cmath>

namespace dalvino {

// Arithmetic steps followed by the float-status check: a nonzero number
// divided by zero raises the division-by-zero error; zero divided by zero and
// a result beyond the double range raise the overflow error; an underflow
// stands as its rounded result. They sit in the innermost loops of the
// commutation sums, so the checks are inline and only the raising is not.

[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseDivisionOfZeroOrByZero(double dividend);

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

[[noreturn]] void RaisePowerError(double base, double exponent);

// The platform's power, raising its own errors: the invalid-argument error
// for a negative base with a non-integral exponent, the division-by-zero error
// for zero to a negative power, the overflow error beyond the double range.
// Every discount factor of the sums is one, so the tests are inline.
inline double Power(double base, double exponent)
{
    if ((base == 0.0 && exponent < 0.0) || (base < 0.0 && std::trunc(exponent) != exponent)) [[unlikely]]
        RaisePowerError(base, exponent);
    const double result = std::pow(base, exponent);
    if (std::isnan(result)) [[unlikely]]
        RaisePowerError(base, exponent);
    return Finite(result);
}

} // namespace dalvino
