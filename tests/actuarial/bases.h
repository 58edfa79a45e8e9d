#pragma once

// Bases that the actuarial tests share: the built-in table and two small
// tables of their own, at the rates of the course's exercises.

#include "actuarial/basis.h"
#include "actuarial/interestrate.h"
#include "actuarial/lifetable.h"
#include "numeric/calcerror.h"
#include "numeric/checked.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dalvino::test {

// Five ages from 0, falling fast, so that every age is near the end.
inline LifeTable ShortTable()
{
    return LifeTable(u"short", 0, {1000.0, 900.0, 700.0, 400.0, 100.0});
}

// Twelve ages from 20: no age below 20 is in the table.
inline LifeTable TableFromTwenty()
{
    return LifeTable(u"from 20", 20,
                     {5000.0, 4990.5, 4979.25, 4966.0, 4950.0, 4931.75, 4910.0, 4885.5, 4857.0, 4700.0, 3000.0, 12.5});
}

inline LifeTable BuiltinLifeTable()
{
    return DefaultBasis()->Table();
}

inline InterestRate RateOf(double percent)
{
    return *RateFromPercent(percent).rate;
}

struct NamedBasis {
    std::string name;
    std::shared_ptr<const Basis> basis;
};

// Every table at 0, 3, 4.25 and 6 %.
inline const std::vector<NamedBasis> &SeveralBases()
{
    static const std::vector<NamedBasis> bases = [] {
        std::vector<NamedBasis> all;
        const std::vector<std::pair<std::string, LifeTable (*)()>> tables = {
            {"PM 60/64", BuiltinLifeTable}, {"short", ShortTable}, {"from 20", TableFromTwenty}};
        for (const auto &[tableName, table] : tables) {
            for (const double percent : {0.0, 3.0, 4.25, 6.0}) {
                all.push_back({tableName + " at " + std::to_string(percent) + " %",
                               std::make_shared<const Basis>(table(), RateOf(percent))});
            }
        }
        return all;
    }();
    return bases;
}

// The value, or the number of the error that the call raises.
struct Outcome {
    std::optional<double> value;
    std::int32_t error = 0;
};

inline Outcome OutcomeOf(const std::function<double()> &call)
{
    try {
        return {call(), 0};
    } catch (const CalcError &error) {
        return {std::nullopt, error.number};
    }
}

// The same for a value of the actuarial layer, which carries its error.
inline Outcome OutcomeOf(const Checked<double> &computed)
{
    if (computed.failed())
        return {std::nullopt, computed.error};
    return {computed.value, 0};
}

} // namespace dalvino::test
