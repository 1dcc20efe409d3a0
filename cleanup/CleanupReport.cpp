/*
 * Builds the HTML report of a cleanup as one string. CleanupReportHtml writes the frame of the
 * page and one section per target, in the drive or the folder layout, and each section closes its
 * figures with failureRow, which adds a row only when something failed. Paths, device texts and
 * failure reasons are escaped before they join the markup, while counts and sizes go in as they
 * come.
 */
#include "cleanup/CleanupReport.h"

#include "cleanup/FormatSize.h"

#include <QCoreApplication>

namespace {

// Plain digits without grouping: 12345 gives "12345". The value is converted to unsigned, so it
// must not be negative.
QString count(qint64 value)
{
    return QString::number(quint64(value));
}

// A row label of the report, in the user's language.
QString label(const char *text)
{
    // Qt's lupdate cannot collect a text passed in a variable, so the callers mark their literals
    // with QT_TRANSLATE_NOOP; the context there and here must stay the same or the label is not
    // found. Escaping comes after the translation and leaves the bold tags outside.
    return QLatin1String("<b>") + QCoreApplication::translate("wndResults", text).toHtmlEscaped() +
           QLatin1String("</b>");
}

// The row that tells what could not be removed, for a target with failures.
QString failureRow(const CleanupTarget &target)
{
    // NotRemovedText reads the first failure, so an empty list has to be stopped here.
    if (target.failures.isEmpty())
        return {};
    // Spans both the label and the value column of the table it is added to.
    return QLatin1String("<tr><td colspan=\"2\"><b>") +
           NotRemovedText(target.failures).toHtmlEscaped() + QLatin1String("</b></td></tr>");
}

// Two tables in a row: the first holds the picture and what identifies the drive, the second the
// figures, with the failure row last.
QString driveSection(const CleanupTarget &target)
{
    QString html;
    html += QLatin1String(
        "<table width=\"100%\"><tr><td><img src=\":/wndBrisklo/Resources/USBDrive.png\">");
    html += QLatin1String("</td><td>&nbsp;</td><td width=\"100%\"><table width=\"100%\"><tr><td "
                          "nowrap>");
    html += label(QT_TRANSLATE_NOOP("wndResults", "Target path"));
    html += QLatin1String("</td><td witdh=\"100%\">");
    html += target.targetPath.toHtmlEscaped();
    html += QLatin1String("</td></tr><tr><td nowrap>");
    html += label(QT_TRANSLATE_NOOP("wndResults", "Device info"));
    html += QLatin1String("</td><td witdh=\"100%\">");
    html += target.deviceInfo.toHtmlEscaped();
    html += QLatin1String("</td></tr><tr><td nowrap>");
    html += label(QT_TRANSLATE_NOOP("wndResults", "Volume label"));
    html += QLatin1String("</td><td witdh=\"100%\">");
    html += target.volumeLabel.toHtmlEscaped();
    html += QLatin1String("</td></tr></table>");
    html += QLatin1String("</td></tr></table>");
    html += QLatin1String("<table border=0 width=\"100%\">");
    html += QLatin1String("<tr><td nowrap>");
    html += label(QT_TRANSLATE_NOOP("wndResults", "Free space before cleanup"));
    html += QLatin1String("</td><td nowrap>");
    html += DisplaySize(target.freeSpaceBefore);
    html += QLatin1String("</td></tr><tr><td nowrap>");
    html += label(QT_TRANSLATE_NOOP("wndResults", "Free space after cleanup"));
    html += QLatin1String("</td><td nowrap>");
    html += DisplaySize(target.freeSpaceAfter);
    html += QLatin1String("</td></tr><tr><td nowrap>");
    html += label(QT_TRANSLATE_NOOP("wndResults", "Space freed"));
    html += QLatin1String("</td><td nowrap>");
    html += DisplaySize(target.spaceFreed);
    html += QLatin1String("</td></tr><tr><td nowrap>");
    html += label(QT_TRANSLATE_NOOP("wndResults", "Total files removed"));
    html += QLatin1String("</td><td nowrap>");
    html += count(target.filesRemoved);
    html += QLatin1String("</td></tr><tr><td nowrap>");
    html += label(QT_TRANSLATE_NOOP("wndResults", "Total folders removed"));
    html += QLatin1String("</td><td nowrap>");
    html += count(target.foldersRemoved);
    html += QLatin1String("</td></tr>");
    html += failureRow(target);
    html += QLatin1String("</table>");
    return html;
}

// One outer table sets the picture beside an inner table with all the rows, so the failure row has
// to be added before the inner table is closed. Free space is left out, as CleanupTarget measures
// it only for a drive.
QString folderSection(const CleanupTarget &target)
{
    QString html;
    html += QLatin1String(
        "<table width=\"100%\"><tr><td><img src=\":/wndBrisklo/Resources/folder.png\">");
    html += QLatin1String("</td><td width=\"100%\"><table width=\"100%\"><tr><td nowrap>");
    html += label(QT_TRANSLATE_NOOP("wndResults", "Target path"));
    html += QLatin1String("</td><td witdh=\"100%\">");
    html += target.targetPath.toHtmlEscaped();
    html += QLatin1String("</td></tr><tr><td nowrap>");
    html += label(QT_TRANSLATE_NOOP("wndResults", "Total files removed"));
    html += QLatin1String("</td><td witdh=\"100%\">");
    html += count(target.filesRemoved);
    html += QLatin1String("</td></tr><tr><td nowrap>");
    html += label(QT_TRANSLATE_NOOP("wndResults", "Total folders removed"));
    html += QLatin1String("</td><td witdh=\"100%\">");
    html += count(target.foldersRemoved);
    html += QLatin1String("</td></tr><tr><td nowrap>");
    html += label(QT_TRANSLATE_NOOP("wndResults", "Total space freed"));
    html += QLatin1String("</td><td witdh=\"100%\">");
    html += DisplaySize(target.spaceFreed);
    html += QLatin1String("</td></tr>");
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
        // The line goes before every section but the first: three targets get two lines, a single
        // one gets none.
        if (i > 0)
            html += QLatin1String("<hr>");
        html += targets[i].isDrive ? driveSection(targets[i]) : folderSection(targets[i]);
    }
    html += QLatin1String("</body></html>");
    return html;
}

// The list must not be empty. Only the first reason is named: three failures starting with "Access
// denied" give "Not removed: 3 (Access denied)". The result is plain text, which failureRow
// escapes.
QString NotRemovedText(const QList<CleanupProblem> &failures)
{
    return QCoreApplication::translate("wndResults", "Not removed: %1 (%2)")
        .arg(failures.size())
        .arg(failures.constFirst().reason);
}
