#pragma once

#include <QString>

// Start at log-on. On Linux this is the XDG autostart entry "<name>.desktop"; the entry counts
// as set only when it starts this very executable.
bool IsStartupEntrySet(const QString &name);
void SetStartupEntry(const QString &name);
void RemoveStartupEntry(const QString &name);

// The Options check box that sets the entry, in this system's own words ("Run at Windows
// startup" on Windows), translated in the dialog's context "wndOptions".
QString StartupEntryCheckBoxText();
