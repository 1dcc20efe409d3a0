#pragma once

#include <QString>

// Writes a file of size bytes at path, making its folders; a failure fails the running test.
void writeFile(const QString &path, qint64 size);

// The files below a folder, hidden ones included, however deep.
qsizetype filesBelow(const QString &folder);
