#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QTimer>

// Fetches the version file from the maker's web site over plain HTTP. A check started while
// others are pending joins them: done() comes once, when the last of them has finished, and a
// failure abandons the rest. The owner reads the outcome through errorString(), errorDetail()
// and readAll().
class UpdateClient : public QObject
{
    Q_OBJECT

public:
    // A version name is a few bytes; a longer answer is refused rather than held in memory.
    static constexpr qint64 MaxAnswerSize = qint64{64} * 1024;

    // The whole check, from asking to the last byte, gives up after this long: a server that
    // trickles its answer must not keep "Checking for updates" up for ever.
    static constexpr int DefaultDeadline = 30 * 1000;

    explicit UpdateClient(QObject *parent = nullptr);
    // Abandons pending checks without reporting them.
    ~UpdateClient() override;

    // Starts a check; each one asked for gives the pending checks the whole deadline again.
    void requestVersion();
    // For checks started from now on; milliseconds.
    void setDeadline(int milliseconds);
    // Why the last check failed, in plain words.
    QString errorString() const;
    // The network layer's own text for that failure, when it gave one.
    QString errorDetail() const;
    // The body of the version file from the last successful check.
    QByteArray readAll() const;

signals:
    void done(bool error);

private:
    void onReadyRead(QNetworkReply *reply);
    void onFinished(QNetworkReply *reply);
    // Empty when the reply brought the version file.
    QString problemWith(QNetworkReply *reply) const;
    static QString plainWords(QNetworkReply::NetworkError error);
    void fail(const QString &problem, const QString &detail);
    void abandonPending();

    QNetworkAccessManager manager;
    QList<QNetworkReply *> pending;
    QTimer deadline;
    QString failure;
    QString failureDetail;
    QByteArray answer;
};
