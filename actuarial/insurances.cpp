#include "actuarial/insurances.h"

#include "actuarial/basis.h"
#include "actuarial/commutation.h"
#include "actuarial/formedcolumns.h"
#include "numeric/floatstatus.h"

namespace dalvino {

namespace {

// D at the age of valuation with its own exponent.
double DiscountedLivesAt(const Basis &basis, ValuationAge x)
{
    const double lives = basis.Table().At(x.index);
    return lives / Power(basis.InterestFactor(), x.exponent);
}

double DeathsSum(const Basis &basis, std::int16_t x, std::int16_t last)
{
    // The sum to the end of the table is M_x, term for term.
    if (last == basis.Omega())
        return ColumnAt(basis, Column::M, x);
    double deaths = 0.0;
    AddDiscountedDeaths(basis, x, last, deaths);
    return deaths;
}

} // namespace

double TermInsurance(const Basis &basis, std::int16_t x, std::int16_t last)
{
    const double deaths = DeathsSum(basis, x, last);
    return CheckedDivide(deaths, ColumnAt(basis, Column::D, x));
}

double PureEndowment(const Basis &basis, std::int16_t k, ValuationAge x)
{
    const LifeTable &lx = basis.Table();
    lx.CheckIndex(k);
    // The age of valuation is never narrowed to 16 bits here.
    lx.CheckIndex(x.index);
    const double survivors = ColumnAt(basis, Column::D, k);
    return CheckedDivide(survivors, DiscountedLivesAt(basis, x));
}

double EndowmentInsurance(const Basis &basis, std::int16_t x, std::int16_t last, std::int16_t k,
                          ValuationAge valuation)
{
    const LifeTable &lx = basis.Table();
    const double deaths = DeathsSum(basis, x, last);
    lx.CheckIndex(k);
    lx.CheckIndex(valuation.index);
    lx.CheckIndex(x);
    // The pure endowment and the term insurance are each divided by D_x and
    // then added, which is not the same in the last bits as (S + D_k) / D_x.
    const double endowment = CheckedDivide(ColumnAt(basis, Column::D, k), DiscountedLivesAt(basis, valuation));
    const double term = CheckedDivide(deaths, ColumnAt(basis, Column::D, x));
    return CheckedAdd(term, endowment);
}

double TermInsurance(const LifeTable &lx, std::int16_t x, std::int16_t last)
{
    return OnBasisOf(lx, [&](const Basis &basis) { return TermInsurance(basis, x, last); });
}

double PureEndowment(const LifeTable &lx, std::int16_t k, ValuationAge x)
{
    return OnBasisOf(lx, [&](const Basis &basis) { return PureEndowment(basis, k, x); });
}

double EndowmentInsurance(const LifeTable &lx, std::int16_t x, std::int16_t last, std::int16_t k,
                          ValuationAge valuation)
{
    return OnBasisOf(lx, [&](const Basis &basis) { return EndowmentInsurance(basis, x, last, k, valuation); });
}

} // namespace dalvino
