/*
 * Decides at start whether this process is the user's running copy, and carries the request that
 * brings that copy to the front. The places are worked out first: a lock file, and from its path a
 * socket name, so that two processes with the same lock path meet at the same socket. The
 * constructor tries the lock; the holder listens, while a later start either hands its word over
 * and leaves or goes on beside the holder and polls the lock. The lock has to be held before
 * listening, because listening clears whatever lies at the socket's path.
 */
#include "shell/startup/runningcopy.h"

#include "platform/dialogseam.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/un.h>
#include <unistd.h>

namespace Startup {

namespace {

// What a later start sends when the user wants the running copy.
constexpr char kBringToFront[] = "bring-to-front\n";
// A connection that says more than this, or says nothing for this long, is dropped.
constexpr qint64 kLongestWord = 64;
constexpr int kConnectionLifeMs = 5000;
// How long a later start tries to hand its word over before it tells the user.
constexpr int kHandOverMs = 3000;
constexpr char kLockName[] = "running-copy.lock";

// A local socket's address holds this many bytes of path, its ending zero included.
constexpr int kSocketPathRoom = int(sizeof(sockaddr_un::sun_path));

// The name depends on the path alone, so separate processes compute the same one. It is 28
// characters long whatever the path: 12 of prefix and 16 hex digits of the hash.
QString hashedName(const QString &lockFile)
{
    const QByteArray hash = QCryptographicHash::hash(QFileInfo(lockFile).absoluteFilePath().toUtf8(),
                                                     QCryptographicHash::Sha1)
                                .toHex()
                                .left(16);
    return QStringLiteral("halvora-ilo-") + QString::fromLatin1(hash);
}

// A lock file that can be opened here: the data folder's, else the runtime folder's.
QString usableLockFile()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString inData = QDir(data).filePath(QString::fromLatin1(kLockName));
    QDir().mkpath(data);
    // A trial opening with the flags tryTake() uses. It creates the file when missing and leaves
    // an existing one as it is; the lock itself is not tried here.
    const int fd = ::open(QFile::encodeName(inData).constData(), O_RDONLY | O_CREAT | O_CLOEXEC,
                          0600);
    if (fd >= 0) {
        ::close(fd);
        return inData;
    }
    qWarning("RunningCopy: the data folder cannot hold %s (%s); the runtime folder's is used",
             qPrintable(inData), std::strerror(errno));
    // The runtime folder is shared by all data folders of the user, so the hash of the intended
    // path keeps their locks apart.
    return QDir(runtime).filePath(hashedName(inData) + QStringLiteral(".lock"));
}

} // namespace

RunningCopyPlaces RunningCopyPlaces::forUser()
{
    return forLockFile(usableLockFile(),
                       QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
}

RunningCopyPlaces RunningCopyPlaces::forLockFile(const QString &lockFile,
                                                 const QString &runtimeFolder)
{
    RunningCopyPlaces places;
    places.lockFile = lockFile;
    const QString name = hashedName(lockFile);
    const QString inRuntime =
        runtimeFolder.isEmpty() ? QString() : QDir(runtimeFolder).filePath(name);
    // Counted in encoded bytes, as a letter outside ASCII can take several. The comparison is
    // strict to leave room for the ending zero: /run/user/1000 gives 14 + 1 + 28 = 43 bytes, well
    // within Linux's 108.
    if (!inRuntime.isEmpty() && QFile::encodeName(inRuntime).size() < kSocketPathRoom) {
        places.socketName = inRuntime;
    } else {
        // The user's own id keeps other users' copies apart there.
        places.socketName = name + QLatin1Char('-') + QString::number(::getuid());
        places.abstract = true;
    }
    return places;
}

CopyLock::CopyLock(QString path) : m_path(std::move(path)) {}

CopyLock::~CopyLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // the kernel gives the lock up with the last descriptor of this opening
}

// A failed attempt keeps the descriptor open, so the next one only repeats the flock call. Once
// taken, the lock stays until this object is destroyed.
bool CopyLock::tryTake()
{
    if (m_held)
        return true;
    if (m_fd < 0) {
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        // O_CLOEXEC matters: a flock belongs to the opened file, so a program started from here
        // that inherited the descriptor would keep the lock after this process ended.
        m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CREAT | O_CLOEXEC,
                      0600);
        if (m_fd < 0) {
            qWarning("RunningCopy: cannot open %s: %s", qPrintable(m_path), std::strerror(errno));
            return false;
        }
    }
    int result = 0;
    do {
        result = ::flock(m_fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    m_held = result == 0;
    // EWOULDBLOCK is the ordinary answer while another copy holds the lock, so it is not logged,
    // which also keeps the repeated polling quiet.
    if (!m_held && errno != EWOULDBLOCK)
        qWarning("RunningCopy: cannot lock %s: %s", qPrintable(m_path), std::strerror(errno));
    return m_held;
}

namespace {

// True means another copy. The result is the index into buttonTexts, so the button order, both
// default indices and the comparison with 1 belong together.
bool askWhetherToGoOn()
{
    ilo::DialogSeam::ChoiceMessage question;
    question.icon = ilo::DialogSeam::Icon::Question;
    question.title = QCoreApplication::translate("RunningCopy", "Halvora ILO");
    question.text = QCoreApplication::translate("RunningCopy", "Halvora ILO is already running.");
    question.informativeText = QCoreApplication::translate(
        "RunningCopy", "Another copy opens windows of its own and sends to the network beside the "
                       "running one. Show the running copy instead?");
    question.buttonTexts = {QCoreApplication::translate("RunningCopy", "Show the Running Copy"),
                            QCoreApplication::translate("RunningCopy", "Start Another Copy")};
    question.defaultIndex = 0;
    question.escapeIndex = 0;
    return ilo::dialogs().choiceMessage(question) == 1;
}

void tellNoAnswer()
{
    ilo::DialogSeam::Message message;
    message.icon = ilo::DialogSeam::Icon::Warning;
    message.title = QCoreApplication::translate("RunningCopy", "Halvora ILO");
    message.text = QCoreApplication::translate("RunningCopy",
                                               "Halvora ILO is running, but it did not answer.");
    message.informativeText = QCoreApplication::translate(
        "RunningCopy", "It may be busy. Bring its window to the front from the task bar, or "
                       "start the program again to open another copy.");
    message.buttons = ilo::DialogSeam::Ok;
    ilo::dialogs().message(message);
}

} // namespace

// Blocks the calling thread and needs no event loop. True means the word was handed to the kernel,
// not that the running copy has read it.
bool askRunningCopyToComeToFront(const RunningCopyPlaces &places, int boundMs)
{
    const QDeadlineTimer deadline(boundMs);
    while (true) {
        // Each attempt starts with a fresh socket, while the deadline is shared by all of them.
        // The waits are at least 1 ms, so with a bound of 3000 an attempt failing at 2950 sleeps
        // until about 3050, makes one last brief try and then gives up.
        QLocalSocket running;
        running.setSocketOptions(places.abstract ? QLocalSocket::AbstractNamespaceOption
                                                 : QLocalSocket::NoOptions);
        running.connectToServer(places.socketName);
        // The running copy's kernel takes the connection and the word even while the copy
        // itself is busy: they wait there until it reads them.
        if (running.waitForConnected(int(std::max<qint64>(1, deadline.remainingTime())))
            && running.write(kBringToFront) == qint64(sizeof kBringToFront - 1)
            && running.waitForBytesWritten(int(std::max<qint64>(1, deadline.remainingTime())))) {
            running.disconnectFromServer();
            return true;
        }
        // Not listening yet: the running copy may have taken its lock a moment ago.
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
}

// The role is settled when the constructor returns, which can take as long as the user needs to
// answer plus the hand-over time. The caller reads role() to learn whether to go on.
RunningCopy::RunningCopy(RunningCopyPlaces places, QObject *parent)
    : QObject(parent)
    , m_places(std::move(places))
    , m_lock(std::make_unique<CopyLock>(m_places.lockFile))
    , m_server(new QLocalServer(this))
    , m_lookAgain(new QTimer(this))
{
    connect(m_server, &QLocalServer::newConnection, this, &RunningCopy::takeConnections);
    m_lookAgain->setInterval(kLookAgainMs);
    connect(m_lookAgain, &QTimer::timeout, this, &RunningCopy::lookAgain);
    if (m_lock->tryTake()) {
        m_role = Role::First;
        listen();
        return;
    }
    if (!askWhetherToGoOn()) {
        if (askRunningCopyToComeToFront(m_places, kHandOverMs)) {
            m_role = Role::Leave;
            return;
        }
        // The running copy ended meanwhile: this start is the user's copy after all.
        if (m_lock->tryTake()) {
            m_role = Role::First;
            listen();
            return;
        }
        // Here the lock is still taken and the word could not be delivered, so this start leaves
        // without having reached the other copy.
        tellNoAnswer();
        m_role = Role::Leave;
        return;
    }
    m_role = Role::Another;
    showAnotherCopy(true);
    m_lookAgain->start();
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

RunningCopy::~RunningCopy()
{
    // Closing removes the socket file, and it must happen while m_lock is still held. Were the
    // lock given up first, a new copy could already be listening at the same path and lose its
    // socket.
    m_server->close();
}

bool RunningCopy::isFirst() const
{
    // Asks the lock and not m_role, which already reads First while the constructor is still
    // waiting for the user's answer.
    return m_lock->held();
}

bool RunningCopy::isListening() const
{
    return m_server->isListening();
}

// Requests that came early are kept as one flag, so several of them lead to a single call. An
// empty function leaves the flag set for a later one.
void RunningCopy::setBringToFront(std::function<void()> bringToFront)
{
    m_bringToFront = std::move(bringToFront);
    if (m_frontRequested && m_bringToFront) {
        m_frontRequested = false;
        m_bringToFront();
    }
}

QString RunningCopy::anotherCopyDisplayName()
{
    return QCoreApplication::translate("RunningCopy", "Halvora ILO (another copy is running)");
}

void RunningCopy::listen()
{
    // Only the lock's holder listens: what is left at the name is a killed run's.
    m_server->setSocketOptions(m_places.abstract ? QLocalServer::AbstractNamespaceOption
                                                 : QLocalServer::UserAccessOption);
    // A socket file left on disk would make listen() fail, so it is removed first. An abstract
    // name vanishes with its last descriptor and needs no clearing.
    if (!m_places.abstract) {
        QDir().mkpath(QFileInfo(m_places.socketName).absolutePath());
        QLocalServer::removeServer(m_places.socketName);
    }
    // On failure this copy keeps the lock and its role; a later start then runs out of time and
    // tells the user there was no answer.
    if (!m_server->listen(m_places.socketName))
        qWarning("RunningCopy: cannot listen at %s: %s", qPrintable(m_places.socketName),
                 qPrintable(m_server->errorString()));
}

void RunningCopy::takeConnections()
{
    // One signal can stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        // The time counts from here, not from the last byte received. With the socket as context,
        // the timer is dropped if the socket is deleted sooner.
        QTimer::singleShot(kConnectionLifeMs, socket, &QLocalSocket::abort);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const auto read = [this, socket] {
            while (socket->canReadLine()) {
                if (socket->readLine(kLongestWord + 1) == kBringToFront)
                    askedToComeToFront();
            }
            // No whole line is left at this point, so the count is that of an unfinished one: 64
            // bytes may still wait for their newline, 65 end the connection.
            if (socket->bytesAvailable() > kLongestWord)
                socket->abort();
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        read(); // what came with the connection
    }
}

void RunningCopy::askedToComeToFront()
{
    if (m_bringToFront)
        m_bringToFront();
    else
        m_frontRequested = true;
}

// Runs on each tick of the timer. Taking the lock is a one-way step: polling stops and the copy
// does not return to the role Another.
void RunningCopy::lookAgain()
{
    if (!m_lock->tryTake())
        return;
    m_lookAgain->stop();
    m_role = Role::First;
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
    showAnotherCopy(false);
    listen();
    // Emitted last, so that receivers find the role, the title and the socket already changed.
    emit becameFirst();
}

void RunningCopy::showAnotherCopy(bool another)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    const QString name = another ? anotherCopyDisplayName() : QString();
    // Spares the windows a new title when the name stays the same, as after a language change that
    // leaves its translation alone.
    if (QGuiApplication::applicationDisplayName() == name)
        return;
    QGuiApplication::setApplicationDisplayName(name);
    // The window system is given each title again, with the new name after it.
    const QList<QWindow *> windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows)
        window->setTitle(window->title());
}

bool RunningCopy::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application sees the events of other objects too, hence the check of the
    // receiver. The name is translated anew, and the event goes on to its receiver.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange
        && m_role == Role::Another)
        showAnotherCopy(true);
    return QObject::eventFilter(watched, event);
}

} // namespace Startup
