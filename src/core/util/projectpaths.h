#pragma once

// Paths into a project's own folder. A project is a folder that the user may copy, rename or save
// elsewhere (File > Save As); whatever the project keeps inside it (its playlists, schedule files,
// picture copies, patch pictures, media put there by hand) must be found wherever the folder is
// now. The rule, in one place for every reader and writer of such a path:
//
// - Stored: a path inside the project folder is written relative to it ("Playlists/PL1.hpn");
//   any other path is written as it is (absolute).
// - Read: a relative path is taken inside the folder the project is in now. An absolute path
//   that named a file of the project where it was saved is moved along: when it lies inside the
//   folder the project was saved in (when the document says so), or when it names one of the
//   project's own subfolders ("Playlists", "Schedulings", "Animations", "Patch", "Captures") of
//   a folder that carries the project's name (what New and Save As make) or that no longer holds
//   the file, and the same file exists in the project's folder now; or when the file is gone
//   from below a folder of the project's name (the folder copied elsewhere and the first one
//   removed) and the same place exists in the project's folder now. Anything else is kept as it
//   was written.
//
// Pure path arithmetic plus existence checks; no widgets, no writes.

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace ilo::projectpaths {

// The subfolders a project keeps its own files in.
QStringList ownSubfolders();

// Whether path lies inside folder (at any depth; the folder itself does not count). Both are
// made absolute and cleaned; no link is followed.
bool isInside(const QString &path, const QString &folder);

// The path to write for a file the project refers to: relative to projectFolder when inside it,
// else the path unchanged. An empty, "NaN" or unusable folder keeps every path unchanged.
QString stored(const QString &path, const QString &projectFolder);

// The file a stored path names for a project now in projectFolder (see above). savedFolder is the
// folder the document was written in, when it says so; projectName the project's name. Empty and
// "NaN" stay as they are.
QString resolve(const QString &storedPath, const QString &projectFolder,
                const QString &savedFolder = QString(), const QString &projectName = QString());

// path moved from one folder to another: the same place inside `to` when path lies inside
// `from`, else path unchanged.
QString relocated(const QString &path, const QString &from, const QString &to);

// The keys of a playlist document whose values name files (a block's picture, video, audio file
// and preset file).
const QStringList &playlistMediaKeys();

// The project folder a playlist file belongs to: the folder above its "Playlists" folder when it
// lies in one, else `openProject`.
QString playlistProjectFolder(const QString &playlistPath, const QString &openProject);

// A playlist document (or one of its blocks) whose file paths, at any depth, are resolved for a
// project now in projectFolder (resolve() above), so a playlist copied or moved with its project
// plays the project's own media.
QJsonObject withMediaResolved(const QJsonObject &document, const QString &projectFolder);

} // namespace ilo::projectpaths
