#pragma once

#include <QString>

// A device's text as people are shown it: the padding that devices put in their fixed-width
// fields, "Generic  8.07 Flash Disk      ", read as "Generic 8.07 Flash Disk". Runs of blanks
// become one and none stays at either end; other characters are left as they are. The text
// as the device gave it stays what is stored and exported.
QString ShownDeviceText(const QString &deviceText);
