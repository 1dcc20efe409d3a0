#pragma once

#include "platform/Eject.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <windows.h>

#include <cfgmgr32.h>

// The system calls an eject makes, as "Safely Remove Hardware" makes them: the volume calls and
// the configuration manager's. The system answers them; tests give a table of answers, since Wine
// has no USB and its configuration manager ejects nothing.
class EjectCalls
{
public:
    // A disk as IOCTL_STORAGE_GET_DEVICE_NUMBER names it.
    struct Disk
    {
        DWORD type = 0;
        DWORD number = 0;
        bool operator==(const Disk &other) const
        {
            return type == other.type && number == other.number;
        }
        bool operator!=(const Disk &other) const { return !(*this == other); }
    };

    enum class Release {
        Dismounted,
        // Not opened for the lock, as a standard user may not open a fixed disk's volume: the
        // configuration manager's eject dismounts it itself, or vetoes while files are open.
        NotOpened,
        LockRefused, // a program has files open on it
        DismountFailed,
    };

    struct EjectAnswer
    {
        CONFIGRET result = CR_SUCCESS;
        PNP_VETO_TYPE veto = PNP_VetoTypeUnknown;
        QString vetoName; // the program, service or device that vetoed, where the system names it
    };

    virtual ~EjectCalls() = default;
    // The disk that holds the volume whose root is given ("E:\" in WTF-8); nothing when the
    // system gives no device number for it.
    virtual std::optional<Disk> diskOf(const QByteArray &rootPath) = 0;
    // Locks the volume and dismounts it (FSCTL_LOCK_VOLUME, FSCTL_DISMOUNT_VOLUME).
    virtual Release lockAndDismount(const QByteArray &rootPath) = 0;
    // The device instance of the disk among the present disk interfaces (SetupAPI).
    virtual std::optional<DEVINST> deviceOf(Disk disk) = 0;
    virtual bool isRemovable(DEVINST device) = 0;
    virtual std::optional<DEVINST> parentOf(DEVINST device) = 0;
    virtual EjectAnswer requestEject(DEVINST device) = 0;
};

// Ejects the drive of each volume as Eject::ejectVolumes promises, through the calls given: each
// volume of a disk is locked and dismounted, then the disk, or the nearest device above it that
// can be removed (a USB stick's disk sits on its USB device), is ejected.
QList<Eject::Outcome> ejectDrives(EjectCalls &calls, const QList<QByteArray> &rootPaths);

// A veto of the configuration manager in words, with what vetoed where the system names it.
QString vetoReason(PNP_VETO_TYPE veto, const QString &vetoName);
