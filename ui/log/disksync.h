#pragma once

namespace dalvino {

// Hands what the system holds of an open file to the disk, so that a power
// cut loses no record already written. Devices and pipes that cannot be
// synced are not a failure.
bool SyncToDisk(int descriptor);

} // namespace dalvino
