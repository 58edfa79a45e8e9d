#include "actuarial/insurances.h"

#include "actuarial/commutation.h"
#include "actuarial/formedcolumns.h"
#include "actuarial/lifetable.h"
#include "numeric/floatstatus.h"

namespace dalvino {

namespace {

// D at the age of valuation with its own exponent.
double DiscountedLivesAt(const LifeTable &lx, ValuationAge x)
{
    const double lives = lx.At(x.index);
    return lives / Power(INTEREST_FACTOR, x.exponent);
}

double DeathsSum(const LifeTable &lx, std::int16_t x, std::int16_t last)
{
    // The sum to the end of the table is M_x, term for term.
    if (last == OMEGA)
        return ColumnAt(lx, Column::M, x);
    double deaths = 0.0;
    AddDiscountedDeaths(lx, x, last, deaths);
    return deaths;
}

} // namespace

double TermInsurance(const LifeTable &lx, std::int16_t x, std::int16_t last)
{
    const double deaths = DeathsSum(lx, x, last);
    return CheckedDivide(deaths, ColumnAt(lx, Column::D, x));
}

double PureEndowment(const LifeTable &lx, std::int16_t k, ValuationAge x)
{
    LifeTable::CheckIndex(k);
    // The age of valuation is never narrowed to 16 bits here.
    LifeTable::CheckIndex(x.index);
    const double survivors = ColumnAt(lx, Column::D, k);
    return CheckedDivide(survivors, DiscountedLivesAt(lx, x));
}

double EndowmentInsurance(const LifeTable &lx, std::int16_t x, std::int16_t last, std::int16_t k,
                          ValuationAge valuation)
{
    const double deaths = DeathsSum(lx, x, last);
    LifeTable::CheckIndex(k);
    LifeTable::CheckIndex(valuation.index);
    LifeTable::CheckIndex(x);
    // The pure endowment and the term insurance are each divided by D_x and
    // then added, which is not the same in the last bits as (S + D_k) / D_x.
    const double endowment = CheckedDivide(ColumnAt(lx, Column::D, k), DiscountedLivesAt(lx, valuation));
    const double term = CheckedDivide(deaths, ColumnAt(lx, Column::D, x));
    return CheckedAdd(term, endowment);
}

} // namespace dalvino
