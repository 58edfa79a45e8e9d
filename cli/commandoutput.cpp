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

void CommandOutput::Value(const QString &line)
{
    values_.Write(View(VisibleLine(line)));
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
