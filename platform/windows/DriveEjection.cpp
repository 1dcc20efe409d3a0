/*
 * Ejects the disks behind a list of volume roots and gives one outcome per root, in the order of
 * the list. ejectDrives groups the roots that share a disk and hands each group to ejectDisk,
 * which releases the volumes, finds a removable device and requests its eject. The first step that
 * fails ends that disk's attempt with a reason in words, while the other disks are still tried.
 * System access goes through the EjectCalls given.
 */
#include "platform/windows/DriveEjection.h"

#include <vector>

namespace {

using Release = EjectCalls::Release;

Eject::Outcome refused(const QString &reason)
{
    return {false, reason};
}

// Every volume of the disk first: a volume still mounted would veto the eject.
Eject::Outcome ejectDisk(EjectCalls &calls, EjectCalls::Disk disk,
                         const QList<QByteArray> &rootPaths)
{
    for (const QByteArray &rootPath : rootPaths) {
        switch (calls.lockAndDismount(rootPath)) {
        case Release::Dismounted:
        case Release::NotOpened:
            break;
        case Release::LockRefused:
            return refused(QStringLiteral("files on it are open in a program"));
        case Release::DismountFailed:
            return refused(QStringLiteral("the system could not dismount it"));
        }
    }
    std::optional<DEVINST> device = calls.deviceOf(disk);
    if (!device)
        return refused(QStringLiteral("the system lists no disk device for it"));
    // Climbs from the disk itself towards the root of the device tree; running out of parents ends
    // the loop with a refusal.
    while (!calls.isRemovable(*device)) {
        device = calls.parentOf(*device);
        if (!device)
            return refused(QStringLiteral("no device that holds it can be removed"));
    }
    const EjectCalls::EjectAnswer answer = calls.requestEject(*device);
    // The veto is tested before the result because it names a cause, where the result is just a
    // number. PNP_VetoTypeUnknown is the field's initial value and counts as no veto here.
    if (answer.veto != PNP_VetoTypeUnknown)
        return refused(vetoReason(answer.veto, answer.vetoName));
    if (answer.result != CR_SUCCESS)
        return refused(
            QStringLiteral("the configuration manager refused it (error %1)").arg(answer.result));
    return {true, {}};
}

// Who or what keeps the device, as the veto types tell it.
QString vetoWords(PNP_VETO_TYPE veto)
{
    switch (veto) {
    case PNP_VetoTypeUnknown:
        return QStringLiteral("the system gave no reason");
    case PNP_VetoLegacyDevice:
        return QStringLiteral("a legacy device does not allow it");
    case PNP_VetoPendingClose:
        return QStringLiteral("it is still being closed");
    case PNP_VetoWindowsApp:
        return QStringLiteral("a program is using it");
    case PNP_VetoWindowsService:
        return QStringLiteral("a service is using it");
    case PNP_VetoOutstandingOpen:
        return QStringLiteral("files on it are open");
    case PNP_VetoDevice:
        return QStringLiteral("a device on it refused");
    case PNP_VetoDriver:
        return QStringLiteral("its driver refused");
    case PNP_VetoIllegalDeviceRequest:
        return QStringLiteral("the device does not take this request");
    case PNP_VetoInsufficientPower:
        return QStringLiteral("there is not enough power to eject it");
    case PNP_VetoNonDisableable:
        return QStringLiteral("the device cannot be switched off");
    case PNP_VetoLegacyDriver:
        return QStringLiteral("a legacy driver refused");
    case PNP_VetoInsufficientRights:
        return QStringLiteral("you lack the rights to eject it");
    case PNP_VetoAlreadyRemoved:
        return QStringLiteral("it was already removed");
    default:
        // Keeps the number of a type not listed above, so the message still tells which it was.
        return QStringLiteral("the system vetoed it (veto type %1)").arg(int(veto));
    }
}

} // namespace

QList<Eject::Outcome> ejectDrives(EjectCalls &calls, const QList<QByteArray> &rootPaths)
{
    // Disk numbers are asked for before the first eject: a volume whose disk has gone could no
    // longer give one.
    std::vector<std::optional<EjectCalls::Disk>> disks;
    for (const QByteArray &rootPath : rootPaths)
        disks.push_back(calls.diskOf(rootPath));
    QList<Eject::Outcome> outcomes(rootPaths.size());
    std::vector<bool> decided(disks.size());
    for (std::size_t i = 0; i < disks.size(); ++i) {
        const std::optional<EjectCalls::Disk> &disk = disks[i];
        if (decided[i])
            continue;
        // Must come before the grouping: two empty optionals compare equal, and ejectDisk needs a
        // disk to work on.
        if (!disk) {
            outcomes[qsizetype(i)] =
                refused(QStringLiteral("the system gives no device number for it"));
            continue;
        }
        std::vector<std::size_t> sameDisk;
        QList<QByteArray> volumes;
        // With roots on disks 1, 2, 1, the pass for i = 0 collects 0 and 2 and ejects once, i = 1
        // stands alone, and i = 2 is skipped as decided.
        for (std::size_t j = i; j < disks.size(); ++j) {
            if (disks[j] == disk) {
                sameDisk.push_back(j);
                volumes.append(rootPaths.at(qsizetype(j)));
            }
        }
        const Eject::Outcome outcome = ejectDisk(calls, *disk, volumes);
        for (const std::size_t j : sameDisk) {
            outcomes[qsizetype(j)] = outcome;
            decided[j] = true;
        }
    }
    return outcomes;
}

QString vetoReason(PNP_VETO_TYPE veto, const QString &vetoName)
{
    const QString words = vetoWords(veto);
    // A program veto named "backup.exe" gives "a program is using it (backup.exe)".
    return vetoName.isEmpty() ? words : QStringLiteral("%1 (%2)").arg(words, vetoName);
}
