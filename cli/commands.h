#pragma once

// The three calculating commands. Each writes its values and the
// descriptions of failures to `output`, and returns the exit status. A
// command stops early once standard output has failed; the caller reports
// that.

#include "cli/bytestreams.h"
#include "cli/commandline.h"
#include "cli/commandoutput.h"

namespace dalvino::cli {

// The value of the expression, as the result box would show it.
int RunEval(const CommandLineOptions &options, CommandOutput &output);

// One line per age: the age, a tab and the value, or nothing after the tab
// when the age fails.
int RunTable(const CommandLineOptions &options, CommandOutput &output);

// One expression a line of `in`, one value (or an empty line) a line of
// standard output. A failed read ends it with exit status 1.
int RunBatch(const CommandLineOptions &options, ByteSource &in, CommandOutput &output);

} // namespace dalvino::cli
