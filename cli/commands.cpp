#include "cli/commands.h"

#include "cli/exitstatus.h"
#include "cli/outputlines.h"
#include "cli/utf16.h"

namespace dalvino::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

// A calculator as the window keeps one, but with nothing to log to.
Calculator CalculatorFor(const CommandLineOptions &options)
{
    Calculator calculator;
    calculator.setRoundMode(options.roundMode);
    return calculator;
}

// A request with the options' constants rows and marks.
CalculationRequest RequestFor(const CommandLineOptions &options)
{
    CalculationRequest request;
    request.expressionText = ToStdString(options.expression);
    request.constants = options.rows;
    request.marks = options.marks;
    return request;
}

} // namespace

int RunEval(const CommandLineOptions &options, QIODevice &out, QIODevice &err)
{
    Calculator calculator = CalculatorFor(options);
    const CalculationOutcome outcome = calculator.Calculate(RequestFor(options));
    if (outcome.failed) {
        WriteLine(err, ToQString(outcome.errorDescription));
        return kExitFailure;
    }
    WriteLine(out, ToQString(outcome.resultText));
    return kExitSuccess;
}

int RunBatch(const CommandLineOptions &options, QIODevice &in, QIODevice &out, QIODevice &err)
{
    Calculator calculator = CalculatorFor(options);
    CalculationRequest request = RequestFor(options);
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
        request.expressionText = ToStdString(QString::fromUtf8(bytes));
        const CalculationOutcome outcome = calculator.Calculate(request);
        if (outcome.failed) {
            WriteLine(out, QString());
            WriteLine(err, u"line "_s + QString::number(line) + u": "_s + ToQString(outcome.errorDescription));
            status = kExitFailure;
        } else {
            WriteLine(out, ToQString(outcome.resultText));
        }
    }
    return status;
}

int RunTable(const CommandLineOptions &options, QIODevice &out, QIODevice &err)
{
    int status = kExitSuccess;
    for (const AgeRow &row : TabulateOverAges(RequestFor(options), options.ages, options.roundMode)) {
        const QString age = QString::number(row.age);
        WriteLine(out, age + u'\t' + ToQString(row.outcome.resultText));
        if (row.outcome.failed) {
            WriteLine(err, u"x="_s + age + u": "_s + ToQString(row.outcome.errorDescription));
            status = kExitFailure;
        }
    }
    return status;
}

} // namespace dalvino::cli
