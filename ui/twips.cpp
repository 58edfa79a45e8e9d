/*
 * Scales twip measures to whole pixels by a screen's logical density.
 */
#include "ui/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace dalvino {

ScreenDpi ScreenDpi::Of(const QScreen *screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Without any screen the struct's own 96 by 96 applies.
    if (!screen)
        return {};
    return {screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
}

int TwipsToPixels(int twips, qreal dotsPerInch)
{
    // At 96 dots per inch 100 twips give 6.67, so 7 pixels; lround takes halves away from zero.
    return static_cast<int>(std::lround(twips * dotsPerInch / kTwipsPerInch));
}

QSize TwipsToPixels(int widthTwips, int heightTwips, ScreenDpi dpi)
{
    return {TwipsToPixels(widthTwips, dpi.x), TwipsToPixels(heightTwips, dpi.y)};
}

QRect TwipsToPixels(int leftTwips, int topTwips, int widthTwips, int heightTwips, ScreenDpi dpi)
{
    // Position and size round separately: at 96, left 22 and width 22 give 1 + 1, though 44 twips
    // alone give 3.
    return {TwipsToPixels(leftTwips, dpi.x), TwipsToPixels(topTwips, dpi.y),
            TwipsToPixels(widthTwips, dpi.x), TwipsToPixels(heightTwips, dpi.y)};
}

} // namespace dalvino
