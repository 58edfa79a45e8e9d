#pragma once

class QRect;
class QSize;
class QWidget;

namespace dalvino {

// Puts the window's outer top-left corner at the main window's outer
// top-right corner, unless the window would then reach past the usable part
// of the main window's screen: there it is moved in, and shrunk if it is
// larger than that part.
void PlaceBeside(QWidget &window, const QWidget &mainWindow);

// For a tool window, which the user works in beside the main window: on its
// right where the window fits there, else on its left where it fits there,
// its top at the main window's top; over the main window, as PlaceBeside
// puts it, only when neither side has room.
void PlaceOnSideWithRoom(QWidget &window, const QWidget &mainWindow);

// The rule of PlaceOnSideWithRoom on outer rectangles: where a frame of the
// given size goes beside the main window's frame within the area.
QRect SideWithRoom(const QRect &mainFrame, const QSize &frameSize, const QRect &area);

} // namespace dalvino
