#pragma once

#include <QString>
#include <QUrl>

// The addresses on the maker's web site: plain http on the host[:port] of the "SiteHost"
// setting, read on every call, so changing the setting moves all of them at once.

// host[:port] as configured, or the default host where the setting is not a bare authority
// (a path, user info or an empty text must never redirect or rewrite the addresses).
QString SiteAuthority();

// The version file that the update check fetches.
QUrl VersionFileUrl();

// Pages opened in the user's browser. Each address text passes through the translation
// function of the window that opens it; windowClass is that window's class name.
QUrl HelpPageUrl(const char *windowClass);
QUrl HomePageUrl(const char *windowClass);
QUrl FeedbackPageUrl(const char *windowClass);
