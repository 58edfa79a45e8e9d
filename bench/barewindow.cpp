// The yardstick of the window's start: an empty Qt Widgets window of the
// calculator's size, shown, and nothing else.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(280, 337);
    window.show();
    return QApplication::exec();
}
