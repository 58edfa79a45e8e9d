#pragma once

// A calculation request decoded from the bytes of a fuzz input.
//
// Input layout:
//   byte 0   settings: bit 0 rounds to three decimals, bit 1 takes the English
//            marks instead of the Greek ones, bit 2 switches logging on,
//            bit 3 takes a basis other than the default, bit 7 which one
//            (the built-in table at 0 %, or a table of five ages from 20
//            at 6 %), bits 4-6 at 6 repeat the expression 16 times, at 7 up
//            to the length limit, so that long texts come up too but rarely.
//   the rest fields separated by a newline byte: the expression, then up to
//            five pairs of name and value rows. A byte 0xFF takes the next two
//            bytes as one UTF-16 code unit, little-endian, so that any
//            sequence of code units (lone surrogates, pairs outside the Basic
//            Multilingual Plane, a newline inside a field) can be written;
//            any other byte is the code unit of the same value.

#include "calculator/basistext.h"
#include "calculator/calculator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dalvino::fuzzing {

// The longest expression a repeated input may build; a little beyond what a
// text box holds, so the length limit is crossed as well.
inline constexpr std::size_t kLongestBuiltText = 40000;

struct Input {
    CalculationRequest request; // with its marks
    RoundMode roundMode = RoundMode::Full;
    bool logging = false;
};

// The bases other than the default, made once for the whole run as the
// window keeps the one chosen.
inline const std::shared_ptr<const Basis> &OtherBasis(bool smallTable)
{
    static const std::shared_ptr<const Basis> noInterest =
        BasisOf(DefaultBasis()->Table(), *RateFromPercent(0).rate);
    static const std::shared_ptr<const Basis> fiveAges =
        BasisOf(LifeTable(u"ΠΕΝΤΕ", 20, {1000, 900, 700, 400, 100}), *RateFromPercent(6).rate);
    return smallTable ? fiveAges : noInterest;
}

inline Input Decode(const std::uint8_t *data, std::size_t size)
{
    Input input;
    if (size == 0)
        return input;
    const std::uint8_t settings = data[0];
    input.roundMode = (settings & 1) ? RoundMode::ThreeDecimals : RoundMode::Full;
    input.request.marks = (settings & 2) ? RegionalMarks::English() : RegionalMarks::Greek();
    input.logging = (settings & 4) != 0;
    if (settings & 8)
        input.request.basis = OtherBasis((settings & 0x80) != 0);
    const int repeatCode = (settings >> 4) & 7;
    const std::size_t repeats = repeatCode == 7 ? kLongestBuiltText : repeatCode == 6 ? 16 : 1;

    std::vector<std::u16string> fields(1);
    for (std::size_t i = 1; i < size; ++i) {
        const std::uint8_t byte = data[i];
        if (byte == '\n') {
            if (fields.size() == 1 + 2 * std::size_t(kConstantRows))
                break;
            fields.emplace_back();
        } else if (byte == 0xFF) {
            if (i + 2 >= size)
                break;
            fields.back() += char16_t(data[i + 1] | (data[i + 2] << 8));
            i += 2;
        } else {
            fields.back() += char16_t(byte);
        }
    }

    std::u16string &expression = input.request.expressionText;
    expression.clear();
    if (!fields[0].empty()) {
        const std::size_t times = std::min(repeats, kLongestBuiltText / fields[0].size() + 1);
        for (std::size_t i = 0; i < times; ++i)
            expression += fields[0];
    }
    for (std::size_t row = 0; row < std::size_t(kConstantRows); ++row) {
        if (1 + 2 * row < fields.size())
            input.request.constants.rows[row].name = fields[1 + 2 * row];
        if (2 + 2 * row < fields.size())
            input.request.constants.rows[row].value = fields[2 + 2 * row];
    }
    return input;
}

} // namespace dalvino::fuzzing
