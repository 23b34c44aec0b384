/*
 * Feeds the program's output, frame by frame, to an HpxRecorder and publishes its progress in
 * Core. The first allowFrame or recordGroup of a request starts the recorder and stamps the
 * frame's time; appendPacket adds data, endFrame closes the frame and endPass drops one left open.
 * syncRecording ends a run when recording is switched off or a newer request has come in, which it
 * tells by the serial. Frame times drive both the covered duration and the check for a stopped
 * program.
 */
#include "hpxframerecorder.h"

#include "core/core.h"
#include "core/model/devices.h"
#include "engine/render/stoppedtime.h"

#include <QDebug>
#include <QMutexLocker>

#include <cmath>

namespace ilo {

RecordRequest HpxFrameRecorder::requestFromCore(const Core &core)
{
    RecordRequest request;
    request.perGroup = core.recordPerGroup.load();
    int device = 0;
    {
        // The lock covers just the path and the device; the other settings are read one by one
        // through load().
        QMutexLocker lock(&core.parameterMutex);
        request.filePath = core.recordFilePath;
        device = core.currentPatchProjectParams.device;
    }
    request.targetFrames = core.recordTargetFrames.load();
    request.periodic = core.periodDetection.load();
    request.periods = std::max(1, core.periodsWanted.load());
    request.minPeriodFrames = std::max<qint64>(2, core.periodMinFrames.load());
    request.chaosFrameLimit = core.periodMaxFrames.load();
    request.channelMode = core.recordChannelMode.load();
    // The recommended rate is worked out for DeviceTov6S alone; every other device passes 0.
    request.headerFrameRate = HpxRecorder::headerFrameRate(
        core.targetFPS.load(), device,
        device == DeviceTov6S ? core.recommendedRecordFpsForPatch() : 0);
    return request;
}

QList<RecordUniverse> HpxFrameRecorder::recordUniverses(const UniverseMap &map)
{
    QList<RecordUniverse> universes;
    universes.reserve(map.size());
    for (const GlobalUniverseData &u : map) {
        RecordUniverse r;
        r.data = u.data;
        r.maxChannel = u.maxChannel;
        r.net = u.net;
        r.subnet = u.subnet;
        r.universe = u.universe;
        universes.append(r);
    }
    return universes;
}

void HpxFrameRecorder::syncRecording(bool recording)
{
    // A new request (the window stopped and started again between two passes) ends the old run.
    const bool newRequest = recording && m_core->recordSerial.load() != m_serial;
    if ((!recording || newRequest) && m_started) {
        m_recorder.stop();
        m_started = false;
    }
}

void HpxFrameRecorder::ensureStarted()
{
    if (m_started || !m_core->recording.load())
        return;
    // Set before the path is checked, so a request without a file is refused and logged once, not
    // again at every frame.
    m_started = true;
    // Taken before the settings are read: if a newer request raises the serial meanwhile, the next
    // syncRecording sees the difference and restarts.
    m_serial = m_core->recordSerial.load();
    const RecordRequest request = requestFromCore(*m_core);
    if (request.filePath.isEmpty()) {
        // Nothing could be written: the output step ends the recording instead of counting
        // frames that never reach a file.
        qWarning() << "[RECORD] No record file chosen; recording stopped.";
        m_recorder.stop();
        return;
    }
    m_recorder.start(request);
    m_firstFrameMs = 0;
    m_frameBegun = false;
    m_core->recordCoveredMs.store(0);
    m_core->recordFileMs.store(0);
    m_core->recordEarlierFramesMin.store(0);
    m_core->recordEarlierFramesMax.store(0);
    m_core->recordClock.store(0);
    m_core->periodsMatched.store(0);
    m_core->periodChaotic.store(false);
}

void HpxFrameRecorder::publishState()
{
    // Core keeps the clock in an int: it gets the part that decides the stamps (clock / 1000
    // taken to 16 bits), which a recording of any length fits into.
    constexpr qint64 kStampCycle = qint64(65536) * 1000;
    // At 65,537,000 the stored value is 1,000; both give stamp 1 once clock / 1000 is taken to 16
    // bits.
    m_core->recordClock.store(int(m_recorder.timeAccumulator() % kStampCycle));
    m_core->periodsMatched.store(m_recorder.periodsFound());
    m_core->periodChaotic.store(m_recorder.isChaotic());
    const RecordFailure &failure = m_recorder.failure();
    if (failure.failed) {
        QMutexLocker lock(&m_core->parameterMutex);
        // The first failure is kept; later ones don't overwrite it while it is still set.
        if (!m_core->recordFailure.failed)
            m_core->recordFailure = failure;
    }
}

// Stamps the frame once, however many calls it takes: with several groups, the first recordGroup
// sets the time and the others return early.
void HpxFrameRecorder::beginFrame()
{
    if (m_frameBegun || !m_recorder.isActive())
        return;
    m_frameBegun = true;
    m_frameMs = m_clockMs ? m_clockMs() : bootClockMs();
    // The first frame has no predecessor to measure a gap from.
    if (m_recorder.recordedFrameCount() == 0)
        return;
    const int fps = m_recorder.takeFrameRate();
    const qint64 interval = m_frameMs - m_lastFrameMs;
    // Too long a gap since the last whole frame ends the recording. The stop is reported without
    // the one frame interval that was due anyway: at 40 fps a gap of 5025 ms counts as 5000 ms.
    if (interval > stoppedTimeLimitMs(fps))
        m_recorder.endProgramStopped(interval - 1000 / std::max(1, fps));
}

bool HpxFrameRecorder::allowFrame(const UniverseMap &map)
{
    ensureStarted();
    beginFrame();
    // isActive is asked again because the recording may have ended during the periodic check, and
    // the frame must then be refused.
    const bool allowed = m_recorder.isActive()
        && m_recorder.periodicAllowsFrame(recordUniverses(map)) && m_recorder.isActive();
    if (!allowed)
        publishState();
    return allowed;
}

void HpxFrameRecorder::appendPacket(const QByteArray &packet)
{
    m_recorder.recordOutputPacket(packet);
}

// An empty function brings back bootClockMs.
void HpxFrameRecorder::setClock(std::function<qint64()> clockMs)
{
    m_clockMs = std::move(clockMs);
}

qint64 HpxFrameRecorder::coveredMs(qint64 frames, qint64 firstMs, qint64 lastMs, int fps)
{
    if (frames <= 0)
        return 0;
    // One frame, or a clock that has not advanced, gives no interval to measure, so the nominal
    // rate is used: one frame at 40 fps covers 25 ms.
    if (frames == 1 || lastMs <= firstMs)
        return qint64(std::llround(double(frames) * 1000.0 / double(std::max(1, fps))));
    // The time between first and last frame holds one interval fewer than there are frames, so it
    // is scaled up to include the last frame's own span. Five frames over 100 ms cover 100 × 5 / 4
    // = 125 ms.
    return qint64(std::llround(double(lastMs - firstMs) * double(frames) / double(frames - 1)));
}

// Playing time at the given rate, whatever the real pace was: 100 frames at 40 fps last 2500 ms.
qint64 HpxFrameRecorder::fileMs(qint64 frames, int fps)
{
    return qint64(std::llround(double(std::max<qint64>(0, frames)) * 1000.0
                               / double(std::max(1, fps))));
}

bool HpxFrameRecorder::endFrame()
{
    // A first frame without a single record: the output carries no channel (a patch without
    // LEDs), so there is nothing to record and no file would ever be written.
    if (m_recorder.isActive() && m_recorder.recordedFrameCount() == 0
        && m_recorder.frameRecords() == 0)
        m_recorder.endNothingToRecord();
    const int fps = std::max(0, m_core->targetFPS.load());
    const bool whole = m_recorder.finishFrame(fps);
    // Cleared even when the frame was not whole, so the next one gets a fresh time.
    m_frameBegun = false;
    if (whole) {
        // The time the frame began, not the present one, so intervals run from start to start and
        // exclude the work done within a frame.
        const qint64 now = m_frameMs;
        m_lastFrameMs = now;
        const qint64 frames = m_recorder.recordedFrameCount();
        if (frames == 1) {
            m_firstFrameMs = now;
            m_core->recordEarlierFramesMin.store(m_recorder.earlierFramesMin());
            m_core->recordEarlierFramesMax.store(m_recorder.earlierFramesMax());
        }
        m_core->recordCoveredMs.store(coveredMs(frames, m_firstFrameMs, now, fps));
        m_core->recordFileMs.store(fileMs(frames, m_recorder.takeFrameRate()));
    }
    publishState();
    return whole;
}

void HpxFrameRecorder::recordGroup(const Group &group, const UniverseMap &groupMap)
{
    ensureStarted();
    beginFrame();
    int device = 0;
    {
        QMutexLocker lock(&m_core->parameterMutex);
        device = m_core->currentPatchProjectParams.device;
    }
    const int modelIndex = deviceModelNameIndex(device);
    QByteArray modelName;
    // Copies exactly kDeviceModelNameSize bytes, zero bytes included. A device without a model
    // index leaves the name empty.
    if (modelIndex >= 0)
        modelName = QByteArray(m_core->deviceModelNames[modelIndex], Core::kDeviceModelNameSize);
    m_recorder.recordGroup(group.name, recordUniverses(groupMap), device, modelName);
}

void HpxFrameRecorder::endPass()
{
    m_recorder.dropUnfinishedFrame();
    // A frame taken back is timed again when the next one begins.
    m_frameBegun = false;
}

} // namespace ilo
