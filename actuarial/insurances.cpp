#include "actuarial/insurances.h"

#include "actuarial/basis.h"
#include "actuarial/commutation.h"
#include "actuarial/formedcolumns.h"
#include "numeric/floatstatus.h"

namespace dalvino {

namespace {

// D at the age of valuation with its own exponent.
StepResult DiscountedLivesAt(const Basis &basis, ValuationAge x)
{
    const StepResult lives = basis.Table().Lives(x.index);
    if (lives.failed())
        return lives;
    const StepResult discount = PowerStep(basis.InterestFactor(), x.exponent);
    if (discount.failed())
        return discount;
    return lives.value / discount.value;
}

Checked<double> DeathsSum(const Basis &basis, std::int16_t x, std::int16_t last)
{
    // The sum to the end of the table is M_x, term for term.
    if (last == basis.Omega())
        return ColumnAt(basis, Column::M, x);
    return AddDiscountedDeaths(basis, x, last, 0.0);
}

} // namespace

Checked<double> TermInsurance(const Basis &basis, std::int16_t x, std::int16_t last)
{
    return DivideStep(DeathsSum(basis, x, last), ColumnAt(basis, Column::D, x));
}

Checked<double> PureEndowment(const Basis &basis, std::int16_t k, ValuationAge x)
{
    const LifeTable &lx = basis.Table();
    // The age of valuation is never narrowed to 16 bits here.
    if (!lx.HoldsAge(k) || !lx.HoldsAge(x.index))
        return Failure{ErrorNumber::SubscriptOutOfRange};
    return DivideStep(ColumnAt(basis, Column::D, k), DiscountedLivesAt(basis, x));
}

Checked<double> EndowmentInsurance(const Basis &basis, std::int16_t x, std::int16_t last, std::int16_t k,
                                   ValuationAge valuation)
{
    const LifeTable &lx = basis.Table();
    const StepResult deaths = DeathsSum(basis, x, last);
    if (deaths.failed())
        return deaths;
    if (!lx.HoldsAge(k) || !lx.HoldsAge(valuation.index) || !lx.HoldsAge(x))
        return Failure{ErrorNumber::SubscriptOutOfRange};
    // The pure endowment and the term insurance are each divided by D_x and
    // then added, which is not the same in the last bits as (S + D_k) / D_x.
    const StepResult endowment = DivideStep(ColumnAt(basis, Column::D, k), DiscountedLivesAt(basis, valuation));
    if (endowment.failed())
        return endowment;
    const StepResult term = DivideStep(deaths, ColumnAt(basis, Column::D, x));
    return AddStep(term, endowment);
}

double TermInsurance(const LifeTable &lx, std::int16_t x, std::int16_t last)
{
    return OnBasisOf(lx, [&](const Basis &basis) { return ValueOrRaise(TermInsurance(basis, x, last)); });
}

double PureEndowment(const LifeTable &lx, std::int16_t k, ValuationAge x)
{
    return OnBasisOf(lx, [&](const Basis &basis) { return ValueOrRaise(PureEndowment(basis, k, x)); });
}

double EndowmentInsurance(const LifeTable &lx, std::int16_t x, std::int16_t last, std::int16_t k,
                          ValuationAge valuation)
{
    return OnBasisOf(lx,
                     [&](const Basis &basis) { return ValueOrRaise(EndowmentInsurance(basis, x, last, k, valuation)); });
}

} // namespace dalvino
