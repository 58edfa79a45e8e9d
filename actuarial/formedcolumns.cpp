#include "actuarial/formedcolumns.h"

#include "actuarial/basis.h"
#include "actuarial/commutation.h"
#include "numeric/checked.h"

#include <algorithm>
#include <cmath>

namespace dalvino {

namespace {

std::optional<double> ValueOrNothing(Checked<double> computed)
{
    if (computed.failed())
        return std::nullopt;
    return computed.value;
}

// The terms of a sum are finite, and a finite term added to an infinity
// leaves it infinite: a sum is finite at its end exactly when it was finite
// after every addition, so one check at the end stands for the float-status
// check after each.
std::optional<double> FiniteOrNothing(double sum)
{
    if (!std::isfinite(sum))
        return std::nullopt;
    return sum;
}

// The terms t_first … t_ω of one column, D or C, every one formed.
using Terms = std::vector<double>;

// Σ t_j over j = x … ω for every age x from the first to ω + 1 (an empty
// sum there), each as its own running sum in ascending order of age.
std::vector<std::optional<double>> SumsOf(const Terms &terms)
{
    const std::size_t n = terms.size();
    std::vector<std::optional<double>> sums(n + 1, 0.0);
    for (std::size_t x = 0; x < n; ++x) {
        double sum = 0.0;
        for (std::size_t j = x; j < n; ++j)
            sum = terms[j] + sum;
        sums[x] = FiniteOrNothing(sum);
    }
    return sums;
}

// Σ over i = x … ω of Σ t_j over j = i … ω for every age x from the first
// to ω + 1, each as one running sum in the order of the double loop.
//
// The sum at an age x + 1 adds the same terms as the one at x, less the
// first block: so one pass over the blocks serves a group of neighbouring
// ages at once, each block going to every age of the group that it belongs
// to. Each age still adds its own terms one at a time and in their order;
// the group only lets the processor carry several of these running sums
// side by side, which is what makes forming these two columns fast.
std::vector<std::optional<double>> SumsOfSumsOf(const Terms &terms)
{
    constexpr std::size_t kGroup = 8;
    const std::size_t n = terms.size();
    std::vector<std::optional<double>> sums(n + 1, 0.0);
    for (std::size_t x0 = 0; x0 < n; x0 += kGroup) {
        const std::size_t ages = std::min(kGroup, n - x0);
        double group[kGroup] = {};
        for (std::size_t i = x0; i < n; ++i) {
            // The ages x0 … i of the group have begun by block i.
            const std::size_t begun = std::min(i - x0 + 1, ages);
            if (begun == kGroup) {
                for (std::size_t j = i; j < n; ++j) {
                    const double term = terms[j];
                    for (std::size_t a = 0; a < kGroup; ++a)
                        group[a] = term + group[a];
                }
            } else {
                for (std::size_t j = i; j < n; ++j) {
                    for (std::size_t a = 0; a < begun; ++a)
                        group[a] = terms[j] + group[a];
                }
            }
        }
        for (std::size_t a = 0; a < ages; ++a)
            sums[x0 + a] = FiniteOrNothing(group[a]);
    }
    return sums;
}

// Every term of the column from the first age to ω, or nothing when one of
// them fails: then the sums are left to fresh computation, which raises.
std::optional<Terms> EveryTerm(const std::vector<std::optional<double>> &column, std::size_t count)
{
    Terms terms;
    terms.reserve(count);
    for (std::size_t j = 0; j < count; ++j) {
        if (!column[j])
            return std::nullopt;
        terms.push_back(*column[j]);
    }
    return terms;
}

} // namespace

Checked<double> FreshColumn(const Basis &basis, Column column, std::int16_t x)
{
    switch (column) {
    case Column::q:
        return getq(basis, x);
    case Column::D:
        return getD(basis, x);
    case Column::N:
        return getN(basis, x);
    case Column::S:
        return getS(basis, x);
    case Column::C:
        return getC(basis, x);
    case Column::M:
        return getM(basis, x);
    case Column::R:
        return getR(basis, x);
    }
    return getD(basis, x);
}

FormedColumns::FormedColumns(const Basis &basis) : firstAge_(basis.Table().FirstAge())
{
    // The ages from the first to ω + 1: past ω the sums are empty and q and
    // C fail, since they read the age after.
    const auto ages = std::size_t(basis.Omega() - firstAge_ + 2);
    for (Column column : {Column::q, Column::D, Column::C}) {
        Values &values = ValuesOf(column);
        values.reserve(ages);
        for (std::size_t index = 0; index < ages; ++index) {
            const auto x = std::int16_t(firstAge_ + std::int32_t(index));
            values.push_back(ValueOrNothing(FreshColumn(basis, column, x)));
        }
    }
    FormSums(basis);
}

void FormedColumns::FormSums(const Basis &basis)
{
    // The sums add the very terms D_j and C_j of the ages up to ω, one at a
    // time in ascending order of age, each as term + sum, as the commutation
    // operations do.
    const auto terms = std::size_t(basis.Omega() - firstAge_ + 1);
    if (const std::optional<Terms> d = EveryTerm(ValuesOf(Column::D), terms)) {
        ValuesOf(Column::N) = SumsOf(*d);
        ValuesOf(Column::S) = SumsOfSumsOf(*d);
    }
    if (const std::optional<Terms> c = EveryTerm(ValuesOf(Column::C), terms)) {
        ValuesOf(Column::M) = SumsOf(*c);
        ValuesOf(Column::R) = SumsOfSumsOf(*c);
    }
}

const FormedColumns &FormedColumns::OfBuiltinTable()
{
    return DefaultBasis()->Columns();
}

Checked<double> ColumnAt(const Basis &basis, Column column, std::int16_t x)
{
    if (const std::optional<double> formed = basis.Columns().At(column, x))
        return *formed;
    return FreshColumn(basis, column, x);
}

double ColumnAt(const LifeTable &lx, Column column, std::int16_t x)
{
    return OnBasisOf(lx, [&](const Basis &basis) { return ValueOrRaise(ColumnAt(basis, column, x)); });
}

double FreshColumn(const LifeTable &lx, Column column, std::int16_t x)
{
    return OnBasisOf(lx, [&](const Basis &basis) { return ValueOrRaise(FreshColumn(basis, column, x)); });
}

} // namespace dalvino
