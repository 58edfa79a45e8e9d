#include "cli/commands.h"

#include "cli/exitstatus.h"
#include "cli/linereader.h"
#include "cli/messages.h"
#include "cli/streammessages.h"
#include "cli/utf8text.h"
#include "cli/visibletext.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace dalvino::cli {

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
    request.expressionText = options.expression;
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
        output.Message(outcome.errorDescription);
        return kExitFailure;
    }
    output.Value(outcome.resultText);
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
    for (std::int64_t line = 1; !output.outputFailure(); ++line) {
        std::optional<std::string_view> bytes = lines.NextLine();
        if (!bytes)
            break;
        // A line ended the Windows way is the same expression.
        if (bytes->ends_with('\r'))
            bytes->remove_suffix(1);
        // Into the same string each time, so its memory serves every line;
        // a line of ASCII, which is its own UTF-16, without the decoder.
        if (std::ranges::all_of(*bytes, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
            request.expressionText.resize(bytes->size());
            std::ranges::copy(*bytes, request.expressionText.begin());
        } else {
            request.expressionText = FromUtf8(*bytes);
        }
        // Every line has the options' constants: the first request brings them.
        const CalculationOutcome outcome =
            line == 1 ? calculator.Calculate(request) : calculator.CalculateAnother(request.expressionText);
        if (outcome.failed) {
            output.Value({});
            output.Message(BatchFailureStart(line), outcome.errorDescription);
            status = kExitFailure;
        } else {
            output.Value(outcome.resultText);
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
        const std::string digits = std::to_string(row.age);
        const std::u16string age(digits.begin(), digits.end());
        output.Value(messages::Joined({age, u"\t", row.outcome.resultText}));
        if (row.outcome.failed) {
            output.Message(messages::Joined({u"x=", age, u": ", row.outcome.errorDescription}));
            status = kExitFailure;
        }
    }
    return status;
}

} // namespace dalvino::cli
