/*
 * A test turns a list of entries into archive bytes with zipBytes and passes those finished bytes
 * to manifest(), whose size and hash therefore hold only while the package stays unchanged.
 */
#pragma once

// Builds AI service packages (ZIP archives) and their manifests for the installer tests.

#include "zipbytes.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

namespace servicepackage {

using Entries = testutil::ZipEntries;

using testutil::zipBytes;

// Bytes that do not compress, so the package keeps about their size.
inline QByteArray noise(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The fixed seed gives the same bytes on each run; it must not be zero, since the xorshift
    // steps below would then yield only zeros.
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
    // The 300000 noise bytes keep the archive near that size even when compressed.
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
    // The digest is upper case here but lower case from sha256Hex(), so comparing the two must
    // ignore case.
    return QJsonDocument(QJsonObject{{"version", version},
                                     {"size", double(package.size())},
                                     {"sha256", QString::fromLatin1(sha256Hex(package).toUpper())}})
        .toJson();
}

} // namespace servicepackage
