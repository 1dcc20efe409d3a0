/*
 * Makes test files of a given size and counts the files in a folder tree.
 */
#include "tests/common/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

void writeFile(const QString &path, qint64 size)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(QByteArray(size, 'x')), size);
}

qsizetype filesBelow(const QString &folder)
{
    qsizetype count = 0;
    // Without FollowSymlinks, linked folders are not entered, so a link cycle cannot trap the
    // loop.
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext(); it.next())
        ++count;
    return count;
}
