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
    helpMenu = addMenu(bar, "help", QStringLiteral("ΒΟΗΘΕΙΑ"));
    instructionsPage = addItem(helpMenu, "odigies", QStringLiteral("ΟΔΗΓΙΕΣ"));
    annuitiesPage = addItem(helpMenu, "ranta", QStringLiteral("ΡΑΝΤΕΣ"));
    generalPage = addItem(helpMenu, "genika", QStringLiteral("ΓΕΝΙΚΑ"));
    toolsPage = addItem(helpMenu, "ergaleia", QStringLiteral("ΕΡΓΑΛΕΙΑ"));

    roundingMenu = addMenu(bar, "prosegisi", QStringLiteral("ΠΡΟΣΕΓΓΙΣΗ"));
    roundToThreeDecimals = addCheckItem(roundingMenu, "tria", QStringLiteral("ΜΕΧΡΙ 3 ΨΗΦΙΑ"));
    showInFull = addCheckItem(roundingMenu, "anotou3", QStringLiteral("ΑΝΩ ΤΩΝ 3 ΨΗΦΙΩΝ"));

    logMenu = addMenu(bar, "mnkatagrafi", QStringLiteral("ΚΑΤΑΓΡΑΦΗ"));
    openLog = addCheckItem(logMenu, "mnanoigma", QStringLiteral("ΑΡΧΕΙΟ ΑΝΟΙΚΤΟ (katagrafi.txt)"));
    closeLog = addCheckItem(logMenu, "mnkleisimo", QStringLiteral("ΑΡΧΕΙΟ ΚΛΕΙΣΤΟ"));
    logMenu->addSeparator();
    showHistory = addItem(logMenu, "istoriko", QStringLiteral("ΙΣΤΟΡΙΚΟ…"));
    showHistory->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    tableOverAges = addItem(logMenu, "pinakas", QStringLiteral("ΠΙΝΑΚΑΣ ΤΙΜΩΝ…"));
    tableOverAges->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    chooseBasis = addItem(logMenu, "vasi", QStringLiteral("ΤΕΧΝΙΚΗ ΒΑΣΗ…"));
    chooseBasis->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));

    // A command on the bar itself, with no menu below it.
    endProgram = bar->addAction(QStringLiteral("ΤΕΛΟΣ"));
    endProgram->setObjectName(QStringLiteral("telos"));

    showRounding(false);
    showLogging(false);
}

void MainMenu::showRounding(bool threeDecimals)
{
    roundToThreeDecimals->setChecked(threeDecimals);
    showInFull->setChecked(!threeDecimals);
}

void MainMenu::showLogging(bool open)
{
    openLog->setChecked(open);
    closeLog->setChecked(!open);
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
