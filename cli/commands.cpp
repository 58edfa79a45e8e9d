#include "cli/commands.h"

#include "cli/exitstatus.h"
#include "cli/linereader.h"
#include "cli/streammessages.h"
#include "cli/utf16.h"
#include "cli/visibletext.h"

#include <algorithm>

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
    request.basis = options.basis;
    return request;
}

} // namespace

int RunEval(const CommandLineOptions &options, CommandOutput &output)
{
    Calculator calculator = CalculatorFor(options);
    const CalculationOutcome outcome = calculator.Calculate(RequestFor(options));
    if (outcome.failed) {
        output.Message(ToQString(outcome.errorDescription));
        return kExitFailure;
    }
    output.Value(ToQString(outcome.resultText));
    return kExitSuccess;
}

int RunBatch(const CommandLineOptions &options, ByteSource &in, CommandOutput &output)
{
    Calculator calculator = CalculatorFor(options);
    CalculationRequest request = RequestFor(options);
    int status = kExitSuccess;
    // The answers so far go out before a read that would wait, so a program
    // that waits for them gets them.
    LineReader lines(in, [&output] { output.Flush(); });
    for (qint64 line = 1; !output.outputFailure(); ++line) {
        std::optional<std::string_view> bytes = lines.NextLine();
        if (!bytes)
            break;
        // A line ended the Windows way is the same expression.
        if (bytes->ends_with('\r'))
            bytes->remove_suffix(1);
        // Into the same string each time, so its memory serves every line;
        // a line of ASCII, which is its own UTF-16, without Qt's decoder.
        if (std::ranges::all_of(*bytes, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
            request.expressionText.resize(bytes->size());
            std::ranges::copy(*bytes, request.expressionText.begin());
        } else {
            const QString expression = QString::fromUtf8(bytes->data(), qsizetype(bytes->size()));
            request.expressionText.assign(AsStdView(expression));
        }
        const CalculationOutcome outcome = calculator.Calculate(request);
        if (outcome.failed) {
            output.Value(QString());
            output.Message(ToQString(BatchFailureLine(line, outcome.errorDescription)));
            status = kExitFailure;
        } else {
            output.Value(AsQtView(outcome.resultText));
        }
    }
    if (const auto &failure = lines.failure()) {
        output.Message(InputFailureMessage(*failure));
        status = kExitFailure;
    }
    return status;
}

int RunTable(const CommandLineOptions &options, CommandOutput &output)
{
    int status = kExitSuccess;
    for (const AgeRow &row : TabulateOverAges(RequestFor(options), options.ages, options.roundMode)) {
        if (output.outputFailure())
            break;
        const QString age = QString::number(row.age);
        output.Value(age + u'\t' + ToQString(row.outcome.resultText));
        if (row.outcome.failed) {
            output.Message(u"x="_s + age + u": "_s + ToQString(row.outcome.errorDescription));
            status = kExitFailure;
        }
    }
    return status;
}

} // namespace dalvino::cli
