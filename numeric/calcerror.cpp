#include "numeric/calcerror.h"

#include "numeric/messages.h"

namespace dalvino {

namespace {

struct StandardKind {
    std::int32_t number;
    const char16_t *description;
};

constexpr StandardKind kStandardKinds[] = {
    {ErrorNumber::Overflow, messages::kOverflow},
    {ErrorNumber::DivisionByZero, messages::kDivisionByZero},
    {ErrorNumber::SubscriptOutOfRange, messages::kSubscriptOutOfRange},
    {ErrorNumber::TypeMismatch, messages::kTypeMismatch},
    {ErrorNumber::InvalidArgument, messages::kInvalidArgument},
};

const StandardKind *FindKind(std::int32_t number)
{
    for (const StandardKind &kind : kStandardKinds) {
        if (kind.number == number)
            return &kind;
    }
    return nullptr;
}

} // namespace

CalcError StandardError(std::int32_t number)
{
    const StandardKind *kind = FindKind(number);
    Q_ASSERT(kind);
    return CalcError{number, QStringLiteral("dalvino"),
                     kind ? QString::fromUtf16(kind->description) : QString()};
}

void RaiseStandard(std::int32_t number)
{
    throw StandardError(number);
}

void Raise(std::int32_t number, const QString &source, const QString &description)
{
    throw CalcError{number, source, description};
}

} // namespace dalvino
