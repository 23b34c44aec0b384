/*
 * Answers HTTP requests from tables held in memory. A new connection gets its own buffer, filled
 * as data arrives; once a whole request is there it is parsed, answered from the resources and the
 * faults queued for its path, then recorded and announced by a signal. Everything runs through Qt
 * signals, so the thread that owns the server needs a running event loop. listen() has to succeed
 * before port() and url() give a usable address.
 */
#include "httptestserver.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// A scripted fault may use a code not listed here; it then gets the placeholder phrase, while the
// number in the status line stays exact.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

} // namespace

HttpTestServer::HttpTestServer(QObject *parent) : QObject(parent)
{
    m_server = new QTcpServer(this);
    connect(m_server, &QTcpServer::newConnection, this, &HttpTestServer::onNewConnection);
}

HttpTestServer::~HttpTestServer() = default;

bool HttpTestServer::listen()
{
    // Port 0 lets the system pick a free one, so servers running side by side do not collide.
    return m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 HttpTestServer::port() const
{
    return m_server->serverPort();
}

QUrl HttpTestServer::url(const QByteArray &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port()) + QString::fromLatin1(path));
}

void HttpTestServer::setResource(const QByteArray &path, const QByteArray &body,
                                 const QByteArray &etag)
{
    m_resources.insert(path, Resource{body, etag});
}

void HttpTestServer::removeResource(const QByteArray &path)
{
    m_resources.remove(path);
}

void HttpTestServer::queueFault(const QByteArray &path, const Fault &fault)
{
    m_faults[path].enqueue(fault);
}

QList<HttpTestServer::Request> HttpTestServer::requestsFor(const QByteArray &path) const
{
    QList<Request> result;
    for (const Request &request : requests) {
        // The path is compared exactly as it stood in the request line, so a query string counts
        // as part of it.
        if (request.path == path)
            result << request;
    }
    return result;
}

void HttpTestServer::onNewConnection()
{
    // One newConnection signal can stand for several waiting connections, hence the loop.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            // Deleted later because the socket is still emitting this signal.
            socket->deleteLater();
        });
    }
}

void HttpTestServer::onReadyRead(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    // The headers may come in several pieces; until the blank line is there, the bytes just stay
    // in the buffer.
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    Request request;
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        if (colon > 0)
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(),
                                   lines.at(i).mid(colon + 1).trimmed());
    }
    // A request with a body is answered once the whole body arrived.
    const qint64 length = request.headers.value("content-length").toLongLong();
    // The 4 is the blank line's "\r\n\r\n". Without a Content-Length the length is 0 and the
    // request is answered at once.
    if (buffer.size() - (end + 4) < length)
        return;
    request.body = buffer.mid(end + 4, length);
    // Cleared before respond(), because closing the socket there can remove this buffer's entry
    // and leave the reference dangling.
    buffer.clear();
    respond(socket, request);
    // Appended after respond(), which fills in the status, and before the signal, so a listener
    // already finds the request in the list.
    requests.append(request);
    emit requestServed(request.path, request.status);
}

void HttpTestServer::respond(QTcpSocket *socket, Request &request)
{
    const bool head = request.method == "HEAD";
    const auto send = [socket, head](int status, const QList<QByteArray> &headers,
                                     const QByteArray &body, qint64 declaredLength) {
        QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status)
                         + "\r\nConnection: close\r\nContent-Length: "
                         + QByteArray::number(declaredLength) + "\r\n";
        for (const QByteArray &header : headers)
            out += header + "\r\n";
        out += "\r\n";
        // HEAD gets the same headers as GET, the length included, but no body.
        if (!head)
            out += body;
        socket->write(out);
        socket->flush();
    };

    Fault fault;
    bool hasFault = false;
    if (m_faults.contains(request.path) && !m_faults[request.path].isEmpty()) {
        // The fault is used up by this request even if it then has no effect, as with a wrong
        // range start on a request without a range.
        fault = m_faults[request.path].dequeue();
        hasFault = true;
    }
    // Comes before the resource lookup, so a path without a resource can fail this way too.
    if (hasFault && fault.kind == Fault::Kind::Status) {
        request.status = fault.status;
        const QByteArray body = "scripted failure";
        send(fault.status, {"Content-Type: text/plain"}, body, body.size());
        socket->disconnectFromHost();
        return;
    }
    if (!m_resources.contains(request.path)) {
        request.status = 404;
        send(404, {}, "missing", 7);
        socket->disconnectFromHost();
        return;
    }
    const Resource &resource = m_resources[request.path];
    const qint64 size = resource.body.size();
    QList<QByteArray> headers{"Content-Type: application/octet-stream"};
    if (!resource.etag.isEmpty())
        headers << "ETag: " + resource.etag;
    headers << "Accept-Ranges: bytes";

    int status = 200;
    qint64 from = 0;
    const QByteArray range = request.headers.value("range");
    if (range.startsWith("bytes=") && range.endsWith('-')) {
        // For "bytes=100-" (10 characters) this takes 3 characters from position 6: "100". A range
        // with an end, such as "bytes=0-99", does not get here and is answered with the whole
        // body.
        const qint64 asked = range.mid(6, range.size() - 7).toLongLong();
        const QByteArray ifRange = request.headers.value("if-range");
        // An If-Range that differs from the current ETag leaves the status at 200, so the client
        // gets the whole new body instead of a mismatched tail.
        if (ifRange.isEmpty() || ifRange == resource.etag) {
            if (asked >= size) {
                request.status = 416;
                send(416, {"Content-Range: bytes */" + QByteArray::number(size)}, QByteArray(), 0);
                socket->disconnectFromHost();
                return;
            }
            status = 206;
            from = asked;
        }
    }
    // Set before Content-Range is built, so header and body agree on byte 0 and only differ from
    // what was asked.
    if (hasFault && fault.kind == Fault::Kind::WrongRangeStart && status == 206)
        from = 0;
    if (status == 206)
        headers << "Content-Range: bytes " + QByteArray::number(from) + '-'
                       + QByteArray::number(size - 1) + '/' + QByteArray::number(size);
    const QByteArray body = resource.body.mid(from);
    request.status = status;
    if (hasFault && (fault.kind == Fault::Kind::StallAfter || fault.kind == Fault::Kind::CutAfter)) {
        // Declares the full length but sends less: with 1000 bytes resumed at 400 and a fault at
        // 100, Content-Length is 600 and 100 bytes follow.
        send(status, headers, body.left(fault.bytes), body.size());
        if (fault.kind == Fault::Kind::CutAfter)
            socket->disconnectFromHost();
        // A stall keeps the connection open until the client gives up.
        return;
    }
    send(status, headers, body, body.size());
    socket->disconnectFromHost();
}
