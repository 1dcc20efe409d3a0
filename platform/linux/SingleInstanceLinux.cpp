// One copy per log-on through a lock file "<name>.lock" in the user's runtime folder. The lock
// of a copy that was killed is stale (its process is gone) and does not block the next start.
#include "platform/SingleInstance.h"
#include "platform/linux/RuntimeFolder.h"

#include <QLockFile>

class SingleInstance::Claim
{
public:
    explicit Claim(const QString &name)
        : lock(runtimeFilePath(name + QStringLiteral(".lock")))
    {
        // A running copy holds its lock for days; only a vanished owner makes the lock stale.
        lock.setStaleLockTime(0);
    }

    QLockFile lock;
};

SingleInstance::SingleInstance(const QString &name)
    : claim(std::make_unique<Claim>(name))
{}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::acquire()
{
    return claim->lock.tryLock(0);
}
