#pragma once

// What a command writes: values on standard output, in blocks, and messages
// on standard error, each at once and after every value written before it,
// so that on a terminal the two keep their order. Every line is written in
// UTF-8 with its control characters made visible (see visibletext.h).

#include "cli/blockoutput.h"
#include "cli/bytestreams.h"

#include <optional>
#include <string>
#include <string_view>

namespace dalvino::cli {

class CommandOutput final {
public:
    CommandOutput(ByteSink &out, ByteSink &err);

    // A line of standard output.
    void Value(std::u16string_view line);
    // Text of the program's own, such as the help, on standard output as it is.
    void Text(std::string_view bytes);
    // A line of standard error, after the values before it.
    void Message(std::u16string_view line);

    // Writes the values kept so far; false once standard output failed.
    bool Flush();

    // The write to standard output that failed, if any.
    const std::optional<StreamFailure> &outputFailure() const { return values_.failure(); }
    // True once a message could not be written.
    bool messageFailed() const { return messageFailed_; }

private:
    BlockOutput values_;
    std::string ascii_; // the last line of ASCII, narrowed
    ByteSink &err_;
    bool messageFailed_ = false;
};

} // namespace dalvino::cli
