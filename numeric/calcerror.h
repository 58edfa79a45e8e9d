#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dalvino {

// Error numbers. The negative ones are the program's own; the others are
// the numbers of the standard kinds that users of such calculators know.
namespace ErrorNumber {
// A ")" without its "(", an argument that must be an integer and is not,
// a missing integer argument.
inline constexpr std::int32_t ErrExpression = -2147220503;
// A "(" without its ")".
inline constexpr std::int32_t ErrMissingParen = -2147220502;
// Two rows of the constants table name the same constant.
inline constexpr std::int32_t ErrConstantTwice = -2147220501;
// A record of the calculation log could not be written.
inline constexpr std::int32_t ErrLogRecord = -2147220500;
// A number or integer outside its range, or a step without a defined result.
inline constexpr std::int32_t Overflow = 6;
// Memory for a calculation could not be had.
inline constexpr std::int32_t OutOfMemory = 7;
// A nonzero number divided by zero, or an integer division by zero.
inline constexpr std::int32_t DivisionByZero = 11;
// An index of the life table outside 0 to 107.
inline constexpr std::int32_t SubscriptOutOfRange = 9;
// A text that is not a number where a number is required.
inline constexpr std::int32_t TypeMismatch = 13;
// An argument outside the domain of an elementary function or the power.
inline constexpr std::int32_t InvalidArgument = 5;
} // namespace ErrorNumber

// Every number a failed calculation can carry.
inline constexpr std::int32_t kErrorNumbers[] = {
    ErrorNumber::ErrExpression, ErrorNumber::ErrMissingParen, ErrorNumber::ErrConstantTwice,
    ErrorNumber::ErrLogRecord,  ErrorNumber::Overflow,        ErrorNumber::OutOfMemory,
    ErrorNumber::DivisionByZero, ErrorNumber::SubscriptOutOfRange, ErrorNumber::TypeMismatch,
    ErrorNumber::InvalidArgument,
};

// A stretch of a text, in UTF-16 code units.
struct TextSpan {
    std::size_t begin = 0;
    std::size_t length = 0;
    friend bool operator==(const TextSpan &, const TextSpan &) = default;
};

// The error record. It is thrown as an exception and travels unchanged from
// the failing step to the calculation request; only the description is shown.
struct CalcError {
    std::int32_t number = 0;
    std::u16string description;
    // The piece of the expression, as typed, whose evaluation failed; set by
    // the evaluation of the whole expression.
    std::optional<TextSpan> piece;
};

// The fixed description of a standard kind; empty for the program's own
// numbers, whose descriptions quote the failing text.
std::u16string_view StandardDescription(std::int32_t number);

// The record of a standard kind, with its fixed description.
CalcError StandardError(std::int32_t number);

[[noreturn]] void RaiseStandard(std::int32_t number);
[[noreturn]] void Raise(std::int32_t number, std::u16string description);

} // namespace dalvino
