/*
 * Carries a calculation request from its constants and basis to a formatted result or a described
 * failure. Calculate first brings the stored constants, marks and basis into line with the
 * request, then CalculateAnother evaluates an expression against that stored state. What was built
 * for one request is kept for the next, so a change to any input must also drop whatever was
 * derived from it. Failures come back as outcomes carrying a number and a description, and running
 * out of memory during the evaluation is reported in the same way.
 */
#include "calculator/calculator.h"

#include "calculator/basistext.h"
#include "eval/evaluator.h"
#include "numeric/casefolding.h"
#include "numeric/conversions.h"
#include "numeric/messages.h"

#include <new>

namespace dalvino {

namespace {

CalculationOutcome FailedOutcome(std::u16string resultText, std::int32_t number, std::u16string description,
                                 std::optional<TextSpan> piece = std::nullopt)
{
    CalculationOutcome outcome;
    outcome.resultText = std::move(resultText);
    outcome.failed = true;
    outcome.errorDescription = std::move(description);
    outcome.errorNumber = number;
    outcome.failedPiece = piece;
    return outcome;
}

} // namespace

// The result is a view into the caller's text, so that text must outlive it. Once a first
// non-space is found, a last one exists too, and the length cannot wrap.
std::u16string_view TrimmedOfSpaces(std::u16string_view text)
{
    const std::size_t begin = text.find_first_not_of(u' ');
    if (begin == std::u16string_view::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(u' ') - begin + 1);
}

std::vector<ConstantRow> ConstantRows::Counted() const
{
    std::vector<ConstantRow> counted;
    for (const ConstantRow &row : rows) {
        const std::u16string_view name = TrimmedOfSpaces(row.name);
        const std::u16string_view value = TrimmedOfSpaces(row.value);
        if (!name.empty() && !value.empty())
            counted.push_back({std::u16string(name), std::u16string(value)});
    }
    return counted;
}

// A row without a value does not count as naming anything. Only the row's name is trimmed here, so
// the argument must come without outer spaces.
bool ConstantRows::Names(std::u16string_view name) const
{
    for (const ConstantRow &row : rows) {
        if (!TrimmedOfSpaces(row.value).empty() && EqualIgnoringCase(TrimmedOfSpaces(row.name), name))
            return true;
    }
    return false;
}

// Returns the first name that the constants refuse, leaving the rows after it unadded, or nothing
// when every counted row went in.
std::optional<std::u16string> Calculator::RebuildConstants(const CalculationRequest &request)
{
    constants_.Clear();
    if (request.bound)
        constants_.Add(request.bound->name, request.bound->valueText);
    for (const ConstantRow &row : request.constants.rows) {
        const std::u16string_view name = TrimmedOfSpaces(row.name);
        const std::u16string_view value = TrimmedOfSpaces(row.value);
        if (name.empty() || value.empty())
            continue;
        // The bound value went in first and wins: with x bound to 40, a row x = 5 is skipped
        // instead of being reported as a name given twice.
        if (request.bound && EqualIgnoringCase(name, request.bound->name))
            continue;
        if (!constants_.Add(name, value))
            return std::u16string(name);
    }
    return std::nullopt;
}

void Calculator::TakeConstantsAndBasis(const CalculationRequest &request)
{
    // A batch or a table sends the same rows again and again: the constants
    // are built again, and their values read again, only when the rows, the
    // bound value or the marks have changed.
    if (!constantsBuilt_ || request.constants != rowsBuilt_ || request.bound != boundBuilt_) {
        // Until the rebuild is complete, the constants match no rows.
        constantsBuilt_ = false;
        // Values read from the old constants must not survive into the new set.
        evaluationMemory_.ForgetConstantsRead();
        nameGivenTwice_ = RebuildConstants(request);
        // Over a table of ages only the bound value changes, so the copy of the rows is spared.
        if (request.constants != rowsBuilt_)
            rowsBuilt_ = request.constants;
        boundBuilt_ = request.bound;
        constantsBuilt_ = true;
    }
    // The same constant text can read as another number under other marks, so the values are
    // forgotten while the constants themselves stay built.
    if (request.marks != marks_) {
        marks_ = request.marks;
        evaluationMemory_.ForgetConstantsRead();
    }
    if (request.basis != basis_)
        basis_ = request.basis;
}

CalculationOutcome Calculator::Calculate(const CalculationRequest &request)
{
    TakeConstantsAndBasis(request);
    return CalculateAnother(request.expressionText);
}

// Works with the constants, marks and basis that the last Calculate left behind, so further
// expressions can follow without sending the request again.
CalculationOutcome Calculator::CalculateAnother(std::u16string_view expression)
{
    // A name given twice would leave it unclear which value the expression
    // means, so the request stops before anything happens.
    if (nameGivenTwice_)
        return FailedOutcome({}, ErrorNumber::ErrConstantTwice, messages::ConstantDefinedTwice(*nameGivenTwice_));

    const Basis &basis = basis_ ? *basis_ : *DefaultBasis();
    if (logSink_) {
        // The default basis is never named, so its records stay as they were.
        if (!basis.IsDefault()) {
            if (auto failure = logSink_->AppendRecord(kBasisLabel, BasisText(basis, marks_)))
                return FailedOutcome({}, ErrorNumber::ErrLogRecord, std::move(*failure));
        }
        // Written before the evaluation, so an expression that fails leaves its record in the log
        // with no result record after it.
        if (auto failure = logSink_->AppendRecord(kExpressionLabel, expression))
            return FailedOutcome({}, ErrorNumber::ErrLogRecord, std::move(*failure));
    }

    CalculationOutcome outcome;
    try {
        Evaluator evaluator(constants_, basis, marks_, &evaluationMemory_);
        Evaluator::Result result = evaluator.Calculate(expression);
        if (result.failure)
            return FailedOutcome({}, result.failure->number, std::move(result.failure->description),
                           result.failure->piece);
        double value = result.value;
        // Rounding comes before the formatting, so the text and the stored value both come from
        // the rounded number.
        if (roundMode_ == RoundMode::ThreeDecimals)
            value = RoundHalfEven(value, 3);
        outcome.resultText = GeneralFormat(value, marks_);
        outcome.value = value;
    } catch (CalcError &error) {
        return FailedOutcome({}, error.number, std::move(error.description), error.piece);
    } catch (const std::bad_alloc &) {
        // Memory that cannot be had is a failure of the request, never a value.
        return FailedOutcome({}, ErrorNumber::OutOfMemory, std::u16string(messages::kOutOfMemory));
    }

    if (logSink_) {
        // The calculation itself succeeded, so its text is kept in the outcome even though the
        // request counts as failed.
        if (auto failure = logSink_->AppendRecord(kResultLabel, outcome.resultText))
            return FailedOutcome(outcome.resultText, ErrorNumber::ErrLogRecord, std::move(*failure));
    }
    return outcome;
}

} // namespace dalvino
