#pragma once

#include <QByteArray>
#include <QString>

namespace dalvino {

// Replaces the file at path with content, or leaves it as it was: the
// content goes to a new file beside it, which takes the old one's place only
// once every byte of it was written and handed to the disk. A full disk or a
// file-size limit therefore never leaves a part of the content in the
// file's place. Returns false when the file was left as it was.
bool ReplaceFileWhole(const QString &path, const QByteArray &content);

} // namespace dalvino
