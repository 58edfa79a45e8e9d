#pragma once

// The bytes of the standard streams and the calculator's UTF-16 text, in
// both directions, with the same answers as Qt's conversions in the window,
// so that the command line and the web build read and write every line
// byte for byte alike.

#include <string>
#include <string_view>

namespace dalvino {

// The text of `bytes` read as UTF-8. A byte order mark at the very start is
// no part of the text; every byte that does not begin a well-formed sequence
// (overlong, a surrogate, beyond U+10FFFF, cut short) is read as U+FFFD
// alone, and reading resumes at the byte after it.
std::u16string FromUtf8(std::string_view bytes);

// `text` in UTF-8; a surrogate without its partner is written as '?'.
std::string ToUtf8(std::u16string_view text);
// The same, appended to `bytes`.
void AppendUtf8(std::u16string_view text, std::string &bytes);

} // namespace dalvino
