/*
 * Lists the files an open project names, works out where each goes when the project is saved or
 * copied to another folder, and rewrites the paths that name them. The list from
 * projectFileReferences feeds takenAlong, whose result becomes ProjectMove::outside and has to be
 * there before planProjectMove runs. From then on ProjectMove::target answers for the copies, the
 * playlist documents and the model's own paths alike, which keeps the three in agreement. Planning
 * reads the disk but writes nothing: addMovedFile hands copies to a batch, and ReferenceRelocation
 * changes Core and can undo it.
 */
#include "shell/project/projectreferences.h"

#include "core/core.h"
#include "core/params/presets_media.h"
#include "core/util/projectpaths.h"
#include "platform/safewrite.h"
#include "shell/project/projectfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QSet>

namespace ilo::project {

namespace {

// 64 MiB, 67,108,864 bytes. Playlists are parsed from memory, so this bounds what one file can
// take up. A file of exactly this size still passes; a larger one is listed without media and
// copied as plain bytes.
constexpr qint64 kMaxReferencedPlaylistBytes = 64 * 1024 * 1024;

// A project folder may be given as the text "NaN" as well as empty; both mean that there is no
// folder to look into. The comparison is exact, so case matters.
bool referencesFolderUsable(const QString &folder)
{
    return !folder.isEmpty() && folder != QLatin1String("NaN");
}

// A file that cannot be opened, is too large, is not JSON or holds an array at its top all give
// the same empty object. The caller then finds no media in it and gets no error.
QJsonObject readReferencedPlaylist(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxReferencedPlaylistBytes)
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Every string under a media key, at any depth.
void collectPlaylistMedia(const QJsonValue &value, QStringList *paths)
{
    if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            collectPlaylistMedia(item, paths);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // The key decides for strings alone. An array or object under a media key is walked like
        // any other value, and bare strings inside an array are not taken as paths.
        // playlistValueMoved follows the same rule, so what is listed here is what gets rewritten
        // there.
        if (it.value().isString() && playlistMediaKeys().contains(it.key())) {
            const QString path = it.value().toString();
            // Relative paths are dropped because this walk knows no folder to resolve them
            // against; projectFileReferences resolves the document before calling it. The order of
            // first appearance is kept.
            if (!path.isEmpty() && !QDir::isRelativePath(path) && !paths->contains(path))
                paths->append(path);
        } else {
            collectPlaylistMedia(it.value(), paths);
        }
    }
}

// Returns a changed copy and leaves the caller's document alone, since Qt's JSON values detach on
// write. Keys, order and values that name no file come back as they were.
QJsonValue playlistValueMoved(const QJsonValue &value, const ProjectMove &move)
{
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        // Elements of an array carry no key of their own, so each goes through the recursion,
        // which returns plain strings and numbers unchanged.
        for (qsizetype i = 0; i < array.size(); ++i)
            array.replace(i, playlistValueMoved(array.at(i), move));
        return array;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.value().isString() && playlistMediaKeys().contains(it.key()))
            it.value() = move.target(it.value().toString());
        else if (it.value().isArray() || it.value().isObject())
            it.value() = playlistValueMoved(it.value(), move);
    }
    return object;
}

// The form used for the keys of ProjectMove::outside and ProjectShowCopy::places:
// "/show/sub/../a.png" becomes "/show/a.png". A lookup with an uncleaned path would miss its
// entry. Symbolic links are not resolved, so a link and its target count as two files.
QString referencesCleanPath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// "<base>.<ext>" for n = 1, "<base>_<n>.<ext>" after it.
QString referencesSeriesName(const QFileInfo &file, int n)
{
    if (n == 1)
        return file.fileName();
    // The complete base name runs to the last dot, so the number lands just before the extension:
    // "Intro.v2.mp4" with n = 2 gives "Intro.v2_2.mp4". A name without an extension gets the
    // number at its end.
    const QString base = file.completeBaseName();
    const QString suffix = file.suffix();
    return suffix.isEmpty() ? QStringLiteral("%1_%2").arg(base).arg(n)
                            : QStringLiteral("%1_%2.%3").arg(base).arg(n).arg(suffix);
}

// The folder of the project a file from outside it is taken into.
QString referencesFolderTakenInto(ReferenceKind kind)
{
    // Only an image preset's picture goes to "Animations". A picture named by a playlist has the
    // kind PlaylistMedia and so lands in "Media" through the default.
    switch (kind) {
    case ReferenceKind::Picture:
        return QStringLiteral("Animations");
    case ReferenceKind::Playlist:
        return QStringLiteral("Playlists");
    default:
        return QStringLiteral("Media");
    }
}

// The files directly in one of the project's folders with one of the suffixes.
QStringList projectKeptFiles(const QString &projectFolder, const QString &sub, const QString &suffix)
{
    QStringList files;
    if (!referencesFolderUsable(projectFolder))
        return files;
    // Looks at the folder itself and not at its sub-folders. A folder that does not exist gives an
    // empty list.
    QDirIterator it(QDir(projectFolder).filePath(sub), {QStringLiteral("*.") + suffix},
                    QDir::Files | QDir::NoDotAndDotDot);
    while (it.hasNext())
        files.append(it.next());
    // Directory iteration promises no order; sorting gives the same reference list, and so the
    // same chosen names, on every run over the same files.
    files.sort();
    return files;
}

} // namespace

bool isProjectDocument(ReferenceKind kind)
{
    // There is no default case, so compilers that check enum switches can point here when a kind
    // is added. The return after the switch covers a value outside the enumerators.
    switch (kind) {
    case ReferenceKind::Playlist:
    case ReferenceKind::KeptPlaylist:
    case ReferenceKind::ScheduleFile:
        return true;
    case ReferenceKind::Picture:
    case ReferenceKind::Video:
    case ReferenceKind::SceneVideo:
    case ReferenceKind::Audio:
    case ReferenceKind::PlaylistMedia:
    case ReferenceKind::PatchPicture:
        return false;
    }
    return false;
}

const QStringList &playlistMediaKeys()
{
    return projectpaths::playlistMediaKeys();
}

QString referenceKindName(ReferenceKind kind)
{
    switch (kind) {
    case ReferenceKind::Picture:
        return QStringLiteral("Picture");
    case ReferenceKind::Video:
        return QStringLiteral("Video");
    case ReferenceKind::SceneVideo:
        return QStringLiteral("SceneVideo");
    case ReferenceKind::Audio:
        return QStringLiteral("Audio");
    case ReferenceKind::Playlist:
        return QStringLiteral("Playlist");
    case ReferenceKind::KeptPlaylist:
        return QStringLiteral("KeptPlaylist");
    case ReferenceKind::PlaylistMedia:
        return QStringLiteral("PlaylistMedia");
    case ReferenceKind::ScheduleFile:
        return QStringLiteral("ScheduleFile");
    case ReferenceKind::PatchPicture:
        return QStringLiteral("PatchPicture");
    }
    return QString();
}

QString ProjectMove::target(const QString &path) const
{
    if (path.isEmpty() || QDir::isRelativePath(path))
        return path;
    // An explicit place is looked up before the folder rule, so an entry in `outside` wins even
    // for a path that lies inside `from`.
    const auto taken = outside.constFind(referencesCleanPath(path));
    if (taken != outside.cend())
        return *taken;
    return projectpaths::relocated(path, from, to);
}

QHash<QString, QString> takenAlong(const QList<FileReference> &references, const QString &from,
                                   const QString &to, QStringList *unreadable)
{
    QHash<QString, QString> places;
    // Names are compared by animationFileKey, as in "Animations": "<folder>/<key>" of every
    // place handed out, and what lies in each folder already, by key.
    QSet<QString> names;
    QHash<QString, QHash<QString, QStringList>> lying;
    for (const FileReference &ref : references) {
        // Files inside `from` need no chosen place because ProjectMove::target carries them over
        // by folder, and files already inside `to` stay put.
        if (ref.kind == ReferenceKind::PatchPicture || ref.path.isEmpty()
            || QDir::isRelativePath(ref.path) || projectpaths::isInside(ref.path, from)
            || projectpaths::isInside(ref.path, to))
            continue;
        const QString source = referencesCleanPath(ref.path);
        // One source gets one place, however many references name it. The first reference's kind
        // picks the folder: a file named by an image preset and later by a playlist goes to
        // "Animations" only.
        if (places.contains(source))
            continue;
        const QFileInfo info(source);
        // Without an entry in the result the file keeps its old path after the move, so nothing is
        // made to name a copy that could not be produced.
        if (!info.isFile() || !info.isReadable()) {
            if (unreadable && !unreadable->contains(source))
                unreadable->append(source);
            continue;
        }
        const QString folder = referencesFolderTakenInto(ref.kind);
        // Each sub-folder of `to` is listed once, on first use. That is enough because nothing is
        // written while places are chosen; names given out in this call are tracked in `names`
        // instead.
        auto present = lying.find(folder);
        if (present == lying.end())
            present = lying.insert(folder, animationFolderNames(QDir(to).filePath(folder)));
        // With "/a/Logo.png" and "/b/logo.png" as pictures and an empty target, the first takes
        // "Animations/Logo.png". The second has the same key at n = 1, so it moves on to
        // "Animations/logo_2.png".
        for (int n = 1; n <= 9999; ++n) {
            const QString bare = referencesSeriesName(info, n);
            const QString name = folder + QLatin1Char('/') + bare;
            const QString key = animationFileKey(bare);
            const QFileInfo there(QDir(to).filePath(name));
            // The key checks catch names that differ only in case or accent composition, which
            // exists() misses on a case-sensitive system. exists() also catches a folder of that
            // name, and isSymLink() a link whose target is gone, for which exists() is false.
            if (names.contains(folder + QLatin1Char('/') + key) || present->contains(key)
                || there.exists() || there.isSymLink())
                continue;
            names.insert(folder + QLatin1Char('/') + key);
            places.insert(source, QDir::cleanPath(there.absoluteFilePath()));
            break;
        }
    }
    return places;
}

QJsonObject playlistMovedTo(QJsonObject playlist, const ProjectMove &move)
{
    // The paths are moved first and the folder is recorded afterwards, so the finished document
    // names `move.to` as the place its paths belong to.
    return projectpaths::withSavedInFolder(playlistValueMoved(playlist, move).toObject(), move.to);
}

QList<FileReference> projectFileReferences(const Core &core, const QString &projectFolder)
{
    QList<FileReference> refs;
    QSet<QString> seen; // owner + path
    // Drops empty and "NaN" paths, so the callers below can pass model fields unchecked. The same
    // path under two owners is listed twice, which lets a message name both; planProjectMove later
    // reduces them to one copy.
    const auto add = [&refs, &seen](ReferenceKind kind, const QString &path, const QString &owner) {
        if (path.isEmpty() || path == QLatin1String("NaN"))
            return;
        const QString key = owner + QLatin1Char('\n') + path;
        if (seen.contains(key))
            return;
        seen.insert(key);
        refs.append({kind, path, owner});
    };
    for (const auto &[id, preset] : core.presetLibrary) {
        if (!preset || preset->isRoot)
            continue;
        const QString owner = QStringLiteral("preset ") + preset->name;
        // The preset's type is found by casting; a preset of another type names no file here and
        // adds nothing.
        if (const auto *image = dynamic_cast<const ImagePreset *>(preset.get()))
            add(ReferenceKind::Picture, image->params.imagePath, owner);
        else if (const auto *video = dynamic_cast<const VideoPreset *>(preset.get()))
            add(ReferenceKind::Video, video->params.videoPath, owner);
        else if (const auto *audio = dynamic_cast<const AudioPreset *>(preset.get()))
            add(ReferenceKind::Audio,
                audio->settings.audioFilePath.isEmpty() ? audio->filePath
                                                         : audio->settings.audioFilePath,
                owner);
    }
    for (const Group &group : core.groups) {
        for (const Scene_S &scene : group.scenes) {
            // Goes through pointers so that neither side's data is copied. The owner is the group,
            // so a video used in ten scenes of one group is listed once.
            for (const PanelData *side : {&scene.left, &scene.right}) {
                for (const AnimationInstanceData &instance : side->instances)
                    add(ReferenceKind::SceneVideo, instance.animationParams.videoParams.videoPath,
                        QStringLiteral("group ") + group.name);
            }
        }
    }
    // The playlists whose contents are read further down, each once: a playlist that two slots
    // play, or that a slot plays from the "Playlists" folder under the same path, is parsed a
    // single time.
    QStringList playlists;
    for (size_t i = 0; i < core.schedulings.size(); ++i) {
        const QString path = core.schedulings[i].playlistFilePath;
        add(ReferenceKind::Playlist, path, QStringLiteral("scheduling slot %1").arg(i + 1));
        if (!path.isEmpty() && path != QLatin1String("NaN") && !playlists.contains(path))
            playlists.append(path);
    }
    for (const QString &path : projectKeptFiles(projectFolder, QStringLiteral("Playlists"),
                                         QStringLiteral("hpn"))) {
        // A file already listed as a slot's Playlist is listed again here under its other owner.
        add(ReferenceKind::KeptPlaylist, path, QStringLiteral("the project's playlists"));
        if (!playlists.contains(path))
            playlists.append(path);
    }
    for (const QString &path : projectKeptFiles(projectFolder, QStringLiteral("Schedulings"),
                                         QStringLiteral("hpl")))
        add(ReferenceKind::ScheduleFile, path, QStringLiteral("the project's schedulings"));
    add(ReferenceKind::PatchPicture, core.patchImagePath, QStringLiteral("the patch"));
    add(ReferenceKind::PatchPicture, core.patchImageOriginalPath, QStringLiteral("the patch"));
    // Runs last because it needs the complete set of playlists, from the slots and from the
    // project folder. Only these are opened; a playlist named inside another one is not followed.
    for (const QString &playlist : std::as_const(playlists)) {
        // The media the playlist's readers play: its own project's files first.
        const QJsonObject document = readReferencedPlaylist(playlist);
        QStringList media;
        collectPlaylistMedia(
            projectpaths::withMediaResolved(
                document, projectpaths::playlistPlace(playlist, document, projectFolder,
                                                      core.projectSavedInFolder)),
            &media);
        for (const QString &path : std::as_const(media))
            add(ReferenceKind::PlaylistMedia, path,
                QStringLiteral("playlist ") + QFileInfo(playlist).fileName());
    }
    return refs;
}

QList<MovedFile> planProjectMove(const QList<FileReference> &references, const QString &from,
                                 const QString &to, QStringList *unreadable, MediaInMove media)
{
    return planProjectMove(references, ProjectMove{from, to, {}}, unreadable, media);
}

QList<MovedFile> planProjectMove(const QList<FileReference> &references, const ProjectMove &move,
                                 QStringList *unreadable, MediaInMove media)
{
    const QString &from = move.from;
    QList<MovedFile> moves;
    QSet<QString> planned;
    const QString ownAnimations = QDir(from).filePath(QStringLiteral("Animations"));
    // When the media stay in place, this flag both skips every reference that is not a document
    // and has playlists copied without rewriting their media paths.
    const bool mediaMove = media == MediaInMove::TakenAlong;
    for (const FileReference &ref : references) {
        // The patch writer takes the patch's pictures along itself.
        if (ref.kind == ReferenceKind::PatchPicture || ref.path.isEmpty()
            || (!mediaMove && !isProjectDocument(ref.kind)))
            continue;
        const QString source = QDir::cleanPath(QFileInfo(ref.path).absoluteFilePath());
        const QString target = move.target(source);
        // An equal target means that the file stays where it is: it comes from outside and has no
        // entry in `move.outside`, or both folders are the same.
        if (planned.contains(source) || target == source)
            continue;
        // The save writes every preset file itself.
        if (projectpaths::isInside(source, ownAnimations)
            && (source.endsWith(QLatin1String(".hanim"), Qt::CaseInsensitive)
                || source.endsWith(QLatin1String(".hnm"), Qt::CaseInsensitive)))
            continue;
        // Marked before the file is tried, so an unreadable one named by several references is
        // opened and reported once.
        planned.insert(source);
        // Opened only to learn whether it can be read, so that the failure shows up while
        // planning. It closes again at the end of the pass, and a long list does not hold many
        // files open.
        QFile file(source);
        if (!QFileInfo(source).isFile() || !file.open(QIODevice::ReadOnly)) {
            if (unreadable && !unreadable->contains(source))
                unreadable->append(source);
            continue;
        }
        // The suffix decides, not the reference's kind, so slot playlists and kept playlists are
        // treated alike.
        moves.append({source, target,
                      mediaMove && source.endsWith(QLatin1String(".hpn"), Qt::CaseInsensitive)});
    }
    return moves;
}

bool addMovedFile(ilo::FileBatch &batch, const MovedFile &moved, const QString &from,
                  const QString &to)
{
    return addMovedFile(batch, moved, ProjectMove{from, to, {}});
}

bool addMovedFile(ilo::FileBatch &batch, const MovedFile &moved, const ProjectMove &move)
{
    if (moved.movesPlaylistMedia) {
        // A playlist is a document of its own, read whole up to the size a playlist can have; one
        // that is not a playlist document is copied as it is.
        QFile file(moved.source);
        // Each failed check falls through to the plain copy below: a file that does not open, one
        // over the size limit, and text that is no JSON object. The file is closed by then, as it
        // goes out of scope with this block.
        if (file.open(QIODevice::ReadOnly) && file.size() <= kMaxReferencedPlaylistBytes) {
            QJsonParseError error;
            const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
            if (error.error == QJsonParseError::NoError && document.isObject())
                return batch.addLater(moved.target,
                                 QJsonDocument(playlistMovedTo(document.object(), move))
                                     .toJson(QJsonDocument::Indented));
        }
    }
    return batch.addCopy(moved.target, moved.source);
}

ProjectShowCopy planProjectShowCopy(const Core &core, const QString &projectFolder,
                                    const QString &folder, const QString &emptyFolder)
{
    ProjectShowCopy show;
    // "NaN" becomes an empty path here, so the comparison and the move below have one form of "no
    // project folder" to deal with.
    const QString from = referencesFolderUsable(projectFolder) ? projectFolder : QString();
    QList<FileReference> references;
    for (const FileReference &ref : projectFileReferences(core, from)) {
        // References made by presets, scene sides and the patch are left out. A video that a
        // preset and a playlist both name still comes in through its PlaylistMedia reference.
        if (isProjectDocument(ref.kind) || ref.kind == ReferenceKind::PlaylistMedia)
            references.append(ref);
    }
    const QDir dir(folder);
    if (!from.isEmpty() && referencesCleanPath(from) == referencesCleanPath(folder)) {
        // The open project is the copy in place: the new copy takes its files over as they are
        // (the preset files it writes itself).
        const QString ownAnimations = dir.filePath(QStringLiteral("Animations"));
        for (const FileReference &ref : std::as_const(references)) {
            const QString source = referencesCleanPath(ref.path);
            // Files outside the folder get no place in this branch, so slotsMoved leaves the paths
            // that name them unchanged.
            if (show.places.contains(source) || !projectpaths::isInside(source, folder)
                || !QFileInfo(source).isFile()
                || (projectpaths::isInside(source, ownAnimations)
                    && (source.endsWith(QLatin1String(".hanim"), Qt::CaseInsensitive)
                        || source.endsWith(QLatin1String(".hnm"), Qt::CaseInsensitive))))
                continue;
            // Source and place are the same: the file is carried over under its present name,
            // without a document to rewrite.
            show.places.insert(source, source);
            show.files.append({dir.relativeFilePath(source), source, {}});
        }
        return show;
    }
    ProjectMove move{from, folder, {}};
    // Choosing in `folder` itself would collide with the copy being replaced: if that holds
    // "Media/clip.mp4", the same clip would become "clip_2.mp4" this time.
    const QHash<QString, QString> chosen = takenAlong(references, from, emptyFolder);
    // Turns each chosen place into the real one: "<emptyFolder>/Media/clip.mp4" becomes
    // "<folder>/Media/clip.mp4".
    for (auto it = chosen.cbegin(); it != chosen.cend(); ++it)
        move.outside.insert(it.key(), projectpaths::relocated(it.value(), emptyFolder, folder));
    for (const MovedFile &moved : planProjectMove(references, move)) {
        // Keeps `path` below the copy's folder; for a target elsewhere relativeFilePath would give
        // a path that climbs out with "..".
        if (!projectpaths::isInside(moved.target, folder))
            continue;
        ProjectShowCopy::File file{dir.relativeFilePath(moved.target), moved.source, {}};
        if (moved.movesPlaylistMedia) {
            QFile source(moved.source);
            // If the playlist cannot be read or parsed, `document` stays unset and the entry
            // stands for a copy of the source as it is.
            if (source.open(QIODevice::ReadOnly) && source.size() <= kMaxReferencedPlaylistBytes) {
                QJsonParseError error;
                const QJsonDocument document = QJsonDocument::fromJson(source.readAll(), &error);
                if (error.error == QJsonParseError::NoError && document.isObject())
                    file.document = QJsonDocument(playlistMovedTo(document.object(), move))
                                        .toJson(QJsonDocument::Indented);
            }
        }
        show.places.insert(moved.source, moved.target);
        show.files.append(std::move(file));
    }
    return show;
}

QJsonObject ProjectShowCopy::slotsMoved(QJsonObject state) const
{
    const QString key = QStringLiteral("schedulings");
    QJsonArray table = state.value(key).toArray();
    for (qsizetype i = 0; i < table.size(); ++i) {
        QJsonObject slot = table.at(i).toObject();
        const QString path = slot.value(QStringLiteral("playlistFilePath")).toString();
        // Only absolute paths can match, as the keys of `places` are absolute. A slot without an
        // entry keeps the path it has.
        if (path.isEmpty() || QDir::isRelativePath(path))
            continue;
        const auto place = places.constFind(referencesCleanPath(path));
        if (place == places.cend())
            continue;
        // `slot` is a copy of the table's element, so the change counts only once it is put back
        // into the table, and the table into the state below.
        slot.insert(QStringLiteral("playlistFilePath"), *place);
        table.replace(i, slot);
    }
    // A state without "schedulings" comes back without it, rather than with an empty table added.
    if (state.contains(key))
        state.insert(key, table);
    return state;
}

QJsonObject stateStoredIn(QJsonObject state, const QString &projectFolder)
{
    // A slot's playlist stays absolute: earlier versions play the live scenes for a relative one.
    return projectpaths::withSavedInFolder(std::move(state), projectFolder);
}

QString savedInFolder(const QJsonObject &state)
{
    return projectpaths::savedInFolder(state);
}

int ReferenceRelocation::apply(const QHash<QString, QString> &renamed)
{
    // `from` and `to` stay empty, so the renamed files in `outside` are what this move carries.
    // The media argument keeps its default, so presets and scene sides are updated as well as
    // slots.
    ProjectMove move;
    move.outside = renamed;
    return apply(move);
}

int ReferenceRelocation::apply(const ProjectMove &target, MediaInMove media)
{
    int changed = 0;
    const auto move = [&](QString &path) {
        const QString moved = target.target(path);
        if (moved == path)
            return;
        // The undo step holds the address of the string inside Core. revert() therefore has to run
        // while the slots, presets and scene instances changed here still exist at the same place
        // in memory.
        QString *target = &path;
        m_undo.append([target, old = path] { *target = old; });
        path = moved;
        ++changed;
    };
    // Held until the function returns, so a thread that takes the same lock sees the paths either
    // all old or all moved.
    QMutexLocker lock(&m_core.parameterMutex);
    for (Scheduling_S &slot : m_core.schedulings)
        move(slot.playlistFilePath);
    if (media == MediaInMove::LeftInPlace)
        return changed;
    for (auto &[id, preset] : m_core.presetLibrary) {
        if (!preset || preset->isRoot)
            continue;
        if (auto *image = dynamic_cast<ImagePreset *>(preset.get())) {
            move(image->params.imagePath);
        } else if (auto *video = dynamic_cast<VideoPreset *>(preset.get())) {
            move(video->params.videoPath);
        } else if (auto *audio = dynamic_cast<AudioPreset *>(preset.get())) {
            // Both fields can hold the audio file's path, and projectFileReferences falls back to
            // the second when the first is empty. Each counts as a change, so one audio preset can
            // add 2 to the result.
            move(audio->settings.audioFilePath);
            move(audio->filePath);
        }
    }
    for (Group &group : m_core.groups) {
        for (Scene_S &scene : group.scenes) {
            for (PanelData *side : {&scene.left, &scene.right}) {
                for (AnimationInstanceData &instance : side->instances) {
                    move(instance.animationParams.videoParams.videoPath);
                    // What a side's picture panel shows (the pass reads the preset's picture).
                    move(instance.animationParams.imageParams.imagePath);
                }
            }
        }
    }
    return changed;
}

void ReferenceRelocation::revert()
{
    QMutexLocker lock(&m_core.parameterMutex);
    // Newest first, so that several apply() calls unwind correctly. A path moved from A to B and
    // then to C goes back to B and then to A; in the other order it would end at B.
    for (auto it = m_undo.crbegin(); it != m_undo.crend(); ++it)
        (*it)();
    // With the list empty, a second revert() does nothing, and a later apply() starts its own
    // history.
    m_undo.clear();
}

} // namespace ilo::project
