#include "shell/project/projectreferences.h"

#include "core/core.h"
#include "core/params/presets_media.h"
#include "core/util/projectpaths.h"
#include "platform/safewrite.h"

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

constexpr qint64 kMaxReferencedPlaylistBytes = 64 * 1024 * 1024;

bool referencesFolderUsable(const QString &folder)
{
    return !folder.isEmpty() && folder != QLatin1String("NaN");
}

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
        if (it.value().isString() && playlistMediaKeys().contains(it.key())) {
            const QString path = it.value().toString();
            if (!path.isEmpty() && !QDir::isRelativePath(path) && !paths->contains(path))
                paths->append(path);
        } else {
            collectPlaylistMedia(it.value(), paths);
        }
    }
}

QJsonValue playlistValueMoved(const QJsonValue &value, const QString &from, const QString &to)
{
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            array.replace(i, playlistValueMoved(array.at(i), from, to));
        return array;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.value().isString() && playlistMediaKeys().contains(it.key()))
            it.value() = projectpaths::relocated(it.value().toString(), from, to);
        else if (it.value().isArray() || it.value().isObject())
            it.value() = playlistValueMoved(it.value(), from, to);
    }
    return object;
}

// The files directly in one of the project's folders with one of the suffixes.
QStringList projectKeptFiles(const QString &projectFolder, const QString &sub, const QString &suffix)
{
    QStringList files;
    if (!referencesFolderUsable(projectFolder))
        return files;
    QDirIterator it(QDir(projectFolder).filePath(sub), {QStringLiteral("*.") + suffix},
                    QDir::Files | QDir::NoDotAndDotDot);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

} // namespace

bool isProjectDocument(ReferenceKind kind)
{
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

QJsonObject playlistMovedTo(QJsonObject playlist, const QString &from, const QString &to)
{
    return playlistValueMoved(playlist, from, to).toObject();
}

QList<FileReference> projectFileReferences(const Core &core, const QString &projectFolder)
{
    QList<FileReference> refs;
    QSet<QString> seen; // owner + path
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
            for (const PanelData *side : {&scene.left, &scene.right}) {
                for (const AnimationInstanceData &instance : side->instances)
                    add(ReferenceKind::SceneVideo, instance.animationParams.videoParams.videoPath,
                        QStringLiteral("group ") + group.name);
            }
        }
    }
    QStringList playlists;
    for (size_t i = 0; i < core.schedulings.size(); ++i) {
        const QString path = core.schedulings[i].playlistFilePath;
        add(ReferenceKind::Playlist, path, QStringLiteral("scheduling slot %1").arg(i + 1));
        if (!path.isEmpty() && path != QLatin1String("NaN") && !playlists.contains(path))
            playlists.append(path);
    }
    for (const QString &path : projectKeptFiles(projectFolder, QStringLiteral("Playlists"),
                                         QStringLiteral("hpn"))) {
        add(ReferenceKind::KeptPlaylist, path, QStringLiteral("the project's playlists"));
        if (!playlists.contains(path))
            playlists.append(path);
    }
    for (const QString &path : projectKeptFiles(projectFolder, QStringLiteral("Schedulings"),
                                         QStringLiteral("hpl")))
        add(ReferenceKind::ScheduleFile, path, QStringLiteral("the project's schedulings"));
    add(ReferenceKind::PatchPicture, core.patchImagePath, QStringLiteral("the patch"));
    add(ReferenceKind::PatchPicture, core.patchImageOriginalPath, QStringLiteral("the patch"));
    for (const QString &playlist : std::as_const(playlists)) {
        QStringList media;
        collectPlaylistMedia(readReferencedPlaylist(playlist), &media);
        for (const QString &path : std::as_const(media))
            add(ReferenceKind::PlaylistMedia, path,
                QStringLiteral("playlist ") + QFileInfo(playlist).fileName());
    }
    return refs;
}

QList<MovedFile> planProjectMove(const QList<FileReference> &references, const QString &from,
                                 const QString &to, QStringList *unreadable, MediaInMove media)
{
    QList<MovedFile> moves;
    QSet<QString> planned;
    const QString ownAnimations = QDir(from).filePath(QStringLiteral("Animations"));
    const bool mediaMove = media == MediaInMove::TakenAlong;
    for (const FileReference &ref : references) {
        // The patch writer takes the patch's pictures along itself.
        if (ref.kind == ReferenceKind::PatchPicture || !projectpaths::isInside(ref.path, from)
            || (!mediaMove && !isProjectDocument(ref.kind)))
            continue;
        const QString source = QDir::cleanPath(QFileInfo(ref.path).absoluteFilePath());
        const QString target = projectpaths::relocated(source, from, to);
        if (planned.contains(source) || target == source)
            continue;
        // The save writes every preset file itself.
        if (projectpaths::isInside(source, ownAnimations)
            && (source.endsWith(QLatin1String(".hanim"), Qt::CaseInsensitive)
                || source.endsWith(QLatin1String(".hnm"), Qt::CaseInsensitive)))
            continue;
        planned.insert(source);
        QFile file(source);
        if (!QFileInfo(source).isFile() || !file.open(QIODevice::ReadOnly)) {
            if (unreadable && !unreadable->contains(source))
                unreadable->append(source);
            continue;
        }
        moves.append({source, target,
                      mediaMove && source.endsWith(QLatin1String(".hpn"), Qt::CaseInsensitive)});
    }
    return moves;
}

bool addMovedFile(ilo::FileBatch &batch, const MovedFile &moved, const QString &from,
                  const QString &to)
{
    if (moved.movesPlaylistMedia) {
        // A playlist is a document of its own, read whole up to the size a playlist can have; one
        // that is not a playlist document is copied as it is.
        QFile file(moved.source);
        if (file.open(QIODevice::ReadOnly) && file.size() <= kMaxReferencedPlaylistBytes) {
            QJsonParseError error;
            const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
            if (error.error == QJsonParseError::NoError && document.isObject())
                return batch.add(moved.target,
                                 QJsonDocument(playlistMovedTo(document.object(), from, to))
                                     .toJson(QJsonDocument::Indented));
        }
    }
    return batch.addCopy(moved.target, moved.source);
}

QJsonObject stateStoredIn(QJsonObject state, const QString &projectFolder)
{
    QJsonArray slotArray = state.value(QStringLiteral("schedulings")).toArray();
    for (qsizetype i = 0; i < slotArray.size(); ++i) {
        QJsonObject slot = slotArray.at(i).toObject();
        const QString path = slot.value(QStringLiteral("playlistFilePath")).toString();
        if (!path.isEmpty())
            slot.insert(QStringLiteral("playlistFilePath"),
                        projectpaths::stored(path, projectFolder));
        slotArray.replace(i, slot);
    }
    if (state.contains(QStringLiteral("schedulings")))
        state.insert(QStringLiteral("schedulings"), slotArray);
    if (referencesFolderUsable(projectFolder))
        state.insert(QStringLiteral("savedInFolder"),
                     QDir::cleanPath(QFileInfo(projectFolder).absoluteFilePath()));
    return state;
}

QString savedInFolder(const QJsonObject &state)
{
    return state.value(QStringLiteral("savedInFolder")).toString();
}

int ReferenceRelocation::apply(const QString &from, const QString &to, MediaInMove media)
{
    int changed = 0;
    const auto move = [&](QString &path) {
        const QString moved = projectpaths::relocated(path, from, to);
        if (moved == path)
            return;
        QString *target = &path;
        m_undo.append([target, old = path] { *target = old; });
        path = moved;
        ++changed;
    };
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
            move(audio->settings.audioFilePath);
            move(audio->filePath);
        }
    }
    for (Group &group : m_core.groups) {
        for (Scene_S &scene : group.scenes) {
            for (PanelData *side : {&scene.left, &scene.right}) {
                for (AnimationInstanceData &instance : side->instances)
                    move(instance.animationParams.videoParams.videoPath);
            }
        }
    }
    return changed;
}

void ReferenceRelocation::revert()
{
    QMutexLocker lock(&m_core.parameterMutex);
    for (auto it = m_undo.crbegin(); it != m_undo.crend(); ++it)
        (*it)();
    m_undo.clear();
}

} // namespace ilo::project
