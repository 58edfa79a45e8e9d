#include "cli/runcommandline.h"

#include "cli/commandline.h"
#include "cli/commandoutput.h"
#include "cli/commands.h"
#include "cli/exitstatus.h"
#include "cli/messages.h"
#include "cli/standardstreams.h"
#include "cli/streammessages.h"
#include "cli/systemmarks.h"

#include <QCoreApplication>

#include <algorithm>

namespace dalvino::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

int RunParsed(const ParsedCommandLine &parsed, ByteSource &in, CommandOutput &output)
{
    if (const auto *error = std::get_if<UsageError>(&parsed)) {
        output.Message(error->message);
        output.Message(messages::SeeHelp());
        return kExitUsage;
    }
    const auto &options = std::get<CommandLineOptions>(parsed);
    switch (options.command) {
    case Command::Help:
        output.Text(HelpText().toUtf8());
        return kExitSuccess;
    case Command::Version:
        output.Value(u"dalvino "_s + QStringLiteral(DALVINO_VERSION));
        return kExitSuccess;
    case Command::Eval:
        return RunEval(options, output);
    case Command::Table:
        return RunTable(options, output);
    case Command::Batch:
        return RunBatch(options, in, output);
    }
    return kExitUsage;
}

} // namespace

int RunCommandLine(const QStringList &arguments, ByteSource &in, ByteSink &out, ByteSink &err)
{
    CommandOutput output(out, err);
    int status = RunParsed(ParseCommandLine(arguments, SystemRegionalMarks()), in, output);
    // As the standard tools do: values that did not reach their file or pipe
    // are a failure, never a quiet success.
    if (!output.Flush()) {
        output.Message(OutputFailureMessage(*output.outputFailure()));
        status = std::max<int>(status, kExitFailure);
    }
    if (output.messageFailed())
        status = std::max<int>(status, kExitFailure);
    return status;
}

int RunCommandLineProgram(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(u"dalvino"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(DALVINO_VERSION));
    StandardInput in;
    StandardOutput out(StandardStream::Output);
    StandardOutput err(StandardStream::Error);
    return RunCommandLine(QCoreApplication::arguments(), in, out, err);
}

} // namespace dalvino::cli
