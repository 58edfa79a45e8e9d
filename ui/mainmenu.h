#pragma once

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

namespace dalvino {

// The menu bar of the main window: the help pages, the display rounding, the
// calculation log and the End command on the bar itself. The check marks are
// set by the window, which owns the states they show.
class MainMenu final : public QObject {
    Q_OBJECT
public:
    explicit MainMenu(QMenuBar *bar);

    QMenu *helpMenu = nullptr;
    QAction *instructionsPage = nullptr;
    QAction *annuitiesPage = nullptr;
    QAction *generalPage = nullptr;
    QAction *toolsPage = nullptr;

    QMenu *roundingMenu = nullptr;
    QAction *roundToThreeDecimals = nullptr;
    QAction *showInFull = nullptr;

    QMenu *logMenu = nullptr;
    QAction *openLog = nullptr;
    QAction *closeLog = nullptr;
    QAction *showHistory = nullptr;
    QAction *tableOverAges = nullptr;
    QAction *chooseBasis = nullptr;

    QAction *endProgram = nullptr;

    // Exactly one item of each pair carries the check mark.
    void showRounding(bool threeDecimals);
    void showLogging(bool open);

private:
    QMenu *addMenu(QMenuBar *bar, const char *name, const QString &caption);
    QAction *addItem(QMenu *menu, const char *name, const QString &caption);
    QAction *addCheckItem(QMenu *menu, const char *name, const QString &caption);
};

} // namespace dalvino
