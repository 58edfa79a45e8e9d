#pragma once

#include "eval/callcontext.h"
#include "eval/evaluationmemory.h"
#include "numeric/calcerror.h"
#include "numeric/conversions.h"
#include "numeric/floatstatus.h"
#include "numeric/regionalmarks.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace dalvino {

class Constants;
class Basis;
class ScanIndex;
struct EvaluationFrame;
struct EvaluationWalk;

// Evaluates expression texts against one set of constants, one technical
// basis and one pair of regional marks. It reads them and changes nothing; one
// evaluator serves one calculation. The built-ins it calls see it as their
// call context. Its working memory is the one given, which a calculator
// keeps between requests, or else its own.
class Evaluator final : public CallContext {
public:
    Evaluator(const Constants &constants, const Basis &basis, RegionalMarks marks,
              EvaluationMemory *memory = nullptr);
    ~Evaluator();
    Evaluator(const Evaluator &) = delete;
    Evaluator &operator=(const Evaluator &) = delete;

    // The value of the text, or a CalcError. Spaces are ignored; error
    // descriptions quote the text as received, and the error of a whole
    // expression names the piece of it that failed. However deeply the text
    // nests, the evaluation takes a small, fixed part of the thread's stack.
    double EvaluateExpression(std::u16string_view text);

    // The same, with a failure as a value: the CalcError is a value from the
    // step that fails to the caller, never an exception, so a failed request
    // costs about what a value costs.
    struct Result {
        double value = 0.0;
        std::optional<CalcError> failure;
    };
    Result Calculate(std::u16string_view text);

    Checked<double> EvaluateInCall(std::u16string_view text) override;
    Checked<double> IntegerArgument(std::u16string_view text) override;
    Failure FailCall(std::int32_t number, std::u16string description) override;

    // The index in the text of its first ":" at or after `from`, or -1.
    // A piece of the expression being evaluated is answered in constant
    // time, however deeply its calls nest.
    std::ptrdiff_t IndexOfColon(std::u16string_view text, std::ptrdiff_t from) const override;

    // What one stage of the evaluation loop did.
    struct Progress;

private:
    // A failure goes to `failure`.
    double Evaluate(std::u16string_view text, bool wholeExpression, EvaluationMemory::Buffers &memory,
                    std::optional<CalcError> &failure);
    double Run(std::u16string_view received, std::u16string_view work, bool wholeExpression,
               EvaluationMemory::Buffers &memory, std::optional<CalcError> &failure);
    // Whether the walk ended with a value; a failure is left in `failure_`.
    bool Walk(EvaluationWalk &walk, double &value);
    Progress Advance(EvaluationFrame &frame, double value, EvaluationWalk &walk);
    Progress StartPiece(EvaluationFrame &frame, EvaluationWalk &walk);
    // Nothing when the piece calls no built-in.
    std::optional<Progress> StartCall(EvaluationFrame &frame, EvaluationWalk &walk);
    Progress ContinueCall(EvaluationFrame &frame, double value, EvaluationWalk &walk);
    Progress TakeCallStep(EvaluationFrame &frame, EvaluationWalk &walk);
    Progress ReadConstantOrNumber(std::u16string_view work, std::u16string_view received);
    Checked<double> IntegralValue(std::u16string_view text, double value);
    // The piece finished with the value as an integer argument, or failed.
    Progress FinishedAsInteger(std::u16string_view text, double value);
    Progress FinishedStep(StepResult step);
    // The stage of a built-in's call finished with its value, or failed.
    Progress FinishedCall(Checked<double> result);
    Progress FailedCall(std::int32_t number);
    Progress Fail(std::int32_t number, std::u16string description);
    Progress FailStandard(std::int32_t number);
    NumberRead ConstantValue(std::u16string_view valueText);

    const Constants &constants_;
    // The index of the working copy that the pieces on the stack are views into.
    const ScanIndex *index_ = nullptr;

    // Memory of its own when none was given.
    std::unique_ptr<EvaluationMemory> ownMemory_;
    // The memory of the whole expression's evaluation, which also holds the
    // constants read so far in it; the integer texts that actuarial calls
    // evaluate in its midst take memory of their own.
    EvaluationMemory::Buffers &memory_;
    // The error of the stage that failed last.
    CalcError failure_;
    // The error that a built-in's call failed with, where it has a
    // description of its own, until its stage takes it.
    std::optional<CalcError> callFailure_;
};

} // namespace dalvino
