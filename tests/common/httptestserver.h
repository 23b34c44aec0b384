#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for download tests. It serves byte resources with an
// ETag and honours "Range: bytes=N-" and "If-Range" (200, 206, 416), and plays scripted faults
// for the next requests of a path: a status code (e.g. 503), a stall after some bytes (the
// connection stays open without data), a connection cut after some bytes, or a 206 that starts
// at the wrong byte. Each response closes its connection. Every request is recorded, with its
// body (any method is answered like GET).

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QQueue>
#include <QUrl>

class QTcpServer;
class QTcpSocket;

class HttpTestServer : public QObject
{
    Q_OBJECT

public:
    struct Fault {
        enum class Kind { Status, StallAfter, CutAfter, WrongRangeStart };
        Kind kind = Kind::Status;
        int status = 503;
        qint64 bytes = 0;

        static Fault statusCode(int code) { return {Kind::Status, code, 0}; }
        static Fault stallAfter(qint64 bytes) { return {Kind::StallAfter, 0, bytes}; }
        static Fault cutAfter(qint64 bytes) { return {Kind::CutAfter, 0, bytes}; }
        static Fault wrongRangeStart() { return {Kind::WrongRangeStart, 0, 0}; }
    };

    struct Request {
        QByteArray method;
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        int status = 0;                        // the status that was answered
    };

    explicit HttpTestServer(QObject *parent = nullptr);
    ~HttpTestServer() override;

    bool listen();
    quint16 port() const;
    // "http://127.0.0.1:<port>" followed by path.
    QUrl url(const QByteArray &path = QByteArray()) const;

    void setResource(const QByteArray &path, const QByteArray &body, const QByteArray &etag);
    void removeResource(const QByteArray &path);
    // Faults are used one per request of that path, in order.
    void queueFault(const QByteArray &path, const Fault &fault);

    QList<Request> requests;
    QList<Request> requestsFor(const QByteArray &path) const;

signals:
    void requestServed(const QByteArray &path, int status);

private:
    struct Resource {
        QByteArray body;
        QByteArray etag;
    };
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void respond(QTcpSocket *socket, Request &request);

    QTcpServer *m_server = nullptr;
    QMap<QByteArray, Resource> m_resources;
    QHash<QByteArray, QQueue<Fault>> m_faults;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};
