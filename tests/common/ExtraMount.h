#pragma once

#include <QString>
#include <QStringList>

// A mount made for one test case (a tmpfs, a bind mount of a folder), undone when it goes
// away. Needs root, like LoopVolume.
class ExtraMount
{
public:
    // A fresh tmpfs at mountPoint (which must exist).
    static ExtraMount tmpfs(const QString &mountPoint);
    // folder, seen a second time at mountPoint (which must exist).
    static ExtraMount bind(const QString &folder, const QString &mountPoint);

    ExtraMount(ExtraMount &&other) noexcept;
    ~ExtraMount();
    ExtraMount(const ExtraMount &) = delete;
    ExtraMount &operator=(const ExtraMount &) = delete;

    bool isMounted() const { return !mountPoint.isEmpty(); }

private:
    ExtraMount(const QStringList &mountArguments, const QString &mountPoint);
    QString mountPoint; // empty when mounting failed
};
