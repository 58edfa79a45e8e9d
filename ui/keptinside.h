#pragma once

#include <QRect>

namespace dalvino {

// The window's outer rectangle as it should stand within the area (the
// usable part of a screen): where it lies wholly inside, unchanged; else
// moved in by the least distance, and shrunk to the area's width or height
// where it is wider or taller than the area.
QRect KeptInside(const QRect &frame, const QRect &area);

} // namespace dalvino
