/*
 * Records what the default output plays through a PulseAudio monitor source and turns it into
 * level and band signals. init() builds a PulseCapture, which connects, opens the record stream
 * and waits for both with one deadline. From then on its mainloop thread gathers bytes into whole
 * frames and calls processCapturedFrames(), which analyses under m_analyzerMutex and emits after
 * letting go of it. connectSink() moves delivery to the engine's own thread, which needs an event
 * loop for that. init() and the destructor must not run on the mainloop thread, as ending a
 * capture joins it.
 */
#include "murmelengine.h"

#include "platform/ilolog.h"

#include <QDebug>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

#include <atomic>
#include <cstring>
#include <vector>

namespace {

constexpr int kReadFrames = 512;
const char kMonitorSource[] = "@DEFAULT_MONITOR@";

} // namespace

// One connection to the sound server on a mainloop thread of its own. Every block is copied
// and given back inside the read callback, so no block of the server's stays taken while the
// thread waits; ending stops that thread first (it only ever runs short callbacks), then lets
// the connection go, so neither start nor end waits on the server without a bound.
class MurmelEngine::PulseCapture
{
public:
    explicit PulseCapture(MurmelEngine &engine) : m_engine(engine) {}
    ~PulseCapture() { end(); }
    PulseCapture(const PulseCapture &) = delete;
    PulseCapture &operator=(const PulseCapture &) = delete;

    // Connects and starts the record stream; false when the server refuses, fails or does not
    // answer within kAnswerMs.
    bool start()
    {
        m_loop = pa_threaded_mainloop_new();
        if (!m_loop)
            return fail("no mainloop");
        pa_mainloop_api *api = pa_threaded_mainloop_get_api(m_loop);
        m_context = pa_context_new(api, "HalvoraILO");
        if (!m_context)
            return fail("no context");
        pa_context_set_state_callback(m_context, &PulseCapture::changed, this);
        // A server that is not running is not started from here: starting one would take its
        // time before the answer's bound begins, and levels simply stay 0 without one.
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return fail(pa_strerror(pa_context_errno(m_context)));

        // Taking the lock before the thread starts keeps callbacks from running until the first
        // wait releases it, so no state change is missed between checking and waiting.
        pa_threaded_mainloop_lock(m_loop);
        if (pa_threaded_mainloop_start(m_loop) < 0) {
            pa_threaded_mainloop_unlock(m_loop);
            return fail("the mainloop did not start");
        }
        timeval when{};
        pa_timeval_add(pa_gettimeofday(&when), pa_usec_t(kAnswerMs) * PA_USEC_PER_MSEC);
        // One deadline of 3000 ms covers the context and the stream together. It sets m_late and
        // wakes the wait, which would otherwise sleep on if the server stayed silent.
        pa_time_event *deadline = api->time_new(api, &when, &PulseCapture::deadlinePassed, this);
        const bool ready = waitForContext() && openStream() && waitForStream();
        // Freed while the lock is held, so the deadline cannot fire after the outcome is settled.
        api->time_free(deadline);
        // The text is copied now because fail() calls end(), which releases the context. The lock
        // must be given up before that, since stopping the mainloop with it held would deadlock.
        const QByteArray why = ready ? QByteArray() : reason();
        pa_threaded_mainloop_unlock(m_loop);
        if (!ready)
            return fail(why.constData());
        return true;
    }

    bool running() const { return m_running; }

private:
    bool waitForContext()
    {
        // The wait releases the lock while it sleeps and can return for any signal, so the state
        // is read again each round. A ready state is looked at before m_late and wins over it.
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(m_context);
            if (state == PA_CONTEXT_READY)
                return true;
            if (!PA_CONTEXT_IS_GOOD(state) || m_late)
                return false;
            pa_threaded_mainloop_wait(m_loop);
        }
    }

    bool openStream()
    {
        pa_sample_spec spec{};
        spec.format = PA_SAMPLE_FLOAT32LE;
        spec.channels = kChannels;
        spec.rate = kSampleRate;
        m_stream = pa_stream_new(m_context, "loopback analysis", &spec, nullptr);
        if (!m_stream)
            return false;
        pa_stream_set_state_callback(m_stream, &PulseCapture::changed, this);
        pa_stream_set_read_callback(m_stream, &PulseCapture::readable, this);
        pa_buffer_attr attr{};
        // The value -1 leaves a setting to the server; only the fragment size is fixed, at 512 * 2
        // * 4 = 4096 bytes, about 11.6 ms of sound.
        attr.maxlength = static_cast<uint32_t>(-1);
        attr.tlength = static_cast<uint32_t>(-1);
        attr.prebuf = static_cast<uint32_t>(-1);
        attr.minreq = static_cast<uint32_t>(-1);
        attr.fragsize = kReadFrames * kChannels * sizeof(float);
        return pa_stream_connect_record(m_stream, kMonitorSource, &attr, PA_STREAM_ADJUST_LATENCY) == 0;
    }

    bool waitForStream()
    {
        for (;;) {
            const pa_stream_state_t state = pa_stream_get_state(m_stream);
            if (state == PA_STREAM_READY) {
                // Set under the lock, so stateChanged() sees a later failure as the end of a
                // running capture.
                m_running = true;
                return true;
            }
            if (!PA_STREAM_IS_GOOD(state) || m_late)
                return false;
            pa_threaded_mainloop_wait(m_loop);
        }
    }

    QByteArray reason() const
    {
        if (m_late)
            return QByteArrayLiteral("the sound server did not answer within ")
                   + QByteArray::number(kAnswerMs) + QByteArrayLiteral(" ms");
        return pa_strerror(pa_context_errno(m_context));
    }

    bool fail(const char *why)
    {
        qCDebug(lcEngine) << "[AUDIO] Loopback capture unavailable:" << why;
        end();
        return false;
    }

    // Also serves a start() that failed halfway; each pointer is cleared, so the second call from
    // the destructor finds nothing to do.
    void end()
    {
        // After this no callback runs at the same time, so the steps below need no lock.
        if (m_loop)
            pa_threaded_mainloop_stop(m_loop);
        if (m_stream) {
            // Callbacks are removed first because disconnecting changes the state and would call
            // back into stateChanged().
            pa_stream_set_state_callback(m_stream, nullptr, nullptr);
            pa_stream_set_read_callback(m_stream, nullptr, nullptr);
            pa_stream_disconnect(m_stream);
            pa_stream_unref(m_stream);
            m_stream = nullptr;
        }
        if (m_context) {
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
            m_context = nullptr;
        }
        if (m_loop) {
            // Freed last, since the context and the stream were built on its API.
            pa_threaded_mainloop_free(m_loop);
            m_loop = nullptr;
        }
        m_running = false;
    }

    // On the mainloop thread, with its lock held, as every callback below.
    static void changed(pa_context *, void *self) { static_cast<PulseCapture *>(self)->stateChanged(); }
    static void changed(pa_stream *, void *self) { static_cast<PulseCapture *>(self)->stateChanged(); }

    void stateChanged()
    {
        // m_running is tested first: it is false until the stream is ready, so m_stream is not
        // touched while it is still null.
        if (m_running && (!PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context))
                          || !PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream)))) {
            qCDebug(lcEngine) << "[AUDIO] Loopback capture stopped:"
                              << pa_strerror(pa_context_errno(m_context));
            m_running = false;
        }
        pa_threaded_mainloop_signal(m_loop, 0);
    }

    static void deadlinePassed(pa_mainloop_api *, pa_time_event *, const timeval *, void *self)
    {
        auto *capture = static_cast<PulseCapture *>(self);
        capture->m_late = true;
        pa_threaded_mainloop_signal(capture->m_loop, 0);
    }

    static void readable(pa_stream *stream, size_t, void *self)
    {
        static_cast<PulseCapture *>(self)->read(stream);
    }

    void read(pa_stream *stream)
    {
        constexpr size_t kFrameBytes = kChannels * sizeof(float);
        while (pa_stream_readable_size(stream) > 0) {
            const void *data = nullptr;
            size_t bytes = 0;
            // An empty buffer must not be dropped, whereas a hole has a size and must be dropped,
            // or the next peek would return it again.
            if (pa_stream_peek(stream, &data, &bytes) < 0 || bytes == 0)
                return;
            // A hole (no data) is skipped.
            if (data) {
                const auto *from = static_cast<const char *>(data);
                m_pending.insert(m_pending.end(), from, from + bytes);
            }
            pa_stream_drop(stream);
        }
        // With 4100 bytes pending, 512 frames go on and 4 bytes wait for the next block.
        const size_t frames = m_pending.size() / kFrameBytes;
        if (frames == 0)
            return;
        m_block.resize(frames * kChannels);
        std::memcpy(m_block.data(), m_pending.data(), frames * kFrameBytes);
        m_pending.erase(m_pending.begin(), m_pending.begin() + qsizetype(frames * kFrameBytes));
        m_engine.processCapturedFrames(m_block.data(), qsizetype(frames));
    }

    MurmelEngine &m_engine;
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    std::atomic<bool> m_running{false};
    bool m_late = false;          // the answer deadline passed (under the mainloop lock)
    std::vector<char> m_pending;  // bytes of a frame a block ended in the middle of
    std::vector<float> m_block;
};

MurmelEngine::MurmelEngine(QObject *parent)
    : QObject(parent)
{
}

MurmelEngine::~MurmelEngine()
{
    stopCapture();
}

bool MurmelEngine::init()
{
    if (isRunning())
        return true;
    // A capture that ended on its own (the server went away) is let go first.
    stopCapture();
    auto capture = std::make_unique<PulseCapture>(*this);
    if (!capture->start())
        return false;
    // Kept only after a successful start, so a failed attempt leaves m_capture null.
    m_capture = std::move(capture);
    return true;
}

bool MurmelEngine::isRunning() const
{
    return m_capture && m_capture->running();
}

void MurmelEngine::stopCapture()
{
    m_capture.reset();
}

void MurmelEngine::processCapturedFrames(const float *interleaved, qsizetype frames)
{
    if (!interleaved || frames <= 0)
        return;
    QList<SpectrumReport> reports;
    {
        std::lock_guard<std::mutex> lock(m_analyzerMutex);
        m_analyzer.addFrames(interleaved, frames,
                             [&reports](const SpectrumReport &r) { reports.append(r); });
    }
    // Emitted without the lock, because a directly connected slot that calls pendingSamples()
    // would otherwise lock the same mutex twice on one thread.
    for (const SpectrumReport &r : reports) {
        emit audioSpectrumReady(r.bass, r.mid, r.treble);
        emit audioSpectrumBandsReady(r.bands);
    }
}

qsizetype MurmelEngine::pendingSamples() const
{
    std::lock_guard<std::mutex> lock(m_analyzerMutex);
    return m_analyzer.pendingSamples();
}

void MurmelEngine::connectSink(AudioSpectrumSink *sink)
{
    // Naming this object as the context queues the calls that come from the mainloop thread. The
    // sink is held as a bare pointer and must outlive the connections, which nothing here removes;
    // connecting it twice delivers each report twice.
    connect(this, &MurmelEngine::audioSpectrumReady, this,
            [sink](double bass, double mid, double treble) {
                sink->updateAudioSpectrum(bass, mid, treble);
            });
    connect(this, &MurmelEngine::audioSpectrumBandsReady, this,
            [sink](const QList<double> &bands) { sink->updateAudioSpectrumBands(bands); });
}

#include "moc_murmelengine.cpp"
