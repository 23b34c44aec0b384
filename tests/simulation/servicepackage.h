#pragma once

// Builds AI service packages (ZIP archives) and their manifests for the installer tests.

#include <QByteArray>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

#include <zip.h>

namespace servicepackage {

using Entries = QList<QPair<QByteArray, QByteArray>>; // name, content ("" + name ending in / = folder)

inline QByteArray zipBytes(const Entries &entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive)
        return QByteArray();
    zip_source_keep(buffer);
    QList<QByteArray> keep;
    for (const auto &entry : entries) {
        if (entry.first.endsWith('/')) {
            zip_dir_add(archive, entry.first.constData(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        keep << entry.second;
        zip_source_t *data = zip_source_buffer(archive, keep.last().constData(),
                                               zip_uint64_t(keep.last().size()), 0);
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

// Bytes that do not compress, so the package keeps about their size.
inline QByteArray noise(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = 2463534242u;
    for (char &c : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        c = char(state);
    }
    return bytes;
}

inline Entries goodEntries(const QByteArray &program = QByteArray("#!/bin/sh\nexit 0\n"))
{
    return {{"IloAIService/", {}},
            {"IloAIService/IloAIService", program},
            {"IloAIService/_internal/", {}},
            {"IloAIService/_internal/runtime.bin", noise(300000)}};
}

inline QByteArray sha256Hex(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

inline QByteArray manifest(const QByteArray &package, const QString &version = QStringLiteral("1.0"))
{
    return QJsonDocument(QJsonObject{{"version", version},
                                     {"size", double(package.size())},
                                     {"sha256", QString::fromLatin1(sha256Hex(package).toUpper())}})
        .toJson();
}

} // namespace servicepackage
