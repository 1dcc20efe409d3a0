#include "cli/CleanCommand.h"

// No QCoreApplication: nothing here needs an event loop or plugins, and without it a short
// run starts measurably faster.
int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return CleanCommand().run(arguments);
}
