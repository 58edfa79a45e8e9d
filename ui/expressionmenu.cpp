#include "ui/expressionmenu.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace dalvino {

namespace {

// The standard editing actions come with Qt's English captions, since Qt
// brings no Greek translation. They are known by the caption without its
// accelerator mark and shortcut (newer Qt also names them).
const char16_t *GreekCaption(const QAction *action)
{
    static const struct {
        const char *name;
        const char *english;
        const char16_t *caption;
    } kCaptions[] = {
        {"edit-undo", "Undo", u"&Αναίρεση"},
        {"edit-redo", "Redo", u"Επα&νάληψη"},
        {"edit-cut", "Cut", u"Απο&κοπή"},
        {"edit-copy", "Copy", u"Αντι&γραφή"},
        {"edit-paste", "Paste", u"&Επικόλληση"},
        {"edit-delete", "Delete", u"&Διαγραφή"},
        {"select-all", "Select All", u"Επιλογή ό&λων"},
    };
    const QString english = action->text().section(u'\t', 0, 0).remove(u'&');
    for (const auto &entry : kCaptions) {
        if (action->objectName() == QLatin1StringView(entry.name) || english == QLatin1StringView(entry.english))
            return entry.caption;
    }
    return nullptr;
}

} // namespace

QMenu *CreateExpressionMenu(QLineEdit *box, QAction *extra)
{
    QMenu *menu = box->createStandardContextMenu();
    menu->setObjectName(QStringLiteral("expressionMenu"));
    for (QAction *action : menu->actions()) {
        if (const char16_t *caption = GreekCaption(action)) {
            // The shortcut shown after the tab stays as Qt wrote it.
            const qsizetype tab = action->text().indexOf(u'\t');
            action->setText(QString::fromUtf16(caption) + (tab < 0 ? QString() : action->text().mid(tab)));
        }
    }
    if (extra) {
        menu->addSeparator();
        menu->addAction(extra);
    }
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
