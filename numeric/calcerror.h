#pragma once

#include <QString>

#include <cstdint>

namespace dalvino {

// Error numbers. The two negative ones are the program's own; the others are
// the numbers of the standard kinds that users of such calculators know.
namespace ErrorNumber {
// A ")" without its "(", an argument that must be an integer and is not,
// a missing integer argument.
inline constexpr std::int32_t ErrExpression = -2147220503;
// A "(" without its ")".
inline constexpr std::int32_t ErrMissingParen = -2147220502;
// A number or integer outside its range, or a step without a defined result.
inline constexpr std::int32_t Overflow = 6;
// A nonzero number divided by zero, or an integer division by zero.
inline constexpr std::int32_t DivisionByZero = 11;
// An index of the life table outside 0 to 107.
inline constexpr std::int32_t SubscriptOutOfRange = 9;
// A text that is not a number where a number is required.
inline constexpr std::int32_t TypeMismatch = 13;
// An argument outside the domain of an elementary function or the power.
inline constexpr std::int32_t InvalidArgument = 5;
} // namespace ErrorNumber

// The error record. It is thrown as an exception and travels unchanged from
// the failing step to the calculation request; only the description is shown.
struct CalcError {
    std::int32_t number = 0;
    QString source;
    QString description;
};

// The record of a standard kind, with its fixed source and description.
CalcError StandardError(std::int32_t number);

[[noreturn]] void RaiseStandard(std::int32_t number);
[[noreturn]] void Raise(std::int32_t number, const QString &source, const QString &description);

} // namespace dalvino
