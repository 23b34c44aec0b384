#include "updaterinstaller.h"

#include "core/util/ziparchive.h"
#include "shell/update/releasenotes.h"
#include "platform/ilolog.h"
#include "platform/processend.h"
#include "platform/programfolders.h"
#include "platform/safewrite.h"
#include "platform/stagingentries.h"
#include "platform/writtenentries.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

bool ElevatedUpdateApplier::IsDirWritable(const QString &folder)
{
    // A file of a name of its own, made new and taken away again: no file of the folder is
    // emptied or removed by the test.
    return ilo::staging::canWriteIn(folder);
}

bool ElevatedUpdateApplier::CopyDirectoryRecursive(const QString &source, const QString &target)
{
    const QDir from(source);
    if (!from.exists())
        return false;
    if (!QDir().mkpath(target))
        return false;
    const QFileInfoList entries =
        from.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        const QString to = QDir(target).filePath(entry.fileName());
        if (entry.isDir() && !entry.isSymLink()) {
            if (!CopyDirectoryRecursive(entry.absoluteFilePath(), to))
                return false;
            continue;
        }
        if (!ilo::copyFileSafely(entry.absoluteFilePath(), to))
            return false;
    }
    return true;
}

QString ElevatedUpdateApplier::updaterProgram(const QString &updaterFolder)
{
    return QDir(updaterFolder).filePath(QStringLiteral("updater/update"));
}

namespace {

// An updater folder an earlier version put in place holds no list of what the program wrote
// there. What the new updater holds at the same paths is the earlier updater's and goes as the
// folder is replaced, instead of staying beside the new files as "(2)" copies; anything else in
// it stays as the user's.
void takeOverEarlierUpdater(const QString &target, const QString &prepared)
{
    const QDir earlier(target);
    if (!QFileInfo(target).isDir() || QFileInfo::exists(earlier.filePath(QLatin1String(ilo::kWrittenListName))))
        return;
    const QDir next(prepared);
    QStringList same;
    QDirIterator it(prepared, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString relative = next.relativeFilePath(entry.absoluteFilePath());
        if (relative == QLatin1String(ilo::kWrittenListName))
            continue;
        const QFileInfo old(earlier.filePath(relative));
        if (old.exists() && !old.isSymLink() && old.isDir() == entry.isDir())
            same.append(relative);
    }
    QString why;
    if (!ilo::recordWrittenEntriesAlone(target, same, &why))
        qWarning() << "could not take over the earlier updater in" << target << why;
}

} // namespace

bool ElevatedUpdateApplier::ReplaceWithCopy(const QString &source, const QString &target,
                                            QString *error)
{
    // The copy is made beside the updater folder and takes its place once complete; what the
    // program did not put in the previous folder (the updater's own files, a user's) goes on
    // into the new one.
    QDir().mkpath(QFileInfo(target).absolutePath());
    ilo::ScratchFolder prepared(target + QStringLiteral("-XXXXXX"));
    if (!prepared.isValid()) {
        if (error)
            *error = prepared.errorString();
        return false;
    }
    const bool copied = CopyDirectoryRecursive(source, prepared.path());
    prepared.record();
    if (!copied) {
        if (error)
            *error = QStringLiteral("could not copy %1 to %2").arg(source, prepared.path());
        return false;
    }
    takeOverEarlierUpdater(target, prepared.path());
    if (!ilo::replaceWrittenFolder(target, prepared.path(), error))
        return false;
    prepared.release();
    return true;
}

bool ElevatedUpdateApplier::ApplyAndLaunch(const QString &source, const QString &target)
{
    if (!ReplaceWithCopy(source, target))
        return false;
    QFile file(updaterProgram(target));
    if (file.exists())
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    const QFileInfo program(file.fileName());
    if (!program.isFile() || !program.isExecutable())
        return false;
    return QProcess::startDetached(program.absoluteFilePath(), {});
}

void cleanupAfterUpdate(const QString &documentsFolder)
{
    if (documentsFolder.isEmpty()) {
        qWarning() << "cleanupAfterUpdate: the documents folder is unknown";
        return;
    }
    const QDir ilo(QDir(documentsFolder).filePath(QStringLiteral("IloV2")));
    if (!ilo.exists()) {
        qCInfo(lcShell) << "cleanupAfterUpdate: nothing to clean in" << ilo.path();
        return;
    }
    // Only what the program itself wrote there goes; anything else in it stays.
    const QString updater = ilo::leftUpdaterFolder(documentsFolder);
    if (!ilo::emptyWrittenFolder(updater))
        qCInfo(lcShell) << "cleanupAfterUpdate: what the program did not write stays in" << updater;
    QFile notes(ilo.filePath(QStringLiteral("releaseNotes.txt")));
    if (notes.exists() && !notes.remove())
        qWarning() << "cleanupAfterUpdate: could not remove" << notes.fileName()
                   << notes.errorString();
}

updateUpdaterThread::Job updateUpdaterThread::defaultJob(const QByteArray &expectedSha256)
{
    Job job;
    job.packageUrl =
        ReleaseNotes::serverUrl(ReleaseNotes::downloadServer(), QLatin1String(kPackagePath));
    job.expectedSha256 = expectedSha256;
    job.documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    job.temporaryFolder = ilo::updateStagingFolder(job.documentsFolder);
    job.programFolder = QCoreApplication::applicationDirPath();
    job.updaterFolder = job.programFolder + QStringLiteral("/HalvoraIloUpdater");
    return job;
}

updateUpdaterThread::updateUpdaterThread(const Job &job, QObject *parent)
    : QThread(parent), m_job(job)
{
}

updateUpdaterThread::~updateUpdaterThread()
{
    // A download under way is given up at once; the steps after it (unpacking and copying a
    // package of bounded size) finish before the object goes. Only the program's end deletes a
    // running thread, after the main window has written its files: when the thread still runs
    // after the bound, the process ends without it.
    requestInterruption();
    if (!wait(QDeadlineTimer(kEndWaitMs)))
        ilo::platform::endProcessNow(
            QStringLiteral("The updater download did not stop within %1 ms; the program ends "
                           "without waiting for it.")
                .arg(kEndWaitMs));
}

void updateUpdaterThread::fail(const QString &reason)
{
    m_failure = reason;
    std::fprintf(stderr, "updater: %s\n", qPrintable(reason));
}

void updateUpdaterThread::run()
{
    m_failure.clear();
    // The package is unpacked into a folder of its own, made for this run and taken away when
    // it ends: nothing else in the temporary folder is touched.
    QDir().mkpath(m_job.temporaryFolder);
    ilo::ScratchFolder package(
        QDir(m_job.temporaryFolder).filePath(QStringLiteral("package-XXXXXX")));
    if (!package.isValid()) {
        fail(QStringLiteral("no folder for the package in %1: %2")
                 .arg(m_job.temporaryFolder, package.errorString()));
        return;
    }
    emit progressChanged(5);
    const bool unpacked = downloadAndExtractZip(m_job.packageUrl, package.path());
    // What it unpacked is listed, so the end of the run takes exactly that away.
    package.record();
    if (!unpacked)
        return;
    if (isInterruptionRequested()) {
        fail(QStringLiteral("the program ends; the updater is not installed"));
        return;
    }
    emit progressChanged(75);
    replaceUpdaterAndLaunch(package.path());
}

bool updateUpdaterThread::downloadAndExtractZip(const QUrl &url, const QString &folder)
{
    if (url.isEmpty() || !url.isValid()) {
        fail(QStringLiteral("no download server is set"));
        return false;
    }
    if (m_job.expectedSha256.isEmpty()) {
        fail(QStringLiteral("the update check announced no SHA-256 for the updater package"));
        return false;
    }
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setTransferTimeout(m_job.downloadTimeoutMs);
    QNetworkReply *reply = manager.get(request);
    bool tooLarge = false;
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [this, reply, &tooLarge](qint64 received, qint64 total) {
                if (received > m_job.maxPackageBytes || total > m_job.maxPackageBytes) {
                    tooLarge = true;
                    reply->abort();
                    return;
                }
                if (total > 0)
                    emit progressChanged(5 + int(double(received) / double(total) * 70.0));
            });
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The end of the program gives the download up (see the destructor).
    QTimer interruption;
    connect(&interruption, &QTimer::timeout, reply, [this, reply] {
        if (isInterruptionRequested())
            reply->abort();
    });
    interruption.start(50);
    if (!reply->isFinished() && !isInterruptionRequested())
        loop.exec();
    if (isInterruptionRequested() && !reply->isFinished())
        reply->abort();
    const QByteArray body = reply->readAll();
    const bool ok = reply->error() == QNetworkReply::NoError && !tooLarge;
    const QString errorText = reply->errorString();
    delete reply;
    if (!ok) {
        fail(tooLarge ? QStringLiteral("the updater package is larger than %1 bytes")
                            .arg(m_job.maxPackageBytes)
                      : QStringLiteral("download failed: %1").arg(errorText));
        return false;
    }
    const QByteArray digest = QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
    if (digest != m_job.expectedSha256.trimmed().toLower()) {
        fail(QStringLiteral("the updater package does not match its SHA-256; nothing is unpacked"));
        return false;
    }
    const QString zipPath = QDir(folder).filePath(QStringLiteral("updater.zip"));
    QString reason;
    if (!ilo::writeFileSafely(zipPath, body, &reason)) {
        fail(QStringLiteral("cannot write %1: %2").arg(zipPath, reason));
        return false;
    }
    ilo::ZipExtraction options;
    options.maxTotalBytes = m_job.maxUnpackedBytes;
    QString error;
    const bool unpacked = ilo::extractZipArchive(zipPath, folder, options, &error);
    QFile::remove(zipPath);
    if (!unpacked) {
        fail(QStringLiteral("the updater package could not be unpacked: %1").arg(error));
        return false;
    }
    return true;
}

bool updateUpdaterThread::copyDirectory(const QString &source, const QString &target)
{
    if (!ElevatedUpdateApplier::CopyDirectoryRecursive(source, target)) {
        fail(QStringLiteral("could not copy %1 to %2").arg(source, target));
        return false;
    }
    return true;
}

void updateUpdaterThread::replaceUpdaterAndLaunch(const QString &source)
{
    const QString target = m_job.updaterFolder;
    if (!ElevatedUpdateApplier::IsDirWritable(m_job.programFolder)) {
        fail(QStringLiteral("the program folder is not writable"));
        emit elevationFailed(tr("Update could not be applied: administrator confirmation was "
                                "declined or the elevated relaunch failed."));
        return;
    }
    QString reason;
    if (!ElevatedUpdateApplier::ReplaceWithCopy(source, target, &reason)) {
        fail(QStringLiteral("could not put the updater in place at %1: %2").arg(target, reason));
        return;
    }
    cleanupAfterUpdate(m_job.documentsFolder);
    emit progressChanged(100);

    QFile program(ElevatedUpdateApplier::updaterProgram(target));
    if (!program.exists()) {
        fail(QStringLiteral("the updater program is missing: %1").arg(program.fileName()));
        return;
    }
    // The package comes from a zip archive, which keeps no file modes.
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    if (!QProcess::startDetached(program.fileName(), {})) {
        fail(QStringLiteral("the updater program could not be started: %1").arg(program.fileName()));
        return;
    }
    std::fprintf(stdout, "updater: started %s\n", qPrintable(program.fileName()));
    emit requestAppQuit();
}

#include "moc_updaterinstaller.cpp"
