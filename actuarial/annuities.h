#pragma once

#include "numeric/checked.h"

#include <cstdint>

namespace dalvino {

class Basis;
class LifeTable;

// The life annuity-due of 1 a year with payments at the ages first … last,
// valued at the age x: Σ l_i · v^i over the payment ages, divided by D_x.
// The divisor is D at the age of valuation, also when the payments begin
// later; an empty range of payments sums to 0.
Checked<double> AnnuityValue(const Basis &basis, std::int16_t x, std::int16_t first, std::int16_t last);

// Today's signature, for a table alone at 4.25 % (see OnBasisOf), raising the
// error.
double AnnuityValue(const LifeTable &lx, std::int16_t x, std::int16_t first, std::int16_t last);

} // namespace dalvino
