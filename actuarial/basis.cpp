/*
 * Builds a basis, columns included, and keeps one default basis for all callers.
 */
#include "actuarial/basis.h"

#include <utility>

namespace dalvino {

Basis::Basis(LifeTable table, InterestRate rate)
    : table_(std::move(table)), rate_(rate), columns_(*this)
{
}

const std::shared_ptr<const Basis> &DefaultBasis()
{
    // Concurrent first calls wait for one initialisation; if it throws, the next call retries.
    static const std::shared_ptr<const Basis> basis = [] {
        LifeTable lx;
        LoadLifeTable(lx);
        return std::make_shared<const Basis>(std::move(lx), kDefaultRate);
    }();
    return basis;
}

} // namespace dalvino
