#pragma once

// Reading a JSON document file in one go, with a reason the user can read when it fails: the
// system's words when the file cannot be opened or read, else what is wrong with its content
// (empty, too large, no JSON, no JSON object) in the user's language.

#include <QJsonObject>
#include <QString>

namespace ilo {

struct JsonFileRead {
    bool ok = false;
    QJsonObject object; // the document when ok
    QString reason;     // why not, when not ok
};

// Larger files are refused without being read: no document of the program comes near it.
inline constexpr qint64 kMaxJsonFileBytes = qint64(256) * 1024 * 1024;

JsonFileRead readJsonObjectFile(const QString &path, qint64 maxBytes = kMaxJsonFileBytes);

} // namespace ilo
