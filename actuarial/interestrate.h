#pragma once

#include <optional>
#include <string>

namespace dalvino {

// The technical rate of interest i, as the percentage it is given in and as
// the interest factor 1 + i that every discount power is formed from.
struct InterestRate {
    double percent = 0.0;
    double factor = 1.0;
};

// The default rate, 4.25 %, and its factor.
inline constexpr double kDefaultRatePercent = 4.25;
inline constexpr double INTEREST_FACTOR = 1.0425;

// 1 + p/100 as (100 + p) / 100: for a percentage with few binary digits,
// such as 3 or 4.25, the sum is exact and the factor is the double nearest
// to 1 + i, as if the factor had been written out.
constexpr double FactorOfPercent(double percent)
{
    return (100.0 + percent) / 100.0;
}
static_assert(FactorOfPercent(kDefaultRatePercent) == INTEREST_FACTOR);

inline constexpr InterestRate kDefaultRate{kDefaultRatePercent, INTEREST_FACTOR};

// A rate as given, or why it cannot be one.
struct RateReading {
    std::optional<InterestRate> rate;
    std::u16string refusal;
};

// The rate of a percentage p with −100 < p ≤ 100 (at −100 % and below, the
// interest factor would not be positive). Anything else, a NaN or an
// infinity too, is refused with a message that says what is allowed.
RateReading RateFromPercent(double percent);

} // namespace dalvino
