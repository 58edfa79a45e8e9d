#include "cli/commands.h"

#include "cli/exitstatus.h"
#include "cli/outputlines.h"

namespace dalvino::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

// A calculator as the window keeps one, but with nothing to log to.
Calculator CalculatorFor(const CommandLineOptions &options)
{
    Calculator calculator;
    calculator.setRoundMode(options.roundMode);
    calculator.setRegionalMarks(options.marks);
    return calculator;
}

} // namespace

int RunEval(const CommandLineOptions &options, QIODevice &out, QIODevice &err)
{
    Calculator calculator = CalculatorFor(options);
    CalculationRequest request = options.rows;
    request.expressionText = options.expression;
    const CalculationOutcome outcome = calculator.Calculate(request);
    if (outcome.failed) {
        WriteLine(err, outcome.errorDescription);
        return kExitFailure;
    }
    WriteLine(out, outcome.resultText);
    return kExitSuccess;
}

int RunBatch(const CommandLineOptions &options, QIODevice &in, QIODevice &out, QIODevice &err)
{
    Calculator calculator = CalculatorFor(options);
    CalculationRequest request = options.rows;
    int status = kExitSuccess;
    // A pipe may have no bytes waiting yet; only an empty read is its end.
    for (qint64 line = 1;; ++line) {
        QByteArray bytes = in.readLine();
        if (bytes.isEmpty())
            break;
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        // A line ended the Windows way is the same expression.
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        request.expressionText = QString::fromUtf8(bytes);
        const CalculationOutcome outcome = calculator.Calculate(request);
        if (outcome.failed) {
            WriteLine(out, QString());
            WriteLine(err, u"line "_s + QString::number(line) + u": "_s + outcome.errorDescription);
            status = kExitFailure;
        } else {
            WriteLine(out, outcome.resultText);
        }
    }
    return status;
}

int RunTable(const CommandLineOptions &options, QIODevice &out, QIODevice &err)
{
    CalculationRequest request = options.rows;
    request.expressionText = options.expression;
    int status = kExitSuccess;
    for (const AgeRow &row : TabulateOverAges(request, options.ages, options.roundMode, options.marks)) {
        const QString age = QString::number(row.age);
        WriteLine(out, age + u'\t' + row.outcome.resultText);
        if (row.outcome.failed) {
            WriteLine(err, u"x="_s + age + u": "_s + row.outcome.errorDescription);
            status = kExitFailure;
        }
    }
    return status;
}

} // namespace dalvino::cli
