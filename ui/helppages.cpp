#include "ui/helppages.h"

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
    if (!page)
        page = new HelpPage(topic);
    page->show();
    page->raise();
    const QRect outer = mainWindow.frameGeometry();
    page->move(outer.left() + outer.width(), outer.top());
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
