// Sources, the monitor item, the preview clock and renderer, the playlist files, screen capture
// and rendering: the editor calls these at the points where they belong; their bodies are
// completed with the sources-and-files work.

#include "playlistwindow.h"

#include "timelineruler.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>

void PlaylistWindow::setupAnimationPanel() { }
void PlaylistWindow::setupPreviewGsiTracking() { }
void PlaylistWindow::syncPreviewGsiState() { }
void PlaylistWindow::fitPreviewGsisIntoFrames() { }
void PlaylistWindow::refreshAnimationGrid() { }
void PlaylistWindow::renderActiveBlocksAtTime(double) { }
void PlaylistWindow::pausePreviewVideos() { }
void PlaylistWindow::openRenderDialog(int) { }
void PlaylistWindow::openProjectFile(const QString &) { }
void PlaylistWindow::on_btn_fitToWindow_clicked() { }
void PlaylistWindow::on_btn_StartStop_clicked(bool) { }
void PlaylistWindow::updatePlayback() { }
void PlaylistWindow::onAddSourceClicked() { }
void PlaylistWindow::onImportSourcesClicked() { }
void PlaylistWindow::onPanelAnimationClicked(const QUuid &) { }
void PlaylistWindow::on_btn_New_clicked() { }
void PlaylistWindow::on_btn_Open_clicked() { }
void PlaylistWindow::on_btn_Save_clicked() { }
void PlaylistWindow::on_btn_SaveAs_clicked() { }
QRectF PlaylistWindow::calculateAllGroupsCellRect(const QString &) const { return QRectF(); }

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
