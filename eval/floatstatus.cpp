#include "eval/floatstatus.h"

#include "eval/calcerror.h"

#include <cmath>

namespace dalvino {

namespace {

// Operands are always finite, so a non-finite result of +, -, * can only be
// an overflow.
double Finite(double result)
{
    if (!std::isfinite(result))
        RaiseStandard(ErrorNumber::Overflow);
    return result;
}

} // namespace

double CheckedAdd(double a, double b) { return Finite(a + b); }
double CheckedSubtract(double a, double b) { return Finite(a - b); }
double CheckedMultiply(double a, double b) { return Finite(a * b); }
double CheckedNegate(double a) { return -a; }

double CheckedDivide(double a, double b)
{
    if (b == 0.0) {
        // 0/0 has no defined result; a nonzero number over zero is the
        // familiar division by zero.
        RaiseStandard(a == 0.0 ? ErrorNumber::Overflow : ErrorNumber::DivisionByZero);
    }
    return Finite(a / b);
}

double Power(double base, double exponent)
{
    if (base == 0.0 && exponent < 0.0)
        RaiseStandard(ErrorNumber::DivisionByZero);
    if (base < 0.0 && std::trunc(exponent) != exponent)
        RaiseStandard(ErrorNumber::InvalidArgument);
    const double result = std::pow(base, exponent);
    if (std::isnan(result))
        RaiseStandard(ErrorNumber::InvalidArgument);
    return Finite(result);
}

} // namespace dalvino
