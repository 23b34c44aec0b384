/*
 * Builds, writes and reads a project's JSON document, decides which file each animation preset is
 * saved to, moves the files of removed presets aside and keeps the list of recent projects. Naming
 * for a save runs through projectAnimationFiles: it collects once which preset owns which file
 * name and which files lie in the folder, then names the presets one after another, while a shared
 * set of names already handed out steers later presets away from them. These sets and hashes hold
 * the keys made by animationFileKey, not plain file names.
 */
#include "shell/project/projectfile.h"

#include "core/params/presets_media.h"
#include "core/util/safefilename.h"
#include "platform/safewrite.h"
#include "platform/sharedfileupdate.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <numeric>
#include <vector>

namespace ilo::project {

namespace {

// The texts of this file, in the translation context "ProjectFile".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ProjectFile)
};

// Upper end of the numbered names tried for one preset, after which its id becomes the name.
constexpr int kMaxNameSeries = 9999;
// Used both to write and to parse lastBuildTime, so changing it makes the times in existing lists
// unreadable. It stops at minutes, so equal times are to be expected.
const QString kBuildTimeFormat = QStringLiteral("dd.MM.yyyy hh:mm");

bool writeThroughSaveFile(const QString &path, const QByteArray &content, QString *error)
{
    return ilo::writeFileSafely(path, content, error);
}

} // namespace

QJsonObject projectDocument(const QString &projectFilePath, const QList<SavedAnimInfo> &index,
                            const QStringList &videos, const QString &patchFileName,
                            const QJsonObject &coreState)
{
    QJsonArray animations;
    for (const SavedAnimInfo &info : index)
        animations.append(QJsonObject{{QStringLiteral("id"), info.id.toString(QUuid::WithoutBraces)},
                                      {QStringLiteral("type"), info.type},
                                      {QStringLiteral("file"), info.file}});
    // The project's name comes from the path being written, so saving under another file name also
    // changes the name inside the document.
    return QJsonObject{{QStringLiteral("fileFormatVersion"), QStringLiteral("1.0")},
                       {QStringLiteral("projectName"), projectNameOfFile(projectFilePath)},
                       {QStringLiteral("animationIndex"), animations},
                       {QStringLiteral("animationFolderScan"), true},
                       {QStringLiteral("videos"), QJsonArray::fromStringList(videos)},
                       {QStringLiteral("patch"), patchFileName},
                       {QStringLiteral("coreState"), coreState}};
}

bool writeProjectFile(const QString &path, const QJsonObject &document, QString *error)
{
    return writeThroughSaveFile(path, QJsonDocument(document).toJson(QJsonDocument::Indented),
                                error);
}

ProjectFileRead readProjectFile(const QString &path)
{
    // The fields tell the failures apart: error means the file could not be opened or read to its
    // end, opened together with parseError means it was read but holds no usable object. The
    // object is filled only when both texts are empty.
    ProjectFileRead result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    const QByteArray text = file.readAll();
    // readAll returns what it got before a failure, so the error has to be asked for; otherwise a
    // read that broke off would be reported as a malformed project.
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        return result;
    }
    result.opened = true;
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parse);
    // Tested before the parser's error, because empty text fails to parse as well and would get
    // the general message.
    if (text.trimmed().isEmpty())
        result.parseError = Texts::tr("The file is empty.");
    else if (parse.error != QJsonParseError::NoError)
        result.parseError = Texts::tr("The file is not a project file (%1 at byte %2).")
                                .arg(parse.errorString())
                                .arg(parse.offset);
    else if (!document.isObject())
        result.parseError = Texts::tr("The file is not a project file (it holds no JSON object).");
    else
        result.object = document.object();
    return result;
}

QString projectNameOfFile(const QString &path)
{
    return QFileInfo(path).completeBaseName();
}

bool holdsProject(const QString &folder, const QString &name)
{
    // One of the two files is enough: a name whose .hproj is gone still counts as used while its
    // .hpatch lies there.
    const QDir dir(folder);
    return QFileInfo::exists(dir.filePath(name + QStringLiteral(".hproj")))
           || QFileInfo::exists(dir.filePath(name + QStringLiteral(".hpatch")));
}

// ---------------------------------------------------------------- preset file names

QString sanitizedAnimationBaseName(const AnimationPreset &preset)
{
    // Letters of every script stay: a preset named in Turkish, Greek or Japanese keeps its name
    // in its file's.
    const QString base = ilo::safeFileStem(preset.name);
    // A name that leaves nothing usable for a file name falls back to the id, so the base is never
    // empty.
    return base.isEmpty() ? preset.id.toString(QUuid::WithoutBraces) : base;
}

QString animationFileKey(const QString &fileName)
{
    // Composition first, then case: an e followed by a combining acute accent and the single
    // accented letter, small or capital, all give one key. The key is for comparing; files are
    // opened by their real names.
    return fileName.normalized(QString::NormalizationForm_C).toCaseFolded();
}

QHash<QString, QStringList> animationFolderNames(const QString &animationsFolder)
{
    // Each key holds a list because a file system that tells case apart can hold Wave.hanim and
    // wave.hanim side by side. Hidden and system files are listed too, since they occupy their
    // names as well.
    QHash<QString, QStringList> names;
    const QStringList entries =
        QDir(animationsFolder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &entry : entries)
        names[animationFileKey(entry)].append(entry);
    return names;
}

QUuid presetIdInFile(const QString &path)
{
    // A null id stands for a file that cannot be opened, holds no JSON object or has no valid
    // presetId.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QUuid();
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return QUuid();
    QString text = document.object().value(QStringLiteral("presetId")).toString().trimmed();
    // Ids are accepted with and without braces. A missing one becomes an empty pair of braces,
    // which parses to the null id.
    if (!text.startsWith(QLatin1Char('{')))
        text = QLatin1Char('{') + text + QLatin1Char('}');
    return QUuid::fromString(text);
}

bool isSameDirectory(const QString &a, const QString &b)
{
    // Compares the paths as text: relative parts, dots and case are evened out, but links are not
    // followed and neither directory has to exist.
    const QString left = QDir::cleanPath(QFileInfo(a).absoluteFilePath());
    const QString right = QDir::cleanPath(QFileInfo(b).absoluteFilePath());
    return left.compare(right, Qt::CaseInsensitive) == 0;
}

QString removedFileTarget(const QString &removedFolder, const QString &fileName,
                          const QDateTime &now)
{
    const QDir removed(removedFolder);
    const QString plain = removed.filePath(fileName);
    if (!QFileInfo::exists(plain))
        return plain;
    // A taken name gets the time, and a counter from 2 if that is taken too: a second Wave.hanim
    // becomes Wave_ with the stamp, a third in the same second has _2 after the stamp.
    const QFileInfo name(fileName);
    const QString stamped = name.completeBaseName() + QLatin1Char('_')
        + now.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const QString suffix = name.suffix().isEmpty() ? QString() : QLatin1Char('.') + name.suffix();
    QString target = removed.filePath(stamped + suffix);
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = removed.filePath(QStringLiteral("%1_%2%3").arg(stamped).arg(n).arg(suffix));
    return target;
}

QSet<QString> archiveRemovedPresetFiles(const QString &animationsFolder,
                                        const QSet<QString> &savedNames,
                                        const QSet<QString> &pending, const QDateTime &now)
{
    const QString removedFolder = QDir(animationsFolder).filePath(QStringLiteral("Removed"));
    // A path leaves the pending set when its file was moved, no longer exists or bears a name just
    // saved. One from another folder, or one whose move failed, stays for a later call. savedNames
    // has to hold animationFileKey keys, or a file in use would be moved away.
    QSet<QString> stillPending;
    for (const QString &path : pending) {
        const QFileInfo file(path);
        if (!isSameDirectory(file.absolutePath(), animationsFolder)) {
            stillPending.insert(path);
            continue;
        }
        if (!file.isFile() || savedNames.contains(animationFileKey(file.fileName())))
            continue;
        // An empty target means the folder could not be made. QFile::rename does not replace an
        // existing file, which is why a free name is looked up first.
        const QString target = QDir().mkpath(removedFolder)
            ? removedFileTarget(removedFolder, file.fileName(), now)
            : QString();
        if (target.isEmpty() || !QFile::rename(path, target)) {
            qWarning().noquote() << "The removed animation file could not be moved:"
                                 << file.absoluteFilePath();
            stillPending.insert(path);
        }
    }
    return stillPending;
}

QHash<QString, QUuid> animationFileClaims(const PresetLibrary &library,
                                          const QString &animationsFolder)
{
    QHash<QString, QUuid> claims;
    for (const auto &[id, preset] : library) {
        if (!preset || preset->isRoot || preset->filePath.isEmpty())
            continue;
        const QFileInfo info(preset->filePath);
        if (!isSameDirectory(info.absolutePath(), animationsFolder))
            continue;
        const QString key = animationFileKey(info.fileName());
        // When two presets point at the same file, the first in the library's order owns it and
        // the later one has to find another name.
        if (!claims.contains(key))
            claims.insert(key, id);
    }
    return claims;
}

QString projectAnimationFileName(const AnimationPreset &preset, const QString &animationsFolder,
                                 QSet<QString> &handedOut, const QHash<QString, QUuid> &claims,
                                 const QHash<QString, QStringList> &present)
{
    const auto take = [&handedOut](const QString &name) {
        handedOut.insert(animationFileKey(name));
        return name;
    };
    // A preset keeps its current file if that lies in this folder, the claim is its own and the
    // name was not handed out before. So renaming a preset does not rename its file.
    if (!preset.filePath.isEmpty()) {
        const QFileInfo current(preset.filePath);
        const QString key = animationFileKey(current.fileName());
        if (isSameDirectory(current.absolutePath(), animationsFolder)
            && claims.value(key) == preset.id && !handedOut.contains(key))
            return take(current.fileName());
    }
    const QDir folder(animationsFolder);
    const QString base = sanitizedAnimationBaseName(preset);
    // With Wave.hanim claimed by another preset and a Wave_2.hanim on disk that carries a foreign
    // id, a preset named Wave gets Wave_3.hanim.
    for (int n = 1; n <= kMaxNameSeries; ++n) {
        const QString candidate = n == 1 ? base + QStringLiteral(".hanim")
                                         : QStringLiteral("%1_%2.hanim").arg(base).arg(n);
        const QString key = animationFileKey(candidate);
        if (handedOut.contains(key))
            continue;
        const auto claim = claims.constFind(key);
        if (claim != claims.cend() && claim.value() != preset.id)
            continue;
        // Files lying there under this key, whatever their spelling, are written over only when
        // they are this preset's own.
        const QStringList there = present.value(key);
        // This opens and parses files, so it comes after the cheap lookups. An unreadable file
        // gives the null id, counts as another's and is left alone.
        const bool othersFile = std::any_of(there.cbegin(), there.cend(), [&](const QString &name) {
            return presetIdInFile(folder.filePath(name)) != preset.id;
        });
        if (othersFile)
            continue;
        // A single file of the preset's own keeps its spelling on disk, so the save writes over
        // wave.hanim instead of putting Wave.hanim beside it. With no file there, or several
        // spellings, the candidate's own spelling is used.
        return take(there.size() == 1 ? there.constFirst() : candidate);
    }
    // Reached only when every name of the series was refused.
    return take(preset.id.toString(QUuid::WithoutBraces) + QStringLiteral(".hanim"));
}

QString projectAnimationFileName(const AnimationPreset &preset, const QString &animationsFolder,
                                 QSet<QString> &handedOut, const QHash<QString, QUuid> &claims)
{
    // Lists the folder on each call; when naming many presets, pass one listing to the overload
    // above instead.
    return projectAnimationFileName(preset, animationsFolder, handedOut, claims,
                                    animationFolderNames(animationsFolder));
}

QList<ProjectAnimationFile> projectAnimationFiles(const PresetLibrary &library,
                                                  const QString &animationsFolder)
{
    // Both are gathered before the first name is given, so an early preset cannot take a file that
    // belongs to a later one.
    const QHash<QString, QUuid> claims = animationFileClaims(library, animationsFolder);
    const QHash<QString, QStringList> present = animationFolderNames(animationsFolder);
    QSet<QString> handedOut;
    QList<ProjectAnimationFile> files;
    for (const auto &[id, preset] : library) {
        // An audio file added to a playlist is a preset whose file is the audio file itself:
        // the playlist editor, the render and the scheduled playback all play that file. A
        // preset file keeps nothing of such a preset, and pointing the preset at one would
        // silence every playlist that uses it. Those presets travel in the playlists instead.
        if (!preset || preset->isRoot || preset->type == AudioPreset::kType)
            continue;
        // The claims decide whose file a name is: a preset whose file is claimed by another (the
        // same file opened twice) gets a name of its own, so no preset's file is written over
        // and none of them keeps the save from being written.
        files.append({id, preset.get(),
                      projectAnimationFileName(*preset, animationsFolder, handedOut, claims,
                                               present)});
    }
    return files;
}

QFileInfoList presetFilesInAnimationsFolder(const QString &animationsFolder)
{
    // Sub-folders are not searched, so preset files that were moved into Removed are not found
    // again.
    return QDir(animationsFolder)
        .entryInfoList({QStringLiteral("*.hanim"), QStringLiteral("*.hnm")}, QDir::Files,
                       QDir::Name);
}

QStringList collectVideoSourcePaths(const PresetLibrary &library)
{
    QStringList videos;
    for (const auto &[id, preset] : library) {
        if (!preset || preset->type != VideoPreset::kType)
            continue;
        // The cast rests on the type test above.
        const QString path = static_cast<const VideoPreset *>(preset.get())->params.videoPath;
        if (!path.isEmpty() && !videos.contains(path))
            videos.append(path);
    }
    return videos;
}

// ---------------------------------------------------------------- recent projects

void recordRecentProject(QJsonArray &list, const QString &name, const QString &folder,
                         const QDateTime &when)
{
    // An entry is identified by name and folder together. A known one is replaced where it stands,
    // so positions in the list say nothing about age and the trimming below has to go by time.
    const QJsonObject entry{{QStringLiteral("fileName"), name},
                            {QStringLiteral("location"), folder},
                            {QStringLiteral("lastBuildTime"), when.toString(kBuildTimeFormat)}};
    bool replaced = false;
    for (int i = 0; i < list.size() && !replaced; ++i) {
        const QJsonObject element = list.at(i).toObject();
        if (element.value(QStringLiteral("fileName")).toString() == name
            && element.value(QStringLiteral("location")).toString() == folder) {
            list.replace(i, entry);
            replaced = true;
        }
    }
    if (!replaced)
        list.append(entry);
    const qsizetype excess = list.size() - kRecentProjectsLimit;
    if (excess <= 0)
        return;
    // The oldest entries go, each time read once: positions ordered by time (an unusable time
    // first; equal times by position), the first `excess` of them dropped.
    std::vector<QDateTime> times;
    times.reserve(size_t(list.size()));
    for (const QJsonValue &value : std::as_const(list))
        times.push_back(QDateTime::fromString(
            value.toObject().value(QStringLiteral("lastBuildTime")).toString(), kBuildTimeFormat));
    std::vector<qsizetype> byAge(times.size());
    std::iota(byAge.begin(), byAge.end(), qsizetype(0));
    // With the times 10:00, unreadable and 09:00 the order is 1, 2, 0; an excess of 2 drops
    // positions 1 and 2 and keeps the first entry.
    std::stable_sort(byAge.begin(), byAge.end(), [&times](qsizetype a, qsizetype b) {
        const QDateTime &ta = times[size_t(a)];
        const QDateTime &tb = times[size_t(b)];
        return tb.isValid() && (!ta.isValid() || ta < tb);
    });
    std::vector<bool> dropped(times.size(), false);
    for (qsizetype i = 0; i < excess; ++i)
        dropped[size_t(byAge[size_t(i)])] = true;
    // Copying what is not marked keeps the remaining entries in their list order, not in order of
    // age.
    QJsonArray kept;
    for (qsizetype i = 0; i < list.size(); ++i)
        if (!dropped[size_t(i)])
            kept.append(list.at(i));
    list = kept;
}

bool updateRecentProjectsFile(const QString &path, const QString &name, const QString &folder,
                              const QDateTime &when, QString *error)
{
    // Under the list's lock: an entry another running copy adds meanwhile stays.
    return updateSharedFile(path, [&](const QByteArray &current) {
        // Content that does not parse to a JSON array counts as an empty list, so the result then
        // holds the new entry alone.
        QJsonArray list;
        const QJsonDocument document = QJsonDocument::fromJson(current);
        if (document.isArray())
            list = document.array();
        recordRecentProject(list, name, folder, when);
        return QJsonDocument(list).toJson(QJsonDocument::Indented);
    }, error);
}

} // namespace ilo::project
