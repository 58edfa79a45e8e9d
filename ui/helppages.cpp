#include "ui/helppages.h"

#include "ui/keptinside.h"

#include <QScreen>

namespace dalvino {

namespace {

std::size_t IndexOf(HelpTopic topic)
{
    return static_cast<std::size_t>(topic);
}

// Puts the page's outer top-left corner at the corner given, unless the page
// would then reach past the usable part of the main window's screen: there
// it is moved in, and shrunk if it is larger than that part.
void PlaceAt(HelpPage &page, QPoint corner, const QWidget &mainWindow)
{
    // A page not yet shown has no frame; it will get one like the main
    // window's.
    const QWidget &framed = page.isVisible() ? static_cast<const QWidget &>(page) : mainWindow;
    const QSize frameExtent = framed.frameGeometry().size() - framed.size();
    const QRect wanted(corner, page.size() + frameExtent);
    const QScreen *screen = mainWindow.screen();
    const QRect placed = screen ? KeptInside(wanted, screen->availableGeometry()) : wanted;
    if (placed.size() != wanted.size())
        page.resize(placed.size() - frameExtent);
    page.move(placed.topLeft());
}

} // namespace

HelpPages::~HelpPages()
{
    // The pages have no parent window, so nothing else deletes them.
    for (QPointer<HelpPage> &page : pages_)
        delete page.data();
}

HelpPage *HelpPages::ShowBeside(HelpTopic topic, const QWidget &mainWindow)
{
    const QRect outer = mainWindow.frameGeometry();
    const QPoint beside(outer.left() + outer.width(), outer.top());
    QPointer<HelpPage> &page = pages_[IndexOf(topic)];
    if (!page) {
        // A new window is placed before it is shown: its frame is not known
        // until the window manager has framed it, so a move right after
        // showing would put the client area, not the frame, at the corner.
        page = new HelpPage(topic);
        PlaceAt(*page, beside, mainWindow);
        page->show();
        return page;
    }
    page->show();
    page->raise();
    PlaceAt(*page, beside, mainWindow);
    return page;
}

HelpPage *HelpPages::page(HelpTopic topic) const
{
    return pages_[IndexOf(topic)];
}

void HelpPages::CloseAll()
{
    for (QPointer<HelpPage> &page : pages_) {
        if (page)
            page->close();
    }
}

} // namespace dalvino
