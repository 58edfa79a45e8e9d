#include "actuarial/commutation.h"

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

void AddDiscountedLives(const LifeTable &lx, std::int16_t first, std::int16_t last, double &sum)
{
    double running = sum;
    // The counter is stepped in Int16 arithmetic, as every age is.
    for (std::int16_t i = first; i <= last; i = NextAge(i)) {
        const double lives = lx.At(i);
        const double discount = Power(INTEREST_FACTOR, i);
        running = CheckedAdd(CheckedDivide(lives, discount), running);
    }
    sum = running;
}

void AddDiscountedDeaths(const LifeTable &lx, std::int16_t first, std::int16_t last, double &sum)
{
    double running = sum;
    for (std::int16_t i = first; i <= last; i = NextAge(i)) {
        const double lives = lx.At(i);
        const std::int16_t next = NextAge(i);
        const double deaths = CheckedSubtract(lives, lx.At(next));
        // Deaths in the year of age i are paid for at its end, age i + 1.
        const double discount = Power(INTEREST_FACTOR, next);
        running = CheckedAdd(CheckedDivide(deaths, discount), running);
    }
    sum = running;
}

double DiscountedLives(const LifeTable &lx, std::int32_t age)
{
    const double lives = lx.At(age);
    return CheckedDivide(lives, Power(INTEREST_FACTOR, age));
}

double getq(const LifeTable &lx, std::int16_t x)
{
    const std::int16_t x1 = AddInt16(x, 1);
    LifeTable::CheckIndex(x1);
    LifeTable::CheckIndex(x);
    const double q = CheckedSubtract(1.0, CheckedDivide(lx.At(x1), lx.At(x)));
    return RoundHalfEven(CheckedMultiply(q, 1000.0), 3);
}

double getD(const LifeTable &lx, std::int16_t x)
{
    return DiscountedLives(lx, x);
}

double getN(const LifeTable &lx, std::int16_t x)
{
    double sum = 0.0;
    AddDiscountedLives(lx, x, OMEGA, sum);
    return sum;
}

double getS(const LifeTable &lx, std::int16_t x)
{
    // One running sum over every D_j of every N_i: adding the finished N
    // values instead would round differently in the last digits.
    double sum = 0.0;
    for (std::int16_t i = x; i <= OMEGA; i = NextAge(i))
        AddDiscountedLives(lx, i, OMEGA, sum);
    return sum;
}

double getC(const LifeTable &lx, std::int16_t x)
{
    const double lives = lx.At(x);
    // x is tested before x + 1 is formed, so the last Int16 age is out of
    // range rather than an overflow.
    const std::int16_t x1 = AddInt16(x, 1);
    const double deaths = CheckedSubtract(lives, lx.At(x1));
    return CheckedDivide(deaths, Power(INTEREST_FACTOR, x1));
}

double getM(const LifeTable &lx, std::int16_t x)
{
    double sum = 0.0;
    AddDiscountedDeaths(lx, x, OMEGA, sum);
    return sum;
}

double getR(const LifeTable &lx, std::int16_t x)
{
    double sum = 0.0;
    for (std::int16_t i = x; i <= OMEGA; i = NextAge(i))
        AddDiscountedDeaths(lx, i, OMEGA, sum);
    return sum;
}

} // namespace dalvino
