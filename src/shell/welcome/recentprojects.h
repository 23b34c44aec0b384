#pragma once

// The recent-projects file "recent.json" as the welcome window reads and edits it: a JSON array
// of objects with "fileName" (the project name, no suffix), "location" (its folder) and
// "lastBuildTime" ("dd.MM.yyyy hh:mm"). Pure functions over files; no widgets.

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace RecentProjects {

// Documents/IloV2/recent.json.
QString filePath();

// An entry's "lastBuildTime"; invalid when it is missing or does not parse.
QDateTime buildTime(const QJsonObject &entry);
// Reads an entry's time: buildTime, or a stand-in that counts the reads.
using TimeReader = std::function<QDateTime(const QJsonObject &)>;

// The entries oldest first, as insertInOrder would place them one by one in file order, in one
// stable sort that reads each entry's time once. Elements that are no object become empty
// objects.
QJsonArray inOrder(const QJsonArray &entries, const TimeReader &timeOf = buildTime);
// The file's entries inOrder; an empty list when the file is missing, unreadable or holds no
// JSON array. A list longer than the recent-projects limit keeps its newest entries (with a
// warning), as a save would trim it.
QJsonArray read(const QString &path, const TimeReader &timeOf = buildTime);
// The entries inOrder, only the newest up to the recent-projects limit (with a warning naming
// path when more were given).
QJsonArray newestInOrder(const QJsonArray &entries, const QString &path,
                         const TimeReader &timeOf = buildTime);
// Puts entry before the first element whose time is later; a time that is missing or does not
// parse counts as earlier than every valid time, and equal times keep their order.
void insertInOrder(QJsonArray &list, const QJsonObject &entry);

// The project file of an entry: its "location" joined with "fileName" + ".hproj".
QString projectFilePath(const QJsonObject &entry);
// The project files to show, newest first, leaving out entries whose file is gone (they stay
// in the list).
QStringList visibleProjectFiles(const QJsonArray &ordered);
// Every entry's project file, newest first, also those whose file is gone (moved, renamed,
// deleted, or on a drive not attached): the welcome window shows them marked, so none drops out
// of the list unseen.
QStringList listedProjectFiles(const QJsonArray &ordered);

// Removes every entry whose project file is the given one (the same folder and project name,
// compared as clean absolute paths) and returns how many went.
int removeProject(QJsonArray &list, const QString &projectFile);
// Rewrites an existing file with the list, indented; false when the file does not exist or
// cannot be written (one retry), with the system's reason in `reason` when given. The old
// content stays until the new one is in place.
bool write(const QString &path, const QJsonArray &list, QString *reason = nullptr);
// Removes the project's entries (as removeProject) from the existing file, under the lock every
// writer of the list takes (sharedfileupdate.h): the file is read, changed and written back in one
// step, so an entry another running copy adds meanwhile stays. `stored` receives the list as
// written, as read() would return it. False (the file as it was) when the file does not exist or
// cannot be rewritten (one retry), with the reason.
bool removeFromFile(const QString &path, const QString &projectFile, QJsonArray *stored = nullptr,
                    QString *reason = nullptr);

// The new-project panel's checks, in order: a name of fewer than two characters (trimmed) or
// one that is no bare file name gives InvalidName; an empty folder text EmptyFolder; a folder
// that does not exist FolderNotFound.
enum class NewProjectError { None, InvalidName, EmptyFolder, FolderNotFound };
NewProjectError checkNewProject(const QString &name, const QString &folder);
// The text written into the field for an error ("Invalid Project Name!", "Empty Directory!",
// "Directory is not found!").
QString errorText(NewProjectError error);
// Whether the folder dialog's answer is taken into the folder field: any text but the empty one
// of a cancelled dialog ("/srv" is a real folder).
bool acceptFolderDialogAnswer(const QString &folder);

} // namespace RecentProjects
