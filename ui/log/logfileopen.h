#pragma once

#include <QFile>
#include <QString>

namespace dalvino {

// Opens the file at path for appending, creating it if missing, without
// waiting: a pipe with no reader, or a device that is slow to answer, must
// not hold up the window. Only a regular file or a character device (a
// terminal, /dev/null) is kept; anything else, a pipe or a socket among
// them, is refused. The file is unbuffered, so that a record that cannot be
// written is known at once and is not left behind to be written after a
// later one. Returns false, with the file closed, when it cannot be opened.
bool OpenLogFileForAppending(QFile &file, const QString &path);

} // namespace dalvino
