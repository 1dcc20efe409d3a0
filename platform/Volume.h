#pragma once

#include <QString>
#include <optional>

// Facts about mounted volumes. Paths are absolute folder paths, with or without a final '/'.
namespace Volume {

// True when the path is the root of a mounted volume (a mount point).
bool isMountPoint(const QString &path);

// Bytes free on the volume that holds the path, as available to the current user;
// nothing when the volume cannot be queried.
std::optional<qint64> bytesAvailable(const QString &path);

// The label of the volume mounted at the path; empty when it has none or it cannot be read.
QString label(const QString &mountPoint);

} // namespace Volume
