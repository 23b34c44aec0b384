#pragma once

// Reading and writing patch files. Reading checks what the lenient document reader cannot:
// the file opens, is not absurdly large, is well-formed JSON holding an object, its group list
// is a list, and no list holds more entries than the program can use. Writing goes through
// ilo::writeFileSafely, so a failed write never replaces the previous file.

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace ilo {

struct PatchFileLimits {
    qint64 maxFileBytes = qint64(512) * 1024 * 1024;
    int maxGroups = 4096;
    int maxCorvanesPerGroup = 32768;
    int maxFixturesPerList = 65536;
    int maxEntriesPerFixture = 65536; // LEDs or kinetic items of one fixture (or old record)
    int maxCanvasItems = 1 << 20;
    int maxOverlayItems = 4096;
    int maxSmallArray = 64;           // addresses, slot codes, structures, corners, boxes
    int maxOtherArray = 1 << 20;      // lists under keys this version does not know
    qint64 maxTotalEntries = qint64(1) << 22; // LEDs and kinetic items of the whole patch
    int maxDepth = 64;
};

struct PatchFileResult {
    // Why reading failed: the file could not be opened or read, or its content is no usable
    // patch (too large, not JSON, not an object, lists beyond the limits).
    enum class Failure { None, Unreadable, Invalid };

    QJsonObject document;
    QString error; // empty on success
    Failure failure = Failure::None;

    bool ok() const { return error.isEmpty(); }
};

// Parses patch text (as read from a file, a checkpoint or a snapshot).
PatchFileResult parsePatchText(const QByteArray &text, const PatchFileLimits &limits = {});
PatchFileResult readPatchFile(const QString &path, const PatchFileLimits &limits = {});

// Empty text when the document's lists stay inside the limits, else what is wrong.
QString checkPatchLimits(const QJsonObject &document, const PatchFileLimits &limits = {});

// Writes the document (indented for patch files, compact for checkpoints) beside the file first
// (ilo::writeFileSafely). Returns false with the system's reason in error when anything fails.
bool writePatchFile(const QString &path, const QJsonObject &document,
                    QJsonDocument::JsonFormat format, QString *error = nullptr);
// The same for text already written (patchcodec::writeCompactDocumentText).
bool writePatchText(const QString &path, const QByteArray &text, QString *error = nullptr);

} // namespace ilo
