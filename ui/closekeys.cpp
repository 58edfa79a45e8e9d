/*
 * Gives a window one hidden action that closes it, reachable by several shortcuts at once.
 */
#include "ui/closekeys.h"

#include <QAction>
#include <QWidget>

namespace dalvino {

void AddCloseKeys(QWidget &window)
{
    auto *close = new QAction(&window);
    close->setObjectName(QStringLiteral("closeWindow"));
    // Ctrl+W whatever the desktop's own close keys are.
    QList<QKeySequence> keys{QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
    // The desktop's list may hold Ctrl+W or Escape too, so a key already present is not added
    // twice.
    for (const QKeySequence &key : QKeySequence::keyBindings(QKeySequence::Close)) {
        if (!keys.contains(key))
            keys.append(key);
    }
    close->setShortcuts(keys);
    close->setShortcutContext(Qt::WindowShortcut);
    window.addAction(close);
    QObject::connect(close, &QAction::triggered, &window, &QWidget::close);
}

} // namespace dalvino
