#include "ui/wholefile.h"

#include "ui/log/disksync.h"

#include <QSaveFile>

namespace dalvino {

bool ReplaceFileWhole(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    // Unbuffered, so that the count that write gives back is what reached
    // the file: a buffered write only counts what went into the buffer, and
    // a short write found later, while the buffer is emptied, would not stop
    // the new file from taking the old one's place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    qint64 written = 0;
    while (written < content.size()) {
        const qint64 step = file.write(content.constData() + written, content.size() - written);
        if (step <= 0) {
            file.cancelWriting();
            return false;
        }
        written += step;
    }
    // The save file hands the content to the disk too, but does not tell
    // when that fails, as a full network disk may only then report.
    if (!SyncToDisk(file.handle())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace dalvino
