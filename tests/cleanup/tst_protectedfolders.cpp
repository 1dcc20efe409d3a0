#include "cleanup/engine/CleanupRun.h"
#include "tests/common/ExtraMount.h"
#include "tests/common/LoopVolume.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// The folders a run refuses, judged by what was opened rather than by their paths.
class tst_ProtectedFolders : public QObject
{
    Q_OBJECT

private slots:
    // A protected folder is refused however a target reaches it: by its path, through a
    // link, through a second mount of it. One protected with its contents takes every folder
    // inside it along, also when reached through a link; one protected alone does not.
    void protectedFoldersAreRefusedByIdentity()
    {
        QTemporaryDir tree;
        const auto plant = [&tree](const QString &folder) {
            QVERIFY(QDir().mkpath(tree.filePath(folder)));
            QVERIFY(QFile(tree.filePath(folder + "/.DS_Store")).open(QIODevice::WriteOnly));
        };
        for (const char *folder :
             {"guarded/inside", "system/deep/er", "other", "guarded", "system"})
            plant(folder);
        QVERIFY(QFile::link(tree.filePath("guarded"), tree.filePath("link")));
        QVERIFY(QFile::link(tree.filePath("system/deep"), tree.filePath("deep-link")));
        QStringList refused{"guarded",        "link/",     "system",
                            "system/deep/er", "deep-link", "other/../system/./deep"};
        const QStringList cleaned{"guarded/inside", "other"};
        std::optional<ExtraMount> bound;
        if (LoopVolume::canMount()) {
            QVERIFY(QDir().mkpath(tree.filePath("bound")));
            bound.emplace(ExtraMount::bind(tree.filePath("guarded"), tree.filePath("bound")));
            QVERIFY(bound->isMounted());
            refused.append("bound");
        }
        const QStringList names = refused + cleaned;
        QList<CleanupTarget> targets;
        for (const QString &name : names)
            targets.append(CleanupTarget::folder(tree.filePath(name)));

        ProtectedFolders protectedFolders;
        protectedFolders.add(QFile::encodeName(tree.filePath("guarded")), false);
        protectedFolders.add(QFile::encodeName(tree.filePath("system")), true);
        const std::atomic_bool stop{false};
        CleanupRun run({".DS_Store"}, stop);
        run.protect(protectedFolders);
        run.clean(targets);
        for (qsizetype i = 0; i < names.size(); ++i)
            QVERIFY2(targets[i].outcome == (i < refused.size() ? CleanupTarget::Outcome::Protected
                                                               : CleanupTarget::Outcome::Cleaned),
                     qPrintable(names[i]));
        for (const char *kept : {"guarded", "system", "system/deep/er"})
            QVERIFY2(QFile::exists(tree.filePath(kept) + "/.DS_Store"), kept);
        QVERIFY(!QFile::exists(tree.filePath("other/.DS_Store")));
    }

    // The root folder is the system's on Linux, alone: the folders inside it, where the users'
    // files and drives are, stay cleanable.
    void systemProtectsTheRootAlone()
    {
        QTemporaryDir tree;
        QVERIFY(QFile::link("/", tree.filePath("root")));
        const ProtectedFolders system = ProtectedFolders::ofSystem();
        for (const char *root : {"/", "//", "/tmp/..", "/./"})
            QVERIFY2(system.protects(QByteArray(root)), root);
        QVERIFY(system.protects(QFile::encodeName(tree.filePath("root"))));
        for (const QString &allowed : {QString("/tmp"), tree.path(), QDir::homePath()})
            QVERIFY2(!system.protects(QFile::encodeName(allowed)), qPrintable(allowed));
    }
};

QTEST_GUILESS_MAIN(tst_ProtectedFolders)
#include "tst_protectedfolders.moc"
