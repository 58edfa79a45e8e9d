#include "numeric/floatstatus.h"

#include "numeric/calcerror.h"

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

void RaisePowerError(double base, double exponent)
{
    if (base == 0.0 && exponent < 0.0)
        RaiseStandard(ErrorNumber::DivisionByZero);
    RaiseStandard(ErrorNumber::InvalidArgument);
}

} // namespace dalvino
