#include "cli/helplayout.h"

#include <algorithm>

namespace dalvino::cli {

namespace {

constexpr std::size_t kLineWidth = 79;
constexpr std::size_t kIndent = 2;
constexpr std::size_t kWidestNames = 50;

bool IsBlank(char16_t unit)
{
    return unit == u' ' || (unit >= u'\t' && unit <= u'\r');
}

// One line: the indent, the names (or blanks) padded to their column, a
// blank, the piece of the description.
void AddLine(std::u16string &text, std::u16string_view names, std::size_t namesWidth, std::u16string_view piece)
{
    text.append(kIndent, u' ');
    text += names;
    if (names.size() < namesWidth)
        text.append(namesWidth - names.size(), u' ');
    text += u' ';
    text += piece;
    text += u'\n';
}

// The description broken at its last blank before the width, at the width
// when a word is longer than a line, and at every new line. Each line
// after a break begins one character further in than the break, which is
// taken as read: a line may hold one character more than the width.
void AddEntry(std::u16string &text, const HelpEntry &entry, std::size_t namesWidth)
{
    const std::u16string_view description = entry.description;
    const std::size_t most = kLineWidth - (kIndent + namesWidth + 1);
    std::u16string_view names = entry.names;
    const auto nextNames = [&] {
        const std::u16string_view shown = names;
        names = {};
        return shown;
    };
    constexpr std::size_t kNone = std::u16string_view::npos;
    std::size_t lineStart = 0;
    std::size_t lastBlank = kNone;
    std::size_t width = 0;
    const std::size_t length = description.size();
    for (std::size_t at = 0; at < length; ++at) {
        ++width;
        const char16_t unit = description[at];
        if (IsBlank(unit))
            lastBlank = at;
        std::size_t breakAt = kNone;
        std::size_t nextStart = 0;
        if (width > most && lastBlank != kNone) {
            breakAt = lastBlank;
            nextStart = lastBlank + 1;
        } else if ((width > most - 1 && lastBlank == kNone) || at == length - 1) {
            breakAt = at + 1;
            nextStart = breakAt;
        } else if (unit == u'\n') {
            breakAt = at;
            nextStart = at + 1;
        }
        if (breakAt == kNone)
            continue;
        AddLine(text, nextNames(), namesWidth, description.substr(lineStart, breakAt - lineStart));
        width = 0;
        lastBlank = kNone;
        lineStart = nextStart;
        if (lineStart < length && IsBlank(description[lineStart]))
            ++lineStart; // a line never starts with a blank
        at = lineStart;
    }
    if (!names.empty()) {
        text.append(kIndent, u' ');
        text += names;
        text += u'\n';
    }
}

} // namespace

std::u16string OptionsHelp(std::span<const HelpEntry> entries)
{
    std::size_t widest = 0;
    for (const HelpEntry &entry : entries)
        widest = std::max(widest, entry.names.size());
    const std::size_t namesWidth = std::min(kWidestNames, widest + 1);
    std::u16string text;
    for (const HelpEntry &entry : entries)
        AddEntry(text, entry, namesWidth);
    return text;
}

} // namespace dalvino::cli
