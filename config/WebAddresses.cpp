/*
 * Builds the site's web addresses from one checked host and fixed paths; the pages for the browser
 * also pass through a translation lookup, while the version file's address does not and so is the
 * same in every language.
 */
#include "config/WebAddresses.h"

#include "config/AppSettings.h"

#include <QCoreApplication>

namespace {
QString SiteAddress(const char *path)
{
    return QStringLiteral("http://") + SiteAuthority() + QLatin1String(path);
}

QUrl PageUrl(const char *windowClass, const char *path)
{
    const QByteArray address = SiteAddress(path).toUtf8();
    // Without a translation the lookup returns the address itself. The key includes the host, so
    // an entry fits one host only.
    return QUrl(QCoreApplication::translate(windowClass, address.constData()));
}
} // namespace

QString SiteAuthority()
{
    const QString configured = AppSettings().siteHost();
    QUrl probe;
    probe.setAuthority(configured, QUrl::StrictMode);
    const bool bareAuthority =
        probe.isValid() && !probe.host().isEmpty() && probe.userInfo().isEmpty();
    return bareAuthority ? probe.authority() : DefaultSiteHost();
}

QUrl VersionFileUrl()
{
    return QUrl(SiteAddress("/brisklo/ver.ver"));
}

QUrl HelpPageUrl(const char *windowClass)
{
    return PageUrl(windowClass, "/brisklo/help.php");
}

QUrl HomePageUrl(const char *windowClass)
{
    return PageUrl(windowClass, "/brisklo/");
}

QUrl FeedbackPageUrl(const char *windowClass)
{
    return PageUrl(windowClass, "/feedback.php");
}
