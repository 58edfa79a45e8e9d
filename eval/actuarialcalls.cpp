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
Checked<std::int16_t> ColonPosition(const CallContext &context, std::u16string_view text, std::int16_t from)
{
    const std::ptrdiff_t index = context.IndexOfColon(text, from - 1);
    if (index < 0)
        return std::int16_t(0);
    // A position beyond the Int32 range is beyond the Int16 range as well.
    return ToInt16(static_cast<std::int32_t>(
        std::min<std::ptrdiff_t>(index + 1, std::numeric_limits<std::int32_t>::max())));
}

Failure MissingLeadingArgument(CallContext &context)
{
    return context.FailCall(ErrorNumber::ErrExpression, messages::MissingLeadingArgument());
}

Failure MissingMiddleArgument(CallContext &context)
{
    return context.FailCall(ErrorNumber::ErrExpression, messages::MissingMiddleArgument());
}

// The annuity's name stands in the message of every actuarial call.
Failure MissingTermArgument(CallContext &context, std::u16string_view argument)
{
    return context.FailCall(ErrorNumber::ErrExpression, messages::MissingTermArgument(GeneralFormat(argument)));
}

// The last age of n payments or years from the age `from`: n + from in
// double precision, as an Int16, less one.
Checked<std::int16_t> LastAge(double n, std::int16_t from)
{
    const Checked<std::int16_t> end = ToInt16(n + from);
    if (end.failed())
        return end;
    return SubtractInt16(end.value, 1);
}

// --- a(x), a(x:n), a(x:y:n), a(x:y:) ---

Checked<CallStep> BeginAnnuity(CallContext &context, ArgumentListCall &call)
{
    // Both colon errors come before any part is evaluated.
    const Checked<std::int16_t> first = ColonPosition(context, call.argument, 1);
    if (first.failed())
        return first.failure();
    call.firstColon = first.value;
    if (call.firstColon == 1)
        return MissingLeadingArgument(context);
    const Checked<std::int16_t> afterFirst = AddInt16(call.firstColon, 1);
    if (afterFirst.failed())
        return afterFirst.failure();
    const Checked<std::int16_t> second = ColonPosition(context, call.argument, afterFirst.value);
    if (second.failed())
        return second.failure();
    call.secondColon = second.value;
    if (call.secondColon == afterFirst.value)
        return MissingMiddleArgument(context);
    if (call.firstColon == 0)
        return CallStep::Integer(call.argument);
    return CallStep::Integer(call.argument.substr(0, std::size_t(call.firstColon - 1)));
}

Checked<CallStep> AnnuityAfterFirstPiece(CallContext &context, ArgumentListCall &call)
{
    const std::u16string_view argument = call.argument;
    if (call.firstColon == 0) {
        // a(x): whole life.
        const Checked<std::int16_t> x = ToInt16(call.pieces[0]);
        if (x.failed())
            return x.failure();
        return CallStep::Done(AnnuityValue(context.basis(), x.value, x.value, context.basis().Omega()));
    }
    if (call.secondColon == 0) {
        // a(x:n): x is read before the term is looked at, so an age out of
        // range wins over a missing term.
        const Checked<std::int16_t> x = ToInt16(call.pieces[0]);
        if (x.failed())
            return x.failure();
        call.age = x.value;
        const std::u16string_view rest = argument.substr(std::size_t(call.firstColon));
        if (rest.empty())
            return MissingTermArgument(context, argument);
        return CallStep::Integer(rest);
    }
    // a(x:y:n) and a(x:y:): the age y of the first payment.
    return CallStep::Integer(argument.substr(std::size_t(call.firstColon), std::size_t(call.secondColon - call.firstColon - 1)));
}

Checked<CallStep> AnnuityAfterSecondPiece(CallContext &context, ArgumentListCall &call)
{
    if (call.secondColon == 0) {
        // a(x:n): n payments from age x.
        const Checked<std::int16_t> last = LastAge(call.pieces[1], call.age);
        if (last.failed())
            return last.failure();
        return CallStep::Done(AnnuityValue(context.basis(), call.age, call.age, last.value));
    }
    // The term of the three-part form is evaluated plainly; any further
    // colon belongs to it.
    return CallStep::Evaluate(call.argument.substr(std::size_t(call.secondColon)));
}

Checked<CallStep> DeferredAnnuity(CallContext &context, ArgumentListCall &call)
{
    const std::u16string_view argument = call.argument;
    const std::u16string_view nPart = argument.substr(std::size_t(call.secondColon));
    const double nValue = call.pieces[2];

    // The integer test of an integer argument, with the message that quotes
    // the whole argument.
    const WrittenIntegerRead n = ReadWrittenInteger(nValue, context.marks());
    if (n.failed())
        return n.failure();
    if (!n.value)
        return MissingTermArgument(context, argument);

    const Checked<std::int16_t> x = ToInt16(call.pieces[0]);
    if (x.failed())
        return x.failure();
    const Checked<std::int16_t> y = ToInt16(call.pieces[1]);
    if (y.failed())
        return y.failure();
    // With n left out the payments run to the end of the table.
    const Checked<std::int16_t> last = nPart.empty() ? context.basis().Omega() : LastAge(nValue, y.value);
    if (last.failed())
        return last.failure();
    return CallStep::Done(AnnuityValue(context.basis(), x.value, y.value, last.value));
}

// --- the two-part argument x:n of the insurance values ---

enum class ReadAge { Yes, No };

// The age x, then the term n, each the text of an integer whose value is
// taken by evaluating that text once more, so that a constant named with the
// digits of an integer stands in for it. The next piece to evaluate, while
// fewer than both are read.
Checked<CallStep> ReadAgeAndTerm(CallContext &context, ArgumentListCall &call, ReadAge readAge)
{
    const std::u16string_view argument = call.argument;
    if (call.piecesDone == 0) {
        const Checked<std::int16_t> colon = ColonPosition(context, argument, 1);
        if (colon.failed())
            return colon.failure();
        call.firstColon = colon.value;
        if (call.firstColon <= 1)
            return MissingLeadingArgument(context);
        return CallStep::Integer(argument.substr(0, std::size_t(call.firstColon - 1)));
    }
    call.ageText = TextFromNumber(call.pieces[0], context.marks());
    // The age is converted before the term is looked at, so an age out of
    // range wins over a missing term.
    if (readAge == ReadAge::Yes) {
        const Checked<double> ageValue = context.EvaluateInCall(call.ageText);
        if (ageValue.failed())
            return ageValue.failure();
        const Checked<std::int16_t> age = ToInt16(ageValue.value);
        if (age.failed())
            return age.failure();
        call.age = age.value;
    }
    const std::u16string_view rest = argument.substr(std::size_t(call.firstColon));
    if (rest.empty())
        return MissingTermArgument(context, argument);
    // A further colon is no separator: it stays in the term's expression.
    return CallStep::Integer(rest);
}

bool BothRead(const ArgumentListCall &call)
{
    return call.piecesDone >= 2;
}

// The value of the term's integer text, evaluated once more.
Checked<double> TermValue(CallContext &context, const ArgumentListCall &call)
{
    return context.EvaluateInCall(TextFromNumber(call.pieces[1], context.marks()));
}

// The age of valuation read directly from its text, not evaluated again.
Checked<ValuationAge> ValuationAgeOf(const ArgumentListCall &call, RegionalMarks marks)
{
    const NumberRead exponent = ReadNumber(call.ageText, marks);
    if (exponent.failed())
        return exponent.failure();
    const Checked<std::int32_t> index = ToInt32(exponent.value);
    if (index.failed())
        return index.failure();
    return ValuationAge{index.value, exponent.value};
}

} // namespace

Checked<double> ColumnAtAgeText(const Basis &basis, Column column, std::u16string_view ageText)
{
    // The integer text read back as an Int16, so an age beyond that range is
    // an overflow.
    const NumberRead age = LeadingValue(ageText);
    if (age.failed())
        return age;
    return ColumnAtAge(basis, column, age.value);
}

Checked<double> ColumnAtAge(const Basis &basis, Column column, double age)
{
    const Checked<std::int16_t> x = ToInt16(age);
    if (x.failed())
        return x.failure();
    return ColumnAt(basis, column, x.value);
}

Checked<double> SurvivorsAtAge(CallContext &context, double age)
{
    const Checked<std::int32_t> x = ToInt32(age);
    if (x.failed())
        return x.failure();
    return context.basis().Table().Lives(x.value);
}

Checked<double> SurvivorsAtAgeText(CallContext &context, std::u16string_view ageText)
{
    // The age is not narrowed to 16 bits here.
    const NumberRead age = ReadNumber(ageText, context.marks());
    if (age.failed())
        return age;
    return SurvivorsAtAge(context, age.value);
}

Checked<double> WholeLifeInsuranceAtAgeText(CallContext &context, std::u16string_view ageText)
{
    const Checked<double> integer = context.IntegerArgument(ageText);
    if (integer.failed())
        return integer;
    const NumberRead age = LeadingValue(TextFromNumber(integer.value, context.marks()));
    if (age.failed())
        return age;
    const Checked<std::int16_t> x = ToInt16(age.value);
    if (x.failed())
        return x.failure();
    return TermInsurance(context.basis(), x.value, context.basis().Omega());
}

Checked<CallStep> AnnuityCall(CallContext &context, ArgumentListCall &call)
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

Checked<CallStep> TermInsuranceCall(CallContext &context, ArgumentListCall &call)
{
    if (!BothRead(call))
        return ReadAgeAndTerm(context, call, ReadAge::Yes);
    const Checked<double> n = TermValue(context, call);
    if (n.failed())
        return n.failure();
    const Checked<std::int16_t> last = LastAge(n.value, call.age);
    if (last.failed())
        return last.failure();
    return CallStep::Done(TermInsurance(context.basis(), call.age, last.value));
}

Checked<CallStep> PureEndowmentCall(CallContext &context, ArgumentListCall &call)
{
    if (!BothRead(call))
        return ReadAgeAndTerm(context, call, ReadAge::No);
    const Checked<double> n = TermValue(context, call);
    if (n.failed())
        return n.failure();
    const Checked<double> x = context.EvaluateInCall(call.ageText);
    if (x.failed())
        return x.failure();
    const StepResult maturity = AddStep(n.value, x.value);
    if (maturity.failed())
        return maturity.failure();
    const Checked<std::int16_t> k = ToInt16(maturity.value);
    if (k.failed())
        return k.failure();
    const Checked<ValuationAge> valuation = ValuationAgeOf(call, context.marks());
    if (valuation.failed())
        return valuation.failure();
    return CallStep::Done(PureEndowment(context.basis(), k.value, valuation.value));
}

Checked<CallStep> EndowmentInsuranceCall(CallContext &context, ArgumentListCall &call)
{
    if (!BothRead(call))
        return ReadAgeAndTerm(context, call, ReadAge::Yes);
    const Checked<double> n = TermValue(context, call);
    if (n.failed())
        return n.failure();
    const Checked<std::int16_t> end = ToInt16(call.age + n.value);
    if (end.failed())
        return end.failure();
    // The age at maturity, formed a second time with the age's own text.
    const Checked<double> x = context.EvaluateInCall(call.ageText);
    if (x.failed())
        return x.failure();
    const Checked<std::int16_t> k = ToInt16(n.value + x.value);
    if (k.failed())
        return k.failure();
    const Checked<std::int16_t> last = SubtractInt16(end.value, 1);
    if (last.failed())
        return last.failure();
    const Checked<ValuationAge> valuation = ValuationAgeOf(call, context.marks());
    if (valuation.failed())
        return valuation.failure();
    return CallStep::Done(EndowmentInsurance(context.basis(), call.age, last.value, k.value, valuation.value));
}

} // namespace dalvino
