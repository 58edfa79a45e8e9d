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
std::int16_t NextAge(std::int16_t i)
{
    if (i == std::numeric_limits<std::int16_t>::max()) [[unlikely]]
        RaiseStandard(ErrorNumber::Overflow);
    return static_cast<std::int16_t>(i + 1);
}

} // namespace

void AddDiscountedLives(const Basis &basis, std::int16_t first, std::int16_t last, double &sum)
{
    const LifeTable &lx = basis.Table();
    const double factor = basis.InterestFactor();
    double running = sum;
    // The counter is stepped in Int16 arithmetic, as every age is.
    for (std::int16_t i = first; i <= last; i = NextAge(i)) {
        const double lives = lx.At(i);
        const double discount = Power(factor, i);
        running = CheckedAdd(CheckedDivide(lives, discount), running);
    }
    sum = running;
}

void AddDiscountedDeaths(const Basis &basis, std::int16_t first, std::int16_t last, double &sum)
{
    const LifeTable &lx = basis.Table();
    const double factor = basis.InterestFactor();
    double running = sum;
    for (std::int16_t i = first; i <= last; i = NextAge(i)) {
        const double lives = lx.At(i);
        const std::int16_t next = NextAge(i);
        const double deaths = CheckedSubtract(lives, lx.At(next));
        // Deaths in the year of age i are paid for at its end, age i + 1.
        const double discount = Power(factor, next);
        running = CheckedAdd(CheckedDivide(deaths, discount), running);
    }
    sum = running;
}

double DiscountedLives(const Basis &basis, std::int32_t age)
{
    const double lives = basis.Table().At(age);
    return CheckedDivide(lives, Power(basis.InterestFactor(), age));
}

double getq(const Basis &basis, std::int16_t x)
{
    const LifeTable &lx = basis.Table();
    const std::int16_t x1 = AddInt16(x, 1);
    lx.CheckIndex(x1);
    lx.CheckIndex(x);
    const double q = CheckedSubtract(1.0, CheckedDivide(lx.At(x1), lx.At(x)));
    return RoundHalfEven(CheckedMultiply(q, 1000.0), 3);
}

double getD(const Basis &basis, std::int16_t x)
{
    return DiscountedLives(basis, x);
}

double getN(const Basis &basis, std::int16_t x)
{
    double sum = 0.0;
    AddDiscountedLives(basis, x, basis.Omega(), sum);
    return sum;
}

double getS(const Basis &basis, std::int16_t x)
{
    // One running sum over every D_j of every N_i: adding the finished N
    // values instead would round differently in the last digits.
    const std::int16_t omega = basis.Omega();
    double sum = 0.0;
    for (std::int16_t i = x; i <= omega; i = NextAge(i))
        AddDiscountedLives(basis, i, omega, sum);
    return sum;
}

double getC(const Basis &basis, std::int16_t x)
{
    const LifeTable &lx = basis.Table();
    const double lives = lx.At(x);
    // x is tested before x + 1 is formed, so the last Int16 age is out of
    // range rather than an overflow.
    const std::int16_t x1 = AddInt16(x, 1);
    const double deaths = CheckedSubtract(lives, lx.At(x1));
    return CheckedDivide(deaths, Power(basis.InterestFactor(), x1));
}

double getM(const Basis &basis, std::int16_t x)
{
    double sum = 0.0;
    AddDiscountedDeaths(basis, x, basis.Omega(), sum);
    return sum;
}

double getR(const Basis &basis, std::int16_t x)
{
    const std::int16_t omega = basis.Omega();
    double sum = 0.0;
    for (std::int16_t i = x; i <= omega; i = NextAge(i))
        AddDiscountedDeaths(basis, i, omega, sum);
    return sum;
}

double getq(const LifeTable &lx, std::int16_t x)
{
    return OnBasisOf(lx, [x](const Basis &basis) { return getq(basis, x); });
}
double getD(const LifeTable &lx, std::int16_t x)
{
    return OnBasisOf(lx, [x](const Basis &basis) { return getD(basis, x); });
}
double getN(const LifeTable &lx, std::int16_t x)
{
    return OnBasisOf(lx, [x](const Basis &basis) { return getN(basis, x); });
}
double getS(const LifeTable &lx, std::int16_t x)
{
    return OnBasisOf(lx, [x](const Basis &basis) { return getS(basis, x); });
}
double getC(const LifeTable &lx, std::int16_t x)
{
    return OnBasisOf(lx, [x](const Basis &basis) { return getC(basis, x); });
}
double getM(const LifeTable &lx, std::int16_t x)
{
    return OnBasisOf(lx, [x](const Basis &basis) { return getM(basis, x); });
}
double getR(const LifeTable &lx, std::int16_t x)
{
    return OnBasisOf(lx, [x](const Basis &basis) { return getR(basis, x); });
}

} // namespace dalvino
