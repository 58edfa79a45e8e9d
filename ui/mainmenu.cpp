#include "ui/mainmenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace dalvino {

namespace {

// Some styles mark a menu-bar entry only while its menu is open, so the End
// command, which has no menu, would never show that the keyboard (Alt, then
// the arrow keys) or the mouse is on it. This marks the current entry always.
class MenuBarStyle final : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_MenuBarItem && option && (option->state & State_Selected)) {
            if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
                QStyleOptionMenuItem marked(*item);
                marked.state |= State_Sunken;
                QProxyStyle::drawControl(element, &marked, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

MainMenu::MainMenu(QMenuBar *bar)
    : QObject(bar)
{
    auto *style = new MenuBarStyle;
    style->setParent(bar);
    bar->setStyle(style);
    help = addMenu(bar, "help", QStringLiteral("ΒΟΗΘΕΙΑ"));
    odigies = addItem(help, "odigies", QStringLiteral("ΟΔΗΓΙΕΣ"));
    ranta = addItem(help, "ranta", QStringLiteral("ΡΑΝΤΕΣ"));
    genika = addItem(help, "genika", QStringLiteral("ΓΕΝΙΚΑ"));

    prosegisi = addMenu(bar, "prosegisi", QStringLiteral("ΠΡΟΣΕΓΓΙΣΗ"));
    tria = addCheckItem(prosegisi, "tria", QStringLiteral("ΜΕΧΡΙ 3 ΨΗΦΙΑ"));
    anotou3 = addCheckItem(prosegisi, "anotou3", QStringLiteral("ΑΝΩ ΤΩΝ 3 ΨΗΦΙΩΝ"));

    mnkatagrafi = addMenu(bar, "mnkatagrafi", QStringLiteral("ΚΑΤΑΓΡΑΦΗ"));
    mnanoigma = addCheckItem(mnkatagrafi, "mnanoigma", QStringLiteral("ΑΡΧΕΙΟ ΑΝΟΙΚΤΟ (katagrafi.txt)"));
    mnkleisimo = addCheckItem(mnkatagrafi, "mnkleisimo", QStringLiteral("ΑΡΧΕΙΟ ΚΛΕΙΣΤΟ"));

    // A command on the bar itself, with no menu below it.
    telos = bar->addAction(QStringLiteral("ΤΕΛΟΣ"));
    telos->setObjectName(QStringLiteral("telos"));

    showRounding(false);
    showLogging(false);
}

void MainMenu::showRounding(bool threeDecimals)
{
    tria->setChecked(threeDecimals);
    anotou3->setChecked(!threeDecimals);
}

void MainMenu::showLogging(bool open)
{
    mnanoigma->setChecked(open);
    mnkleisimo->setChecked(!open);
}

QMenu *MainMenu::addMenu(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction *MainMenu::addItem(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// The pairs are not an exclusive action group, so that the menu shows check
// marks rather than radio dots; choosing an item always sets both marks of
// its pair again, so a checked item chosen twice stays checked.
QAction *MainMenu::addCheckItem(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = addItem(menu, name, caption);
    action->setCheckable(true);
    return action;
}

} // namespace dalvino
