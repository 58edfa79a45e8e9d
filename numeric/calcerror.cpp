/*
 * Builds and throws the error records of failed calculations. Standard kinds take their fixed
 * description from one table by a linear search, while Raise carries the text its caller composed.
 * Either way the record leaves here with no piece set.
 */
#include "numeric/calcerror.h"

#include "numeric/messages.h"

#include <cassert>

namespace dalvino {

namespace {

struct StandardKind {
    std::int32_t number;
    std::u16string_view description;
};

constexpr StandardKind kStandardKinds[] = {
    {ErrorNumber::Overflow, messages::kOverflow},
    {ErrorNumber::DivisionByZero, messages::kDivisionByZero},
    {ErrorNumber::SubscriptOutOfRange, messages::kSubscriptOutOfRange},
    {ErrorNumber::TypeMismatch, messages::kTypeMismatch},
    {ErrorNumber::InvalidArgument, messages::kInvalidArgument},
    {ErrorNumber::OutOfMemory, messages::kOutOfMemory},
};

} // namespace

std::u16string_view StandardDescription(std::int32_t number)
{
    for (const StandardKind &kind : kStandardKinds) {
        if (kind.number == number)
            return kind.description;
    }
    return {};
}

CalcError StandardError(std::int32_t number)
{
    const std::u16string_view description = StandardDescription(number);
    // The number must have an entry in the table: the program's own numbers, such as
    // ErrExpression, find none and would trip this assertion.
    assert(!description.empty());
    return CalcError{number, std::u16string(description), std::nullopt};
}

void RaiseStandard(std::int32_t number)
{
    throw StandardError(number);
}

void Raise(std::int32_t number, std::u16string description)
{
    throw CalcError{number, std::move(description), std::nullopt};
}

} // namespace dalvino
