#include "cli/runcommandline.h"

#include "cli/commandline.h"
#include "cli/commands.h"
#include "cli/exitstatus.h"
#include "cli/outputlines.h"
#include "cli/standardstreams.h"
#include "cli/systemmarks.h"

#include <QCoreApplication>

namespace dalvino::cli {

using namespace Qt::Literals::StringLiterals;

int RunCommandLine(const QStringList &arguments, QIODevice &in, QIODevice &out, QIODevice &err)
{
    const ParsedCommandLine parsed = ParseCommandLine(arguments, SystemRegionalMarks());
    if (const auto *error = std::get_if<UsageError>(&parsed)) {
        WriteLine(err, error->message);
        WriteLine(err, u"Δείτε: dalvino --help"_s);
        return kExitUsage;
    }
    const auto &options = std::get<CommandLineOptions>(parsed);
    switch (options.command) {
    case Command::Help:
        out.write(HelpText().toUtf8());
        return kExitSuccess;
    case Command::Version:
        WriteLine(out, u"dalvino "_s + QStringLiteral(DALVINO_VERSION));
        return kExitSuccess;
    case Command::Eval:
        return RunEval(options, out, err);
    case Command::Table:
        return RunTable(options, out, err);
    case Command::Batch:
        return RunBatch(options, in, out, err);
    }
    return kExitUsage;
}

int RunCommandLineProgram(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(u"dalvino"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(DALVINO_VERSION));
    StandardStreams streams;
    return RunCommandLine(QCoreApplication::arguments(), streams.in, streams.out, streams.err);
}

} // namespace dalvino::cli
