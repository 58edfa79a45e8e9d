// The yardstick of a command in plain C++ with no Qt at all: what a program
// linked to the C++ library alone costs to start, print a line and end.

#include <cstdio>

int main()
{
    std::puts("5");
    return 0;
}
