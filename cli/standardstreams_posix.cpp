/*
 * Implements the standard streams on raw POSIX descriptors. Reads and writes loop until they
 * succeed or meet a real error: an interrupted call is repeated, a call that would block waits in
 * poll first, and other error codes are turned into a StreamFailure. StandardErrorGoesElsewhere
 * compares where the two output descriptors lead.
 */
#include "cli/standardstreams.h"

#include <cerrno>

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dalvino::cli {

namespace {

StreamFailure FailureOf(int code)
{
    switch (code) {
    case EBADF:
        return {StreamFault::Closed, code};
    case ENOSPC:
        return {StreamFault::NoSpace, code};
    case EFBIG:
        return {StreamFault::TooLarge, code};
    case EDQUOT:
        return {StreamFault::Quota, code};
    case EISDIR:
        return {StreamFault::Directory, code};
    case EIO:
        return {StreamFault::Device, code};
    // EPIPE is seen only where SIGPIPE does not end the process, which is that signal's default
    // effect.
    case EPIPE:
        return {StreamFault::ReaderGone, code};
    case EACCES:
    case EPERM:
        return {StreamFault::Denied, code};
    default:
        return {StreamFault::Other, code};
    }
}

// Waits until the descriptor is ready for `events`, or reports that it
// cannot say (the read or write that follows reports why).
void WaitFor(int descriptor, short events)
{
    pollfd watched{descriptor, events, 0};
    while (::poll(&watched, 1, -1) < 0 && errno == EINTR) {
    }
}

// POSIX lets the two codes be equal or distinct; as case labels, equal values would not compile.
bool WouldWait(int code)
{
    return code == EAGAIN || code == EWOULDBLOCK;
}

} // namespace

bool StandardInput::ReadyToRead()
{
    // With a timeout of 0 poll answers at once. A hang-up counts as an event too, so a closed pipe
    // is ready and the read can find its end.
    pollfd watched{STDIN_FILENO, POLLIN, 0};
    int ready = 0;
    do
        ready = ::poll(&watched, 1, 0);
    while (ready < 0 && errno == EINTR);
    // A descriptor that cannot be polled is read at once, and the read
    // reports what is wrong with it.
    return ready != 0;
}

ReadResult StandardInput::Read(std::span<char> buffer)
{
    for (;;) {
        const ssize_t count = ::read(STDIN_FILENO, buffer.data(), buffer.size());
        // A count of 0 is passed on as success: for a non-empty buffer it means the end of the
        // input.
        if (count >= 0)
            return {std::size_t(count), std::nullopt};
        const int code = errno;
        if (code == EINTR)
            continue;
        if (WouldWait(code)) {
            WaitFor(STDIN_FILENO, POLLIN);
            continue;
        }
        return {0, FailureOf(code)};
    }
}

std::optional<StreamFailure> StandardOutput::WriteAll(std::string_view bytes)
{
    const int descriptor = stream_ == StandardStream::Output ? STDOUT_FILENO : STDERR_FILENO;
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count >= 0) {
            // A write may take only part: if 4 of 10 bytes go out, the loop continues with the
            // other 6. After a failure, the bytes already taken stay written.
            bytes.remove_prefix(std::size_t(count));
            continue;
        }
        const int code = errno;
        if (code == EINTR)
            continue;
        if (WouldWait(code)) {
            WaitFor(descriptor, POLLOUT);
            continue;
        }
        return FailureOf(code);
    }
    return std::nullopt;
}

bool StandardErrorGoesElsewhere()
{
    struct stat output {};
    struct stat error {};
    if (::fstat(STDOUT_FILENO, &output) != 0 || ::fstat(STDERR_FILENO, &error) != 0)
        return false;
    if (::isatty(STDERR_FILENO))
        return false;
    // Inode numbers are unique only within one device, so both fields must match for the streams
    // to share a place.
    return output.st_dev != error.st_dev || output.st_ino != error.st_ino;
}

} // namespace dalvino::cli
