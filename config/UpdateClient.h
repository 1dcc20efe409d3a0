#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

class QNetworkReply;

// Fetches the version file from the maker's web site over plain HTTP. A check started while
// others are pending joins them: done() comes once, when the last of them has finished, and a
// failure abandons the rest. The owner reads the outcome through errorString() and readAll().
class UpdateClient : public QObject
{
    Q_OBJECT

public:
    // A version name is a few bytes; a longer answer is refused rather than held in memory.
    static constexpr qint64 MaxAnswerSize = 64 * 1024;

    // A check gives up when the server sends nothing for this long.
    static constexpr int DefaultAnswerTimeout = 30 * 1000;

    explicit UpdateClient(QObject *parent = nullptr);
    // Abandons pending checks without reporting them.
    ~UpdateClient() override;

    void requestVersion();
    // For checks started from now on; milliseconds without progress before giving up.
    void setAnswerTimeout(int milliseconds);
    // Why the last check failed.
    QString errorString() const;
    // The body of the version file from the last successful check.
    QByteArray readAll() const;

signals:
    void done(bool error);

private:
    void onReadyRead(QNetworkReply *reply);
    void onFinished(QNetworkReply *reply);
    QString problemWith(QNetworkReply *reply) const;
    void fail(const QString &problem);
    void abandonPending();

    QNetworkAccessManager manager;
    QList<QNetworkReply *> pending;
    int answerTimeout = DefaultAnswerTimeout;
    QString failure;
    QByteArray answer;
};
