#pragma once

#include <QByteArray>
#include <QString>

namespace dalvino {

// What reading a file of the program's own gave.
struct BoundedRead {
    enum class Outcome {
        Missing, // no file at the path
        Read,    // bytes holds the whole file
        Refused, // not a regular file, longer than allowed, or not readable
    };
    Outcome outcome = Outcome::Missing;
    QByteArray bytes;
};

// Reads the whole file at path, provided it is a regular file of at most
// maxBytes. The open never waits, so that a pipe or a device in the file's
// place cannot hold up the window, and nothing more than maxBytes is ever
// read, so that an endless device cannot fill the memory.
BoundedRead ReadRegularFile(const QString &path, qint64 maxBytes);

} // namespace dalvino
