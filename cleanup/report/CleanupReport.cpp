#include "cleanup/report/CleanupReport.h"

#include "cleanup/report/TargetText.h"
#include "cleanup/text/FormatSize.h"
#include "config/DeviceText.h"

#include <QCoreApplication>

namespace {

QString count(qint64 value)
{
    return QString::number(quint64(value));
}

// A row of a section's table: its label in the user's language, then its value in a cell
// with the given attributes.
QString row(const char *label, const char *valueAttributes, const QString &value)
{
    return QLatin1String("<tr><td nowrap><b>") +
           QCoreApplication::translate("CleanupReport", label).toHtmlEscaped() +
           QLatin1String("</b></td><td ") + QLatin1String(valueAttributes) + QLatin1Char('>') +
           value + QLatin1String("</td></tr>");
}

// The value cells of the header rows carry "witdh", which the rich-text engine ignores.
const char *const HeaderValue = "witdh=\"100%\"";
const char *const FigureValue = "nowrap";

// The row that tells why a target was not cleaned completely; none for one that was.
QString failureRow(const CleanupTarget &target)
{
    const QString text = ProblemText(target);
    if (text.isEmpty())
        return {};
    return QLatin1String("<tr><td colspan=\"2\"><b>") + text.toHtmlEscaped() +
           QLatin1String("</b></td></tr>");
}

QString driveSection(const CleanupTarget &target)
{
    QString html;
    html += QLatin1String(
        "<table width=\"100%\"><tr><td><img src=\":/wndBrisklo/Resources/USBDrive.png\">");
    html += QLatin1String("</td><td>&nbsp;</td><td width=\"100%\"><table width=\"100%\">");
    //: A row of the report: the folder of the drive that was cleaned, as "/media/ann/HOLIDAY/"
    html += row(QT_TRANSLATE_NOOP("CleanupReport", "Target path"), HeaderValue,
                target.targetPath.toHtmlEscaped());
    //: A row of the report: the drive's maker and model, as "SanDisk 1.00 Cruzer Blade"
    html += row(QT_TRANSLATE_NOOP("CleanupReport", "Device info"), HeaderValue,
                ShownDeviceText(target.deviceInfo).toHtmlEscaped());
    if (!target.driveKind.isEmpty())
        //: A row of the report: the drive's kind, "memory stick", "USB disk" or "memory card"
        html += row(QT_TRANSLATE_NOOP("CleanupReport", "Kind of drive"), HeaderValue,
                    target.driveKind.toHtmlEscaped());
    //: A row of the report: the name the drive's volume carries, as "HOLIDAY"
    html += row(QT_TRANSLATE_NOOP("CleanupReport", "Volume label"), HeaderValue,
                target.volumeLabel.toHtmlEscaped());
    html += QLatin1String("</table>");
    html += QLatin1String("</td></tr></table>");
    html += QLatin1String("<table border=0 width=\"100%\">");
    html += row(QT_TRANSLATE_NOOP("CleanupReport", "Free space before cleanup"), FigureValue,
                DisplaySize(target.freeSpaceBefore));
    html += row(QT_TRANSLATE_NOOP("CleanupReport", "Free space after cleanup"), FigureValue,
                DisplaySize(target.freeSpaceAfter));
    html += row(QT_TRANSLATE_NOOP("CleanupReport", "Space freed"), FigureValue,
                DisplaySize(target.spaceFreed));
    html += row(QT_TRANSLATE_NOOP("CleanupReport", "Total files removed"), FigureValue,
                count(target.filesRemoved));
    html += row(QT_TRANSLATE_NOOP("CleanupReport", "Total folders removed"), FigureValue,
                count(target.foldersRemoved));
    html += failureRow(target);
    html += QLatin1String("</table>");
    return html;
}

QString folderSection(const CleanupTarget &target)
{
    QString html;
    html += QLatin1String(
        "<table width=\"100%\"><tr><td><img src=\":/wndBrisklo/Resources/folder.png\">");
    html += QLatin1String("</td><td width=\"100%\"><table width=\"100%\">");
    html += row(QT_TRANSLATE_NOOP("CleanupReport", "Target path"), HeaderValue,
                target.targetPath.toHtmlEscaped());
    html += row(QT_TRANSLATE_NOOP("CleanupReport", "Total files removed"), HeaderValue,
                count(target.filesRemoved));
    html += row(QT_TRANSLATE_NOOP("CleanupReport", "Total folders removed"), HeaderValue,
                count(target.foldersRemoved));
    html += row(QT_TRANSLATE_NOOP("CleanupReport", "Total space freed"), HeaderValue,
                DisplaySize(target.spaceFreed));
    html += failureRow(target);
    html += QLatin1String("</table></td></tr></table>\n");
    return html;
}

} // namespace

QString CleanupReportHtml(const QList<CleanupTarget> &targets)
{
    QString html = QLatin1String(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
        "\"http://www.w3.org/TR/REC-html40/strict.dtd\"><html><head><meta name=\"qrichtext\" "
        "content=\"1\" /><style type=\"text/css\">p, li { white-space: pre-wrap; "
        "}</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:8.25pt; "
        "font-weight:400; font-style:normal;\">\n");
    for (qsizetype i = 0; i < targets.size(); ++i) {
        if (i > 0)
            html += QLatin1String("<hr>");
        html += targets[i].isDrive ? driveSection(targets[i]) : folderSection(targets[i]);
    }
    html += QLatin1String("</body></html>");
    return html;
}

QString NotRemovedText(const QList<CleanupProblem> &failures)
{
    //: In the report and in a tray message, after what a cleanup removed: the files and
    //: folders it could not remove (or folders it could not read). %1 is the system's reason
    //: for the first of them, such as "Permission denied"
    return QCoreApplication::translate("CleanupReport",
                                       "%Ln entries could not be removed or read (%1).", nullptr,
                                       PluralCount(failures.size()))
        .arg(failures.constFirst().reason);
}

QString ProblemText(const CleanupTarget &target)
{
    // Without this, a folder gone before the cleanup would read as a clean one.
    if (target.outcome == CleanupTarget::Outcome::CouldNotOpen ||
        target.outcome == CleanupTarget::Outcome::Protected)
        return CleanupFiguresText(target);
    return target.failures.isEmpty() ? QString() : NotRemovedText(target.failures);
}
