// The driver says what the desktop's command line says when a stream fails,
// for every kind of fault.

#include "cli/streammessages.h"
#include "web/streammessages.h"

#include <QString>

#include <gtest/gtest.h>

namespace dalvino::web {
namespace {

TEST(StreamMessages, AreTheDesktopsForEveryFault)
{
    using cli::StreamFault;
    for (const StreamFault fault : {StreamFault::Closed, StreamFault::NoSpace, StreamFault::TooLarge,
                                    StreamFault::Quota, StreamFault::Directory, StreamFault::Device,
                                    StreamFault::ReaderGone, StreamFault::Denied, StreamFault::Other}) {
        const cli::StreamFailure failure{fault, 1234};
        SCOPED_TRACE(int(fault));
        EXPECT_EQ(QString::fromStdU16String(web::OutputFailureMessage(failure)), cli::OutputFailureMessage(failure));
        EXPECT_EQ(QString::fromStdU16String(web::InputFailureMessage(failure)), cli::InputFailureMessage(failure));
    }
}

} // namespace
} // namespace dalvino::web
