#include "eval/builtins.h"

#include "numeric/calcerror.h"
#include "numeric/conversions.h"
#include "numeric/floatstatus.h"
#include "numeric/messages.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace dalvino {

namespace {

// --- the elementary functions, which fail with their own errors ---

Checked<double> Sine(CallContext &, double x) { return std::sin(x); }
Checked<double> Cosine(CallContext &, double x) { return std::cos(x); }
Checked<double> Tangent(CallContext &, double x) { return std::tan(x); }
Checked<double> Arctangent(CallContext &, double x) { return std::atan(x); }

Checked<double> SquareRoot(CallContext &, double x)
{
    if (x < 0.0)
        return Failure{ErrorNumber::InvalidArgument};
    // The root of minus zero is shown as plain zero.
    return std::sqrt(x) + 0.0;
}

Checked<double> Exponential(CallContext &, double x)
{
    const double result = std::exp(x);
    if (!std::isfinite(result))
        return Failure{ErrorNumber::Overflow};
    return result;
}

Checked<double> NaturalLogarithm(CallContext &, double x)
{
    if (x <= 0.0)
        return Failure{ErrorNumber::InvalidArgument};
    return std::log(x);
}

// --- the columns, at the age given as the text of an integer ---

template <Column column>
Checked<double> ColumnOf(CallContext &context, std::u16string_view ageText)
{
    return ColumnAtAgeText(context.basis(), column, ageText);
}

template <Column column>
Checked<double> ColumnAtInteger(CallContext &context, double age)
{
    return ColumnAtAge(context.basis(), column, age);
}

// One row per built-in, in the order of comparison; all names differ, so the
// first match is the only one.
constexpr Builtin kBuiltins[] = {
    {u"sin", Value{Sine}},
    {u"cos", Value{Cosine}},
    {u"tan", Value{Tangent}},
    {u"atn", Value{Arctangent}},
    {u"sqr", Value{SquareRoot}},
    {u"exp", Value{Exponential}},
    {u"log", Value{NaturalLogarithm}},
    {u"factorial", Value{Factorial}},
    {u"l", IntegerText{SurvivorsAtAgeText, SurvivorsAtAge}},
    {u"q", IntegerText{ColumnOf<Column::q>, ColumnAtInteger<Column::q>}},
    {u"d", IntegerText{ColumnOf<Column::D>, ColumnAtInteger<Column::D>}},
    {u"n", IntegerText{ColumnOf<Column::N>, ColumnAtInteger<Column::N>}},
    {u"s", IntegerText{ColumnOf<Column::S>, ColumnAtInteger<Column::S>}},
    {u"c", IntegerText{ColumnOf<Column::C>, ColumnAtInteger<Column::C>}},
    {u"m", IntegerText{ColumnOf<Column::M>, ColumnAtInteger<Column::M>}},
    {u"r", IntegerText{ColumnOf<Column::R>, ColumnAtInteger<Column::R>}},
    {u"a", RawText{AnnuityCall}},
    {u"axn1", RawText{PureEndowmentCall}},
    {u"ax", IntegerText{WholeLifeInsuranceAtAgeText}},
    {u"axn", RawText{EndowmentInsuranceCall}},
    {u"ax1n", RawText{TermInsuranceCall}},
};

constexpr std::size_t kLongestName = [] {
    std::size_t longest = 0;
    for (const Builtin &builtin : kBuiltins)
        longest = std::max(longest, std::u16string_view(builtin.name).size());
    return longest;
}();

// The lower case of a letter of a built-in name. Beyond ASCII only the
// Kelvin sign has an ASCII letter, k, as its lower case; other characters
// stand for themselves and match no name.
char16_t LowerCase(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return char16_t(c + (u'a' - u'A'));
    if (c == u'\u212A')
        return u'k';
    return c;
}

bool IsNamed(std::u16string_view name, std::u16string_view lowerName)
{
    if (name.size() != lowerName.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (LowerCase(name[i]) != lowerName[i])
            return false;
    }
    return true;
}

} // namespace

const Builtin *FindBuiltin(std::u16string_view name)
{
    if (name.size() > kLongestName)
        return nullptr;
    for (const Builtin &builtin : kBuiltins) {
        if (IsNamed(name, builtin.name))
            return &builtin;
    }
    return nullptr;
}

std::span<const Builtin> Builtins()
{
    return kBuiltins;
}

std::size_t LongestBuiltinName()
{
    return kLongestName;
}

Checked<double> Factorial(CallContext &context, double x)
{
    const Checked<std::int32_t> integer = ToInt32(x);
    if (integer.failed())
        return integer.failure();
    if (double(integer.value) != x)
        return context.FailCall(ErrorNumber::ErrExpression,
                                messages::FactorialOfNonInteger(GeneralFormat(x, context.marks())));
    double product = 1.0;
    while (x > 1.0) {
        const StepResult multiplied = MultiplyStep(product, x);
        if (multiplied.failed())
            return multiplied;
        product = multiplied.value;
        const StepResult next = SubtractStep(x, 1.0);
        if (next.failed())
            return next;
        x = next.value;
    }
    return product;
}

} // namespace dalvino
