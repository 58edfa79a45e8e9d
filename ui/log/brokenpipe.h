#pragma once

namespace dalvino {

// Makes a write to a pipe or socket whose reader has gone fail with an error
// instead of ending the program, so that the log reports it like any other
// failed write.
void IgnoreBrokenPipe();

} // namespace dalvino
