/*
 * Keeps values in a block until a flush and sends messages straight out, each after the values
 * before it.
 */
#include "web/batchoutput.h"

#include "cli/visibletext.h"
#include "cli/utf8text.h"

#include <string>

namespace dalvino::web {

namespace {

std::string VisibleLine(std::u16string_view text)
{
    std::string bytes = ToUtf8(cli::VisibleText(text));
    // Added after the escaping, which would otherwise apply to the newline too.
    bytes.push_back('\n');
    return bytes;
}

} // namespace

BatchOutput::BatchOutput(cli::ByteSink &out, cli::ByteSink &err)
    : values_(out)
    , err_(err)
{
}

void BatchOutput::Value(std::u16string_view line)
{
    values_.Write(VisibleLine(line));
}

void BatchOutput::Message(std::u16string_view line)
{
    values_.Flush();
    // WriteAll's result tests true on failure.
    if (err_.WriteAll(VisibleLine(line)))
        messageFailed_ = true;
}

bool BatchOutput::Flush()
{
    return values_.Flush();
}

} // namespace dalvino::web
