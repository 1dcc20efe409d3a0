#pragma once

#include <QString>

// The folder where the program keeps what it records for the current user (its history):
// $XDG_STATE_HOME/Brisklo (by default ~/.local/state/Brisklo) on Linux, %LOCALAPPDATA%\Brisklo
// on Windows. It may not exist yet.
QString StateFolder();
