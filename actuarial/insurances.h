#pragma once

#include "numeric/checked.h"

#include <cstdint>

namespace dalvino {

class Basis;
class LifeTable;

// Net single premiums of a benefit of 1 on a basis. A death benefit is paid
// at the end of the year of death.

// Term insurance for the deaths at the ages x … last, over D_x; the
// whole-life insurance is the one with last = ω.
Checked<double> TermInsurance(const Basis &basis, std::int16_t x, std::int16_t last);

// The age of valuation of a pure endowment, as read from its argument: the
// 32-bit index of its entry and the exponent of its discount power.
struct ValuationAge {
    std::int32_t index = 0;
    double exponent = 0.0;
};

// Pure endowment: 1 paid at the age k to a person aged x, D_k / D_x.
Checked<double> PureEndowment(const Basis &basis, std::int16_t k, ValuationAge x);

// Endowment insurance: the term insurance for the ages x … last and the pure
// endowment at the age k, each divided by D_x and then added.
Checked<double> EndowmentInsurance(const Basis &basis, std::int16_t x, std::int16_t last, std::int16_t k,
                                   ValuationAge valuation);

// Today's signatures, for a table alone at 4.25 % (see OnBasisOf), raising
// the error.
double TermInsurance(const LifeTable &lx, std::int16_t x, std::int16_t last);
double PureEndowment(const LifeTable &lx, std::int16_t k, ValuationAge x);
double EndowmentInsurance(const LifeTable &lx, std::int16_t x, std::int16_t last, std::int16_t k,
                          ValuationAge valuation);

} // namespace dalvino
