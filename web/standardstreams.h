#pragma once

// The process's standard input, output and error as the batch driver reads
// and writes them: directly, without a buffer of their own (the driver keeps
// its own blocks, as the desktop's command line does).

#include "cli/bytestreams.h"

namespace dalvino::web {

// Under node a stream cannot be asked whether a read would wait, so every
// read is taken for one that may: the answers written so far go out first,
// and a program that waits for each answer gets it.
class StandardInput final : public cli::ByteSource {
public:
    bool ReadyToRead() override { return false; }
    cli::ReadResult Read(std::span<char> buffer) override;
};

enum class StandardStream { Output, Error };

class StandardOutput final : public cli::ByteSink {
public:
    explicit StandardOutput(StandardStream stream)
        : stream_(stream)
    {
    }
    std::optional<cli::StreamFailure> WriteAll(std::string_view bytes) override;

private:
    StandardStream stream_;
};

} // namespace dalvino::web
