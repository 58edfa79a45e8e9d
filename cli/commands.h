#pragma once

// The three calculating commands. Each writes its values to `out`, the
// descriptions of failures to `err`, and returns the exit status.

#include "cli/commandline.h"

#include <QIODevice>

namespace dalvino::cli {

// The value of the expression, as the result box would show it.
int RunEval(const CommandLineOptions &options, QIODevice &out, QIODevice &err);

// One line per age: the age, a tab and the value, or nothing after the tab
// when the age fails.
int RunTable(const CommandLineOptions &options, QIODevice &out, QIODevice &err);

// One expression a line of `in`, one value (or an empty line) a line of `out`.
int RunBatch(const CommandLineOptions &options, QIODevice &in, QIODevice &out, QIODevice &err);

} // namespace dalvino::cli
