#pragma once

// The rules of the render dialog that need no widgets: the file name check, the frame count and
// duration previews, which synchronised-recording box may be used, the texts of its questions,
// and the output files that a request would replace. Texts are translated in the context
// "PlaylistRenderDialog".

#include "playlist/render/renderjob.h"

#include <QString>
#include <QStringList>

class Core;

namespace PlaylistRenderDialogRules {

// The nine characters a file name must not contain, in this order: \ / : * ? " < > |
const QString &invalidFileNameCharacters();
// True when the name holds one of those characters or a control character.
bool hasInvalidFileNameCharacter(const QString &name);

// "HH:MM:SS.mmm"; more than 99 hours give more hour digits.
QString formatDuration(qint64 ms);

// Frames a render of the timeline (seconds) would make in the length mode with the value; 0
// without a Core or an empty timeline.
qint64 targetFrames(const Core *core, double timelineSeconds, int lengthMode, int value);

// The suffix of the length value box for a length mode.
QString lengthValueSuffix(int lengthMode);

// The two synchronised-recording boxes after a refresh: a box whose device is not the output
// device loses its check mark; a box can be used only for a recording, on its device, while the
// other box is not checked.
struct SyncBoxes {
    bool gpsChecked = false;
    bool tovChecked = false;
    bool gpsEnabled = false;
    bool tovEnabled = false;
};
SyncBoxes syncBoxAvailability(bool recordingFormat, int device, bool gpsChecked, bool tovChecked);

// The confirmation questions of the two boxes. The TOV6S text names the recommended rate of
// the patch (0 or less: none was found) and the frame rate setting.
QString gpsConfirmationText();
QString tovConfirmationText(int recommendedFps, int frameRate);

// Why the start button refuses the choices, in the order they are checked; empty when the
// request may be made. The name is taken trimmed, the location as it is.
QString refusal(const QString &location, const QString &name, double timelineSeconds);

// The final files of the request that exist already, named as the render job names them:
// per-group recordings through the group names (as stored in the patch, in playlist order).
QStringList existingOutputFiles(const PlaylistRender::RenderRequest &request,
                                const QStringList &groupNames);

} // namespace PlaylistRenderDialogRules
