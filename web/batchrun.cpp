#include "web/batchrun.h"

#include "calculator/calculator.h"
#include "cli/exitstatus.h"
#include "cli/linereader.h"
#include "cli/streammessages.h"
#include "cli/utf8text.h"
#include "cli/visibletext.h"
#include "web/batchoptions.h"
#include "web/batchoutput.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace dalvino::web {

namespace {

int RunBatch(const BatchOptions &options, cli::ByteSource &in, BatchOutput &output)
{
    Calculator calculator;
    calculator.setRoundMode(options.roundMode);
    CalculationRequest request;
    request.constants = options.rows;
    request.marks = options.marks;
    int status = cli::kExitSuccess;
    // The answers so far go out before a read that may wait, so a program
    // that waits for them gets them.
    cli::LineReader lines(in, [&output] { output.Flush(); });
    for (std::int64_t line = 1; !output.outputFailure(); ++line) {
        std::optional<std::string_view> bytes = lines.NextLine();
        if (!bytes)
            break;
        // A line ended the Windows way is the same expression.
        if (bytes->ends_with('\r'))
            bytes->remove_suffix(1);
        request.expressionText = FromUtf8(*bytes);
        const CalculationOutcome outcome = calculator.Calculate(request);
        if (outcome.failed) {
            output.Value({});
            output.Message(cli::BatchFailureLine(line, outcome.errorDescription));
            status = cli::kExitFailure;
        } else {
            output.Value(outcome.resultText);
        }
    }
    if (const auto &failure = lines.failure()) {
        output.Message(InputFailureMessage(*failure));
        status = cli::kExitFailure;
    }
    return status;
}

} // namespace

int RunBatchProgram(const std::vector<std::u16string> &arguments, cli::ByteSource &in, cli::ByteSink &out,
                    cli::ByteSink &err)
{
    BatchOutput output(out, err);
    const ParsedBatchOptions parsed = ParseBatchOptions(arguments);
    int status = cli::kExitUsage;
    if (const auto *error = std::get_if<BatchUsageError>(&parsed)) {
        output.Message(error->message);
        output.Message(kSeeHelp);
    } else {
        status = RunBatch(std::get<BatchOptions>(parsed), in, output);
    }
    // Values that did not reach their file or pipe are a failure, never a
    // quiet success.
    if (!output.Flush()) {
        output.Message(OutputFailureMessage(*output.outputFailure()));
        status = std::max<int>(status, cli::kExitFailure);
    }
    if (output.messageFailed())
        status = std::max<int>(status, cli::kExitFailure);
    return status;
}

} // namespace dalvino::web
