#include "numeric/conversions.h"

#include "numeric/calcerror.h"

#include "numeric/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace dalvino {

namespace {

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Exponents are kept in a range that still tells overflow from underflow for
// any mantissa a text box can hold, without risking integer overflow.
constexpr long long kExponentCap = 1'000'000'000;

void AppendExponentDigit(long long &exponent, char16_t digit)
{
    if (exponent < kExponentCap)
        exponent = exponent * 10 + (digit - u'0');
}

// The double nearest to ±0.digits×… as written: intDigits, fraction digits
// and a decimal exponent. Beyond the double range the overflow error; below
// it the value reads as zero.
NumberRead NearestDouble(bool negative, const std::string &intDigits, const std::string &fracDigits,
                         long long exponent)
{
    // An integer of at most 15 digits is a double exactly, as it stands.
    if (fracDigits.empty() && exponent == 0 && intDigits.size() <= 15) {
        double value = 0.0;
        for (const char digit : intDigits)
            value = value * 10.0 + double(digit - '0');
        return {negative ? -value : value, 0};
    }

    std::string literal;
    literal.reserve(intDigits.size() + fracDigits.size() + 24);
    literal += intDigits.empty() ? std::string("0") : intDigits;
    if (!fracDigits.empty()) {
        literal += '.';
        literal += fracDigits;
    }
    literal += 'e';
    literal += std::to_string(exponent);

    const numbertext::Read read = numbertext::ReadLiteral(literal);
    if (read.overflow)
        return {0.0, ErrorNumber::Overflow};
    const double value = read.value;
    return {negative ? -value : value, 0};
}

bool IsSpace(char16_t c)
{
    return c == u' ';
}

// Moves past a "+" or "-" at i; whether it was a "-".
bool TakeSign(std::u16string_view text, std::size_t &i, std::size_t end)
{
    if (i < end && (text[i] == u'+' || text[i] == u'-'))
        return text[i++] == u'-';
    return false;
}

// Appends the digits from i on, moving past them.
void TakeDigits(std::u16string_view text, std::size_t &i, std::size_t end, std::string &digits)
{
    for (; i < end && IsDigit(text[i]); ++i)
        digits += char(text[i]);
}

// The exponent at i: "E" or "e", an optional sign and digits. Without its
// digits the letter starts no exponent: the result is 0 and i stays on it.
long long TakeExponent(std::u16string_view text, std::size_t &i, std::size_t end)
{
    if (i >= end || (text[i] != u'E' && text[i] != u'e'))
        return 0;
    std::size_t j = i + 1;
    const bool negative = TakeSign(text, j, end);
    if (j >= end || !IsDigit(text[j]))
        return 0;
    long long exponent = 0;
    for (; j < end && IsDigit(text[j]); ++j)
        AppendExponentDigit(exponent, text[j]);
    i = j;
    return negative ? -exponent : exponent;
}

} // namespace

double NumberFromText(std::u16string_view text, RegionalMarks marks)
{
    return ValueOrRaise(ReadNumber(text, marks));
}

NumberRead ReadNumber(std::u16string_view text, RegionalMarks marks)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsSpace(text[begin]))
        ++begin;
    while (end > begin && IsSpace(text[end - 1]))
        --end;

    std::size_t i = begin;
    const bool negative = TakeSign(text, i, end);

    std::string intDigits;
    std::string fracDigits;
    const bool hasGrouping = marks.grouping != 0 && marks.grouping != marks.decimal;
    for (; i < end; ++i) {
        const char16_t c = text[i];
        if (IsDigit(c))
            intDigits += char(c);
        else if (!(hasGrouping && c == marks.grouping))
            break;
    }
    if (i < end && text[i] == marks.decimal) {
        ++i;
        TakeDigits(text, i, end, fracDigits);
    }
    if (intDigits.empty() && fracDigits.empty())
        return {0.0, ErrorNumber::TypeMismatch};

    // A letter without its exponent digits is left over, as is anything else.
    const long long exponent = TakeExponent(text, i, end);
    if (i != end)
        return {0.0, ErrorNumber::TypeMismatch};

    return NearestDouble(negative, intDigits, fracDigits, exponent);
}

std::u16string TextFromNumber(double value, RegionalMarks marks)
{
    if (value == 0.0)
        return u"0";

    // The exact binary value rounded to 15 significant digits, ties to even:
    // d.dddddddddddddde±x.
    const numbertext::Written written = numbertext::WriteScientific(std::fabs(value));
    const std::string_view scientific = written.view();
    const auto ePos = scientific.find('e');
    std::string digits;
    digits += scientific[0];
    digits += scientific.substr(2, ePos - 2);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    int e = 0;
    const std::string_view exponentText = scientific.substr(ePos + (scientific[ePos + 1] == '+' ? 2 : 1));
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), e);
    const int k = static_cast<int>(digits.size());
    // Unit by unit: an append of a range of chars would build a temporary
    // string of its own first.
    const auto appendDigits = [&digits](std::u16string &text, int from, int count) {
        for (int i = from; i < from + count; ++i)
            text += char16_t(digits[std::size_t(i)]);
    };

    std::u16string text;
    // The longest form, -0,00000000000000d…d or -d,d…dE-308, in one allocation.
    text.reserve(40);
    if (value < 0)
        text += u'-';
    if (e <= 14 && k - 1 - e <= 15) {
        if (e < 0) {
            text += u'0';
            text += marks.decimal;
            text.append(std::size_t(-e - 1), u'0');
            appendDigits(text, 0, k);
        } else {
            const int intCount = e + 1;
            appendDigits(text, 0, std::min(k, intCount));
            if (k < intCount)
                text.append(std::size_t(intCount - k), u'0');
            if (k - 1 - e > 0) {
                text += marks.decimal;
                appendDigits(text, intCount, k - intCount);
            }
        }
    } else {
        text += char16_t(digits[0]);
        if (k > 1) {
            text += marks.decimal;
            appendDigits(text, 1, k - 1);
        }
        text += u'E';
        text += e < 0 ? u'-' : u'+';
        const int magnitude = std::abs(e);
        if (magnitude < 10)
            text += u'0';
        const std::string exponentDigits = std::to_string(magnitude);
        for (const char digit : exponentDigits)
            text += char16_t(digit);
    }
    return text;
}

NumberRead LeadingValue(std::u16string_view text)
{
    std::size_t i = 0;
    const std::size_t end = text.size();
    const bool negative = TakeSign(text, i, end);
    std::string intDigits;
    std::string fracDigits;
    TakeDigits(text, i, end, intDigits);
    if (i < end && text[i] == u'.') {
        ++i;
        TakeDigits(text, i, end, fracDigits);
    }
    if (intDigits.empty() && fracDigits.empty())
        return {0.0};

    // Without its digits the letter is where the number ends.
    const long long exponent = TakeExponent(text, i, end);
    return NearestDouble(negative, intDigits, fracDigits, exponent);
}

std::optional<double> WrittenInteger(double value, RegionalMarks marks)
{
    return ValueOrRaise(ReadWrittenInteger(value, marks));
}

WrittenIntegerRead ReadWrittenInteger(double value, RegionalMarks marks)
{
    // An integer of the Int32 range is written as its own digits, fewer than
    // 15, and reads back as itself (a negative zero as zero): no need to
    // write it out.
    if (value == std::trunc(value) && value >= std::numeric_limits<std::int32_t>::min()
        && value <= std::numeric_limits<std::int32_t>::max())
        return {value + 0.0};
    // Below 10^9 the 15 digits resolve a millionth at least, so a value that
    // stands farther than that from every integer is written as no integer:
    // as 29.5, the everyday argument that is no integer, with no need to
    // write it out either.
    if (std::fabs(value) < 1e9 && std::fabs(value - std::nearbyint(value)) > 1e-5)
        return {};
    const NumberRead readBack = ReadNumber(TextFromNumber(value, marks), marks);
    if (readBack.failed())
        return readBack.failure();
    const std::optional<std::int32_t> nearest = NearestInt32(readBack.value);
    if (!nearest)
        return Failure{ErrorNumber::Overflow};
    if (readBack.value != double(*nearest))
        return {};
    return {readBack.value};
}

std::u16string GeneralFormat(double value, RegionalMarks marks)
{
    return TextFromNumber(value, marks);
}

std::u16string GeneralFormat(std::u16string_view text)
{
    return std::u16string(text);
}

} // namespace dalvino
