#include "ui/accessibilitybus.h"
#include "ui/deferredicons.h"
#include "ui/fontconfiguration.h"
#include "ui/frmdalvino.h"
#include "ui/qtgreektexts.h"
#include "ui/windowsystem.h"

#include <QApplication>

// The window program, which `dalvino` starts in its own place when given no
// options; the command line is not part of it.
int main(int argc, char *argv[])
{
    dalvino::FontConfigurationReading fonts;
    const auto application = dalvino::ConnectToWindowSystem(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dalvino"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.dalvino"));
    dalvino::InstallGreekQtTexts(*application);
    QApplication::setStyle(new dalvino::DeferredIconsStyle);
    const dalvino::AccessibilityBusConnecting accessibilityBus;
    fonts.wait();
    dalvino::frmdalvino window;
    window.show();
    return QApplication::exec();
}
