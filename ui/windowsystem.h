#pragma once

#include <QApplication>

#include <memory>

namespace dalvino {

// Makes the window's application object, which connects to the window
// system. Where none can be reached (no display named, or the one named
// does not open, whichever platform Qt was told to use), says so in Greek
// on standard error, with the way to calculate without a window, and ends
// the program with exit status 1, in place of Qt's abort and its advice to
// reinstall. What Qt said on the way is passed on once the connection is
// made. `argc` must outlive the application.
std::unique_ptr<QApplication> ConnectToWindowSystem(int &argc, char *argv[]);

} // namespace dalvino
