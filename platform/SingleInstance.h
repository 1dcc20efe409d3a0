#pragma once

#include <QString>
#include <memory>

// One running copy per user log-on: every copy claims the same name, and only the first
// gets it. The claim ends with this object or with the process, however that ends, so a
// copy that was killed does not block the next start.
class SingleInstance
{
public:
    explicit SingleInstance(const QString &name);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when no other copy holds the name; it is then held until this object goes.
    bool acquire();

private:
    class Claim;
    std::unique_ptr<Claim> claim;
};
