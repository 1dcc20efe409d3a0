#include "platform/StateFolder.h"

#include <QDir>

QString StateFolder()
{
    // The XDG base directory rules: a relative value is invalid and is ignored.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/Brisklo");
}
