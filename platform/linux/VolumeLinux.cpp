/*
 * Answers questions about mounted volumes through QStorageInfo, after taking any final slash off
 * the path. Where Qt gives no volume name, libblkid reads the label from the device itself.
 */
#include "platform/Volume.h"

#include <QDir>
#include <QStorageInfo>

#include <blkid/blkid.h>

namespace {

QString withoutFinalSlash(const QString &path)
{
    return path.size() > 1 && path.endsWith(QLatin1Char('/')) ? path.chopped(1) : path;
}

// Reads the label from the file system itself, for systems without udev's by-label links.
QString probeLabel(const QByteArray &device)
{
    blkid_probe probe = blkid_new_probe_from_filename(device.constData());
    if (!probe)
        return {};
    QString label;
    blkid_probe_enable_superblocks(probe, 1);
    blkid_probe_set_superblocks_flags(probe, BLKID_SUBLKS_LABEL);
    const char *value = nullptr;
    // A safe probe gives 0 only for one unambiguous result; otherwise the label stays empty. The
    // value belongs to the probe, so it is copied before the probe is freed.
    if (blkid_do_safeprobe(probe) == 0 &&
        blkid_probe_lookup_value(probe, "LABEL", &value, nullptr) == 0)
        label = QString::fromUtf8(value);
    blkid_free_probe(probe);
    return label;
}

} // namespace

namespace Volume {

bool isMountPoint(const QString &path)
{
    const QString folder = QDir::cleanPath(path);
    const QStorageInfo volume(folder);
    // QStorageInfo finds the volume that holds the folder: with a stick at /media/stick,
    // /media/stick/docs has the root /media/stick and is no mount point.
    return volume.isValid() && volume.rootPath() == folder;
}

std::optional<qint64> bytesAvailable(const QString &path)
{
    const QStorageInfo volume(withoutFinalSlash(path));
    if (!volume.isValid() || !volume.isReady())
        return std::nullopt;
    return volume.bytesAvailable();
}

QString label(const QString &mountPoint)
{
    const QStorageInfo volume(withoutFinalSlash(mountPoint));
    if (!volume.isValid())
        return {};
    const QString name = volume.name();
    return name.isEmpty() ? probeLabel(volume.device()) : name;
}

} // namespace Volume
