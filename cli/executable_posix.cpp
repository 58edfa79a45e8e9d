/*
 * Finds the running program through Linux's /proc and hands the process to another program with
 * execv, which comes back only on failure.
 */
#include "cli/executable.h"

#include <cerrno>
#include <system_error>

#include <unistd.h>

namespace dalvino::cli {

std::filesystem::path OwnExecutable()
{
    std::error_code error;
    std::filesystem::path own = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return own;
}

ReplaceFailure ReplaceProcessWith(const std::filesystem::path &program, char *arguments[])
{
    execv(program.c_str(), arguments);
    // ENOTDIR means a folder in the path is not one.
    return errno == ENOENT || errno == ENOTDIR ? ReplaceFailure::NotFound : ReplaceFailure::NotStartable;
}

} // namespace dalvino::cli
