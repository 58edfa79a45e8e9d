#include "actuarial/annuities.h"

#include "actuarial/commutation.h"
#include "actuarial/formedcolumns.h"
#include "actuarial/lifetable.h"
#include "numeric/floatstatus.h"

namespace dalvino {

double AnnuityValue(const LifeTable &lx, std::int16_t x, std::int16_t first, std::int16_t last)
{
    double sum = 0.0;
    // The sum to the end of the table from the age of valuation is N_x, term
    // for term.
    if (first == x && last == OMEGA)
        sum = ColumnAt(lx, Column::N, x);
    else
        AddDiscountedLives(lx, first, last, sum);
    return CheckedDivide(sum, ColumnAt(lx, Column::D, x));
}

} // namespace dalvino
