// USB sticks for a test that drives the program from outside, such as a script: prints the
// sysfs root to give the program in BRISKLO_SYSFS_ROOT, then for each line "add NAME" on its
// input mounts a stick named NAME whose root holds a ".DS_Store" and prints its mount point
// ("error: ..." when it could not). At the end of its input it unmounts them all. Needs root.
#include "tests/common/FakeUsbSticks.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    FakeUsbSticks sticks;
    QTextStream in(stdin);
    QTextStream out(stdout);
    out << sticks.sysfsRoot() << Qt::endl;
    QString line;
    while (in.readLineInto(&line)) {
        const QString name = line.section(QLatin1Char(' '), 1);
        if (!line.startsWith(QLatin1String("add ")) || name.isEmpty())
            out << "error: say add NAME" << Qt::endl;
        else if (!sticks.addHoldingDsStore(name.toUpper(), name, FakeUsbSticks::DsStore::Removable))
            out << "error: the stick could not be made" << Qt::endl;
        else
            out << sticks.mountPoint(name) << Qt::endl;
    }
    return 0;
}
