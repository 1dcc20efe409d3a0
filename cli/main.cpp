#include "cli/CleanCommand.h"
#include "platform/Terminal.h"

// No QCoreApplication: nothing here needs an event loop or plugins, and without it a short
// run starts measurably faster.
int main(int argc, char *argv[])
{
    // Latin-1 maps every byte to one character and back, so a PATH that is not valid text in
    // the locale still names exactly the folder given.
    QStringList arguments;
    for (const QByteArray &argument : Terminal::commandLineArguments(argc, argv))
        arguments << QString::fromLatin1(argument);
    return CleanCommand().run(arguments);
}
