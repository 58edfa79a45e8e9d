#pragma once

// The two steps between doubles and decimal texts that need correct
// rounding: writing a value with 15 significant digits and reading a
// decimal literal. Where the standard library has floating-point
// std::to_chars and std::from_chars they do it; where it has not (the
// WebAssembly build's), the C library's snprintf and strtod do it in the
// "C" locale, whatever locale the program runs in. Both give the exactly
// rounded results, so they agree digit for digit.

#include <array>
#include <cstddef>
#include <string_view>
#include <version>

namespace dalvino::numbertext {

// The form d.dddddddddddddde±xx of a positive finite value: the exact binary
// value rounded to 15 significant digits, ties to even; at least two
// exponent digits.
using Scientific = std::array<char, 32>;

struct Written {
    Scientific text{};
    std::size_t length = 0;
    std::string_view view() const { return {text.data(), length}; }
};

// The double nearest to a literal of plain digits, an optional "." with more
// digits, "e", an optional "-" and exponent digits.
struct Read {
    double value = 0.0; // 0 when the literal lies below the double range
    bool overflow = false; // beyond the double range
};

Written WriteScientific(double positive);
Read ReadLiteral(std::string_view literal);

// The two halves, each usable where it is built, so that a test can hold
// them against each other on one machine.
#if defined(__cpp_lib_to_chars)
namespace standard {
Written WriteScientific(double positive);
Read ReadLiteral(std::string_view literal);
} // namespace standard
#endif
namespace clibrary {
Written WriteScientific(double positive);
Read ReadLiteral(std::string_view literal);
} // namespace clibrary

} // namespace dalvino::numbertext
