#include "numeric/conversions.h"

#include "numeric/calcerror.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace dalvino {

namespace {

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Exponents are kept in a range that still tells overflow from underflow for
// any mantissa a text box can hold, without risking integer overflow.
constexpr long long kExponentCap = 1'000'000'000;

void AppendExponentDigit(long long &exponent, QChar digit)
{
    if (exponent < kExponentCap)
        exponent = exponent * 10 + (digit.unicode() - u'0');
}

// The double nearest to ±0.digits×… as written: intDigits, fraction digits
// and a decimal exponent. Beyond the double range the overflow error; below
// it the value reads as zero.
double NearestDouble(bool negative, const std::string &intDigits, const std::string &fracDigits,
                     long long exponent)
{
    // An integer of at most 15 digits is a double exactly, as it stands.
    if (fracDigits.empty() && exponent == 0 && intDigits.size() <= 15) {
        double value = 0.0;
        for (const char digit : intDigits)
            value = value * 10.0 + double(digit - '0');
        return negative ? -value : value;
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

    double value = 0.0;
    const auto [end, error] = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Decide by the decimal exponent of the first significant digit.
        long long magnitude = 0;
        const auto firstInt = intDigits.find_first_not_of('0');
        if (firstInt != std::string::npos) {
            magnitude = static_cast<long long>(intDigits.size() - firstInt) - 1 + exponent;
        } else {
            const auto firstFrac = fracDigits.find_first_not_of('0');
            magnitude = -static_cast<long long>(firstFrac == std::string::npos ? 0 : firstFrac) - 1 + exponent;
        }
        if (magnitude > 0)
            RaiseStandard(ErrorNumber::Overflow);
        value = 0.0;
    } else if (!std::isfinite(value)) {
        RaiseStandard(ErrorNumber::Overflow);
    }
    return negative ? -value : value;
}

bool IsSpace(QChar c)
{
    return c == u' ';
}

// Moves past a "+" or "-" at i; whether it was a "-".
bool TakeSign(QStringView text, qsizetype &i, qsizetype end)
{
    if (i < end && (text[i] == u'+' || text[i] == u'-'))
        return text[i++] == u'-';
    return false;
}

// Appends the digits from i on, moving past them.
void TakeDigits(QStringView text, qsizetype &i, qsizetype end, std::string &digits)
{
    for (; i < end && IsDigit(text[i]); ++i)
        digits += char(text[i].unicode());
}

// The exponent at i: "E" or "e", an optional sign and digits. Without its
// digits the letter starts no exponent: the result is 0 and i stays on it.
long long TakeExponent(QStringView text, qsizetype &i, qsizetype end)
{
    if (i >= end || (text[i] != u'E' && text[i] != u'e'))
        return 0;
    qsizetype j = i + 1;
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

double NumberFromText(QStringView text, RegionalMarks marks)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsSpace(text[begin]))
        ++begin;
    while (end > begin && IsSpace(text[end - 1]))
        --end;

    qsizetype i = begin;
    const bool negative = TakeSign(text, i, end);

    std::string intDigits;
    std::string fracDigits;
    const bool hasGrouping = !marks.grouping.isNull() && marks.grouping != marks.decimal;
    for (; i < end; ++i) {
        const QChar c = text[i];
        if (IsDigit(c))
            intDigits += char(c.unicode());
        else if (!(hasGrouping && c == marks.grouping))
            break;
    }
    if (i < end && text[i] == marks.decimal) {
        ++i;
        TakeDigits(text, i, end, fracDigits);
    }
    if (intDigits.empty() && fracDigits.empty())
        RaiseStandard(ErrorNumber::TypeMismatch);

    // A letter without its exponent digits is left over, as is anything else.
    const long long exponent = TakeExponent(text, i, end);
    if (i != end)
        RaiseStandard(ErrorNumber::TypeMismatch);

    return NearestDouble(negative, intDigits, fracDigits, exponent);
}

QString TextFromNumber(double value, RegionalMarks marks)
{
    if (value == 0.0)
        return QStringLiteral("0");

    // The exact binary value rounded to 15 significant digits, ties to even:
    // d.dddddddddddddde±x.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                      std::chars_format::scientific, 14);
    const std::string_view scientific(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const auto ePos = scientific.find('e');
    std::string digits;
    digits += scientific[0];
    digits += scientific.substr(2, ePos - 2);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int e = std::atoi(std::string(scientific.substr(ePos + 1)).c_str());
    const int k = static_cast<int>(digits.size());

    QString text;
    if (value < 0)
        text += u'-';
    if (e <= 14 && k - 1 - e <= 15) {
        if (e < 0) {
            text += u'0';
            text += marks.decimal;
            text += QString(-e - 1, u'0');
            text += QLatin1StringView(digits.data(), k);
        } else {
            const int intCount = e + 1;
            text += QLatin1StringView(digits.data(), std::min(k, intCount));
            if (k < intCount)
                text += QString(intCount - k, u'0');
            if (k - 1 - e > 0) {
                text += marks.decimal;
                text += QLatin1StringView(digits.data() + intCount, k - intCount);
            }
        }
    } else {
        text += QChar(digits[0]);
        if (k > 1) {
            text += marks.decimal;
            text += QLatin1StringView(digits.data() + 1, k - 1);
        }
        text += u'E';
        text += e < 0 ? u'-' : u'+';
        const int magnitude = std::abs(e);
        if (magnitude < 10)
            text += u'0';
        text += QString::number(magnitude);
    }
    return text;
}

double LeadingValue(QStringView text)
{
    qsizetype i = 0;
    const qsizetype end = text.size();
    const bool negative = TakeSign(text, i, end);
    std::string intDigits;
    std::string fracDigits;
    TakeDigits(text, i, end, intDigits);
    if (i < end && text[i] == u'.') {
        ++i;
        TakeDigits(text, i, end, fracDigits);
    }
    if (intDigits.empty() && fracDigits.empty())
        return 0.0;

    // Without its digits the letter is where the number ends.
    const long long exponent = TakeExponent(text, i, end);
    return NearestDouble(negative, intDigits, fracDigits, exponent);
}

std::optional<double> WrittenInteger(double value, RegionalMarks marks)
{
    const double readBack = NumberFromText(TextFromNumber(value, marks), marks);
    if (readBack != double(ToInt32(readBack)))
        return std::nullopt;
    return readBack;
}

QString GeneralFormat(double value, RegionalMarks marks)
{
    return TextFromNumber(value, marks);
}

QString GeneralFormat(QStringView text)
{
    return text.toString();
}

} // namespace dalvino
