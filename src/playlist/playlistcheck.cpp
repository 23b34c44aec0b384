/*
 * Decides whether a playlist document has the expected shape and which of its picture and video
 * blocks cannot be shown. checkFile reads the document, tests its shape and only then gathers the
 * blocks' files, while checkTimeline starts from blocks already in memory. Both hand a list of
 * BlockMedia to check, which probes each file and sorts the problems by start time. Picture
 * results sit in one process-wide cache behind a mutex; video results come from the media module.
 */
#include "playlistcheck.h"

#include "blocksettingsreader.h"

#include "core/params/presets_media.h"
#include "core/util/jsonfile.h"
#include "core/util/mediafile.h"
#include "core/util/projectpaths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QJsonArray>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>

namespace ilo::playlistcheck {

namespace {

// The texts of the check, in the translation context "PlaylistCheck".
struct Texts {
    // Gives the struct a static tr(), so the free functions here can translate without a QObject.
    Q_DECLARE_TR_FUNCTIONS(PlaylistCheck)
};

// ---- the document's shape ----

enum class Kind { Text, Number, Object, List };

QString kindText(Kind kind)
{
    switch (kind) {
    case Kind::Text:
        return Texts::tr("text");
    case Kind::Number:
        return Texts::tr("a number");
    case Kind::Object:
        return Texts::tr("an object");
    case Kind::List:
        return Texts::tr("a list");
    }
    return {};
}

// Nothing is converted: the text "5" is not a Number, while -1 and 2.5 both are. Ranges are not
// looked at here.
bool hasKind(const QJsonValue &value, Kind kind)
{
    switch (kind) {
    case Kind::Text:
        return value.isString();
    case Kind::Number:
        return value.isDouble();
    case Kind::Object:
        return value.isObject();
    case Kind::List:
        return value.isArray();
    }
    return false;
}

// One row of the tables below. The key is a plain literal so that the tables can be constexpr.
struct KeyKind {
    const char *key;
    Kind kind;
};

// The keys a player reads of a block and of a group, with the kind of their value.
constexpr KeyKind kBlockKeys[] = {
    {"blockId", Kind::Text},         {"presetId", Kind::Text},
    {"groupName", Kind::Text},       {"layerIndex", Kind::Number},
    {"time", Kind::Object},          {"executionParams", Kind::Object},
    {"filters", Kind::Object},       {"frameEdits", Kind::Object},
    {"whiteChannels", Kind::Object}, {"effects", Kind::Object},
    {"layerTransform", Kind::Object},
};
// This table and the next two describe objects nested in a block; blockProblem applies each to the
// object under the matching key.
constexpr KeyKind kTimeKeys[] = {
    {"startSec", Kind::Number}, {"durationSec", Kind::Number}, {"trimStartSec", Kind::Number}};
constexpr KeyKind kExecutionKeys[] = {
    {"name", Kind::Text}, {"baseColor", Kind::Text}, {"specificSettings", Kind::Object}};
constexpr KeyKind kEffectKeys[] = {
    {"in", Kind::Text},  {"inDurationSec", Kind::Number},  {"out", Kind::Text},
    {"outDurationSec", Kind::Number}, {"transition", Kind::Text},
    {"transitionDurationSec", Kind::Number}};
// The group tables nest the same way: groupProblem goes from the group to its previewGSI and from
// there to frameNorm.
constexpr KeyKind kGroupKeys[] = {{"groupName", Kind::Text}, {"previewGSI", Kind::Object}};
constexpr KeyKind kPlacementKeys[] = {
    {"absX", Kind::Number},   {"absY", Kind::Number},   {"absW", Kind::Number},
    {"absH", Kind::Number},   {"rotation", Kind::Number}, {"frameX", Kind::Number},
    {"frameY", Kind::Number}, {"frameW", Kind::Number}, {"frameH", Kind::Number},
    {"frameNorm", Kind::Object}};
constexpr KeyKind kNormKeys[] = {
    {"x", Kind::Number}, {"y", Kind::Number}, {"w", Kind::Number}, {"h", Kind::Number}};

// For "blocks[3].time.startSec" and Kind::Number the text is: The value at
// "blocks[3].time.startSec" is not a number.
QString wrongKind(const QString &where, Kind kind)
{
    return Texts::tr("The value at \"%1\" is not %2.").arg(where, kindText(kind));
}

// The first key of `keys` in `object` whose value is of another kind; null counts as missing
// (the program's own writer puts null where a number was not a number).
template <size_t N>
QString keysProblem(const QJsonObject &object, const KeyKind (&keys)[N], const QString &where)
{
    // The first fault ends the walk, so the order of the table decides which one is reported. Keys
    // that are not in the table pass unseen.
    for (const KeyKind &entry : keys) {
        const QJsonValue value = object.value(QLatin1String(entry.key));
        if (value.isUndefined() || value.isNull() || hasKind(value, entry.kind))
            continue;
        return wrongKind(where + QLatin1Char('.') + QLatin1String(entry.key), entry.kind);
    }
    return {};
}

QString blockProblem(const QJsonValue &value, const QString &where)
{
    if (!value.isObject())
        return wrongKind(where, Kind::Object);
    const QJsonObject block = value.toObject();
    // This has to come before the nested checks. It shows that "time", "executionParams" and
    // "effects" are each an object, null or missing, so an empty result from toObject() below
    // cannot hide a value of the wrong kind.
    if (QString problem = keysProblem(block, kBlockKeys, where); !problem.isEmpty())
        return problem;
    const QString time = where + QStringLiteral(".time");
    if (QString problem = keysProblem(block.value(QLatin1String("time")).toObject(), kTimeKeys, time);
        !problem.isEmpty())
        return problem;
    const QString execution = where + QStringLiteral(".executionParams");
    if (QString problem = keysProblem(block.value(QLatin1String("executionParams")).toObject(),
                                      kExecutionKeys, execution);
        !problem.isEmpty())
        return problem;
    // "filters", "frameEdits", "whiteChannels" and "layerTransform" are only tested for being
    // objects; their contents are not looked into.
    return keysProblem(block.value(QLatin1String("effects")).toObject(), kEffectKeys,
                       where + QStringLiteral(".effects"));
}

QString groupProblem(const QJsonValue &value, const QString &where)
{
    if (!value.isObject())
        return wrongKind(where, Kind::Object);
    const QJsonObject group = value.toObject();
    if (QString problem = keysProblem(group, kGroupKeys, where); !problem.isEmpty())
        return problem;
    // Without a previewGSI the placement is an empty object, in which each key counts as missing,
    // so such a group passes.
    const QJsonObject placement = group.value(QLatin1String("previewGSI")).toObject();
    const QString at = where + QStringLiteral(".previewGSI");
    if (QString problem = keysProblem(placement, kPlacementKeys, at); !problem.isEmpty())
        return problem;
    return keysProblem(placement.value(QLatin1String("frameNorm")).toObject(), kNormKeys,
                       at + QStringLiteral(".frameNorm"));
}

// Each entry of the list under `key` through `entryProblem`, named "<key>[<n>]" from 1.
QString listProblem(const QJsonObject &root, const char *key,
                    QString (*entryProblem)(const QJsonValue &, const QString &))
{
    const QJsonValue list = root.value(QLatin1String(key));
    // A document without the list passes just like one with an empty list.
    if (list.isUndefined() || list.isNull())
        return {};
    if (!list.isArray())
        return wrongKind(QLatin1String(key), Kind::List);
    const QJsonArray entries = list.toArray();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString where = QStringLiteral("%1[%2]").arg(QLatin1String(key)).arg(i + 1);
        if (QString problem = entryProblem(entries.at(i), where); !problem.isEmpty())
            return problem;
    }
    return {};
}

// ---- a block's file ----

struct Decoded {
    // Size and time of change together are the file state a kept result belongs to. When either
    // differs, the picture is decoded again.
    qint64 size = -1;
    QDateTime modified;
    QString problem; // empty: it decodes
};

// What decoding each picture gave, for the state of its file then.
class DecodedPictures
{
public:
    // Empty when the picture at path (as `info` found it) decodes, else the reader's words.
    QString problem(const QString &path, const QFileInfo &info)
    {
        {
            // The lock covers only the lookup and is released before decoding, so a slow picture
            // does not hold up other threads. Two threads asking for the same new picture may both
            // decode it; the later insert then replaces the earlier one.
            const QMutexLocker lock(&m_mutex);
            const auto kept = m_kept.constFind(path);
            if (kept != m_kept.cend() && kept->size == info.size()
                && kept->modified == info.lastModified())
                return kept->problem;
        }
        // Decoded as every player loads a picture: the reader picks the format by the file's
        // name, then by its content.
        QImageReader reader(path);
        // Reads the whole picture rather than only its header, so damage further into the file can
        // show up as well.
        const QImage picture = reader.read();
        Decoded decoded{info.size(), info.lastModified(), QString()};
        if (picture.isNull()) {
            // An empty problem means that the picture decodes, so a failure for which the reader
            // has no words needs a text of its own.
            decoded.problem = reader.errorString();
            if (decoded.problem.isEmpty())
                decoded.problem = Texts::tr("it holds no picture");
        }
        const QMutexLocker lock(&m_mutex);
        // A full table is dropped as a whole before the insert, so it never holds more than kKept
        // entries. The cost is that pictures still in use are decoded once more.
        if (m_kept.size() >= kKept)
            m_kept.clear();
        // Failures are kept too, so a broken picture is not decoded at each check while its file
        // stays the same.
        m_kept.insert(path, decoded);
        return decoded.problem;
    }

private:
    static constexpr qsizetype kKept = 512;
    QMutex m_mutex;
    QHash<QString, Decoded> m_kept;
};

// The local static is made on the first call, which C++ guarantees to be thread-safe, and then
// serves each check in the process.
DecodedPictures &decodedPictures()
{
    static DecodedPictures pictures;
    return pictures;
}

// Tests from cheap to costly and stops at the first one that settles the matter. On true, the
// fault is set, with a reason where there is one. On false, `problem` still holds the default
// fault Missing, so the caller has to drop it, as check does.
bool fault(const BlockMedia &media, BlockProblem &problem)
{
    problem.block = media;
    // Kept apart from Missing so that the message can say no file was chosen instead of naming an
    // empty path.
    if (media.path.trimmed().isEmpty()) {
        problem.fault = MediaFault::NoFile;
        return true;
    }
    const QFileInfo info(media.path);
    if (!info.exists()) {
        problem.fault = MediaFault::Missing;
        return true;
    }
    if (!info.isFile()) {
        problem.fault = MediaFault::Unreadable;
        problem.reason = Texts::tr("it is a folder");
        return true;
    }
    // Opened only to learn whether the system lets this process read the file; the content is left
    // to the decoders.
    QFile file(media.path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem.fault = MediaFault::Unreadable;
        problem.reason = file.errorString();
        return true;
    }
    file.close();
    if (media.video) {
        // What the players would make of it, as ffprobe reads it: looked at once for each state
        // of the file, off this thread; until the look is in, the video plays.
        const std::optional<media::VideoStream> known = media::knownVideo(media.path);
        if (!known || known->ok())
            return false;
        const media::VideoStream &stream = *known;
        problem.fault = MediaFault::Undecodable;
        problem.reason = stream.reason;
        return true;
    }
    // The reason doubles as the result: empty means the picture decoded.
    problem.reason = decodedPictures().problem(media.path, info);
    if (problem.reason.isEmpty())
        return false;
    problem.fault = MediaFault::Undecodable;
    return true;
}

// Falls back from the block's name to the preset's and then to the file's. A name made of spaces
// counts as none, but a name that is used is returned untrimmed. With own " ", no preset name and
// path "/a/b.png" the result is "b.png".
QString blockName(const QString &own, const QString &presetName, const QString &path)
{
    if (!own.trimmed().isEmpty())
        return own;
    if (!presetName.trimmed().isEmpty())
        return presetName;
    return QFileInfo(path).fileName();
}

} // namespace

PlaylistRead readPlaylist(const QString &path)
{
    PlaylistRead read;
    const JsonFileRead file = readJsonObjectFile(path);
    if (!file.ok) {
        read.problem = file.reason;
        return read;
    }
    // root is filled only when this comes back empty, so a caller that gets a problem also gets an
    // empty document.
    read.problem = shapeProblem(file.object);
    if (read.ok())
        read.root = file.object;
    return read;
}

QString shapeProblem(const QJsonObject &root)
{
    // Blocks come before groups, and only the first fault is told. An object with neither list,
    // even an empty one, passes.
    if (QString problem = listProblem(root, "blocks", &blockProblem); !problem.isEmpty())
        return problem;
    return listProblem(root, "groups", &groupProblem);
}

QSet<QUuid> Verdict::silentBlocks() const
{
    // A set, so blocks that share an id count once.
    QSet<QUuid> ids;
    for (const BlockProblem &problem : blocks)
        ids.insert(problem.block.blockId);
    return ids;
}

QStringList Verdict::blockLines() const
{
    QStringList lines;
    for (const BlockProblem &problem : blocks)
        lines.append(problemLine(problem));
    return lines;
}

QList<BlockMedia> mediaOf(const QList<AnimationBlockParams> &blocks, const PresetLibrary &library)
{
    QList<BlockMedia> media;
    for (const AnimationBlockParams &block : blocks) {
        // A block without a preset in the library names no file to test, so it is left out rather
        // than reported.
        const auto entry = library.find(block.presetId);
        if (entry == library.end() || !entry->second)
            continue;
        BlockMedia one;
        // The class of the preset decides here, not its type number. Presets of other classes take
        // no part in the check.
        if (const auto *image = dynamic_cast<const ImagePreset *>(entry->second.get())) {
            one.path = image->params.imagePath;
        } else if (const auto *video = dynamic_cast<const VideoPreset *>(entry->second.get())) {
            one.video = true;
            one.path = video->params.videoPath;
        } else {
            continue;
        }
        one.blockId = block.blockId;
        one.startSec = block.startTime.toSeconds();
        // Needs the path set above, because the file's name is the last choice for the block's
        // name.
        one.label = blockLabel(blockName(block.name, entry->second->name, one.path),
                               block.layerIndex, one.startSec);
        media.append(one);
    }
    return media;
}

QList<BlockMedia> mediaOf(const QJsonObject &root, const QString &playlistPath,
                          const QString &openProject, const PresetLibrary &library,
                          const QString &savedFolderHint)
{
    const projectpaths::DocumentPlace place =
        projectpaths::playlistPlace(playlistPath, root, openProject, savedFolderHint);
    QList<BlockMedia> media;
    // A missing "blocks" gives an empty array, so the result is an empty list.
    for (const QJsonValue &value : root.value(QLatin1String("blocks")).toArray()) {
        // Resolving comes before the settings are taken out, so blockSourceFile works on the
        // resolved paths.
        const QJsonObject block = projectpaths::withMediaResolved(value.toObject(), place);
        const QUuid presetId = QUuid::fromString(block.value(QLatin1String("presetId")).toString());
        const QJsonObject execution = block.value(QLatin1String("executionParams")).toObject();
        const BlockSourceFile source = blockSourceFile(
            execution.value(QLatin1String("specificSettings")).toObject(), presetId, library);
        if (!source.picture && !source.video)
            continue;
        BlockMedia one;
        one.blockId = QUuid::fromString(block.value(QLatin1String("blockId")).toString());
        one.video = source.video;
        one.path = source.path;
        one.startSec = block.value(QLatin1String("time"))
                           .toObject()
                           .value(QLatin1String("startSec"))
                           .toDouble(0.0);
        // Named as the editor shows it (its reader drops the colour tags older files carry).
        QString name = execution.value(QLatin1String("name")).toString();
        name.remove(QStringLiteral("<font color='white'>"));
        name.remove(QStringLiteral("</font>"));
        const double layer = block.value(QLatin1String("layerIndex")).toDouble(0.0);
        // The range is tested before the cast because converting a double that does not fit into
        // an int is undefined. Layer 2.7 becomes 2 and reads "Layer 3"; -1 or 1000000 becomes 0
        // and reads "Layer 1".
        one.label = blockLabel(blockName(name, source.presetName, one.path),
                               std::isfinite(layer) && layer >= 0 && layer < 1e6 ? int(layer) : 0,
                               one.startSec);
        media.append(one);
    }
    return media;
}

QList<BlockProblem> check(const QList<BlockMedia> &media)
{
    QList<BlockProblem> problems;
    for (const BlockMedia &one : media) {
        BlockProblem problem;
        if (fault(one, problem))
            problems.append(problem);
    }
    // Stable, so blocks with the same start keep the order they had in `media`.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const BlockProblem &a, const BlockProblem &b) {
                         return a.block.startSec < b.block.startSec;
                     });
    return problems;
}

Verdict checkFile(const QString &path, const QString &openProject, const PresetLibrary &library,
                  const QString &savedFolderHint)
{
    Verdict verdict;
    verdict.file = path;
    const PlaylistRead read = readPlaylist(path);
    // Copied before the test, so a bad document gives a verdict with a reason and no blocks.
    verdict.fileProblem = read.problem;
    if (read.ok())
        verdict.blocks = check(mediaOf(read.root, path, openProject, library, savedFolderHint));
    return verdict;
}

Verdict checkTimeline(const QList<AnimationBlockParams> &blocks, const PresetLibrary &library)
{
    // file and fileProblem stay empty, so playable() is true and clean() depends on the blocks
    // alone.
    Verdict verdict;
    verdict.blocks = check(mediaOf(blocks, library));
    return verdict;
}

QString timeText(double seconds)
{
    // Must come before the rounding, since llround has no defined result for infinity or NaN.
    if (!std::isfinite(seconds) || seconds < 0.0)
        seconds = 0.0;
    // In hundredths, rounded once, so 59.996 s reads "1 min 0.00 s", never "60.00 s".
    const qint64 hundredths = qint64(std::llround(seconds * 100.0));
    // An hour is 360000 hundredths and a minute 6000. For 3725.5 s there are 372550: 1 hour, then
    // 12550 / 6000 = 2 minutes, then 550 left over, giving "1 h 2 min 5.50 s".
    const qint64 hours = hundredths / 360000;
    const qint64 minutes = hundredths % 360000 / 6000;
    const QString rest = QString::number(double(hundredths % 6000) / 100.0, 'f', 2);
    if (hours > 0)
        return Texts::tr("%1 h %2 min %3 s").arg(hours).arg(minutes).arg(rest);
    if (minutes > 0)
        return Texts::tr("%1 min %2 s").arg(minutes).arg(rest);
    return Texts::tr("%1 s").arg(rest);
}

// The layer counts from 0 and is shown from 1. The three texts go in through one arg() call, so a
// name that itself contains "%2" is not filled in again.
QString blockLabel(const QString &name, int layer, double startSec)
{
    return Texts::tr("\"%1\" on %2 at %3")
        .arg(name, QCoreApplication::translate("PlaylistWindow", "Layer %1").arg(layer + 1),
             timeText(startSec));
}

QString problemLine(const BlockProblem &problem)
{
    const QString file = QDir::toNativeSeparators(problem.block.path);
    const bool video = problem.block.video;
    QString what;
    switch (problem.fault) {
    // Returns at once, as there is no path to put at the end of the line.
    case MediaFault::NoFile:
        return problem.block.label + QStringLiteral(": ")
               + (video ? Texts::tr("no video file is chosen")
                        : Texts::tr("no picture file is chosen"));
    case MediaFault::Missing:
        what = video ? Texts::tr("its video file is missing")
                     : Texts::tr("its picture file is missing");
        break;
    case MediaFault::Unreadable:
        what = video ? Texts::tr("its video file cannot be read")
                     : Texts::tr("its picture file cannot be read");
        break;
    case MediaFault::Undecodable:
        what = video ? Texts::tr("its video file cannot be decoded")
                     : Texts::tr("its picture file cannot be decoded");
        break;
    }
    // A folder chosen as a picture reads, after the label, "its picture file cannot be read (it is
    // a folder)" and then the path. fault gives no reason for Missing, so that line has no
    // brackets.
    if (!problem.reason.isEmpty())
        what += QStringLiteral(" (%1)").arg(problem.reason);
    return problem.block.label + QStringLiteral(": ") + what + QStringLiteral(": ") + file;
}

} // namespace ilo::playlistcheck
