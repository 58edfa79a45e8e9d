/*
 * Draws the group box by hand: an etched border first, then the title on a patch of window colour
 * that interrupts the top line.
 */
#include "ui/captionframe.h"

#include <QPainter>

namespace dalvino {

void CaptionFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int lineTop = metrics.height() / 2;

    // An etched line: a dark line with a light one just inside it.
    const QRect outer = rect().adjusted(0, lineTop, -2, -2);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(outer);
    painter.setPen(palette().color(QPalette::Light));
    // Shifted by one pixel, the light line reaches the last column: in a frame 100 wide it ends at
    // 99, the dark one at 98.
    painter.drawRect(outer.translated(1, 1));

    constexpr int kCaptionLeft = 6;
    const QRect caption(kCaptionLeft, 0, metrics.horizontalAdvance(title()), metrics.height());
    painter.fillRect(caption, palette().window());
    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                          title(), QPalette::WindowText);
}

} // namespace dalvino
