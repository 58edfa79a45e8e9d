#include "cli/runcommandline.h"
#include "cli/windowprogram.h"

int main(int argc, char *argv[])
{
    // Options mean a calculation without a window, where there may be no
    // display; none mean the window, which is a program of its own.
    if (argc > 1)
        return dalvino::cli::RunCommandLineProgram(argc, argv);
    return dalvino::cli::StartWindowProgram(argv);
}
