#include "actuarial/annuities.h"

#include "actuarial/basis.h"
#include "actuarial/commutation.h"
#include "actuarial/formedcolumns.h"
#include "numeric/floatstatus.h"

namespace dalvino {

double AnnuityValue(const Basis &basis, std::int16_t x, std::int16_t first, std::int16_t last)
{
    double sum = 0.0;
    // The sum to the end of the table from the age of valuation is N_x, term
    // for term.
    if (first == x && last == basis.Omega())
        sum = ColumnAt(basis, Column::N, x);
    else
        AddDiscountedLives(basis, first, last, sum);
    return CheckedDivide(sum, ColumnAt(basis, Column::D, x));
}

double AnnuityValue(const LifeTable &lx, std::int16_t x, std::int16_t first, std::int16_t last)
{
    return OnBasisOf(lx, [&](const Basis &basis) { return AnnuityValue(basis, x, first, last); });
}

} // namespace dalvino
