#include "cli/CleanCommand.h"

// No QCoreApplication: nothing here needs an event loop or plugins, and without it a short
// run starts measurably faster.
int main(int argc, char *argv[])
{
    // Latin-1 maps every byte to one character and back, so a PATH that is not valid text in
    // the locale still names exactly the folder given.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLatin1(argv[i]);
    return CleanCommand().run(arguments);
}
