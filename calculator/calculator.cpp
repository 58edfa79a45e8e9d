#include "calculator/calculator.h"

#include "eval/evaluator.h"
#include "numeric/calcerror.h"
#include "numeric/conversions.h"
#include "numeric/messages.h"

#include <new>

namespace dalvino {

namespace {

CalculationOutcome Failure(QString resultText, QString description)
{
    return CalculationOutcome{std::move(resultText), true, std::move(description)};
}

} // namespace

QString TrimmedOfSpaces(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

Calculator::Calculator()
{
    LoadLifeTable(lifeTable_);
}

RegionalMarks Calculator::regionalMarks() const
{
    return marks_ ? *marks_ : RegionalMarks::FromSystem();
}

CalculationOutcome Calculator::Calculate(const CalculationRequest &request)
{
    constants_.Clear();
    if (request.bound)
        constants_.Add(request.bound->name, request.bound->valueText);
    for (int row = 0; row < kConstantRows; ++row) {
        const QString name = TrimmedOfSpaces(request.nameTexts[row]);
        const QString value = TrimmedOfSpaces(request.valueTexts[row]);
        if (name.isEmpty() || value.isEmpty())
            continue;
        if (request.bound && name.compare(request.bound->name, Qt::CaseInsensitive) == 0)
            continue;
        // A name given twice would leave it unclear which value the
        // expression means, so the request stops before anything happens.
        if (!constants_.Add(name, value)) {
            return Failure(QString(), messages::ConstantDefinedTwice(name));
        }
    }

    const QString &expression = request.expressionText;
    if (logSink_) {
        if (auto failure = logSink_->AppendRecord(kExpressionLabel, expression))
            return Failure(QString(), *failure);
    }

    CalculationOutcome outcome;
    try {
        const RegionalMarks marks = regionalMarks();
        Evaluator evaluator(constants_, lifeTable_, marks);
        double value = evaluator.EvaluateExpression(expression);
        if (roundMode_ == RoundMode::ThreeDecimals)
            value = RoundHalfEven(value, 3);
        outcome.resultText = GeneralFormat(value, marks);
        outcome.value = value;
    } catch (const CalcError &error) {
        return Failure(QString(), error.description);
    } catch (const std::bad_alloc &) {
        // Memory that cannot be had is a failure of the request, never a value.
        return Failure(QString(), QString::fromUtf16(messages::kOutOfMemory));
    }

    if (logSink_) {
        if (auto failure = logSink_->AppendRecord(kResultLabel, outcome.resultText))
            return Failure(outcome.resultText, *failure);
    }
    return outcome;
}

} // namespace dalvino
