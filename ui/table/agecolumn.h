#pragma once

#include "calculator/agetable.h"

#include <QString>

#include <memory>
#include <vector>

namespace dalvino {

// One expression of the table window over its ages: a column of the table
// and a curve of the graph. Every column of one table has the same ages.
struct AgeColumn {
    QString expression;
    std::vector<AgeRow> rows;

    // No age gave a value.
    bool failsEverywhere() const;
};

// The columns of one calculation, shared by the table and the graph that
// show them, so that a large table is held once.
using SharedAgeColumns = std::shared_ptr<const std::vector<AgeColumn>>;

inline bool AgeColumn::failsEverywhere() const
{
    for (const AgeRow &row : rows) {
        if (!row.outcome.failed)
            return false;
    }
    return true;
}

} // namespace dalvino
