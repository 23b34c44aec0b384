#pragma once

// What the program stages beside its targets (platform/stagingentries.h), as a test looks for it:
// the staging entries of a folder, and the part file a render or an encoder writes beside its
// final file ("<final name>.halvora-<owner>-<random>.part").

#include "platform/stagingentries.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace testutil {

// The names in folder that are staging entries, sorted.
inline QStringList stagingEntriesIn(const QString &folder)
{
    QStringList found;
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                     | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        if (ilo::staging::isStagingName(name))
            found.append(name);
    }
    return found;
}

// The one part file beside final; empty when there is none (or more than one).
inline QString partFileOf(const QString &final)
{
    const QFileInfo info(final);
    QStringList found;
    for (const QString &name : stagingEntriesIn(info.absolutePath())) {
        if (name.startsWith(info.fileName() + QStringLiteral(".halvora-"))
            && name.endsWith(QStringLiteral(".part")))
            found.append(QDir(info.absolutePath()).filePath(name));
    }
    return found.size() == 1 ? found.first() : QString();
}

} // namespace testutil
