#pragma once

#include <QByteArray>
#include <QStringView>

namespace dalvino {

// The text in the Greek code page Windows-1253, one byte per character; a
// character the code page lacks becomes "?". The code page is carried here
// rather than asked of the toolkit, whose conversions to legacy code pages
// depend on how it was built.
QByteArray EncodeWindows1253(QStringView text);

} // namespace dalvino
