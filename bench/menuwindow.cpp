// The empty window of barewindow.cpp as a main window with one menu in its
// menu bar: what a menu bar alone adds to a window's start.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("ΒΟΗΘΕΙΑ"));
    window.resize(280, 337);
    window.show();
    return QApplication::exec();
}
