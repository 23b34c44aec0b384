#pragma once

// The playlist editor's preview reaches the outputs through the render thread: the LED colours
// of the group chosen under "Displayed Group" as each frame is composed, and, when the editor
// hides, word that whatever it handed over is void. Both travel queued, so they arrive in the
// order the editor sent them: colours sent just before the editor hid never go out later.

class FrameRendererThread;
class PlaylistWindow;

namespace ilo {

void connectPreviewOutput(PlaylistWindow *editor, FrameRendererThread *renderer);

} // namespace ilo
