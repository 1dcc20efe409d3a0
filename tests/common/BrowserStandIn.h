#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the user's web browser while it exists: every http and https address that the
// program opens through QDesktopServices::openUrl is recorded here instead.
class BrowserStandIn : public QObject
{
    Q_OBJECT

public:
    BrowserStandIn();
    ~BrowserStandIn() override;

    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};
