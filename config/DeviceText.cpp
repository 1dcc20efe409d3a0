#include "config/DeviceText.h"

#include <QRegularExpression>

QString ShownDeviceText(const QString &deviceText)
{
    // Blanks only: any other character stays, to be shown or escaped as the place showing it
    // does.
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    QString shown = deviceText;
    shown.replace(blanks, QStringLiteral(" "));
    qsizetype start = 0;
    qsizetype end = shown.size();
    while (start < end && shown.at(start) == u' ')
        ++start;
    while (end > start && shown.at(end - 1) == u' ')
        --end;
    return shown.mid(start, end - start);
}
