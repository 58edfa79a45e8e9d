/*
 * Flushes a descriptor with fsync and sorts its errors into harmless and real.
 */
#include "ui/log/disksync.h"

#include <cerrno>

#include <unistd.h>

namespace dalvino {

bool SyncToDisk(int descriptor)
{
    if (::fsync(descriptor) == 0)
        return true;
    // These mean that syncing does not apply here; others, such as EIO, return false.
    return errno == EINVAL || errno == EROFS || errno == ENOTSUP;
}

} // namespace dalvino
