#include "shell/project/savefailure.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace ilo::project {

namespace {

// The folders whose whole content a save writes into (preset files and picture copies; the
// patch's background pictures).
const QStringList kWatchedTrees = {QStringLiteral("Animations"), QStringLiteral("Patch")};

// How many files a list of the message names before it only counts the rest.
constexpr int kListedFiles = 8;

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The first `count` lines, and one more that counts what was left out.
QStringList shortened(const QStringList &lines, int count)
{
    if (lines.size() <= count)
        return lines;
    QStringList kept = lines.mid(0, count);
    kept << SaveFailureTexts::tr("... and %1 more").arg(lines.size() - count);
    return kept;
}

} // namespace

NewEntryWatch::NewEntryWatch(const QString &folder)
    : m_folder(QDir::cleanPath(QFileInfo(folder).absoluteFilePath())),
      m_folderExisted(QFileInfo(folder).isDir())
{
    if (m_folderExisted)
        m_before = entriesNow();
}

QSet<QString> NewEntryWatch::entriesNow() const
{
    QSet<QString> entries;
    const QDir folder(m_folder);
    if (!folder.exists())
        return entries;
    const QDir::Filters filters = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                  | QDir::System;
    for (const QString &name : folder.entryList(filters))
        entries.insert(name);
    for (const QString &tree : kWatchedTrees) {
        const QString root = folder.filePath(tree);
        if (!QFileInfo(root).isDir() || QFileInfo(root).isSymLink())
            continue;
        QDirIterator it(root, filters, QDirIterator::Subdirectories);
        while (it.hasNext())
            entries.insert(folder.relativeFilePath(it.next()));
    }
    return entries;
}

namespace {

// Whether an entry of the project folder (its path relative to it) is one a save makes: a
// sub-folder of the project, everything in the folders a save writes whole, a project or patch
// file and what the staged writer leaves beside one. Anything else that appears meanwhile (a
// render's or a recording's file) is not the save's.
bool isSaveEntry(const QString &entry)
{
    static const QStringList folders = {QStringLiteral("Animations"), QStringLiteral("Playlists"),
                                        QStringLiteral("Schedulings"), QStringLiteral("Patch")};
    static const QRegularExpression document(
        QStringLiteral("^\\.?[^/]+\\.(hproj|hpatch)(\\.[A-Za-z0-9]{6})?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QString first = entry.section(QLatin1Char('/'), 0, 0);
    if (kWatchedTrees.contains(first))
        return true;
    return folders.contains(entry) || document.match(entry).hasMatch();
}

} // namespace

QStringList NewEntryWatch::removeNewEntries() const
{
    QStringList added;
    for (const QString &entry : entriesNow()) {
        if (!m_before.contains(entry) && isSaveEntry(entry))
            added.append(entry);
    }
    // Deepest first, so a folder is empty when its turn comes.
    std::sort(added.begin(), added.end(), [](const QString &a, const QString &b) {
        return a.count(QLatin1Char('/')) > b.count(QLatin1Char('/'))
               || (a.count(QLatin1Char('/')) == b.count(QLatin1Char('/')) && a > b);
    });
    const QDir folder(m_folder);
    QStringList removed;
    for (const QString &entry : std::as_const(added)) {
        const QString path = folder.filePath(entry);
        const QFileInfo info(path);
        const bool gone = info.isDir() && !info.isSymLink() ? folder.rmdir(entry)
                                                             : QFile::remove(path);
        if (gone)
            removed.append(path);
    }
    if (!m_folderExisted && QDir().rmdir(m_folder))
        removed.append(m_folder);
    return removed;
}

bool commitProjectFiles(ilo::FileBatch &batch, const NewEntryWatch &watch, SaveFailure *failure)
{
    if (batch.commit())
        return true;
    QSet<QString> removed;
    for (const QString &path : watch.removeNewEntries())
        removed.insert(QDir::cleanPath(path));
    failure->files = batch.outcomes();
    for (ilo::FileOutcome &file : failure->files) {
        if (file.state == ilo::FileOutcome::State::Written
            && removed.contains(QDir::cleanPath(file.path)))
            file.state = ilo::FileOutcome::State::NotWritten;
    }
    return false;
}

QString saveFailureDetails(const SaveFailure &failure)
{
    using State = ilo::FileOutcome::State;
    QStringList lines;
    if (!failure.folderReason.isEmpty()) {
        lines << SaveFailureTexts::tr("Folder not made: %1").arg(native(failure.folder))
              << SaveFailureTexts::tr("Reason: %1").arg(failure.folderReason);
    }
    QStringList failed;
    QStringList keptBack;
    QStringList written;
    // The project file first: it is the one the user knows.
    QList<ilo::FileOutcome> files = failure.files;
    std::stable_sort(files.begin(), files.end(),
                     [](const ilo::FileOutcome &a, const ilo::FileOutcome &b) {
                         return a.path.endsWith(QLatin1String(".hproj"))
                                && !b.path.endsWith(QLatin1String(".hproj"));
                     });
    for (const ilo::FileOutcome &file : std::as_const(files)) {
        switch (file.state) {
        case State::Failed:
            failed << SaveFailureTexts::tr("Not written: %1").arg(native(file.path)) + QLatin1Char('\n')
                          + SaveFailureTexts::tr("Reason: %1").arg(file.reason);
            break;
        case State::NotWritten:
            keptBack << native(file.path);
            break;
        case State::Written:
            written << native(file.path);
            break;
        }
    }
    lines << shortened(failed, kListedFiles);
    if (!keptBack.isEmpty()) {
        lines << (failure.folderReason.isEmpty()
                      ? SaveFailureTexts::tr(
                          "Not written either, so that the project's files stay together:")
                      : SaveFailureTexts::tr("Not written:"))
              << shortened(keptBack, kListedFiles);
    }
    if (!written.isEmpty()) {
        lines << SaveFailureTexts::tr("Written before the failure:") << shortened(written, kListedFiles);
    } else if (failure.folderReason.isEmpty()) {
        lines << SaveFailureTexts::tr("No file of the project was changed.");
    }
    lines << QString();
    if (failure.changesKept)
        lines << SaveFailureTexts::tr("The project is still open with all its changes.");
    else if (!failure.reopened.isEmpty())
        lines << SaveFailureTexts::tr("The project that was open before is open again: %1")
                     .arg(native(failure.reopened));
    if (!failure.copyFolder.isEmpty()) {
        const QString folder = native(failure.copyFolder);
        if (failure.copyWritten) {
            lines << SaveFailureTexts::tr("A copy of it was saved in %1").arg(folder);
            // What the copy could not take along is said, never left for the user to find out.
            if (!failure.copyLacks.isEmpty()) {
                QStringList lacks;
                for (const QString &path : failure.copyLacks)
                    lacks << native(path);
                lines << SaveFailureTexts::tr("The copy lacks these files, which could not be read:")
                      << shortened(lacks, kListedFiles);
            }
            // The media stay where they are; the copy names them there.
            if (!failure.copyLeftInPlace.isEmpty()) {
                QStringList kept;
                for (const QString &path : failure.copyLeftInPlace)
                    kept << native(path);
                lines << SaveFailureTexts::tr(
                    "The copy uses these files where they are, without copies of them:")
                      << shortened(kept, kListedFiles);
            }
        }
        else if (!failure.copyReason.isEmpty())
            lines << SaveFailureTexts::tr("No copy of it could be written to %1 either: %2")
                         .arg(folder, failure.copyReason);
        else
            lines << SaveFailureTexts::tr("No copy of it could be written to %1 either.").arg(folder);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace ilo::project
