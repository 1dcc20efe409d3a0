#include "platform/StartupEntry.h"

bool IsStartupEntrySet(const QString &)
{
    return false;
}

void SetStartupEntry(const QString &) {}

void RemoveStartupEntry(const QString &) {}
