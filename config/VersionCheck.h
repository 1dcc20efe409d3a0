#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QWidget;
class UpdateClient;

// The answer to an update check, shared by every window that offers one. Shows a modal box
// parented to owner: the failure, a newer version than this program's with a button that opens
// the download page, or that this one is current. Texts are translated in the owner's class
// context.
void ShowVersionAnswer(QWidget *owner, const UpdateClient &client, bool error);

// The version file names the newest version as numbers joined by dots ("1.1", "2.0.3"), up
// to its first NUL; white space around it is allowed. Anything else is not a version.
std::optional<QString> VersionNamed(const QByteArray &versionFile);
// Compared as numbers, so 1.10 is newer than 1.9 and 1.0.0 is 1.0.
bool IsNewer(const QString &offered, const QString &installed);
