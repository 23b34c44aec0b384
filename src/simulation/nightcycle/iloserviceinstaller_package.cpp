// Verification, extraction and installation of a downloaded AI service package.

#include "simulation/nightcycle/iloserviceinstaller.h"

#include "simulation/nightcycle/nightcyclelog.h"

#include "core/util/ziparchive.h"
#include "platform/filemessages.h"
#include "platform/safewrite.h"
#include "platform/writtenentries.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <zip.h>

#include <cstdio>
#include <vector>

namespace {

// Turns a downloaded package file into an installed service folder. A worker thread checks size,
// SHA-256 and ZIP structure and unpacks into a staging folder; the object's own thread then checks
// the payload, registers it and swaps it with the old folder. startExtraction, onExtractionDone
// and finishInstall follow each other in that order and share the manifest members, m_cancel and
// m_busy. A list kept in each folder tells the program's entries from the user's, and a folder
// without one is taken over before it is emptied or replaced, because both go by that list.
QString nativePackagePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Every entry below folder (files and folders, hidden ones too), relative to it, the program's
// list left out.
QSet<QString> entriesBelow(const QString &folder)
{
    QSet<QString> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir top(folder);
    while (it.hasNext()) {
        const QString relative = top.relativeFilePath(it.next());
        // Only the list at the top of the folder is left out; a file of that name in a subfolder
        // has a longer relative path and counts as an entry.
        if (relative != QLatin1String(ilo::kWrittenListName))
            entries.insert(relative);
    }
    return entries;
}

// Lists what appeared below folder since `before` as the program's.
void recordNewEntries(const QString &folder, const QSet<QString> &before)
{
    // A set difference: with {a} before and {a, b, b/c} now, b and b/c are recorded. An entry that
    // was there before stays out, even when the unpacking overwrote it.
    QStringList added;
    for (const QString &entry : entriesBelow(folder))
        if (!before.contains(entry))
            added.append(entry);
    QString why;
    if (!added.isEmpty() && !ilo::recordWrittenEntries(folder, added, &why))
        qCWarning(lcNightCycle) << "could not list what was unpacked into" << folder << why;
}

bool isListed(const QString &folder)
{
    return QFileInfo::exists(QDir(folder).filePath(QLatin1String(ilo::kWrittenListName)));
}

// An unlisted folder an earlier version left: the given top-level entries are the program's.
void adoptUnlisted(const QString &folder, const QStringList &names)
{
    // A folder that has its list is left alone, since a later choice by name could claim entries
    // the user has added in the meantime.
    if (!QFileInfo(folder).isDir() || isListed(folder))
        return;
    QStringList present;
    for (const QString &name : names)
        if (!name.isEmpty() && QFileInfo::exists(QDir(folder).filePath(name)))
            present.append(name);
    QString why;
    if (!ilo::recordWrittenEntries(folder, present, &why))
        qCWarning(lcNightCycle) << "could not take over" << folder << why;
}

// When an entry came into its folder: its birth where the file system keeps one, else the last
// change of its metadata (a copy or a move into the folder is one; the modification time a copy
// may keep is not).
QDateTime arrivalOf(const QFileInfo &entry)
{
    const QDateTime birth = entry.birthTime();
    // A file copied in at 12:05 that keeps a modification time from last year thus arrives at
    // 12:05.
    return birth.isValid() ? birth : entry.metadataChangeTime();
}

// The runtime folder of a service folder an earlier version installed: the entries that are the
// package's, one by one. An install registers the package (package_info.json) after it unpacked
// it, so the files that came in no later are the package's and a file the user put there
// afterwards is the user's; its folders are the program's (one that holds a file of the user's
// stays with it). Without a registration nothing tells them apart: the whole folder is the
// package's, as the rest of the package is.
QStringList unlistedRuntimeEntries(const QString &folder)
{
    const QDir service(folder);
    const QString runtime = QStringLiteral("_internal");
    const QFileInfo top(service.filePath(runtime));
    if (!top.isDir() || top.isSymLink())
        return {};
    const QFileInfo registration(service.filePath(QStringLiteral("package_info.json")));
    const QDateTime registered = registration.isFile() ? registration.lastModified() : QDateTime();
    QStringList package{runtime};
    QDirIterator it(top.absoluteFilePath(),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        // With package_info.json written at 12:00, a file that arrived at 11:58 is the package's
        // and one from 12:05 is left out; an equal time still counts as the package's. Real
        // folders pass without the time test, a linked folder is judged by its time like a file.
        if (!registered.isValid() || (entry.isDir() && !entry.isSymLink())
            || arrivalOf(entry) <= registered)
            package.append(service.relativeFilePath(entry.absoluteFilePath()));
    }
    return package;
}

// The staging folder, emptied of what the program unpacked there (an earlier version's too).
void emptyStaging(const QString &staging)
{
    adoptUnlisted(staging, {QLatin1String(IloServiceInstaller::kServiceFolder)});
    if (!ilo::emptyWrittenFolder(staging))
        qCDebug(lcNightCycle) << "entries not written by the program stay in" << staging;
}

QString damagedText(const QString &detail)
{
    return IloServiceInstaller::tr(
               "The downloaded AI service package is damaged or incomplete, so it was not "
               "installed.\n\nDetails: %1\n\nThe damaged file has been deleted. Please try again; "
               "the package will be downloaded again.")
        .arg(detail);
}

} // namespace

// Runs the cheap checks first and hashes the file only when the sizes agree and a checksum is
// given. The archive is opened last, so libzip parses only bytes that match the manifest's
// checksum. It uses no members, which lets it run on the worker thread. False with *error left
// untouched means cancelled.
bool IloServiceInstaller::verifyArchive(const QString &zipPath, qint64 receivedTotal,
                                        qint64 expectedSize, const QByteArray &expectedSha256Hex,
                                        QString *error, const std::atomic<bool> *cancelFlag,
                                        const std::function<void(double, const QString &)> &report)
{
    const auto setError = [error](const QString &text) {
        if (error)
            *error = text;
    };
    const QFileInfo info(zipPath);
    if (!info.isFile()) {
        setError(QStringLiteral("the downloaded file is missing"));
        return false;
    }
    const qint64 size = info.size();
    // A total of 0 or less means unknown and skips this test. With 500 bytes announced and 480 on
    // disk, the file is refused here.
    if (receivedTotal > 0 && receivedTotal != size) {
        setError(QStringLiteral("size mismatch (%1 bytes received, %2 expected)")
                     .arg(size)
                     .arg(receivedTotal));
        return false;
    }
    // Nothing is installed without a checksum from a manifest that describes this download.
    if (expectedSha256Hex.isEmpty()) {
        setError(QStringLiteral("the package manifest is missing or gives no SHA-256"));
        return false;
    }
    // Tells a manifest for another package from a short file: 500 bytes were announced and
    // received, but the manifest says 520.
    if (expectedSize > 0 && receivedTotal > 0 && receivedTotal != expectedSize) {
        setError(QStringLiteral("the package manifest does not describe this download "
                                "(%1 bytes announced, %2 in the manifest)")
                     .arg(receivedTotal)
                     .arg(expectedSize));
        return false;
    }
    // Still needed when no total was announced: receivedTotal 0, size 480 and 500 in the manifest
    // pass the tests above and stop here.
    if (expectedSize > 0 && size != expectedSize) {
        setError(QStringLiteral("size mismatch (%1 bytes received, %2 expected)")
                     .arg(size)
                     .arg(expectedSize));
        return false;
    }
    QFile file(zipPath);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(QStringLiteral("the downloaded file could not be read"));
        return false;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    std::vector<char> buffer(static_cast<size_t>(kChunk));
    qint64 done = 0;
    int lastPercent = -1;
    for (;;) {
        // Looked at once per chunk, so a cancel waits for one chunk at most. No error text is set;
        // the caller tells a cancel from damage by the flag.
        if (cancelFlag && cancelFlag->load())
            return false;
        const qint64 got = file.read(buffer.data(), kChunk);
        if (got < 0) {
            setError(QStringLiteral("the downloaded file could not be read"));
            return false;
        }
        if (got == 0)
            break;
        hash.addData(QByteArrayView(buffer.data(), got));
        done += got;
        // For a file of 4 MiB the 1 MiB chunks give 25, 50, 75 and 100. Multiplying first matters,
        // as done / size in whole numbers stays 0 until the end.
        const int percent = int(done * 100 / qMax<qint64>(1, size));
        if (percent != lastPercent && report) {
            lastPercent = percent;
            report(-1, tr("Verifying the downloaded package: %1%").arg(percent));
        }
    }
    // toHex() gives lower-case digits, so the expected value has to be lower case too, or equal
    // sums would compare as different.
    if (hash.result().toHex() != expectedSha256Hex) {
        setError(QStringLiteral("checksum (SHA-256) mismatch"));
        return false;
    }
    QString zipError;
    zip_t *archive = ilo::openZipFile(zipPath, ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
    if (!archive) {
        setError(QStringLiteral("not a valid ZIP archive (%1)").arg(zipError));
        return false;
    }
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    const QByteArray exeName = QByteArray(kServiceFolder) + '/' + kServiceExe;
    // Flag 0 asks for an exact, case-sensitive match, and a missing name gives -1. Both results
    // are fetched before zip_close, because the archive handle is no longer valid after it.
    const zip_int64_t exeIndex = zip_name_locate(archive, exeName.constData(), 0);
    zip_close(archive);
    if (entries <= 0) {
        setError(QStringLiteral("the archive is empty"));
        return false;
    }
    if (exeIndex < 0) {
        setError(QStringLiteral("%1 is missing from the archive").arg(QString::fromLatin1(exeName)));
        return false;
    }
    return true;
}

bool IloServiceInstaller::extractArchive(const QString &zipPath, const QString &destFolder,
                                         QString *error, const std::atomic<bool> *cancelFlag,
                                         const std::function<void(double, const QString &)> &report)
{
    ilo::ZipExtraction extraction;
    extraction.cancelFlag = cancelFlag;
    if (report) {
        extraction.report = [&report](double percent, const QString &entry) {
            report(percent, tr("Extracting %1%  -  %2").arg(int(percent)).arg(entry));
        };
    }
    return ilo::extractZipArchive(zipPath, destFolder, extraction, error);
}

// Starts verification and unpacking on a worker thread and returns at once; the outcome comes back
// through onExtractionDone. Result 0 is success, 1 a failed verification, 2 a staging folder that
// could not be made or a failed unpacking.
void IloServiceInstaller::startExtraction()
{
    emitProgress(QStringLiteral("extract"), 0, tr("Verifying the downloaded package..."));
    // The worker gets copies, so it does not read members while this thread changes them. The
    // exception is m_cancel, an atomic reached through a pointer, for which this object has to
    // outlive the worker.
    const QString partPath = m_partPath;
    const QString staging = stagingRoot();
    const qint64 expectedTotal = m_expectedTotal;
    const qint64 manifestSize = m_manifestSize;
    const QByteArray sha = m_manifestSha;
    const std::atomic<bool> *cancelFlag = &m_cancel;
    QPointer<IloServiceInstaller> self(this);
    const auto report = [self](double percent, const QString &message) {
        QMetaObject::invokeMethod(self, [self, percent, message] {
            if (self)
                emit self->progress(QStringLiteral("extract"), percent, message);
        }, Qt::QueuedConnection);
    };
    m_worker = QThread::create([=] {
        int result = 0;
        QString error;
        if (!verifyArchive(partPath, expectedTotal, manifestSize, sha, &error, cancelFlag, report)) {
            result = 1;
        } else {
            // What an earlier run left goes first. Entries that stay even so are in the snapshot
            // taken below and are not recorded as unpacked by this run.
            emptyStaging(staging);
            if (!QDir().mkpath(staging)) {
                error = QStringLiteral("Could not create the folder:\n%1").arg(nativePackagePath(staging));
                result = 2;
            } else {
                const QSet<QString> before = entriesBelow(staging);
                if (!extractArchive(partPath, staging, &error, cancelFlag, report))
                    result = 2;
                // Also what a broken extraction left is the program's, to be taken away.
                recordNewEntries(staging, before);
            }
        }
        QMetaObject::invokeMethod(self, [self, result, error, staging] {
            if (self)
                self->onExtractionDone(result, error, staging);
        }, Qt::QueuedConnection);
    });
    m_worker->start();
}

void IloServiceInstaller::onExtractionDone(int result, const QString &error, const QString &staging)
{
    if (m_worker) {
        // A QThread must not be destroyed while it runs, so its end is awaited first. The wait is
        // short, as posting this call was the worker's last step.
        m_worker->wait();
        m_worker->deleteLater();
        m_worker = nullptr;
    }
    removeDownloadFiles();
    // Tested before the result, because a cancelled verification returns false without a text and
    // would otherwise be shown as a damaged package with empty details.
    if (m_cancel) {
        emptyStaging(staging);
        // Cleared before the signal, so a slot on finished already sees isBusy() as false.
        m_busy = false;
        emit finished(false, QStringLiteral("Cancelled"));
        return;
    }
    if (result == 1) {
        emptyStaging(staging);
        fail(damagedText(error));
        return;
    }
    if (result == 2) {
        emptyStaging(staging);
        fail(tr("The AI service package could not be extracted.\n\nDetails: %1\n\nThe downloaded "
                "file has been deleted. Check that there is enough free disk space and try again.")
                 .arg(error.isEmpty() ? QStringLiteral("unknown error") : error));
        return;
    }
    const QString payload = QDir(staging).filePath(QLatin1String(kServiceFolder));
    // A sound ZIP can still lack parts: verifyArchive looked for the program's entry only, not for
    // the _internal folder.
    if (!isPayloadComplete(payload)) {
        emptyStaging(staging);
        fail(tr("The archive was extracted but the package is incomplete (IloAIService.exe or "
                "its _internal folder is missing).\n\nThe downloaded file has been deleted. "
                "Please try again."));
        return;
    }
    finishInstall();
}

// The order matters: the new folder gets its list, an old folder without one is taken over, and
// only then are the two exchanged, since the exchange goes by these lists. A list that cannot be
// written is logged and does not stop the swap.
QString IloServiceInstaller::swapServiceFolder(const QString &source, const QString &destination)
{
    if (!QFileInfo(source).isDir())
        return tr("Could not move the AI service into place:\n%1").arg(nativePackagePath(destination));
    QString why;
    if (!ilo::recordWrittenTree(source, &why))
        qCWarning(lcNightCycle) << "could not list the new AI service files" << why;
    // The new package's top-level names show what an unlisted old folder may hold of the package:
    // with "models" in the new one, an old "models" counts as the program's too.
    QStringList packageNames = QDir(source).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    packageNames.removeAll(QLatin1String(ilo::kWrittenListName));
    adoptUnlistedServiceFolder(destination, packageNames);
    if (!ilo::replaceWrittenFolder(destination, source, &why)) {
        qCWarning(lcNightCycle) << "could not swap the AI service folder" << why;
        // A source still in its place points to the old folder as the obstacle, for instance a
        // service that is running; a source that is gone gets the general text.
        if (QFileInfo::exists(source))
            return tr("The previous AI service files could not be replaced:\n%1\n\n"
                      "IloAIService.exe may still be running. Close it (or restart the computer) "
                      "and try again.")
                .arg(nativePackagePath(destination));
        return tr("Could not move the AI service into place:\n%1").arg(nativePackagePath(destination));
    }
    return QString();
}

void IloServiceInstaller::adoptUnlistedServiceFolder(const QString &folder,
                                                     const QStringList &packageNames)
{
    if (!QFileInfo(folder).isDir() || isListed(folder))
        return;
    // The runtime folder entry by entry: what the user put into it is not taken along.
    const QStringList runtime = unlistedRuntimeEntries(folder);
    QStringList names{QLatin1String(kServiceExe), QStringLiteral("package_info.json")};
    // "_internal" is kept out of these names, because naming it would claim the folder as a whole
    // and undo the choice made in runtime.
    for (const QString &name : packageNames)
        if (!names.contains(name) && name != QLatin1String("_internal"))
            names.append(name);
    adoptUnlisted(folder, names);
    QString why;
    if (!runtime.isEmpty() && !ilo::recordWrittenEntriesAlone(folder, runtime, &why))
        qCWarning(lcNightCycle) << "could not take over" << folder << why;
}

// Counting can write to the folder: an unlisted one gets its list here, so the figures match what
// removeServiceFiles goes by. An empty path or a missing folder gives zeros.
IloServiceInstaller::ServiceFiles IloServiceInstaller::serviceFilesOf(const QString &serviceFolder)
{
    ServiceFiles counted;
    if (serviceFolder.isEmpty() || !QFileInfo(serviceFolder).isDir())
        return counted;
    adoptUnlistedServiceFolder(serviceFolder);
    const QDir folder(serviceFolder);
    const QStringList listed = ilo::writtenFilesIn(serviceFolder);
    const QSet<QString> own(listed.cbegin(), listed.cend());
    QDirIterator it(serviceFolder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        const QString relative = folder.relativeFilePath(file.absoluteFilePath());
        if (relative == QLatin1String(ilo::kWrittenListName))
            continue;
        // With IloAIService (100 bytes) listed and notes.txt (5 bytes) not, the result is files 1,
        // bytes 100, keptFiles 1, keptBytes 5.
        if (own.contains(relative)) {
            ++counted.files;
            counted.bytes += file.size();
        } else {
            ++counted.keptFiles;
            counted.keptBytes += file.size();
        }
    }
    return counted;
}

bool IloServiceInstaller::removeServiceFiles(const QString &serviceFolder)
{
    if (serviceFolder.isEmpty() || !QFileInfo::exists(serviceFolder))
        return true;
    adoptUnlistedServiceFolder(serviceFolder);
    if (ilo::emptyWrittenFolder(serviceFolder))
        return true;
    // Something stays: the user's, or one of the program's files still in use.
    const QDir folder(serviceFolder);
    // The program file and its registration stand for the package here: once both are gone, other
    // entries that stay do not make the result false.
    return !QFileInfo::exists(folder.filePath(QLatin1String(kServiceExe)))
           && !QFileInfo::exists(folder.filePath(QStringLiteral("package_info.json")));
}

void IloServiceInstaller::removeSetAsideFolders(const QString &root)
{
    // An empty root would make QDir stand for the current directory, and matching folders there
    // would be emptied.
    if (root.isEmpty())
        return;
    const QDir dir(root);
    emptyStaging(dir.filePath(QStringLiteral(".IloAIService.staging")));
    const QStringList stale =
        dir.entryList({QLatin1String(kServiceFolder) + QStringLiteral(".old-*")},
                      QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &name : stale) {
        const QString folder = dir.filePath(name);
        adoptUnlistedServiceFolder(folder);
        if (!ilo::emptyWrittenFolder(folder))
            qCWarning(lcNightCycle) << "entries not written by the program stay in" << folder;
    }
}

void IloServiceInstaller::finishInstall()
{
    const QString staging = stagingRoot();
    const QString source = QDir(staging).filePath(QLatin1String(kServiceFolder));
    const QString destination = QDir(m_installRoot).filePath(QLatin1String(kServiceFolder));
    // The program must be executable; nothing else of the archive's modes is kept.
    QFile program(QDir(source).filePath(QLatin1String(kServiceExe)));
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);

    // The new folder is registered before it goes into place, so the previous service stays
    // as it is when that fails.
    QString infoReason;
    const bool registered =
        writePackageInfo(QDir(source).filePath(QStringLiteral("package_info.json")),
                         m_serverEtag, m_packageLength, m_manifestVersion, m_manifestSha,
                         &infoReason);
    // The staging folder is tested as if it were an install root, which works because the service
    // folder lies directly below it, as below the real one.
    if (!registered || !isCompleteInstall(staging)) {
        emptyStaging(staging);
        QString text = tr("The AI service was extracted but could not be registered:\n%1")
                           .arg(nativePackagePath(destination));
        if (!infoReason.isEmpty())
            text += QLatin1Char('\n') + ilo::fileReasonLine(infoReason);
        fail(text);
        return;
    }

    // The old folder is set aside, possibly after a running old service let go of it, and
    // goes (but for what the user put there) only once the new one is in place; otherwise it
    // is put back.
    QString swapError;
    // One try is made even with swapRemoveTries at 0. The pause comes before each further try: 3
    // tries with 500 ms give two pauses, up to 1 s in which this thread waits.
    for (int attempt = 0; attempt < qMax(1, m_tuning.swapRemoveTries); ++attempt) {
        if (attempt > 0)
            QThread::msleep(static_cast<unsigned long>(m_tuning.swapRemovePauseMs));
        swapError = swapServiceFolder(source, destination);
        // A further try needs the source: once it has left the staging folder, swapServiceFolder
        // could only report it as missing.
        if (swapError.isEmpty() || QFileInfo::exists(source) == false)
            break;
    }
    emptyStaging(staging);
    if (!swapError.isEmpty()) {
        fail(swapError);
        return;
    }
    m_busy = false;
    emitProgress(QStringLiteral("extract"), 100, tr("AI service installed."));
    emit finished(true, QString());
}

// etag and length are written in each case, version and sha256 only when they are not empty, so a
// reader has to expect those two keys to be absent. *reason is set only on failure.
bool IloServiceInstaller::writePackageInfo(const QString &path, const QString &etag, qint64 length,
                                           const QString &version, const QByteArray &sha256Hex,
                                           QString *reason)
{
    QJsonObject object{{QStringLiteral("etag"), etag}, {QStringLiteral("length"), length}};
    if (!version.isEmpty())
        object.insert(QStringLiteral("version"), version);
    if (!sha256Hex.isEmpty())
        object.insert(QStringLiteral("sha256"), QString::fromLatin1(sha256Hex));
    QString why;
    if (!ilo::writeFileSafely(path, QJsonDocument(object).toJson(QJsonDocument::Indented), &why)) {
        qCWarning(lcNightCycle).noquote() << "cannot write" << path << "-" << why;
        if (reason)
            *reason = why;
        return false;
    }
    return true;
}
