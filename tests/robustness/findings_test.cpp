// Faults that the fuzzer and the benchmarks found, each kept as the smallest
// request that showed it.

#include "robustnesstesting.h"

#include <gtest/gtest.h>

#include <chrono>

namespace dalvino {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace testing;

// A name used at every operand of a long chain, its value box filled to the
// brim: reading the whole value text afresh at every use took seconds.
TEST(Findings, ReadsALongConstantValueOncePerCalculation)
{
    const QString chain = u"k"_s + u"+k"_s.repeated(16382);
    const Rows rows = {{u"k"_s, u"0,"_s + u"0"_s.repeated(32764) + u"1"_s}};
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ShownFor(chain, rows), u"0"_s);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Tens of milliseconds when each value is read once, even under the
    // sanitizers on a slow machine; many seconds when it is read each time.
    EXPECT_LT(elapsed, std::chrono::seconds(10));

    // A value that cannot be read fails at its first use, with the
    // constant's own error.
    const Rows bad = {{u"k"_s, u"9"_s.repeated(32767)}};
    EXPECT_EQ(ShownFor(chain, bad), kOverflow);
}

} // namespace
} // namespace dalvino
