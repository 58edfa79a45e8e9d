#pragma once

// One expression evaluated over a range of ages: the column of values that a
// course prints, or the points of a graph.

#include "calculator/calculator.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace dalvino {

// The name that stands for the age in an expression over the ages.
inline constexpr char16_t kAgeVariable[] = u"x";

// The ages a table may run over: 16-bit, as wherever the life table is read.
inline constexpr int kLowestTableAge = std::numeric_limits<std::int16_t>::min();
inline constexpr int kHighestTableAge = std::numeric_limits<std::int16_t>::max();

// The ages from, from + step, … up to and including to.
struct AgeRange {
    int from = 0;
    int to = OMEGA;
    int step = 1;
};

// The ages of a basis's table that have lives, one by one: where a table
// over the ages starts when the user has not chosen its ages.
AgeRange AgesWithLives(const Basis &basis);

// The most rows one table may have; a range beyond it is refused whole.
inline constexpr int kMostAgeRows = 10000;

struct AgeRow {
    int age = 0;
    CalculationOutcome outcome; // as a calculation request gives it
};

// The reason a range cannot be tabulated, in the user's words, or nothing.
std::optional<std::u16string> AgeRangeProblem(const AgeRange &range);

// The request's expression at every age of the range, with x bound to the
// age beside the request's constants rows (a row named x gives way), under
// the request's marks. It runs on a calculator of its own, so nothing is
// logged and no caller's state changes. An invalid range gives no rows.
std::vector<AgeRow> TabulateOverAges(const CalculationRequest &request, const AgeRange &range,
                                     RoundMode roundMode);

} // namespace dalvino
