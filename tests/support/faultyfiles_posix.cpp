/*
 * Wraps fork, waitpid, rlimits and pipes so that tests can provoke faults in a process. A child
 * leaves by _exit with the status of its body, so it runs neither exit handlers nor the parent's
 * remaining test code, and the parent reads that status from waitpid. The file size limit and the
 * signal settings hold for the whole process, not just for the object or call that made them.
 */
#include "support/faultyfiles.h"

#include <QFile>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dalvino::test {

int ExitStatusOfChild(const std::function<int()> &body)
{
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0)
        ::_exit(body());
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

ChildProcess::ChildProcess(const std::function<int()> &body)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    pid_ = child;
}

int ChildProcess::exitStatus()
{
    // A failed fork leaves -1 here and a finished wait resets it, so a second call returns the
    // stored status without waiting again.
    if (pid_ <= 0)
        return status_;
    int status = 0;
    if (::waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status))
        status_ = WEXITSTATUS(status);
    pid_ = -1;
    return status_;
}

void EndThisProcessAfter(unsigned seconds)
{
    ::signal(SIGALRM, SIG_DFL);
    ::alarm(seconds);
}

FileSizeLimit::FileSizeLimit(long long bytes)
{
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return;
    previousSoftLimit_ = limit.rlim_cur;
    // The hard limit stays as it was, so the destructor may raise the soft one again without
    // privileges.
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    ::signal(SIGXFSZ, SIG_IGN);
    set_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    if (!set_)
        return;
    struct rlimit limit {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(previousSoftLimit_);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

bool MakeNamedPipe(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

NamedPipeReader::NamedPipeReader(const QString &path)
    : descriptor_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
{
}

void NamedPipeReader::close()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
}

bool WriteToPipeWithoutReaderFails()
{
    int ends[2];
    if (::pipe(ends) != 0)
        return false;
    ::close(ends[0]);
    const ssize_t written = ::write(ends[1], "x", 1);
    // Taken before the next close, which may overwrite errno.
    const int error = errno;
    ::close(ends[1]);
    return written == -1 && error == EPIPE;
}

} // namespace dalvino::test
