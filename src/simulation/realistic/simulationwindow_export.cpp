// SimulationWindow: recording the simulation to a video. Each colour list that arrives while a
// clip records is one frame of the render thread: it is converted, rendered off-screen at the
// video size (rows bottom first, the encoder flips them) and handed to the session, which grants
// the render thread its next frame.

#include "simulationwindow.h"

#include "simulation/export/backgroundaudiowidget.h"
#include "simulation/export/simulationexportsession.h"
#include "simulation/nightcycle/nightcyclecontroller.h"
#include "simulationglwidget.h"

#include <QCheckBox>
#include <QHideEvent>

void SimulationWindow::createExportSession()
{
    SimulationExportSession::Hooks hooks;
    hooks.nightCycleAvailable = [this]() { return nightCycle && nightCycle->isActive(); };
    hooks.sessionStarted = [this]() { glView->resetExportHistory(); };
    hooks.clipStarted = [this]() {
        m_model.startClip();
        m_nightCounted = false;
    };
    hooks.clipEnded = [this]() {
        // The background returns to the minute chosen on the night-cycle slider.
        if (m_nightCounted && nightCycle) {
            const QImage image = nightCycle->backgroundForMinutes(nightCycle->currentMinutes());
            if (!image.isNull())
                glView->setBackground(image);
        }
        m_nightCounted = false;
    };
    m_export = new SimulationExportSession(core, this, backgroundAudioBox->mediaPlayer(), true,
                                           std::move(hooks));
    m_export->setSharedAudioBox(backgroundAudioBox);
    connect(m_export, &SimulationExportSession::recordingStarted, this,
            &AbstractSimulationWindow::recordingStarted);
    connect(m_export, &SimulationExportSession::recordingFinished, this,
            &AbstractSimulationWindow::recordingFinished);
}

void SimulationWindow::onSaveVideoTriggered()
{
    m_export->openDialog();
}

void SimulationWindow::exportFrame(const QList<QColor> &colors)
{
    const int fps = m_export->exportFps();
    const int count = m_export->clipFrameCount();
    const int target = m_export->clipFrameTarget();
    const float t = float(count) / float(fps);
    m_model.setLedColors(colors);
    const bool limitOn = refreshLimitCheck && refreshLimitCheck->isChecked();
    if (m_model.clipFrameConverts(limitOn, double(t)))
        convertAndUpload(false);

    // The night sweep: 17:00 at the first frame of the clip towards 04:00 at its end.
    if (m_export->nightCycleAnimated() && nightCycle && nightCycle->isActive() && target > 0) {
        m_nightCounted = true;
        const int minute = int(0.5 + double(count) / double(target) * 660.0);
        const QImage image = nightCycle->backgroundForMinutes(minute);
        if (!image.isNull())
            glView->setBackground(image);
    }

    QByteArray pixels = m_export->takeFrameBuffer();
    const QSize size = m_export->exportSize();
    if (!glView->renderFrameForExport(size.width(), size.height(), t, pixels))
        pixels.clear();
    m_export->submitFrame(pixels);
}

void SimulationWindow::hideEvent(QHideEvent *event)
{
    if (backgroundAudioBox)
        backgroundAudioBox->stop();
    AbstractSimulationWindow::hideEvent(event);
}
