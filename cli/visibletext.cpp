#include "cli/visibletext.h"

#include <algorithm>
#include <string>

namespace dalvino::cli {

std::u16string VisibleText(std::u16string_view text)
{
    static constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";
    std::u16string visible;
    visible.reserve(text.size());
    for (const char16_t unit : text) {
        if (IsShownAsEscape(unit)) {
            visible += u"\\x";
            visible += kHexDigits[unit >> 4];
            visible += kHexDigits[unit & 0xF];
        } else {
            visible += unit;
        }
    }
    return visible;
}

std::u16string BatchFailureLine(std::int64_t line, std::u16string_view description)
{
    const std::string digits = std::to_string(line);
    std::u16string text = u"line ";
    text.append(digits.begin(), digits.end()); // ASCII digits and sign
    text += u": ";
    if (std::any_of(description.begin(), description.end(), IsShownAsEscape))
        text += VisibleText(description);
    else
        text += description;
    return text;
}

} // namespace dalvino::cli
