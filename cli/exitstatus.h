#pragma once

namespace dalvino::cli {

// The exit status of the command line, as scripts test it.
enum ExitStatus : int {
    kExitSuccess = 0, // every calculation gave a value
    kExitFailure = 1, // some calculation failed; its description went to standard error
    kExitUsage = 2,   // the options could not be used; nothing was calculated
};

} // namespace dalvino::cli
