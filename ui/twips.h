#pragma once

#include <QRect>
#include <QSize>

class QScreen;

namespace dalvino {

// Window and control measures are kept in twips (1/1440 inch) so that the
// layout keeps its physical proportions whatever the screen's density.
inline constexpr int kTwipsPerInch = 1440;

// The logical dots per inch of one screen, across and down.
struct ScreenDpi {
    qreal x = 96.0;
    qreal y = 96.0;

    static ScreenDpi Of(const QScreen *screen);
};

int TwipsToPixels(int twips, qreal dotsPerInch);
QSize TwipsToPixels(int widthTwips, int heightTwips, ScreenDpi dpi);
QRect TwipsToPixels(int leftTwips, int topTwips, int widthTwips, int heightTwips, ScreenDpi dpi);

} // namespace dalvino
