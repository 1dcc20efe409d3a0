/*
 * Turns plain words into the markup of a heading or a link, set in one shared font.
 */
#include "config/FormRichText.h"

#include <QFont>
#include <QLabel>
#include <QString>

namespace FormRichText {

QFont font()
{
    QFont dialogFont(QStringLiteral("MS Shell Dlg 2"));
    dialogFont.setPointSizeF(8.25);
    return dialogFont;
}

void makeHeading(QLabel &label, const QString &picture)
{
    label.setFont(font());
    label.setTextFormat(Qt::RichText);
    // The label's text is both input and output, so call this once per label: a second call would
    // show the first one's markup as the title. Both values are escaped, so "&" or "<" in them
    // stays text.
    label.setText(QStringLiteral("<table><tr><td valign=\"middle\">&nbsp; <img src=\"%1\" /></td>"
                                 "<td valign=\"middle\"><span style=\"font-size:13pt; "
                                 "font-weight:600; color:#00008d;\">&nbsp;%2</span></td></tr>"
                                 "</table>")
                      .arg(picture.toHtmlEscaped(), label.text().toHtmlEscaped()));
}

void setLink(QLabel &label, const QString &text)
{
    label.setFont(font());
    label.setTextFormat(Qt::RichText);
    label.setText(QStringLiteral("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped()));
}

} // namespace FormRichText
