#pragma once

// What the command line asks of the program at start-up: the updater hand-over
// ("--apply-update <source> <target>") and the project file to open. Pure functions; the main
// function acts on them.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace Startup {

struct UpdateHandOver {
    QString source; // the downloaded updater (the documents' update folder)
    QString target; // the program's updater folder, replaced by the source
};

// "--apply-update" (case-sensitive, the first one counts) followed by at least two more
// elements; nothing otherwise.
std::optional<UpdateHandOver> findUpdateHandOver(const QStringList &arguments);

// The two folders the update pipeline uses: the source is Documents/IloV2/UpdateTemp and the
// target is <program folder>/HalvoraIloUpdater.
QString updateSourceFolder(const QString &documentsFolder);
QString updateTargetFolder(const QString &programFolder);

// True only when the hand-over names exactly those two folders (after making both absolute and
// clean) and the target is not a symbolic link. Anything else would let a command line make the
// elevated instance delete or overwrite a folder of its choosing.
bool isAllowedUpdateHandOver(const UpdateHandOver &handOver, const QString &documentsFolder,
                             const QString &programFolder);

// The exit code of the hand-over mode: 1 for a hand-over that is not allowed (nothing is touched)
// or when there is no applier or it fails; 0 when the applier replaced the updater and started it.
using UpdateApplier = std::function<bool(const QString &source, const QString &target)>;
int runUpdateHandOver(const UpdateHandOver &handOver, const QString &documentsFolder,
                      const QString &programFolder, const UpdateApplier &applier);

// The first element after the program path that does not begin with "-" and ends with ".hproj"
// in any case; empty when there is none.
QString findProjectArgument(const QStringList &arguments);

// Every file the command line names (the elements after the program path that do not begin with
// "-"), sorted into the project that is opened and those that are not, each with its reason.
struct CommandLineFiles {
    enum class Refusal {
        Missing,       // nothing exists at the path
        Folder,        // the path is a folder
        NotAProject,   // another kind of file (a patch, a playlist, ...)
        SecondProject, // a project file after the one that is opened
    };
    struct NotOpened {
        QString path; // absolute
        Refusal refusal = Refusal::Missing;
    };
    QString project; // the first existing ".hproj" file (absolute); empty when there is none
    QList<NotOpened> notOpened;
};
CommandLineFiles sortCommandLineFiles(const QStringList &arguments);

} // namespace Startup
