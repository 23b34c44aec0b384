/*
 * Packs a list of names and contents into a ZIP archive held in memory and returns its bytes, or
 * an empty array when the archive can't be opened.
 */
#pragma once

// Builds ZIP archives in memory for the tests of downloaded packages.

#include <QByteArray>
#include <QList>
#include <QPair>

#include <zip.h>

namespace testutil {

// Name and content; a name ending in "/" is a folder entry.
using ZipEntries = QList<QPair<QByteArray, QByteArray>>;

inline QByteArray zipBytes(const ZipEntries &entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive)
        return QByteArray();
    // zip_close gives up the archive's reference to the source; this extra one keeps it readable
    // afterwards.
    zip_source_keep(buffer);
    // libzip reads the contents only in zip_close and does not copy them here, so they must live
    // until then.
    QList<QByteArray> keep;
    for (const auto &entry : entries) {
        if (entry.first.endsWith('/')) {
            zip_dir_add(archive, entry.first.constData(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        keep << entry.second;
        zip_source_t *data = zip_source_buffer(archive, keep.last().constData(),
                                               zip_uint64_t(keep.last().size()), 0);
        // With ZIP_FL_OVERWRITE, a file name given twice keeps the later content.
        zip_file_add(archive, entry.first.constData(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    }
    zip_close(archive);
    QByteArray bytes;
    if (zip_source_open(buffer) == 0) {
        zip_source_seek(buffer, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(buffer);
        zip_source_seek(buffer, 0, SEEK_SET);
        bytes.resize(size);
        zip_source_read(buffer, bytes.data(), zip_uint64_t(size));
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

} // namespace testutil
