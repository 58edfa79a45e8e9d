// The child processes and resource limits of the address-space tests, on
// POSIX systems.

#include "support/addressspacelimit.h"

#include <QByteArray>
#include <QFile>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dalvino::test {

std::size_t AddressSpaceInUse()
{
    // The first field of statm is the size of the address space in pages.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray pages = statm.readAll().split(' ').value(0);
    return std::size_t(pages.toULongLong()) * std::size_t(sysconf(_SC_PAGESIZE));
}

std::optional<QString> RunUnderAddressSpaceLimit(std::size_t limitBytes, const std::function<QString()> &work)
{
    int fds[2];
    if (pipe(fds) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        close(fds[0]);
        const rlimit limit{rlim_t(limitBytes), rlim_t(limitBytes)};
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(2);
        const QByteArray text = work().toUtf8();
        qsizetype written = 0;
        while (written < text.size()) {
            const ssize_t n = write(fds[1], text.constData() + written, std::size_t(text.size() - written));
            if (n <= 0)
                _exit(3);
            written += n;
        }
        // No exit handlers: the child shares the parent's state.
        _exit(0);
    }
    close(fds[1]);
    QByteArray text;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, n);
    close(fds[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return QString::fromUtf8(text);
}

} // namespace dalvino::test
