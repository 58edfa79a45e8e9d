/*
 * Evaluates a built-in function, given its lower-case name and the raw text of its argument.
 * CallBuiltin finds the name in a table, and the chosen case has the evaluator work out the
 * argument before applying the mathematics or reading the life table. Functions whose argument may
 * hold colons get the raw text instead and split it themselves. Arguments are evaluated by calling
 * back into the evaluator, so nested calls deepen the stack.
 */
#include "reference/builtins.h"

#include "reference/annuities.h"
#include "reference/commutation.h"
#include "reference/insurances.h"
#include "actuarial/lifetable.h"
#include "numeric/calcerror.h"
#include "numeric/conversions.h"
#include "reference/evaluator.h"
#include "numeric/floatstatus.h"

#include <cmath>

namespace dalvino::reference {

namespace {

// A new function needs an enumerator here, a row in kBuiltins and a case in CallBuiltin.
enum class Builtin {
    Sin, Cos, Tan, Atn, Sqr, Exp, Log, Factorial,
    L, Q, D, N, S, C, M, R,
    Annuity, Axn1, Ax, Axn, Ax1n,
};

struct NamedBuiltin {
    const char16_t *name;
    Builtin builtin;
};

// In the order of comparison; all names differ, so the first match is the only one.
constexpr NamedBuiltin kBuiltins[] = {
    {u"sin", Builtin::Sin}, {u"cos", Builtin::Cos}, {u"tan", Builtin::Tan},
    {u"atn", Builtin::Atn}, {u"sqr", Builtin::Sqr}, {u"exp", Builtin::Exp},
    {u"log", Builtin::Log}, {u"factorial", Builtin::Factorial},
    {u"l", Builtin::L}, {u"q", Builtin::Q}, {u"d", Builtin::D}, {u"n", Builtin::N},
    {u"s", Builtin::S}, {u"c", Builtin::C}, {u"m", Builtin::M}, {u"r", Builtin::R},
    {u"a", Builtin::Annuity}, {u"axn1", Builtin::Axn1}, {u"ax", Builtin::Ax},
    {u"axn", Builtin::Axn}, {u"ax1n", Builtin::Ax1n},
};

// The match is exact and does not fold case: "sin" is found, "Sin" gives nullopt. Names in the
// table must therefore be lower case.
std::optional<Builtin> Lookup(QStringView lowerName)
{
    for (const NamedBuiltin &entry : kBuiltins) {
        if (lowerName == QStringView(entry.name))
            return entry.builtin;
    }
    return std::nullopt;
}

double SquareRoot(double x)
{
    // Minus zero is not below 0.0, so it passes this test and reaches the root.
    if (x < 0.0)
        RaiseStandard(ErrorNumber::InvalidArgument);
    // The root of minus zero is shown as plain zero.
    return std::sqrt(x) + 0.0;
}

double Exponential(double x)
{
    const double result = std::exp(x);
    // exp(710) is beyond the range of a double and comes back infinite, so it raises Overflow. A
    // very negative x merely underflows to zero and is returned.
    if (!std::isfinite(result))
        RaiseStandard(ErrorNumber::Overflow);
    return result;
}

double NaturalLogarithm(double x)
{
    // Zero is refused together with the negatives, since std::log would give minus infinity for
    // it.
    if (x <= 0.0)
        RaiseStandard(ErrorNumber::InvalidArgument);
    return std::log(x);
}

// The integral argument as the plain digits the column operations read.
QString IntegerText(Evaluator &evaluator, QStringView argument)
{
    return TextFromNumber(evaluator.IntegerArgument(argument), evaluator.marks());
}

double SurvivorsAt(Evaluator &evaluator, QStringView argument)
{
    const QString text = IntegerText(evaluator, argument);
    // The text is read back with the marks it was written with; the two calls must use the same
    // pair.
    const std::int32_t age = ToInt32(NumberFromText(text, evaluator.marks()));
    return evaluator.lifeTable().At(age);
}

} // namespace

double Factorial(double x, RegionalMarks marks)
{
    // A fraction cannot survive the conversion: whatever integer 2.5 turns into, it differs from
    // x, and the error quotes x in the given marks.
    const std::int32_t integer = ToInt32(x);
    if (double(integer) != x) {
        Raise(ErrorNumber::ErrExpression, QStringLiteral("Factorial"),
              QStringLiteral("Το όρισμα στην Factorial(") + GeneralFormat(x, marks)
                  + QStringLiteral(")") + QStringLiteral(" δεν είναι ακέραιος"));
    }
    double product = 1.0;
    // Multiplies downwards from x: for 4 the product runs 4, 12, 24 and the loop ends at x = 1. An
    // x of 1 or below skips the loop and gives 1. The product is checked at each step, as 171! no
    // longer fits a double.
    while (x > 1.0) {
        product = CheckedMultiply(product, x);
        x = CheckedSubtract(x, 1.0);
    }
    return product;
}

// The name is looked up before the argument is touched, so an unknown name returns nullopt without
// evaluating the argument or raising any error from it.
std::optional<double> CallBuiltin(Evaluator &evaluator, QStringView lowerName, QStringView argument)
{
    const std::optional<Builtin> builtin = Lookup(lowerName);
    if (!builtin)
        return std::nullopt;

    const LifeTable &lx = evaluator.lifeTable();
    switch (*builtin) {
    case Builtin::Sin:
        // The trigonometric functions work in radians, as the standard library does.
        return std::sin(evaluator.EvaluateExpression(argument));
    case Builtin::Cos:
        return std::cos(evaluator.EvaluateExpression(argument));
    case Builtin::Tan:
        return std::tan(evaluator.EvaluateExpression(argument));
    case Builtin::Atn:
        return std::atan(evaluator.EvaluateExpression(argument));
    case Builtin::Sqr:
        return SquareRoot(evaluator.EvaluateExpression(argument));
    case Builtin::Exp:
        return Exponential(evaluator.EvaluateExpression(argument));
    case Builtin::Log:
        return NaturalLogarithm(evaluator.EvaluateExpression(argument));
    case Builtin::Factorial:
        return Factorial(evaluator.EvaluateExpression(argument), evaluator.marks());
    case Builtin::L:
        return SurvivorsAt(evaluator, argument);
    case Builtin::Q:
        // The column functions take the age as text, so the argument is first evaluated, required
        // to be an integer and written out again.
        return getq(lx, IntegerText(evaluator, argument));
    case Builtin::D:
        return getD(lx, IntegerText(evaluator, argument));
    case Builtin::N:
        return getN(lx, IntegerText(evaluator, argument));
    case Builtin::S:
        return getS(lx, IntegerText(evaluator, argument));
    case Builtin::C:
        return getC(lx, IntegerText(evaluator, argument));
    case Builtin::M:
        return getM(lx, IntegerText(evaluator, argument));
    case Builtin::R:
        return getR(lx, IntegerText(evaluator, argument));
    case Builtin::Ax:
        return getAx(evaluator, IntegerText(evaluator, argument));
    case Builtin::Annuity:
        // The argument goes on unevaluated because a text such as 40:10 is two expressions, not
        // one; getAnnuity finds the colons and evaluates the parts in its own order.
        return getAnnuity(evaluator, argument);
    case Builtin::Axn1:
        return getAxn1(evaluator, argument);
    case Builtin::Axn:
        return getAxn(evaluator, argument);
    case Builtin::Ax1n:
        return getAx1n(evaluator, argument);
    }
    // Every enumerator returns from its case above, so control does not get here for a name found
    // in the table.
    return std::nullopt;
}

} // namespace dalvino::reference
