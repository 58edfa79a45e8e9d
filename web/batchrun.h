#pragma once

// The batch command of the desktop program, on byte streams: one expression
// a line of `in`, its value (or an empty line) a line of `out`, and
// `line N: description` on `err` for each failure; the same bytes and the
// same exit status as `dalvino --batch` with the same options.

#include "cli/bytestreams.h"

#include <string>
#include <vector>

namespace dalvino::web {

// Reads the options (the arguments after the program's name), runs the
// lines and returns the exit status (see cli/exitstatus.h). A read of `in`
// or a write to `out` that fails is reported on `err` and gives status 1.
int RunBatchProgram(const std::vector<std::u16string> &arguments, cli::ByteSource &in, cli::ByteSink &out,
                    cli::ByteSink &err);

} // namespace dalvino::web
