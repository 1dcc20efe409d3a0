#include "config/UpdateClient.h"

#include "config/WebAddresses.h"

#include <QNetworkReply>
#include <QNetworkRequest>

UpdateClient::UpdateClient(QObject *parent)
    : QObject(parent)
{}

UpdateClient::~UpdateClient()
{
    abandonPending();
}

void UpdateClient::requestVersion()
{
    if (pending.isEmpty()) {
        failure.clear();
        answer.clear();
    }
    const QUrl url = VersionFileUrl();
    QNetworkRequest request(url);
    request.setRawHeader("Host", url.authority(QUrl::FullyEncoded).toLatin1());
    request.setRawHeader("Accept", "*/*");
    request.setRawHeader("User-Agent", "Brisklo");
    // The answer must come from the configured site itself, in plain HTTP/1.1.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // A server that accepts the connection and then stays silent must not keep the check open.
    request.setTransferTimeout(answerTimeout);

    QNetworkReply *reply = manager.get(request);
    reply->setReadBufferSize(MaxAnswerSize + 1);
    pending.append(reply);
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { onReadyRead(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onFinished(reply); });
}

void UpdateClient::setAnswerTimeout(int milliseconds)
{
    answerTimeout = milliseconds;
}

QString UpdateClient::errorString() const
{
    return failure;
}

QByteArray UpdateClient::readAll() const
{
    return answer;
}

void UpdateClient::onReadyRead(QNetworkReply *reply)
{
    if (reply->bytesAvailable() > MaxAnswerSize)
        fail(problemWith(reply));
}

void UpdateClient::onFinished(QNetworkReply *reply)
{
    const QString problem = problemWith(reply);
    if (!problem.isEmpty()) {
        fail(problem);
        return;
    }
    answer = reply->readAll();
    pending.removeOne(reply);
    reply->deleteLater();
    if (pending.isEmpty())
        emit done(false);
}

QString UpdateClient::problemWith(QNetworkReply *reply) const
{
    if (reply->bytesAvailable() > MaxAnswerSize)
        return tr("The answer of the server is larger than %1 KiB.").arg(MaxAnswerSize / 1024);
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int code = status.toInt();
    if (status.isValid() && (code < 200 || code > 299))
        return tr("The server answered with HTTP status %1 instead of the version file.").arg(code);
    // Our own aborts are never reported (see abandonPending), so a cancel is the time-out's.
    if (reply->error() == QNetworkReply::OperationCanceledError ||
        reply->error() == QNetworkReply::TimeoutError)
        return tr("The server did not answer in time.");
    if (reply->error() != QNetworkReply::NoError || !status.isValid())
        return reply->errorString();
    return {};
}

void UpdateClient::fail(const QString &problem)
{
    failure = problem;
    answer.clear();
    abandonPending();
    emit done(true);
}

void UpdateClient::abandonPending()
{
    // Disconnect first: abort() reports synchronously, and nobody may hear about these.
    for (QNetworkReply *reply : std::as_const(pending)) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    pending.clear();
}
