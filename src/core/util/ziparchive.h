#pragma once

// Reading downloaded ZIP packages safely: entries are unpacked only inside the destination
// (absolute names, drive letters and ".." are refused), read in chunks, and bounded in total size.

#include <QString>

#include <atomic>
#include <functional>
#include <limits>

typedef struct zip zip_t;

namespace ilo {

// Opens an archive for libzip through a stdio stream; null on failure with the reason in *error.
zip_t *openZipFile(const QString &path, int zipFlags, QString *error);

struct ZipExtraction {
    // Checked between chunks; a set flag stops the extraction (false, no error text).
    const std::atomic<bool> *cancelFlag = nullptr;
    // After each file: the share of entries done (0..100) and the entry's file name.
    std::function<void(double percent, const QString &entry)> report;
    // The most uncompressed bytes the whole archive may unpack to.
    qint64 maxTotalBytes = std::numeric_limits<qint64>::max();
};

// Unpacks every entry of the archive into destFolder (folder entries become folders, files are
// written with their parent folders). Stops at the first unsafe name, unreadable entry, failed
// write or when the size limit is passed, with the reason in *error.
bool extractZipArchive(const QString &zipPath, const QString &destFolder,
                       const ZipExtraction &options, QString *error);

} // namespace ilo
