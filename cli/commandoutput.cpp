#include "cli/commandoutput.h"

#include "cli/utf8text.h"
#include "cli/visibletext.h"

#include <algorithm>

namespace dalvino::cli {

namespace {

// Appends `text` and its line end to `bytes`, in UTF-8, with control
// characters shown as escapes.
void AppendVisibleLine(std::u16string_view text, std::string &bytes)
{
    AppendVisibleUtf8(text, bytes);
    bytes.push_back('\n');
}

} // namespace

CommandOutput::CommandOutput(ByteSink &out, ByteSink &err, MessagePacing pacing)
    : values_(out)
    , messages_(err)
    , pacing_(pacing)
{
}

void CommandOutput::Value(std::u16string_view line)
{
    // A million values in a batch: a line of printable ASCII, as numbers
    // are, shows nothing as an escape and is its own UTF-8, so it goes to
    // the block through a buffer kept for the next line.
    if (std::ranges::all_of(line, [](char16_t unit) { return unit >= 0x20 && unit < 0x7F; })) {
        line_.resize(line.size());
        std::ranges::transform(line, line_.begin(), [](char16_t unit) { return static_cast<char>(unit); });
        line_ += '\n';
        values_.Write(line_);
        return;
    }
    line_.clear();
    AppendVisibleLine(line, line_);
    values_.Write(line_);
}

void CommandOutput::Text(std::string_view bytes)
{
    values_.Write(bytes);
}

void CommandOutput::Message(std::u16string_view line)
{
    Message({}, line);
}

void CommandOutput::Message(std::string_view asciiStart, std::u16string_view text)
{
    if (pacing_ == MessagePacing::AtOnce)
        values_.Flush();
    line_.assign(asciiStart);
    AppendVisibleLine(text, line_);
    messages_.Write(line_);
    if (pacing_ == MessagePacing::AtOnce)
        messages_.Flush();
}

bool CommandOutput::Flush()
{
    const bool written = values_.Flush();
    messages_.Flush();
    return written;
}

} // namespace dalvino::cli
