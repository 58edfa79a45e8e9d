/*
 * Builds the steps that run in the child process between fork and exec, where a failed step leaves
 * through _exit with 120 or 121.
 */
#include "cli/childstreams.h"

#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace dalvino::cli::test {

namespace {

void MakeNonBlocking(int descriptor)
{
    // The present flags are read first, so that O_NONBLOCK is added without clearing the others.
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags | O_NONBLOCK) < 0)
        ::_exit(120);
}

} // namespace

std::function<void()> NonBlockingInput()
{
    return [] { MakeNonBlocking(STDIN_FILENO); };
}

std::function<void()> NonBlockingOutput()
{
    return [] { MakeNonBlocking(STDOUT_FILENO); };
}

std::function<void()> FileSizeLimit(long long bytes)
{
    return [bytes] {
        // An ignored signal stays ignored in the program started.
        ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit changes; the hard one keeps the value just read.
        limit.rlim_cur = rlim_t(bytes);
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(121);
    };
}

} // namespace dalvino::cli::test
