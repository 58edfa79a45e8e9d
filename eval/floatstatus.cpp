#include "eval/floatstatus.h"

#include "eval/calcerror.h"

namespace dalvino {

void RaiseOverflow()
{
    RaiseStandard(ErrorNumber::Overflow);
}

void RaiseDivisionOfZeroOrByZero(double dividend)
{
    // 0/0 has no defined result; a nonzero number over zero is the familiar
    // division by zero.
    RaiseStandard(dividend == 0.0 ? ErrorNumber::Overflow : ErrorNumber::DivisionByZero);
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
