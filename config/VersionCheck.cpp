#include "config/VersionCheck.h"

#include "BriskloVersion.h"
#include "config/UpdateClient.h"
#include "config/WebAddresses.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QVersionNumber>

#include <optional>

namespace {
// The answers are translated in the context of the window that asked, which lupdate cannot see
// at run time: here are its texts in the context of each window that checks for updates.
[[maybe_unused]] const char *const AnswerTexts[] = {
    QT_TRANSLATE_NOOP("wndAbout", "Warning"),
    QT_TRANSLATE_NOOP("wndAbout", "The server's answer was not understood."),
    QT_TRANSLATE_NOOP("wndAbout", "New Version Check"),
    QT_TRANSLATE_NOOP("wndAbout", "A new version is available for download: Brisklo v%1"),
    QT_TRANSLATE_NOOP("wndAbout", "Installed version is the most current one"),
    //: Button beside OK in the box that tells of a new version: opens Brisklo's home page,
    //: where the new version can be downloaded, in the web browser.
    QT_TRANSLATE_NOOP("wndAbout", "Open &Download Page"),
    QT_TRANSLATE_NOOP("wndBrisklo", "Warning"),
    QT_TRANSLATE_NOOP("wndBrisklo", "The server's answer was not understood."),
    QT_TRANSLATE_NOOP("wndBrisklo", "New Version Check"),
    QT_TRANSLATE_NOOP("wndBrisklo", "A new version is available for download: Brisklo v%1"),
    QT_TRANSLATE_NOOP("wndBrisklo", "Installed version is the most current one"),
    //: Button beside OK in the box that tells of a new version: opens Brisklo's home page,
    //: where the new version can be downloaded, in the web browser.
    QT_TRANSLATE_NOOP("wndBrisklo", "Open &Download Page"),
};
} // namespace

std::optional<QString> VersionNamed(const QByteArray &body)
{
    static const QRegularExpression wellFormed(
        QStringLiteral("\\A[0-9]{1,9}(\\.[0-9]{1,9}){0,3}\\z"));
    const qsizetype end = body.indexOf('\0');
    const QString text = QString::fromLatin1(end < 0 ? body : body.left(end)).trimmed();
    if (!wellFormed.match(text).hasMatch())
        return std::nullopt;
    return text;
}

bool IsNewer(const QString &offered, const QString &installed)
{
    return QVersionNumber::compare(QVersionNumber::fromString(offered).normalized(),
                                   QVersionNumber::fromString(installed).normalized()) > 0;
}

namespace {
void ShowBox(QWidget *owner, QMessageBox::Icon icon, const QString &title, const QString &text,
             const QString &detail = {})
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, owner);
    // The texts come from the network: never let them be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDetailedText(detail);
    box.exec();
}

// Tells of a newer version and offers the page it is downloaded from, the home page.
void ShowNewVersion(QWidget *owner, const char *context, const QString &version)
{
    QMessageBox box(
        QMessageBox::Warning, QCoreApplication::translate(context, "New Version Check"),
        QCoreApplication::translate(context, "A new version is available for download: Brisklo v%1")
            .arg(version),
        QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    const QPushButton *download = box.addButton(
        QCoreApplication::translate(context, "Open &Download Page"), QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    if (box.clickedButton() == download)
        QDesktopServices::openUrl(HomePageUrl("wndAbout"));
}
} // namespace

void ShowVersionAnswer(QWidget *owner, const UpdateClient &client, bool error)
{
    const char *context = owner->metaObject()->className();
    const QString warning = QCoreApplication::translate(context, "Warning");
    if (error) {
        ShowBox(owner, QMessageBox::Warning, warning, client.errorString(), client.errorDetail());
        return;
    }
    const std::optional<QString> version = VersionNamed(client.readAll());
    if (!version) {
        ShowBox(owner, QMessageBox::Warning, warning,
                QCoreApplication::translate(context, "The server's answer was not understood."));
        return;
    }
    if (IsNewer(*version, QLatin1String(BriskloVersion)))
        ShowNewVersion(owner, context, *version);
    else
        ShowBox(owner, QMessageBox::Information,
                QCoreApplication::translate(context, "New Version Check"),
                QCoreApplication::translate(context, "Installed version is the most current one"));
}
