#include "cli/standardstreams.h"

namespace dalvino::cli {

namespace {

// The descriptors of the standard streams, the same on every platform.
constexpr int kInput = 0;
constexpr int kOutput = 1;
constexpr int kError = 2;

} // namespace

StandardStreams::StandardStreams()
{
    in.open(kInput, QIODevice::ReadOnly);
    out.open(kOutput, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(kError, QIODevice::WriteOnly | QIODevice::Unbuffered);
}

} // namespace dalvino::cli
