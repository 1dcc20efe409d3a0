#pragma once

#include <QByteArray>
#include <QString>

// One connected USB memory drive, with its untrimmed identification fields.
struct DriveInfo
{
    QString drive;
    QByteArray vendor;
    QByteArray product;
    QByteArray revision;
    QByteArray vendorSpecific;
    QString label;
};
