#include "actuarial/formedcolumns.h"

#include "actuarial/commutation.h"
#include "numeric/calcerror.h"
#include "numeric/floatstatus.h"

namespace dalvino {

namespace {

template <typename Compute>
std::optional<double> ValueOrNothing(Compute compute)
{
    try {
        return compute();
    } catch (const CalcError &) {
        return std::nullopt;
    }
}

} // namespace

double FreshColumn(const LifeTable &lx, Column column, std::int16_t x)
{
    switch (column) {
    case Column::q:
        return getq(lx, x);
    case Column::D:
        return getD(lx, x);
    case Column::N:
        return getN(lx, x);
    case Column::S:
        return getS(lx, x);
    case Column::C:
        return getC(lx, x);
    case Column::M:
        return getM(lx, x);
    case Column::R:
        return getR(lx, x);
    }
    return getD(lx, x);
}

FormedColumns::FormedColumns(const LifeTable &lx)
{
    for (std::int16_t x = 0; x < LifeTable::kSize; ++x) {
        for (Column column : {Column::q, Column::D, Column::C})
            ValuesOf(column)[std::size_t(x)] = ValueOrNothing([&] { return FreshColumn(lx, column, x); });
    }
    FormSums();
}

void FormedColumns::FormSums()
{
    // The sums add the very terms D_j and C_j, one at a time in ascending
    // order of age, each as term + sum with the float-status check, as the
    // commutation operations do. Without every term they are left unformed.
    const Values &d = ValuesOf(Column::D);
    const Values &c = ValuesOf(Column::C);
    for (std::int16_t j = 0; j <= OMEGA; ++j) {
        if (!d[std::size_t(j)] || !c[std::size_t(j)])
            return;
    }
    const auto formSum = [](const Values &terms, std::int16_t first) {
        double sum = 0.0;
        for (std::int16_t j = first; j <= OMEGA; ++j)
            sum = CheckedAdd(*terms[std::size_t(j)], sum);
        return sum;
    };
    const auto formSumOfSums = [](const Values &terms, std::int16_t first) {
        double sum = 0.0;
        for (std::int16_t i = first; i <= OMEGA; ++i) {
            for (std::int16_t j = i; j <= OMEGA; ++j)
                sum = CheckedAdd(*terms[std::size_t(j)], sum);
        }
        return sum;
    };
    for (std::int16_t x = 0; x < LifeTable::kSize; ++x) {
        ValuesOf(Column::N)[std::size_t(x)] = ValueOrNothing([&] { return formSum(d, x); });
        ValuesOf(Column::M)[std::size_t(x)] = ValueOrNothing([&] { return formSum(c, x); });
        ValuesOf(Column::S)[std::size_t(x)] = ValueOrNothing([&] { return formSumOfSums(d, x); });
        ValuesOf(Column::R)[std::size_t(x)] = ValueOrNothing([&] { return formSumOfSums(c, x); });
    }
}

std::optional<double> FormedColumns::At(Column column, std::int16_t x) const
{
    if (x < 0 || x >= LifeTable::kSize)
        return std::nullopt;
    return ValuesOf(column)[std::size_t(x)];
}

const FormedColumns &FormedColumns::OfBuiltinTable()
{
    static const FormedColumns columns = [] {
        LifeTable lx;
        LoadLifeTable(lx);
        return FormedColumns(lx);
    }();
    return columns;
}

double ColumnAt(const LifeTable &lx, Column column, std::int16_t x)
{
    if (lx.HoldsBuiltinTable()) {
        if (const std::optional<double> formed = FormedColumns::OfBuiltinTable().At(column, x))
            return *formed;
    }
    return FreshColumn(lx, column, x);
}

} // namespace dalvino
