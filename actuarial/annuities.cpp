#include "actuarial/annuities.h"

#include "actuarial/basis.h"
#include "actuarial/commutation.h"
#include "actuarial/formedcolumns.h"
#include "numeric/floatstatus.h"

namespace dalvino {

Checked<double> AnnuityValue(const Basis &basis, std::int16_t x, std::int16_t first, std::int16_t last)
{
    // The sum to the end of the table from the age of valuation is N_x, term
    // for term.
    const Checked<double> sum = first == x && last == basis.Omega() ? ColumnAt(basis, Column::N, x)
                                                                    : AddDiscountedLives(basis, first, last, 0.0);
    return DivideStep(sum, ColumnAt(basis, Column::D, x));
}

double AnnuityValue(const LifeTable &lx, std::int16_t x, std::int16_t first, std::int16_t last)
{
    return OnBasisOf(lx, [&](const Basis &basis) { return ValueOrRaise(AnnuityValue(basis, x, first, last)); });
}

} // namespace dalvino
