/*
 * Sorts files into pictures, videos and sounds by suffix and finds out whether their content
 * decodes, with ffprobe for videos and sounds and Qt's reader for pictures. playProblem picks the
 * check for a kind; probeVideo and the sound branch first search a process-wide table keyed by the
 * file's state and run ffprobe only on a miss. knownVideo answers from the video table or queues
 * probeVideo on a small thread pool. One mutex guards both tables and the set of pending looks,
 * and it is not held while ffprobe runs.
 */
#include "mediafile.h"

#include "picturefile.h"

#include "platform/mediatools.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>
#include <QThreadPool>

#include <cmath>
#include <utility>

namespace ilo::media {

namespace {

struct MediaFileTexts {
    Q_DECLARE_TR_FUNCTIONS(MediaFile)
};

// What FFmpeg wrote about the file, each line once, without the names it gives the reader and
// the file ("[mov,mp4 @ 0x5555] moov atom not found", "file:/x.mp4: Invalid data found ...").
QString toolReason(const QByteArray &err)
{
    static const QRegularExpression reader(QStringLiteral("^\\[[^\\]]*\\]\\s*"));
    QStringList said;
    for (const QString &raw : QString::fromUtf8(err).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QString line = raw.trimmed();
        line.remove(reader);
        if (line.startsWith(QLatin1String("file:"))) {
            // The search starts at 5, just past "file:", so the first ": " after it ends the name:
            // "file:/x.mp4: Invalid data" leaves "Invalid data". A line without that mark is
            // dropped whole.
            const int colon = line.indexOf(QStringLiteral(": "), 5);
            line = colon > 0 ? line.mid(colon + 2) : QString();
        }
        line = line.trimmed();
        if (!line.isEmpty() && !said.contains(line))
            said << line;
        // Stops at three different lines, so a file that yields hundreds of decoding errors still
        // gives a short sentence.
        if (said.size() == 3)
            break;
    }
    return said.join(QStringLiteral("; "));
}

// Turns ffprobe's frame rate text into a number, with 0.0 for unknown: "30000/1001" gives about
// 29.97, "25" gives 25, and "0/0" or an empty text gives 0.0. A quotient of 1000 or more counts as
// unknown too.
double rate(const QString &fraction)
{
    const QStringList parts = fraction.split(QLatin1Char('/'));
    bool ok = false;
    const double top = parts.value(0).toDouble(&ok);
    if (!ok)
        return 0.0;
    if (parts.size() < 2)
        return top > 0.0 && std::isfinite(top) ? top : 0.0;
    const double bottom = parts.value(1).toDouble(&ok);
    if (!ok || bottom <= 0.0)
        return 0.0;
    const double value = top / bottom;
    // A NaN quotient fails both comparisons and so also comes out as 0.0.
    return value > 0.0 && value < 1000.0 ? value : 0.0;
}

// Rounds an angle to the nearest quarter turn within 0 to 270. For -90, lround gives -1, the
// remainder stays -1 because C++ keeps the dividend's sign, adding 4 gives 3, and the result is
// 270.
int quarterTurns(double degrees)
{
    int turned = int(std::lround(degrees / 90.0)) % 4;
    if (turned < 0)
        turned += 4;
    return turned * 90;
}

// Carries one ffprobe look to probeVideo. kept says something other than stream.ok(): a broken
// file is a finished look and is stored, while a timeout leaves problem empty, so ok() is true,
// yet it is not stored.
struct Probed {
    VideoStream stream;
    bool kept = false; // a finished look, worth keeping for this state of the file
};

// Blocks the calling thread until ffprobe ends or is given up, so probeVideo calls it without
// holding the mutex.
Probed lookAtVideo(const QString &path, int timeoutMs, const std::atomic_bool *cancel)
{
    Probed probed;
    VideoStream &stream = probed.stream;
    const QString name = QFileInfo(path).fileName();
    const QString ffprobe = locateMediaTool(QStringLiteral("ffprobe"));
    // Without the tool nothing is known of the file, so the empty look is not kept and a later
    // call asks locateMediaTool again.
    if (ffprobe.isEmpty())
        return probed;
    // Asking for frame entries makes ffprobe decode, so a readable header alone is not enough. The
    // interval %+#1 stops after one packet, which keeps the look short on long files, and the
    // protocol list stops a file that refers to network streams from opening them.
    const platform::MediaToolRun run = platform::runMediaToolCapturing(
        ffprobe,
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-protocol_whitelist"),
         QStringLiteral("file"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
         QStringLiteral("-read_intervals"), QStringLiteral("%+#1"), QStringLiteral("-show_entries"),
         QStringLiteral("stream=codec_name,width,height,avg_frame_rate,r_frame_rate,pix_fmt:"
                        "stream_side_data=rotation:stream_tags=rotate:"
                        "frame=pix_fmt,width,height:format=duration"),
         QStringLiteral("-of"), QStringLiteral("json"), platform::mediaFileArgument(path)},
        timeoutMs, cancel);
    if (!run.finished)
        return probed; // not known: too slow, cancelled, or ffprobe did not start
    probed.kept = true;
    // Output that is no JSON, or that lacks a stream or frame, gives empty objects here instead of
    // an error, because at(0) of an empty array is an undefined value. The isEmpty checks below
    // rely on that.
    const QJsonObject root = QJsonDocument::fromJson(run.out).object();
    const QJsonObject video = root.value(QStringLiteral("streams")).toArray().at(0).toObject();
    const QJsonObject frame = root.value(QStringLiteral("frames")).toArray().at(0).toObject();
    // Fills both forms of the message; the non-empty problem is what makes ok() false. arg() with
    // two values replaces both places in one pass, so a "%2" inside a file name stays as it is.
    const auto refuse = [&](const QString &why) {
        stream.reason = why;
        stream.problem = MediaFileTexts::tr("%1 cannot be played as a video: %2.").arg(name, why);
    };
    if (run.exitCode != 0) {
        const QString reason = toolReason(run.err);
        refuse(reason.isEmpty() ? MediaFileTexts::tr("it cannot be read")
                                : MediaFileTexts::tr("it cannot be read (%1)").arg(reason));
        return probed;
    }
    if (video.isEmpty()) {
        refuse(MediaFileTexts::tr("it holds no picture"));
        return probed;
    }
    stream.codec = video.value(QStringLiteral("codec_name")).toString();
    // The stream was recognised but no picture came out of it, although the tool ended with exit
    // code 0. Its error text explains this best; the codec's name is the second choice.
    if (frame.isEmpty()) {
        const QString reason = toolReason(run.err);
        const QString said = !reason.isEmpty() ? reason : stream.codec;
        refuse(said.isEmpty() ? MediaFileTexts::tr("its pictures do not decode")
                              : MediaFileTexts::tr("its pictures do not decode (%1)").arg(said));
        return probed;
    }
    stream.pixelFormat = frame.value(QStringLiteral("pix_fmt")).toString();
    stream.size = QSize(frame.value(QStringLiteral("width")).toInt(),
                        frame.value(QStringLiteral("height")).toInt());
    // QSize is empty when either side is 0 or less, and a missing number reads as 0, so an
    // incomplete frame falls back to the size the stream declares.
    if (stream.size.isEmpty())
        stream.size = QSize(video.value(QStringLiteral("width")).toInt(),
                            video.value(QStringLiteral("height")).toInt());
    stream.fps = rate(video.value(QStringLiteral("avg_frame_rate")).toString());
    if (stream.fps <= 0.0)
        stream.fps = rate(video.value(QStringLiteral("r_frame_rate")).toString());
    bool ok = false;
    // ffprobe writes the duration as text, hence the string in between. A missing or unreadable
    // one fails to parse and durationSec keeps its -1.
    const double seconds =
        root.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration"))
            .toString().toDouble(&ok);
    if (ok && std::isfinite(seconds) && seconds > 0.0)
        stream.durationSec = seconds;
    double turned = 0.0;
    // The last entry that has a rotation wins. The rotate tag, which holds text, is asked only
    // when this leaves 0.
    for (const QJsonValue &side : video.value(QStringLiteral("side_data_list")).toArray())
        if (side.toObject().contains(QStringLiteral("rotation")))
            turned = side.toObject().value(QStringLiteral("rotation")).toDouble();
    const QJsonObject tags = video.value(QStringLiteral("tags")).toObject();
    if (turned == 0.0 && tags.contains(QStringLiteral("rotate")))
        turned = tags.value(QStringLiteral("rotate")).toString().toDouble();
    stream.rotation = quarterTurns(turned);
    return probed;
}

// The sound's problem, and whether the look finished (worth keeping).
std::pair<QString, bool> lookAtSound(const QString &path, int timeoutMs)
{
    // Follows the pattern of lookAtVideo for the first audio stream. An unfinished run gives an
    // empty problem with false, which playProblem passes on without storing it.
    const QString name = QFileInfo(path).fileName();
    const QString ffprobe = locateMediaTool(QStringLiteral("ffprobe"));
    if (ffprobe.isEmpty())
        return {QString(), false};
    const platform::MediaToolRun run = platform::runMediaToolCapturing(
        ffprobe,
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-protocol_whitelist"),
         QStringLiteral("file"), QStringLiteral("-select_streams"), QStringLiteral("a:0"),
         QStringLiteral("-read_intervals"), QStringLiteral("%+#1"), QStringLiteral("-show_entries"),
         QStringLiteral("stream=codec_name:frame=nb_samples"), QStringLiteral("-of"),
         QStringLiteral("json"), platform::mediaFileArgument(path)},
        timeoutMs);
    if (!run.finished)
        return {QString(), false};
    if (run.exitCode != 0) {
        const QString reason = toolReason(run.err);
        return {reason.isEmpty()
                    ? MediaFileTexts::tr("%1 cannot be played as a sound: it cannot be read.").arg(name)
                    : MediaFileTexts::tr("%1 cannot be played as a sound: it cannot be read (%2).")
                          .arg(name, reason),
                true};
    }
    const QJsonObject root = QJsonDocument::fromJson(run.out).object();
    if (root.value(QStringLiteral("streams")).toArray().isEmpty())
        return {MediaFileTexts::tr("%1 cannot be played as a sound: it holds no sound.").arg(name), true};
    if (root.value(QStringLiteral("frames")).toArray().isEmpty())
        return {MediaFileTexts::tr("%1 cannot be played as a sound: its sound does not decode.").arg(name), true};
    return {QString(), true};
}

// Kept for the process's life (never destroyed: a look may still run while the program ends).
QHash<QString, VideoStream> &videoLooks()
{
    static auto *looks = new QHash<QString, VideoStream>;
    return *looks;
}

// Must be held for every access to videoLooks, soundLooks and pendingLooks. It is not recursive,
// so probeVideo, which takes it itself, must not be called with it held.
QMutex &looksMutex()
{
    static auto *mutex = new QMutex;
    return *mutex;
}

// The files being looked at off their callers' threads, by state key.
QSet<QString> &pendingLooks()
{
    static auto *pending = new QSet<QString>;
    return *pending;
}

// A pool apart from Qt's global one, so that waiting for ffprobe takes no thread from other work.
// At most two queued looks run at once, and idle threads end after 5 seconds.
QThreadPool &lookers()
{
    static QThreadPool *pool = [] {
        auto *made = new QThreadPool;
        made->setMaxThreadCount(2);
        made->setExpiryTimeout(5000);
        return made;
    }();
    return *pool;
}

// Gives keys such as "video|/x.mp4|1000|1700000000000". When the file's size or time changes, the
// key changes too, so the old entry is no longer found and stays unused until the table is
// cleared.
QString stateKey(const QString &kind, const QString &path, const QFileInfo &info)
{
    return kind + QLatin1Char('|') + path + QLatin1Char('|') + QString::number(info.size())
           + QLatin1Char('|') + QString::number(info.lastModified().toMSecsSinceEpoch());
}

// An empty string is a real entry here, meaning that the sound plays, so a lookup has to test the
// iterator and not the value.
QHash<QString, QString> &soundLooks()
{
    static auto *looks = new QHash<QString, QString>;
    return *looks;
}

// Limit for each table. Reaching it empties that table whole, outdated keys included; the price is
// one new ffprobe run for a file asked about again.
constexpr qsizetype kKeptLooks = 512;

} // namespace

// The suffix is what follows the last dot, so "a.b.MP4" counts as mp4. A name without a dot gives
// Unknown, as no list holds an empty suffix.
MediaKind kindOfFile(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (MediaKind kind : {MediaKind::Picture, MediaKind::Video, MediaKind::Sound})
        if (suffixesOf(kind).contains(suffix))
            return kind;
    return MediaKind::Unknown;
}

// The lists are function statics, so the returned references stay valid. New entries must be lower
// case, because kindOfFile compares a lowered suffix, and must stand in one list only, or the kind
// tried first wins.
const QStringList &suffixesOf(MediaKind kind)
{
    static const QStringList pictures{QStringLiteral("png"),  QStringLiteral("jpg"),
                                      QStringLiteral("jpeg"), QStringLiteral("bmp"),
                                      QStringLiteral("gif"),  QStringLiteral("webp"),
                                      QStringLiteral("tif"),  QStringLiteral("tiff")};
    static const QStringList videos{
        QStringLiteral("mp4"), QStringLiteral("m4v"),  QStringLiteral("mov"),
        QStringLiteral("avi"), QStringLiteral("mkv"),  QStringLiteral("webm"),
        QStringLiteral("mpg"), QStringLiteral("mpeg"), QStringLiteral("ts"),
        QStringLiteral("mts"), QStringLiteral("m2ts"), QStringLiteral("wmv"),
        QStringLiteral("flv"), QStringLiteral("ogv"),  QStringLiteral("mxf"),
        QStringLiteral("3gp")};
    static const QStringList sounds{QStringLiteral("mp3"),  QStringLiteral("wav"),
                                    QStringLiteral("m4a"),  QStringLiteral("aac"),
                                    QStringLiteral("flac"), QStringLiteral("ogg"),
                                    QStringLiteral("opus"), QStringLiteral("aif"),
                                    QStringLiteral("aiff"), QStringLiteral("wma")};
    static const QStringList none;
    switch (kind) {
    case MediaKind::Picture:
        return pictures;
    case MediaKind::Video:
        return videos;
    case MediaKind::Sound:
        return sounds;
    case MediaKind::Unknown:
        break;
    }
    return none;
}

QString dialogPatterns(MediaKind kind)
{
    // A picture is offered only where this Qt has a reader for its format (its image plugins
    // differ between installations); one chosen all the same is refused with the reason.
    const QList<QByteArray> readable =
        kind == MediaKind::Picture ? QImageReader::supportedImageFormats() : QList<QByteArray>();
    QStringList patterns;
    for (const QString &suffix : suffixesOf(kind))
        if (kind != MediaKind::Picture || readable.contains(suffix.toLatin1()))
            patterns << QStringLiteral("*.") + suffix;
    return patterns.join(QLatin1Char(' '));
}

// Two threads asking for the same new file may both run ffprobe, since the lock is released
// between lookup and insert; the later look then replaces the earlier one.
VideoStream probeVideo(const QString &path, int timeoutMs, const std::atomic_bool *cancel)
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        // Not stored, so a file that turns up later is looked at on the next call.
        VideoStream missing;
        missing.reason = MediaFileTexts::tr("it is not there");
        missing.problem = MediaFileTexts::tr("The video %1 was not found.").arg(info.fileName());
        return missing;
    }
    const QString key = stateKey(QStringLiteral("video"), path, info);
    {
        // The entry is copied out under the lock, because another thread may clear the table as
        // soon as it is released.
        const QMutexLocker lock(&looksMutex());
        const auto kept = videoLooks().constFind(key);
        if (kept != videoLooks().cend())
            return *kept;
    }
    const Probed probed = lookAtVideo(path, timeoutMs, cancel);
    if (probed.kept) {
        const QMutexLocker lock(&looksMutex());
        if (videoLooks().size() >= kKeptLooks)
            videoLooks().clear();
        videoLooks().insert(key, probed.stream);
    }
    return probed.stream;
}

std::optional<VideoStream> knownVideo(const QString &path)
{
    const QFileInfo info(path);
    // For a missing file probeVideo returns before it starts ffprobe, so there is nothing to wait
    // for.
    if (!info.isFile())
        return probeVideo(path);
    const QString key = stateKey(QStringLiteral("video"), path, info);
    {
        const QMutexLocker lock(&looksMutex());
        const auto kept = videoLooks().constFind(key);
        if (kept != videoLooks().cend())
            return *kept;
        if (pendingLooks().contains(key))
            return std::nullopt;
        // Both lookups and this insert share one lock, so no second caller can queue the same key
        // in between.
        pendingLooks().insert(key);
    }
    lookers().start([path, key] {
        // The result reaches later callers through the table, not from here. The key is removed
        // only after the look is stored; the other way round, a caller in between would find
        // neither and queue it again. A look that timed out is not stored, so the next call starts
        // a new one.
        probeVideo(path);
        const QMutexLocker lock(&looksMutex());
        pendingLooks().remove(key);
    });
    return std::nullopt;
}

QString playProblem(const QString &path, MediaKind kind, int timeoutMs)
{
    const QFileInfo info(path);
    if (kind == MediaKind::Unknown)
        kind = kindOfFile(path);
    switch (kind) {
    case MediaKind::Picture:
        return pictureDecodeProblem(path);
    case MediaKind::Video:
        return probeVideo(path, timeoutMs).problem;
    case MediaKind::Sound: {
        if (!info.isFile())
            return MediaFileTexts::tr("The sound %1 was not found.").arg(info.fileName());
        const QString key = stateKey(QStringLiteral("sound"), path, info);
        {
            const QMutexLocker lock(&looksMutex());
            const auto kept = soundLooks().constFind(key);
            if (kept != soundLooks().cend())
                return *kept;
        }
        const auto [problem, finished] = lookAtSound(path, timeoutMs);
        if (!finished)
            return problem;
        const QMutexLocker lock(&looksMutex());
        if (soundLooks().size() >= kKeptLooks)
            soundLooks().clear();
        soundLooks().insert(key, problem);
        return problem;
    }
    case MediaKind::Unknown:
        break;
    }
    // Reached only when neither the caller nor the name gave a kind.
    const QString suffix = info.suffix().toLower();
    return suffix.isEmpty()
               ? MediaFileTexts::tr("%1 cannot be added: the program plays pictures, videos and sounds, and "
                    "its name does not say which it is.")
                     .arg(info.fileName())
               : MediaFileTexts::tr("Unsupported file format: .%1").arg(suffix);
}

} // namespace ilo::media
