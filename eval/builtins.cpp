#include "eval/builtins.h"

#include "eval/actuarialcalls.h"
#include "eval/evaluator.h"
#include "numeric/calcerror.h"
#include "numeric/conversions.h"
#include "numeric/floatstatus.h"
#include "numeric/messages.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace dalvino {

namespace {

// --- the elementary functions, which raise their own errors ---

double Sine(Evaluator &, double x) { return std::sin(x); }
double Cosine(Evaluator &, double x) { return std::cos(x); }
double Tangent(Evaluator &, double x) { return std::tan(x); }
double Arctangent(Evaluator &, double x) { return std::atan(x); }

double SquareRoot(Evaluator &, double x)
{
    if (x < 0.0)
        RaiseStandard(ErrorNumber::InvalidArgument);
    // The root of minus zero is shown as plain zero.
    return std::sqrt(x) + 0.0;
}

double Exponential(Evaluator &, double x)
{
    const double result = std::exp(x);
    if (!std::isfinite(result))
        RaiseStandard(ErrorNumber::Overflow);
    return result;
}

double NaturalLogarithm(Evaluator &, double x)
{
    if (x <= 0.0)
        RaiseStandard(ErrorNumber::InvalidArgument);
    return std::log(x);
}

double FactorialOf(Evaluator &evaluator, double x)
{
    return Factorial(x, evaluator.marks());
}

// --- the columns, at the age given as the text of an integer ---

template <Column column>
double ColumnOf(Evaluator &evaluator, QStringView ageText)
{
    return ColumnAtAgeText(evaluator.lifeTable(), column, ageText);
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
    {u"factorial", Value{FactorialOf}},
    {u"l", IntegerText{SurvivorsAtAgeText}},
    {u"q", IntegerText{ColumnOf<Column::q>}},
    {u"d", IntegerText{ColumnOf<Column::D>}},
    {u"n", IntegerText{ColumnOf<Column::N>}},
    {u"s", IntegerText{ColumnOf<Column::S>}},
    {u"c", IntegerText{ColumnOf<Column::C>}},
    {u"m", IntegerText{ColumnOf<Column::M>}},
    {u"r", IntegerText{ColumnOf<Column::R>}},
    {u"a", RawText{AnnuityCall}},
    {u"axn1", RawText{PureEndowmentCall}},
    {u"ax", IntegerText{WholeLifeInsuranceAtAgeText}},
    {u"axn", RawText{EndowmentInsuranceCall}},
    {u"ax1n", RawText{TermInsuranceCall}},
};

constexpr qsizetype kLongestName = [] {
    std::size_t longest = 0;
    for (const Builtin &builtin : kBuiltins)
        longest = std::max(longest, std::u16string_view(builtin.name).size());
    return qsizetype(longest);
}();

} // namespace

const Builtin *FindBuiltin(QStringView lowerName)
{
    if (lowerName.size() > kLongestName)
        return nullptr;
    for (const Builtin &builtin : kBuiltins) {
        if (lowerName == QStringView(builtin.name))
            return &builtin;
    }
    return nullptr;
}

qsizetype LongestBuiltinName()
{
    return kLongestName;
}

double Factorial(double x, RegionalMarks marks)
{
    const std::int32_t integer = ToInt32(x);
    if (double(integer) != x)
        Raise(ErrorNumber::ErrExpression, QStringLiteral("Factorial"), messages::FactorialOfNonInteger(GeneralFormat(x, marks)));
    double product = 1.0;
    while (x > 1.0) {
        product = CheckedMultiply(product, x);
        x = CheckedSubtract(x, 1.0);
    }
    return product;
}

} // namespace dalvino
