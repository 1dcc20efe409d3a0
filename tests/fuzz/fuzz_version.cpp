// The update server's version file, any bytes: the version it names and whether that is newer
// than the installed one.
#include "FuzzCheck.h"

#include "config/VersionCheck.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray versionFile = fuzzBytes(data, size);
    if (const auto version = VersionNamed(versionFile)) {
        fuzzCheck(!version->isEmpty() && !version->startsWith(u'.') && !version->endsWith(u'.') &&
                      std::all_of(version->begin(), version->end(),
                                  [](QChar c) { return c == u'.' || (c >= u'0' && c <= u'9'); }),
                  "a version is numbers joined by dots");
        IsNewer(*version, QStringLiteral("1.0"));
    }
    // Whatever follows the installed version's own name after a zero byte, it is current.
    const auto installed = VersionNamed(QByteArray("1.0\0", 4) + versionFile);
    fuzzCheck(installed && !IsNewer(*installed, QStringLiteral("1.0")),
              "the installed version is never newer than itself");
    return 0;
}
