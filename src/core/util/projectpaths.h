#pragma once

// Paths into a project's own folder. A project is a folder that the user may copy, rename or save
// elsewhere (File > Save As, or a copy made by hand with the first one left in place); whatever
// the project keeps inside it (its playlists, schedule files, picture copies, patch pictures,
// media put there by hand) must be found where the folder is now, never in the folder it was
// copied from. The rule, in one place for every reader and writer of such a path:
//
// - Stored: every path is written absolute, as earlier versions read it, and the document says
//   which folder its project was in when it was written ("savedInFolder": the project state,
//   each playlist). Documents of earlier versions may hold a path relative to the project folder.
// - Read (resolve): a relative path is taken inside the folder the project is in now. An
//   absolute path inside the folder the document was written in names the same place inside the
//   folder the project is in now; that file is taken when it exists, the absolute path only
//   when the project's own file is missing and the absolute one is there (the fallback). For
//   documents that do not say where they were written: an absolute path that names one of the
//   project's own subfolders ("Playlists", "Schedulings", "Animations", "Patch", "Captures") of
//   a folder that carries the project's name (what New and Save As make) or that no longer
//   holds the file, when the same file exists in the project's folder now; or a file that is
//   gone from below a folder of the project's name (the folder copied elsewhere and the first
//   one removed) when the same place exists in the project's folder now. Anything else is kept
//   as it was written.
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

// The key under which a document says which folder its project was in when it was written.
QString savedInFolderKey();
// The document with that key set to projectFolder (made absolute and cleaned); unchanged for an
// empty or "NaN" folder.
QJsonObject withSavedInFolder(QJsonObject document, const QString &projectFolder);
// The folder a document says its project was in when it was written (empty when it does not).
QString savedInFolder(const QJsonObject &document);

// The file a stored path names for a project now in projectFolder (see above). savedFolder is the
// folder the document was written in, when it says so; projectName the project's name. Empty and
// "NaN" stay as they are.
QString resolve(const QString &storedPath, const QString &projectFolder,
                const QString &savedFolder = QString(), const QString &projectName = QString());

// Where a document that names files belongs now and where it was written: what resolve() needs
// to read every path it names.
struct DocumentPlace {
    QString projectFolder; // the folder of the project the document belongs to now
    QString savedFolder;   // the project's folder when the document was written, if known
    QString projectName;   // the project's name (for documents that do not say where)

    // resolve() for this place.
    QString resolve(const QString &storedPath) const;
};

// path moved from one folder to another: the same place inside `to` when path lies inside
// `from`, else path unchanged.
QString relocated(const QString &path, const QString &from, const QString &to);

// The keys of a playlist document whose values name files (a block's picture, video, audio file
// and preset file).
const QStringList &playlistMediaKeys();

// The project folder a playlist file belongs to: the folder above its "Playlists" folder when it
// lies in one, else `openProject`.
QString playlistProjectFolder(const QString &playlistPath, const QString &openProject);

// Where the playlist document read from playlistPath belongs: the project folder
// playlistProjectFolder() gives, and the folder the document says it was written in; for a
// playlist of the open project that does not say (earlier versions), `savedFolderHint`, the
// folder the open project's state said it was written in.
DocumentPlace playlistPlace(const QString &playlistPath, const QJsonObject &document,
                            const QString &openProject, const QString &savedFolderHint = QString());

// A playlist document (or one of its blocks) whose file paths (playlistMediaKeys, at any depth)
// are resolved for `place`, so a playlist copied or moved with its project plays the project's
// own media.
QJsonObject withMediaResolved(const QJsonObject &document, const DocumentPlace &place);

} // namespace ilo::projectpaths
