#include "ui/windowicon.h"

#include <QTest>

using namespace dalvino;

// The icon read as PNG outright is the very picture Qt finds in the file.
class WindowIconTest : public QObject {
    Q_OBJECT
private slots:
    void the_icon_is_the_picture_of_the_file_at_every_size()
    {
        const QIcon icon = WindowIcon();
        const QIcon fromFile(QStringLiteral(":/icons/dalvino.png"));
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(64, 64)});
        for (const int side : {16, 32, 48, 64}) {
            const QImage read = icon.pixmap(side).toImage();
            QCOMPARE(read.size(), QSize(side, side));
            QCOMPARE(read, fromFile.pixmap(side).toImage());
        }
    }
};

QTEST_MAIN(WindowIconTest)
#include "windowicon_test.moc"
