#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The messages of a Qt Linguist .ts file, as the tests of the translations read them.
struct TsMessage
{
    QString context;
    QString source;
    QString translationType;  // "unfinished", "vanished", "obsolete", or empty when finished
    QStringList translations; // one, or one per plural form
};

// Empty, with `error` set, when the file cannot be read as a .ts file.
QList<TsMessage> ReadTsFile(const QString &fileName, QString *error);
