/*
 * Builds errors from their numbers, with one table giving the descriptions of the standard kinds,
 * and throws them for callers.
 */
#include "eval/calcerror.h"

namespace dalvino {

namespace {

struct StandardKind {
    std::int32_t number;
    const char16_t *description;
};

// The one table of the standard descriptions the user sees.
constexpr StandardKind kStandardKinds[] = {
    {ErrorNumber::Overflow, u"Υπερχείλιση"},
    {ErrorNumber::DivisionByZero, u"Διαίρεση με το μηδέν"},
    {ErrorNumber::SubscriptOutOfRange, u"Δείκτης εκτός ορίων"},
    {ErrorNumber::TypeMismatch, u"Ασυμφωνία τύπων"},
    {ErrorNumber::InvalidArgument, u"Μη έγκυρη κλήση διαδικασίας ή όρισμα"},
};

// Null for a number outside the table; a found row is static, so the pointer stays valid.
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
    // The check vanishes in builds without assertions, so the next statement tests for null again
    // and leaves the description empty.
    Q_ASSERT(kind);
    return CalcError{number, QStringLiteral("dalvino"),
                     kind ? QString::fromUtf16(kind->description) : QString()};
}

bool IsStandardErrorNumber(std::int32_t number)
{
    return FindKind(number) != nullptr;
}

// The number must be in the table, as StandardError asserts.
void RaiseStandard(std::int32_t number)
{
    throw StandardError(number);
}

// Skips the table, so any number is accepted.
void Raise(std::int32_t number, const QString &source, const QString &description)
{
    throw CalcError{number, source, description};
}

} // namespace dalvino
