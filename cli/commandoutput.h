#pragma once

// What a command writes: values on standard output, in blocks, and messages
// on standard error. Where the two streams reach one reader (a terminal, or
// both sent to the same file or pipe), each message goes at once and after
// every value written before it, so the two keep their order. Where they go
// to different places there is no order between them to keep, and messages
// are kept in blocks of their own, flushed whenever the values are. Every
// line is written in UTF-8 with its control characters made visible (see
// visibletext.h).

#include "cli/blockoutput.h"
#include "cli/bytestreams.h"

#include <optional>
#include <string>
#include <string_view>

namespace dalvino::cli {

enum class MessagePacing {
    AtOnce,   // each message at once, after the values before it
    InBlocks, // messages kept, and written when the values are flushed
};

class CommandOutput final {
public:
    CommandOutput(ByteSink &out, ByteSink &err, MessagePacing pacing = MessagePacing::AtOnce);

    // A line of standard output.
    void Value(std::u16string_view line);
    // Text of the program's own, such as the help, on standard output as it is.
    void Text(std::string_view bytes);
    // A line of standard error.
    void Message(std::u16string_view line);
    // The same, after a start of printable ASCII, which is written as it is.
    void Message(std::string_view asciiStart, std::u16string_view text);

    // Writes the values and messages kept so far; false once standard
    // output failed.
    bool Flush();

    // The write to standard output that failed, if any.
    const std::optional<StreamFailure> &outputFailure() const { return values_.failure(); }
    // True once a message could not be written.
    bool messageFailed() const { return messages_.failure().has_value(); }

private:
    BlockOutput values_;
    BlockOutput messages_;
    MessagePacing pacing_;
    std::string line_; // the last line written, in UTF-8; its memory serves the next
};

} // namespace dalvino::cli
