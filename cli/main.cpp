#include "cli/CleanCommand.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    return CleanCommand().run(QCoreApplication::arguments());
}
