#pragma once

#include <QString>

// Start at log-on for the current user, in the system's own way (an autostart entry, a Run
// value). The entry counts as set only when it starts this very executable.
bool IsStartupEntrySet(const QString &name);
void SetStartupEntry(const QString &name);
void RemoveStartupEntry(const QString &name);

// The Options check box that sets the entry, in this system's own words ("Run at Windows
// startup" on Windows), translated in the dialog's context "wndOptions".
QString StartupEntryCheckBoxText();
