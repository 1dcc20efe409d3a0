/*
 * Registers the object with QDesktopServices as the handler of both schemes, and takes the
 * registrations back before the object is gone.
 */
#include "tests/common/BrowserStandIn.h"

#include <QDesktopServices>

namespace {
const QString Schemes[] = {QStringLiteral("http"), QStringLiteral("https")};
}

BrowserStandIn::BrowserStandIn()
{
    for (const QString &scheme : Schemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

BrowserStandIn::~BrowserStandIn()
{
    for (const QString &scheme : Schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}
