#include "ui/frmdalvino.h"
#include "ui/windowsystem.h"

#include <QApplication>

// The window program, which `dalvino` starts in its own place when given no
// options; the command line is not part of it.
int main(int argc, char *argv[])
{
    const auto application = dalvino::ConnectToWindowSystem(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dalvino"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.dalvino"));
    dalvino::frmdalvino window;
    window.show();
    return QApplication::exec();
}
