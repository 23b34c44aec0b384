/*
 * Reads the start-up arguments without acting on them, except that the update hand-over passes
 * control to the applier it is given. That path runs from finding the option, through comparing
 * its two folders with the ones derived from the documents and program folders, to an exit code.
 * Project files take a separate path, which looks at the disk to sort them.
 */
#include "startuparguments.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace Startup {

namespace {

QString absoluteClean(const QString &path)
{
    if (path.isEmpty())
        return QString();
    // Relative paths are resolved against the current directory; "." and ".." are then removed as
    // text, without following links.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

std::optional<UpdateHandOver> findUpdateHandOver(const QStringList &arguments)
{
    const int at = arguments.indexOf(QStringLiteral("--apply-update"));
    // With the option at index 1 the folders are at 2 and 3, so the list needs at least 1 + 3 = 4
    // elements.
    if (at < 0 || at + 3 > arguments.size())
        return std::nullopt;
    return UpdateHandOver{arguments.at(at + 1), arguments.at(at + 2)};
}

QString updateSourceFolder(const QString &documentsFolder)
{
    return QDir::cleanPath(documentsFolder + QStringLiteral("/IloV2/UpdateTemp"));
}

QString updateTargetFolder(const QString &programFolder)
{
    return QDir::cleanPath(programFolder + QStringLiteral("/HalvoraIloUpdater"));
}

bool isAllowedUpdateHandOver(const UpdateHandOver &handOver, const QString &documentsFolder,
                             const QString &programFolder)
{
    // An empty base would turn the expected folder into one at the root, such as
    // "/IloV2/UpdateTemp".
    if (documentsFolder.isEmpty() || programFolder.isEmpty())
        return false;
    const QString source = absoluteClean(handOver.source);
    const QString target = absoluteClean(handOver.target);
    if (source != absoluteClean(updateSourceFolder(documentsFolder))
        || target != absoluteClean(updateTargetFolder(programFolder)))
        return false;
    return !QFileInfo(target).isSymLink();
}

int runUpdateHandOver(const UpdateHandOver &handOver, const QString &documentsFolder,
                      const QString &programFolder, const UpdateApplier &applier)
{
    if (!isAllowedUpdateHandOver(handOver, documentsFolder, programFolder)) {
        qWarning() << "update hand-over refused: source" << handOver.source << "target"
                   << handOver.target << "are not the update folders";
        return 1;
    }
    // Calling an empty std::function would throw.
    if (!applier) {
        qWarning() << "update hand-over: this build cannot install the updater";
        return 1;
    }
    return applier(handOver.source, handOver.target) ? 0 : 1;
}

// Judges the text alone and returns it as typed; the file need not exist.
QString findProjectArgument(const QStringList &arguments)
{
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument.startsWith(QLatin1Char('-')))
            continue;
        if (argument.endsWith(QStringLiteral(".hproj"), Qt::CaseInsensitive))
            return argument;
    }
    return QString();
}

CommandLineFiles sortCommandLineFiles(const QStringList &arguments)
{
    CommandLineFiles files;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument.isEmpty() || argument.startsWith(QLatin1Char('-')))
            continue;
        const QFileInfo info(argument);
        const QString path = info.absoluteFilePath();
        using Refusal = CommandLineFiles::Refusal;
        // The order of these tests decides the reason: a folder named "a.hproj" counts as a
        // folder. A missing project does not take the place, so "gone.hproj b.hproj" opens b.hproj
        // if that exists.
        if (!info.exists()) {
            files.notOpened.append({path, Refusal::Missing});
        } else if (info.isDir()) {
            files.notOpened.append({path, Refusal::Folder});
        } else if (info.suffix().compare(QLatin1String("hproj"), Qt::CaseInsensitive) != 0) {
            files.notOpened.append({path, Refusal::NotAProject});
        } else if (!files.project.isEmpty()) {
            files.notOpened.append({path, Refusal::SecondProject});
        } else {
            files.project = path;
        }
    }
    return files;
}

} // namespace Startup
