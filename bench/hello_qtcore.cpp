// The yardstick of a command on Qt Core: the application object, one line
// on standard output, and nothing else.

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    std::puts("5");
    return 0;
}
