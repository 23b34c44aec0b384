/*
 * Derives plain values from the patch and the render request: output paths, frame counts, the list
 * of media blocks and a detached copy of each Corvane. The functions keep no state. outputFiles()
 * builds per-group names through groupFileNameParts(), so their order follows the job's groups.
 * unrecordableAddressMessage() works on the copies that corvaneOut() makes.
 */
#include "renderjob.h"

#include "core/util/safefilename.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace PlaylistRender {

// Compared by folded case because "Bar" and "bar" are the same file on case-insensitive file
// systems; the second becomes "bar_2".
QStringList groupFileNameParts(const QStringList &groupNames)
{
    QStringList parts;
    QSet<QString> taken;
    for (int i = 0; i < groupNames.size(); ++i) {
        QString base = ilo::safeFileNamePart(groupNames.at(i));
        if (base.isEmpty())
            base = QCoreApplication::translate("PlaylistWindow", "Group %1").arg(i + 1);
        QString part = base;
        // Tests each candidate anew, since a numbered name may itself be taken: for "A_2", "A",
        // "A" the third group skips "A_2" and gets "A_3".
        for (int n = 2; taken.contains(part.toCaseFolded()); ++n)
            part = base + QStringLiteral("_%1").arg(n);
        taken.insert(part.toCaseFolded());
        parts.append(part);
    }
    return parts;
}

QList<ilo::playlistcheck::BlockMedia> mediaOf(const Job &job)
{
    QList<ilo::playlistcheck::BlockMedia> media;
    for (const BlockOut &block : job.blocks) {
        // Only still images and videos are drawn from a media file.
        if (block.kind != 1 && block.kind != 2)
            continue;
        ilo::playlistcheck::BlockMedia one;
        one.blockId = block.id;
        one.label = block.label;
        one.startSec = block.start;
        one.video = block.kind == 2;
        one.path = block.mediaPath;
        media.append(one);
    }
    return media;
}

QStringList Job::outputFiles() const
{
    const QDir folder(directory);
    if (format == Mp4)
        return {folder.filePath(baseName + QStringLiteral(".mp4"))};
    if (!splitPerGroup)
        return {folder.filePath(baseName + QStringLiteral(".hpx"))};
    QStringList names;
    for (const GroupOut &group : groups)
        names.append(group.name);
    QStringList paths;
    // One path per group and in group order, which commitOutputs() relies on when it names a
    // failed file by index.
    for (const QString &part : groupFileNameParts(names))
        paths.append(folder.filePath(baseName + QLatin1Char('_') + part + QStringLiteral(".hpx")));
    return paths;
}

qint64 framesForLength(const Core &core, qint64 timelineFrames, int lengthMode, int value)
{
    // A value of 0 or below counts as 1, so modes 1 to 3 do not ask for zero or negative lengths.
    const int n = std::max(1, value);
    switch (lengthMode) {
    case 1:
        return core.recordFramesForMs(1000.0 * n);
    case 2:
        return timelineFrames * n;
    case 3:
        return n;
    default:
        return timelineFrames;
    }
}

CorvaneOut corvaneOut(const ilo::Corvane &corvane)
{
    CorvaneOut out;
    out.name = corvane.name;
    out.targetIP = corvane.targetIP;
    out.universe = corvane.universe;
    out.subNet = corvane.subNet;
    out.net = corvane.Net;
    for (const auto &fixture : corvane.fixtures) {
        // Null fixtures are dropped, so the position of a fixture in the copy can differ from its
        // position in the patch.
        if (!fixture)
            continue;
        FixtureOut f;
        f.kinetics = QList<KineticOut>(fixture->kinetics.begin(), fixture->kinetics.end());
        f.leds = QList<LedOut>(fixture->leds.begin(), fixture->leds.end());
        out.fixtures.append(f);
    }
    return out;
}

QString unrecordableAddressMessage(const Job &job)
{
    for (const GroupOut &group : job.groups) {
        for (const CorvaneOut &corvane : group.corvanes) {
            if (corvane.universe <= 15 && corvane.subNet <= 15 && corvane.net <= 127)
                continue;
            return QCoreApplication::translate(
                       "PlaylistRenderer",
                       "The Corvane \"%1\" of the group \"%2\" uses Net %3, SubNet %4, Universe "
                       "%5. A recording holds Net 0-127, SubNet 0-15 and Universe 0-15 only; "
                       "change its address in the patch.")
                .arg(corvane.name, group.name)
                .arg(corvane.net)
                .arg(corvane.subNet)
                .arg(corvane.universe);
        }
    }
    return QString();
}

} // namespace PlaylistRender
