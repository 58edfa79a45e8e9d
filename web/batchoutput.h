#pragma once

// What the batch driver writes, as the desktop command line writes it:
// values on standard output, in blocks; messages on standard error, each at
// once and after every value before it; every line in UTF-8 with its control
// characters made visible (see cli/visibletext.h).

#include "cli/blockoutput.h"
#include "cli/bytestreams.h"

#include <optional>
#include <string_view>

namespace dalvino::web {

class BatchOutput final {
public:
    BatchOutput(cli::ByteSink &out, cli::ByteSink &err);

    // A line of standard output.
    void Value(std::u16string_view line);
    // A line of standard error, after the values before it.
    void Message(std::u16string_view line);

    // Writes the values kept so far; false once standard output failed.
    bool Flush();

    // The write to standard output that failed, if any.
    const std::optional<cli::StreamFailure> &outputFailure() const { return values_.failure(); }
    // True once a message could not be written.
    bool messageFailed() const { return messageFailed_; }

private:
    cli::BlockOutput values_;
    cli::ByteSink &err_;
    bool messageFailed_ = false;
};

} // namespace dalvino::web
