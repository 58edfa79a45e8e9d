/*
 * Works out where a window goes next to the main window and puts it there. The reckoning is done
 * on outer rectangles, frame included, because those are what must not overlap or leave the
 * screen. Both placing functions measure the frame first, fit the wanted rectangle to the screen's
 * available area, and leave the moving and resizing to one last step.
 */
#include "ui/placebeside.h"

#include "ui/keptinside.h"

#include <QScreen>
#include <QWidget>

namespace dalvino {

namespace {

// A window not yet shown has no frame; it will get one like the main
// window's.
QSize FrameExtent(const QWidget &window, const QWidget &mainWindow)
{
    const QWidget &framed = window.isVisible() ? window : mainWindow;
    return framed.frameGeometry().size() - framed.size();
}

// resize() takes the size without the frame and move() the outer corner, so the frame is taken off
// the size alone.
void Put(QWidget &window, const QRect &placed, const QSize &frameExtent)
{
    if (placed.size() != window.size() + frameExtent)
        window.resize(placed.size() - frameExtent);
    window.move(placed.topLeft());
}

} // namespace

void PlaceBeside(QWidget &window, const QWidget &mainWindow)
{
    const QRect mainFrame = mainWindow.frameGeometry();
    // The first column past the frame: for a left edge at 100 and a width of 400 this is 500,
    // while QRect::right() would give 499.
    const QPoint corner(mainFrame.left() + mainFrame.width(), mainFrame.top());
    const QSize frameExtent = FrameExtent(window, mainWindow);
    const QRect wanted(corner, window.size() + frameExtent);
    const QScreen *screen = mainWindow.screen();
    Put(window, screen ? KeptInside(wanted, screen->availableGeometry()) : wanted, frameExtent);
}

QRect SideWithRoom(const QRect &mainFrame, const QSize &frameSize, const QRect &area)
{
    const QRect right(QPoint(mainFrame.left() + mainFrame.width(), mainFrame.top()), frameSize);
    const QRect left(QPoint(mainFrame.left() - frameSize.width(), mainFrame.top()), frameSize);
    const auto fitsAcross = [&area](const QRect &frame) {
        return frame.left() >= area.left() && frame.right() <= area.right() && frame.height() <= area.height();
    };
    // Up or down as far as the area asks; never across the main window.
    if (area.isEmpty() || fitsAcross(right))
        return KeptInside(right, area);
    if (fitsAcross(left))
        return KeptInside(left, area);
    return KeptInside(right, area);
}

void PlaceOnSideWithRoom(QWidget &window, const QWidget &mainWindow)
{
    const QSize frameExtent = FrameExtent(window, mainWindow);
    const QScreen *screen = mainWindow.screen();
    // Without a screen the area is empty, which SideWithRoom treats as the right-hand case.
    const QRect area = screen ? screen->availableGeometry() : QRect();
    Put(window, SideWithRoom(mainWindow.frameGeometry(), window.size() + frameExtent, area), frameExtent);
}

} // namespace dalvino
