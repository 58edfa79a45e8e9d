#pragma once

// The options of the batch driver: the batch options of the desktop
// program (`--batch`, `--marks`, `--round3`, `--const`), read as the
// desktop reads them and refused with the same words.

#include "calculator/calculator.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dalvino::web {

struct BatchOptions {
    ConstantRows rows;                     // from --const, in order, as given
    RoundMode roundMode = RoundMode::Full; // --round3
    // --marks; without it, those of the "C" locale: under node there are no
    // regional settings to ask.
    RegionalMarks marks = RegionalMarks::English();
};

// Options that cannot be used, in the user's words.
struct BatchUsageError {
    std::u16string message;
};

using ParsedBatchOptions = std::variant<BatchOptions, BatchUsageError>;

// Reads the arguments after the program's name.
ParsedBatchOptions ParseBatchOptions(const std::vector<std::u16string> &arguments);

// The line that follows every usage error on standard error.
inline constexpr std::u16string_view kSeeHelp = u"Δείτε: dalvino --help";

} // namespace dalvino::web
