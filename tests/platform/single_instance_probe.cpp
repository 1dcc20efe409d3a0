// A stand-in for the program in single-instance tests:
//   single_instance_probe NAME   -> claims NAME; prints "held" and waits until its standard
//                                   input closes, or exits 1 at once when the name is taken
#include "platform/SingleInstance.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    SingleInstance instance(QString::fromLocal8Bit(argv[1]));
    if (!instance.acquire())
        return 1;
    std::puts("held");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
