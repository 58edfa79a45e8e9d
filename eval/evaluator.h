#pragma once

#include "numeric/calcerror.h"
#include "numeric/regionalmarks.h"

#include <QStringView>

#include <optional>
#include <vector>

namespace dalvino {

class Constants;
class LifeTable;
class ScanIndex;
struct EvaluationFrame;
struct EvaluationWalk;

// Evaluates expression texts against one set of constants, one life table
// and one pair of regional marks. It reads them and changes nothing; one
// evaluator serves one calculation.
class Evaluator {
public:
    Evaluator(const Constants &constants, const LifeTable &lifeTable, RegionalMarks marks);
    ~Evaluator();
    Evaluator(const Evaluator &) = delete;
    Evaluator &operator=(const Evaluator &) = delete;

    // The value of the text, or a CalcError. Spaces are ignored; error
    // descriptions quote the text as received. However deeply the text
    // nests, the evaluation takes a small, fixed part of the thread's stack.
    double EvaluateExpression(QStringView text);

    // The value of the text, which must be an integer when written with 15
    // significant digits; returned as that exact integer.
    double IntegerArgument(QStringView text);

    // The index in the text of its first ":" at or after `from`, or -1.
    // A piece of the expression being evaluated is answered in constant
    // time, however deeply its calls nest.
    qsizetype IndexOfColon(QStringView text, qsizetype from) const;

    const LifeTable &lifeTable() const { return lifeTable_; }
    RegionalMarks marks() const { return marks_; }

    // What one stage of the evaluation loop did.
    struct Progress;

private:
    double Run(QStringView received, QStringView work);
    Progress Advance(EvaluationFrame &frame, double value, EvaluationWalk &walk);
    Progress StartPiece(EvaluationFrame &frame, EvaluationWalk &walk);
    // Nothing when the piece calls no built-in.
    std::optional<Progress> StartCall(EvaluationFrame &frame, EvaluationWalk &walk);
    Progress ContinueCall(EvaluationFrame &frame, double value, EvaluationWalk &walk);
    Progress TakeCallStep(EvaluationFrame &frame, EvaluationWalk &walk);
    double ReadConstantOrNumber(QStringView work, QStringView received);
    double IntegralValue(QStringView text, double value) const;
    double ConstantValue(QStringView valueText);

    const Constants &constants_;
    const LifeTable &lifeTable_;
    RegionalMarks marks_;
    // The index of the working copy that the pieces on the stack are views into.
    const ScanIndex *index_ = nullptr;

    // The value texts of the constants read so far in this evaluation, with
    // what each reading gave.
    struct ReadValue {
        const QChar *text;
        double value;
        std::optional<CalcError> failure;
    };
    std::vector<ReadValue> readValues_;
};

} // namespace dalvino
