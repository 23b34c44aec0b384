#pragma once

// Every file a project refers to, from one list. A project is its folder plus the files its
// model names: the pictures of image presets, the videos of video presets and of scene sides,
// the audio files of playlist sources, the playlists of the scheduling slots and what those
// playlists name in turn, the playlists and schedule files kept in the project's "Playlists" and
// "Schedulings" folders, and the patch's background pictures. `projectFileReferences` is that
// list; whatever carries a project to another place (File > Save As) or checks that a copy is
// whole walks it, so a new kind of reference is added here once and every such path follows.
//
// The paths listed are the files that play: the model's paths, and a playlist's media as its
// readers resolve them (ilo::projectpaths, core/util/projectpaths.h), so a project folder copied
// by hand lists its own files.
//
// Moving a project (File > Save As, a ProjectMove): each referenced file that lies inside the old
// project folder is copied to the same place inside the new one; each file from outside the
// folder that the project names is taken along too (takenAlong: pictures into "Animations",
// playlists into "Playlists", other media into "Media"), so the new folder holds the whole show
// for whoever opens it. The copies name each other: a playlist's copy names the copies of the
// media it named, and the moved project names the copies. A file that is copied is always the
// one named from then on. A copy that holds only what exists nowhere else (the copy kept after a
// failed save) carries the project's documents (playlists and schedule files) and leaves its
// media where they are, named there. Every copy goes into the save's batch as a source path and
// is copied in pieces (platform/safewrite.h), never read whole. No widgets.

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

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
    PatchPicture,   // the patch's background picture and its original (a new kind goes last)
};

// Every kind, in the order above: what walks every kind of reference (the tests) walks this.
inline constexpr std::array<ReferenceKind, 9> kReferenceKinds{
    ReferenceKind::Picture,  ReferenceKind::Video,         ReferenceKind::SceneVideo,
    ReferenceKind::Audio,    ReferenceKind::Playlist,      ReferenceKind::KeptPlaylist,
    ReferenceKind::PlaylistMedia, ReferenceKind::ScheduleFile, ReferenceKind::PatchPicture};
static_assert(kReferenceKinds.size() == std::size_t(ReferenceKind::PatchPicture) + 1,
              "kReferenceKinds lists every ReferenceKind");
// The kind's name as written above ("Picture", "PlaylistMedia"), for messages and tests.
QString referenceKindName(ReferenceKind kind);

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

// Where the files of a project that moves from one folder to another go: a file inside `from` to
// the same place inside `to`, a file from outside that the move takes along to its place in
// `outside`, any other file nowhere (it stays where it is).
struct ProjectMove {
    QString from;
    QString to;
    QHash<QString, QString> outside; // clean absolute source -> its copy inside `to`

    // The path's place after the move; the path itself when the file stays where it is.
    QString target(const QString &path) const;
};

// The files from outside `from` (and `to`) that the references name, each with a free place
// inside `to`: an image preset's picture in "Animations", a scheduling slot's playlist in
// "Playlists", every other medium in "Media", named as the file is ("<name>_2.<ext>" ... when
// that name is taken in the folder or by another file of the move, names compared by
// animationFileKey of projectfile.h: case and the composition of accents ignored). The patch's
// pictures travel
// in the patch file. Files that are not readable get no place and are listed in `unreadable`.
QHash<QString, QString> takenAlong(const QList<FileReference> &references, const QString &from,
                                   const QString &to, QStringList *unreadable = nullptr);

// A playlist document whose media paths name their places after the move, and that says it was
// written in `move.to`.
QJsonObject playlistMovedTo(QJsonObject playlist, const ProjectMove &move);

// One copy a move makes.
struct MovedFile {
    QString source;
    QString target;
    // A playlist whose copy names its media at their new places; any other file is copied as it
    // is.
    bool movesPlaylistMedia = false;
};

// The copies that carry the referenced files to their places after the move: each readable file
// once; a playlist (".hpn") with its media paths moved along when the media move too. Files the
// save writes itself (preset files, the patch and its pictures) are left to it. `unreadable`
// gets the files inside `from` that are referenced but cannot be read.
QList<MovedFile> planProjectMove(const QList<FileReference> &references, const ProjectMove &move,
                                 QStringList *unreadable = nullptr,
                                 MediaInMove media = MediaInMove::TakenAlong);
// The same for a move that takes nothing from outside `from` along.
QList<MovedFile> planProjectMove(const QList<FileReference> &references, const QString &from,
                                 const QString &to, QStringList *unreadable = nullptr,
                                 MediaInMove media = MediaInMove::TakenAlong);

// Puts one copy of a move into the save's batch: the file itself as a copy made in pieces, or a
// playlist's document with its media paths at their places after the move. False when the batch
// could not take it (the batch then commits nothing).
bool addMovedFile(ilo::FileBatch &batch, const MovedFile &moved, const ProjectMove &move);
bool addMovedFile(ilo::FileBatch &batch, const MovedFile &moved, const QString &from,
                  const QString &to);

// What a copy of the show in another folder (the copy for the next automatic start) carries
// besides the project's own documents: the slots' playlists, the playlists and schedule files of
// the project's folders and the pictures, videos and audio files those playlists name, each at
// the place a Save As into `folder` gives it (a playlist names its media's copies and `folder`),
// so the copy plays whether its project stays, moves or goes. The places are chosen as if
// `folder` were empty (`emptyFolder` is an empty folder to choose them in), so that a copy
// replacing an earlier one in `folder` keeps the same names. When the open project lies in
// `folder` already, its files are carried as they are.
struct ProjectShowCopy {
    struct File {
        QString path;                      // below the copy's folder, "/" between names
        QString source;                    // the file copied there as it is
        std::optional<QByteArray> document; // or the text written there (a playlist)
    };
    QList<File> files;
    QHash<QString, QString> places; // clean absolute source -> its place in the copy

    // The state document with the slots' playlists named at their places in the copy.
    QJsonObject slotsMoved(QJsonObject state) const;
};
ProjectShowCopy planProjectShowCopy(const Core &core, const QString &projectFolder,
                                    const QString &folder, const QString &emptyFolder);

// The project state document ("coreState") as written into projectFolder: every path absolute,
// as earlier versions read it, and the folder itself under "savedInFolder", so a reader knows
// which absolute paths were the project's own.
QJsonObject stateStoredIn(QJsonObject state, const QString &projectFolder);
// The folder a state document says it was written in (empty for older documents).
QString savedInFolder(const QJsonObject &state);

// Points the open project's references (presets' pictures, videos and audio files, scene sides'
// videos, the slots' playlists; only the slots' playlists when the media stay in place) at their
// places after a move, written under Core's parameter lock, and puts them back with revert() (a
// save that failed, or a copy that must leave the open project as it is). Returns from apply()
// how many changed.
class ReferenceRelocation
{
public:
    explicit ReferenceRelocation(Core &core) : m_core(core) {}
    ReferenceRelocation(const ReferenceRelocation &) = delete;
    ReferenceRelocation &operator=(const ReferenceRelocation &) = delete;
    int apply(const ProjectMove &move, MediaInMove media = MediaInMove::TakenAlong);
    int apply(const QString &from, const QString &to,
              MediaInMove media = MediaInMove::TakenAlong)
    {
        return apply(ProjectMove{from, to, {}}, media);
    }
    // Points the files named by their paths (the keys) at other files (the values).
    int apply(const QHash<QString, QString> &renamed);
    void revert();

private:
    Core &m_core;
    QList<std::function<void()>> m_undo;
};

} // namespace ilo::project
