/*
 * Converts between a technical basis and the text that a user types or reads. A typed percentage
 * is stripped, read as a number under the regional marks and passed to RateFromPercent, whose
 * answer is returned unchanged.
 */
#include "calculator/basistext.h"

#include "actuarial/messages.h"
#include "numeric/calcerror.h"
#include "numeric/conversions.h"

#include <utility>

namespace dalvino {

namespace {

std::u16string_view TrimmedOfBlanks(std::u16string_view text)
{
    const std::size_t begin = text.find_first_not_of(u' ');
    if (begin == std::u16string_view::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(u' ') - begin + 1);
}

} // namespace

// The text " 4,25 % " becomes "4,25 %" and then "4,25": the second trim removes the blank before
// the sign. Only one "%" is dropped.
RateReading RateFromText(std::u16string_view text, RegionalMarks marks)
{
    std::u16string_view number = TrimmedOfBlanks(text);
    if (!number.empty() && number.back() == u'%')
        number = TrimmedOfBlanks(number.substr(0, number.size() - 1));
    // A lone "%" ends here too, not just a blank text.
    if (number.empty())
        return {std::nullopt, messages::kRateOutOfRange};
    const NumberRead read = ReadNumber(number, marks);
    if (read.failed())
        return {std::nullopt, messages::kRateOutOfRange};
    // "-0" is the rate 0 and reads as "0" wherever it is shown.
    const double percent = read.value == 0.0 ? 0.0 : read.value;
    return RateFromPercent(percent);
}

std::u16string PercentText(const InterestRate &rate, RegionalMarks marks)
{
    return TextFromNumber(rate.percent, marks);
}

std::u16string BasisText(const Basis &basis, RegionalMarks marks)
{
    return PercentText(basis.Rate(), marks) + u" %, " + basis.Table().Name();
}

std::shared_ptr<const Basis> BasisOf(LifeTable table, InterestRate rate)
{
    // Both conditions must hold: another table at the same factor still gets a basis of its own.
    if (table.HoldsBuiltinTable() && rate.factor == DefaultBasis()->InterestFactor())
        return DefaultBasis();
    return std::make_shared<const Basis>(std::move(table), rate);
}

} // namespace dalvino
