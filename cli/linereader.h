#pragma once

// The lines of an input, read in large pieces. Before a read that would
// wait, it tells its owner, who flushes the answers written so far: a
// program that writes one line and waits for its answer gets it at once.

#include "cli/bytestreams.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace dalvino::cli {

class LineReader final {
public:
    static constexpr std::size_t kReadSize = 64 * 1024;

    LineReader(ByteSource &source, std::function<void()> beforeWaiting);
    LineReader(const LineReader &) = delete;
    LineReader &operator=(const LineReader &) = delete;

    // The next line without its line feed (a last line may lack one), valid
    // until the next call; nothing at the end of the input or when a read
    // failed. An unfinished line before a failure is not given.
    std::optional<std::string_view> NextLine();

    // The read that failed, if any.
    const std::optional<StreamFailure> &failure() const { return failure_; }

private:
    // Reads more bytes after those held; false at the end or on failure.
    bool ReadMore();

    ByteSource &source_;
    std::function<void()> beforeWaiting_;
    std::string held_;              // bytes read and not yet given as lines
    std::size_t lineStart_ = 0;     // where the next line begins in held_
    std::size_t searched_ = 0;      // held_ holds no line feed before this
    bool ended_ = false;
    std::optional<StreamFailure> failure_;
};

} // namespace dalvino::cli
