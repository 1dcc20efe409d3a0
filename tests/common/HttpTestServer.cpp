/*
 * Serves canned behaviour to the client under test, driven by the Qt event loop. Each accepted
 * socket gathers its request until the head is complete; the head is then recorded and the
 * behaviour set at that moment decides what goes back. The setters therefore have to run before
 * the request arrives.
 */
#include "tests/common/HttpTestServer.h"

#include <QTcpSocket>
#include <QTimer>

HttpTestServer::HttpTestServer()
{
    // No port is named, so the system picks a free one, which authority() reports.
    listener.listen(QHostAddress::LocalHost);
    connect(&listener, &QTcpServer::newConnection, this, &HttpTestServer::accept);
}

QString HttpTestServer::authority() const
{
    return QStringLiteral("127.0.0.1:%1").arg(listener.serverPort());
}

QByteArray HttpTestServer::response(int status, const QByteArray &reason, const QByteArray &body,
                                    const QByteArray &extraHeaders)
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n" +
           extraHeaders + "\r\n" + body;
}

void HttpTestServer::answerWith(const QByteArray &rawResponse)
{
    behaviour = Behaviour::Answer;
    answer = rawResponse;
}

void HttpTestServer::closeAtOnce()
{
    behaviour = Behaviour::CloseAtOnce;
}

void HttpTestServer::stayQuiet()
{
    behaviour = Behaviour::StayQuiet;
}

void HttpTestServer::trickle(int interval)
{
    behaviour = Behaviour::Trickle;
    trickleInterval = interval;
}

void HttpTestServer::accept()
{
    while (QTcpSocket *socket = listener.nextPendingConnection()) {
        // The server keeps no list of sockets; each one deletes itself once disconnected.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this] {
            if (behaviour == Behaviour::StayQuiet || behaviour == Behaviour::Trickle)
                ++droppedByClient;
        });
    }
}

void HttpTestServer::readRequest(QTcpSocket *socket)
{
    // Peeking leaves the bytes in the socket, so a head that comes in several pieces is examined
    // again from its start at the next arrival.
    if (!socket->peek(64 * 1024).contains("\r\n\r\n"))
        return;
    QByteArray head = socket->readAll();
    head.truncate(head.indexOf("\r\n\r\n"));
    requests.append(head.split('\n'));
    // Splitting at the newline leaves a carriage return at the end of the lines, which trimming
    // removes.
    for (QByteArray &line : requests.last())
        line = line.trimmed();
    if (behaviour == Behaviour::Answer) {
        socket->write(answer);
        // The socket closes only after the pending answer has been written.
        socket->disconnectFromHost();
    } else if (behaviour == Behaviour::CloseAtOnce) {
        socket->disconnectFromHost();
    } else if (behaviour == Behaviour::Trickle) {
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n");
        // As a child of the socket, the timer ends with the connection.
        auto *drip = new QTimer(socket);
        connect(drip, &QTimer::timeout, socket, [socket] { socket->write("1"); });
        drip->start(trickleInterval);
    }
}
