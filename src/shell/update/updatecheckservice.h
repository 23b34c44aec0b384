#pragma once

// Asks the update server in the background whether a newer published version exists: manual
// checks, a series of retries after a failed check and a check every six hours. Each check is
// one asynchronous POST bounded by its time-out; its outcome is logged to the update log and
// reported through checkFinished. The server's address is the setting "update/checkUrl"; while
// it is empty every check fails as "disabled" without opening a socket.

#include "shell/update/updatecheckresult.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QTimer;

class UpdateCheckService : public QObject
{
    Q_OBJECT

public:
    using State = UpdateCheck::State;
    using Result = UpdateCheck::Result;

    static constexpr const char *kCheckUrlSetting = "update/checkUrl";
    static constexpr int kRetryCount = 4;
    static constexpr int kPeriodicIntervalMs = 6 * 60 * 60 * 1000;
    static constexpr qint64 kMaxLogBytes = 512 * 1024;
    static const QList<int> kRetryDelaysMs;

    explicit UpdateCheckService(QObject *parent = nullptr);
    ~UpdateCheckService() override;

    void setInstalledVersion(const QString &version, const QString &revision);
    // "?" until a version is set, else e.g. "3.1.0-rv039".
    QString installedText() const;

    // Starts a check. "manual" replaces a running background check; any other reason, and a
    // manual check while a manual one runs, is dropped (logged, nothing emitted).
    void checkNow(const QString &reason, int timeoutMs);
    // After a failed start-up check: retries after 30 s, 2 min, 10 min and 30 min.
    void scheduleRetries();
    void startPeriodicChecks();

    // The check endpoint; the setting's value unless set here.
    QUrl checkUrl() const;
    void setCheckUrl(const QUrl &url);
    // Tests shorten the delays.
    void setRetryDelaysMs(const QList<int> &delays) { m_retryDelaysMs = delays; }
    void setPeriodicIntervalMs(int intervalMs);

    bool isChecking() const { return m_pendingReply != nullptr; }
    bool isRetrying() const { return m_retrying; }
    bool isRetryArmed() const;
    bool isPeriodicRunning() const;

    // -1, 0 or 1 when A is older than, equal to or newer than B: versions compared part by part
    // ("3.1" equals "3.1.0"; parts that are not numbers count as 0), then the revisions.
    static int compareVersions(const QString &versionA, const QString &revisionA,
                               const QString &versionB, const QString &revisionB);
    // What a published version means for the installed one, by compareVersions: UpdateAvailable,
    // UpToDate or LocalIsNewer. The start-up check and this service both decide through here.
    static State stateFor(const QString &installedVersion, const QString &installedRevision,
                          const QString &remoteVersion, const QString &remoteRevision);
    static QString formatVersion(const QString &version, const QString &revision)
    {
        return UpdateCheck::formatVersion(version, revision);
    }
    static QString stateName(State state) { return UpdateCheck::stateName(state); }
    // The request every check sends, and its body.
    static QNetworkRequest checkRequest(const QUrl &url);
    // The request body; the start-up query names its own "hw_version".
    static QByteArray checkBody(const QString &hwVersion = QStringLiteral("check_latest"));
    // The outcome of a finished reply (not for time-outs): Failed with the reply's error, or
    // with "unexpected answer", else compared with the installed version.
    static Result evaluateReply(QNetworkReply *reply, const QString &installedVersion,
                                const QString &installedRevision);

    // Documents/IloV2/update_check.log; rotated to ".old" above 512 KiB.
    static QString logFilePath();
    static void log(const QString &message);
    static void logResult(const QString &reason, const Result &result,
                          const QString &installedText);

signals:
    void checkFinished(const UpdateCheckService::Result &result, const QString &reason);

private:
    void onReplyFinished(QNetworkReply *reply);
    void onTimeout();
    void armNextRetry();
    void finishCheck(Result result, const QString &reason);

    QNetworkAccessManager *m_manager = nullptr;
    QNetworkReply *m_pendingReply = nullptr;
    QString m_pendingReason;
    QElapsedTimer m_clock;
    bool m_timedOut = false;
    QTimer *m_timeoutTimer = nullptr;
    QTimer *m_retryTimer = nullptr;
    QTimer *m_periodicTimer = nullptr;
    int m_retryIndex = -1;
    bool m_retrying = false;
    QString m_installedVersion;
    QString m_installedRevision;
    QUrl m_checkUrl;
    bool m_checkUrlSet = false;
    QList<int> m_retryDelaysMs = kRetryDelaysMs;
};
