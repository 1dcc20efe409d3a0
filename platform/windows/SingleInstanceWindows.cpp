// One copy per log-on through a named mutex: the first copy creates it and owns it until its
// process ends; later copies find it already there. Windows drops the mutex with the last
// handle, so a copy that was killed does not block the next start.
#include "platform/SingleInstance.h"

#include <windows.h>

class SingleInstance::Claim
{
public:
    explicit Claim(const QString &name)
        : name(name.toStdWString())
    {}
    ~Claim()
    {
        if (mutex)
            CloseHandle(mutex);
    }
    Claim(const Claim &) = delete;
    Claim &operator=(const Claim &) = delete;

    std::wstring name;
    HANDLE mutex = nullptr;
};

SingleInstance::SingleInstance(const QString &name)
    : claim(std::make_unique<Claim>(name))
{}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::acquire()
{
    claim->mutex = CreateMutexW(nullptr, TRUE, claim->name.c_str());
    // Only a mutex that exists already means another copy: one that cannot be created at all
    // must not keep the only copy from starting. A copy running elevated holds one that this
    // copy may not open.
    const DWORD error = GetLastError();
    return error != ERROR_ALREADY_EXISTS && error != ERROR_ACCESS_DENIED;
}
