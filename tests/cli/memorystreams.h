#pragma once

// Streams in memory for the command line: an input that arrives in pieces,
// as from a program that waits for each answer, and outputs that remember
// each write or fail as a full disk does.

#include "cli/bytestreams.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dalvino::cli::test {

// The input arrives one piece at a time: the first is there at once; each
// next one, and the end, only after the one before has been read to its end,
// so a read of it would wait. Before such a read `onWait` runs, so a test
// can see what had been written by then.
class PiecewiseSource final : public ByteSource {
public:
    explicit PiecewiseSource(std::vector<std::string> pieces, std::optional<StreamFailure> failureAtEnd = {})
        : pieces_(std::move(pieces))
        , failureAtEnd_(failureAtEnd)
    {
    }

    std::function<void()> onWait;

    bool ReadyToRead() override { return !AtPause(); }

    ReadResult Read(std::span<char> buffer) override
    {
        if (AtPause() && onWait)
            onWait();
        if (piece_ >= pieces_.size())
            return {0, failureAtEnd_};
        const std::string &piece = pieces_[piece_];
        const std::size_t count = std::min(buffer.size(), piece.size() - offset_);
        piece.copy(buffer.data(), count, offset_);
        offset_ += count;
        if (offset_ == piece.size()) {
            ++piece_;
            offset_ = 0;
        }
        return {count, std::nullopt};
    }

private:
    std::vector<std::string> pieces_;
    std::optional<StreamFailure> failureAtEnd_;
    std::size_t piece_ = 0;
    std::size_t offset_ = 0;

    // Between two pieces, and after the last: the other side has not
    // written (or closed) yet.
    bool AtPause() const { return offset_ == 0 && piece_ > 0; }
};

// Every write, in order, into one string; a sink with a capacity fails, as a
// full disk does, once a write would pass it (the bytes that fit are kept).
class RecordingSink final : public ByteSink {
public:
    explicit RecordingSink(std::string &bytes, std::size_t capacity = std::string::npos)
        : bytes_(bytes)
        , capacity_(capacity)
    {
    }

    std::optional<StreamFailure> WriteAll(std::string_view bytes) override
    {
        writes.emplace_back(bytes.size());
        const std::size_t room = capacity_ == std::string::npos ? bytes.size() : capacity_ - bytes_.size();
        bytes_.append(bytes.substr(0, room));
        if (room < bytes.size())
            return StreamFailure{StreamFault::NoSpace, 28};
        return std::nullopt;
    }

    std::vector<std::size_t> writes; // the size of each write

private:
    std::string &bytes_;
    std::size_t capacity_;
};

} // namespace dalvino::cli::test
