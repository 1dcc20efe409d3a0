// A stand-in for the program in autostart tests: the entry names the running executable, so
// the tests copy this probe to unusual places and let it act from there.
//   startup_entry_probe set|remove|isset   -> acts on the "Brisklo" entry; isset exits 0 or 1
//   startup_entry_probe /s                 -> how the desktop starts it: writes $PROBE_MARKER
#include "platform/StartupEntry.h"

#include <QCoreApplication>
#include <QFile>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString command = app.arguments().value(1);
    const QString name = QStringLiteral("Brisklo");
    if (command == QLatin1String("set"))
        SetStartupEntry(name);
    else if (command == QLatin1String("remove"))
        RemoveStartupEntry(name);
    else if (command == QLatin1String("isset"))
        return IsStartupEntrySet(name) ? 0 : 1;
    else if (command == QLatin1String("/s")) {
        QFile marker(qEnvironmentVariable("PROBE_MARKER"));
        return marker.open(QIODevice::WriteOnly) ? 0 : 3;
    } else
        return 2;
    return 0;
}
