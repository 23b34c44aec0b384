#include "murmelengine.h"

#include "platform/ilolog.h"

#include <QDebug>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <vector>

namespace {

constexpr int kReadFrames = 512;
const char kMonitorSource[] = "@DEFAULT_MONITOR@";

} // namespace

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
    if (m_running)
        return true;
    // A capture that ended on its own (the server went away) leaves its thread to be joined.
    stopCapture();

    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_FLOAT32LE;
    spec.channels = kChannels;
    spec.rate = kSampleRate;

    pa_buffer_attr attr{};
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.tlength = static_cast<uint32_t>(-1);
    attr.prebuf = static_cast<uint32_t>(-1);
    attr.minreq = static_cast<uint32_t>(-1);
    attr.fragsize = kReadFrames * kChannels * sizeof(float);

    int error = 0;
    pa_simple *stream = pa_simple_new(nullptr, "HalvoraILO", PA_STREAM_RECORD, kMonitorSource,
                                      "loopback analysis", &spec, nullptr, &attr, &error);
    if (!stream) {
        qCDebug(lcEngine) << "[AUDIO] Loopback capture unavailable:" << pa_strerror(error);
        return false;
    }

    m_stop = false;
    m_running = true;
    m_thread = std::thread([this, stream] { captureLoop(stream); });
    return true;
}

void MurmelEngine::captureLoop(void *handle)
{
    auto *stream = static_cast<pa_simple *>(handle);
    std::vector<float> buffer(static_cast<size_t>(kReadFrames) * kChannels);
    while (!m_stop) {
        int error = 0;
        if (pa_simple_read(stream, buffer.data(), buffer.size() * sizeof(float), &error) < 0) {
            qCDebug(lcEngine) << "[AUDIO] Loopback capture stopped:" << pa_strerror(error);
            break;
        }
        processCapturedFrames(buffer.data(), kReadFrames);
    }
    pa_simple_free(stream);
    m_running = false;
}

void MurmelEngine::stopCapture()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    m_running = false;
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
    connect(this, &MurmelEngine::audioSpectrumReady, this,
            [sink](double bass, double mid, double treble) {
                sink->updateAudioSpectrum(bass, mid, treble);
            });
    connect(this, &MurmelEngine::audioSpectrumBandsReady, this,
            [sink](const QList<double> &bands) { sink->updateAudioSpectrumBands(bands); });
}
