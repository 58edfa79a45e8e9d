#include "cli/windowprogram.h"

#include "cli/executable.h"
#include "cli/exitstatus.h"
#include "cli/messages.h"

#include <cstdio>
#include <string>

namespace dalvino::cli {

int StartWindowProgram(char *arguments[])
{
    // The window program's place relative to the command's own folder is
    // the same in the build tree, in a prefix and in the package. With no
    // own folder known, the relative path is not tried from the working
    // directory, where anything may lie.
    const std::filesystem::path windowFromHere{DALVINO_WINDOW_FROM_BINDIR};
    const std::filesystem::path own = OwnExecutable();
    const std::filesystem::path window =
        own.empty() ? windowFromHere : (own.parent_path() / windowFromHere).lexically_normal();
    const ReplaceFailure failure = own.empty() ? ReplaceFailure::NotFound : ReplaceProcessWith(window, arguments);

    std::string message = failure == ReplaceFailure::NotFound ? messages::kWindowProgramNotFound
                                                              : messages::kWindowProgramNotStarted;
    message += window.string();
    message += messages::kWindowProgramAdvice;
    std::fputs(message.c_str(), stderr);
    return kExitFailure;
}

} // namespace dalvino::cli
