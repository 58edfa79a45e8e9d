/*
 * Pins down which percentages RateFromPercent accepts and what it hands back. A reading carries
 * either a rate with its percent and factor, or a refusal text, and the two tests check one side
 * of that choice each. The bounds are probed with neighbouring doubles: -100 is out, 100 is in.
 */
#include "actuarial/interestrate.h"
#include "actuarial/messages.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace dalvino {
namespace {

TEST(RateFromPercent, TakesEveryRateAboveMinusOneHundredUpToOneHundredPercent)
{
    struct Case {
        double percent;
        double factor; // the double nearest to 1 + i
    };
    for (const Case &c : {Case{4.25, 1.0425}, Case{3.0, 1.03}, Case{0.0, 1.0}, Case{-0.5, 0.995},
                          Case{6.0, 1.06}, Case{100.0, 2.0}, Case{12.36, 1.1236}, Case{-99.0, 0.01}}) {
        SCOPED_TRACE(c.percent);
        const RateReading reading = RateFromPercent(c.percent);
        ASSERT_TRUE(reading.rate.has_value());
        EXPECT_TRUE(reading.refusal.empty());
        EXPECT_EQ(reading.rate->percent, c.percent);
        // The factor must match to the last bit: 12.36 has to give the very double of the literal
        // 1.1236, and a neighbouring double fails.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(reading.rate->factor), std::bit_cast<std::uint64_t>(c.factor));
    }
    // Just above −100 % the factor is tiny but still positive.
    const double justAbove = std::nextafter(-100.0, 0.0);
    ASSERT_TRUE(RateFromPercent(justAbove).rate.has_value());
    EXPECT_GT(RateFromPercent(justAbove).rate->factor, 0.0);
}

TEST(RateFromPercent, RefusesAnyOtherNumberSayingWhatIsAllowed)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // NaN is listed because its ordered comparisons are all false, so a check that only rejected p
    // <= -100 or p > 100 would let it through.
    for (const double percent : {-100.0, -150.0, std::nextafter(100.0, 200.0), 250.0, nan, infinity, -infinity}) {
        SCOPED_TRACE(percent);
        const RateReading reading = RateFromPercent(percent);
        EXPECT_FALSE(reading.rate.has_value());
        EXPECT_EQ(reading.refusal,
                  u"Το επιτόκιο πρέπει να είναι ποσοστό μεγαλύτερο από -100 και έως 100 (π.χ. 3 για 3 %)");
    }
}

} // namespace
} // namespace dalvino
