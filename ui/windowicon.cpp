#include "ui/windowicon.h"

#include <QImageReader>
#include <QPixmap>

namespace dalvino {

QIcon WindowIcon()
{
    // Named as PNG, the picture goes straight to Qt's own reader; left to
    // find the format out, Qt first loads every image plugin it has to ask
    // each of them, and the window waits for that at its start.
    QImageReader reader(QStringLiteral(":/icons/dalvino.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

} // namespace dalvino
