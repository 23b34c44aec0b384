#pragma once

// Feeds the render thread's output passes into an HpxRecorder. The recording starts from Core's
// record settings when Core::recording turns on and stops when it turns off; after every frame the
// recorder's clock, found periods and chaos verdict are copied back into Core for the record
// window, and a failed append, a frame that does not fit the file's layout or frame rate (each
// frame is finished with Core::targetFPS as it is then, so every writer of the rate, the FPS box,
// the channel-load advice or a loaded project, ends a take the same way) or an output without
// a single channel (Core::recordFailure) before the output step lowers the recording.
// Each recorded frame is timed. A frame that comes longer after the one before than a running
// program ever leaves between two (stoppedTimeLimitMs: the computer was suspended, the process
// stopped) ends the take before it is written: the file's time values would run on over that
// time as if it had not passed. The window shows the time the file holds, its frames at the
// take's rate (Core::recordFileMs); Core keeps the time the frames span as they were recorded
// beside it (Core::recordCoveredMs: a busy output records fewer frames a second than its rate),
// and the frames the files held before the take (Core::recordEarlierFramesMin/Max).
// The frame count itself is kept by the output step (Core::recordedFrames).

#include "engine/recording/hpxrecorder.h"
#include "engine/render/artdmxoutput.h"

#include <functional>

class Core;

namespace ilo {

class HpxFrameRecorder : public IFrameRecorder
{
public:
    explicit HpxFrameRecorder(Core *core) : m_core(core) {}

    void syncRecording(bool recording) override;
    bool allowFrame(const UniverseMap &map) override;
    void appendPacket(const QByteArray &packet) override;
    bool endFrame() override;
    void recordGroup(const Group &group, const UniverseMap &groupMap) override;
    void endPass() override;

    const HpxRecorder &recorder() const { return m_recorder; }

    // The clock in ms (any origin) with which recorded frames are timed (Core::recordCoveredMs,
    // and the intervals that end a take); the boot clock unless set, which runs on through a
    // suspend. Called once per recorded frame, as the frame begins, on the render thread.
    void setClock(std::function<qint64()> clockMs);
    // The time `frames` frames cover when the first was recorded at firstMs and the last at
    // lastMs: the span between them and the last frame's own share of it (the mean interval);
    // one frame at fps frames per second covers 1000 / fps ms.
    static qint64 coveredMs(qint64 frames, qint64 firstMs, qint64 lastMs, int fps);
    // The time `frames` frames at fps hold in a file: what every player of it plays.
    static qint64 fileMs(qint64 frames, int fps);

    // The recording asked for by Core's record settings.
    static RecordRequest requestFromCore(const Core &core);
    // The universes of a map in key order.
    static QList<RecordUniverse> recordUniverses(const UniverseMap &map);

private:
    // Starts the recorder when Core's recording is on and it has not been started for this run.
    void ensureStarted();
    // The first call of a frame times it and ends the take when the program could not run
    // since the frame before.
    void beginFrame();
    void publishState();

    Core *m_core = nullptr;
    HpxRecorder m_recorder;
    std::function<qint64()> m_clockMs;
    qint64 m_firstFrameMs = 0;
    qint64 m_frameMs = 0;       // when the frame in progress began
    qint64 m_lastFrameMs = 0;   // when the last whole frame began
    bool m_frameBegun = false;
    bool m_started = false; // a run was started and Core's recording has not been off since
    quint32 m_serial = 0;   // Core::recordSerial of the request the run serves
};

} // namespace ilo
