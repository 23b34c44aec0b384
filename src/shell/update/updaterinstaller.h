#pragma once

// Installing the separate updater program: a worker thread downloads the updater package from
// the download server, checks its SHA-256 against the digest the update check announced,
// unpacks it safely, replaces the updater folder beside the program with it, starts the updater
// and asks the program to quit. A program folder that is not writable cannot be updated from
// here (there is no elevation prompt on this platform): the thread reports elevationFailed.

#include <QByteArray>
#include <QString>
#include <QThread>
#include <QUrl>

// Folder operations shared by the worker thread and the "--apply-update" hand-over mode.
class ElevatedUpdateApplier
{
public:
    // Whether a file can be created in the folder (tested by writing and removing one).
    static bool IsDirWritable(const QString &folder);
    // Copies the tree; hidden entries are left out. Stops at the first failure.
    static bool CopyDirectoryRecursive(const QString &source, const QString &target);
    // Puts a copy of the source in place of the target folder through ilo::replaceWrittenFolder:
    // what the program did not write in the previous target is carried into the new one. A
    // target an earlier version made (no list of what the program wrote) is taken over: its
    // entries at the paths the copy holds are the program's.
    static bool ReplaceWithCopy(const QString &source, const QString &target,
                                QString *error = nullptr);
    // Replaces the target folder by a copy of the source and starts the updater in it (detached).
    static bool ApplyAndLaunch(const QString &source, const QString &target);
    // <updater folder>/updater/update
    static QString updaterProgram(const QString &updaterFolder);
};

// Removes what an installed update leaves behind in Documents/IloV2: of the folder "updater",
// what the program wrote there (ilo::emptyWrittenFolder), and the release notes of the version
// before.
void cleanupAfterUpdate(const QString &documentsFolder);

class updateUpdaterThread : public QThread
{
    Q_OBJECT

public:
    // How long the end of the program waits for the thread once its download was given up.
    static constexpr int kEndWaitMs = 10000;
    static constexpr const char *kPackagePath =
        "/UpdateFiles/ilo/last_versionFiles/HalvoraILOUpdater/updater.zip";

    struct Job {
        QUrl packageUrl;             // empty: nothing is downloaded
        QByteArray expectedSha256;   // hex digest announced by the update check; empty refuses
        QString temporaryFolder;     // Documents/IloV2/UpdateTemp (each run unpacks into a folder of its own in it)
        QString updaterFolder;       // <program folder>/HalvoraIloUpdater
        QString programFolder;
        QString documentsFolder;
        int downloadTimeoutMs = 120000;
        qint64 maxPackageBytes = 256LL * 1024 * 1024;
        qint64 maxUnpackedBytes = 1024LL * 1024 * 1024;
    };

    // The job for this installation: the package from the setting "update/downloadServer".
    static Job defaultJob(const QByteArray &expectedSha256);

    explicit updateUpdaterThread(const Job &job, QObject *parent = nullptr);
    ~updateUpdaterThread() override;

    // Why the last run ended without handing over (for the log); empty after a hand-over.
    QString failureReason() const { return m_failure; }

signals:
    // 5 at the start, 5..75 while downloading, 75 unpacked, 100 while handing over.
    void progressChanged(int value);
    void requestAppQuit();
    void elevationFailed(const QString &reason);

protected:
    void run() override;

private:
    bool downloadAndExtractZip(const QUrl &url, const QString &folder);
    // Copies the unpacked package in `source` over the updater folder and starts the updater.
    void replaceUpdaterAndLaunch(const QString &source);
    bool copyDirectory(const QString &source, const QString &target);
    void fail(const QString &reason);

    Job m_job;
    QString m_failure;
};
