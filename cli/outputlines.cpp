/*
 * Sends the text and its line feed in one write call.
 */
#include "cli/outputlines.h"

namespace dalvino::cli {

void WriteLine(QIODevice &device, const QString &text)
{
    QByteArray bytes = text.toUtf8();
    bytes.append('\n');
    device.write(bytes);
}

} // namespace dalvino::cli
