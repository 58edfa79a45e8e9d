#pragma once

#include "cli/bytestreams.h"
#include "cli/commandoutput.h"

#include <string>
#include <vector>

namespace dalvino::cli {

// Runs the program as its arguments ask, without a window: reads the
// options, calculates, writes values to `out` and messages to `err`, and
// returns the exit status (see exitstatus.h). A write to `out` or a read of
// `in` that fails is reported on `err` and gives status 1. `arguments`
// begin with the program's name. No log file is written. `pacing` says when
// messages are written (see commandoutput.h).
int RunCommandLine(const std::vector<std::u16string> &arguments, ByteSource &in, ByteSink &out, ByteSink &err,
                   MessagePacing pacing = MessagePacing::AtOnce);

// The same on the process's standard streams; for main() when arguments are
// given.
int RunCommandLineProgram(int argc, char *argv[]);

} // namespace dalvino::cli
