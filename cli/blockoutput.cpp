/*
 * Gathers small writes in one buffer of at most kBlockSize bytes and hands them to the sink in
 * order; the first failure is kept and stops all later writing.
 */
#include "cli/blockoutput.h"

namespace dalvino::cli {

BlockOutput::BlockOutput(ByteSink &sink)
    : sink_(sink)
{
    pending_.reserve(kBlockSize);
}

void BlockOutput::Write(std::string_view bytes)
{
    if (failure_)
        return;
    if (pending_.size() + bytes.size() > kBlockSize) {
        // Earlier bytes go out first, so a large write cannot overtake them.
        if (!Flush())
            return;
        // Bytes that fill a block of their own need no copy.
        if (bytes.size() >= kBlockSize) {
            WriteThrough(bytes);
            return;
        }
    }
    pending_.append(bytes);
}

bool BlockOutput::Flush()
{
    if (!pending_.empty()) {
        WriteThrough(pending_);
        pending_.clear();
    }
    return !failure_;
}

void BlockOutput::WriteThrough(std::string_view bytes)
{
    if (!failure_)
        failure_ = sink_.WriteAll(bytes);
}

} // namespace dalvino::cli
