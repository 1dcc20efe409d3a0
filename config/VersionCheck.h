#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QWidget;
class UpdateClient;

// The answer to an update check, shared by every window that offers one. Shows a modal box
// with one OK button, parented to owner: the failure, a newer version, or that this one is
// current. Titles and the "current" text are translated in the owner's class context.
void ShowVersionAnswer(QWidget *owner, const UpdateClient &client, bool error);

// The version file names the newest version as numbers joined by dots ("1.1", "2.0.3"), up
// to its first NUL; white space around it is allowed. Anything else is not a version.
std::optional<QString> VersionNamed(const QByteArray &versionFile);
// Compared as numbers, so 1.10 is newer than 1.9 and 1.0.0 is 1.0.
bool IsNewer(const QString &version);
