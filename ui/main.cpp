#include "ui/frmdalvino.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dalvino"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.dalvino"));
    dalvino::frmdalvino window;
    window.show();
    return QApplication::exec();
}
