#include "platform/Eject.h"

// Not yet: Windows needs the volume locked and dismounted, then the device ejected through the
// configuration manager.
namespace Eject {

QList<Outcome> ejectVolumes(const QList<QByteArray> &rootPaths)
{
    return QList<Outcome>(rootPaths.size(),
                          {false, QStringLiteral("Ejecting is not available on Windows yet")});
}

} // namespace Eject
