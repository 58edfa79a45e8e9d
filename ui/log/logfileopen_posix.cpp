#include "ui/log/logfileopen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dalvino {

namespace {

bool IsRegularFileOrCharacterDevice(int descriptor)
{
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return false;
    return S_ISREG(status.st_mode) || S_ISCHR(status.st_mode);
}

// The open alone had to be quick; a record is then written whole, as on any
// ordinary file, even to a terminal that is busy for a moment.
bool WaitOnWrites(int descriptor)
{
    const int flags = ::fcntl(descriptor, F_GETFL);
    return flags != -1 && ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != -1;
}

} // namespace

bool OpenLogFileForAppending(QFile &file, const QString &path)
{
    file.close();
    const QByteArray name = QFile::encodeName(path);
    const int descriptor = ::open(name.constData(),
                                  O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return false;
    if (IsRegularFileOrCharacterDevice(descriptor) && WaitOnWrites(descriptor)
        && file.open(descriptor, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered,
                     QFileDevice::AutoCloseHandle)) {
        return true;
    }
    ::close(descriptor);
    return false;
}

} // namespace dalvino
