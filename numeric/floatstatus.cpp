/*
 * Raises overflow and zero-division errors; DivideStep picks the latter's number, Overflow for
 * 0/0.
 */
#include "numeric/floatstatus.h"

#include "numeric/calcerror.h"

namespace dalvino {

void RaiseOverflow()
{
    RaiseStandard(ErrorNumber::Overflow);
}

void RaiseDivisionOfZeroOrByZero(double dividend)
{
    RaiseStandard(DivideStep(dividend, 0.0).error);
}

} // namespace dalvino
