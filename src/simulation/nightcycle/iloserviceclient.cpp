/*
 * Talks to a local AI service over TCP on the loopback address, with one JSON object per line, and
 * starts the service when nothing answers. A request gets an id and is written at once, or queued
 * while ensureRunning() connects, with a timer that retries and launches the process at a set
 * tick. Replies find their callback through the id; objects without an id go out as events.
 * Failures end in failAllPending(), which answers waiting callbacks with an error object.
 * m_stopping keeps an intended shutdown from being reported as a crash.
 */
#include "simulation/nightcycle/iloserviceclient.h"

#include "simulation/nightcycle/iloserviceinstaller.h"
#include "simulation/nightcycle/nightcyclelog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QTcpSocket>
#include <QTimer>

#include <unistd.h>
#include <utility>

IloServiceClient::IloServiceClient(QObject *parent, const ilo::NightCycleTuning &tuning)
    : QObject(parent), m_tuning(tuning)
{
    m_socket = new QTcpSocket(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &IloServiceClient::onReadyRead);
    connect(m_socket, &QTcpSocket::connected, this, &IloServiceClient::onSocketConnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &IloServiceClient::onSocketError);
    connect(m_socket, &QTcpSocket::disconnected, this, &IloServiceClient::onDisconnected);
    m_retryTimer = new QTimer(this);
    m_retryTimer->setInterval(m_tuning.connectRetryMs);
    connect(m_retryTimer, &QTimer::timeout, this, &IloServiceClient::onRetryConnect);
}

IloServiceClient::~IloServiceClient()
{
    // Blocks for at most about 4 seconds: 500 ms for the socket, 1500 ms for the process and 2000
    // ms after a kill.
    stopService(1500);
}

bool IloServiceClient::isConnected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void IloServiceClient::connectSocket()
{
    // connectToHost() needs an unconnected socket, so whatever is left of an earlier attempt is
    // dropped first.
    m_socket->abort();
    m_socket->connectToHost(QHostAddress(QHostAddress::LocalHost), m_port, QIODevice::ReadWrite);
}

// Returns true only when the connection already stands; otherwise it starts or continues
// connecting, and success arrives later as connectedChanged(true). Clearing m_stopping makes the
// client usable again after stopService(). An attempt in progress is left alone, while a call
// between attempts refills the retry budget.
bool IloServiceClient::ensureRunning()
{
    m_stopping = false;
    if (isConnected())
        return true;
    if (m_socket->state() == QAbstractSocket::ConnectingState
        || m_socket->state() == QAbstractSocket::HostLookupState)
        return false;
    m_retriesLeft = m_tuning.connectMaxRetries;
    connectSocket();
    m_retryTimer->start();
    return false;
}

// The environment variable wins if it names a file; otherwise the search goes on. The candidates
// are tried in list order: the installer's directory first, then the folders beside the
// application. An empty string means that nothing was found.
QString IloServiceClient::findServiceExecutable()
{
    const QByteArray fromEnv = qgetenv("ILOAI_SERVICE_EXE");
    if (!fromEnv.isEmpty()) {
        const QString path = QString::fromLocal8Bit(fromEnv);
        if (QFileInfo(path).isFile()) {
            qCInfo(lcNightCycle) << "using the AI service named by ILOAI_SERVICE_EXE:" << path;
            return path;
        }
        qCWarning(lcNightCycle) << "ILOAI_SERVICE_EXE names no file:" << path;
    }
    const QString exe = QString::fromLatin1(IloServiceInstaller::kServiceExe);
    QStringList candidates;
    const QString serviceDir = IloServiceInstaller::serviceDir();
    if (!serviceDir.isEmpty())
        candidates << QDir(serviceDir).filePath(exe);
    const QString appDir = QCoreApplication::applicationDirPath();
    candidates << appDir + QStringLiteral("/IloAIService/") + exe
               << appDir + QStringLiteral("/dist/IloAIService/") + exe
               << appDir + QLatin1Char('/') + exe;
    for (const QString &candidate : std::as_const(candidates)) {
        const QString clean = QDir::cleanPath(candidate);
        if (QFileInfo(clean).isFile())
            return clean;
    }
    return QString();
}

void IloServiceClient::launchProcess()
{
    if (m_process && m_process->state() != QProcess::NotRunning)
        return;
    const QString program = findServiceExecutable();
    if (program.isEmpty()) {
        emit serviceCrashed(tr("IloAIService.exe not found. Place the 'IloAIService' folder next to "
                               "the application executable."));
        m_retryTimer->stop();
        failAllPending(QStringLiteral("service executable not found"));
        return;
    }
    auto *process = new QProcess(this);
    m_process = process;
    process->setWorkingDirectory(QFileInfo(program).absolutePath());
    process->setProgram(program);
    process->setArguments({QStringLiteral("--quiet"), QStringLiteral("--tcp-port"),
                           QString::number(m_port)});
    // Standard output is discarded and only standard error is read, because its tail explains a
    // failed start in onProcessFinished().
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->setStandardOutputFile(QProcess::nullDevice());
    connect(process, &QProcess::readyReadStandardError, this, [this, process] {
        m_errorTail += QString::fromLocal8Bit(process->readAllStandardError());
        // Keeps the last 4000 characters, so a talkative service cannot make the buffer grow
        // without limit.
        if (m_errorTail.size() > 4000)
            m_errorTail = m_errorTail.right(4000);
    });
    connect(process, &QProcess::finished, this, &IloServiceClient::onProcessFinished);
    // Stops onRetryConnect() from launching again; stopService() and the kill in cancelAndKill()
    // clear it.
    m_launched = true;
    qCInfo(lcNightCycle) << "starting the AI service" << program;
    process->start(QIODevice::ReadWrite);
}

void IloServiceClient::onProcessFinished(int exitCode, QProcess::ExitStatus)
{
    if (m_stopping)
        return;
    // Picks up what was written just before the exit and not yet delivered through the signal.
    if (m_process)
        m_errorTail += QString::fromLocal8Bit(m_process->readAllStandardError());
    const QString tail = m_errorTail.right(4000).trimmed();
    // This exit code together with this text is taken as a service that does not know the
    // arguments set in launchProcess(). Retrying cannot help, so the timer stops and the waiting
    // requests fail before the signal goes out.
    if (exitCode == 2 && tail.contains(QLatin1String("unrecognized arguments"))) {
        m_retryTimer->stop();
        failAllPending(QStringLiteral("incompatible service"));
        emit serviceIncompatible(tr("The installed AI service is outdated and does not support "
                                    "this version of the application.\n\nIt will be reinstalled."));
        return;
    }
    QString reason = tr("Service exited unexpectedly (code %1).").arg(exitCode);
    if (!tail.isEmpty()) {
        // Just the last non-empty line is shown to the user. Waiting requests are not failed here;
        // a lost connection or the end of the retries does that.
        const QStringList lines = tail.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (!lines.isEmpty())
            reason += QLatin1Char('\n') + lines.constLast().trimmed();
    }
    emit serviceCrashed(reason);
}

void IloServiceClient::onRetryConnect()
{
    if (isConnected()) {
        m_retryTimer->stop();
        return;
    }
    --m_retriesLeft;
    // The budget is lowered before this test, so a budget of 40 gives up on the 40th tick.
    if (m_retriesLeft <= 0) {
        m_retryTimer->stop();
        emit serviceCrashed(tr("Could not connect to IloAIService on port %1.").arg(m_port));
        failAllPending(QStringLiteral("service not reachable"));
        return;
    }
    // The difference is the number of ticks used so far. With 40 retries and launchAtTick 2, the
    // second tick leaves 38, and 40 - 38 = 2 starts the process. The attempts before that give a
    // service that is already running the chance to answer.
    if (m_tuning.connectMaxRetries - m_retriesLeft == m_tuning.launchAtTick && !m_launched)
        launchProcess();
    // An attempt still in progress is left to finish, since connectSocket() would abort it.
    if (m_socket->state() == QAbstractSocket::UnconnectedState)
        connectSocket();
}

// Also runs when the service closes an established connection. Reconnecting then goes on with what
// is left of the budget, not with a full one.
void IloServiceClient::onSocketError()
{
    if (!m_retryTimer->isActive() && !m_stopping && m_retriesLeft > 0)
        m_retryTimer->start();
}

// Finds the owner of the socket listening on `port` in the text of a /proc/net/tcp table, or
// returns -1. Ports are in hexadecimal, so 0100007F:1F90 means port 8080, and state 0A is a
// listening socket. The heading is skipped because its first field does not end in a colon. The
// local address is not compared, and the first matching row with a readable uid decides.
long IloServiceClient::listenerUid(const QByteArray &procNetTcp, quint16 port)
{
    // Columns: sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid ...
    const QList<QByteArray> lines = procNetTcp.split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 8 || !fields.at(0).endsWith(':'))
            continue;
        const QByteArray &local = fields.at(1);
        const int colon = local.lastIndexOf(':');
        if (colon < 0)
            continue;
        bool ok = false;
        const uint localPort = local.mid(colon + 1).toUInt(&ok, 16);
        if (!ok || localPort != port || fields.at(3) != "0A")
            continue;
        const long uid = fields.at(7).toLong(&ok);
        if (ok)
            return uid;
    }
    return -1;
}

bool IloServiceClient::listenerBelongsToUs() const
{
    // The IPv6 table is needed too, since an IPv6 socket can accept IPv4 connections. It is
    // consulted when the first table has no answer; if neither has one, the result is false.
    for (const char *table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const long uid = listenerUid(file.readAll(), m_port);
        if (uid >= 0)
            return uid == static_cast<long>(::getuid());
    }
    return false;
}

void IloServiceClient::onSocketConnected()
{
    // The owner is checked before anything is written or announced, so queued requests do not
    // reach a program of another user.
    if (!listenerBelongsToUs()) {
        m_retryTimer->stop();
        // With no budget left, onSocketError() cannot start the timer again.
        m_retriesLeft = 0;
        // Without the block, abort() would trigger onDisconnected(), which would announce the end
        // of a connection never reported and fail the requests with the wrong reason.
        m_socket->blockSignals(true);
        m_socket->abort();
        m_socket->blockSignals(false);
        qCWarning(lcNightCycle) << "port" << m_port << "is held by another user's program";
        emit serviceCrashed(tr("Port %1 is in use by a program of another user; it was not "
                               "used as the AI service.").arg(m_port));
        failAllPending(QStringLiteral("service not reachable"));
        return;
    }
    m_retryTimer->stop();
    // Half a line left from an earlier connection must not be joined to the first reply of this
    // one.
    m_readBuffer.clear();
    m_discardingLine = false;
    // A directly connected slot that sends from here writes at once, ahead of the queued lines
    // flushed below.
    emit connectedChanged(true);
    flushPending();
}

void IloServiceClient::onDisconnected()
{
    emit connectedChanged(false);
    // During an intended stop the callbacks are not run from here.
    if (!m_stopping)
        failAllPending(QStringLiteral("connection lost"));
}

void IloServiceClient::flushPending()
{
    const QList<QByteArray> queued = std::exchange(m_outgoing, {});
    for (const QByteArray &line : queued)
        m_socket->write(line);
    m_socket->flush();
}

void IloServiceClient::failAllPending(const QString &reason)
{
    // Both containers are emptied before the first callback runs. A callback may call send()
    // again: its entry then goes into the fresh hash, not the one being iterated, and its line is
    // not wiped with the old ones. The order of the callbacks is that of the hash, not the order
    // of sending.
    const QHash<quint64, Callback> pending = std::exchange(m_pending, {});
    m_outgoing.clear();
    const QJsonObject failure{{QStringLiteral("ok"), false}, {QStringLiteral("error"), reason}};
    for (const Callback &callback : pending) {
        if (callback)
            callback(failure);
    }
}

// The id goes out as a decimal string, the one form handleLine() accepts back, and replaces any
// "id" in the request. Without a callback nothing is registered, and a reply to that id is
// ignored. Compact JSON contains no raw line break, so the added newline marks the end of the
// message.
void IloServiceClient::send(const QJsonObject &request, Callback callback)
{
    QJsonObject object = request;
    const quint64 id = m_nextId++;
    object.insert(QStringLiteral("id"), QString::number(id));
    if (callback)
        m_pending.insert(id, std::move(callback));
    const QByteArray line = QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
    if (isConnected()) {
        m_socket->write(line);
        m_socket->flush();
    } else {
        m_outgoing.append(line);
        ensureRunning();
    }
}

// Dropped when there is no connection: unlike send(), it neither queues the request nor starts the
// service.
void IloServiceClient::sendNoReply(const QJsonObject &request)
{
    if (!isConnected())
        return;
    m_socket->write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    m_socket->flush();
}

// TCP does not keep message borders, so bytes are collected until a newline arrives. "abc\nde"
// handles "abc" and keeps "de" for the next read.
void IloServiceClient::onReadyRead()
{
    m_readBuffer += m_socket->readAll();
    for (;;) {
        const int newline = m_readBuffer.indexOf('\n');
        if (newline < 0)
            break;
        const QByteArray line = m_readBuffer.left(newline).trimmed();
        m_readBuffer.remove(0, newline + 1);
        if (m_discardingLine) {
            m_discardingLine = false; // the tail of an over-long line
            continue;
        }
        if (!line.isEmpty())
            handleLine(line);
    }
    // What remains here has no newline yet. Once it is over the limit it is thrown away, and the
    // flag makes the loop skip everything up to the next newline, so the rest is not parsed as a
    // message of its own.
    if (m_readBuffer.size() > kMaxLineBytes) {
        qCDebug(lcNightCycle) << "dropping an over-long line from the AI service";
        m_readBuffer.clear();
        m_discardingLine = true;
    }
}

void IloServiceClient::handleLine(const QByteArray &line)
{
    // A complete line can still exceed the limit, because onReadyRead() measures only the
    // unfinished remainder.
    if (line.size() > kMaxLineBytes)
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCDebug(lcNightCycle) << "dropping a malformed line from the AI service";
        return;
    }
    const QJsonObject object = document.object();
    if (!object.contains(QLatin1String("id"))) {
        emit eventReceived(object);
        return;
    }
    const QJsonValue idValue = object.value(QLatin1String("id"));
    if (!idValue.isString())
        return;
    bool ok = false;
    const quint64 id = idValue.toString().toULongLong(&ok);
    if (!ok)
        return;
    // take() removes the entry before the call, so a second reply with the same id finds no
    // callback and is ignored.
    const Callback callback = m_pending.take(id);
    if (callback)
        callback(object);
}

// Asks for a cancel and, after graceMs, kills the process if it still runs, whatever the reply
// was. A service that this client did not start has no m_process and is not killed.
void IloServiceClient::cancelAndKill(int graceMs)
{
    send(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("cancel")}}, Callback());
    QTimer::singleShot(graceMs, this, [this] {
        if (m_process && m_process->state() != QProcess::NotRunning) {
            // waitForFinished() can emit finished() before it returns, so the flag must be set
            // around it to keep onProcessFinished() quiet. It is cleared again so that the closed
            // socket, noticed later in the event loop, still fails the waiting requests.
            m_stopping = true;
            m_process->kill();
            m_process->waitForFinished(2000);
            m_launched = false;
            m_stopping = false;
        }
    });
}

// The shutdown request goes first, and disconnectFromHost() still writes buffered data before
// closing. A process launched here gets waitMs to exit before it is killed; a service found
// already running gets the request alone. m_stopping stays set until the next ensureRunning().
void IloServiceClient::stopService(int waitMs)
{
    m_stopping = true;
    m_retryTimer->stop();
    if (isConnected())
        sendNoReply(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("shutdown")}});
    if (m_socket) {
        m_socket->disconnectFromHost();
        if (m_socket->state() != QAbstractSocket::UnconnectedState)
            m_socket->waitForDisconnected(500);
    }
    if (m_launched && m_process && m_process->state() != QProcess::NotRunning) {
        if (!m_process->waitForFinished(waitMs)) {
            m_process->kill();
            m_process->waitForFinished(2000);
        }
    }
    m_launched = false;
}

// Goes through send(), so without a connection it also starts connecting and may launch the
// service; it is no passive test.
void IloServiceClient::ping(Callback callback)
{
    send(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("ping")}}, std::move(callback));
}

void IloServiceClient::checkModels(bool diffusion, Callback callback)
{
    send(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("check_models")},
                     {QStringLiteral("diffusion"), diffusion}},
         std::move(callback));
}

void IloServiceClient::estimate(int width, int height, int longSide, bool diffusion,
                                Callback callback)
{
    send(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("estimate")},
                     {QStringLiteral("width"), width},
                     {QStringLiteral("height"), height},
                     {QStringLiteral("long_side"), longSide},
                     {QStringLiteral("diffusion"), diffusion}},
         std::move(callback));
}

// The service receives the path and not the image data, so it must be able to read the file
// itself. The parameters stay a nested object and cannot overwrite "cmd" or "image".
void IloServiceClient::startConversion(const QString &imagePath, const QJsonObject &params,
                                       Callback callback)
{
    send(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("start")},
                     {QStringLiteral("image"), imagePath},
                     {QStringLiteral("params"), params}},
         std::move(callback));
}

// Sends the same command as cancelAndKill(), but reports the reply and leaves the process running.
void IloServiceClient::cancelConversion(Callback callback)
{
    send(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("cancel")}}, std::move(callback));
}

void IloServiceClient::exportTo(const QString &destFolder, Callback callback)
{
    send(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("export")},
                     {QStringLiteral("dest"), destFolder}},
         std::move(callback));
}

#include "moc_iloserviceclient.cpp"
