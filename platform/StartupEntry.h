#pragma once

#include <QString>

// Start at log-on. On Linux this is the XDG autostart entry "<name>.desktop"; the entry counts
// as set only when it starts this very executable.
bool IsStartupEntrySet(const QString &name);
void SetStartupEntry(const QString &name);
void RemoveStartupEntry(const QString &name);
