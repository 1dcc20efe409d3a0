// The update server's version file, any bytes: the version it names and whether that is newer
// than the installed one.
#include "FuzzCheck.h"

#include "config/VersionCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray versionFile = fuzzBytes(data, size);
    const auto newer = NewerVersionIn(versionFile);
    fuzzCheck(!newer || (!newer->isEmpty() && !newer->contains(QChar(0))),
              "a newer version is named, without a zero byte");
    // Whatever follows the installed version's own name after a zero byte, it is current.
    fuzzCheck(!NewerVersionIn(QByteArray("1.0\0", 4) + versionFile),
              "the installed version is never newer than itself");
    return 0;
}
