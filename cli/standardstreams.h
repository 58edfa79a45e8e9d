#pragma once

#include <QFile>

namespace dalvino::cli {

// The process's standard input, output and error as Qt devices. Output is
// unbuffered, so each line reaches a pipe when it is written.
struct StandardStreams {
    StandardStreams();
    QFile in;
    QFile out;
    QFile err;
};

} // namespace dalvino::cli
