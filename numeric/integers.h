#pragma once

#include "numeric/checked.h"

#include <cstdint>
#include <optional>

namespace dalvino {

// Numbers as the 16- and 32-bit integers that hold ages, positions and the
// operands of the integer operators, and the rounding of the display.

// Nearest integer, ties to even; the overflow error outside the type's range.
Checked<std::int16_t> ToInt16(double value);
Checked<std::int16_t> ToInt16(std::int32_t value);
Checked<std::int32_t> ToInt32(double value);
// The same with the overflow as a value: nothing outside the range.
std::optional<std::int32_t> NearestInt32(double value);

// Integer arithmetic that fails with the overflow error instead of wrapping.
Checked<std::int16_t> AddInt16(std::int16_t a, std::int16_t b);
Checked<std::int16_t> SubtractInt16(std::int16_t a, std::int16_t b);

// v rounded to n decimals, ties to even, through one multiplication and one
// division. A value whose scaled form leaves the double range is returned
// unchanged: it has no decimals to round.
double RoundHalfEven(double value, int decimals);

} // namespace dalvino
