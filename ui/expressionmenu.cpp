#include "ui/expressionmenu.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace dalvino {

QMenu *CreateExpressionMenu(QLineEdit *box, QAction *extra)
{
    QMenu *menu = box->createStandardContextMenu();
    menu->setObjectName(QStringLiteral("expressionMenu"));
    menu->addSeparator();
    menu->addAction(extra);
    return menu;
}

void AttachExpressionMenu(QLineEdit *box, QAction *extra)
{
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(box, &QWidget::customContextMenuRequested, box, [box, extra](const QPoint &at) {
        QMenu *menu = CreateExpressionMenu(box, extra);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(box->mapToGlobal(at));
    });
}

} // namespace dalvino
