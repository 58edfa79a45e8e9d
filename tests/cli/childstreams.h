#pragma once

// Ways to start the program with standard streams as a careless parent
// leaves them: made non-blocking, or writing to a file that may not grow.
// Each is a step for QProcess::setChildProcessModifier, run in the child
// just before the program starts; the calls to the operating system stay in
// this unit.

#include <functional>

namespace dalvino::cli::test {

// Standard input that returns at once, with nothing, while no bytes wait.
std::function<void()> NonBlockingInput();

// Standard output that refuses a write, at once, while the pipe is full.
std::function<void()> NonBlockingOutput();

// No file the program writes may grow past `bytes`; a write beyond fails as
// on a full disk (with the signal that would end the program ignored).
std::function<void()> FileSizeLimit(long long bytes);

} // namespace dalvino::cli::test
