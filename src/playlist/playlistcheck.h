#pragma once

// What keeps a playlist from playing as it was made, found one way for every player: the
// scheduled show reads its playlist file through this check and checks the blocks it plays, the
// schedulings overview checks each slot's file, the editor checks a file it opens and the
// timeline its preview plays and its render writes. Every one of them tells what this check
// finds, in its words, and none of them draws a block the check turned down.
//
// Two kinds of fault:
// - The file. It cannot be read (missing, a folder, no permission), is empty, is not JSON (cut
//   short, or a file of another kind), or holds a value of the wrong kind where a playlist keeps
//   its lists and its blocks' fields. Such a file is no playlist: the scheduled show keeps the
//   live scenes and says why, the editor does not open it. A key that is missing is read
//   leniently, as every reader of the format reads it; a key that is there with a value of
//   another kind is a fault.
// - A block's file. A picture or video block whose file is not there, cannot be read, or does
//   not decode (a picture as the program reads it, a video as ffprobe reads it up to its first
//   picture, ilo::media) shows nothing wherever it plays, as a render draws nothing for it; the
//   rest of the playlist plays on. The verdict names the block (its name, layer and start) and
//   its file.
//
// Files are looked at when asked: a block's file that goes away while it plays is found at the
// next check, and so is one that comes back. A picture is decoded once for each state of its file
// (path, size, time of change), so checking often stays cheap; a video is looked at once for each
// state off the checking thread, and found at the first check after the look.

#include "engine/playlist/blockparams.h"

#include "core/params/presets.h"

#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

namespace ilo::playlistcheck {

// A playlist file read for playing: its document, or why it is no playlist.
struct PlaylistRead {
    QJsonObject root;
    QString problem; // in the user's language; empty when the file is a playlist
    bool ok() const { return problem.isEmpty(); }
};
PlaylistRead readPlaylist(const QString &path);

// Why a document is no playlist (a value of the wrong kind, see above); empty when it is one.
QString shapeProblem(const QJsonObject &root);

// One picture or video block and the file it shows.
struct BlockMedia {
    QUuid blockId;
    QString label; // how messages name the block: blockLabel()
    double startSec = 0.0;
    bool video = false;
    QString path;
};

enum class MediaFault { NoFile, Missing, Unreadable, Undecodable };

struct BlockProblem {
    BlockMedia block;
    MediaFault fault = MediaFault::Missing;
    QString reason; // the reader's or the system's words, when it gave some
};

// The outcome of a check.
struct Verdict {
    QString file;               // the playlist file; empty for a timeline checked as it is
    QString fileProblem;        // why the file is no playlist; empty when it is one
    QList<BlockProblem> blocks; // the blocks that show nothing, by start time
    bool playable() const { return fileProblem.isEmpty(); }
    bool clean() const { return playable() && blocks.isEmpty(); }
    // The blocks that show nothing.
    QSet<QUuid> silentBlocks() const;
    // One line per block that shows nothing (problemLine), by start time.
    QStringList blockLines() const;
};

// The picture and video blocks of a timeline with the files their presets show.
QList<BlockMedia> mediaOf(const QList<AnimationBlockParams> &blocks, const PresetLibrary &library);
// The picture and video blocks of a playlist document with the files they show once a player
// has read it: its media paths taken for the project it belongs to (projectpaths::playlistPlace),
// each block's file as the block reader takes it (blockSourceFile). `openProject` is the project
// open now, `savedFolderHint` the folder its state said it was written in.
QList<BlockMedia> mediaOf(const QJsonObject &root, const QString &playlistPath,
                          const QString &openProject, const PresetLibrary &library,
                          const QString &savedFolderHint = QString());

// The blocks among `media` whose file cannot be shown, by start time.
QList<BlockProblem> check(const QList<BlockMedia> &media);

// The whole check of a playlist file: its document, then its blocks' files.
Verdict checkFile(const QString &path, const QString &openProject, const PresetLibrary &library,
                  const QString &savedFolderHint = QString());
// The check of a timeline as it is (the editor's preview and render).
Verdict checkTimeline(const QList<AnimationBlockParams> &blocks, const PresetLibrary &library);

// How messages name a block: "\"<name>\" on Layer <layer + 1> at <timeText(start)>".
QString blockLabel(const QString &name, int layer, double startSec);
// A time on the timeline in words: "20.56 s", "1 min 20.56 s", "1 h 2 min 0.00 s".
QString timeText(double seconds);
// "<label>: <what is wrong with its file>: <the file>".
QString problemLine(const BlockProblem &problem);

} // namespace ilo::playlistcheck
