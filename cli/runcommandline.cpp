/*
 * Carries one command line from its arguments to an exit status. RunCommandLineProgram decodes the
 * arguments and binds the standard streams, RunCommandLine parses them and settles the status, and
 * RunParsed picks the command. They share one CommandOutput, whose failures are asked for only
 * after the command has finished, so they can still change the status.
 */
#include "cli/runcommandline.h"

#include "cli/commandline.h"
#include "cli/commandoutput.h"
#include "cli/commands.h"
#include "cli/exitstatus.h"
#include "cli/messages.h"
#include "cli/standardstreams.h"
#include "cli/streammessages.h"
#include "cli/environmentmarks.h"
#include "cli/utf8text.h"

#include <algorithm>

namespace dalvino::cli {

namespace {

int RunParsed(const ParsedCommandLine &parsed, ByteSource &in, CommandOutput &output)
{
    // A usage error ends here, before any input is read; std::get below would throw if the error
    // were let through.
    if (const auto *error = std::get_if<UsageError>(&parsed)) {
        output.Message(error->message);
        output.Message(messages::SeeHelp());
        return kExitUsage;
    }
    const auto &options = std::get<CommandLineOptions>(parsed);
    switch (options.command) {
    case Command::Help:
        output.Text(ToUtf8(HelpText()));
        return kExitSuccess;
    case Command::Version:
        output.Value(FromUtf8("dalvino " DALVINO_VERSION));
        return kExitSuccess;
    case Command::Eval:
        return RunEval(options, output);
    case Command::Table:
        return RunTable(options, output);
    case Command::Batch:
        return RunBatch(options, in, output);
    }
    // Reached only by a command value that none of the cases names.
    return kExitUsage;
}

} // namespace

int RunCommandLine(const std::vector<std::u16string> &arguments, ByteSource &in, ByteSink &out, ByteSink &err,
                   MessagePacing pacing)
{
    CommandOutput output(out, err, pacing);
    int status = RunParsed(ParseCommandLine(arguments, EnvironmentRegionalMarks()), in, output);
    // As the standard tools do: values that did not reach their file or pipe
    // are a failure, never a quiet success.
    if (!output.Flush()) {
        // Counts on outputFailure() holding a value whenever Flush() returns false. The message is
        // then flushed in turn, before messageFailed() is asked.
        output.Message(OutputFailureMessage(*output.outputFailure()));
        output.Flush();
        // The larger status wins, so success becomes failure while a higher status from the
        // command stays.
        status = std::max<int>(status, kExitFailure);
    }
    if (output.messageFailed())
        status = std::max<int>(status, kExitFailure);
    return status;
}

int RunCommandLineProgram(int argc, char *argv[])
{
    std::vector<std::u16string> arguments;
    arguments.reserve(std::size_t(argc));
    for (int at = 0; at < argc; ++at)
        arguments.push_back(FromUtf8(argv[at]));
    StandardInput in;
    StandardOutput out(StandardStream::Output);
    StandardOutput err(StandardStream::Error);
    // A batch with its messages in a file of their own pays no write for
    // each failing line.
    const MessagePacing pacing = StandardErrorGoesElsewhere() ? MessagePacing::InBlocks : MessagePacing::AtOnce;
    return RunCommandLine(arguments, in, out, err, pacing);
}

} // namespace dalvino::cli
