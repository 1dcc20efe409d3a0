#include "config/VersionCheck.h"

#include "config/UpdateClient.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {
const QString InstalledVersion = QStringLiteral("1.0");

// The version file names the newest version: 8-bit text up to its first NUL, taken as it is.
QString VersionNamed(const QByteArray &body)
{
    const qsizetype end = body.indexOf('\0');
    return QString::fromLatin1(end < 0 ? body : body.left(end));
}

void ShowBox(QWidget *owner, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, owner);
    // The text comes from the network: never let it be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
} // namespace

void ShowVersionAnswer(QWidget *owner, const UpdateClient &client, bool error)
{
    const char *context = owner->metaObject()->className();
    if (error) {
        ShowBox(owner, QMessageBox::Warning, QCoreApplication::translate(context, "Warning"),
                client.errorString());
        return;
    }
    const QString title = QCoreApplication::translate(context, "New Version Check");
    if (const auto version = NewerVersionIn(client.readAll()))
        ShowBox(owner, QMessageBox::Warning, title,
                QString::asprintf("A new version is available for download: Brisklo v%ls",
                                  qUtf16Printable(*version)));
    else
        ShowBox(owner, QMessageBox::Information, title,
                QCoreApplication::translate(context, "Installed version is the most current one"));
}

std::optional<QString> NewerVersionIn(const QByteArray &versionFile)
{
    const QString version = VersionNamed(versionFile);
    // Ordinal comparison of the texts, as the site has always named its versions.
    if (QString::compare(version, InstalledVersion, Qt::CaseSensitive) > 0)
        return version;
    return std::nullopt;
}
