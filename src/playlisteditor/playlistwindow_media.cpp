// Sources, the monitor item, the preview clock and renderer, the playlist files, screen capture
// and rendering: the editor calls these at the points where they belong; their bodies are
// completed with the sources-and-files work.

#include "playlistwindow.h"

#include "timelineruler.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>

void PlaylistWindow::setupScreenLayerItem() { }
void PlaylistWindow::setupAnimationPanel() { }
void PlaylistWindow::refreshAnimationGrid() { }
void PlaylistWindow::updateScreenLayerOverlay() { }
void PlaylistWindow::applyScreenCaptureLayerDefaults(AnimationBlockParams &, const QSize &, bool) { }
void PlaylistWindow::renderActiveBlocksAtTime(double) { }
void PlaylistWindow::pausePreviewVideos() { }
void PlaylistWindow::openRenderDialog(int) { }
void PlaylistWindow::on_btn_StartStop_clicked(bool) { }
void PlaylistWindow::updatePlayback() { }
void PlaylistWindow::onAddSourceClicked() { }
void PlaylistWindow::onImportSourcesClicked() { }
void PlaylistWindow::onPanelAnimationClicked(const QUuid &) { }
void PlaylistWindow::onScreenCaptureClicked() { }
void PlaylistWindow::onLiveScreenCaptureFinished(const QString &, bool, double, const QImage &) { }

void PlaylistWindow::onScrubberMoved(double seconds)
{
    updateScrubberVisuals(seconds);
}

int PlaylistWindow::playlistGroupCount() const
{
    int count = 0;
    if (core)
        for (int i = 0; i < core->groups.size(); ++i)
            count += isPlaylistGroup(i) ? 1 : 0;
    return count;
}

QStringList PlaylistWindow::playlistGroupNames() const
{
    QStringList names;
    if (core)
        for (int i = 0; i < core->groups.size(); ++i)
            if (isPlaylistGroup(i)) {
                const QString name = core->groups.at(i).name.trimmed();
                names.append(name.isEmpty() ? QStringLiteral("Grup %1").arg(i + 1)
                                            : core->groups.at(i).name);
            }
    return names;
}

void PlaylistWindow::updateScrubberVisuals(double t)
{
    // The play-position line stands at the cursor so blocks can snap to it; the clock that moves
    // it during playback comes with the preview work.
    if (!scrubberLine || !timelineScene)
        return;
    const double x = t * timelineRuler->getScale();
    scrubberLine->setLine(x, 0, x, timelineScene->sceneRect().height());
    if (scrubberTimeText) {
        scrubberTimeText->setText(QString::number(t, 'f', 2));
        scrubberTimeText->setPos(x + 4, 2);
    }
}
