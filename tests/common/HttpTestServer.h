#pragma once

#include <QByteArrayList>
#include <QList>
#include <QTcpServer>

class QTcpSocket;

// A real HTTP server on 127.0.0.1 for tests. It records the head of every request it receives
// (the request line and each header line, in order) and answers each one the same way.
class HttpTestServer : public QObject
{
    Q_OBJECT

public:
    HttpTestServer();

    // "127.0.0.1:PORT", as a host setting would name this server.
    QString authority() const;

    // A complete response: status line, Content-Length, Connection: close, extra header lines
    // (each ending in "\r\n"), the body.
    static QByteArray response(int status, const QByteArray &reason, const QByteArray &body,
                               const QByteArray &extraHeaders = {});

    void answerWith(const QByteArray &rawResponse);
    // Closes every connection as soon as its request has arrived, without answering.
    void closeAtOnce();
    // Reads requests but never answers, so a check stays pending.
    void stayQuiet();
    // Answers with a status line and headers, then one byte of the body every interval
    // milliseconds, never finishing.
    void trickle(int interval);

    QList<QByteArrayList> requests;
    // Connections that the client closed while the server stayed quiet.
    int droppedByClient = 0;

private:
    enum class Behaviour { Answer, CloseAtOnce, StayQuiet, Trickle };

    void accept();
    void readRequest(QTcpSocket *socket);

    QTcpServer listener;
    Behaviour behaviour = Behaviour::Answer;
    QByteArray answer;
    int trickleInterval = 0;
};
