// Between the two yardsticks of a command: Qt Core loaded and used for one
// text, but no application object made, so that the cost of loading the
// library shows apart from the cost of the object.

#include <QString>

#include <cstdio>

int main()
{
    std::puts(QString::number(5).toUtf8().constData());
    return 0;
}
