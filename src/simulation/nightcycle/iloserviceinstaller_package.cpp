// Verification, extraction and installation of a downloaded AI service package.

#include "simulation/nightcycle/iloserviceinstaller.h"

#include "simulation/nightcycle/nightcyclelog.h"

#include "core/util/ziparchive.h"
#include "platform/filemessages.h"
#include "platform/safewrite.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QPointer>
#include <QRegularExpression>
#include <QThread>

#include <zip.h>

#include <cstdio>
#include <vector>

namespace {

QString nativePackagePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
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
    if (expectedSize > 0 && receivedTotal > 0 && receivedTotal != expectedSize) {
        setError(QStringLiteral("the package manifest does not describe this download "
                                "(%1 bytes announced, %2 in the manifest)")
                     .arg(receivedTotal)
                     .arg(expectedSize));
        return false;
    }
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
        const int percent = int(done * 100 / qMax<qint64>(1, size));
        if (percent != lastPercent && report) {
            lastPercent = percent;
            report(-1, tr("Verifying the downloaded package: %1%").arg(percent));
        }
    }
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

void IloServiceInstaller::startExtraction()
{
    emitProgress(QStringLiteral("extract"), 0, tr("Verifying the downloaded package..."));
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
            QDir(staging).removeRecursively();
            if (!QDir().mkpath(staging)) {
                error = QStringLiteral("Could not create the folder:\n%1").arg(nativePackagePath(staging));
                result = 2;
            } else if (!extractArchive(partPath, staging, &error, cancelFlag, report)) {
                result = 2;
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
        m_worker->wait();
        m_worker->deleteLater();
        m_worker = nullptr;
    }
    removeDownloadFiles();
    if (m_cancel) {
        QDir(staging).removeRecursively();
        m_busy = false;
        emit finished(false, QStringLiteral("Cancelled"));
        return;
    }
    if (result == 1) {
        QDir(staging).removeRecursively();
        fail(damagedText(error));
        return;
    }
    if (result == 2) {
        QDir(staging).removeRecursively();
        fail(tr("The AI service package could not be extracted.\n\nDetails: %1\n\nThe downloaded "
                "file has been deleted. Check that there is enough free disk space and try again.")
                 .arg(error.isEmpty() ? QStringLiteral("unknown error") : error));
        return;
    }
    const QString payload = QDir(staging).filePath(QLatin1String(kServiceFolder));
    if (!isPayloadComplete(payload)) {
        QDir(staging).removeRecursively();
        fail(tr("The archive was extracted but the package is incomplete (IloAIService.exe or "
                "its _internal folder is missing).\n\nThe downloaded file has been deleted. "
                "Please try again."));
        return;
    }
    finishInstall();
}

QString IloServiceInstaller::swapServiceFolder(const QString &source, const QString &destination)
{
    QString aside;
    const QString error = swapServiceFolder(source, destination, &aside);
    if (error.isEmpty() && !aside.isEmpty() && !QDir(aside).removeRecursively())
        qCWarning(lcNightCycle) << "could not delete the previous AI service folder" << aside;
    return error;
}

QString IloServiceInstaller::swapServiceFolder(const QString &source, const QString &destination,
                                               QString *asideOut)
{
    QString aside;
    if (QFileInfo::exists(destination)) {
        aside = destination + QStringLiteral(".old-")
                + QString::number(QDateTime::currentMSecsSinceEpoch());
        if (!QDir().rename(destination, aside))
            return tr("The previous AI service files could not be replaced:\n%1\n\n"
                      "IloAIService.exe may still be running. Close it (or restart the computer) "
                      "and try again.")
                .arg(nativePackagePath(destination));
    }
    if (!QDir().rename(source, destination)) {
        if (!aside.isEmpty())
            QDir().rename(aside, destination);
        return tr("Could not move the AI service into place:\n%1").arg(nativePackagePath(destination));
    }
    if (asideOut)
        *asideOut = aside;
    return QString();
}

void IloServiceInstaller::removeSetAsideFolders(const QString &root)
{
    if (root.isEmpty())
        return;
    const QDir dir(root);
    const QStringList stale =
        dir.entryList({QLatin1String(kServiceFolder) + QStringLiteral(".old-*")},
                      QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &name : stale) {
        if (!QDir(dir.filePath(name)).removeRecursively())
            qCWarning(lcNightCycle) << "could not delete an old AI service folder" << name;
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

    // The old folder is moved aside, possibly after a running old service let go of it, and
    // deleted only once the new one is complete; otherwise it is moved back.
    QString swapError;
    QString aside;
    for (int attempt = 0; attempt < qMax(1, m_tuning.swapRemoveTries); ++attempt) {
        if (attempt > 0)
            QThread::msleep(static_cast<unsigned long>(m_tuning.swapRemovePauseMs));
        swapError = swapServiceFolder(source, destination, &aside);
        if (swapError.isEmpty() || QFileInfo::exists(source) == false)
            break;
    }
    QDir(staging).removeRecursively();
    if (!swapError.isEmpty()) {
        fail(swapError);
        return;
    }
    QString infoReason;
    const bool registered =
        writePackageInfo(QDir(destination).filePath(QStringLiteral("package_info.json")),
                         m_serverEtag, m_packageLength, m_manifestVersion, m_manifestSha,
                         &infoReason);
    if (!registered || !isCompleteInstall(m_installRoot)) {
        QDir(destination).removeRecursively();
        if (!aside.isEmpty() && !QDir().rename(aside, destination))
            qCWarning(lcNightCycle) << "could not move the previous AI service back" << aside;
        QString text = tr("The AI service was extracted but could not be registered:\n%1")
                           .arg(nativePackagePath(destination));
        if (!infoReason.isEmpty())
            text += QLatin1Char('\n') + ilo::fileReasonLine(infoReason);
        fail(text);
        return;
    }
    if (!aside.isEmpty() && !QDir(aside).removeRecursively())
        qCWarning(lcNightCycle) << "could not delete the previous AI service folder" << aside;
    m_busy = false;
    emitProgress(QStringLiteral("extract"), 100, tr("AI service installed."));
    emit finished(true, QString());
}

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
