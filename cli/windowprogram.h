#pragma once

namespace dalvino::cli {

// Given no options, `dalvino` is the window: the process is handed over to
// the window program installed beside the command line, so that a command
// never loads the window's libraries and the window starts only once.
// Returns, with the exit status, only when the window program cannot be
// found or started, after saying so on standard error.
int StartWindowProgram(char *arguments[]);

} // namespace dalvino::cli
