#pragma once

// Texts as the command line writes them. A text read from the user may hold
// control characters (an escape sequence pasted from a terminal, a NUL, a
// lone CR); written raw, they would recolour or rewrite the user's terminal
// or forge lines. They are shown instead as visible escapes.
//
// Standard C++ only, so that every build of the calculator that answers a
// batch writes the same bytes.

#include <cstdint>
#include <string>
#include <string_view>

namespace dalvino::cli {

// A control character other than TAB: U+0000 to U+001F, U+007F and U+0080
// to U+009F. No half of a surrogate pair is one, so UTF-16 units can be
// tested one at a time.
constexpr bool IsShownAsEscape(char16_t unit)
{
    return (unit < 0x20 && unit != u'\t') || (unit >= 0x7F && unit <= 0x9F);
}

// The text with every such character written as \xHH, two upper-case
// hexadecimal digits (ESC becomes \x1B); every other character unchanged.
std::u16string VisibleText(std::u16string_view text);

// VisibleText(text) appended to `bytes` in UTF-8, in one pass.
void AppendVisibleUtf8(std::u16string_view text, std::string &bytes);

// The line that reports a failed batch line: "line N: description", the
// description made visible. `line` counts from 1. The start, "line N: ",
// is ASCII.
std::u16string BatchFailureLine(std::int64_t line, std::u16string_view description);
std::string BatchFailureStart(std::int64_t line);

} // namespace dalvino::cli
