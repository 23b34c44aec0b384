/*
 * Reads a whole file into memory, parses it as JSON and hands back either its top-level object or
 * a reason why not. The checks run in order, from opening over size and content to the kind of
 * document, and each failure returns at once, so ok turns true only after the last check has
 * passed.
 */
#include "core/util/jsonfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

namespace ilo {

namespace {

// The texts of this file, in the translation context "JsonFile".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(JsonFile)
};

} // namespace

JsonFileRead readJsonObjectFile(const QString &path, qint64 maxBytes)
{
    JsonFileRead result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.reason = file.errorString();
        return result;
    }
    if (file.size() > maxBytes) {
        result.reason = Texts::tr("The file is too large (%1 bytes).").arg(file.size());
        return result;
    }
    const QByteArray text = file.readAll();
    // readAll gives back whatever bytes it got before a failure, so the error state is asked
    // separately; without this, a half-read file would be reported as broken JSON.
    if (file.error() != QFileDevice::NoError) {
        result.reason = file.errorString();
        return result;
    }
    if (text.trimmed().isEmpty()) {
        result.reason = Texts::tr("The file is empty.");
        return result;
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parse);
    if (parse.error != QJsonParseError::NoError) {
        result.reason = Texts::tr("The file is not valid JSON: %1 at byte %2. It may be cut "
                                  "short or of another kind.")
                            .arg(parse.errorString())
                            .arg(parse.offset);
        return result;
    }
    if (!document.isObject()) {
        result.reason = Texts::tr("The file holds no JSON object.");
        return result;
    }
    result.ok = true;
    result.object = document.object();
    return result;
}

} // namespace ilo
