#include "actuarial/commutation.h"

#include "actuarial/basis.h"
#include "actuarial/lifetable.h"
#include "numeric/calcerror.h"
#include "numeric/floatstatus.h"
#include "numeric/integers.h"

#include <limits>

namespace dalvino {

namespace {

// i + 1 for an Int16 age or loop counter; past 32767 it is an overflow.
// The loops step once per term, so the step is kept out of a call.
Checked<std::int16_t> NextAge(std::int16_t i)
{
    if (i == std::numeric_limits<std::int16_t>::max()) [[unlikely]]
        return Failure{ErrorNumber::Overflow};
    return static_cast<std::int16_t>(i + 1);
}

// The sum over i = x … ω of what `add` sums from i to ω, as one running sum
// over every term: adding the finished column values instead (N for S, M for
// R) would round differently in the last digits.
Checked<double> SumOfSums(const Basis &basis, std::int16_t x,
                          Checked<double> (*add)(const Basis &, std::int16_t, std::int16_t, double))
{
    const std::int16_t omega = basis.Omega();
    double sum = 0.0;
    for (std::int16_t i = x; i <= omega;) {
        const Checked<double> added = add(basis, i, omega, sum);
        if (added.failed())
            return added;
        sum = added.value;
        const Checked<std::int16_t> next = NextAge(i);
        if (next.failed())
            return next.failure();
        i = next.value;
    }
    return sum;
}

} // namespace

Checked<double> AddDiscountedLives(const Basis &basis, std::int16_t first, std::int16_t last, double sum)
{
    const LifeTable &lx = basis.Table();
    const double factor = basis.InterestFactor();
    // The counter is stepped in Int16 arithmetic, as every age is.
    for (std::int16_t i = first; i <= last;) {
        const StepResult added = AddStep(DivideStep(lx.Lives(i), PowerStep(factor, i)), sum);
        if (added.failed()) [[unlikely]]
            return added;
        sum = added.value;
        const Checked<std::int16_t> next = NextAge(i);
        if (next.failed()) [[unlikely]]
            return next.failure();
        i = next.value;
    }
    return sum;
}

Checked<double> AddDiscountedDeaths(const Basis &basis, std::int16_t first, std::int16_t last, double sum)
{
    const LifeTable &lx = basis.Table();
    const double factor = basis.InterestFactor();
    for (std::int16_t i = first; i <= last;) {
        const StepResult lives = lx.Lives(i);
        if (lives.failed()) [[unlikely]]
            return lives;
        const Checked<std::int16_t> next = NextAge(i);
        if (next.failed()) [[unlikely]]
            return next.failure();
        const StepResult deaths = SubtractStep(lives, lx.Lives(next.value));
        // Deaths in the year of age i are paid for at its end, age i + 1.
        const StepResult added = AddStep(DivideStep(deaths, PowerStep(factor, next.value)), sum);
        if (added.failed()) [[unlikely]]
            return added;
        sum = added.value;
        i = next.value;
    }
    return sum;
}

Checked<double> DiscountedLives(const Basis &basis, std::int32_t age)
{
    return DivideStep(basis.Table().Lives(age), PowerStep(basis.InterestFactor(), age));
}

Checked<double> getq(const Basis &basis, std::int16_t x)
{
    const LifeTable &lx = basis.Table();
    const Checked<std::int16_t> x1 = AddInt16(x, 1);
    if (x1.failed())
        return x1.failure();
    // The age after is tested before the age itself.
    if (!lx.HoldsAge(x1.value) || !lx.HoldsAge(x))
        return Failure{ErrorNumber::SubscriptOutOfRange};
    const StepResult q = SubtractStep(1.0, DivideStep(lx.Lives(x1.value), lx.Lives(x)));
    const StepResult perThousand = MultiplyStep(q, 1000.0);
    if (perThousand.failed())
        return perThousand;
    return RoundHalfEven(perThousand.value, 3);
}

Checked<double> getD(const Basis &basis, std::int16_t x)
{
    return DiscountedLives(basis, x);
}

Checked<double> getN(const Basis &basis, std::int16_t x)
{
    return AddDiscountedLives(basis, x, basis.Omega(), 0.0);
}

Checked<double> getS(const Basis &basis, std::int16_t x)
{
    return SumOfSums(basis, x, AddDiscountedLives);
}

Checked<double> getC(const Basis &basis, std::int16_t x)
{
    const LifeTable &lx = basis.Table();
    const StepResult lives = lx.Lives(x);
    if (lives.failed())
        return lives;
    // x is tested before x + 1 is formed, so the last Int16 age is out of
    // range rather than an overflow.
    const Checked<std::int16_t> x1 = AddInt16(x, 1);
    if (x1.failed())
        return x1.failure();
    const StepResult deaths = SubtractStep(lives, lx.Lives(x1.value));
    return DivideStep(deaths, PowerStep(basis.InterestFactor(), x1.value));
}

Checked<double> getM(const Basis &basis, std::int16_t x)
{
    return AddDiscountedDeaths(basis, x, basis.Omega(), 0.0);
}

Checked<double> getR(const Basis &basis, std::int16_t x)
{
    return SumOfSums(basis, x, AddDiscountedDeaths);
}

double getq(const LifeTable &lx, std::int16_t x)
{
    return OnBasisOf(lx, [x](const Basis &basis) { return ValueOrRaise(getq(basis, x)); });
}
double getD(const LifeTable &lx, std::int16_t x)
{
    return OnBasisOf(lx, [x](const Basis &basis) { return ValueOrRaise(getD(basis, x)); });
}
double getN(const LifeTable &lx, std::int16_t x)
{
    return OnBasisOf(lx, [x](const Basis &basis) { return ValueOrRaise(getN(basis, x)); });
}
double getS(const LifeTable &lx, std::int16_t x)
{
    return OnBasisOf(lx, [x](const Basis &basis) { return ValueOrRaise(getS(basis, x)); });
}
double getC(const LifeTable &lx, std::int16_t x)
{
    return OnBasisOf(lx, [x](const Basis &basis) { return ValueOrRaise(getC(basis, x)); });
}
double getM(const LifeTable &lx, std::int16_t x)
{
    return OnBasisOf(lx, [x](const Basis &basis) { return ValueOrRaise(getM(basis, x)); });
}
double getR(const LifeTable &lx, std::int16_t x)
{
    return OnBasisOf(lx, [x](const Basis &basis) { return ValueOrRaise(getR(basis, x)); });
}

} // namespace dalvino
