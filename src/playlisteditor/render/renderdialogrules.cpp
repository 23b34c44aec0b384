/*
 * Works out from plain values what the render dialog shows, allows or refuses. The functions keep
 * no state between calls apart from one constant string, so the dialog can call them again after
 * each change. Frame counts and output paths are not computed here but asked of the Core and the
 * render job code, which keeps previews in line with the render. refusal() builds on the file name
 * check, and both take their characters from the same string.
 */
#include "renderdialogrules.h"

#include "core/core.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace PlaylistRenderDialogRules {


// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const QString &invalidFileNameCharacters()
{
    static const QString characters = QStringLiteral("\\/:*?\"<>|");
    return characters;
}

bool hasInvalidFileNameCharacter(const QString &name)
{
    const QString &invalid = invalidFileNameCharacters();
    // Control characters such as tab and line feed are refused too, although the list does not
    // name them. An empty name passes here; refusal() catches it separately.
    return std::any_of(name.cbegin(), name.cend(), [&invalid](QChar c) {
        return invalid.contains(c) || c.category() == QChar::Other_Control;
    });
}

QString formatDuration(qint64 ms)
{
    // A negative duration is shown as 00:00:00.000. As an example of the split below, 3725042 ms
    // gives 01:02:05.042.
    ms = std::max<qint64>(0, ms);
    const QChar zero(QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3.%4")
        .arg(ms / 3600000, 2, 10, zero)
        .arg((ms % 3600000) / 60000, 2, 10, zero)
        .arg((ms % 60000) / 1000, 2, 10, zero)
        .arg(ms % 1000, 3, 10, zero);
}

qint64 targetFrames(const Core *core, double timelineSeconds, int lengthMode, int value)
{
    // Written as a negated comparison so that NaN is refused as well; a test for <= 0.0 would let
    // it through.
    if (!core || !(timelineSeconds > 0.0))
        return 0;
    // The Core takes milliseconds: a timeline of 2.5 seconds is passed as 2500.
    const qint64 timelineFrames = core->recordFramesForMs(1000.0 * timelineSeconds);
    return PlaylistRender::framesForLength(*core, timelineFrames, lengthMode, value);
}

// The leading space separates the number from its unit, so a translation has to keep it. A mode
// without a unit gets an empty suffix.
QString lengthValueSuffix(int lengthMode)
{
    switch (lengthMode) {
    case 1:
        return QCoreApplication::translate("PlaylistRenderDialog", " s");
    case 2:
        return QCoreApplication::translate("PlaylistRenderDialog", " period(s)");
    case 3:
        return QCoreApplication::translate("PlaylistRenderDialog", " frame(s)");
    default:
        return QString();
    }
}

SyncBoxes syncBoxAvailability(bool recordingFormat, int device, bool gpsChecked, bool tovChecked)
{
    const bool balno = device == ilo::DeviceBalno;
    const bool tov = device == ilo::DeviceTov6S;
    SyncBoxes boxes;
    // The check marks are corrected first, and the lines below use the corrected ones. With a
    // TOV6S device, a recording format and both boxes checked, the GPS mark is dropped, so the TOV
    // box stays checked and usable instead of being blocked by a stale mark.
    boxes.gpsChecked = gpsChecked && balno;
    boxes.tovChecked = tovChecked && tov;
    boxes.gpsEnabled = recordingFormat && balno && !boxes.tovChecked;
    boxes.tovEnabled = recordingFormat && tov && !boxes.gpsChecked;
    return boxes;
}

QString gpsConfirmationText()
{
    return QCoreApplication::translate("PlaylistRenderDialog", "This feature will only customize the recorded package for GPS-synchronized BALNO "
              "devices. It cannot be played on devices purchased for external devices and uses. "
              "Each group will be separated into its own recording file. Do you approve?");
}

QString tovConfirmationText(int recommendedFps, int frameRate)
{
    // In this text %1 is the current setting; in the one below %1 is the recommended rate and %2
    // the current setting. The order of the arg() calls must follow that.
    if (recommendedFps <= 0)
        return QCoreApplication::translate("PlaylistRenderDialog", "This feature will only customize the recorded package for cable-synchronized "
                  "TOV6S devices. It cannot be played on devices purchased for external devices "
                  "and uses. Each group will be separated into its own recording file.\n\nNo "
                  "driven channel was found in the patch, so the recording will keep your "
                  "current %1 FPS setting.\n\nDo you approve?")
            .arg(frameRate);
    return QCoreApplication::translate("PlaylistRenderDialog", "This feature will only customize the recorded package for cable-synchronized "
              "TOV6S devices. It cannot be played on devices purchased for external devices and "
              "uses. Each group will be separated into its own recording file.\n\nThe target FPS "
              "written into the recording will be %1 (recommended for the heaviest universe of "
              "the patch), not your current %2 FPS setting. Your FPS setting is not changed.\n\n"
              "Do you approve?")
        .arg(recommendedFps)
        .arg(frameRate);
}

// The first failed check decides the message. The text checks come before the one that reads the
// disk.
QString refusal(const QString &location, const QString &name, double timelineSeconds)
{
    // A name of spaces only counts as empty.
    const QString trimmed = name.trimmed();
    if (location.isEmpty() || trimmed.isEmpty())
        return QCoreApplication::translate("PlaylistRenderDialog", "Please check file name and location.");
    if (hasInvalidFileNameCharacter(trimmed))
        return QCoreApplication::translate("PlaylistRenderDialog", "The file name contains characters that are not allowed: %1")
            .arg(invalidFileNameCharacters());
    // Also refuses a path that exists but is a file.
    if (!QFileInfo(location).isDir())
        return QCoreApplication::translate("PlaylistRenderDialog", "The save location does not exist:\n%1").arg(location);
    if (!(timelineSeconds > 0.0))
        return QCoreApplication::translate("PlaylistRenderDialog", "The timeline is empty. Add at least one animation before rendering.");
    return QString();
}

QStringList existingOutputFiles(const PlaylistRender::RenderRequest &request,
                                const QStringList &groupNames)
{
    // The names come from the job itself, so the question lists exactly the files the render
    // would replace.
    PlaylistRender::Job job;
    job.format = request.format;
    job.directory = request.directory;
    job.baseName = request.baseName;
    // Splitting counts only for Hpx; with another format the flag in the request is ignored.
    job.splitPerGroup = request.format == PlaylistRender::Hpx && request.splitPerGroup;
    // The groups carry nothing but their names, since this job is never run, only asked for its
    // file names.
    for (const QString &name : groupNames) {
        PlaylistRender::GroupOut group;
        group.name = name;
        job.groups.append(group);
    }
    QStringList existing;
    // Keeps the job's order. The answer holds for the moment of the call; a file created later is
    // not in it.
    for (const QString &path : job.outputFiles())
        if (QFileInfo::exists(path))
            existing.append(path);
    return existing;
}

} // namespace PlaylistRenderDialogRules
