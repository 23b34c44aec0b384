#include "writtenentries.h"

#include "safewrite.h"
#include "stagingentries.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace ilo {

// Not anonymous: ScratchFolder keeps a list of its own.
namespace writtenlist {

// What an entry is and, for anything but a folder, its size and time.
struct EntryStamp
{
    enum class Kind { Missing, Folder, Other };
    Kind kind = Kind::Missing;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    // A second state the entry may have (a file on its way in: the one it will have once moved
    // in, beside the one it has now); none when 0.
    qint64 alsoSize = 0;
    qint64 alsoModifiedNs = 0;

    bool operator==(const EntryStamp &other) const
    {
        if (kind != other.kind)
            return false;
        return kind != Kind::Other || (size == other.size && modifiedNs == other.modifiedNs);
    }
    // Whether the entry as it is now (present) is in one of the states listed.
    bool holds(const EntryStamp &present) const
    {
        if (*this == present)
            return true;
        return kind == Kind::Other && present.kind == Kind::Other && alsoModifiedNs != 0
               && present.size == alsoSize && present.modifiedNs == alsoModifiedNs;
    }
};

EntryStamp stampOf(const QString &path)
{
    struct stat info{};
    EntryStamp stamp;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return stamp;
    if (S_ISDIR(info.st_mode)) {
        stamp.kind = EntryStamp::Kind::Folder;
        return stamp;
    }
    stamp.kind = EntryStamp::Kind::Other;
    stamp.size = qint64(info.st_size);
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000LL + qint64(info.st_mtim.tv_nsec);
    return stamp;
}

using WrittenList = QHash<QString, EntryStamp>;

QString listPath(const QString &folder)
{
    return QDir(folder).filePath(QString::fromLatin1(kWrittenListName));
}

WrittenList readList(const QString &folder)
{
    WrittenList list;
    QFile file(listPath(folder));
    if (!file.open(QIODevice::ReadOnly))
        return list;
    const QJsonArray entries = QJsonDocument::fromJson(file.readAll()).object()
                                   .value(QStringLiteral("entries")).toArray();
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        const QString path = entry.value(QStringLiteral("path")).toString();
        if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1String("..")))
            continue;
        EntryStamp stamp;
        if (entry.value(QStringLiteral("folder")).toBool()) {
            stamp.kind = EntryStamp::Kind::Folder;
        } else {
            stamp.kind = EntryStamp::Kind::Other;
            stamp.size = entry.value(QStringLiteral("size")).toString().toLongLong();
            stamp.modifiedNs = entry.value(QStringLiteral("modified")).toString().toLongLong();
            stamp.alsoSize = entry.value(QStringLiteral("alsoSize")).toString().toLongLong();
            stamp.alsoModifiedNs = entry.value(QStringLiteral("alsoModified")).toString().toLongLong();
        }
        list.insert(path, stamp);
    }
    return list;
}

bool writeList(const QString &folder, const WrittenList &list, QString *error)
{
    QStringList paths = list.keys();
    paths.sort();
    QJsonArray entries;
    for (const QString &path : paths) {
        const EntryStamp &stamp = list.value(path);
        QJsonObject entry;
        entry.insert(QStringLiteral("path"), path);
        if (stamp.kind == EntryStamp::Kind::Folder) {
            entry.insert(QStringLiteral("folder"), true);
        } else {
            entry.insert(QStringLiteral("size"), QString::number(stamp.size));
            entry.insert(QStringLiteral("modified"), QString::number(stamp.modifiedNs));
            if (stamp.alsoModifiedNs != 0) {
                entry.insert(QStringLiteral("alsoSize"), QString::number(stamp.alsoSize));
                entry.insert(QStringLiteral("alsoModified"), QString::number(stamp.alsoModifiedNs));
            }
        }
        entries.append(entry);
    }
    QJsonObject top;
    top.insert(QStringLiteral("entries"), entries);
    return writeFileSafely(listPath(folder), QJsonDocument(top).toJson(QJsonDocument::Indented),
                           error);
}

QFileInfoList entriesIn(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                          | QDir::NoDotAndDotDot,
                                      QDir::Name);
}

QString joined(const QString &relative, const QString &name)
{
    return relative.isEmpty() ? name : relative + QLatin1Char('/') + name;
}

bool isListFile(const QString &relative)
{
    return relative == QLatin1String(kWrittenListName);
}

bool isPlainFolder(const QFileInfo &info)
{
    return info.isDir() && !info.isSymLink();
}

bool isThere(const QString &path)
{
    return stampOf(path).kind != EntryStamp::Kind::Missing;
}

void listTree(const QString &root, const QString &relative, WrittenList &list)
{
    for (const QFileInfo &entry : entriesIn(QDir(root).filePath(relative.isEmpty() ? QStringLiteral(".") : relative))) {
        const QString path = joined(relative, entry.fileName());
        if (isListFile(path))
            continue;
        list.insert(path, stampOf(entry.absoluteFilePath()));
        if (isPlainFolder(entry))
            listTree(root, path, list);
    }
}

bool isOwn(const WrittenList &list, const QString &relative, const QString &absolute)
{
    const auto it = list.constFind(relative);
    return it != list.constEnd() && it->holds(stampOf(absolute));
}

// Whether two files hold the same bytes.
bool sameBytes(const QString &a, const QString &b)
{
    const QFileInfo left(a);
    const QFileInfo right(b);
    if (!left.isFile() || !right.isFile() || left.isSymLink() || right.isSymLink()
        || left.size() != right.size())
        return false;
    QFile one(a);
    QFile two(b);
    if (!one.open(QIODevice::ReadOnly) || !two.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kChunk = qint64(1) << 20;
    while (!one.atEnd()) {
        const QByteArray x = one.read(kChunk);
        if (x != two.read(kChunk))
            return false;
        if (x.isEmpty())
            break;
    }
    return two.atEnd();
}

// A name in folder that nothing has yet: "show (2).hpx", "show (3).hpx" ...
QString freeNameIn(const QDir &folder, const QString &name)
{
    const QFileInfo info(name);
    QString base = info.completeBaseName();
    QString suffix = info.suffix();
    if (base.isEmpty()) {
        base = name;
        suffix.clear();
    }
    for (int n = 2;; ++n) {
        const QString candidate = suffix.isEmpty()
                                      ? QStringLiteral("%1 (%2)").arg(base).arg(n)
                                      : QStringLiteral("%1 (%2).%3").arg(base).arg(n).arg(suffix);
        if (!isThere(folder.filePath(candidate)))
            return candidate;
    }
}

bool moveNoReplace(const QString &from, const QString &to)
{
    if (::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                    QFile::encodeName(to).constData(), RENAME_NOREPLACE)
        == 0)
        return true;
    qWarning() << "Could not move" << from << "to" << to << ":" << systemErrorText(errno);
    return false;
}

// One previous folder retiring into the new one at its place.
class Retirement
{
public:
    Retirement(const QString &previous, const QString &current)
        : m_previous(previous), m_current(current), m_list(readList(previous))
    {
    }

    // Moves every entry of the previous folder that is not the program's into the current one.
    // False when one could not be moved (it stays where it was).
    bool carryOver() { return carry(QString(), m_current); }
    // Removes what is left that is the program's. True when the previous folder is gone.
    bool removeOwn()
    {
        removeOwnBelow(QString());
        QFile::remove(listPath(m_previous));
        return QDir().rmdir(m_previous);
    }

private:
    QString previousPath(const QString &relative) const
    {
        return QDir(m_previous).filePath(relative);
    }

    // Whether the previous entry may go: the program's, or the same bytes the current folder has
    // at its path.
    bool disposable(const QString &relative) const
    {
        const QString path = previousPath(relative);
        return isOwn(m_list, relative, path) || sameBytes(path, QDir(m_current).filePath(relative));
    }

    bool carry(const QString &relative, const QString &into)
    {
        bool all = true;
        const QDir to(into);
        for (const QFileInfo &entry : entriesIn(relative.isEmpty() ? m_previous : previousPath(relative))) {
            const QString path = joined(relative, entry.fileName());
            if (isListFile(path))
                continue;
            const QString place = to.filePath(entry.fileName());
            const QFileInfo there(place);
            if (isPlainFolder(entry)) {
                const bool ownFolder = isOwn(m_list, path, entry.absoluteFilePath());
                if (isPlainFolder(there)) {
                    all = carry(path, place) && all;
                    continue;
                }
                if (ownFolder && !isThere(place)) {
                    // Made only when something of the user's lies inside.
                    if (holdsForeign(path)) {
                        if (!QDir().mkpath(place)) {
                            all = false;
                            continue;
                        }
                        all = carry(path, place) && all;
                    }
                    continue;
                }
                if (ownFolder && !holdsForeign(path))
                    continue;
            } else if (disposable(path)) {
                continue;
            }
            const QString target =
                isThere(place) ? to.filePath(freeNameIn(to, entry.fileName())) : place;
            all = moveNoReplace(entry.absoluteFilePath(), target) && all;
        }
        return all;
    }

    // Whether anything below the previous folder's folder relative is not the program's.
    bool holdsForeign(const QString &relative) const
    {
        for (const QFileInfo &entry : entriesIn(previousPath(relative))) {
            const QString path = joined(relative, entry.fileName());
            if (isPlainFolder(entry)) {
                if (!isOwn(m_list, path, entry.absoluteFilePath()) || holdsForeign(path))
                    return true;
            } else if (!disposable(path)) {
                return true;
            }
        }
        return false;
    }

    void removeOwnBelow(const QString &relative)
    {
        for (const QFileInfo &entry : entriesIn(relative.isEmpty() ? m_previous : previousPath(relative))) {
            const QString path = joined(relative, entry.fileName());
            if (isListFile(path))
                continue;
            if (isPlainFolder(entry)) {
                removeOwnBelow(path);
                QDir().rmdir(entry.absoluteFilePath());
            } else if (disposable(path)) {
                QFile::remove(entry.absoluteFilePath());
            }
        }
    }

    QString m_previous;
    QString m_current;
    WrittenList m_list;
};

// The program's entries below folder/relative go; folders of its own left empty too.
void emptyBelow(const QString &folder, const QString &relative, WrittenList &list)
{
    const QString here = relative.isEmpty() ? folder : QDir(folder).filePath(relative);
    for (const QFileInfo &entry : entriesIn(here)) {
        const QString path = joined(relative, entry.fileName());
        if (isListFile(path))
            continue;
        const bool own = isOwn(list, path, entry.absoluteFilePath());
        if (isPlainFolder(entry)) {
            emptyBelow(folder, path, list);
            if (own && QDir().rmdir(entry.absoluteFilePath()))
                list.remove(path);
        } else if (own && QFile::remove(entry.absoluteFilePath())) {
            list.remove(path);
        }
    }
}

} // namespace writtenlist

using namespace writtenlist;

bool recordWrittenTree(const QString &folder, QString *error)
{
    WrittenList list;
    listTree(folder, QString(), list);
    return writeList(folder, list, error);
}

namespace {

bool recordEntries(const QString &folder, const QStringList &relativePaths, bool withContents,
                   QString *error)
{
    WrittenList list = readList(folder);
    for (const QString &relative : relativePaths) {
        const EntryStamp stamp = stampOf(QDir(folder).filePath(relative));
        if (stamp.kind == EntryStamp::Kind::Missing)
            list.remove(relative);
        else
            list.insert(relative, stamp);
        if (withContents && stamp.kind == EntryStamp::Kind::Folder)
            listTree(folder, relative, list);
    }
    return writeList(folder, list, error);
}

} // namespace

bool recordComingEntries(const QString &folder, const QList<ComingEntry> &coming, QString *error)
{
    WrittenList list = readList(folder);
    for (const ComingEntry &entry : coming) {
        const EntryStamp staged = stampOf(entry.stagedPath);
        if (staged.kind != EntryStamp::Kind::Other)
            continue;
        EntryStamp stamp = stampOf(QDir(folder).filePath(entry.relativePath));
        if (stamp.kind != EntryStamp::Kind::Other) {
            stamp = staged;
        } else {
            stamp.alsoSize = staged.size;
            stamp.alsoModifiedNs = staged.modifiedNs;
        }
        list.insert(entry.relativePath, stamp);
        // The folders on its way are the program's when they are listed already; a folder a save
        // made for it is.
        for (QString up = QFileInfo(entry.relativePath).path(); up != QLatin1String(".");
             up = QFileInfo(up).path()) {
            if (!list.contains(up))
                list.insert(up, stampOf(QDir(folder).filePath(up)));
        }
    }
    return writeList(folder, list, error);
}

bool recordWrittenEntries(const QString &folder, const QStringList &relativePaths, QString *error)
{
    return recordEntries(folder, relativePaths, true, error);
}

bool recordWrittenEntriesAlone(const QString &folder, const QStringList &relativePaths,
                               QString *error)
{
    return recordEntries(folder, relativePaths, false, error);
}

QStringList writtenFilesIn(const QString &folder)
{
    const WrittenList list = readList(folder);
    QStringList files;
    for (auto it = list.cbegin(); it != list.cend(); ++it) {
        if (it->kind != EntryStamp::Kind::Folder && isOwn(list, it.key(), QDir(folder).filePath(it.key())))
            files.append(it.key());
    }
    files.sort();
    return files;
}

bool isWrittenEntry(const QString &folder, const QString &relativePath)
{
    return isOwn(readList(folder), relativePath, QDir(folder).filePath(relativePath));
}

bool replaceWrittenFolder(const QString &target, const QString &prepared, QString *error)
{
    const auto fail = [error](int number) {
        if (error)
            *error = systemErrorText(number);
        return false;
    };
    if (!QFileInfo(prepared).isDir())
        return fail(QFileInfo::exists(prepared) ? ENOTDIR : ENOENT);
    const auto moved = [](const QString &from, const QString &to) {
        return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    };
    const QString aside = target + QStringLiteral(".previous");
    const bool hadTarget = isThere(target);
    if (hadTarget) {
        // A folder aside while the target exists is what an earlier, completed swap could not
        // take away: entries not the program's, which go on into the folder in place first.
        if (isThere(aside)) {
            Retirement earlier(aside, target);
            earlier.carryOver();
            if (!earlier.removeOwn()) {
                if (error)
                    *error = QStringLiteral("cannot move the entries of %1 into %2").arg(aside, target);
                return false;
            }
        }
        // The new folder waits under the set-aside name and the two change places in one step:
        // whenever the program is ended (a kill, a power cut), the target is there, whole, the
        // previous folder or the new one. What the new one left aside holds only the program's
        // entries, and the next replacement takes it away.
        if (!moved(prepared, aside))
            return fail(errno);
        if (::renameat2(AT_FDCWD, QFile::encodeName(aside).constData(), AT_FDCWD,
                        QFile::encodeName(target).constData(), RENAME_EXCHANGE)
            != 0) {
            const int reason = errno;
            moved(aside, prepared);
            // A file system that cannot exchange two entries: the previous folder steps aside
            // first, and the new one follows.
            if (reason != EINVAL && reason != ENOSYS && reason != ENOTSUP)
                return fail(reason);
            if (!moved(target, aside))
                return fail(errno);
            if (!moved(prepared, target)) {
                const int again = errno;
                moved(aside, target);
                return fail(again);
            }
        }
    } else if (!moved(prepared, target)) {
        return fail(errno);
    }
    staging::reachedStep(staging::Step::Swapped, target);
    // The previous folder, or what an interrupted swap left aside.
    if (isThere(aside)) {
        Retirement previous(aside, target);
        previous.carryOver();
        if (!previous.removeOwn())
            qWarning() << "What could not be moved out of the previous folder stays in" << aside;
    }
    return true;
}

bool finishInterruptedReplacement(const QString &target)
{
    const QString aside = target + QStringLiteral(".previous");
    if (!isThere(aside))
        return true;
    // Ended between the two steps of a swap without an exchange: the previous folder goes back.
    if (!isThere(target))
        return ::rename(QFile::encodeName(aside).constData(), QFile::encodeName(target).constData())
               == 0;
    Retirement earlier(aside, target);
    earlier.carryOver();
    return earlier.removeOwn();
}

namespace {

bool emptyByList(const QString &folder, WrittenList list)
{
    const QFileInfo info(folder);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (!isPlainFolder(info))
        return false;
    emptyBelow(folder, QString(), list);
    if (entriesIn(folder).size() == 1 && isListFile(entriesIn(folder).first().fileName())) {
        QFile::remove(listPath(folder));
        return QDir().rmdir(folder);
    }
    if (entriesIn(folder).isEmpty())
        return QDir().rmdir(folder);
    // Something not the program's stays: the list keeps what of the program's is left.
    if (QFileInfo::exists(listPath(folder)))
        writeList(folder, list, nullptr);
    return false;
}

} // namespace

bool emptyWrittenFolder(const QString &folder)
{
    return emptyByList(folder, readList(folder));
}

bool removeWrittenEntry(const QString &folder, const QString &relativePath)
{
    const QString path = QDir(folder).filePath(relativePath);
    WrittenList list = readList(folder);
    if (!isOwn(list, relativePath, path))
        return !isThere(path);
    bool gone = false;
    if (stampOf(path).kind == EntryStamp::Kind::Folder) {
        emptyBelow(folder, relativePath, list);
        gone = QDir().rmdir(path);
    } else {
        gone = QFile::remove(path);
    }
    if (gone) {
        list.remove(relativePath);
        writeList(folder, list, nullptr);
    }
    return gone;
}

struct ScratchFolder::Recorded
{
    WrittenList list;
};

ScratchFolder::ScratchFolder(const QString &pathTemplate)
{
    const QFileInfo place(pathTemplate);
    QString lead = place.fileName();
    if (lead.endsWith(QLatin1String("XXXXXX")))
        lead.chop(6);
    while (lead.endsWith(QLatin1Char('-')) || lead.endsWith(QLatin1Char('.')))
        lead.chop(1);
    if (lead.isEmpty())
        lead = QStringLiteral(".scratch");
    QString path;
    if (staging::makeFolder(place.absolutePath(), lead, &path, &m_error))
        m_path = path;
}

ScratchFolder::~ScratchFolder()
{
    if (m_path.isEmpty() || m_released)
        return;
    const bool gone = m_recorded ? emptyByList(m_path, m_recorded->list) : emptyWrittenFolder(m_path);
    if (!gone)
        qWarning() << "Entries not written by the program stay in" << m_path;
}

bool ScratchFolder::record(QString *error)
{
    if (!isValid())
        return false;
    m_recorded = std::make_unique<Recorded>();
    listTree(m_path, QString(), m_recorded->list);
    return writeList(m_path, m_recorded->list, error);
}

// ---------------------------------------------------------------- the swap in two steps

bool exchangeWrittenFolder(const QString &target, const QString &prepared, QString *error)
{
    const auto fail = [error](int number) {
        if (error)
            *error = systemErrorText(number);
        return false;
    };
    if (!QFileInfo(prepared).isDir())
        return fail(QFileInfo::exists(prepared) ? ENOTDIR : ENOENT);
    const QString aside = target + QStringLiteral(".previous");
    // Without a folder in place, or with one aside still (which goes first), as a whole swap.
    if (!isThere(target) || isThere(aside))
        return replaceWrittenFolder(target, prepared, error);
    // As the whole swap does: the new folder waits under the set-aside name and the two change
    // places in one step, the previous folder lying aside from then on.
    if (::rename(QFile::encodeName(prepared).constData(), QFile::encodeName(aside).constData())
        != 0)
        return fail(errno);
    if (::renameat2(AT_FDCWD, QFile::encodeName(aside).constData(), AT_FDCWD,
                    QFile::encodeName(target).constData(), RENAME_EXCHANGE)
        != 0) {
        const int reason = errno;
        ::rename(QFile::encodeName(aside).constData(), QFile::encodeName(prepared).constData());
        // A file system that cannot exchange two entries: as a whole swap.
        if (reason == EINVAL || reason == ENOSYS || reason == ENOTSUP)
            return replaceWrittenFolder(target, prepared, error);
        return fail(reason);
    }
    // What is not the program's goes on into the new folder here, beside the other writers.
    Retirement(aside, target).carryOver();
    return true;
}

bool removeWrittenAside(const QString &target)
{
    const QString aside = target + QStringLiteral(".previous");
    if (!isThere(aside))
        return true;
    Retirement previous(aside, target);
    previous.carryOver();
    if (previous.removeOwn())
        return true;
    qWarning() << "What could not be moved out of the previous folder stays in" << aside;
    return false;
}

} // namespace ilo
