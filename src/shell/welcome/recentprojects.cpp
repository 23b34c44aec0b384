/*
 * Reads, orders and rewrites a JSON list of projects and checks the input for a new one. In memory
 * the list runs oldest first, and the functions that return file paths walk it backwards to give
 * the newest first. Reading passes through inOrder and then a trim that drops the oldest entries.
 * Nothing is cached between calls, so a caller's list is only as fresh as its last read;
 * removeFromFile therefore edits the file's current content instead of taking a list.
 */
#include "recentprojects.h"

#include "core/util/safefilename.h"
#include "platform/ilolog.h"
#include "platform/safewrite.h"
#include "platform/sharedfileupdate.h"
#include "shell/project/projectfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace RecentProjects {

namespace {

// The format stops at minutes, so projects stored within the same minute compare as equal and
// their order in the list decides. Without an AM/PM mark, hh counts 0 to 23.
const QString kOpenedTimeFormat = QStringLiteral("dd.MM.yyyy hh:mm");

// Makes two spellings of a path comparable without needing the file to exist: "/a/b/../c" becomes
// "/a/c". It works on the text alone, so symbolic links are not resolved and letter case still
// counts.
QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

QDateTime buildTime(const QJsonObject &entry)
{
    return QDateTime::fromString(entry.value(QStringLiteral("lastBuildTime")).toString(), kOpenedTimeFormat);
}

QString filePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("IloV2/recent.json"));
}

QJsonArray inOrder(const QJsonArray &entries, const TimeReader &timeOf)
{
    struct Timed {
        QDateTime time;
        QJsonObject entry;
    };
    std::vector<Timed> timed;
    timed.reserve(size_t(entries.size()));
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        timed.push_back({timeOf(entry), entry});
    }
    // An unusable time is earlier than every valid one; two unusable ones are equal.
    std::stable_sort(timed.begin(), timed.end(), [](const Timed &a, const Timed &b) {
        // Validity is tested before the times so that the order stays consistent, as the sort
        // requires. For example 10:00, unusable, 09:00 becomes unusable, 09:00, 10:00.
        return b.time.isValid() && (!a.time.isValid() || a.time < b.time);
    });
    QJsonArray ordered;
    for (const Timed &t : timed)
        ordered.append(t.entry);
    return ordered;
}

QJsonArray read(const QString &path, const TimeReader &timeOf)
{
    QFile file(path);
    if (!file.exists()) {
        // No projects yet (the first start): nothing to warn about.
        qCDebug(lcShell) << "recent projects: no file at" << path;
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "recent projects: cannot read" << path;
        return {};
    }
    // Text that does not parse gives a null document, so damaged JSON, an empty file and a
    // top-level object all end in the warning below.
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isArray()) {
        qWarning() << "recent projects: no JSON array in" << path;
        return {};
    }
    return newestInOrder(document.array(), path, timeOf);
}

QJsonArray newestInOrder(const QJsonArray &entries, const QString &path, const TimeReader &timeOf)
{
    const QJsonArray ordered = inOrder(entries, timeOf);
    const qsizetype limit = ilo::project::kRecentProjectsLimit;
    if (ordered.size() <= limit)
        return ordered;
    qWarning() << "recent projects:" << path << "holds" << ordered.size()
               << "entries; only the newest" << limit << "are kept";
    QJsonArray newest;
    // The oldest entries are at the front, so the copy starts past the surplus: with 12 entries
    // and a limit of 10 it would begin at index 2.
    for (qsizetype i = ordered.size() - limit; i < ordered.size(); ++i)
        newest.append(ordered.at(i));
    return newest;
}

// Needs a list that is already in order, because the scan stops at the first later element. A new
// 10:00 put into 09:00, 10:00, 11:00 lands at index 2, behind its equal.
void insertInOrder(QJsonArray &list, const QJsonObject &entry)
{
    const QDateTime time = buildTime(entry);
    for (int i = 0; i < list.size(); ++i) {
        const QDateTime other = buildTime(list.at(i).toObject());
        // An unusable time is earlier than every valid one; two unusable ones are equal.
        const bool later = other.isValid() && (!time.isValid() || other > time);
        if (later) {
            list.insert(i, entry);
            return;
        }
    }
    list.append(entry);
}

// Missing fields are not rejected: an entry with neither of them yields a file called ".hproj" in
// the current directory.
QString projectFilePath(const QJsonObject &entry)
{
    return QDir(entry.value(QStringLiteral("location")).toString())
        .filePath(entry.value(QStringLiteral("fileName")).toString() + QStringLiteral(".hproj"));
}

QStringList visibleProjectFiles(const QJsonArray &ordered)
{
    QStringList files;
    for (int i = ordered.size() - 1; i >= 0; --i) {
        const QString file = projectFilePath(ordered.at(i).toObject());
        if (QFileInfo::exists(file))
            files.append(file);
    }
    return files;
}

QStringList listedProjectFiles(const QJsonArray &ordered)
{
    QStringList files;
    for (int i = ordered.size() - 1; i >= 0; --i)
        files.append(projectFilePath(ordered.at(i).toObject()));
    return files;
}

int removeProject(QJsonArray &list, const QString &projectFile)
{
    const QString wanted = cleanAbsolute(projectFile);
    int removed = 0;
    // Walking from the end keeps the indexes still to be visited valid after a removal, and
    // duplicates of the same project all go.
    for (int i = list.size() - 1; i >= 0; --i) {
        if (cleanAbsolute(projectFilePath(list.at(i).toObject())) == wanted) {
            list.removeAt(i);
            ++removed;
        }
    }
    return removed;
}

// Replaces the whole content with the caller's list and merges nothing from the file. To take out
// one project, use removeFromFile, which starts from what the file holds at that moment.
bool write(const QString &path, const QJsonArray &list, QString *reason)
{
    if (!QFileInfo::exists(path)) {
        qWarning() << "recent projects: no file at" << path << "to rewrite";
        if (reason)
            *reason = ilo::systemErrorText(ENOENT);
        return false;
    }
    const QByteArray content = QJsonDocument(list).toJson(QJsonDocument::Indented);
    QString why;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (ilo::writeFileSafely(path, content, &why))
            return true;
    }
    qCWarning(lcShell).noquote() << "recent projects: cannot rewrite" << path << "-" << why;
    if (reason)
        *reason = why;
    return false;
}

bool removeFromFile(const QString &path, const QString &projectFile, QJsonArray *stored,
                    QString *reason)
{
    if (!QFileInfo::exists(path)) {
        qWarning() << "recent projects: no file at" << path << "to rewrite";
        if (reason)
            *reason = ilo::systemErrorText(ENOENT);
        return false;
    }
    QJsonArray after;
    // Each run assigns the outer list afresh from the bytes it is given, so a second attempt does
    // not build on the first one's result.
    const auto change = [&](const QByteArray &current) {
        const QJsonDocument document = QJsonDocument::fromJson(current);
        if (!document.isArray()) {
            // Nothing to remove from; the bytes stay as they are.
            after = QJsonArray();
            return current;
        }
        after = document.array();
        removeProject(after, projectFile);
        return QJsonDocument(after).toJson(QJsonDocument::Indented);
    };
    QString why;
    bool written = false;
    for (int attempt = 0; attempt < 2 && !written; ++attempt)
        written = ilo::updateSharedFile(path, change, &why);
    if (!written) {
        qCWarning(lcShell).noquote() << "recent projects: cannot rewrite" << path << "-" << why;
        if (reason)
            *reason = why;
        return false;
    }
    // The file keeps its own entry order and any entries beyond the limit; only the list handed
    // back is sorted and trimmed. On failure it is left untouched.
    if (stored)
        *stored = newestInOrder(after, path);
    return true;
}

NewProjectError checkNewProject(const QString &name, const QString &folder)
{
    const QString trimmedName = name.trimmed();
    // A name that safeBareFileName would alter is refused, not silently changed. Only the trimmed
    // text is judged: " ab " passes and "a " fails, so a caller that uses the name has to trim it
    // as well.
    if (trimmedName.size() < 2 || ilo::safeBareFileName(trimmedName) != trimmedName)
        return NewProjectError::InvalidName;
    const QString trimmedFolder = folder.trimmed();
    if (trimmedFolder.isEmpty())
        return NewProjectError::EmptyFolder;
    // A path that exists but is a plain file is reported as FolderNotFound too.
    if (!QFileInfo(trimmedFolder).isDir())
        return NewProjectError::FolderNotFound;
    return NewProjectError::None;
}

QString errorText(NewProjectError error)
{
    // With no default branch, the compiler can warn when a new error has no text. "OpenWindow" is
    // the translation context: changing it or a source string detaches the existing translations.
    switch (error) {
    case NewProjectError::InvalidName:
        return QCoreApplication::translate("OpenWindow", "Invalid Project Name!");
    case NewProjectError::EmptyFolder:
        return QCoreApplication::translate("OpenWindow", "Empty Directory!");
    case NewProjectError::FolderNotFound:
        return QCoreApplication::translate("OpenWindow", "Directory is not found!");
    case NewProjectError::None:
        break;
    }
    return QString();
}

bool acceptFolderDialogAnswer(const QString &folder)
{
    return !folder.isEmpty();
}

} // namespace RecentProjects
