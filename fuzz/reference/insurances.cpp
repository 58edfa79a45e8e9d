#include "reference/insurances.h"

#include "reference/annuities.h"
#include "reference/commutation.h"
#include "actuarial/lifetable.h"
#include "numeric/conversions.h"
#include "reference/evaluator.h"
#include "numeric/floatstatus.h"

#include <QString>

namespace dalvino::reference {

namespace {

// The two parts of x:n, each the text of an integer. Their values are taken
// by evaluating these texts once more, so a constant named with the digits
// of an integer stands in for it.
struct AgeAndTerm {
    QString xText;
    QString nText;
    std::int16_t x = 0; // only when read with the age
};

enum class ReadAge { Yes, No };

AgeAndTerm ReadAgeAndTerm(Evaluator &evaluator, QStringView argument, ReadAge readAge)
{
    const std::int16_t pos = ColonPosition(evaluator, argument, 1);
    if (pos <= 1)
        RaiseMissingLeadingArgument();

    AgeAndTerm parts;
    parts.xText = TextFromNumber(evaluator.IntegerArgument(argument.first(pos - 1)), evaluator.marks());
    // The age is converted before the term is looked at, so an age out of
    // range wins over a missing term.
    if (readAge == ReadAge::Yes)
        parts.x = ToInt16(evaluator.EvaluateExpression(parts.xText));
    const QStringView rest = argument.sliced(pos);
    if (rest.isEmpty())
        RaiseMissingTermArgument(argument);
    // A further colon is no separator: it stays in the term's expression.
    parts.nText = TextFromNumber(evaluator.IntegerArgument(rest), evaluator.marks());
    return parts;
}

// D at the age of xText read directly as a number, not evaluated again.
double DiscountedLivesAtText(const LifeTable &lx, std::int32_t xi, const QString &xText, RegionalMarks marks)
{
    const double lives = lx.At(xi);
    return lives / Power(INTEREST_FACTOR, NumberFromText(xText, marks));
}

} // namespace

double getAx(Evaluator &evaluator, QStringView ageText)
{
    const LifeTable &lx = evaluator.lifeTable();
    const std::int16_t x =
        ToInt16(LeadingValue(TextFromNumber(evaluator.IntegerArgument(ageText), evaluator.marks())));
    double deaths = 0.0;
    AddDiscountedDeaths(lx, x, OMEGA, deaths);
    return CheckedDivide(deaths, DiscountedLives(lx, x));
}

double getAx1n(Evaluator &evaluator, QStringView argument)
{
    const LifeTable &lx = evaluator.lifeTable();
    const AgeAndTerm parts = ReadAgeAndTerm(evaluator, argument, ReadAge::Yes);
    const std::int16_t end = ToInt16(parts.x + evaluator.EvaluateExpression(parts.nText));
    const std::int16_t last = SubtractInt16(end, 1);
    double deaths = 0.0;
    AddDiscountedDeaths(lx, parts.x, last, deaths);
    return CheckedDivide(deaths, DiscountedLives(lx, parts.x));
}

double getAxn1(Evaluator &evaluator, QStringView argument)
{
    const LifeTable &lx = evaluator.lifeTable();
    const RegionalMarks marks = evaluator.marks();
    const AgeAndTerm parts = ReadAgeAndTerm(evaluator, argument, ReadAge::No);
    const double nValue = evaluator.EvaluateExpression(parts.nText);
    const double xValue = evaluator.EvaluateExpression(parts.xText);
    const std::int16_t k = ToInt16(CheckedAdd(nValue, xValue));
    LifeTable::CheckIndex(k);
    // The age of valuation is never narrowed to 16 bits here.
    const std::int32_t xi = ToInt32(NumberFromText(parts.xText, marks));
    LifeTable::CheckIndex(xi);
    const double survivors = DiscountedLives(lx, k);
    return CheckedDivide(survivors, DiscountedLivesAtText(lx, xi, parts.xText, marks));
}

double getAxn(Evaluator &evaluator, QStringView argument)
{
    const LifeTable &lx = evaluator.lifeTable();
    const RegionalMarks marks = evaluator.marks();
    const AgeAndTerm parts = ReadAgeAndTerm(evaluator, argument, ReadAge::Yes);
    const std::int16_t end = ToInt16(parts.x + evaluator.EvaluateExpression(parts.nText));
    // The age at maturity, formed a second time from the two texts.
    const double nValue = evaluator.EvaluateExpression(parts.nText);
    const double xValue = evaluator.EvaluateExpression(parts.xText);
    const std::int16_t k = ToInt16(nValue + xValue);
    const std::int16_t last = SubtractInt16(end, 1);

    double deaths = 0.0;
    AddDiscountedDeaths(lx, parts.x, last, deaths);

    LifeTable::CheckIndex(k);
    const std::int32_t xi = ToInt32(NumberFromText(parts.xText, marks));
    LifeTable::CheckIndex(xi);
    LifeTable::CheckIndex(parts.x);

    // The pure endowment and the term insurance are each divided by D_x and
    // then added, which is not the same in the last bits as (S + D_k) / D_x.
    const double endowment =
        CheckedDivide(DiscountedLives(lx, k), DiscountedLivesAtText(lx, xi, parts.xText, marks));
    const double term = CheckedDivide(deaths, DiscountedLives(lx, parts.x));
    return CheckedAdd(term, endowment);
}

} // namespace dalvino::reference
