/*
 * Connects two playlist window signals to frame renderer slots as queued connections, so the slots
 * run from the renderer's own event loop, not inside the emitting call.
 */
#include "previewoutput.h"

#include "playlistwindow.h"

#include "engine/render/framerendererthread.h"

namespace ilo {

void connectPreviewOutput(PlaylistWindow *editor, FrameRendererThread *renderer)
{
    QObject::connect(editor, &PlaylistWindow::sendPlaylistArtNetData, renderer,
                     &FrameRendererThread::onPlaylistArtNetDataReceived, Qt::QueuedConnection);
    QObject::connect(editor, &PlaylistWindow::previewHandOverWithdrawn, renderer,
                     &FrameRendererThread::dropPlaylistHandOvers, Qt::QueuedConnection);
}

} // namespace ilo
