/*
 * Reads a whole regular file with POSIX calls, holding the descriptor in an owner that closes it
 * on every return. The file is opened first and then judged by fstat on that descriptor, so the
 * check and the read concern the same file even if the path is replaced meanwhile.
 */
#include "cli/boundedread.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dalvino {

namespace {

class Descriptor final {
public:
    explicit Descriptor(int value)
        : value_(value)
    {
    }
    ~Descriptor()
    {
        if (value_ >= 0)
            ::close(value_);
    }
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int value() const { return value_; }

private:
    int value_;
};

// Reads up to `limit` bytes; one byte more than allowed is enough to know
// that the file grew past the bound after it was measured.
bool ReadUpTo(int descriptor, qint64 limit, QByteArray &bytes)
{
    constexpr qint64 kChunk = 64 * 1024;
    while (bytes.size() < limit) {
        const qsizetype start = bytes.size();
        const qint64 wanted = std::min(kChunk, limit - start);
        // The buffer grows by the wanted bytes before the read and is cut back to what arrived, so
        // a short or interrupted read leaves no filler.
        bytes.resize(start + wanted);
        const ssize_t got = ::read(descriptor, bytes.data() + start, std::size_t(wanted));
        if (got < 0 && errno == EINTR) {
            bytes.resize(start);
            continue;
        }
        if (got < 0)
            return false;
        bytes.resize(start + got);
        if (got == 0)
            break;
    }
    return true;
}

} // namespace

BoundedRead ReadRegularFile(const QString &path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.value() < 0)
        return {errno == ENOENT ? BoundedRead::Outcome::Missing : BoundedRead::Outcome::Refused, {}};
    struct stat status {};
    if (::fstat(file.value(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > maxBytes)
        return {BoundedRead::Outcome::Refused, {}};
    BoundedRead read{BoundedRead::Outcome::Read, {}};
    read.bytes.reserve(qsizetype(status.st_size));
    // With maxBytes 10, up to 11 bytes are asked for, and an eleventh refuses the file.
    if (!ReadUpTo(file.value(), maxBytes + 1, read.bytes) || read.bytes.size() > maxBytes)
        return {BoundedRead::Outcome::Refused, {}};
    return read;
}

} // namespace dalvino
