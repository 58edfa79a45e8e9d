#include "ui/placebeside.h"

#include "ui/keptinside.h"

#include <QScreen>
#include <QWidget>

namespace dalvino {

void PlaceBeside(QWidget &window, const QWidget &mainWindow)
{
    const QRect mainFrame = mainWindow.frameGeometry();
    const QPoint corner(mainFrame.left() + mainFrame.width(), mainFrame.top());
    // A window not yet shown has no frame; it will get one like the main
    // window's.
    const QWidget &framed = window.isVisible() ? window : mainWindow;
    const QSize frameExtent = framed.frameGeometry().size() - framed.size();
    const QRect wanted(corner, window.size() + frameExtent);
    const QScreen *screen = mainWindow.screen();
    const QRect placed = screen ? KeptInside(wanted, screen->availableGeometry()) : wanted;
    if (placed.size() != wanted.size())
        window.resize(placed.size() - frameExtent);
    window.move(placed.topLeft());
}

} // namespace dalvino
