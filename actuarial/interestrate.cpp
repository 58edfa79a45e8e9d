#include "actuarial/interestrate.h"

#include "actuarial/messages.h"

namespace dalvino {

RateReading RateFromPercent(double percent)
{
    // Written so that a NaN fails both tests.
    if (!(percent > -100.0 && percent <= 100.0))
        return {std::nullopt, messages::kRateOutOfRange};
    return {InterestRate{percent, FactorOfPercent(percent)}, {}};
}

} // namespace dalvino
