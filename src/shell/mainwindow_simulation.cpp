// MainWindow: the "Simulation" button, the simulation window and the feed of every rendered
// frame's LED colours into it.

#include "mainwindow.h"

#include "ui_mainwindow.h"

#include "engine/render/outputhold.h"
#include "engine/render/framerendererthread.h"
#include "forms/showinfront.h"
#include "live/facedirectionbutton.h"
#include "patcheditor/patchwindow.h"
#include "live/scenecarouselview.h"
#include "shell/language/languagemanager.h"
#include "live/videosceneitem.h"
#include "simulation/classic/simulationwindowlegacy.h"
#include "simulation/feed/simulationfeed.h"
#include "simulation/realistic/simulationwindow.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QPushButton>
#include <QSettings>

#include <utility>

namespace {

const char *const kLegacyKey = "simulation/useLegacyRenderer";

// What the scene view shows as a frame or an export pass arrives.
SimulationFeed::FrameContext frameContextOf(const MainWindow &window)
{
    SimulationFeed::FrameContext context;
    context.patch = window.patchWindow();
    context.window = window.simulationWindow();
    const SceneCarouselView *carousel = window.carousel();
    const VideoSceneItem *tile = carousel ? carousel->getCurrentVideoItem() : nullptr;
    context.tileExpanded = tile && tile->isExpanded();
    const FrameRendererThread *renderer = window.renderThread();
    context.playlistOutput = renderer && renderer->sendsPlaylistColors();
    return context;
}

} // namespace

void MainWindow::initializeSimulation()
{
    m_simulationFeed = std::make_unique<SimulationFeed>(m_core);
    connect(m_simulationButton, &QPushButton::clicked, this, &MainWindow::onSimulationButtonClicked);
    // The live simulation view follows the colours the render thread hands to the shown
    // group's display item (onGroupColorsHandedOver); while the playlist drives the outputs
    // (scheduled playback, the editor's preview) the end of each such pass, which comes after
    // its colours; the export lock-step goes by exportPassRendered.
    connect(m_renderThread, &FrameRendererThread::exportPassRendered, this,
            [this](quint64 grant) {
                m_simulationFeed->onExportPass(grant, frameContextOf(*this));
            });
    connect(m_renderThread, &FrameRendererThread::playlistColorsPublished, this,
            [this] { m_simulationFeed->onPlaylistPass(frameContextOf(*this)); });
}

void MainWindow::createSimulationWindow(bool legacy)
{
    if (m_simulationWindow)
        return;
    if (legacy) {
        m_simulationWindow = new SimulationWindowLegacy(&m_core, this);
    } else {
        auto *window = new SimulationWindow(&m_core, this);
        // The guide opens in the interface language.
        window->setLanguageCodeProvider([] { return LanguageManager::instance()->currentCode(); });
        m_simulationWindow = window;
    }
    connect(m_simulationWindow, &AbstractSimulationWindow::recordingStarted, this, [this]() {
        // Hidden, this window is no open window to Qt: the first other one closed would end
        // the program.
        if (!m_runsWhileHiddenForClip)
            m_runsWhileHiddenForClip.emplace();
        hide();
        keepRenderingForRecording();
    });
    connect(m_simulationWindow, &AbstractSimulationWindow::recordingFinished, this, [this]() {
        show();
        // An open patch editor stays in front of live control, as before the clip: its
        // patch, not this window's (which lacks "All Groups" while it is open), is the one the
        // user works on.
        if (m_patchWindow && m_patchWindow->isVisible())
            m_patchWindow->raise();
        m_runsWhileHiddenForClip.reset();
        restoreRenderingAfterRecording();
        if (m_carousel)
            m_carousel->viewport()->update();
    });
    connect(m_simulationWindow, &AbstractSimulationWindow::switchVersionRequested, this,
            &MainWindow::onSimulationVersionSwitchRequested);
}

void MainWindow::keepRenderingForRecording()
{
    if (!m_renderThread)
        return;
    // The clip's passes go by export time and send nothing: its hold ends a live recording
    // first, saying why, instead of waiting through the clip for frames; and it runs the loop
    // whatever else holds the output (the patch editor).
    m_outputHold->hold(ilo::OutputHold::Reason::SimulationClip,
                       QCoreApplication::translate("SimulationExportDialog", "Record Simulation"));
    if ((!m_renderThread->isRunning() || m_renderStopRequested)
        && startRenderThread(&MainWindow::keepRenderingForRecording))
        m_renderStartedForRecording = true;
}

void MainWindow::restoreRenderingAfterRecording()
{
    if (!m_renderThread)
        return;
    {
        QMutexLocker lock(&m_core.exportMutex);
        m_core.exportLockStep = false;
        m_core.exportCondition.wakeAll();
    }
    // Whatever held the output before the clip (the patch editor) holds it again.
    m_outputHold->release(ilo::OutputHold::Reason::SimulationClip);
    // A start for the clip still owed to a thread winding down is the output's own now.
    if (m_startOnceEnded == &MainWindow::keepRenderingForRecording)
        m_startOnceEnded = &MainWindow::startOrStopRenderThread;
    // Started for the clip: it stops again when nothing animates.
    if (std::exchange(m_renderStartedForRecording, false))
        startOrStopRenderThread();
}

void MainWindow::onSimulationVersionSwitchRequested(bool legacy)
{
    if (!m_simulationWindow || legacy == m_simulationWindow->isLegacyVersion())
        return;
    {
        QMutexLocker lock(&m_core.exportMutex);
        if (m_core.exportLockStep)
            return;
    }
    QSettings(QStringLiteral("Halvora"), QStringLiteral("HalvoraILO"))
        .setValue(QLatin1String(kLegacyKey), legacy);
    const QByteArray geometry = m_simulationWindow->saveGeometry();
    m_simulationWindow->hide();
    m_simulationWindow->deleteLater();
    m_simulationWindow = nullptr;
    createSimulationWindow(legacy);
    m_simulationWindow->restoreGeometry(geometry);
    onSimulationButtonClicked();
}

void MainWindow::onSimulationButtonClicked()
{
    // The simulation is fed from the 2D frames, which the render thread sends only without 3D.
    if (is3DActive()) {
        m_faceButtons[6]->setClickedState(true);
        onClickedSceneVisionButton(kSceneVision2DId);
    }
    if (!m_simulationWindow) {
        const bool legacy = QSettings(QStringLiteral("Halvora"), QStringLiteral("HalvoraILO"))
                                .value(QLatin1String(kLegacyKey), false)
                                .toBool();
        createSimulationWindow(legacy);
    }
    m_simulationFeed->prepareModel(m_patchWindow);
    if (m_simulationFeed->sceneRect().isNull() && m_simulationFeed->ledPolygons().isEmpty()) {
        m_simulationWindow->hide();
        return;
    }
    m_simulationFeed->sendModel(m_simulationWindow, m_patchWindow);
    ilo::forms::showInFront(m_simulationWindow);
}

void MainWindow::onGroupColorsHandedOver(const GroupSceneItem *item)
{
    if (m_simulationFeed)
        m_simulationFeed->onColorsHandedOver(item, frameContextOf(*this));
}
