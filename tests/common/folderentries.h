#pragma once

// Every entry below a folder in a test, to compare a folder before and after a step.

#include <QDir>
#include <QDirIterator>
#include <QString>
#include <QStringList>

#include <functional>

namespace testutil {

// Every entry below folder (hidden ones too, subfolders walked), sorted, each as its path
// relative to folder, a space and what describe says of it.
inline QStringList entriesBelow(const QString &folder,
                                const std::function<QString(const QString &path)> &describe)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        entries << QDir(folder).relativeFilePath(path) + QLatin1Char(' ') + describe(path);
    }
    entries.sort();
    return entries;
}

} // namespace testutil
