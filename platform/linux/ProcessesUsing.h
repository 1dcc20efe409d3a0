#pragma once

#include <QStringList>

// Which processes keep a device busy, as far as this user may see: those with a file open on it,
// or their working or root folder there.
namespace ProcessesUsing {

// Each process once, as "name (pid)", by process number; device is a device number (dev_t).
QStringList device(quint64 device);

} // namespace ProcessesUsing
