/*
 * Builds one help window from a fixed table. The topic picks a row of name, caption, size,
 * background and resource, and the constructor puts the resource's HTML into a text browser that
 * fills the window. HelpPages creates these windows and places them.
 */
#include "ui/help/helppage.h"

#include "ui/twips.h"
#include "ui/windowicon.h"

#include <QFile>
#include <QPalette>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace dalvino {

namespace {

struct PageTraits {
    const char *objectName;
    const char16_t *caption;
    int clientWidthTwips;
    int clientHeightTwips;
    QPalette::ColorRole background;
    const char *resource;
};

PageTraits TraitsOf(HelpTopic topic)
{
    switch (topic) {
    case HelpTopic::Instructions:
        return {"frmodigies", u"ΟΔΗΓΙΕΣ", 5940, 7050, QPalette::Button, ":/help/odigies.html"};
    case HelpTopic::Annuities:
        // The fifth letter of this caption is the Latin capital E.
        return {"frmranta", u"ΡΑΝΤEΣ", 5820, 8385, QPalette::HighlightedText, ":/help/ranta.html"};
    case HelpTopic::Tools:
        return {"frmergaleia", u"ΕΡΓΑΛΕΙΑ", 5925, 8385, QPalette::Button, ":/help/ergaleia.html"};
    case HelpTopic::General:
        break;
    }
    // General leaves the switch and is answered here, so no path ends without traits.
    return {"frmgenika", u"ΓΕΝΙΚΑ", 5925, 6345, QPalette::Button, ":/help/genika.html"};
}

QString PageText(const char *resource)
{
    QFile file(QString::fromLatin1(resource));
    // A resource that cannot be opened gives an empty text: the window still opens, with a blank
    // page.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

HelpPage::HelpPage(HelpTopic topic)
    : QWidget(nullptr, Qt::Window)
{
    const PageTraits traits = TraitsOf(topic);
    setObjectName(QString::fromLatin1(traits.objectName));
    setWindowTitle(QString::fromUtf16(traits.caption));
    setWindowIcon(WindowIcon());
    // Closing deletes the page; the QPointer in HelpPages then turns null, and the next ShowBeside
    // builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("page"));
    browser->setFrameShape(QFrame::NoFrame);
    browser->setOpenLinks(false);
    QPalette pagePalette = browser->palette();
    // Base is the role the browser paints behind its text, so the topic's background goes there.
    pagePalette.setColor(QPalette::Base, palette().color(traits.background));
    browser->setPalette(pagePalette);
    browser->setHtml(PageText(traits.resource));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);

    resize(TwipsToPixels(traits.clientWidthTwips, traits.clientHeightTwips, ScreenDpi::Of(screen())));
}

} // namespace dalvino
