#pragma once

#include <QStringView>

namespace dalvino {

class LifeTable;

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

} // namespace dalvino
