#pragma once

// The options' part of the help, laid out as the command line's help has
// always been: each option's names in a column as wide as the longest
// (at most 50), its description beside them, wrapped to 79 columns. The
// names are shown whole, so each must fit that column.

#include <span>
#include <string>
#include <string_view>

namespace dalvino::cli {

struct HelpEntry {
    std::u16string_view names;       // as shown: "--eval <TEXT>"
    std::u16string_view description;
};

// Every entry's lines, each ended by a new line.
std::u16string OptionsHelp(std::span<const HelpEntry> entries);

} // namespace dalvino::cli
