#include "platform/windows/ReparsePoint.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using ReparsePoint::Treatment;
using Kind = FileTree::EntryKind;

Q_DECLARE_METATYPE(Treatment)
Q_DECLARE_METATYPE(FileTree::EntryKind)

// What the walk makes of a reparse point on Windows, from the reparse data that
// FSCTL_GET_REPARSE_POINT gives. Neither Linux nor Wine can make junctions or mount a volume on
// a folder, so the data are samples laid out byte for byte as Windows writes them (the mount
// manager, mklink /J, CreateSymbolicLinkW), kept with the fuzz target's seeds.
class tst_ReparsePoint : public QObject
{
    Q_OBJECT

    static constexpr std::uint32_t file = 0x20 | 0x400;      // archive, reparse point
    static constexpr std::uint32_t folder = 0x10 | 0x400;    // directory, reparse point
    static constexpr std::uint32_t notHere = 0x40000;        // recall on open (a cloud placeholder)
    static constexpr std::uint32_t fetchedOnRead = 0x400000; // recall on data access

private slots:
    void treatment_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<std::uint32_t>("attributes");
        QTest::addColumn<Treatment>("treatment");
        QTest::addColumn<Kind>("listed");

        const auto row = [](const char *name, const char *sample, std::uint32_t attributes,
                            Treatment treatment, Kind listed) {
            QTest::newRow(name) << QString(sample) << attributes << treatment << listed;
        };
        // A volume's root: another mount, listed as a folder so that the walk asks to enter it.
        for (const char *sample :
             {"volume-mount-point", "volume-mount-point-upper-case",
              "volume-mount-point-no-final-separator", "volume-mount-point-win32-form"})
            row(sample, sample, folder, Treatment::OtherFileSystem, Kind::Folder);
        // Links of every kind, to a folder or a file, absolute or relative, or with data that
        // says no more than their tag.
        for (const char *sample :
             {"junction", "junction-volume-folder", "junction-drive-root", "junction-not-a-guid",
              "symlink-relative", "wsl-symlink", "unknown-name-surrogate"})
            row(sample, sample, folder, Treatment::Link, Kind::Link);
        row("file symlink", "symlink-absolute", file, Treatment::Link, Kind::Link);
        row("symlink cut short", "symlink-short", file, Treatment::Link, Kind::Link);
        // A mount point whose data makes no sense might be a volume: it is left as it is.
        for (const char *sample :
             {"mount-point-short", "mount-point-name-past-end", "mount-point-odd-length",
              "mount-point-empty-name", "tag-only", "empty"})
            row(sample, sample, folder, Treatment::Unknown, Kind::Unexamined);
        // The entry itself, stored in a way of its own.
        row("deduplicated file", "dedup", file, Treatment::Entry, Kind::File);
        row("cloud file not downloaded", "cloud", file | fetchedOnRead, Treatment::Entry,
            Kind::File);
        row("cloud folder here", "cloud-numbered", folder, Treatment::Entry, Kind::Folder);
        row("socket", "af-unix", file, Treatment::Entry, Kind::File);
        row("app execution alias", "app-exec-link", file, Treatment::Entry, Kind::File);
        row("unknown tag on a folder", "unknown-tag", folder, Treatment::Entry, Kind::Folder);
        // Listing a placeholder folder whose contents are not here would fetch them.
        row("cloud folder not here", "cloud", folder | notHere, Treatment::OtherFileSystem,
            Kind::Folder);
        row("cloud folder fetched on read", "cloud-numbered", folder | fetchedOnRead,
            Treatment::OtherFileSystem, Kind::Folder);
    }

    void treatment()
    {
        QFETCH(QString, sample);
        QFETCH(std::uint32_t, attributes);
        QFETCH(Treatment, treatment);
        QFETCH(Kind, listed);
        QFile in(QDir(REPARSE_SAMPLES).filePath(sample));
        QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(in.fileName()));
        const QByteArray data = in.readAll();
        const Treatment found = ReparsePoint::treatmentOf(
            attributes, reinterpret_cast<const unsigned char *>(data.constData()),
            std::size_t(data.size()));
        QCOMPARE(found, treatment);
        QCOMPARE(ReparsePoint::listedKind(found, attributes), listed);
    }
};

QTEST_GUILESS_MAIN(tst_ReparsePoint)
#include "tst_reparsepoint.moc"
