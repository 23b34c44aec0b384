/*
 * Reads patch files into a JSON object and writes them back, turning every refusal into a
 * translated message for the user. Reading narrows step by step: the file size is checked before
 * loading, the text is parsed, and the JSON tree is walked against the limits before the document
 * is handed over. A failed read is marked either Unreadable, when the file could not be opened or
 * read, or Invalid, when its content was refused. Field values are not examined here, only list
 * sizes, nesting and the type of the group list. Writing applies no limits and leaves the file
 * work to writeFileSafely.
 */
#include "patchfile.h"

#include "platform/safewrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonParseError>
#include <QStringList>

namespace ilo {

namespace {

// The texts of this file, in the translation context "PatchFile".
struct Texts {
    // Gives the struct a static tr(), so free functions and the non-QObject checker can translate
    // their messages.
    Q_DECLARE_TR_FUNCTIONS(PatchFile)
};

// Walks the whole JSON tree depth first and stops at the first broken limit. The error text
// doubles as the stop flag: while it is empty the walk goes on. The entry total and the error are
// not reset, so each check needs a fresh checker.
class LimitChecker
{
public:
    explicit LimitChecker(const PatchFileLimits &limits) : m_limits(limits) {}

    QString check(const QJsonObject &document)
    {
        // A missing group list passes, but a present value of another type is refused, an explicit
        // null included.
        const QJsonValue groups = document.value(QLatin1String("corePatchData"));
        if (!groups.isUndefined() && !groups.isArray())
            return Texts::tr("The patch holds no valid group list (\"corePatchData\" is not a list).");
        visitObject(document, 0);
        return m_error;
    }

private:
    // The limit depends on the key name alone, wherever in the tree the list sits.
    int limitFor(const QString &key) const
    {
        if (key == QLatin1String("corePatchData"))
            return m_limits.maxGroups;
        if (key == QLatin1String("corvanes"))
            return m_limits.maxCorvanesPerGroup;
        if (key == QLatin1String("fixtures"))
            return m_limits.maxFixturesPerList;
        if (key == QLatin1String("leds") || key == QLatin1String("kinetics"))
            return m_limits.maxEntriesPerFixture;
        if (key == QLatin1String("ledItems"))
            return m_limits.maxCanvasItems;
        if (key == QLatin1String("overlayItems"))
            return m_limits.maxOverlayItems;
        static const QStringList smallLists = {
            QStringLiteral("targetIP"),   QStringLiteral("channels"),
            QStringLiteral("ledChannels"), QStringLiteral("kineticStructures"),
            QStringLiteral("structures"), QStringLiteral("rect"),
            QStringLiteral("corners"),    QStringLiteral("cornerWarp")};
        if (smallLists.contains(key))
            return m_limits.maxSmallArray;
        // Lists this version does not know (a newer file) are only kept within reason.
        return m_limits.maxOtherArray;
    }

    // Keeps the first message, so a later failure cannot replace the one that ended the walk.
    void fail(const QString &message)
    {
        if (m_error.isEmpty())
            m_error = message;
    }

    // Depth counts arrays and objects alike: the root is 0, a list in it 1, an object in that list
    // 2.
    void visitObject(const QJsonObject &object, int depth)
    {
        if (depth > m_limits.maxDepth) {
            fail(Texts::tr("The patch is nested too deeply to be a patch file."));
            return;
        }
        for (auto it = object.begin(); it != object.end() && m_error.isEmpty(); ++it) {
            if (it.value().isArray())
                visitArray(it.key(), it.value().toArray(), depth + 1);
            else if (it.value().isObject())
                visitObject(it.value().toObject(), depth + 1);
        }
    }

    void visitArray(const QString &key, const QJsonArray &array, int depth)
    {
        if (depth > m_limits.maxDepth) {
            fail(Texts::tr("The patch is nested too deeply to be a patch file."));
            return;
        }
        // A list exactly at its limit still passes; only one entry more is refused.
        if (array.size() > limitFor(key)) {
            fail(Texts::tr("The list \"%1\" holds %2 entries; at most %3 are supported.")
                     .arg(key)
                     .arg(array.size())
                     .arg(limitFor(key)));
            return;
        }
        // The total runs across all fixtures, since many lists that each respect their own limit
        // can still add up to too much. With a total limit of 100, lists of 60 and 50 entries fail
        // at the second one, before its entries are visited.
        if (key == QLatin1String("leds") || key == QLatin1String("kinetics")) {
            m_totalEntries += array.size();
            if (m_totalEntries > m_limits.maxTotalEntries) {
                fail(Texts::tr("The patch holds more than %1 LEDs and kinetic items.")
                         .arg(m_limits.maxTotalEntries));
                return;
            }
        }
        for (const QJsonValue &value : array) {
            if (!m_error.isEmpty())
                return;
            if (value.isObject())
                visitObject(value.toObject(), depth + 1);
            else if (value.isArray())
                visitArray(key, value.toArray(), depth + 1);
        }
    }

    // Held by reference, so the limits must outlive the checker.
    const PatchFileLimits &m_limits;
    QString m_error;
    qint64 m_totalEntries = 0;
};

} // namespace

QString checkPatchLimits(const QJsonObject &document, const PatchFileLimits &limits)
{
    return LimitChecker(limits).check(document);
}

PatchFileResult parsePatchText(const QByteArray &text, const PatchFileLimits &limits)
{
    PatchFileResult result;
    // Checked before parsing, so oversized text never costs the memory of a JSON tree.
    if (text.size() > limits.maxFileBytes) {
        result.error = Texts::tr("The patch file is too large (%1 bytes; at most %2).")
                           .arg(text.size())
                           .arg(limits.maxFileBytes);
        result.failure = PatchFileResult::Failure::Invalid;
        return result;
    }
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        result.error = Texts::tr("The patch file is not valid JSON: %1 (at byte %2).")
                           .arg(parseError.errorString())
                           .arg(parseError.offset);
        result.failure = PatchFileResult::Failure::Invalid;
        return result;
    }
    if (!json.isObject()) {
        result.error = Texts::tr("The patch file does not hold a patch (its content is not a JSON object).");
        result.failure = PatchFileResult::Failure::Invalid;
        return result;
    }
    // The document is stored only once the limits hold; a refused patch leaves just the message
    // and the failure kind.
    result.error = checkPatchLimits(json.object(), limits);
    if (result.ok())
        result.document = json.object();
    else
        result.failure = PatchFileResult::Failure::Invalid;
    return result;
}

PatchFileResult readPatchFile(const QString &path, const PatchFileLimits &limits)
{
    PatchFileResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The two-argument arg() fills both places in one pass, so a "%2" within the file name is
        // not taken for a placeholder.
        result.error = Texts::tr("The patch file \"%1\" could not be opened: %2")
                           .arg(QFileInfo(path).fileName(), file.errorString());
        result.failure = PatchFileResult::Failure::Unreadable;
        return result;
    }
    // Refuses a large file before readAll() would load it. parsePatchText checks again, on the
    // bytes actually read.
    if (file.size() > limits.maxFileBytes) {
        result.error = Texts::tr("The patch file is too large (%1 bytes; at most %2).")
                           .arg(file.size())
                           .arg(limits.maxFileBytes);
        result.failure = PatchFileResult::Failure::Invalid;
        return result;
    }
    const QByteArray text = file.readAll();
    // readAll() returns whatever it got and reports no error itself; without this test a read cut
    // short would show up as invalid JSON.
    if (file.error() != QFileDevice::NoError) {
        result.error = Texts::tr("The patch file \"%1\" could not be read: %2")
                           .arg(QFileInfo(path).fileName(), file.errorString());
        result.failure = PatchFileResult::Failure::Unreadable;
        return result;
    }
    return parsePatchText(text, limits);
}

bool writePatchFile(const QString &path, const QJsonObject &document,
                    QJsonDocument::JsonFormat format, QString *error)
{
    return writePatchText(path, QJsonDocument(document).toJson(format), error);
}

// The error pointer may be null. When given, it receives the reason on failure and is emptied on
// success, so no old message lingers.
bool writePatchText(const QString &path, const QByteArray &text, QString *error)
{
    QString reason;
    if (!writeFileSafely(path, text, &reason)) {
        if (error)
            *error = reason;
        return false;
    }
    if (error)
        error->clear();
    return true;
}

} // namespace ilo
