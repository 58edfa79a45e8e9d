#pragma once

namespace dalvino {

// Arithmetic steps followed by the float-status check: a nonzero number
// divided by zero raises the division-by-zero error; zero divided by zero and
// a result beyond the double range raise the overflow error; an underflow
// stands as its rounded result.
double CheckedAdd(double a, double b);
double CheckedSubtract(double a, double b);
double CheckedMultiply(double a, double b);
double CheckedDivide(double a, double b);
double CheckedNegate(double a);

// The platform's power, raising its own errors: the invalid-argument error
// for a negative base with a non-integral exponent, the division-by-zero error
// for zero to a negative power, the overflow error beyond the double range.
double Power(double base, double exponent);

} // namespace dalvino
