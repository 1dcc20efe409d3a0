/*
 * Runs version requests asynchronously and reduces them to one outcome. Replies wait in the
 * pending list under one shared timer; each finished reply is judged by problemWith, and either
 * its body is kept or fail ends the whole batch. The outcome fields are filled before done is
 * emitted, so a slot connected to it can read them at once.
 */
#include "config/UpdateClient.h"

#include "config/WebAddresses.h"

#include <QNetworkProxyFactory>
#include <QNetworkRequest>

// The proxy setting made here is static in Qt, so it applies to the whole application and not just
// to this client.
UpdateClient::UpdateClient(QObject *parent)
    : QObject(parent)
{
    // Behind a company proxy, as the system's settings name it.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    deadline.setSingleShot(true);
    deadline.setInterval(DefaultDeadline);
    connect(&deadline, &QTimer::timeout, this, [this] {
        fail(tr("The server did not answer in time."),
             tr("No complete answer within %Ln second(s).", nullptr, deadline.interval() / 1000));
    });
}

UpdateClient::~UpdateClient()
{
    abandonPending();
}

void UpdateClient::requestVersion()
{
    // Only the first request of a batch clears the old outcome; one that joins pending requests
    // leaves it alone.
    if (pending.isEmpty()) {
        failure.clear();
        failureDetail.clear();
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

    QNetworkReply *reply = manager.get(request);
    // One byte above the limit: the buffer stops growing at 65537 bytes, yet can still exceed
    // 65536, which is how problemWith recognises an answer that is too long.
    reply->setReadBufferSize(MaxAnswerSize + 1);
    pending.append(reply);
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { onReadyRead(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onFinished(reply); });
    // Starting a running timer restarts it, which gives the earlier requests the full time again
    // too.
    deadline.start();
}

void UpdateClient::setDeadline(int milliseconds)
{
    deadline.setInterval(milliseconds);
}

QString UpdateClient::errorString() const
{
    return failure;
}

QString UpdateClient::errorDetail() const
{
    return failureDetail;
}

QByteArray UpdateClient::readAll() const
{
    return answer;
}

void UpdateClient::onReadyRead(QNetworkReply *reply)
{
    if (reply->bytesAvailable() > MaxAnswerSize)
        fail(problemWith(reply), {});
}

void UpdateClient::onFinished(QNetworkReply *reply)
{
    const QString problem = problemWith(reply);
    if (!problem.isEmpty()) {
        // Without a network error, errorString() would hold no useful text, so the detail stays
        // empty. The reply is still in pending here, and fail disposes of it with the others.
        fail(problem, reply->error() == QNetworkReply::NoError ? QString() : reply->errorString());
        return;
    }
    // When several requests are pending, the body of the last one to finish is the one kept.
    answer = reply->readAll();
    pending.removeOne(reply);
    // Deleted later because this runs inside the reply's own finished signal.
    reply->deleteLater();
    if (pending.isEmpty()) {
        deadline.stop();
        emit done(false);
    }
}

QString UpdateClient::problemWith(QNetworkReply *reply) const
{
    if (reply->bytesAvailable() > MaxAnswerSize)
        return tr("The answer of the server is larger than %L1 KiB.").arg(MaxAnswerSize / 1024);
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int code = status.toInt();
    // Checked before the network error, because Qt also reports a status such as 404 as an error,
    // and the number says more. Redirects are not followed, so a 301 ends here as well.
    if (status.isValid() && (code < 200 || code > 299))
        return tr("The server answered with HTTP status %1 instead of the version file.").arg(code);
    if (reply->error() != QNetworkReply::NoError)
        return plainWords(reply->error());
    if (!status.isValid())
        return tr("The server's answer was not understood.");
    return {};
}

QString UpdateClient::plainWords(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::HostNotFoundError:
        return tr("The update server could not be found. Is the computer connected to the "
                  "Internet?");
    case QNetworkReply::ConnectionRefusedError:
        return tr("The update server refused the connection. Please try again later.");
    case QNetworkReply::RemoteHostClosedError:
        return tr("The update server closed the connection before it answered. Please try "
                  "again later.");
    // Our own aborts are never reported (see abandonPending), so a cancel is a time-out.
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return tr("The server did not answer in time.");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return tr("The network is not available. Is the computer connected to the Internet?");
    default:
        break;
    }
    // A range test that relies on Qt numbering its proxy errors consecutively.
    if (error >= QNetworkReply::ProxyConnectionRefusedError &&
        error <= QNetworkReply::ProxyTimeoutError)
        return tr("The proxy server could not be used for the update check.");
    return tr("The update check failed.");
}

void UpdateClient::fail(const QString &problem, const QString &detail)
{
    failure = problem;
    failureDetail = detail;
    answer.clear();
    deadline.stop();
    // The list must be empty before done is emitted, so that a slot that calls requestVersion
    // again starts a fresh batch.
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
