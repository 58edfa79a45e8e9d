#include "cli/closedstreams.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace dalvino::cli {

namespace {

bool IsClosed(int descriptor)
{
    return ::fcntl(descriptor, F_GETFD) < 0 && errno == EBADF;
}

} // namespace

void OccupyClosedStandardStreams()
{
    // Reading a descriptor opened only for writing, or writing one opened
    // only for reading, fails with EBADF, which the streams report.
    const struct {
        int descriptor;
        int wrongWay;
    } streams[] = {{STDIN_FILENO, O_WRONLY}, {STDOUT_FILENO, O_RDONLY}, {STDERR_FILENO, O_RDONLY}};
    for (const auto &stream : streams) {
        if (!IsClosed(stream.descriptor))
            continue;
        // The lower numbers are taken by now, so open() gives this one.
        const int opened = ::open("/dev/null", stream.wrongWay);
        if (opened >= 0 && opened != stream.descriptor) {
            ::dup2(opened, stream.descriptor);
            ::close(opened);
        }
    }
}

} // namespace dalvino::cli
