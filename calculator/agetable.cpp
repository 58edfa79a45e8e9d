#include "calculator/agetable.h"

#include "numeric/messages.h"

#include <limits>

namespace dalvino {

namespace {

// Ages are 16-bit wherever the life table is read.
constexpr int kLowestAge = std::numeric_limits<std::int16_t>::min();
constexpr int kHighestAge = std::numeric_limits<std::int16_t>::max();

qint64 RowCount(const AgeRange &range)
{
    return (qint64(range.to) - range.from) / range.step + 1;
}

} // namespace

std::optional<QString> AgeRangeProblem(const AgeRange &range)
{
    if (range.from < kLowestAge || range.from > kHighestAge || range.to < kLowestAge
        || range.to > kHighestAge)
        return QString::fromUtf16(messages::kAgesOutOfRange);
    if (range.step < 1)
        return QString::fromUtf16(messages::kStepNotPositive);
    if (range.from > range.to)
        return QString::fromUtf16(messages::kFirstAgeAfterLast);
    if (RowCount(range) > kMostAgeRows)
        return messages::TooManyAgeRows(kMostAgeRows);
    return std::nullopt;
}

std::vector<AgeRow> TabulateOverAges(const CalculationRequest &request, const AgeRange &range,
                                     RoundMode roundMode, RegionalMarks marks)
{
    if (AgeRangeProblem(range))
        return {};
    Calculator calculator;
    calculator.setRoundMode(roundMode);
    calculator.setRegionalMarks(marks);

    CalculationRequest atAge = request;
    std::vector<AgeRow> rows;
    rows.reserve(std::size_t(RowCount(range)));
    for (qint64 age = range.from; age <= range.to; age += range.step) {
        atAge.bound = BoundValue{kAgeVariable, QString::number(age)};
        rows.push_back({int(age), calculator.Calculate(atAge)});
    }
    return rows;
}

} // namespace dalvino
