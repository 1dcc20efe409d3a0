#include "cleanup/CleanupRun.h"
#include "tests/common/ExtraMount.h"
#include "tests/common/LoopVolume.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// The run as brisklo-clean and the worker drive it: targets opened once, judged by what was
// opened rather than by their paths.
class tst_CleanupRun : public QObject
{
    Q_OBJECT

private slots:
    // The protected folder is refused however a target reaches it: by its path, through a
    // link, through a second mount of it.
    void protectedFolderIsRefusedByIdentity()
    {
        QTemporaryDir tree;
        const QString guarded = tree.filePath("guarded");
        QVERIFY(QDir().mkpath(guarded));
        QVERIFY(QFile(guarded + "/.DS_Store").open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(guarded, tree.filePath("link")));
        QVERIFY(QDir().mkpath(tree.filePath("other")));
        QList<CleanupTarget> targets;
        for (const char *name : {"guarded", "link/", "other"})
            targets.append(CleanupTarget(tree.filePath(name), "Folder"));
        std::optional<ExtraMount> bound;
        if (LoopVolume::canMount()) {
            QVERIFY(QDir().mkpath(tree.filePath("bound")));
            bound.emplace(ExtraMount::bind(guarded, tree.filePath("bound")));
            QVERIFY(bound->isMounted());
            targets.append(CleanupTarget(tree.filePath("bound"), "Folder"));
        }

        const std::atomic_bool stop{false};
        CleanupRun run({".DS_Store"}, stop);
        run.protectFolder(QFile::encodeName(guarded));
        run.clean(targets);
        QCOMPARE(targets[2].outcome, CleanupTarget::Outcome::Cleaned);
        targets.removeAt(2);
        for (const CleanupTarget &target : std::as_const(targets))
            QVERIFY2(target.outcome == CleanupTarget::Outcome::Protected,
                     qPrintable(target.targetPath));
        QVERIFY(QFile::exists(guarded + "/.DS_Store"));
    }

    void targetThatCannotBeOpenedSaysWhy()
    {
        QTemporaryDir tree;
        QList<CleanupTarget> targets{CleanupTarget(tree.filePath("missing"), "Folder")};
        const std::atomic_bool stop{false};
        CleanupRun({".DS_Store"}, stop).clean(targets);
        QCOMPARE(targets[0].outcome, CleanupTarget::Outcome::CouldNotOpen);
        QCOMPARE(targets[0].openFailure, QString("No such file or directory"));
    }
};

QTEST_GUILESS_MAIN(tst_CleanupRun)
#include "tst_cleanuprun.moc"
