#include "shell/startup/runningcopy.h"

#include "platform/dialogseam.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace Startup {

namespace {

// What a later start sends when the user wants the running copy.
constexpr char kBringToFront[] = "bring-to-front\n";
constexpr int kConnectMs = 2000;

} // namespace

QString RunningCopy::socketPath()
{
    // The user's data folder, not a shared name in /tmp: other users' runs, and runs with a
    // HOME of their own, never meet.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return QDir(folder).filePath(QStringLiteral("running-copy"));
}

RunningCopy::RunningCopy(std::function<void()> bringToFront, QObject *parent)
    : QObject(parent), m_bringToFront(std::move(bringToFront)), m_server(new QLocalServer(this))
{
    const QString path = socketPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // goOnBesideRunningCopy found no copy answering here: what is left is a killed run's.
    QLocalServer::removeServer(path);
    if (!m_server->listen(path))
        qWarning("RunningCopy: cannot listen at %s: %s", qPrintable(path),
                 qPrintable(m_server->errorString()));
    connect(m_server, &QLocalServer::newConnection, this, &RunningCopy::takeConnection);
}

RunningCopy::~RunningCopy()
{
    m_server->close();
}

bool RunningCopy::isListening() const
{
    return m_server->isListening();
}

void RunningCopy::takeConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            while (socket->canReadLine()) {
                if (socket->readLine() == kBringToFront && m_bringToFront)
                    m_bringToFront();
            }
        });
    }
}

bool goOnBesideRunningCopy()
{
    QLocalSocket running;
    running.connectToServer(RunningCopy::socketPath());
    if (!running.waitForConnected(kConnectMs))
        return true;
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
    if (ilo::dialogs().choiceMessage(question) == 1)
        return true;
    // A copy that ended while the user chose leaves this start to go on.
    if (running.state() != QLocalSocket::ConnectedState || running.write(kBringToFront) < 0
        || !running.waitForBytesWritten(kConnectMs))
        return true;
    running.disconnectFromServer();
    return false;
}

} // namespace Startup
