#pragma once

#include "numeric/checked.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace dalvino {

class Basis;
class LifeTable;

enum class Column { q, D, N, S, C, M, R };

// The value of a column at an age x on a basis, as the commutation
// operations compute it: read from the basis's formed columns at the ages of
// its table, computed afresh at any other age (where it is 0 or an error).
Checked<double> ColumnAt(const Basis &basis, Column column, std::int16_t x);

// The column computed afresh by its commutation operation.
Checked<double> FreshColumn(const Basis &basis, Column column, std::int16_t x);

// The seven columns at every age of a basis's table, from its first age to
// the age after ω, formed by the very steps that the commutation operations
// take, in their order: each value is bit-identical to a fresh computation.
// An age at which a column fails holds nothing, and is computed afresh to
// give its error.
class FormedColumns {
public:
    // Reads the table and the rate of the basis, and nothing else of it.
    explicit FormedColumns(const Basis &basis);

    std::optional<double> At(Column column, std::int16_t x) const
    {
        const auto index = std::size_t(std::uint32_t(std::int32_t(x)) - std::uint32_t(firstAge_));
        const Values &values = columns_[std::size_t(column)];
        if (index >= values.size())
            return std::nullopt;
        return values[index];
    }

    // The columns of the built-in table at 4.25 %, those of the default basis.
    static const FormedColumns &OfBuiltinTable();

private:
    using Values = std::vector<std::optional<double>>;
    Values &ValuesOf(Column column) { return columns_[std::size_t(column)]; }
    void FormSums(const Basis &basis);

    std::int16_t firstAge_ = 0;
    std::array<Values, 7> columns_{};
};

// Today's signatures, for a table alone: the built-in table stands for the
// default basis and reads its formed columns, any other table is read at
// 4.25 % (see OnBasisOf); they raise the error.
double ColumnAt(const LifeTable &lx, Column column, std::int16_t x);
double FreshColumn(const LifeTable &lx, Column column, std::int16_t x);

} // namespace dalvino
