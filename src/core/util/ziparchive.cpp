/*
 * Opens zip archives through libzip and unpacks them below one destination folder.
 * extractZipArchive gets its handle from openZipFile, then takes the entries in order: check the
 * path, create folders, copy the data in chunks, report progress. The flag ok steers the work, and
 * failures after opening run through the shared zip_close at the end. Cancelling returns false
 * without setting an error, and files written before a stop stay on disk.
 */
#include "ziparchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <zip.h>

#include <cstdio>
#include <vector>

namespace ilo {

namespace {

// Size of one read, and so the most data handled between two checks for cancelling and the size
// limit.
constexpr qint64 kChunk = 1048576;

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

zip_t *openZipFile(const QString &path, int zipFlags, QString *error)
{
    FILE *stream = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!stream) {
        if (error)
            *error = QStringLiteral("the file could not be opened");
        return nullptr;
    }
    zip_error_t zipError;
    zip_error_init(&zipError);
    // Start 0 and length -1 cover the whole file. Once created, the source owns the stream and
    // closes it when freed, which is why only the failure branch below calls fclose.
    zip_source_t *source = zip_source_filep_create(stream, 0, -1, &zipError);
    if (!source) {
        std::fclose(stream);
        if (error)
            *error = QString::fromUtf8(zip_error_strerror(&zipError));
        zip_error_fini(&zipError);
        return nullptr;
    }
    zip_t *archive = zip_open_from_source(source, zipFlags, &zipError);
    if (!archive) {
        if (error)
            *error = QString::fromUtf8(zip_error_strerror(&zipError));
        // A failed open leaves the source with the caller; a successful one hands it to the
        // archive, whose zip_close releases it.
        zip_source_free(source);
        zip_error_fini(&zipError);
        return nullptr;
    }
    zip_error_fini(&zipError);
    return archive;
}

bool extractZipArchive(const QString &zipPath, const QString &destFolder,
                       const ZipExtraction &options, QString *error)
{
    const auto setError = [error](const QString &text) {
        if (error)
            *error = text;
    };
    const auto cancelled = [&options] {
        return options.cancelFlag && options.cancelFlag->load();
    };
    QString zipError;
    zip_t *archive = openZipFile(zipPath, ZIP_RDONLY, &zipError);
    if (!archive) {
        setError(QStringLiteral("Could not open the archive (%1).").arg(zipError));
        return false;
    }
    const QString destination = QDir::cleanPath(QFileInfo(destFolder).absoluteFilePath());
    const QString base = destination + QLatin1Char('/');
    std::vector<char> buffer(static_cast<size_t>(kChunk));
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    qint64 written = 0;
    bool ok = true;
    for (zip_int64_t index = 0; ok && index < count; ++index) {
        if (cancelled()) {
            ok = false;
            break;
        }
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0) {
            setError(QStringLiteral("The archive is corrupted (entry %1).").arg(index));
            ok = false;
            break;
        }
        QString name = QString::fromUtf8(stat.name ? stat.name : "");
        if (name.isEmpty())
            continue;
        // Done before the path checks so that "..\x" is seen as "../x".
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // The trailing slash marks a folder and must be read before cleanPath removes it.
        const bool isFolder = name.endsWith(QLatin1Char('/'));
        const QString rel = QDir::cleanPath(name);
        const QString target = QDir::cleanPath(destination + QLatin1Char('/') + rel);
        // cleanPath has folded inner steps, so "a/../../x" arrives as "../x" and is refused, while
        // "a/../b" passes as "b". The drive pattern adds "C:/x", which is not absolute on Linux.
        // The slash after target lets "./", the destination itself, match base.
        if (rel.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(rel)
            || drive.match(rel).hasMatch() || !(target + QLatin1Char('/')).startsWith(base)) {
            setError(QStringLiteral("The archive contains an unsafe path: %1").arg(name));
            ok = false;
            break;
        }
        if (isFolder) {
            if (!QDir().mkpath(target)) {
                setError(QStringLiteral("Could not create the folder:\n%1").arg(nativePath(target)));
                ok = false;
            }
            // After a failed mkpath this still ends the loop, since its condition tests ok.
            continue;
        }
        const QString parentFolder = QFileInfo(target).absolutePath();
        if (!QDir().mkpath(parentFolder)) {
            setError(QStringLiteral("Could not create the folder:\n%1").arg(nativePath(parentFolder)));
            ok = false;
            break;
        }
        zip_file_t *entry = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
        if (!entry) {
            setError(QStringLiteral("The archive is corrupted (cannot read %1).").arg(name));
            ok = false;
            break;
        }
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            zip_fclose(entry);
            setError(QStringLiteral("Could not write:\n%1\n(%2)")
                         .arg(nativePath(target), out.errorString()));
            ok = false;
            break;
        }
        // Read until the entry ends (its stated size is not trusted) within the size limit.
        for (;;) {
            if (cancelled()) {
                ok = false;
                break;
            }
            const zip_int64_t got = zip_fread(entry, buffer.data(), zip_uint64_t(kChunk));
            if (got < 0) {
                setError(QStringLiteral("The archive is corrupted (%1).").arg(name));
                ok = false;
                break;
            }
            if (got == 0)
                break;
            // The sum runs across all entries and is tested before writing, so the chunk that
            // crosses the limit does not reach the disk.
            written += got;
            if (written > options.maxTotalBytes) {
                setError(QStringLiteral("The archive unpacks to more than %1 bytes.")
                             .arg(options.maxTotalBytes));
                ok = false;
                break;
            }
            if (out.write(buffer.data(), got) != got) {
                setError(QStringLiteral("Could not write:\n%1\n(%2)")
                             .arg(nativePath(target), out.errorString()));
                ok = false;
                break;
            }
        }
        // The breaks above leave only the read loop, so both handles are closed after a failure
        // too.
        out.close();
        zip_fclose(entry);
        // With 4 entries, index 2 reports 75. Folders and nameless entries count in the percentage
        // but send no report.
        if (ok && options.report)
            options.report(double(index + 1) / double(count) * 100.0, QFileInfo(rel).fileName());
    }
    zip_close(archive);
    return ok;
}

} // namespace ilo
