#include "eval/actuarialcalls.h"

#include "actuarial/annuities.h"
#include "actuarial/insurances.h"
#include "actuarial/basis.h"
#include "numeric/calcerror.h"
#include "numeric/conversions.h"
#include "numeric/floatstatus.h"
#include "numeric/messages.h"

#include <algorithm>
#include <limits>

namespace dalvino {

namespace {

// The 1-based position, as an Int16, of the first ":" at or after the 1-based
// position `from`; 0 when there is none. The search ignores parentheses, so
// a colon inside a nested call's argument splits the outer argument.
std::int16_t ColonPosition(const CallContext &context, std::u16string_view text, std::int16_t from)
{
    const std::ptrdiff_t index = context.IndexOfColon(text, from - 1);
    if (index < 0)
        return 0;
    // A position beyond the Int32 range is beyond the Int16 range as well.
    return ToInt16(static_cast<std::int32_t>(
        std::min<std::ptrdiff_t>(index + 1, std::numeric_limits<std::int32_t>::max())));
}

[[noreturn]] void RaiseMissingLeadingArgument()
{
    Raise(ErrorNumber::ErrExpression, messages::MissingLeadingArgument());
}

[[noreturn]] void RaiseMissingMiddleArgument()
{
    Raise(ErrorNumber::ErrExpression, messages::MissingMiddleArgument());
}

// The annuity's name stands in the message of every actuarial call.
[[noreturn]] void RaiseMissingTermArgument(std::u16string_view argument)
{
    Raise(ErrorNumber::ErrExpression, messages::MissingTermArgument(GeneralFormat(argument)));
}

// The last age of n payments or years from the age `from`: n + from in
// double precision, as an Int16, less one.
std::int16_t LastAge(double n, std::int16_t from)
{
    return SubtractInt16(ToInt16(n + from), 1);
}

// --- a(x), a(x:n), a(x:y:n), a(x:y:) ---

CallStep BeginAnnuity(CallContext &context, ArgumentListCall &call)
{
    // Both colon errors come before any part is evaluated.
    call.firstColon = ColonPosition(context, call.argument, 1);
    if (call.firstColon == 1)
        RaiseMissingLeadingArgument();
    call.secondColon = ColonPosition(context, call.argument, AddInt16(call.firstColon, 1));
    if (call.secondColon == AddInt16(call.firstColon, 1))
        RaiseMissingMiddleArgument();
    if (call.firstColon == 0)
        return CallStep::Integer(call.argument);
    return CallStep::Integer(call.argument.substr(0, std::size_t(call.firstColon - 1)));
}

CallStep AnnuityAfterFirstPiece(CallContext &context, ArgumentListCall &call)
{
    const std::u16string_view argument = call.argument;
    if (call.firstColon == 0) {
        // a(x): whole life.
        const std::int16_t x = ToInt16(call.pieces[0]);
        return CallStep::Done(AnnuityValue(context.basis(), x, x, context.basis().Omega()));
    }
    if (call.secondColon == 0) {
        // a(x:n): x is read before the term is looked at, so an age out of
        // range wins over a missing term.
        call.age = ToInt16(call.pieces[0]);
        const std::u16string_view rest = argument.substr(std::size_t(call.firstColon));
        if (rest.empty())
            RaiseMissingTermArgument(argument);
        return CallStep::Integer(rest);
    }
    // a(x:y:n) and a(x:y:): the age y of the first payment.
    return CallStep::Integer(argument.substr(std::size_t(call.firstColon), std::size_t(call.secondColon - call.firstColon - 1)));
}

CallStep AnnuityAfterSecondPiece(CallContext &context, ArgumentListCall &call)
{
    if (call.secondColon == 0) {
        // a(x:n): n payments from age x.
        const std::int16_t last = LastAge(call.pieces[1], call.age);
        return CallStep::Done(AnnuityValue(context.basis(), call.age, call.age, last));
    }
    // The term of the three-part form is evaluated plainly; any further
    // colon belongs to it.
    return CallStep::Evaluate(call.argument.substr(std::size_t(call.secondColon)));
}

CallStep DeferredAnnuity(CallContext &context, ArgumentListCall &call)
{
    const std::u16string_view argument = call.argument;
    const std::u16string_view nPart = argument.substr(std::size_t(call.secondColon));
    const double nValue = call.pieces[2];

    // The integer test of an integer argument, with the message that quotes
    // the whole argument.
    if (!WrittenInteger(nValue, context.marks()))
        RaiseMissingTermArgument(argument);

    const std::int16_t x = ToInt16(call.pieces[0]);
    const std::int16_t y = ToInt16(call.pieces[1]);
    // With n left out the payments run to the end of the table.
    const std::int16_t last = nPart.empty() ? context.basis().Omega() : LastAge(nValue, y);
    return CallStep::Done(AnnuityValue(context.basis(), x, y, last));
}

// --- the two-part argument x:n of the insurance values ---

enum class ReadAge { Yes, No };

// The age x, then the term n, each the text of an integer whose value is
// taken by evaluating that text once more, so that a constant named with the
// digits of an integer stands in for it. Returns the next piece to evaluate,
// or nothing when both are read.
std::optional<CallStep> ReadAgeAndTerm(CallContext &context, ArgumentListCall &call, ReadAge readAge)
{
    const std::u16string_view argument = call.argument;
    switch (call.piecesDone) {
    case 0:
        call.firstColon = ColonPosition(context, argument, 1);
        if (call.firstColon <= 1)
            RaiseMissingLeadingArgument();
        return CallStep::Integer(argument.substr(0, std::size_t(call.firstColon - 1)));
    case 1: {
        call.ageText = TextFromNumber(call.pieces[0], context.marks());
        // The age is converted before the term is looked at, so an age out
        // of range wins over a missing term.
        if (readAge == ReadAge::Yes)
            call.age = ToInt16(context.EvaluateExpression(call.ageText));
        const std::u16string_view rest = argument.substr(std::size_t(call.firstColon));
        if (rest.empty())
            RaiseMissingTermArgument(argument);
        // A further colon is no separator: it stays in the term's expression.
        return CallStep::Integer(rest);
    }
    default:
        return std::nullopt;
    }
}

// The value of the term's integer text, evaluated once more.
double TermValue(CallContext &context, const ArgumentListCall &call)
{
    return context.EvaluateExpression(TextFromNumber(call.pieces[1], context.marks()));
}

// The age of valuation read directly from its text, not evaluated again.
ValuationAge ValuationAgeOf(const ArgumentListCall &call, RegionalMarks marks)
{
    const double exponent = NumberFromText(call.ageText, marks);
    return {ToInt32(exponent), exponent};
}

} // namespace

double ColumnAtAgeText(const Basis &basis, Column column, std::u16string_view ageText)
{
    // The integer text read back as an Int16, so an age beyond that range is
    // an overflow.
    return ColumnAt(basis, column, ToInt16(LeadingValue(ageText)));
}

double ColumnAtAge(const Basis &basis, Column column, double age)
{
    return ColumnAt(basis, column, ToInt16(age));
}

double SurvivorsAtAge(CallContext &context, double age)
{
    return context.basis().Table().At(ToInt32(age));
}

double SurvivorsAtAgeText(CallContext &context, std::u16string_view ageText)
{
    // The age is not narrowed to 16 bits here.
    const std::int32_t age = ToInt32(NumberFromText(ageText, context.marks()));
    return context.basis().Table().At(age);
}

double WholeLifeInsuranceAtAgeText(CallContext &context, std::u16string_view ageText)
{
    const std::int16_t x =
        ToInt16(LeadingValue(TextFromNumber(context.IntegerArgument(ageText), context.marks())));
    return TermInsurance(context.basis(), x, context.basis().Omega());
}

CallStep AnnuityCall(CallContext &context, ArgumentListCall &call)
{
    switch (call.piecesDone) {
    case 0:
        return BeginAnnuity(context, call);
    case 1:
        return AnnuityAfterFirstPiece(context, call);
    case 2:
        return AnnuityAfterSecondPiece(context, call);
    default:
        return DeferredAnnuity(context, call);
    }
}

CallStep TermInsuranceCall(CallContext &context, ArgumentListCall &call)
{
    if (const auto piece = ReadAgeAndTerm(context, call, ReadAge::Yes))
        return *piece;
    const std::int16_t last = LastAge(TermValue(context, call), call.age);
    return CallStep::Done(TermInsurance(context.basis(), call.age, last));
}

CallStep PureEndowmentCall(CallContext &context, ArgumentListCall &call)
{
    if (const auto piece = ReadAgeAndTerm(context, call, ReadAge::No))
        return *piece;
    const double nValue = TermValue(context, call);
    const double xValue = context.EvaluateExpression(call.ageText);
    const std::int16_t k = ToInt16(CheckedAdd(nValue, xValue));
    return CallStep::Done(PureEndowment(context.basis(), k, ValuationAgeOf(call, context.marks())));
}

CallStep EndowmentInsuranceCall(CallContext &context, ArgumentListCall &call)
{
    if (const auto piece = ReadAgeAndTerm(context, call, ReadAge::Yes))
        return *piece;
    const double nValue = TermValue(context, call);
    const std::int16_t end = ToInt16(call.age + nValue);
    // The age at maturity, formed a second time with the age's own text.
    const double xValue = context.EvaluateExpression(call.ageText);
    const std::int16_t k = ToInt16(nValue + xValue);
    const std::int16_t last = SubtractInt16(end, 1);
    return CallStep::Done(
        EndowmentInsurance(context.basis(), call.age, last, k, ValuationAgeOf(call, context.marks())));
}

} // namespace dalvino
