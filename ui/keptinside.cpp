/*
 * Fits a window's rectangle into an area, settling the size first and then the position.
 */
#include "ui/keptinside.h"

#include <algorithm>

namespace dalvino {

QRect KeptInside(const QRect &frame, const QRect &area)
{
    if (area.isEmpty() || area.contains(frame))
        return frame;
    // Shrinking first keeps each upper bound below from falling under its lower one, as std::clamp
    // requires. In an area 1920 wide from 0, a frame 400 wide at 1800 moves to 1520.
    const QSize size = frame.size().boundedTo(area.size());
    const int left = std::clamp(frame.left(), area.left(), area.left() + area.width() - size.width());
    const int top = std::clamp(frame.top(), area.top(), area.top() + area.height() - size.height());
    return {QPoint(left, top), size};
}

} // namespace dalvino
