/*
 * Runs update checks one at a time and decides what each answer means for the installed version.
 * checkNow posts the request and starts the time-out; the reply, or the abort by onTimeout, leads
 * to onReplyFinished, which evaluates it and passes the result to finishCheck for logging, retry
 * handling and the signal. m_pendingReply is the mark of a running check, shared by manual, retry
 * and periodic calls. The installed version should be set before the first check, otherwise a
 * usable answer gives Unknown.
 */
#include "updatecheckservice.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>

namespace {

constexpr int kBackgroundTimeoutMs = 20000;

} // namespace

const QList<int> UpdateCheckService::kRetryDelaysMs = {30000, 120000, 600000, 1800000};

UpdateCheckService::UpdateCheckService(QObject *parent)
    : QObject(parent),
      m_manager(new QNetworkAccessManager(this)),
      m_timeoutTimer(new QTimer(this)),
      m_retryTimer(new QTimer(this)),
      m_periodicTimer(new QTimer(this))
{
    m_timeoutTimer->setSingleShot(true);
    // A coarse timer may be off by about five percent, which is a whole second on a 20 second
    // time-out.
    m_timeoutTimer->setTimerType(Qt::PreciseTimer);
    m_retryTimer->setSingleShot(true);
    m_periodicTimer->setInterval(kPeriodicIntervalMs);
    connect(m_timeoutTimer, &QTimer::timeout, this, &UpdateCheckService::onTimeout);
    // A retry that fires while another check runs is dropped by checkNow, but the series goes on:
    // if that other check fails, finishCheck finds the timer idle and arms the next delay.
    connect(m_retryTimer, &QTimer::timeout, this,
            [this] { checkNow(QStringLiteral("retry"), kBackgroundTimeoutMs); });
    connect(m_periodicTimer, &QTimer::timeout, this,
            [this] { checkNow(QStringLiteral("periodic"), kBackgroundTimeoutMs); });
}

// The manager is a child and is deleted only in the QObject destructor, when the members of this
// class are already gone. A finished signal at that point must find no connection.
UpdateCheckService::~UpdateCheckService()
{
    // A pending reply goes with the manager and reports nothing.
    if (m_pendingReply)
        m_pendingReply->disconnect(this);
}

void UpdateCheckService::setInstalledVersion(const QString &version, const QString &revision)
{
    m_installedVersion = version;
    m_installedRevision = revision;
}

QString UpdateCheckService::installedText() const
{
    if (m_installedVersion.isEmpty())
        return QStringLiteral("?");
    return formatVersion(m_installedVersion, m_installedRevision);
}

QUrl UpdateCheckService::checkUrl() const
{
    // The flag tells "never set" from "set to an empty address", so an empty URL given to
    // setCheckUrl disables checks even when the setting holds one. Without it the setting is read
    // anew for each check.
    if (m_checkUrlSet)
        return m_checkUrl;
    return QUrl(QSettings().value(QLatin1String(kCheckUrlSetting)).toString().trimmed());
}

void UpdateCheckService::setCheckUrl(const QUrl &url)
{
    m_checkUrl = url;
    m_checkUrlSet = true;
}

void UpdateCheckService::setPeriodicIntervalMs(int intervalMs)
{
    m_periodicTimer->setInterval(intervalMs);
}

bool UpdateCheckService::isRetryArmed() const
{
    return m_retryTimer->isActive();
}

bool UpdateCheckService::isPeriodicRunning() const
{
    return m_periodicTimer->isActive();
}

QByteArray UpdateCheckService::checkBody(const QString &hwVersion)
{
    const QJsonObject body{{QStringLiteral("project"), QStringLiteral("ilo")},
                           {QStringLiteral("hw_version"), hwVersion}};
    return QJsonDocument(body).toJson(QJsonDocument::Indented);
}

QNetworkRequest UpdateCheckService::checkRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("HalvoraIlo/3.1"));
    return request;
}

void UpdateCheckService::checkNow(const QString &reason, int timeoutMs)
{
    const bool manual = reason == QLatin1String("manual");
    if (m_pendingReply) {
        if (!manual || m_pendingReason == QLatin1String("manual")) {
            log(QStringLiteral("[%1] skipped, [%2] still running").arg(reason, m_pendingReason));
            return;
        }
        log(QStringLiteral("[%1] cancelled, replaced by [%2]").arg(m_pendingReason, reason));
        // Aborting makes the old reply emit finished. The member is cleared and the connection cut
        // first, so the replaced check leaves only its log line and emits no checkFinished.
        QNetworkReply *old = m_pendingReply;
        m_pendingReply = nullptr;
        m_timeoutTimer->stop();
        old->disconnect(this);
        old->abort();
        old->deleteLater();
    }

    const QUrl url = checkUrl();
    // This outcome is emitted before checkNow returns, so the receiver has to be connected before
    // the call.
    if (!url.isValid() || url.isEmpty()) {
        // No update server is configured: nothing is sent.
        Result result;
        result.state = State::Failed;
        result.errorText = QStringLiteral("disabled: no update server is set");
        logResult(reason, result, installedText());
        emit checkFinished(result, reason);
        return;
    }

    m_pendingReason = reason;
    m_timedOut = false;
    m_clock.restart();
    QNetworkReply *reply = m_manager->post(checkRequest(url), checkBody());
    m_pendingReply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onReplyFinished(reply); });
    m_timeoutTimer->start(timeoutMs);
}

void UpdateCheckService::onTimeout()
{
    if (!m_pendingReply)
        return;
    // The flag must be set before the abort, because the abort can run onReplyFinished at once and
    // that is where it is read.
    m_timedOut = true;
    m_pendingReply->abort();
}

UpdateCheckService::Result UpdateCheckService::evaluateReply(QNetworkReply *reply,
                                                             const QString &installedVersion,
                                                             const QString &installedRevision)
{
    Result result;
    // Stays 0 when no HTTP answer arrived, for example when the connection was refused.
    result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError) {
        result.state = State::Failed;
        result.errorText = reply->errorString();
        return result;
    }
    const QByteArray body = reply->readAll();
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonObject object = document.object();
    const QJsonValue version = object.value(QStringLiteral("version"));
    const QJsonValue revision = object.value(QStringLiteral("revision"));
    // Only JSON strings count: a version sent as the number 3.1 is treated as missing and ends in
    // Failed below.
    result.remoteVersion = version.isString() ? version.toString().trimmed() : QString();
    result.remoteRevision =
        revision.isString() ? UpdateCheck::normalizedRevision(revision.toString()) : QString();
    // A missing hash does not fail the check, but updateUpdaterThread refuses to download a
    // package when its expected hash is empty.
    result.updaterSha256 =
        object.value(QStringLiteral("updater_sha256")).toString().trimmed().toLatin1();
    // A body that is not JSON gives an empty object above, so both fields are empty and the check
    // fails here.
    if (!document.isObject() || result.remoteVersion.isEmpty()
        || result.remoteRevision.isEmpty()) {
        result.state = State::Failed;
        result.errorText = UpdateCheck::unexpectedAnswerText(body);
        return result;
    }
    // The remote fields are already filled in, so the log still shows the latest version in this
    // case.
    if (installedVersion.isEmpty()) {
        result.state = State::Unknown;
        return result;
    }
    result.state = stateFor(installedVersion, installedRevision, result.remoteVersion,
                            result.remoteRevision);
    return result;
}

UpdateCheckService::State UpdateCheckService::stateFor(const QString &installedVersion,
                                                       const QString &installedRevision,
                                                       const QString &remoteVersion,
                                                       const QString &remoteRevision)
{
    // The installed version is passed as A, so a negative order means the published one is newer.
    const int order =
        compareVersions(installedVersion, installedRevision, remoteVersion, remoteRevision);
    return order < 0 ? State::UpdateAvailable : (order == 0 ? State::UpToDate : State::LocalIsNewer);
}

void UpdateCheckService::onReplyFinished(QNetworkReply *reply)
{
    if (reply != m_pendingReply)
        return;
    m_pendingReply = nullptr;
    m_timeoutTimer->stop();
    Result result;
    // After a time-out the reply only carries the error of the abort, so it is not evaluated and
    // the text is made below from the measured time.
    if (m_timedOut) {
        result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.state = State::Failed;
        result.timedOut = true;
    } else {
        result = evaluateReply(reply, m_installedVersion, m_installedRevision);
    }
    // Set only now because evaluateReply replaces the whole record.
    result.elapsedMs = m_clock.elapsed();
    if (result.timedOut)
        result.errorText =
            QStringLiteral("no answer within %1 ms (timeout)").arg(result.elapsedMs);
    reply->deleteLater();
    // The pending reply and reason are cleared before finishCheck emits, so a slot may start the
    // next check directly.
    const QString reason = std::exchange(m_pendingReason, QString());
    finishCheck(result, reason);
}

void UpdateCheckService::finishCheck(Result result, const QString &reason)
{
    logResult(reason, result, installedText());
    if (result.state == State::Failed) {
        // An armed timer is left alone: a manual or periodic check that fails between two retries
        // neither uses up a delay nor restarts it.
        if (m_retrying && !m_retryTimer->isActive())
            armNextRetry();
    } else {
        // Any state other than Failed ends the series, Unknown included, since the server did
        // answer.
        m_retryTimer->stop();
        m_retrying = false;
    }
    emit checkFinished(result, reason);
}

void UpdateCheckService::scheduleRetries()
{
    m_retrying = true;
    // armNextRetry counts up before it reads, so -1 makes the first delay the one at index 0.
    m_retryIndex = -1;
    armNextRetry();
}

void UpdateCheckService::armNextRetry()
{
    ++m_retryIndex;
    // With the default delays the index runs from 0 to 3, and the failure after the fourth retry
    // brings it to 4 and ends the series. The size is tested too because setRetryDelaysMs may
    // supply a shorter list.
    if (m_retryIndex < kRetryCount && m_retryIndex < m_retryDelaysMs.size()) {
        const int delay = m_retryDelaysMs.at(m_retryIndex);
        log(QStringLiteral("[retry] next attempt in %1 s").arg(delay / 1000));
        m_retryTimer->start(delay);
        return;
    }
    m_retrying = false;
    log(QStringLiteral("[retry] all retries failed; periodic check continues every %1 h").arg(6));
}

void UpdateCheckService::startPeriodicChecks()
{
    m_periodicTimer->start();
}

int UpdateCheckService::compareVersions(const QString &versionA, const QString &revisionA,
                                        const QString &versionB, const QString &revisionB)
{
    const QStringList a = versionA.split(QLatin1Char('.'));
    const QStringList b = versionB.split(QLatin1Char('.'));
    // Reads decimal numbers, so "039" is 39 and leading zeros do not matter. Empty or non-numeric
    // text gives 0.
    const auto number = [](const QString &text) {
        bool ok = false;
        const qlonglong value = text.toLongLong(&ok);
        return ok ? value : 0;
    };
    // Runs to the longer of the two lists; value(i) past the end gives an empty string, hence 0.
    // "3.10" is newer than "3.9" because 10 is compared with 9 as a number.
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const qlonglong x = number(a.value(i));
        const qlonglong y = number(b.value(i));
        if (x != y)
            return x > y ? 1 : -1;
    }
    // Revisions decide only between equal versions: "039" against "040" gives -1. They must come
    // without their prefix, since "r039" would count as 0.
    const qlonglong x = number(revisionA);
    const qlonglong y = number(revisionB);
    return x == y ? 0 : (x > y ? 1 : -1);
}

QString UpdateCheckService::logFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
           + QStringLiteral("/IloV2/update_check.log");
}

void UpdateCheckService::log(const QString &message)
{
    const QString path = logFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The size is tested before writing, so the file may pass the limit by one message and is
    // rotated at the next. A missing file has size 0.
    if (QFileInfo(path).size() > kMaxLogBytes) {
        const QString old = path + QStringLiteral(".old");
        // QFile::rename does not overwrite an existing file, so the previous ".old" has to go
        // first; one older log is kept.
        QFile::remove(old);
        QFile::rename(path, old);
    }
    QFile file(path);
    // A log that cannot be opened loses the message and does not disturb the check.
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return;
    // Declared after the file, the stream is destroyed first and flushes its text while the file
    // is still open.
    QTextStream out(&file);
    out << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        << QStringLiteral("  ") << message << '\n';
}

void UpdateCheckService::logResult(const QString &reason, const Result &result,
                                   const QString &installedText)
{
    log(UpdateCheck::logLine(reason, result, installedText));
}

#include "moc_updatecheckservice.cpp"
