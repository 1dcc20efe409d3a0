#pragma once

#include <QString>

// Start at log-on: on Windows the value "<name>" in the current user's Run key, on Linux the XDG
// autostart entry "<name>.desktop". It counts as set only when it starts this very executable.
bool IsStartupEntrySet(const QString &name);
void SetStartupEntry(const QString &name);
void RemoveStartupEntry(const QString &name);
