#pragma once

#include "actuarial/lifetable.h"

#include <QStringView>

#include <cstdint>

namespace dalvino::reference {



// The commutation columns at 4.25 % for the age given as the text of an
// integer. Every discount power is formed afresh and every sum is added in
// ascending order of age, which fixes the last digits.
double getq(const LifeTable &lx, QStringView ageText); // 1000·q_x to 3 decimals
double getD(const LifeTable &lx, QStringView ageText);
double getN(const LifeTable &lx, QStringView ageText);
double getS(const LifeTable &lx, QStringView ageText);
double getC(const LifeTable &lx, QStringView ageText);
double getM(const LifeTable &lx, QStringView ageText);
double getR(const LifeTable &lx, QStringView ageText);

// The building blocks that the annuity and insurance values share with the
// columns. Each term is added as sum ← term + sum, in ascending order of age,
// and nothing is done for last < first.

// sum += l_i / 1.0425^i for i = first … last.
void AddDiscountedLives(const LifeTable &lx, std::int16_t first, std::int16_t last, double &sum);
// sum += (l_i − l_(i+1)) / 1.0425^(i+1) for i = first … last.
void AddDiscountedDeaths(const LifeTable &lx, std::int16_t first, std::int16_t last, double &sum);
// D_age = l_age / 1.0425^age, after the bounds test on the age.
double DiscountedLives(const LifeTable &lx, std::int32_t age);

} // namespace dalvino::reference
