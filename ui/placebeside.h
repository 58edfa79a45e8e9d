#pragma once

class QWidget;

namespace dalvino {

// Puts the window's outer top-left corner at the main window's outer
// top-right corner, unless the window would then reach past the usable part
// of the main window's screen: there it is moved in, and shrunk if it is
// larger than that part.
void PlaceBeside(QWidget &window, const QWidget &mainWindow);

} // namespace dalvino
