#pragma once

// The options of the program run from a terminal or a script, read into one
// plain record, or the reason they cannot be used.

#include "calculator/agetable.h"
#include "calculator/calculator.h"


#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace dalvino::cli {

enum class Command {
    Help,    // --help
    Version, // --version
    Eval,    // --eval TEXT
    Table,   // --table TEXT --from A --to B [--step S]
    Batch,   // --batch: one expression a line of standard input
};

struct CommandLineOptions {
    Command command = Command::Help;
    std::u16string expression;                    // --eval or --table
    ConstantRows rows;                     // the constants rows from --const, in order
    RoundMode roundMode = RoundMode::Full; // --round3
    RegionalMarks marks;                   // --marks, or the system's
    AgeRange ages;                         // --from, --to, --step
    // --rate and --life-table, each standing for its part of the default.
    std::shared_ptr<const Basis> basis = DefaultBasis();
};

// Options that cannot be used, in the user's words.
struct UsageError {
    std::u16string message;
};

using ParsedCommandLine = std::variant<CommandLineOptions, UsageError>;

// Reads the arguments, the program's name first. `systemMarks` stand when
// --marks is not given.
ParsedCommandLine ParseCommandLine(const std::vector<std::u16string> &arguments, RegionalMarks systemMarks);

// What --help prints.
std::u16string HelpText();

} // namespace dalvino::cli
