/*
 * Opens a file, checks it through the open descriptor, then reads it in chunks into a string.
 * Descriptor closes the file on every return path, and ReadUpTo tells a failed read from the end
 * of the file, so the caller gets either all the bytes or a refusal with none.
 */
#include "cli/regularfile.h"

#include <algorithm>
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
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int value() const { return value_; }

private:
    int value_;
};

// Reads up to `limit` bytes; one byte more than allowed is enough to know
// that the file grew past the bound after it was measured.
bool ReadUpTo(int descriptor, std::int64_t limit, std::string &bytes)
{
    constexpr std::int64_t kChunk = 64 * 1024;
    while (std::int64_t(bytes.size()) < limit) {
        const std::size_t start = bytes.size();
        const std::int64_t wanted = std::min(kChunk, limit - std::int64_t(start));
        bytes.resize(start + std::size_t(wanted));
        const ssize_t got = ::read(descriptor, bytes.data() + start, std::size_t(wanted));
        // A signal interrupted the read before any byte came: the space added for it is taken off
        // again and the read retried.
        if (got < 0 && errno == EINTR) {
            bytes.resize(start);
            continue;
        }
        if (got < 0)
            return false;
        bytes.resize(start + std::size_t(got));
        if (got == 0)
            break;
    }
    return true;
}

} // namespace

RegularFileRead ReadWholeRegularFile(const std::string &path, std::int64_t maxBytes)
{
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.value() < 0)
        return {errno == ENOENT ? RegularFileRead::Outcome::Missing : RegularFileRead::Outcome::Refused, {}};
    struct stat status {};
    // Checked on the descriptor, not the path, so the file measured is the file read even if the
    // path is replaced meanwhile.
    if (::fstat(file.value(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > maxBytes)
        return {RegularFileRead::Outcome::Refused, {}};
    RegularFileRead read{RegularFileRead::Outcome::Read, {}};
    read.bytes.reserve(std::size_t(status.st_size));
    // With a bound of 65536 the limit is 65537, so a file that has grown to 65537 bytes or more
    // shows itself by that one extra byte.
    if (!ReadUpTo(file.value(), maxBytes + 1, read.bytes) || std::int64_t(read.bytes.size()) > maxBytes)
        return {RegularFileRead::Outcome::Refused, {}};
    return read;
}

} // namespace dalvino
