#include "framerendererthread.h"
#include "passprogress.h"
#include "framepacer.h"

#include "core/core.h"
#include "engine/frameedit/cpuframeedit.h"
#include "engine/frameedit/frameprocessor.h"
#include "engine/frameedit/frameprocessorsupply.h"
#include "engine/recording/hpxframerecorder.h"
#include "core/params/exportvideoreader.h"
#include "platform/ilolog.h"
#include "platform/processend.h"
#include "platform/threadpriority.h"

#include <QDebug>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMutexLocker>

#include <algorithm>

FrameRendererThread::FrameRendererThread(Core *core, QObject *parent)
    : QThread(parent), m_core(core), m_output(core),
      m_defaultRecorder(std::make_unique<ilo::HpxFrameRecorder>(core)),
      m_frameSupply(std::make_unique<ilo::FrameProcessorSupply>())
{
    setHooks({});
    m_output.setRecorder(m_defaultRecorder.get());
}

FrameRendererThread::~FrameRendererThread()
{
    // A thread object must not go while its thread runs, and a loop that does not end must not
    // hold its owner for ever: the process ends instead.
    if (!stopAndWait(RendererPauseGuard::kDefaultTimeoutMs))
        ilo::platform::endProcessNow(
            QStringLiteral("[RENDERER] The render loop did not end; the program ends without "
                           "waiting for it."));
}

void FrameRendererThread::setHooks(ilo::RenderHooks hooks)
{
    m_hooks = std::move(hooks);
    if (!m_hooks.frameEdit) {
        m_hooks.frameEdit = [this](const QImage &picture, QSize renderSize,
                                   const ilo::FrameEditParams &edit) {
            return editFrame(picture, renderSize, edit);
        };
    }
    if (!m_hooks.sourceSize)
        m_hooks.sourceSize = &ilo::FrameProcessor::calculateSourceSize;
    m_hooks.fillDefaults();
    if (m_defaultRecorder)
        m_defaultRecorder->setClock(m_hooks.recordClockMs);
}

QImage FrameRendererThread::editFrame(const QImage &picture, QSize renderSize,
                                      const ilo::FrameEditParams &edit)
{
    const auto scaled = [&] {
        if (picture.isNull() || picture.size() == renderSize)
            return picture;
        return picture.scaled(renderSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    // The GPU path needs a GUI application (surfaces and contexts come from its platform).
    if (picture.isNull() || ilo::FrameProcessor::leavesPictureAsIs(edit)
        || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return scaled();
    // The processor comes ready from the supply; until it has come (or when there is none),
    // the frame is edited on the CPU, so the pass never waits for OpenGL to start.
    if (!m_frameProcessor)
        m_frameProcessor = m_frameSupply->take();
    if (!m_frameProcessor || m_frameProcessor->thread() != QThread::currentThread())
        return ilo::editFrameOnCpu(picture, renderSize, edit); // another thread's: not ours
    return m_frameProcessor->processFrame(picture, renderSize, edit);
}

void FrameRendererThread::setHeld(bool held)
{
    QMutexLocker lock(&m_stateMutex);
    m_held = held;
    m_resume.wakeAll(); // ends a pacing sleep so the loop parks at once, or lets it go on
}

namespace {

// The share of one time-out the loop's thread must have spent on the processor to count as
// working. One that computes gets a good share even on a machine busy with other work (a third of
// a core beside twice as many busy threads as cores); one that waits uses next to none, and one
// that waits in short sleeps (a poll every millisecond) a few percent at most.
constexpr qint64 kWorkingSharePercent = 10;

// Whether the pass moved between two looks one time-out apart: a step it noted, or processor
// time its thread spent.
bool passMoved(const FrameRendererThread::PassSigns &before,
               const FrameRendererThread::PassSigns &now, int timeoutMs)
{
    const bool worked = before.cpuNs >= 0
            && now.cpuNs - before.cpuNs >= qint64(timeoutMs) * 1000000 * kWorkingSharePercent / 100;
    return now.progress != before.progress || worked;
}

} // namespace

FrameRendererThread::PassSigns FrameRendererThread::passSignsLocked() const
{
    return {ilo::render::passProgress(), m_loopCpu.nanoseconds()};
}

bool FrameRendererThread::pauseAndWait(int timeoutMs)
{
    if (QThread::currentThread() == this)
        return false;
    QMutexLocker lock(&m_stateMutex);
    ++m_pauseRequests;
    if (!isRunning() || m_stopRequested || !m_loopActive)
        return true;
    m_resume.wakeAll(); // ends a pacing sleep
    if (!m_atSafePoint && m_refusedAtVisit == m_safePointVisits) {
        qWarning().noquote()
            << QStringLiteral("[RENDERER] The render loop has not come back to its safe point "
                              "since the last pause was refused; this pause is refused at once.");
        return false;
    }
    // The time-out runs from the pass's last sign of life: a pass that moves on, however slowly
    // (a busy machine, software OpenGL), is waited out; a loop that stands still is not. Signs of
    // life are the steps the pass notes and the processor time its thread spends. The ceiling
    // bounds the whole wait: a step that computes without end (an endless loop, a driver that
    // spins) would otherwise hold the caller, the GUI thread, for good.
    const int ceilingMs = std::max(1, m_pauseCeilingMs);
    const QDeadlineTimer ceiling(ceilingMs);
    QDeadlineTimer deadline(std::min(timeoutMs, ceilingMs));
    QElapsedTimer waited;
    waited.start();
    PassSigns signs = passSignsLocked();
    bool extended = false;
    const auto granted = [&] {
        if (extended)
            qCDebug(lcEngine).noquote()
                << QStringLiteral("[RENDERER] The pause waited %1 ms for a pass that kept moving.")
                       .arg(waited.elapsed());
        return true;
    };
    while (!m_atSafePoint) {
        if (m_stopRequested || !m_loopActive)
            return granted();
        if (!m_parked.wait(&m_stateMutex, deadline)) {
            if (m_atSafePoint || m_stopRequested || !m_loopActive)
                return granted();
            const PassSigns now = passSignsLocked();
            const bool moved = passMoved(signs, now, timeoutMs);
            if (moved && !ceiling.hasExpired()) {
                signs = now;
                deadline.setRemainingTime(std::min<qint64>(timeoutMs, ceiling.remainingTime()));
                extended = true;
                continue;
            }
            m_refusedAtVisit = m_safePointVisits;
            if (moved || (extended && ceiling.hasExpired())) {
                qWarning().noquote()
                    << QStringLiteral("[RENDERER] The render loop kept moving but did not reach "
                                      "its safe point within %1 ms; the pause is refused and the "
                                      "change that asked for it is not made.")
                           .arg(waited.elapsed());
                return false;
            }
            qWarning().noquote()
                << QStringLiteral("[RENDERER] The render loop made no progress for %1 ms and did "
                                  "not reach its safe point; the pause is refused and the change "
                                  "that asked for it is not made.")
                       .arg(timeoutMs);
            return false;
        }
    }
    return granted();
}

void FrameRendererThread::setPauseCeiling(int ms)
{
    QMutexLocker lock(&m_stateMutex);
    m_pauseCeilingMs = ms;
}

bool FrameRendererThread::stopAndWait(int timeoutMs)
{
    Stop();
    if (QThread::currentThread() == this)
        return false;
    int ceilingMs = kPauseCeilingMs;
    PassSigns signs;
    {
        QMutexLocker lock(&m_stateMutex);
        ceilingMs = std::max(1, m_pauseCeilingMs);
        signs = passSignsLocked();
    }
    // Bounded as a pause is: the pass in progress is waited out while it moves, a loop that
    // stands still for a time-out or computes past the ceiling is not.
    const QDeadlineTimer ceiling(ceilingMs);
    QElapsedTimer waited;
    waited.start();
    while (!wait(QDeadlineTimer(std::min<qint64>(timeoutMs, ceiling.remainingTime())))) {
        PassSigns now;
        {
            QMutexLocker lock(&m_stateMutex);
            now = passSignsLocked();
        }
        if (passMoved(signs, now, timeoutMs) && !ceiling.hasExpired()) {
            signs = now;
            continue;
        }
        qWarning().noquote()
            << QStringLiteral("[RENDERER] The render loop did not end within %1 ms of the stop; "
                              "it is left to end by itself.")
                   .arg(waited.elapsed());
        return false;
    }
    return true;
}

void FrameRendererThread::releasePause()
{
    QMutexLocker lock(&m_stateMutex);
    if (m_pauseRequests > 0)
        --m_pauseRequests;
    if (m_pauseRequests == 0)
        m_resume.wakeAll();
}

void FrameRendererThread::Stop()
{
    {
        QMutexLocker lock(&m_stateMutex);
        m_pauseRequests = 0;
        m_stopRequested = true;
        m_stopFlag.store(true);
        m_resume.wakeAll();
        m_parked.wakeAll();
    }
    // A loop waiting for an export grant must see the stop too.
    QMutexLocker exportLock(&m_core->exportMutex);
    m_core->exportCondition.wakeAll();
}

bool FrameRendererThread::isPaused() const
{
    QMutexLocker lock(&m_stateMutex);
    return m_held || m_pauseRequests > 0;
}

bool FrameRendererThread::refusesPausesAtOnce() const
{
    QMutexLocker lock(&m_stateMutex);
    return m_loopActive && !m_atSafePoint && m_refusedAtVisit == m_safePointVisits;
}

bool FrameRendererThread::CheckThreadStates()
{
    if (m_stopFlag.load())
        return false;
    QMutexLocker lock(&m_stateMutex);
    ++m_safePointVisits;
    m_refusedAtVisit = -1;
    // A park of a frame's period or more stops the passes following the rate: a hold, or one
    // pause that long. Short pauses for model changes do not, however closely they follow one
    // another (each ends with the loop woken, though the next may come before it runs on).
    QElapsedTimer parked;
    qint64 longestWaitNs = 0;
    bool held = false;
    if ((m_held || m_pauseRequests > 0) && !m_stopRequested)
        ++m_parks;
    while ((m_held || m_pauseRequests > 0) && !m_stopRequested) {
        if (m_held && !m_playlistPlayers.isEmpty()) {
            // A held output draws from no player until it is released (the first pass after it
            // starts them again); a short park for a model change leaves them playing.
            lock.unlock();
            pausePlayers(m_playlistPlayers.releaseAll());
            lock.relock();
            continue;
        }
        if (!parked.isValid())
            parked.start();
        held = held || m_held;
        m_atSafePoint = true;
        m_parked.wakeAll();
        QElapsedTimer wait;
        wait.start();
        m_resume.wait(&m_stateMutex);
        longestWaitNs = std::max(longestWaitNs, wait.nsecsElapsed());
    }
    const double periodNs = 1e9 / std::max(1, m_core->targetFPS.load());
    if (parked.isValid()
        && (double(longestWaitNs) >= periodNs || (held && double(parked.nsecsElapsed()) >= periodNs)))
        m_parkedSincePace = true;
    m_atSafePoint = false;
    return !m_stopRequested;
}

void FrameRendererThread::noteRunning()
{
    const int fps = m_core->targetFPS > 0 ? m_core->targetFPS.load() : 33;
    const qint64 stoppedMs = m_stopWatch.ran(m_hooks.passClockMs(), fps);
    if (stoppedMs <= 0)
        return;
    qCInfo(lcEngine).noquote() << "[RENDERER] The program could not run for" << stoppedMs
                               << "ms; no node's silence counts that time.";
    m_core->discountStoppedTime(stoppedMs);
}

void FrameRendererThread::sleepUntil(const QDeadlineTimer &deadline)
{
    QMutexLocker lock(&m_stateMutex);
    while (!m_stopRequested && !m_held && m_pauseRequests == 0 && !deadline.hasExpired()) {
        if (!m_resume.wait(&m_stateMutex, deadline))
            break;
    }
}

bool FrameRendererThread::sleepToDeadline(qint64 dueNs)
{
    QDeadlineTimer deadline(Qt::PreciseTimer);
    deadline.setPreciseDeadline(0, dueNs, Qt::PreciseTimer);
    // A pause or a hold that ends the sleep parks here, and the rest of the period is slept
    // after it: the next pass stays due at its deadline, so however many pauses come (a stream
    // of remote edits), the output sends neither more frames than its rate nor its next frame
    // late, and no pause waits for a pass.
    for (;;) {
        sleepUntil(deadline);
        const qint64 parks = m_parks;
        if (!CheckThreadStates())
            return false;
        if (m_parks != parks)
            m_stopWatch.waited(m_hooks.passClockMs()); // held or paused: the program ran
        if (deadline.hasExpired())
            return true;
    }
}

void FrameRendererThread::setWhChannelParams(const ilo::WhiteChannelParams &params)
{
    QMutexLocker lock(&m_whiteMutex);
    m_liveWhite = params;
}

ilo::WhiteChannelParams FrameRendererThread::currentWhiteParams() const
{
    QMutexLocker lock(&m_whiteMutex);
    return m_core->playlistEditorVisible.load() ? m_playlistWhite : m_liveWhite;
}

void FrameRendererThread::onPlaylistArtNetDataReceived(int groupIndex, const QList<QColor> &colors,
                                                       ilo::WhiteChannelParams params)
{
    if (!m_core->playlistEditorVisible.load())
        return;
    {
        QMutexLocker lock(&m_whiteMutex);
        m_playlistWhite = params;
    }
    // A newer hand-over of the same group replaces the one not yet sent; other groups' wait.
    QMutexLocker lock(&m_handOverMutex);
    m_playlistHandOvers.insert(groupIndex, PlaylistHandOver{colors, params});
}

void FrameRendererThread::dropPlaylistHandOvers()
{
    QMutexLocker lock(&m_handOverMutex);
    m_playlistHandOvers.clear();
}

QImage FrameRendererThread::lastPanelFrame(bool left, const QUuid &presetId) const
{
    const int side = left ? 0 : 1;
    QMutexLocker lock(&m_lastMutex);
    if (m_lastPicture[side].isNull())
        return {};
    if (!presetId.isNull() && presetId != m_lastPreset[side])
        return {};
    if (m_hooks.wallClockMs() - m_lastTimeMs[side] > 1500)
        return {};
    return m_lastPicture[side];
}

void FrameRendererThread::syncExportState()
{
    bool exporting = false;
    double clock = 0.0;
    {
        // The export flag and clock are read once per pass, under their lock.
        QMutexLocker lock(&m_core->exportMutex);
        exporting = m_core->exportLockStep;
        clock = m_core->exportClock;
    }
    applyExportState(exporting, clock);
}

void FrameRendererThread::applyExportState(bool exporting, double clock)
{
    m_passExportClock = clock;
    m_passExporting = exporting;
    if (exporting && !m_exportWasActive) {
        m_exportClockOrigin = m_passExportClock;
        m_playlistExportOffset = playlistPositionNow();
        m_videoStartSec.clear();
    } else if (!exporting && m_exportWasActive) {
        resetExportVideo();
        m_hooks.exportEnded();
    }
    m_exportWasActive = exporting;
}

bool FrameRendererThread::takeExportGrant(double &clock, quint64 &grant)
{
    QMutexLocker lock(&m_core->exportMutex);
    while (!m_core->exportFrameGranted && m_core->exportLockStep && !m_stopFlag.load())
        m_core->exportCondition.wait(&m_core->exportMutex);
    // Taken or not, the step is used up: a grant left over from an ended clip must not buy a
    // pass of the next one.
    const bool granted = m_core->exportLockStep && m_core->exportFrameGranted && !m_stopFlag.load();
    m_core->exportFrameGranted = false;
    clock = m_core->exportClock;
    grant = m_core->exportGrantSerial;
    return granted;
}

void FrameRendererThread::renderOnePass()
{
    syncExportState();
    renderChosenMode();
}

void FrameRendererThread::renderChosenMode()
{
    if (choosePlaylistMode())
        renderPlaylistMode();
    else
        renderLiveMode();
    // A block that ended, a transition that is over, the schedule switched off, the editor shown,
    // an export that reads its own frames: a player no pass draws from stops decoding.
    pausePlayers(m_playlistPlayers.endPass());
}

void FrameRendererThread::pausePlayers(const QList<ilo::PlayersInUse::Player> &players)
{
    for (const ilo::PlayersInUse::Player &player : players)
        emit videoCommandRequested(player.first, player.second, VideoPause, 0);
}

void FrameRendererThread::start(QThread::Priority priority)
{
    {
        QMutexLocker lock(&m_stateMutex);
        m_loopActive = true;
        // A pause refused in an earlier run belongs to that run's pass: the first pause of this
        // one waits for its safe point.
        m_refusedAtVisit = -1;
    }
    QThread::start(priority);
}

void FrameRendererThread::run()
{
    {
        QMutexLocker lock(&m_stateMutex);
        m_loopActive = true; // also when started through QThread's own start()
        m_refusedAtVisit = -1;
        m_loopCpu = ilo::render::ThreadCpuClock::ofCurrentThread();
    }
    // The output first: the loop's thread outweighs the program's painting where the system
    // allows it (the GUI also shows fewer pictures while the output falls behind).
    ilo::platform::raiseCurrentThreadPriority(kLoopNice);
    m_pace.restart();
    if (ilo::FrameProcessorSupply::preparesAhead())
        m_frameSupply->prepare(); // ready before the first edited frame
    // The stop flags are cleared when a run ends, not when it begins: a Stop that comes between
    // start() and the first pass must still end the thread.
    ilo::FramePacer pacer;
    // A run that starts while the output is held parks before its first pass: nothing is sent.
    const bool firstPass = CheckThreadStates();
    m_stopWatch = {};
    while (firstPass) {
        // During a lock-step export a pass runs only on a grant, at the clock granted with it;
        // otherwise it is a free pass, even when lock-step went on meanwhile.
        double exportClock = 0.0;
        quint64 grant = 0;
        const bool exportPass = takeExportGrant(exportClock, grant);
        if (m_stopFlag.load())
            break;
        if (exportPass)
            m_stopWatch.waited(m_hooks.passClockMs()); // it came when the exporter granted it
        else
            noteRunning();
        applyExportState(exportPass, exportClock);
        renderChosenMode();
        const qint64 parks = m_parks;
        if (!CheckThreadStates())
            break;
        if (m_parks != parks)
            m_stopWatch.waited(m_hooks.passClockMs());
        if (exportPass) {
            // Every granted pass is answered, rendered or not, so the exporter never waits.
            pacer.reset();
            m_pace.restart();
            emit exportPassRendered(grant);
            continue;
        }
        const int fps = m_core->targetFPS > 0 ? m_core->targetFPS.load() : 33;
        // Frames are due one period after the previous deadline, not one period after the pass
        // began: the wake-up slack of every sleep would otherwise lower the rate on the wire.
        const qint64 nowNs = QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs();
        if (m_parkedSincePace) {
            m_parkedSincePace = false;
            m_pace.restart();
        }
        m_pace.notePass(nowNs, 1e9 / fps);
        const qint64 dueNs = pacer.nextDeadline(nowNs, 1e9 / fps);
        if (dueNs > nowNs && !sleepToDeadline(dueNs))
            break;
    }
    clearExportReaders();
    m_hooks.exportEnded();
    // A stopped loop plays no playlist: its audio stops with it (the next run reloads it) and so
    // do its players (the next run starts them again).
    clearPlaylistAudio();
    pausePlayers(m_playlistPlayers.releaseAll());
    m_wasPlaylistMode = false;
    m_sendsPlaylist.store(false);
    if (m_playsSchedule.exchange(false))
        emit scheduledPlaybackChanged(false);
    {
        QMutexLocker lock(&m_stateMutex);
        m_stopRequested = false;
        m_stopFlag.store(false);
        // A pause asked for from here on finds no loop to wait for; one already waiting is told.
        m_loopActive = false;
        m_loopCpu = {};
        m_parked.wakeAll();
    }
    // The processor's context belongs to this thread: hand it back here, for the next run.
    if (m_frameProcessor && m_frameProcessor->thread() == QThread::currentThread())
        m_frameSupply->giveBack(std::move(m_frameProcessor));
}

RendererPauseGuard::RendererPauseGuard(FrameRendererThread *thread, int timeoutMs)
    : m_thread(thread)
{
    if (m_thread && m_thread->isRunning()) {
        m_took = true;
        m_reachedSafePoint = m_thread->pauseAndWait(timeoutMs);
    }
}

RendererPauseGuard::~RendererPauseGuard()
{
    if (m_took)
        m_thread->releasePause();
}

#include "moc_framerendererthread.cpp"
