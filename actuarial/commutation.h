#pragma once

#include "numeric/checked.h"

#include <cstdint>

namespace dalvino {

class Basis;
class LifeTable;

// The commutation columns on a basis for an age, computed afresh from its
// table at its rate. Every discount power is formed by the power and every
// sum is added in ascending order of age up to the table's ω, which fixes
// the last digits. Ages beyond the table give 0 where a sum makes no pass,
// and the subscript-out-of-range error where an entry would be read.
Checked<double> getq(const Basis &basis, std::int16_t x); // 1000·q_x to 3 decimals
Checked<double> getD(const Basis &basis, std::int16_t x);
Checked<double> getN(const Basis &basis, std::int16_t x);
Checked<double> getS(const Basis &basis, std::int16_t x);
Checked<double> getC(const Basis &basis, std::int16_t x);
Checked<double> getM(const Basis &basis, std::int16_t x);
Checked<double> getR(const Basis &basis, std::int16_t x);

// The building blocks that the annuity and insurance values share with the
// columns, v being 1 / (1 + i) of the basis. Each term is added as
// sum ← term + sum, in ascending order of age, and nothing is done for
// last < first.

// sum + l_i · v^i for i = first … last.
Checked<double> AddDiscountedLives(const Basis &basis, std::int16_t first, std::int16_t last, double sum);
// sum + (l_i − l_(i+1)) · v^(i+1) for i = first … last.
Checked<double> AddDiscountedDeaths(const Basis &basis, std::int16_t first, std::int16_t last, double sum);
// D_age = l_age · v^age, after the bounds test on the age.
Checked<double> DiscountedLives(const Basis &basis, std::int32_t age);

// Today's signatures, for a table alone at 4.25 % (see OnBasisOf), raising
// the error.
double getq(const LifeTable &lx, std::int16_t x);
double getD(const LifeTable &lx, std::int16_t x);
double getN(const LifeTable &lx, std::int16_t x);
double getS(const LifeTable &lx, std::int16_t x);
double getC(const LifeTable &lx, std::int16_t x);
double getM(const LifeTable &lx, std::int16_t x);
double getR(const LifeTable &lx, std::int16_t x);

} // namespace dalvino
