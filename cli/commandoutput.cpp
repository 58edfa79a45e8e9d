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
    // A million values in a batch: a line of printable ASCII, as numbers
    // are, shows nothing as an escape and is its own UTF-8, so it goes to
    // the block through a buffer kept for the next line.
    if (std::ranges::all_of(units, [](char16_t unit) { return unit >= 0x20 && unit < 0x7F; })) {
        ascii_.resize(units.size());
        std::ranges::transform(units, ascii_.begin(), [](char16_t unit) { return static_cast<char>(unit); });
        ascii_ += '\n';
        values_.Write(ascii_);
        return;
    }
    values_.Write(View(VisibleLine(line.toString())));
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
