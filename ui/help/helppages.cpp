#include "ui/help/helppages.h"

#include "ui/placebeside.h"

namespace dalvino {

namespace {

std::size_t IndexOf(HelpTopic topic)
{
    return static_cast<std::size_t>(topic);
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
    QPointer<HelpPage> &page = pages_[IndexOf(topic)];
    if (!page) {
        // A new window is placed before it is shown: its frame is not known
        // until the window manager has framed it, so a move right after
        // showing would put the client area, not the frame, at the corner.
        page = new HelpPage(topic);
        PlaceBeside(*page, mainWindow);
        page->show();
        return page;
    }
    page->show();
    page->raise();
    PlaceBeside(*page, mainWindow);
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
