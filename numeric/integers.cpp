/*
 * Rounds a double first and checks the range before the cast, so a value that does not fit becomes
 * an Overflow failure or nothing.
 */
#include "numeric/integers.h"

#include "numeric/calcerror.h"

#include <cmath>
#include <limits>

namespace dalvino {

Checked<std::int16_t> ToInt16(double value)
{
    const double rounded = std::nearbyint(value);
    // Tested after rounding: 32767.4 passes as 32767, while 32767.5 becomes 32768 and fails. The
    // negated form also rejects NaN.
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        return Failure{ErrorNumber::Overflow};
    return {static_cast<std::int16_t>(rounded)};
}

Checked<std::int16_t> ToInt16(std::int32_t value)
{
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        return Failure{ErrorNumber::Overflow};
    return {static_cast<std::int16_t>(value)};
}

Checked<std::int32_t> ToInt32(double value)
{
    const std::optional<std::int32_t> nearest = NearestInt32(value);
    if (!nearest)
        return Failure{ErrorNumber::Overflow};
    return {*nearest};
}

std::optional<std::int32_t> NearestInt32(double value)
{
    const double rounded = std::nearbyint(value);
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
        return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

Checked<std::int16_t> AddInt16(std::int16_t a, std::int16_t b)
{
    // The 32-bit sum cannot overflow, so 32767 + 1 reaches the range check as 32768 and fails
    // there.
    return ToInt16(std::int32_t(a) + std::int32_t(b));
}

Checked<std::int16_t> SubtractInt16(std::int16_t a, std::int16_t b)
{
    return ToInt16(std::int32_t(a) - std::int32_t(b));
}

double RoundHalfEven(double value, int decimals)
{
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i)
        scale *= 10.0;
    const double scaled = value * scale;
    if (!std::isfinite(scaled))
        return value;
    // With 2 decimals, 0.125 scales to 12.5, the tie goes to 12 in the default rounding mode, and
    // 0.12 results.
    return std::nearbyint(scaled) / scale;
}

} // namespace dalvino
