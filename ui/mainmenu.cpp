#include "ui/mainmenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace dalvino {

MainMenu::MainMenu(QMenuBar *bar)
    : QObject(bar)
{
    help = addMenu(bar, "help", QStringLiteral("ΒΟΗΘΕΙΑ"));
    odigies = addItem(help, "odigies", QStringLiteral("ΟΔΗΓΙΕΣ"));
    ranta = addItem(help, "ranta", QStringLiteral("ΡΑΝΤΕΣ"));
    genika = addItem(help, "genika", QStringLiteral("ΓΕΝΙΚΑ"));

    prosegisi = addMenu(bar, "prosegisi", QStringLiteral("ΠΡΟΣΕΓΓΙΣΗ"));
    auto *rounding = new QActionGroup(this);
    tria = addCheckItem(prosegisi, rounding, "tria", QStringLiteral("ΜΕΧΡΙ 3 ΨΗΦΙΑ"));
    anotou3 = addCheckItem(prosegisi, rounding, "anotou3", QStringLiteral("ΑΝΩ ΤΩΝ 3 ΨΗΦΙΩΝ"));

    mnkatagrafi = addMenu(bar, "mnkatagrafi", QStringLiteral("ΚΑΤΑΓΡΑΦΗ"));
    auto *logging = new QActionGroup(this);
    mnanoigma = addCheckItem(mnkatagrafi, logging, "mnanoigma",
                             QStringLiteral("ΑΡΧΕΙΟ ΑΝΟΙΚΤΟ (katagrafi.txt)"));
    mnkleisimo = addCheckItem(mnkatagrafi, logging, "mnkleisimo", QStringLiteral("ΑΡΧΕΙΟ ΚΛΕΙΣΤΟ"));

    // A command on the bar itself, with no menu below it.
    telos = bar->addAction(QStringLiteral("ΤΕΛΟΣ"));
    telos->setObjectName(QStringLiteral("telos"));

    showRounding(false);
    showLogging(false);
}

void MainMenu::showRounding(bool threeDecimals)
{
    (threeDecimals ? tria : anotou3)->setChecked(true);
}

void MainMenu::showLogging(bool open)
{
    (open ? mnanoigma : mnkleisimo)->setChecked(true);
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

QAction *MainMenu::addCheckItem(QMenu *menu, QActionGroup *group, const char *name,
                                const QString &caption)
{
    QAction *action = addItem(menu, name, caption);
    action->setCheckable(true);
    // The group keeps exactly one item of the pair checked.
    group->addAction(action);
    return action;
}

} // namespace dalvino
