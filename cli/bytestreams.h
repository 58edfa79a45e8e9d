#pragma once

// The streams the command line reads and writes, as bytes: the process's
// standard streams in the program, strings in the tests.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace dalvino::cli {

// Why a read or a write failed, as the system reports it.
enum class StreamFault {
    Closed,     // the stream is not open for this use
    NoSpace,    // the disk or device is full
    TooLarge,   // the file reached the largest size allowed to it
    Quota,      // the user's share of the disk is used up
    Directory,  // the stream is a folder
    Device,     // the device failed
    ReaderGone, // the program reading the pipe has ended
    Denied,     // the system does not allow it
    Other,      // any other fault; `systemCode` names it
};

struct StreamFailure {
    StreamFault fault = StreamFault::Other;
    int systemCode = 0; // the system's own number for the fault
};

struct ReadResult {
    std::size_t count = 0;                 // 0 at the end of the input
    std::optional<StreamFailure> failure;  // set when the read failed
};

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // True when a read would return at once: bytes are waiting, the input
    // has ended, or it has failed.
    virtual bool ReadyToRead() = 0;
    // Reads at least one byte, waiting for it if need be, and at most
    // `buffer.size()`; a count of 0 is the end of the input.
    virtual ReadResult Read(std::span<char> buffer) = 0;
};

class ByteSink {
public:
    virtual ~ByteSink() = default;
    // Writes every byte, or says why it could not.
    virtual std::optional<StreamFailure> WriteAll(std::string_view bytes) = 0;
};

} // namespace dalvino::cli
