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

// The version the site's version file names, when it is newer than the installed one.
std::optional<QString> NewerVersionIn(const QByteArray &versionFile);
