#include "cli/commandoutput.h"

#include "cli/utf8text.h"
#include "cli/visibletext.h"

#include <algorithm>

namespace dalvino::cli {

namespace {

std::string VisibleLine(std::u16string_view text)
{
    std::string bytes = std::ranges::any_of(text, IsShownAsEscape) ? ToUtf8(VisibleText(text)) : ToUtf8(text);
    bytes.push_back('\n');
    return bytes;
}

} // namespace

CommandOutput::CommandOutput(ByteSink &out, ByteSink &err)
    : values_(out)
    , err_(err)
{
}

void CommandOutput::Value(std::u16string_view line)
{
    // A million values in a batch: a line of printable ASCII, as numbers
    // are, shows nothing as an escape and is its own UTF-8, so it goes to
    // the block through a buffer kept for the next line.
    if (std::ranges::all_of(line, [](char16_t unit) { return unit >= 0x20 && unit < 0x7F; })) {
        ascii_.resize(line.size());
        std::ranges::transform(line, ascii_.begin(), [](char16_t unit) { return static_cast<char>(unit); });
        ascii_ += '\n';
        values_.Write(ascii_);
        return;
    }
    values_.Write(VisibleLine(line));
}

void CommandOutput::Text(std::string_view bytes)
{
    values_.Write(bytes);
}

void CommandOutput::Message(std::u16string_view line)
{
    values_.Flush();
    if (err_.WriteAll(VisibleLine(line)))
        messageFailed_ = true;
}

bool CommandOutput::Flush()
{
    return values_.Flush();
}

} // namespace dalvino::cli
