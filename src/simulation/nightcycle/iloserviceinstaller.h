#pragma once

// Downloads, verifies and installs the AI service package below a per-user folder.
// A run reports through progress(stage, percent, message) and exactly one finished(success,
// error). The download resumes a partial file with Range/If-Range, retries transient failures,
// and the package is installed only when its SHA-256 matches the server's manifest. Archive
// entries that would leave the staging folder are refused.
//
// The package server is the setting "nightCycle/serviceServer" (a base URL; the fixed paths are
// appended). Empty disables update checks and downloads without opening a socket; plain HTTP is
// accepted only for a loopback host.

#include "simulation/nightcycle/nightcycletuning.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <functional>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QThread;
class QTimer;
// Reads "bytes <start>-<end>/<total>"; total is -1 for "*".
bool parseContentRange(const QByteArray &header, qint64 *start, qint64 *total);

class IloServiceInstaller : public QObject
{
    Q_OBJECT

public:
    using UpdateCallback = std::function<void(bool updateAvailable, const QString &sizeText)>;

    static constexpr const char *kAppFolderName = "Halvora ILO";
    static constexpr const char *kServiceFolder = "IloAIService";
    static constexpr const char *kServiceExe = "IloAIService";
    static constexpr const char *kVersionPath = "/UpdateFiles/ilo/Day2NightAIModel/IloAIService.version.json";
    static constexpr const char *kPackagePath = "/UpdateFiles/ilo/Day2NightAIModel/IloAIService.zip";
    static constexpr const char *kUserAgent = "HalvoraILO/NightCycle";
    static constexpr const char *kServerSetting = "nightCycle/serviceServer";
    static constexpr qint64 kChunk = 1048576;
    static constexpr qint64 kNeedBytes = 1835008000;

    explicit IloServiceInstaller(QObject *parent = nullptr,
                                 const ilo::NightCycleTuning &tuning = ilo::NightCycleTuning());
    ~IloServiceInstaller() override;

    // The configured package server, or an empty URL when none is set or it is not acceptable
    // (not HTTPS and not loopback).
    static QUrl serverBase();
    static bool isServerConfigured() { return !serverBase().isEmpty(); }
    static QUrl versionUrl();
    static QUrl packageUrl();

    static bool isDirWritable(const QString &dir);
    static QString preferredInstallRoot();
    static QStringList legacyInstallRoots();
    static bool isCompleteInstall(const QString &root);
    static bool isPayloadComplete(const QString &serviceFolder);
    static QString installRoot();
    static QString serviceDir();
    static bool isInstalled();
    static QString packageInfoPath();
    static QString downloadDir();
    QString stagingRoot() const;
    QString partMetaPath() const;
    void checkForUpdate(UpdateCallback callback);
    void headFallbackCheck(const QString &installedEtag, qint64 installedLength,
                           UpdateCallback callback);
    static QString approxDownloadText();
    static QString approxInstalledText();
    // The text shown when no package server is configured.
    static QString notSetUpText();
    bool isBusy() const { return m_busy; }

    void start();
    void cancel();

    static bool verifyArchive(const QString &zipPath, qint64 receivedTotal, qint64 expectedSize,
                              const QByteArray &expectedSha256Hex, QString *error,
                              const std::atomic<bool> *cancelFlag = nullptr,
                              const std::function<void(double, const QString &)> &report = {});
    static bool extractArchive(const QString &zipPath, const QString &destFolder, QString *error,
                               const std::atomic<bool> *cancelFlag = nullptr,
                               const std::function<void(double, const QString &)> &report = {});
    static bool writePackageInfo(const QString &path, const QString &etag, qint64 length,
                                 const QString &version, const QByteArray &sha256Hex,
                                 QString *reason = nullptr);
    // The service folder, its staging folder and the folder set aside during a swap are folders
    // the program replaces or empties (platform/writtenentries.h): each lists what the program
    // wrote there, and a file the user put there stays. A folder an earlier version made has no
    // such list; the package's own entries (the program, package_info.json, whatever else a new
    // package holds at its top, and of its "_internal" runtime folder what was there when the
    // earlier version registered the package, by package_info.json's time) are then taken as
    // the program's, so an update takes it over without keeping copies of the old package, and
    // any other entry (a file the user put into "_internal" later too) stays as the user's.
    //
    // Replaces the service folder `destination` by `source` (both below the install root):
    // `source` is listed as the program's, the old folder is set aside and put back when the new
    // one cannot be moved in; what the user put into the old folder moves on into the new one.
    // Empty on success, else the error text.
    static QString swapServiceFolder(const QString &source, const QString &destination);
    // Removes the program's entries of a service folder (an unlisted one as above); the folder
    // goes when nothing else is left in it. True when none of the program's entries stays.
    static bool removeServiceFiles(const QString &serviceFolder);
    // What removeServiceFiles would remove of a service folder and what would stay there (files
    // and their bytes); an unlisted folder is taken over first, as there.
    struct ServiceFiles {
        qint64 files = 0;
        qint64 bytes = 0;
        qint64 keptFiles = 0;
        qint64 keptBytes = 0;
    };
    static ServiceFiles serviceFilesOf(const QString &serviceFolder);
    // Empties the staging folder and the "<service folder>.old-*" folders an earlier version
    // left in root, as above: what the program wrote goes, anything else stays.
    static void removeSetAsideFolders(const QString &root);
    // Lists the package's own entries of an unlisted folder (as above) as the program's; a folder
    // with a list is left as it is. `packageNames` adds top-level names a new package holds.
    static void adoptUnlistedServiceFolder(const QString &folder,
                                           const QStringList &packageNames = {});

signals:
    void progress(const QString &stage, double percent, const QString &message);
    void finished(bool success, const QString &error);

private slots:
    void onDownloadProgress(qint64 received, qint64 total);
    void onReadyRead();
    void onDownloadFinished();
    void onIdleTimeout();

private:
    QNetworkAccessManager *network();
    bool openDownloadFile(bool append);
    void saveResumeMeta();
    void loadResumeMeta();
    void removeDownloadFiles();
    void abortReplySilently();
    void fetchManifestThenDownload();
    void beginRequest();
    void onHeaders();
    bool scheduleRetry(const QString &reason);
    static bool hasFreeSpace(const QString &path, qint64 bytes);
    void cleanupPartial();
    void fail(const QString &message);
    void startExtraction();
    void onExtractionDone(int result, const QString &error, const QString &staging);
    void finishInstall();
    void onWatchdog();
    void emitProgress(const QString &stage, double percent, const QString &message);

    ilo::NightCycleTuning m_tuning;
    QNetworkAccessManager *m_network = nullptr;
    QNetworkReply *m_reply = nullptr;
    QFile *m_file = nullptr;
    QString m_installRoot;
    QString m_partPath;
    QString m_serverEtag;
    QString m_resumeEtag;
    qint64 m_packageLength = 0;
    bool m_busy = false;
    QString m_manifestVersion;
    qint64 m_manifestSize = 0;
    QByteArray m_manifestSha;
    bool m_manifestRead = false;
    int m_httpStatus = 0;
    bool m_resumeMismatch = false;
    quint64 m_generation = 0;
    std::atomic<bool> m_cancel{false};
    qint64 m_resumeOffset = 0;
    qint64 m_expectedTotal = 0;
    int m_retryCount = 0;
    QTimer *m_idleTimer = nullptr;
    QThread *m_worker = nullptr;
    QTimer *m_watchdog = nullptr;
    bool m_requestBegun = false;
};
