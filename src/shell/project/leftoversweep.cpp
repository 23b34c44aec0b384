/*
 * Runs the staging sweep over a project's folder down to a fixed depth and turns what it could not
 * remove into one translated sentence that names the first entry with its reason and counts the
 * others.
 */
#include "shell/project/leftoversweep.h"

#include "platform/stagingentries.h"

#include <QCoreApplication>
#include <QDir>

namespace ilo::project {

namespace {

struct SweepTexts {
    Q_DECLARE_TR_FUNCTIONS(LeftoverSweep)
};

} // namespace

QString sweepProjectFolder(const QString &folder)
{
    const staging::SweepResult swept = staging::sweepFolder(folder, kProjectSweepDepth);
    if (swept.kept.isEmpty())
        return QString();
    const staging::Leftover &first = swept.kept.first();
    const QString where = QDir::toNativeSeparators(first.path);
    if (swept.kept.size() == 1)
        return SweepTexts::tr("What an interrupted write left could not be removed: %1 (%2)")
            .arg(where, first.reason);
    // With three entries kept, the text names the first and says 2 more.
    return SweepTexts::tr("What interrupted writes left could not be removed: %1 (%2), and %3 more")
        .arg(where, first.reason)
        .arg(swept.kept.size() - 1);
}

} // namespace ilo::project
