#pragma once

// Every file a project refers to, from one list. A project is its folder plus the files its
// model names: the pictures of image presets, the videos of video presets and of scene sides,
// the audio files of playlist sources, the playlists of the scheduling slots and what those
// playlists name in turn, the playlists and schedule files kept in the project's "Playlists" and
// "Schedulings" folders, and the patch's background pictures. `projectFileReferences` is that
// list; whatever carries a project to another place (File > Save As) or checks that a copy is
// whole walks it, so a new kind of reference is added here once and every such path follows.
//
// Moving a project (planProjectMove): each referenced file that lies inside the old project
// folder is copied to the same place inside the new one, and the copies name each other: a
// playlist's copy names the copies of the media it named. Files outside the project folder stay
// where they are and keep being named as they are (the pictures of image presets are copied into
// "Animations" by the save itself, see picturecopies.h). A copy that holds only what exists
// nowhere else (the copy kept after a failed save) carries the project's documents (playlists
// and schedule files) and leaves its media where they are, named there. Every copy goes into the
// save's batch as a source path and is copied in pieces (platform/safewrite.h), never read whole.
// Paths into the project's own folder are resolved by ilo::projectpaths
// (core/util/projectpaths.h). No widgets.

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

class Core;

namespace ilo {
class FileBatch;
}

namespace ilo::project {

enum class ReferenceKind {
    Picture,        // an image preset's picture
    Video,          // a video preset's video
    SceneVideo,     // the video a scene side plays
    Audio,          // a playlist source's audio file
    Playlist,       // the playlist a scheduling slot plays
    KeptPlaylist,   // a playlist in the project's "Playlists" folder
    PlaylistMedia,  // a picture, video or audio file a playlist names
    ScheduleFile,   // a schedule file in the project's "Schedulings" folder
    PatchPicture,   // the patch's background picture and its original
};

struct FileReference {
    ReferenceKind kind = ReferenceKind::Picture;
    QString path;   // absolute, as the model (or the playlist) names it
    QString owner;  // what names it: a preset, slot or playlist, for messages and tests
};

// Whether files of this kind are the project's own documents (playlists and schedule files),
// which every copy of the project carries, rather than its media (pictures, videos, audio).
bool isProjectDocument(ReferenceKind kind);

// What a move does with the project's media.
enum class MediaInMove {
    TakenAlong,  // copied along and named at their new places
    LeftInPlace, // left where they are and named there; only the documents move
};

// Every reference of the project open in core (whose folder is projectFolder; "NaN" or empty:
// none of the folder's own files), in a fixed order: presets in library order, scene sides, slots,
// kept files, then what each playlist names. A path is listed once per owner.
QList<FileReference> projectFileReferences(const Core &core, const QString &projectFolder);

// The keys of a playlist document whose values name files.
const QStringList &playlistMediaKeys();

// A playlist document whose media paths inside `from` name the same places inside `to`.
QJsonObject playlistMovedTo(QJsonObject playlist, const QString &from, const QString &to);

// One copy a move makes.
struct MovedFile {
    QString source;
    QString target;
    // A playlist whose copy names its media at their new places; any other file is copied as it
    // is.
    bool movesPlaylistMedia = false;
};

// The copies that carry the referenced files inside `from` to the same places inside `to`: each
// readable file once; a playlist (".hpn") with its media paths moved along when the media move
// too. Files the save writes itself (preset files, the patch and its pictures) are left to it.
// `unreadable` gets the files inside `from` that are referenced but cannot be read.
QList<MovedFile> planProjectMove(const QList<FileReference> &references, const QString &from,
                                 const QString &to, QStringList *unreadable = nullptr,
                                 MediaInMove media = MediaInMove::TakenAlong);

// Puts one copy of a move into the save's batch: the file itself as a copy made in pieces, or a
// playlist's document with its media paths moved from `from` to `to`. False when the batch could
// not take it (the batch then commits nothing).
bool addMovedFile(ilo::FileBatch &batch, const MovedFile &moved, const QString &from,
                  const QString &to);

// The project state document ("coreState") as written into projectFolder: every slot's playlist
// stored relative to the folder when it lies inside it, and the folder itself under
// "savedInFolder", so a reader knows which absolute paths were the project's own.
QJsonObject stateStoredIn(QJsonObject state, const QString &projectFolder);
// The folder a state document says it was written in (empty for older documents).
QString savedInFolder(const QJsonObject &state);

// Points the open project's references (presets' pictures, videos and audio files, scene sides'
// videos, the slots' playlists; only the slots' playlists when the media stay in place) that lie
// inside `from` at the same places inside `to`, written under Core's parameter lock, and puts
// them back with revert() (a save that failed, or a copy that must leave the open project as it
// is). Returns from apply() how many changed.
class ReferenceRelocation
{
public:
    explicit ReferenceRelocation(Core &core) : m_core(core) {}
    ReferenceRelocation(const ReferenceRelocation &) = delete;
    ReferenceRelocation &operator=(const ReferenceRelocation &) = delete;
    int apply(const QString &from, const QString &to,
              MediaInMove media = MediaInMove::TakenAlong);
    void revert();

private:
    Core &m_core;
    QList<std::function<void()>> m_undo;
};

} // namespace ilo::project
