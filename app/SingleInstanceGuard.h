#pragma once

#include <QLockFile>

// One running copy per user log-on: a lock file in the user's runtime folder. The lock of a
// copy that was killed is stale (its process is gone) and does not block the next start.
class SingleInstanceGuard
{
public:
    SingleInstanceGuard();

    // True when no other copy holds the lock; the lock is then held until this object goes.
    bool acquire();

private:
    QLockFile lock;
};
