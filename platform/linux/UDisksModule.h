#pragma once

#include "platform/Eject.h"

// Ejecting through udisks2 takes Qt D-Bus and the system bus's libraries, which would make up
// a fifth of the start of every brisklo-clean run. So it lives in a module of its own, loaded
// by the first eject.
namespace UDisksModule {

constexpr const char FileName[] = "brisklo-udisks.so";
constexpr const char EjectVolumes[] = "brisklo_udisks_eject_volumes";
using EjectVolumesFunction = QList<Eject::Outcome> (*)(const QList<QByteArray> &rootPaths);

} // namespace UDisksModule
