#include "reference/annuities.h"

#include "reference/commutation.h"
#include "actuarial/lifetable.h"
#include "numeric/calcerror.h"
#include "numeric/conversions.h"
#include "reference/evaluator.h"
#include "numeric/floatstatus.h"

#include <algorithm>
#include <limits>

namespace dalvino::reference {

namespace {

QString MissingIntegerArgument()
{
    return QStringLiteral("Απουσία ακεραίου ορίσματος");
}

// a = Σ l_i v^i / D_x over the payment ages first … last. The divisor is D at
// the age of valuation, also when the payments begin later.
double AnnuityValue(const LifeTable &lx, std::int16_t x, std::int16_t first, std::int16_t last)
{
    double sum = 0.0;
    AddDiscountedLives(lx, first, last, sum);
    return CheckedDivide(sum, DiscountedLives(lx, x));
}

} // namespace

std::int16_t ColonPosition(const Evaluator &evaluator, QStringView text, std::int16_t from)
{
    const qsizetype index = evaluator.IndexOfColon(text, from - 1);
    if (index < 0)
        return 0;
    // A position beyond the Int32 range is beyond the Int16 range as well.
    return ToInt16(static_cast<std::int32_t>(
        std::min<qsizetype>(index + 1, std::numeric_limits<std::int32_t>::max())));
}

void RaiseMissingLeadingArgument()
{
    Raise(ErrorNumber::ErrExpression, QString(), u' ' + MissingIntegerArgument() + u' ');
}

void RaiseMissingMiddleArgument()
{
    Raise(ErrorNumber::ErrExpression, QString(), MissingIntegerArgument() + u' ');
}

void RaiseMissingTermArgument(QStringView argument)
{
    Raise(ErrorNumber::ErrExpression, QStringLiteral("a"),
          MissingIntegerArgument() + QStringLiteral(" στην a(") + GeneralFormat(argument) + u')');
}

double getAnnuity(Evaluator &evaluator, QStringView argument)
{
    const LifeTable &lx = evaluator.lifeTable();

    // Both colon errors come before any part is evaluated.
    const std::int16_t pos = ColonPosition(evaluator, argument, 1);
    if (pos == 1)
        RaiseMissingLeadingArgument();
    const std::int16_t pos2 = ColonPosition(evaluator, argument, AddInt16(pos, 1));
    if (pos2 == AddInt16(pos, 1))
        RaiseMissingMiddleArgument();

    if (pos == 0) {
        // a(x): whole life.
        const std::int16_t x = ToInt16(evaluator.IntegerArgument(argument));
        return AnnuityValue(lx, x, x, OMEGA);
    }

    if (pos2 == 0) {
        // a(x:n): n payments from age x. x is read before the term is looked
        // at, so an age out of range wins over a missing term.
        const std::int16_t x = ToInt16(evaluator.IntegerArgument(argument.first(pos - 1)));
        const QStringView rest = argument.sliced(pos);
        if (rest.isEmpty())
            RaiseMissingTermArgument(argument);
        const double n = evaluator.IntegerArgument(rest);
        const std::int16_t end = ToInt16(n + x);
        const std::int16_t last = SubtractInt16(end, 1);
        return AnnuityValue(lx, x, x, last);
    }

    // a(x:y:n) and a(x:y:): payments from age y, valued at age x. Any
    // further colon belongs to the n part.
    const double xValue = evaluator.IntegerArgument(argument.first(pos - 1));
    const double yValue = evaluator.IntegerArgument(argument.sliced(pos, pos2 - pos - 1));
    const QStringView nPart = argument.sliced(pos2);
    const double nValue = evaluator.EvaluateExpression(nPart);

    // The integer test of an integer argument, with the message that quotes
    // the whole argument.
    const RegionalMarks marks = evaluator.marks();
    const QString nText = TextFromNumber(nValue, marks);
    const std::int32_t nInteger = ToInt32(NumberFromText(nText, marks));
    if (NumberFromText(nText, marks) != nInteger)
        RaiseMissingTermArgument(argument);

    const std::int16_t x = ToInt16(xValue);
    const std::int16_t y = ToInt16(yValue);
    // With n left out the payments run to the end of the table.
    const std::int16_t end = nPart.isEmpty() ? std::int16_t(OMEGA + 1) : ToInt16(nValue + y);
    const std::int16_t last = SubtractInt16(end, 1);
    return AnnuityValue(lx, x, y, last);
}

} // namespace dalvino::reference
