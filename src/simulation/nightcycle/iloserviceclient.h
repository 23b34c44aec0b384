#pragma once

// The client of the local AI service: finds the service program, starts it, connects to it on
// 127.0.0.1 and exchanges one compact JSON object per line with it. Requests carry a string id,
// replies the same id, events none. Everything runs on the thread that owns the client.

#include "simulation/nightcycle/nightcycletuning.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>

#include <functional>

class QTcpSocket;
class QTimer;

class IloServiceClient : public QObject
{
    Q_OBJECT

public:
    using Callback = std::function<void(const QJsonObject &)>;

    static constexpr int kRetryIntervalMs = 800;
    static constexpr int kMaxRetries = 50;
    static constexpr quint16 kPort = 5557;
    // A line longer than this is dropped whole; the service never sends one.
    static constexpr int kMaxLineBytes = 4 * 1024 * 1024;

    explicit IloServiceClient(QObject *parent = nullptr,
                              const ilo::NightCycleTuning &tuning = ilo::NightCycleTuning());
    ~IloServiceClient() override;

    bool isConnected() const;
    bool ensureRunning();
    static QString findServiceExecutable();
    void launchProcess();
    void cancelAndKill(int graceMs);
    void stopService(int waitMs);

    void ping(Callback callback);
    void checkModels(bool diffusion, Callback callback);
    void estimate(int width, int height, int longSide, bool diffusion, Callback callback);
    void startConversion(const QString &imagePath, const QJsonObject &params, Callback callback);
    void cancelConversion(Callback callback);
    void exportTo(const QString &destFolder, Callback callback);

    // Who owns the listener on 127.0.0.1:port (from /proc/net/tcp text): its uid, or -1 when no
    // listening socket for that port is in the table.
    static long listenerUid(const QByteArray &procNetTcp, quint16 port);

signals:
    void connectedChanged(bool connected);
    void eventReceived(const QJsonObject &event);
    void serviceCrashed(const QString &reason);
    void serviceIncompatible(const QString &reason);

private slots:
    void onReadyRead();
    void onSocketConnected();
    void onSocketError();
    void onRetryConnect();

private:
    void send(const QJsonObject &request, Callback callback);
    void sendNoReply(const QJsonObject &request);
    void flushPending();
    void failAllPending(const QString &reason);
    void onDisconnected();
    void onProcessFinished(int exitCode, QProcess::ExitStatus status);
    void connectSocket();
    bool listenerBelongsToUs() const;
    void handleLine(const QByteArray &line);

    ilo::NightCycleTuning m_tuning;
    QTcpSocket *m_socket = nullptr;
    QPointer<QProcess> m_process;
    QTimer *m_retryTimer = nullptr;
    QByteArray m_readBuffer;
    bool m_discardingLine = false;
    quint64 m_nextId = 1;
    QHash<quint64, Callback> m_pending;
    QList<QByteArray> m_outgoing;
    quint16 m_port = kPort;
    int m_retriesLeft = 0;
    bool m_launched = false;
    QString m_errorTail;
    bool m_stopping = false;
};
