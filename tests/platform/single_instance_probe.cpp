// A stand-in for the program in single-instance tests:
//   single_instance_probe NAME          -> claims NAME; prints "held" and waits until its
//                                          standard input closes, or exits 1 at once when the
//                                          name is taken
//   single_instance_probe NAME --show   -> as the program starts: claims NAME, prints "held"
//                                          and listens, printing "shown" and exiting 0 when a
//                                          later copy asks it to show itself; when the name is
//                                          taken, asks the holder so and exits 1 (3 when the
//                                          holder could not be reached)
#include "platform/ShutdownRequest.h"
#include "platform/SingleInstance.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    const bool asProgram = argc == 3 && std::strcmp(argv[2], "--show") == 0;
    if (argc != 2 && !asProgram)
        return 2;
    QCoreApplication application(argc, argv);
    SingleInstance instance(QString::fromLocal8Bit(argv[1]));
    if (!instance.acquire()) {
        if (asProgram && !ShutdownRequest::askRunningCopyToShow())
            return 3;
        return 1;
    }
    if (asProgram) {
        ShutdownRequest requests;
        QObject::connect(&requests, &ShutdownRequest::showRequested, [] {
            std::puts("shown");
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
        std::puts("held");
        std::fflush(stdout);
        return QCoreApplication::exec();
    }
    std::puts("held");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
