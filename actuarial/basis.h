#pragma once

#include "actuarial/formedcolumns.h"
#include "actuarial/interestrate.h"
#include "actuarial/lifetable.h"

#include <cstdint>
#include <memory>

namespace dalvino {

// The technical basis of every actuarial value: a life table and a rate of
// interest, with the commutation columns that they give, formed once when
// the basis is made. A basis never changes; calculations share one by
// reference (or by a shared pointer, as long as any of them may need it),
// so its columns are never formed twice.
class Basis {
public:
    Basis(LifeTable table, InterestRate rate);
    Basis(const Basis &) = delete;
    Basis &operator=(const Basis &) = delete;

    const LifeTable &Table() const { return table_; }
    const InterestRate &Rate() const { return rate_; }
    // 1 + i, the base of every discount power.
    double InterestFactor() const { return rate_.factor; }
    // ω, the last age with lives, where every sum ends.
    std::int16_t Omega() const { return table_.Omega(); }
    const FormedColumns &Columns() const { return columns_; }
    // The built-in table at 4.25 %.
    bool IsDefault() const { return table_.HoldsBuiltinTable() && rate_.factor == INTEREST_FACTOR; }

private:
    LifeTable table_;
    InterestRate rate_;
    // Formed from the two above, so declared after them.
    FormedColumns columns_;
};

// PM 60/64 at 4.25 %: made at its first use, once for the whole program.
const std::shared_ptr<const Basis> &DefaultBasis();

// Runs `use` on the basis that a table given alone stands for: the default
// basis for the built-in table, else that table at 4.25 %, made for this one
// use. Today's callers name a table and no rate.
template <typename Use>
decltype(auto) OnBasisOf(const LifeTable &lx, Use &&use)
{
    if (lx.HoldsBuiltinTable())
        return use(*DefaultBasis());
    const Basis basis(lx, kDefaultRate);
    return use(basis);
}

} // namespace dalvino
