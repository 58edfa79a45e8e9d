#include "cli/runcommandline.h"
#include "ui/frmdalvino.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // With options the program calculates without a window, so it runs
    // where there is no display; this is decided before any application
    // object exists.
    if (argc > 1)
        return dalvino::cli::RunCommandLineProgram(argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dalvino"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.dalvino"));
    dalvino::frmdalvino window;
    window.show();
    return QApplication::exec();
}
