#pragma once

// The options of the batch driver: the batch options of the desktop
// program (`--batch`, `--marks`, `--round3`, `--const`), read as the
// desktop reads them and refused with the same words.

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace dalvino::web {

enum class MarksChoice {
    Unset,   // no --marks: the marks of the "C" locale, the full stop
    Greek,   // --marks greek: the decimal comma
    English, // --marks english: the decimal full stop
};

struct BatchOptions {
    bool roundToThreeDecimals = false; // --round3
    MarksChoice marks = MarksChoice::Unset;
    // The constants rows from --const, in order: name and value as given.
    std::vector<std::pair<std::u16string, std::u16string>> rows;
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
