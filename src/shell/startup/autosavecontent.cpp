#include "shell/startup/autosavecontent.h"

#include "platform/writtenentries.h"
#include "shell/startup/autosavefolder.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace Startup {

// Named, not anonymous: the area is built in batches of several files.
namespace copyrecord {

const QString kOrigin = QStringLiteral("origin");
const QString kProject = QStringLiteral("project");
const QString kSaved = QStringLiteral("savedNs");
const QString kMedia = QStringLiteral("media");
const QString kFile = QStringLiteral("file");
const QString kSource = QStringLiteral("source");
const QString kSize = QStringLiteral("size");
const QString kModified = QStringLiteral("modifiedNs");

// A file's size and modification time; nothing when it is no regular file (a link is not
// followed).
struct Stamp {
    qint64 size = 0;
    qint64 modifiedNs = 0;
    bool operator==(const Stamp &other) const
    {
        return size == other.size && modifiedNs == other.modifiedNs;
    }
};

std::optional<Stamp> stampOf(const QString &path, bool followLink)
{
    struct stat info {};
    const QByteArray name = QFile::encodeName(path);
    if ((followLink ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info)) != 0
        || !S_ISREG(info.st_mode))
        return std::nullopt;
    return Stamp{qint64(info.st_size),
                 qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

// One picture of a copy: where it is in the copy, and its source as it was when copied.
struct MediaRecord {
    QString file;
    QString source;
    Stamp stamp;
};

struct CopyRecord {
    QString project;
    qint64 savedNs = -1;
    QList<MediaRecord> media;
};

CopyRecord readRecord(const QString &folder)
{
    CopyRecord record;
    QFile file(QDir(folder).filePath(QLatin1String(kCopyRecordName)));
    if (!file.open(QIODevice::ReadOnly))
        return record;
    const QJsonObject document = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject origin = document.value(kOrigin).toObject();
    record.project = origin.value(kProject).toString();
    bool known = false;
    const qint64 saved = origin.value(kSaved).toString().toLongLong(&known);
    if (!record.project.isEmpty() && known)
        record.savedNs = saved;
    else
        record.project.clear();
    for (const QJsonValue &value : document.value(kMedia).toArray()) {
        const QJsonObject entry = value.toObject();
        MediaRecord media{entry.value(kFile).toString(), entry.value(kSource).toString(),
                          {entry.value(kSize).toString().toLongLong(),
                           entry.value(kModified).toString().toLongLong()}};
        // Only a path below the folder names one of its files.
        if (media.file.isEmpty() || media.source.isEmpty() || media.file.startsWith(QLatin1Char('/'))
            || media.file.split(QLatin1Char('/')).contains(QStringLiteral("..")))
            continue;
        record.media.append(media);
    }
    return record;
}

QByteArray recordText(const CopyRecord &record)
{
    QJsonObject document;
    if (!record.project.isEmpty() && record.savedNs >= 0)
        document.insert(kOrigin, QJsonObject{{kProject, record.project},
                                             {kSaved, QString::number(record.savedNs)}});
    QJsonArray media;
    for (const MediaRecord &entry : record.media)
        media.append(QJsonObject{{kFile, entry.file},
                                 {kSource, entry.source},
                                 {kSize, QString::number(entry.stamp.size)},
                                 {kModified, QString::number(entry.stamp.modifiedNs)}});
    document.insert(kMedia, media);
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

QString absoluteCleanPath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The copy in place, as far as a new copy may take files from it.
class PreviousCopy
{
public:
    explicit PreviousCopy(const QString &folder)
        : m_folder(folder), m_record(readRecord(folder))
    {
        const QStringList own = ilo::writtenFilesIn(folder);
        m_own = QSet<QString>(own.cbegin(), own.cend());
        m_canonical = QFileInfo(folder).canonicalFilePath();
        for (const MediaRecord &entry : std::as_const(m_record.media))
            m_bySource.insert(entry.source, entry);
    }

    const CopyRecord &record() const { return m_record; }

    // A file of the copy in place that holds the source as it is now; empty when there is none.
    QString unchangedCopyOf(const QString &source, const Stamp &now) const
    {
        // The source is a picture of this copy itself (the project an automatic start opened).
        const QString canonical = QFileInfo(source).canonicalFilePath();
        if (!m_canonical.isEmpty() && !canonical.isEmpty()
            && canonical.startsWith(m_canonical + QLatin1Char('/'))) {
            const QString relative = canonical.mid(m_canonical.size() + 1);
            if (m_own.contains(relative) && stampOf(canonical, false))
                return canonical;
            return QString();
        }
        // A copy made earlier of the same source, neither changed since.
        const auto earlier = m_bySource.constFind(source);
        if (earlier == m_bySource.cend() || !(earlier->stamp == now)
            || !m_own.contains(earlier->file))
            return QString();
        const QString path = QDir(m_folder).filePath(earlier->file);
        return stampOf(path, false) ? path : QString();
    }

private:
    QString m_folder;
    QString m_canonical;
    CopyRecord m_record;
    QSet<QString> m_own;
    QHash<QString, MediaRecord> m_bySource;
};

bool makeParent(const QString &path)
{
    return QDir().mkpath(QFileInfo(path).absolutePath());
}

// The reason of the first file of the batch that failed.
QString batchReason(const ilo::FileBatch &batch)
{
    for (const ilo::FileOutcome &file : batch.outcomes()) {
        if (file.state == ilo::FileOutcome::State::Failed)
            return file.reason.isEmpty()
                       ? QDir::toNativeSeparators(file.path)
                       : QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file.path),
                                                      file.reason);
    }
    return QString();
}

// presetParams.json into the copy in place, when no new copy could be written: the settings
// follow what plays, the previous project stays.
void writeParamsIntoCopyInPlace(const QString &target, const QByteArray &params)
{
    QString error;
    const QString name = QString::fromLatin1(kPresetParamsFileName);
    if (!writeFileAtomically(QDir(target).filePath(name), params, &error))
        qWarning() << "Settings file could not be written:" << error;
    else if (!ilo::recordWrittenEntries(target, {name}, &error))
        qWarning() << "AutoSave: the list of what it wrote could not be written:" << error;
}

// The copy in place is the open project (an automatic start opened it): its saves wrote its
// documents there. Those the new copy writes again are the program's, so the swap takes them
// away rather than keeping them beside the new ones as a user's.
void keepOwnDocuments(const QString &target, const AutoSaveContent &content)
{
    QStringList own;
    for (const AutoSaveContent::Document &document : content.documents) {
        if (QFileInfo(QDir(target).filePath(document.path)).isFile())
            own.append(document.path);
    }
    QString error;
    if (!own.isEmpty() && !ilo::recordWrittenEntriesAlone(target, own, &error))
        qWarning() << "AutoSave: the list of what it wrote could not be written:" << error;
}

} // namespace copyrecord

using namespace copyrecord;

QDateTime CopyOrigin::savedNow() const
{
    return savedNowNs < 0 ? QDateTime() : QDateTime::fromMSecsSinceEpoch(savedNowNs / 1000000);
}

AutoSaveOutcome prepareAutoSaveFolder(const AutoSaveContent &content, const QString &target,
                                      ilo::ScratchFolder &prepared, const ilo::CopyWatch &watch)
{
    AutoSaveOutcome outcome;
    if (content.documents.isEmpty()) {
        outcome.reason = content.projectReason;
        return outcome;
    }
    if (!prepared.isValid()) {
        outcome.reason = prepared.errorString();
        return outcome;
    }
    const QDir folder(prepared.path());
    const PreviousCopy previous(target);
    CopyRecord record;
    if (content.originIsTheCopy) {
        record.project = previous.record().project;
        record.savedNs = previous.record().savedNs;
    } else if (!content.origin.isEmpty()) {
        if (const std::optional<Stamp> origin = stampOf(content.origin, true)) {
            record.project = absoluteCleanPath(content.origin);
            record.savedNs = origin->modifiedNs;
        }
    }

    bool ok = true;
    for (const QString &sub : {QStringLiteral("Animations"), QStringLiteral("Playlists"),
                               QStringLiteral("Schedulings")})
        ok = ok && folder.mkpath(sub);
    if (!ok)
        outcome.reason = ilo::systemErrorText(errno);

    ilo::FileBatch batch;
    for (const AutoSaveContent::Media &media : content.media) {
        if (!ok)
            break;
        const QString path = folder.filePath(media.path);
        const QString source = absoluteCleanPath(media.source);
        const std::optional<Stamp> now = stampOf(source, true);
        makeParent(path);
        if (now) {
            const QString kept = previous.unchangedCopyOf(source, *now);
            if (!kept.isEmpty()
                && ::link(QFile::encodeName(kept).constData(), QFile::encodeName(path).constData())
                       == 0) {
                record.media.append({media.path, source, *now});
                ++outcome.mediaKept;
                continue;
            }
            // Its time before the copy: a source changed while it is copied is copied again
            // next time.
            record.media.append({media.path, source, *now});
        }
        // A source that is not there fails the batch with its reason.
        batch.addCopy(path, source);
        ++outcome.mediaCopied;
    }
    outcome.bytesCopied = batch.bytesToCopy();
    for (const AutoSaveContent::Document &document : content.documents) {
        if (!ok)
            break;
        const QString path = folder.filePath(document.path);
        makeParent(path);
        batch.add(path, document.bytes);
    }
    if (ok) {
        batch.add(folder.filePath(QString::fromLatin1(kPresetParamsFileName)), content.presetParams);
        batch.add(folder.filePath(QLatin1String(kCopyRecordName)), recordText(record));
        ok = batch.copyFiles(watch) && batch.commit();
        if (!ok)
            outcome.reason = batchReason(batch);
        if (!ok && outcome.reason.isEmpty())
            outcome.reason = ilo::systemErrorText(batch.cancelled() ? ECANCELED : EIO);
    }
    // Listed as the program's, so the swap knows what else of the previous copy to carry over
    // (and so that a copy not put in place is emptied whole).
    QString error;
    if (!prepared.record(&error))
        qWarning() << "AutoSave: the list of what it wrote could not be written:" << error;
    outcome.prepared = ok;
    return outcome;
}

void placeAutoSaveFolder(const AutoSaveContent &content, const QString &target,
                         ilo::ScratchFolder *prepared, AutoSaveOutcome *outcome)
{
    QString error;
    outcome->prepared = outcome->prepared && prepared;
    if (outcome->prepared && content.originIsTheCopy)
        keepOwnDocuments(target, content);
    if (outcome->prepared && ilo::exchangeWrittenFolder(target, prepared->path(), &error)) {
        prepared->release();
        outcome->written = true;
        return;
    }
    if (outcome->prepared) {
        qWarning() << "AutoSave: the new autosave could not replace the previous one:" << error;
        outcome->reason = error;
    } else {
        qWarning() << "AutoSave: the project was not saved; the previous autosave stays.";
    }
    writeParamsIntoCopyInPlace(target, content.presetParams);
}

void retirePreviousAutoSave(const QString &target)
{
    ilo::removeWrittenAside(target);
}

AutoSaveOutcome writeAutoSaveFolder(const AutoSaveContent &content, const QString &target,
                                    ilo::ScratchFolder &prepared, const ilo::CopyWatch &watch)
{
    AutoSaveOutcome outcome = prepareAutoSaveFolder(content, target, prepared, watch);
    placeAutoSaveFolder(content, target, &prepared, &outcome);
    retirePreviousAutoSave(target);
    return outcome;
}

std::optional<CopyOrigin> copyOrigin(const QString &target)
{
    const CopyRecord record = readRecord(target);
    if (record.project.isEmpty())
        return std::nullopt;
    CopyOrigin origin;
    origin.project = record.project;
    origin.savedThenNs = record.savedNs;
    if (const std::optional<Stamp> now = stampOf(record.project, true))
        origin.savedNowNs = now->modifiedNs;
    return origin;
}

} // namespace Startup
