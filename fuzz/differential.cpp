/*
 * Runs one expression through two evaluators that get the same constants, marks and life table,
 * and stops the process when they disagree. BuildConstants prepares the constants from a request's
 * rows. ExpectSameOutcome then turns each evaluation into an Outcome, compares the two, and on a
 * difference prints both before it aborts.
 */
#include "fuzz/differential.h"

#include "actuarial/lifetable.h"
#include "eval/evaluator.h"
#include "numeric/calcerror.h"
#include "reference/evaluator.h"
#include "reference/largestack.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace dalvino::fuzzing {

namespace {

// OutcomeOf sets exactly one member. A default Outcome has neither and equals nothing, not even
// another empty one.
struct Outcome {
    std::optional<double> value;
    std::optional<CalcError> error;
};

const LifeTable &BuiltinTable()
{
    static const LifeTable table = [] {
        LifeTable loaded;
        LoadLifeTable(loaded);
        return loaded;
    }();
    return table;
}

// Only CalcError becomes an outcome to compare; any other exception passes through to the caller.
template <typename Evaluate>
Outcome OutcomeOf(Evaluate evaluate)
{
    try {
        return {evaluate(), std::nullopt};
    } catch (const CalcError &error) {
        return {std::nullopt, error};
    }
}

QString Described(const Outcome &outcome)
{
    // Seventeen significant digits tell any two different finite doubles apart, so a difference in
    // the last bit still shows in the report.
    if (outcome.value)
        return QString::number(*outcome.value, 'g', 17);
    // Source and description go in through one arg call, so a "%3" inside the source is not taken
    // for a placeholder.
    return QStringLiteral("#%1 [%2] %3")
        .arg(outcome.error->number)
        .arg(outcome.error->source, outcome.error->description.left(200));
}

bool Same(const Outcome &a, const Outcome &b)
{
    // Comparing bits keeps 0.0 and -0.0 apart, which == would not, and lets a NaN match a NaN of
    // the same bits.
    if (a.value && b.value)
        return std::bit_cast<std::uint64_t>(*a.value) == std::bit_cast<std::uint64_t>(*b.value);
    if (a.error && b.error)
        return a.error->number == b.error->number && a.error->source == b.error->source
            && a.error->description == b.error->description;
    return false;
}

} // namespace

bool BuildConstants(const CalculationRequest &request, Constants &constants)
{
    for (int row = 0; row < kConstantRows; ++row) {
        const QString name = TrimmedOfSpaces(request.nameTexts[row]);
        const QString value = TrimmedOfSpaces(request.valueTexts[row]);
        // A row with a blank name or value is skipped. After a refused row, the constants added
        // before it stay in place.
        if (!name.isEmpty() && !value.isEmpty() && !constants.Add(name, value))
            return false;
    }
    return true;
}

void ExpectSameOutcome(const QString &expression, const Constants &constants, RegionalMarks marks)
{
    Evaluator loop(constants, BuiltinTable(), marks);
    const Outcome looped = OutcomeOf([&] { return loop.EvaluateExpression(expression); });

    reference::Evaluator recursive(constants, BuiltinTable(), marks);
    Outcome recursed;
    // The recursive evaluator needs a deep stack for deep texts.
    reference::RunOnLargeStack([&] { recursed = OutcomeOf([&] { return recursive.EvaluateExpression(expression); }); });

    if (!Same(looped, recursed)) {
        std::fprintf(stderr, "the two evaluators differ\n  expression (%lld code units): %s\n  loop:      %s\n  recursive: %s\n",
                     static_cast<long long>(expression.size()), qPrintable(expression.left(300)),
                     qPrintable(Described(looped)), qPrintable(Described(recursed)));
        std::abort();
    }
}

} // namespace dalvino::fuzzing
