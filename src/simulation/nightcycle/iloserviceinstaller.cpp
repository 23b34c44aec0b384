// Install layout, update check and the resumable download of the AI service package.

#include "simulation/nightcycle/iloserviceinstaller.h"

#include "simulation/nightcycle/nightcyclelog.h"
#include "simulation/nightcycle/serviceprogress.h"

#include "platform/programfolders.h"
#include "platform/safewrite.h"
#include "platform/stagingentries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QThread>
#include <QTimer>

#include <utility>

namespace {

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QNetworkRequest makeRequest(const QUrl &url, bool withAgent)
{
    QNetworkRequest request(url);
    // Redirects from HTTPS down to plain HTTP are refused, so the scheme rule of serverBase() also
    // holds for the address a redirect leads to.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // Bypasses the cache: a stored answer could hide a new package version or a changed ETag.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    if (withAgent)
        request.setHeader(QNetworkRequest::UserAgentHeader,
                          QByteArray(IloServiceInstaller::kUserAgent));
    return request;
}

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

IloServiceInstaller::IloServiceInstaller(QObject *parent, const ilo::NightCycleTuning &tuning)
    : QObject(parent), m_tuning(tuning)
{
}

// Stops the worker and the transfer before their shared state goes away. A QThread must not be
// deleted while it runs, hence the blocking wait. The reply is silenced before m_file is deleted,
// because abort() emits finished at once and onDownloadFinished() would still use that file.
IloServiceInstaller::~IloServiceInstaller()
{
    m_cancel = true;
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
        m_worker = nullptr;
    }
    abortReplySilently();
    if (m_file) {
        m_file->close();
        delete m_file;
        m_file = nullptr;
    }
}

// ---- Server and layout -------------------------------------------------------------------

QUrl IloServiceInstaller::serverBase()
{
    // The setting is read afresh on each call. An empty URL is the single answer for a missing,
    // malformed or refused address, so callers need to test for just that.
    const QString text = QSettings().value(QLatin1String(kServerSetting)).toString().trimmed();
    if (text.isEmpty())
        return QUrl();
    // Strict parsing rejects a malformed address instead of repairing it. Text without a scheme,
    // such as "example.org/ai", parses as a relative path with no host and is refused by the next
    // check.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) {
        qCWarning(lcNightCycle) << "ignoring an invalid AI service server address" << text;
        return QUrl();
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return url;
    if (scheme == QLatin1String("http") && isLoopbackHost(url.host()))
        return url;
    qCWarning(lcNightCycle) << "the AI service server must use HTTPS:" << text;
    return QUrl();
}

// Appends a fixed path to the configured address, which may have a path of its own. A base path of
// "/ai//" is cut to "/ai" first, and nothing is inserted between the parts, so the constant has to
// bring its own leading slash. A query or fragment in the setting is dropped. With no usable
// server the result stays empty.
static QUrl withPath(const char *path)
{
    QUrl url = IloServiceInstaller::serverBase();
    if (url.isEmpty())
        return url;
    QString base = url.path();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + QLatin1String(path));
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

QUrl IloServiceInstaller::versionUrl()
{
    return withPath(kVersionPath);
}

QUrl IloServiceInstaller::packageUrl()
{
    return withPath(kPackagePath);
}

// Has a side effect: the folder and its missing parents are created before the write test, so a
// true result also means that the folder now exists.
bool IloServiceInstaller::isDirWritable(const QString &dir)
{
    if (dir.isEmpty() || !QDir().mkpath(dir))
        return false;
    return ilo::staging::canWriteIn(dir);
}

QString IloServiceInstaller::preferredInstallRoot()
{
    return ilo::aiServiceInstallRoot();
}

QStringList IloServiceInstaller::legacyInstallRoots()
{
    return {QDir::cleanPath(QCoreApplication::applicationDirPath()),
            QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))};
}

// Needs both the program and package_info.json. The latter holds the version, etag and length that
// checkForUpdate() compares, so a folder without it counts as not installed.
bool IloServiceInstaller::isCompleteInstall(const QString &root)
{
    if (root.isEmpty())
        return false;
    const QDir service(QDir(root).filePath(QLatin1String(kServiceFolder)));
    return QFileInfo(service.filePath(QLatin1String(kServiceExe))).isFile()
           && QFileInfo(service.filePath(QStringLiteral("package_info.json"))).isFile();
}

// Takes the service folder itself, not the root above it as isCompleteInstall() does, and does not
// ask for package_info.json. A zero-byte program or an empty "_internal" folder counts as
// incomplete.
bool IloServiceInstaller::isPayloadComplete(const QString &serviceFolder)
{
    const QDir folder(serviceFolder);
    const QFileInfo exe(folder.filePath(QLatin1String(kServiceExe)));
    if (!exe.isFile() || exe.size() <= 0)
        return false;
    const QDir runtime(folder.filePath(QStringLiteral("_internal")));
    return runtime.exists()
           && !runtime.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
}

// The preferred root wins over the legacy ones when both hold a complete install. If none does,
// the preferred root is returned all the same, so the result is no proof of an install;
// isInstalled() tests it again.
QString IloServiceInstaller::installRoot()
{
    const QString preferred = preferredInstallRoot();
    if (isCompleteInstall(preferred))
        return preferred;
    const QStringList legacy = legacyInstallRoots();
    for (const QString &root : legacy) {
        if (isCompleteInstall(root))
            return root;
    }
    return preferred;
}

QString IloServiceInstaller::serviceDir()
{
    const QString root = installRoot();
    return root.isEmpty() ? QString() : QDir(root).filePath(QLatin1String(kServiceFolder));
}

bool IloServiceInstaller::isInstalled()
{
    return isCompleteInstall(installRoot());
}

QString IloServiceInstaller::packageInfoPath()
{
    return QDir(serviceDir()).filePath(QStringLiteral("package_info.json"));
}

// Built on the preferred root rather than installRoot(), so downloads go there even while a legacy
// install is in use.
QString IloServiceInstaller::downloadDir()
{
    const QString root = preferredInstallRoot();
    return root.isEmpty() ? QString() : QDir(root).filePath(QStringLiteral("Downloads"));
}

// Meaningful only after start() has set m_installRoot; with an empty root the path would be
// relative to the working directory.
QString IloServiceInstaller::stagingRoot() const
{
    return QDir(m_installRoot).filePath(QStringLiteral(".IloAIService.staging"));
}

// The resume data sits beside the part file as "IloAIService.zip.part.json". It depends on
// m_partPath, which start() sets.
QString IloServiceInstaller::partMetaPath() const
{
    return m_partPath + QStringLiteral(".json");
}

QString IloServiceInstaller::approxDownloadText()
{
    return QStringLiteral("~377 MB");
}

QString IloServiceInstaller::approxInstalledText()
{
    return QStringLiteral("~1025 MB");
}

QNetworkAccessManager *IloServiceInstaller::network()
{
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        // A proxy would look for a loopback address on its own machine, so it is bypassed for a
        // local server. The choice is made when the manager is created and kept for its lifetime.
        if (isLoopbackHost(serverBase().host()))
            m_network->setProxy(QNetworkProxy::NoProxy);
    }
    return m_network;
}

// ---- Update check ------------------------------------------------------------------------

void IloServiceInstaller::checkForUpdate(UpdateCallback callback)
{
    // Calling an empty std::function throws, so each answer goes through this wrapper.
    const auto answer = [callback](bool flag, const QString &text) {
        if (callback)
            callback(flag, text);
    };
    if (!isInstalled() || !isServerConfigured()) {
        answer(false, QString());
        return;
    }
    QFile infoFile(packageInfoPath());
    if (!infoFile.open(QIODevice::ReadOnly)) {
        answer(false, QString());
        return;
    }
    // Broken JSON yields an empty object, which leaves the etag and version empty and the length
    // 0. An empty version then differs from whatever version the server names, so an update is
    // reported.
    const QJsonObject info = QJsonDocument::fromJson(infoFile.readAll()).object();
    const QString etag = info.value(QLatin1String("etag")).toString();
    const qint64 length = ilo::serviceByteCount(info, "length").value_or(0);
    const QString installedVersion = info.value(QLatin1String("version")).toString();

    QNetworkReply *reply = network()->get(makeRequest(versionUrl(), false));
    // The reply is the timer's context object, so the lambda is dropped if the reply is deleted
    // first. An abort emits finished with an error, which leads the handler below to the HEAD
    // fallback.
    QTimer::singleShot(m_tuning.updateCheckTimeoutMs, reply, [reply] {
        if (reply->isRunning())
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, etag, length, installedVersion, answer, callback] {
                reply->deleteLater();
                if (reply->error() == QNetworkReply::NoError) {
                    const QByteArray body = reply->readAll();
                    const QJsonObject manifest = QJsonDocument::fromJson(body).object();
                    const QString version = manifest.value(QLatin1String("version")).toString();
                    if (!body.isEmpty() && !version.isEmpty()) {
                        // Tests for a difference, not for a higher number: with "1.4" installed, a
                        // server offering "1.3" is also reported as an update. This lets the
                        // server roll a package back.
                        const bool flag = installedVersion != version;
                        const qint64 size = ilo::serviceByteCount(manifest, "size").value_or(0);
                        // The size text is in whole MB, rounded down: 395313152 / 1048576 gives
                        // "377 MB". It stays empty when the manifest names no size.
                        answer(flag, flag && size > 0
                                         ? QStringLiteral("%1 MB").arg(size / 1048576)
                                         : QString());
                        return;
                    }
                }
                // Reached when the request failed or timed out, or when the manifest was empty or
                // had no version. The package's own headers then decide.
                headFallbackCheck(etag, length, callback);
            });
}

// Compares the package's ETag and length with the values stored at install time. A network error
// is answered as "no update", so the user is not bothered while offline.
void IloServiceInstaller::headFallbackCheck(const QString &installedEtag, qint64 installedLength,
                                            UpdateCallback callback)
{
    if (!isServerConfigured()) {
        if (callback)
            callback(false, QString());
        return;
    }
    QNetworkReply *reply = network()->head(makeRequest(packageUrl(), false));
    QTimer::singleShot(m_tuning.updateCheckTimeoutMs, reply, [reply] {
        if (reply->isRunning())
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this,
            [reply, installedEtag, installedLength, callback] {
                reply->deleteLater();
                if (!callback)
                    return;
                if (reply->error() != QNetworkReply::NoError) {
                    callback(false, QString());
                    return;
                }
                const QString etag = QString::fromLatin1(reply->rawHeader("ETag"));
                const qint64 contentLength =
                    reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
                bool flag = false;
                // A value missing on either side proves nothing and is skipped. If the ETags are
                // equal or one is missing, the lengths still decide: 395313152 installed against
                // 396361728 offered is flagged as "378 MB".
                if (!etag.isEmpty() && !installedEtag.isEmpty() && etag != installedEtag)
                    flag = true;
                else if (contentLength > 0 && installedLength > 0 && contentLength != installedLength)
                    flag = true;
                callback(flag, flag ? QStringLiteral("%1 MB").arg(contentLength / 1048576)
                                    : QString());
            });
}

// ---- Download run ------------------------------------------------------------------------

void IloServiceInstaller::emitProgress(const QString &stage, double percent,
                                       const QString &message)
{
    emit progress(stage, percent, message);
}

// Runs the checks in order of cost and ends in fetchManifestThenDownload(). From the moment m_busy
// is set, each early exit must go through fail(), which clears the flag, stops the watchdog and
// emits finished.
void IloServiceInstaller::start()
{
    if (m_busy) {
        // During the manifest request or a retry delay neither m_reply nor a running worker
        // exists, so a second call starts over then. Raising m_generation below makes the lambdas
        // of the earlier run return without acting.
        if (m_reply || (m_worker && m_worker->isRunning())) {
            emitProgress(QStringLiteral("download"), -1,
                         tr("An installation is already in progress..."));
            return;
        }
        m_busy = false;
    }
    if (isInstalled()) {
        emit finished(true, QString());
        return;
    }
    if (!isServerConfigured()) {
        emit finished(false, notSetUpText());
        return;
    }
    m_busy = true;
    m_cancel = false;
    ++m_generation;
    if (!m_watchdog) {
        m_watchdog = new QTimer(this);
        m_watchdog->setSingleShot(true);
        connect(m_watchdog, &QTimer::timeout, this, &IloServiceInstaller::onWatchdog);
    }
    // The watchdog covers the time up to beginRequest(), which includes the manifest request. From
    // there on the idle timer takes over.
    m_requestBegun = false;
    m_watchdog->start(m_tuning.startWatchdogMs);

    m_installRoot = preferredInstallRoot();
    removeSetAsideFolders(m_installRoot);
    if (m_installRoot.isEmpty()) {
        fail(tr("Permission denied: no writable folder was found for the AI service.\n\nThe "
                "folder\n%1\ncould not be created or written to. Check that your user profile "
                "folder is accessible and not full, then try again.")
                 .arg(nativePath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                                 + QLatin1Char('/') + QLatin1String(kAppFolderName))));
        return;
    }
    const QString downloads = downloadDir();
    if (!isDirWritable(downloads)) {
        fail(tr("Permission denied: the download folder is not writable:\n%1\n\nThe installation "
                "was cancelled; nothing was changed.")
                 .arg(nativePath(downloads)));
        return;
    }
    if (!hasFreeSpace(m_installRoot, m_tuning.needFreeBytes)) {
        fail(tr("Not enough free disk space. About %1 GB is required on:\n%2")
                 .arg(double(m_tuning.needFreeBytes) / 1073741824.0, 0, 'f', 1)
                 .arg(nativePath(m_installRoot)));
        return;
    }
    const QStringList legacy = legacyInstallRoots();
    // Clears packages left in the older locations. A failed removal is ignored, since it does not
    // hinder the new install.
    for (const QString &root : legacy) {
        if (!root.isEmpty())
            QFile::remove(QDir(root).filePath(QStringLiteral("IloAIService.zip")));
    }
    m_partPath = QDir(downloads).filePath(QStringLiteral("IloAIService.zip.part"));
    const QFileInfo part(m_partPath);
    // The size of the part file is the resume position: 104857600 bytes on disk mean that the next
    // request asks for data from byte 104857600 on. At 0 the file is opened truncated, otherwise
    // for appending.
    m_resumeOffset = part.exists() ? qMax<qint64>(0, part.size()) : 0;
    loadResumeMeta();
    // On failure openDownloadFile() has already reported through fail(), so a second report here
    // would emit finished twice.
    if (!openDownloadFile(m_resumeOffset > 0))
        return;
    m_retryCount = 0;
    m_expectedTotal = 0;
    m_httpStatus = 0;
    m_resumeMismatch = false;
    m_manifestVersion.clear();
    m_manifestSize = 0;
    m_manifestSha.clear();
    m_manifestRead = false;
    fetchManifestThenDownload();
}

QString IloServiceInstaller::notSetUpText()
{
    const QString key = QLatin1String(kServerSetting);
    // QSettings keeps the part of a key before the first slash as the section of an INI file, so
    // "group/name" is shown to the user as key "name" in section [group].
    const int slash = int(key.indexOf(QLatin1Char('/')));
    return tr("AI service not set up.\n\nNo download server is configured for the AI service "
              "(setting \"%1\"), so it cannot be installed or updated.\n\nTo set one up, close "
              "the program and enter the server's address in the settings file\n%2\nas the key "
              "\"%3\" in the section [%4]. A service already installed on this computer is used "
              "instead when the program is started with the environment variable "
              "ILOAI_SERVICE_EXE naming its program.")
        .arg(key, QDir::toNativeSeparators(QSettings().fileName()), key.mid(slash + 1),
             key.left(slash));
}

// Acts only if the package request was never issued. The manifest reply may still arrive later;
// fail() clears m_busy, and that keeps its handler from starting the download after the failure
// was reported.
void IloServiceInstaller::onWatchdog()
{
    if (m_busy && !m_requestBegun) {
        abortReplySilently();
        fail(tr("The download did not start.\n\nThe server could not be reached, or a security "
                "product is blocking the connection.\n\nAddress:\n%1")
                 .arg(packageUrl().toString()));
    }
}

bool IloServiceInstaller::hasFreeSpace(const QString &path, qint64 bytes)
{
    const QStorageInfo storage(path);
    // If the volume cannot be queried, the install goes on rather than being blocked by a guess; a
    // disk that is really full shows up later as a write error.
    if (!storage.isValid() || !storage.isReady())
        return true;
    return storage.bytesAvailable() >= bytes;
}

// Opens the part file for appending or from scratch, reusing one QFile. A false result means that
// fail() has already run and the caller just has to return. It can be called from onHeaders()
// while a reply is active, so that reply is silenced before the failure is reported.
bool IloServiceInstaller::openDownloadFile(bool append)
{
    if (!m_file)
        m_file = new QFile(this);
    // The name of a QFile must not be changed while it is open.
    if (m_file->isOpen())
        m_file->close();
    m_file->setFileName(m_partPath);
    const QIODevice::OpenMode mode =
        QIODevice::WriteOnly | (append ? QIODevice::Append : QIODevice::Truncate);
    if (m_file->open(mode))
        return true;
    // Read before fail(), which gives up m_file.
    const QString errorText = m_file->errorString();
    const bool permission = m_file->error() == QFileDevice::PermissionsError
                            || errorText.contains(QLatin1String("denied"), Qt::CaseInsensitive);
    abortReplySilently();
    if (permission)
        fail(tr("Permission denied: could not create the download file:\n%1\n\nWindows did not "
                "allow writing to this folder (%2).\nThe installation was cancelled; nothing "
                "was changed.")
                 .arg(nativePath(m_partPath), errorText));
    else
        fail(tr("Could not create the download file:\n%1\n\nReason: %2\n\nThe installation was "
                "cancelled; nothing was changed.")
                 .arg(nativePath(m_partPath), errorText));
    return false;
}

void IloServiceInstaller::saveResumeMeta()
{
    const QByteArray bytes = QJsonDocument(QJsonObject{{QStringLiteral("etag"), m_serverEtag},
                                                       {QStringLiteral("total"), m_expectedTotal}})
                                 .toJson(QJsonDocument::Compact);
    QString reason;
    // Losing the resume data is not worth stopping the download for, so a failed write is just
    // logged. A later resume then goes without the If-Range check.
    if (!ilo::writeFileSafely(partMetaPath(), bytes, &reason))
        qCWarning(lcNightCycle).noquote()
            << "cannot write the download's resume data" << partMetaPath() << "-" << reason;
}

void IloServiceInstaller::loadResumeMeta()
{
    // Cleared first so that an ETag from an earlier run cannot be paired with this part file. A
    // missing or unreadable meta file leaves it empty.
    m_resumeEtag.clear();
    if (m_resumeOffset <= 0)
        return;
    QFile meta(partMetaPath());
    if (meta.open(QIODevice::ReadOnly))
        m_resumeEtag = QJsonDocument::fromJson(meta.readAll())
                           .object()
                           .value(QLatin1String("etag"))
                           .toString();
}

void IloServiceInstaller::removeDownloadFiles()
{
    // Windows refuses to delete a file that is still open. The offset and ETag are reset along
    // with the files, so the next request asks for the whole package.
    if (m_file && m_file->isOpen())
        m_file->close();
    if (!m_partPath.isEmpty()) {
        QFile::remove(m_partPath);
        QFile::remove(partMetaPath());
    }
    m_resumeOffset = 0;
    m_resumeEtag.clear();
}

// Ends the transfer without running onDownloadFinished(), which would take the abort for a
// connection problem and retry. abort() emits finished synchronously, so m_reply is cleared and
// the signals are disconnected before it. Deletion is deferred because the caller may be a slot of
// this very reply.
void IloServiceInstaller::abortReplySilently()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = std::exchange(m_reply, nullptr);
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
}

// The manifest is a help, not a condition: on an error, a timeout or unusable JSON its fields stay
// empty and beginRequest() runs anyway.
void IloServiceInstaller::fetchManifestThenDownload()
{
    emitProgress(QStringLiteral("download"), -1, tr("Checking package information..."));
    QNetworkReply *reply = network()->get(makeRequest(versionUrl(), true));
    QTimer::singleShot(m_tuning.manifestTimeoutMs, reply, [reply] {
        if (reply->isRunning())
            reply->abort();
    });
    const quint64 generation = m_generation;
    connect(reply, &QNetworkReply::finished, this, [this, reply, generation] {
        QByteArray body;
        // At most 64 KiB are read. A longer body is cut off, no longer parses as JSON and so
        // counts as no manifest.
        if (reply->error() == QNetworkReply::NoError
            && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200)
            body = reply->read(65536);
        reply->deleteLater();
        // The run may have been cancelled, failed or replaced while the request was under way.
        // Without this test an outdated reply would start a second download on the same file.
        if (generation != m_generation || !m_busy || m_cancel)
            return;
        if (!body.isEmpty()) {
            const QJsonObject manifest = QJsonDocument::fromJson(body).object();
            m_manifestRead = !manifest.isEmpty();
            m_manifestVersion = manifest.value(QLatin1String("version")).toString();
            m_manifestSize = ilo::serviceByteCount(manifest, "size").value_or(0);
            const QByteArray sha =
                manifest.value(QLatin1String("sha256")).toString().trimmed().toLower().toLatin1();
            // fromHex() skips characters that are not hex digits, so the length tests alone are
            // not enough. 63 digits plus a "z" have 64 characters and still decode to 32 bytes;
            // encoding them again gives a different text, and the value is refused.
            if (sha.size() == 64 && QByteArray::fromHex(sha).size() == 32
                && QByteArray::fromHex(sha).toHex() == sha)
                m_manifestSha = sha;
        }
        beginRequest();
    });
}

// Issues the package request from m_resumeOffset on. The part file must already be open in the
// matching mode, and no earlier reply may be active.
void IloServiceInstaller::beginRequest()
{
    QNetworkRequest request = makeRequest(packageUrl(), true);
    m_requestBegun = true;
    if (m_watchdog)
        m_watchdog->stop();
    // While the status is 0, onReadyRead() discards data, so nothing reaches the file before
    // onHeaders() has judged the response.
    m_httpStatus = 0;
    if (m_resumeOffset <= 0) {
        emitProgress(QStringLiteral("download"), 0, tr("Connecting to the download server..."));
    } else {
        request.setRawHeader("Range", "bytes=" + QByteArray::number(m_resumeOffset) + '-');
        // With If-Range the server sends the rest (206) if the package still has this ETag, and
        // otherwise the whole package (200). onHeaders() handles both, so old and new bytes are
        // not mixed.
        if (!m_resumeEtag.isEmpty())
            request.setRawHeader("If-Range", m_resumeEtag.toLatin1());
        emitProgress(QStringLiteral("download"), -1,
                     tr("Resuming download at %1 MB...").arg(m_resumeOffset / 1048576));
    }
    m_reply = network()->get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &IloServiceInstaller::onHeaders);
    connect(m_reply, &QNetworkReply::downloadProgress, this,
            &IloServiceInstaller::onDownloadProgress);
    connect(m_reply, &QNetworkReply::readyRead, this, &IloServiceInstaller::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &IloServiceInstaller::onDownloadFinished);
    if (!m_idleTimer) {
        m_idleTimer = new QTimer(this);
        m_idleTimer->setSingleShot(true);
        connect(m_idleTimer, &QTimer::timeout, this, &IloServiceInstaller::onIdleTimeout);
    }
    // onReadyRead() restarts this timer, so it limits the silence between two arrivals and not the
    // length of the whole download.
    m_idleTimer->start(m_tuning.downloadIdleMs);
}

void IloServiceInstaller::onHeaders()
{
    if (!m_reply)
        return;
    m_httpStatus = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray etag = m_reply->rawHeader("ETag");
    if (!etag.isEmpty())
        m_serverEtag = QString::fromLatin1(etag);
    const qint64 contentLength = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (m_httpStatus == 206) {
        qint64 rangeStart = 0;
        qint64 rangeTotal = 0;
        // Appending data that starts elsewhere would corrupt the file. abort() runs
        // onDownloadFinished() before it returns, so the flag must be set first, and m_reply must
        // not be used afterwards.
        if (parseContentRange(m_reply->rawHeader("Content-Range"), &rangeStart, &rangeTotal)
            && rangeStart != m_resumeOffset) {
            m_resumeMismatch = true;
            m_reply->abort();
            return;
        }
        // Content-Range names the size of the whole package, while the Content-Length of a 206
        // counts just the remaining bytes. Without a total the two parts are added: offset 100 and
        // length 277 give 377.
        if (rangeTotal > 0)
            m_expectedTotal = rangeTotal;
        else if (m_expectedTotal < 1 && contentLength > 0)
            m_expectedTotal = m_resumeOffset + contentLength;
    } else if (m_httpStatus == 200) {
        // A 200 carries the package from its first byte although a range was asked for. The old
        // bytes must be truncated, or the new data would be appended behind them.
        if (m_resumeOffset > 0) {
            m_resumeOffset = 0;
            if (!openDownloadFile(false))
                return;
        }
        if (contentLength > 0)
            m_expectedTotal = contentLength;
    }
    m_packageLength = m_expectedTotal;
    // Saved as soon as the headers are known, so that a download broken off by the program's end
    // can still be resumed under the same ETag.
    if (m_httpStatus == 200 || m_httpStatus == 206)
        saveResumeMeta();
}

bool parseContentRange(const QByteArray &header, qint64 *start, qint64 *total)
{
    const QByteArray text = header.trimmed();
    if (!text.startsWith("bytes "))
        return false;
    const int dash = text.indexOf('-', 6);
    const int slash = text.indexOf('/', 6);
    if (dash < 0 || slash < 0 || slash < dash)
        return false;
    bool ok = false;
    const qint64 first = text.mid(6, dash - 6).trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    const QByteArray totalText = text.mid(slash + 1).trimmed();
    const qint64 all = totalText.toLongLong(&ok);
    if (start)
        *start = first;
    if (total)
        *total = (totalText == "*" || !ok) ? -1 : all;
    return true;
}

void IloServiceInstaller::onReadyRead()
{
    if (!m_reply || !m_file)
        return;
    if (m_idleTimer)
        m_idleTimer->start(m_tuning.downloadIdleMs);
    // The data is taken from the reply before the status is tested, so the text of an error page
    // is drained and does not end up in the part file.
    const QByteArray data = m_reply->readAll();
    if (m_httpStatus != 200 && m_httpStatus != 206)
        return;
    // A short write would leave a gap, since later data would follow it directly, so the run ends
    // here.
    if (m_file->write(data) < data.size()) {
        const QString errorText = m_file->errorString();
        abortReplySilently();
        fail(tr("Failed to write the downloaded data to disk:\n%1\n\nReason: %2\nThe disk may be "
                "full.")
                 .arg(nativePath(m_partPath), errorText));
    }
}

void IloServiceInstaller::onDownloadProgress(qint64 received, qint64 total)
{
    if (m_httpStatus != 0 && m_httpStatus != 200 && m_httpStatus != 206)
        return;
    // The received count covers this response alone, so the resumed bytes are added. With 100 MB
    // on disk and 88 MB received of 377 MB, done is 188 MB and the text shows 49%.
    const qint64 done = m_resumeOffset + received;
    const qint64 full =
        m_expectedTotal > 0 ? m_expectedTotal : (total > 0 ? total + m_resumeOffset : 0);
    if (full == 0) {
        emitProgress(QStringLiteral("download"), -1,
                     tr("Downloading AI service: %1 MB").arg(done / 1048576));
        return;
    }
    const double percent = qBound(0.0, double(done) / double(full) * 100.0, 100.0);
    emitProgress(QStringLiteral("download"), percent,
                 tr("Downloading AI service: %1%  (%2 / %3 MB)")
                     .arg(int(percent))
                     .arg(done / 1048576)
                     .arg(full / 1048576));
}

// This abort keeps its signals, unlike abortReplySilently(): onDownloadFinished() sees
// OperationCanceledError, which is in its transient list, and schedules a retry.
void IloServiceInstaller::onIdleTimeout()
{
    if (m_busy && !m_cancel && m_reply)
        m_reply->abort();
}

// Returns true if another attempt is planned, in which case the run stays busy. On false nothing
// has been reported yet, and the caller has to call fail(). start() resets the count, so the limit
// applies to the whole run and not to failures in a row.
bool IloServiceInstaller::scheduleRetry(const QString &reason)
{
    if (m_cancel)
        return false;
    ++m_retryCount;
    if (m_retryCount > m_tuning.downloadMaxRetries)
        return false;
    // The pause grows linearly: with a step of 2000 ms the attempts wait 2, 4 and 6 seconds.
    const int delay = m_retryCount * m_tuning.downloadRetryStepMs;
    emitProgress(QStringLiteral("download"), -1,
                 tr("Connection problem (%1). Retrying in %2 s... (%3/%4)")
                     .arg(reason)
                     .arg(delay / 1000.0)
                     .arg(m_retryCount)
                     .arg(m_tuning.downloadMaxRetries));
    const QFileInfo part(m_partPath);
    // Taken from the file on disk, so the file has to be flushed and closed before this call, as
    // onDownloadFinished() does.
    m_resumeOffset = part.exists() ? part.size() : 0;
    // The part file holds the bytes of the last response: it is resumed only if the package
    // still has that response's ETag.
    if (m_resumeOffset > 0 && !m_serverEtag.isEmpty())
        m_resumeEtag = m_serverEtag;
    else if (m_resumeOffset <= 0)
        m_resumeEtag.clear();
    const quint64 generation = m_generation;
    QTimer::singleShot(delay, this, [this, generation] {
        if (!m_busy || m_cancel || generation != m_generation)
            return;
        if (openDownloadFile(m_resumeOffset > 0))
            beginRequest();
    });
    return true;
}

// Decides between extraction, retry and failure, and the order of the tests matters. Cancelling
// and a resume mismatch both abort the reply and would otherwise pass for network errors; the HTTP
// status comes before the error code because Qt also reports an error for a status such as 404 or
// 416.
void IloServiceInstaller::onDownloadFinished()
{
    if (!m_reply)
        return;
    if (m_idleTimer)
        m_idleTimer->stop();
    QNetworkReply *reply = std::exchange(m_reply, nullptr);
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = reply->errorString();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Data that arrived with the finish.
    if (m_file && m_file->isOpen() && (status == 200 || status == 206) && !m_resumeMismatch)
        m_file->write(reply->readAll());
    reply->deleteLater();
    bool flushFailed = false;
    if (m_file && m_file->isOpen()) {
        // Buffered data must be on disk before the size of the part file is compared below.
        flushFailed = !m_file->flush();
        m_file->close();
    }
    if (m_cancel) {
        cleanupPartial();
        m_busy = false;
        emit finished(false, QStringLiteral("Cancelled"));
        return;
    }
    if (flushFailed) {
        fail(tr("Failed to write the downloaded data to disk:\n%1\n\nThe disk may be full.")
                 .arg(nativePath(m_partPath)));
        return;
    }
    if (m_resumeMismatch) {
        m_resumeMismatch = false;
        // The part file does not fit what the server sends, so it is deleted and the retry begins
        // at byte 0.
        removeDownloadFiles();
        if (!scheduleRetry(QStringLiteral("resume position mismatch")))
            fail(tr("The download could not be resumed. Please try again."));
        return;
    }
    const qint64 partSize = QFileInfo(m_partPath).exists() ? QFileInfo(m_partPath).size() : 0;
    if (status == 416) {
        // 416 means that nothing lies beyond the requested offset. A part file of exactly the
        // manifest's size is therefore already whole: at 395313152 of 395313152 bytes there is
        // nothing left to fetch. Any other size marks a stale file, which is deleted.
        if (m_manifestSize > 0 && m_manifestSize == partSize) {
            m_expectedTotal = partSize;
            m_packageLength = partSize;
            startExtraction();
            return;
        }
        removeDownloadFiles();
        if (!scheduleRetry(QStringLiteral("stale partial download")))
            fail(tr("The download could not be completed. Please try again."));
        return;
    }
    if (status != 0 && status != 200 && status != 206) {
        // Server errors from 500 up may pass and are retried while attempts remain; a 404, for
        // instance, fails at once.
        if (status >= 500 && scheduleRetry(QStringLiteral("server error %1").arg(status)))
            return;
        fail(tr("The download server returned an error (HTTP %1).\n\nThe AI service package "
                "could not be downloaded. Please try again later.\n\nAddress:\n%2")
                 .arg(status)
                 .arg(packageUrl().toString()));
        return;
    }
    if (error != QNetworkReply::NoError) {
        // Errors that may go away by themselves. Others, such as an unknown host or a refused
        // connection, end the run at once, but the part file stays for the next start().
        static const QList<QNetworkReply::NetworkError> transient = {
            QNetworkReply::RemoteHostClosedError,     QNetworkReply::TimeoutError,
            QNetworkReply::OperationCanceledError,    QNetworkReply::TemporaryNetworkFailureError,
            QNetworkReply::NetworkSessionFailedError, QNetworkReply::UnknownNetworkError,
            QNetworkReply::ProxyTimeoutError};
        if (transient.contains(error) && scheduleRetry(errorText))
            return;
        fail(tr("Download failed: %1").arg(errorText));
        return;
    }
    if (status == 0) {
        if (!scheduleRetry(QStringLiteral("no HTTP status")))
            fail(tr("The download server sent an invalid response."));
        return;
    }
    // The size from the response headers goes before the manifest's. A file that is too short is
    // kept and resumed, while one that is too long cannot be mended by resuming and is deleted.
    const qint64 expected = m_expectedTotal >= 1 ? m_expectedTotal : m_manifestSize;
    if (expected > 0 && partSize < expected) {
        if (!scheduleRetry(QStringLiteral("incomplete transfer")))
            fail(tr("The download is incomplete (%1 of %2 MB). Please try again.")
                     .arg(partSize / 1048576)
                     .arg(expected / 1048576));
        return;
    }
    if (expected > 0 && partSize > expected) {
        removeDownloadFiles();
        if (!scheduleRetry(QStringLiteral("download size mismatch")))
            fail(tr("The downloaded package has an unexpected size and was deleted. Please try "
                    "again."));
        return;
    }
    // If neither source named a size, a file of at least 1 MiB is taken as a real package;
    // anything smaller counts as no data.
    if (expected > 0 || partSize >= 1048576) {
        startExtraction();
        return;
    }
    if (!scheduleRetry(QStringLiteral("transfer produced no data")))
        fail(tr("The download did not complete; no data was received."));
}

// Who reports the cancellation depends on the phase. With an active reply, abort() runs
// onDownloadFinished(), which cleans up and emits finished. With a running worker, just the flag
// is set here. During the manifest request or a retry delay this method does both itself, and the
// waiting lambda later finds m_busy cleared.
void IloServiceInstaller::cancel()
{
    if (!m_busy)
        return;
    m_cancel = true;
    if (m_idleTimer)
        m_idleTimer->stop();
    if (m_watchdog)
        m_watchdog->stop();
    if (m_reply) {
        m_reply->abort();
        return;
    }
    if (m_worker && m_worker->isRunning())
        return;
    cleanupPartial();
    m_busy = false;
    emit finished(false, QStringLiteral("Cancelled"));
}

// The common end of a failed run. The part file and its resume data are kept, so a later start()
// can continue from them; cleanupPartial() is the one that deletes them.
void IloServiceInstaller::fail(const QString &message)
{
    if (m_idleTimer)
        m_idleTimer->stop();
    if (m_watchdog)
        m_watchdog->stop();
    if (m_file) {
        if (m_file->isOpen()) {
            m_file->flush();
            m_file->close();
        }
        // Deletion is deferred because the call may come from a method that is still working with
        // this file, such as onReadyRead().
        m_file->deleteLater();
        m_file = nullptr;
    }
    abortReplySilently();
    // Cleared before finished is emitted, so that a slot connected to the signal can call start()
    // again directly.
    m_busy = false;
    qCWarning(lcNightCycle) << "AI service installation failed:" << message;
    emit finished(false, message);
}

// Used for cancelled runs: unlike fail() it deletes the partial download, so the next start()
// begins at byte 0. The file is closed first so that its removal can succeed.
void IloServiceInstaller::cleanupPartial()
{
    if (m_file) {
        m_file->close();
        m_file->deleteLater();
        m_file = nullptr;
    }
    removeDownloadFiles();
    if (!m_installRoot.isEmpty())
        removeSetAsideFolders(m_installRoot);
}

#include "moc_iloserviceinstaller.cpp"
