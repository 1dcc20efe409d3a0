/*
 * Runs mount on creation and umount on destruction, with a non-empty mountPoint marking the one
 * object that has to undo the mount.
 */
#include "tests/common/ExtraMount.h"

#include <QProcess>

ExtraMount ExtraMount::tmpfs(const QString &mountPoint)
{
    return ExtraMount({"-t", "tmpfs", "brisklo-test", mountPoint}, mountPoint);
}

ExtraMount ExtraMount::bind(const QString &folder, const QString &mountPoint)
{
    return ExtraMount({"--bind", folder, mountPoint}, mountPoint);
}

ExtraMount::ExtraMount(const QStringList &mountArguments, const QString &mountPoint)
{
    if (QProcess::execute(QStringLiteral("mount"), mountArguments) == 0)
        this->mountPoint = mountPoint;
}

ExtraMount::ExtraMount(ExtraMount &&other) noexcept
    : mountPoint(std::move(other.mountPoint))
{
    // A moved-from string need not be empty, and a path left here would be unmounted twice.
    other.mountPoint.clear();
}

ExtraMount::~ExtraMount()
{
    // The lazy form detaches the mount even while something still uses it.
    if (isMounted())
        QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), mountPoint});
}
