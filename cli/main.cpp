#include "cli/closedstreams.h"
#include "cli/runcommandline.h"
#include "cli/windowprogram.h"

int main(int argc, char *argv[])
{
    // Before anything opens a file, and before the window program takes
    // over the process: a log or history file must never become its
    // standard error.
    dalvino::cli::OccupyClosedStandardStreams();
    // Options mean a calculation without a window, where there may be no
    // display; none mean the window, which is a program of its own.
    if (argc > 1)
        return dalvino::cli::RunCommandLineProgram(argc, argv);
    return dalvino::cli::StartWindowProgram(argv);
}
