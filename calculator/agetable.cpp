/*
 * Turns one request into a column of outcomes by binding the age variable to each age in turn and
 * calculating the same expression again. The range is checked first, and the reservation and the
 * loop rely on that check. A calculation that fails still gives its row.
 */
#include "calculator/agetable.h"

#include "numeric/messages.h"

#include <string>

namespace dalvino {

namespace {

// Ages 0 to 10 by 3 give 10 / 3 + 1 = 4 rows: 0, 3, 6 and 9.
std::int64_t RowCount(const AgeRange &range)
{
    return (std::int64_t(range.to) - range.from) / range.step + 1;
}

std::u16string DecimalText(std::int64_t number)
{
    const std::string digits = std::to_string(number);
    return std::u16string(digits.begin(), digits.end());
}

} // namespace

AgeRange AgesWithLives(const Basis &basis)
{
    return {basis.Table().FirstAge(), basis.Omega(), 1};
}

std::optional<std::u16string> AgeRangeProblem(const AgeRange &range)
{
    if (range.from < kLowestTableAge || range.from > kHighestTableAge || range.to < kLowestTableAge
        || range.to > kHighestTableAge)
        return messages::kAgesOutOfRange;
    if (range.step < 1)
        return messages::kStepNotPositive;
    if (range.from > range.to)
        return messages::kFirstAgeAfterLast;
    // Counted last, since the division needs a step that is not zero.
    if (RowCount(range) > kMostAgeRows)
        return messages::TooManyAgeRows(kMostAgeRows);
    return std::nullopt;
}

std::vector<AgeRow> TabulateOverAges(const CalculationRequest &request, const AgeRange &range,
                                     RoundMode roundMode)
{
    if (AgeRangeProblem(range))
        return {};
    Calculator calculator;
    calculator.setRoundMode(roundMode);

    CalculationRequest atAge = request;
    std::vector<AgeRow> rows;
    rows.reserve(std::size_t(RowCount(range)));
    // A 64-bit age can step past the end without overflowing, even when the step is near the limit
    // of int.
    for (std::int64_t age = range.from; age <= range.to; age += range.step) {
        atAge.bound = BoundValue{kAgeVariable, DecimalText(age)};
        rows.push_back({int(age), calculator.Calculate(atAge)});
    }
    return rows;
}

} // namespace dalvino
