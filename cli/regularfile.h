#pragma once

// Reading a file of the user's or the program's own whole, within a bound.

#include <cstdint>
#include <string>

namespace dalvino {

struct RegularFileRead {
    enum class Outcome {
        Missing, // no file at the path
        Read,    // bytes holds the whole file
        Refused, // not a regular file, longer than allowed, or not readable
    };
    Outcome outcome = Outcome::Missing;
    std::string bytes;
};

// Reads the whole file at `path` (in the system's bytes), provided it is a
// regular file of at most maxBytes. The open never waits, so that a pipe or
// a device in the file's place cannot hold the program up, and nothing
// more than maxBytes is ever read, so that an endless device cannot fill
// the memory.
RegularFileRead ReadWholeRegularFile(const std::string &path, std::int64_t maxBytes);

} // namespace dalvino
