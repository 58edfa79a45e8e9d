#include "cli/commandoutput.h"

#include "cli/visibletext.h"

#include <QByteArray>

#include <algorithm>
#include <string_view>

namespace dalvino::cli {

namespace {

QByteArray VisibleLine(const QString &text)
{
    const std::u16string_view units(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size()));
    QByteArray bytes = std::ranges::any_of(units, IsShownAsEscape)
                           ? QString::fromStdU16String(VisibleText(units)).toUtf8()
                           : text.toUtf8();
    bytes.append('\n');
    return bytes;
}

std::string_view View(const QByteArray &bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

} // namespace

CommandOutput::CommandOutput(ByteSink &out, ByteSink &err)
    : values_(out)
    , err_(err)
{
}

void CommandOutput::Value(QStringView line)
{
    const std::u16string_view units(reinterpret_cast<const char16_t *>(line.utf16()), std::size_t(line.size()));
    if (std::ranges::any_of(units, IsShownAsEscape)) {
        values_.Write(View(VisibleLine(line.toString())));
        return;
    }
    // A million values in a batch: a line of ASCII, as numbers are, goes
    // to the block through a buffer kept for the next line; any other in
    // UTF-8 from Qt. Either way without a copy to add the line feed.
    if (std::ranges::all_of(units, [](char16_t unit) { return unit < 0x80; })) {
        ascii_.assign(units.begin(), units.end());
        values_.Write(ascii_);
    } else {
        values_.Write(View(line.toUtf8()));
    }
    values_.Write("\n");
}

void CommandOutput::Text(QByteArrayView bytes)
{
    values_.Write({bytes.data(), std::size_t(bytes.size())});
}

void CommandOutput::Message(const QString &line)
{
    values_.Flush();
    if (err_.WriteAll(View(VisibleLine(line))))
        messageFailed_ = true;
}

bool CommandOutput::Flush()
{
    return values_.Flush();
}

} // namespace dalvino::cli
