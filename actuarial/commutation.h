#pragma once

#include <cstdint>

namespace dalvino {

class LifeTable;

// The commutation columns at 4.25 % for an age, computed afresh from the
// table. Every discount power is formed by the power and every sum is added
// in ascending order of age, which fixes the last digits. Ages beyond the
// table give 0 where a sum makes no pass, and the subscript-out-of-range
// error where an entry would be read.
double getq(const LifeTable &lx, std::int16_t x); // 1000·q_x to 3 decimals
double getD(const LifeTable &lx, std::int16_t x);
double getN(const LifeTable &lx, std::int16_t x);
double getS(const LifeTable &lx, std::int16_t x);
double getC(const LifeTable &lx, std::int16_t x);
double getM(const LifeTable &lx, std::int16_t x);
double getR(const LifeTable &lx, std::int16_t x);

// The building blocks that the annuity and insurance values share with the
// columns. Each term is added as sum ← term + sum, in ascending order of age,
// and nothing is done for last < first.

// sum += l_i / 1.0425^i for i = first … last.
void AddDiscountedLives(const LifeTable &lx, std::int16_t first, std::int16_t last, double &sum);
// sum += (l_i − l_(i+1)) / 1.0425^(i+1) for i = first … last.
void AddDiscountedDeaths(const LifeTable &lx, std::int16_t first, std::int16_t last, double &sum);
// D_age = l_age / 1.0425^age, after the bounds test on the age.
double DiscountedLives(const LifeTable &lx, std::int32_t age);

} // namespace dalvino
