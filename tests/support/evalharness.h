#pragma once

// Runs expressions through a real evaluator with the built-in life table.

#include "actuarial/basis.h"
#include "actuarial/lifetable.h"
#include "support/qtprinting.h"
#include "numeric/calcerror.h"
#include "eval/constants.h"
#include "numeric/conversions.h"
#include "eval/evaluator.h"

#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>


namespace dalvino::test {

struct Evaluation {
    std::optional<double> value;
    std::optional<CalcError> error;
};

inline const LifeTable &LoadedTable()
{
    static const LifeTable table = [] {
        LifeTable t;
        LoadLifeTable(t);
        return t;
    }();
    return table;
}

inline Evaluation Evaluate(const QString &text, RegionalMarks marks = RegionalMarks::Greek(),
                           const std::vector<std::pair<QString, QString>> &constants = {})
{
    Constants table;
    for (const auto &[name, value] : constants)
        table.Add(AsStdView(name), AsStdView(value));
    Evaluator evaluator(table, *DefaultBasis(), marks);
    try {
        return {evaluator.EvaluateExpression(AsStdView(text)), std::nullopt};
    } catch (const CalcError &error) {
        return {std::nullopt, error};
    }
}

// The value as the result box shows it with Greek marks, or the description
// of the error prefixed by its number, so one string column of a case table
// covers both.
inline QString Shown(const Evaluation &evaluation, RegionalMarks marks = RegionalMarks::Greek())
{
    if (evaluation.value)
        return ToQString(TextFromNumber(*evaluation.value, marks));
    return QStringLiteral("#%1 %2").arg(evaluation.error->number).arg(ToQString(evaluation.error->description));
}

// One row of a case table: an expression and what it shows with Greek
// marks, or "#number description" for a failure.
struct ShownCase {
    const char16_t *expression;
    const char16_t *shown;
};

inline void ExpectShown(std::initializer_list<ShownCase> cases,
                        const std::vector<std::pair<QString, QString>> &constants = {})
{
    for (const ShownCase &c : cases) {
        const QString expression = QString::fromUtf16(c.expression);
        SCOPED_TRACE(expression.toStdString());
        EXPECT_EQ(Shown(Evaluate(expression, RegionalMarks::Greek(), constants)), QString::fromUtf16(c.shown));
    }
}

} // namespace dalvino::test
