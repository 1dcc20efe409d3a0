#pragma once

#include <QString>

// A file of the user's runtime folder, private to the user and gone at log-out (the temporary
// folder where there is none): where the running copy can be found.
QString runtimeFilePath(const QString &name);
