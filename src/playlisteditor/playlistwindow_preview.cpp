// The preview clock and the preview picture of one moment, on the GUI thread.

#include "playlistwindow.h"

#include "timelineruler.h"
#include "ui_playlistwindow.h"

#include "playlist/timecode.h"

#include <algorithm>
#include <cmath>

#include <QTimer>

bool PlaylistWindow::isPlaying() const { return playbackTimer && playbackTimer->isActive(); }

void PlaylistWindow::stopPlayback()
{
    if (playbackTimer)
        playbackTimer->stop();
    ui->btn_StartStop->setChecked(false);
}

void PlaylistWindow::updateCurrentTimeLabel(double seconds)
{
    const ilo::TimeCode t = ilo::TimeCode::fromSeconds(std::max(0.0, seconds));
    ui->lbl_CurrentTime->setText(QStringLiteral("%1:%2:%3:%4")
                                     .arg(t.hours(), 2, 10, QLatin1Char('0'))
                                     .arg(t.minutes(), 2, 10, QLatin1Char('0'))
                                     .arg(t.seconds(), 2, 10, QLatin1Char('0'))
                                     .arg(t.milliseconds(), 3, 10, QLatin1Char('0')));
}
