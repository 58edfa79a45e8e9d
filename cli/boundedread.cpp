/*
 * Reads a file through ReadWholeRegularFile and translates its outcome and bytes into Qt's types;
 * the path is first put into the file system's encoding, and bytes stay empty unless the read
 * succeeded.
 */
#include "cli/boundedread.h"

#include "cli/regularfile.h"

#include <QFile>

namespace dalvino {

BoundedRead ReadRegularFile(const QString &path, qint64 maxBytes)
{
    RegularFileRead read = ReadWholeRegularFile(QFile::encodeName(path).toStdString(), maxBytes);
    switch (read.outcome) {
    case RegularFileRead::Outcome::Missing:
        return {BoundedRead::Outcome::Missing, {}};
    case RegularFileRead::Outcome::Refused:
        return {BoundedRead::Outcome::Refused, {}};
    case RegularFileRead::Outcome::Read:
        break;
    }
    return {BoundedRead::Outcome::Read, QByteArray::fromStdString(read.bytes)};
}

} // namespace dalvino
