// The recursive evaluator as it stood before the evaluation loop, kept only
// to hold the two side by side in the differential fuzz run.

#pragma once

#include "actuarial/lifetable.h"
#include "eval/constants.h"
#include "eval/scanindex.h"
#include "numeric/calcerror.h"
#include "numeric/regionalmarks.h"

#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

namespace dalvino::reference {





// Evaluates expression texts against one set of constants, one life table
// and one pair of regional marks. It reads them and changes nothing; one
// evaluator serves one calculation and its recursive sub-evaluations.
class Evaluator {
public:
    Evaluator(const Constants &constants, const LifeTable &lifeTable, RegionalMarks marks);
    ~Evaluator();
    Evaluator(const Evaluator &) = delete;
    Evaluator &operator=(const Evaluator &) = delete;

    // The value of the text, or a CalcError. Spaces are ignored; error
    // descriptions quote the text as received.
    double EvaluateExpression(QStringView text);

    // The value of the text, which must be an integer when written with 15
    // significant digits; returned as that exact integer.
    double IntegerArgument(QStringView text);

    // The index in the text of its first ":" at or after `from`, or -1.
    // A piece of the expression being evaluated is answered in constant
    // time, however deeply its calls nest.
    qsizetype IndexOfColon(QStringView text, qsizetype from) const;

    const Constants &constants() const { return constants_; }
    const LifeTable &lifeTable() const { return lifeTable_; }
    RegionalMarks marks() const { return marks_; }

private:
    double EvaluateWorkingCopy(QStringView received, QStringView work);
    double ConstantValue(QStringView valueText);

    const Constants &constants_;
    const LifeTable &lifeTable_;
    RegionalMarks marks_;
    // The index of the working copy that sub-expressions are views into.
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

} // namespace dalvino::reference
