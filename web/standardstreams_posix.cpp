#include "web/standardstreams.h"

#include <cerrno>

#include <unistd.h>

namespace dalvino::web {

namespace {

using cli::StreamFailure;
using cli::StreamFault;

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
    case EPIPE:
        return {StreamFault::ReaderGone, code};
    case EACCES:
    case EPERM:
        return {StreamFault::Denied, code};
    default:
        return {StreamFault::Other, code};
    }
}

// A stream that its owner made non-blocking may have nothing at the moment;
// that is neither its end nor a failure, and node offers nothing to wait on,
// so the call is simply made again.
bool TryAgain(int code)
{
    return code == EINTR || code == EAGAIN || code == EWOULDBLOCK;
}

} // namespace

cli::ReadResult StandardInput::Read(std::span<char> buffer)
{
    for (;;) {
        const ssize_t count = ::read(STDIN_FILENO, buffer.data(), buffer.size());
        if (count >= 0)
            return {std::size_t(count), std::nullopt};
        if (!TryAgain(errno))
            return {0, FailureOf(errno)};
    }
}

std::optional<StreamFailure> StandardOutput::WriteAll(std::string_view bytes)
{
    const int descriptor = stream_ == StandardStream::Output ? STDOUT_FILENO : STDERR_FILENO;
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count >= 0) {
            bytes.remove_prefix(std::size_t(count));
            continue;
        }
        if (!TryAgain(errno))
            return FailureOf(errno);
    }
    return std::nullopt;
}

} // namespace dalvino::web
