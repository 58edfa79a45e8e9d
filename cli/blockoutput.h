#pragma once

// Output gathered into blocks: a file or a pipe to another program gets a
// few large writes instead of one per line. The one who holds it flushes it
// wherever a reader may be waiting for what was written so far.

#include "cli/bytestreams.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace dalvino::cli {

class BlockOutput final {
public:
    static constexpr std::size_t kBlockSize = 64 * 1024;

    explicit BlockOutput(ByteSink &sink);
    BlockOutput(const BlockOutput &) = delete;
    BlockOutput &operator=(const BlockOutput &) = delete;

    // Keeps the bytes, writing whole blocks as they fill. After a failure,
    // nothing more is written.
    void Write(std::string_view bytes);

    // Writes what is kept. False when this or an earlier write failed.
    bool Flush();

    // The first write that failed, if any.
    const std::optional<StreamFailure> &failure() const { return failure_; }

private:
    void WriteThrough(std::string_view bytes);

    ByteSink &sink_;
    std::string pending_;
    std::optional<StreamFailure> failure_;
};

} // namespace dalvino::cli
