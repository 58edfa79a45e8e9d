#pragma once

#include "actuarial/lifetable.h"

#include <array>
#include <cstdint>
#include <optional>

namespace dalvino {

enum class Column { q, D, N, S, C, M, R };

// The value of a column at an age x, as the commutation operations compute
// it. For the built-in table the columns at the ages 0 to 107 are read from
// the columns formed once; any other age or table is computed afresh.
double ColumnAt(const LifeTable &lx, Column column, std::int16_t x);

// The seven columns at every age of one table, formed by the very steps that
// the commutation operations take, in their order: each value is
// bit-identical to a fresh computation. An age at which a column fails holds
// nothing, and is computed afresh to raise its error.
class FormedColumns {
public:
    explicit FormedColumns(const LifeTable &lx);

    std::optional<double> At(Column column, std::int16_t x) const;

    // The columns of the built-in table, formed at first use.
    static const FormedColumns &OfBuiltinTable();

private:
    using Values = std::array<std::optional<double>, LifeTable::kSize>;
    Values &ValuesOf(Column column) { return columns_[std::size_t(column)]; }
    const Values &ValuesOf(Column column) const { return columns_[std::size_t(column)]; }
    void FormSums();

    std::array<Values, 7> columns_{};
};

// The column computed afresh by its commutation operation.
double FreshColumn(const LifeTable &lx, Column column, std::int16_t x);

} // namespace dalvino
