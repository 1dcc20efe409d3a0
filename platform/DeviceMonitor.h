#pragma once

#include <QObject>
#include <memory>

// Tells its owner when drives may have been connected or removed: the stand-in for the
// system's device-change broadcast. It watches from construction to destruction, on the
// thread that created it, which runs a Qt event loop (Qt Core is enough).
class DeviceMonitor : public QObject
{
    Q_OBJECT

public:
    explicit DeviceMonitor(QObject *parent = nullptr);
    ~DeviceMonitor() override;

signals:
    // Some volume was mounted or unmounted; enumerate again to see what changed. Several
    // changes in quick succession may arrive as one signal.
    void drivesMayHaveChanged();

private:
    class Watch;
    std::unique_ptr<Watch> watch;
};
