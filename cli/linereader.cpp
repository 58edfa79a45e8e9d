/*
 * Cuts a byte source into lines held in one buffer. NextLine searches the buffer for a line feed
 * and calls ReadMore only when none is left, looping because a long line may need several reads.
 * The views it returns point into that buffer, which ReadMore shifts and may reallocate.
 */
#include "cli/linereader.h"

#include <utility>

namespace dalvino::cli {

LineReader::LineReader(ByteSource &source, std::function<void()> beforeWaiting)
    : source_(source)
    , beforeWaiting_(std::move(beforeWaiting))
{
}

std::optional<std::string_view> LineReader::NextLine()
{
    for (;;) {
        const std::size_t feed = held_.find('\n', searched_);
        if (feed != std::string::npos) {
            const std::string_view line(held_.data() + lineStart_, feed - lineStart_);
            lineStart_ = searched_ = feed + 1;
            return line;
        }
        // The next search starts at the new bytes, so a long line is not scanned again from its
        // start.
        searched_ = held_.size();
        if (failure_)
            return std::nullopt;
        if (ended_ || !ReadMore()) {
            if (failure_ || lineStart_ == held_.size())
                return std::nullopt;
            const std::string_view last(held_.data() + lineStart_, held_.size() - lineStart_);
            lineStart_ = searched_ = held_.size();
            return last;
        }
    }
}

bool LineReader::ReadMore()
{
    // The lines already given are dropped, so what is held stays about one
    // read long unless a single line is longer.
    held_.erase(0, lineStart_);
    // With 10 bytes dropped and 15 searched, the search resumes at 5.
    searched_ -= lineStart_;
    lineStart_ = 0;

    if (!source_.ReadyToRead() && beforeWaiting_)
        beforeWaiting_();
    const std::size_t before = held_.size();
    held_.resize(before + kReadSize);
    const ReadResult read = source_.Read({held_.data() + before, kReadSize});
    held_.resize(before + read.count);
    if (read.failure)
        failure_ = read.failure;
    else if (read.count == 0)
        ended_ = true;
    return read.count > 0 && !failure_;
}

} // namespace dalvino::cli
