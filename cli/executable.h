#pragma once

#include <filesystem>

namespace dalvino::cli {

// The file of the running program itself, with links resolved, so that a
// link to the program in another folder still finds what is installed
// beside it. Empty where the system does not say.
std::filesystem::path OwnExecutable();

// Why another program could not take over the process.
enum class ReplaceFailure {
    NotFound,     // no such file
    NotStartable, // it is there, but not a program this system will run
};

// Replaces the running program by `program`, in the same process, with the
// same environment and standard streams; `arguments` is ended by a null
// pointer and begins with the name the program sees as its own. Returns
// only when that fails.
ReplaceFailure ReplaceProcessWith(const std::filesystem::path &program, char *arguments[]);

} // namespace dalvino::cli
