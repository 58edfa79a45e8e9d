#include "numeric/numbertext.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>

#if defined(__cpp_lib_to_chars)
#include <algorithm>
#include <charconv>
#include <system_error>
#endif

namespace dalvino::numbertext {

#if defined(__cpp_lib_to_chars)
namespace standard {

namespace {

// The power of ten of the literal's first nonzero digit.
long long FirstDigitMagnitude(std::string_view literal)
{
    const std::size_t e = literal.find('e');
    const std::string_view mantissa = literal.substr(0, e);
    long long exponent = 0;
    std::from_chars(literal.data() + e + 1, literal.data() + literal.size(), exponent);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string_view::npos)
        return exponent;
    return first < point ? static_cast<long long>(point - first) - 1 + exponent
                         : -static_cast<long long>(first - point) + exponent;
}

} // namespace

Written WriteScientific(double positive)
{
    Written written;
    const auto result = std::to_chars(written.text.data(), written.text.data() + written.text.size(), positive,
                                      std::chars_format::scientific, 14);
    written.length = static_cast<std::size_t>(result.ptr - written.text.data());
    return written;
}

Read ReadLiteral(std::string_view literal)
{
    double value = 0.0;
    const auto result = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    // Out of range lies on either side of the double range, and the call
    // leaves no value to tell which: the decimal exponent of the first
    // significant digit does.
    if (result.ec == std::errc::result_out_of_range)
        return {0.0, FirstDigitMagnitude(literal) > 0};
    return {value, !std::isfinite(value)};
}

} // namespace standard
#endif

namespace clibrary {

namespace {

// The "C" locale for the calling thread while the object lives: the
// program's own locale may write a decimal comma.
class CLocaleScope {
public:
    CLocaleScope() : saved_(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(saved_); }
    CLocaleScope(const CLocaleScope &) = delete;
    CLocaleScope &operator=(const CLocaleScope &) = delete;

private:
    static locale_t CLocale()
    {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
        return c;
    }
    locale_t saved_;
};

} // namespace

Written WriteScientific(double positive)
{
    Written written;
    const CLocaleScope scope;
    const int length = std::snprintf(written.text.data(), written.text.size(), "%.14e", positive);
    written.length = length > 0 ? static_cast<std::size_t>(length) : 0;
    return written;
}

Read ReadLiteral(std::string_view literal)
{
    const std::string terminated(literal);
    const CLocaleScope scope;
    // errno is not consulted: an overflow gives an infinity, an underflow
    // below the smallest subnormal gives 0, as the value shows.
    const double value = std::strtod(terminated.c_str(), nullptr);
    if (std::isinf(value))
        return {0.0, true};
    return {value, false};
}

} // namespace clibrary

Written WriteScientific(double positive)
{
#if defined(__cpp_lib_to_chars)
    return standard::WriteScientific(positive);
#else
    return clibrary::WriteScientific(positive);
#endif
}

Read ReadLiteral(std::string_view literal)
{
#if defined(__cpp_lib_to_chars)
    return standard::ReadLiteral(literal);
#else
    return clibrary::ReadLiteral(literal);
#endif
}

} // namespace dalvino::numbertext
