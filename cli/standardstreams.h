#pragma once

// The process's standard input, output and error, read and written directly,
// without a buffer of their own (the command line keeps its own blocks).
// A stream that the caller made non-blocking is waited on, so an empty
// moment is never taken for its end, nor a full pipe for a failure.

#include "cli/bytestreams.h"

namespace dalvino::cli {

class StandardInput final : public ByteSource {
public:
    bool ReadyToRead() override;
    ReadResult Read(std::span<char> buffer) override;
};

enum class StandardStream { Output, Error };

class StandardOutput final : public ByteSink {
public:
    explicit StandardOutput(StandardStream stream)
        : stream_(stream)
    {
    }
    std::optional<StreamFailure> WriteAll(std::string_view bytes) override;

private:
    StandardStream stream_;
};

// True when standard error goes to a place of its own: not a terminal, and
// not the file, pipe or device that standard output goes to. Whoever reads
// it then cannot see in what order the two were written.
bool StandardErrorGoesElsewhere();

} // namespace dalvino::cli
