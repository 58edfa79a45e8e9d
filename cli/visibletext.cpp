/*
 * Makes control characters visible in text bound for the terminal or a batch report. VisibleText
 * builds UTF-16 and AppendVisibleUtf8 goes straight to bytes; both follow IsShownAsEscape and must
 * write the same escapes.
 */
#include "cli/visibletext.h"

#include "cli/utf8text.h"

#include <string>

namespace dalvino::cli {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

} // namespace

std::u16string VisibleText(std::u16string_view text)
{
    std::u16string visible;
    visible.reserve(text.size());
    for (const char16_t unit : text) {
        if (IsShownAsEscape(unit)) {
            visible += u"\\x";
            // An escaped unit is at most 0x9F, so two digits suffice and the index stays within
            // the table.
            visible += kHexDigits[unit >> 4];
            visible += kHexDigits[unit & 0xF];
        } else {
            visible += unit;
        }
    }
    return visible;
}

void AppendVisibleUtf8(std::u16string_view text, std::string &bytes)
{
    // The stretches between escapes go to the encoder whole; most texts are
    // one stretch.
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at];
        if (!IsShownAsEscape(unit))
            continue;
        AppendUtf8(text.substr(start, at - start), bytes);
        const char escape[] = {'\\', 'x', kHexDigits[unit >> 4], kHexDigits[unit & 0xF]};
        // The array has no closing NUL, so sizeof is exactly the four bytes of the escape.
        bytes.append(escape, sizeof escape);
        start = at + 1;
    }
    // Writes what follows the last escape; when the text ends with one, start equals the size and
    // substr gives an empty view.
    AppendUtf8(text.substr(start), bytes);
}

std::string BatchFailureStart(std::int64_t line)
{
    return "line " + std::to_string(line) + ": ";
}

std::u16string BatchFailureLine(std::int64_t line, std::u16string_view description)
{
    const std::string start = BatchFailureStart(line);
    std::u16string text(start.begin(), start.end()); // ASCII
    text += VisibleText(description);
    return text;
}

} // namespace dalvino::cli
