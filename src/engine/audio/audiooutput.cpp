/*
 * Feeds stereo float samples from one render function to the default sound device, or to a timer
 * that uses them up at the same pace when no such device can be used. QAudioSink pulls through
 * PullSource, while NullAudioOutput works out from a clock how many frames are due.
 * ThreadedAudioOutput runs the chosen output on its own thread and waits for each step, so its
 * methods must not be called from that thread.
 */
#include "audiooutput.h"

#include "platform/ilolog.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QDebug>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <cstring>

// The sequential device QAudioSink reads from: every read is rendered on demand.
class PullSource : public QIODevice
{
public:
    explicit PullSource(AudioOutput::RenderFunction render)
        : m_render(std::move(render))
    {
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return kChunkBytes + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        constexpr qint64 frameBytes = qint64(sizeof(float)) * AudioOutput::kChannels;
        // Only whole frames are handed over: a request for 1003 bytes gives 125 frames and returns
        // 1000.
        const qint64 frames = maxSize / frameBytes;
        if (frames <= 0)
            return 0;
        // Rendering goes through a float buffer because data is a plain char pointer with no
        // promised float alignment.
        m_buffer.assign(static_cast<size_t>(frames) * AudioOutput::kChannels, 0.0f);
        m_render(m_buffer.data(), frames);
        std::memcpy(data, m_buffer.data(), static_cast<size_t>(frames * frameBytes));
        return frames * frameBytes;
    }

    qint64 writeData(const char *, qint64) override { return -1; }

private:
    static constexpr qint64 kChunkBytes = 4096 * 8;
    AudioOutput::RenderFunction m_render;
    std::vector<float> m_buffer;
};

std::unique_ptr<AudioOutput> AudioOutput::create(RenderFunction render)
{
    if (auto device = DeviceAudioOutput::tryCreate(render))
        return device;
    return std::make_unique<NullAudioOutput>(std::move(render));
}

std::unique_ptr<DeviceAudioOutput> DeviceAudioOutput::tryCreate(RenderFunction render)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return nullptr;
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Float);
    format.setChannelCount(kChannels);
    format.setSampleRate(kSampleRate);
    if (!device.isFormatSupported(format)) {
        qCDebug(lcEngine) << "[AUDIO]" << device.description() << "does not take 44.1 kHz stereo float";
        return nullptr;
    }
    return std::unique_ptr<DeviceAudioOutput>(
        new DeviceAudioOutput(new QAudioSink(device, format), std::move(render)));
}

DeviceAudioOutput::DeviceAudioOutput(QAudioSink *sink, RenderFunction render)
    : m_sink(sink)
    , m_source(std::make_unique<PullSource>(std::move(render)))
{
}

DeviceAudioOutput::~DeviceAudioOutput()
{
    // m_source is declared after m_sink and so destroyed first; the sink has to stop reading from
    // it before that.
    m_sink->stop();
}

bool DeviceAudioOutput::start()
{
    if (!m_source->isOpen())
        m_source->open(QIODevice::ReadOnly);
    m_sink->start(m_source.get());
    return m_sink->error() == QAudio::NoError;
}

void DeviceAudioOutput::stop()
{
    m_sink->stop();
}

NullAudioOutput::NullAudioOutput(RenderFunction render)
    : m_render(std::move(render))
    , m_timer(new QTimer(this))
    , m_buffer(static_cast<size_t>(kPeriodFrames) * kChannels)
{
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, &NullAudioOutput::pull);
}

NullAudioOutput::~NullAudioOutput() = default;

bool NullAudioOutput::start()
{
    if (!m_timer->isActive()) {
        m_clock.start();
        m_framesPulled = 0;
        m_timer->start();
    }
    return true;
}

void NullAudioOutput::stop()
{
    // Catches up to this moment first, since time has passed since the last tick. A remainder
    // below one period is dropped, as the next start counts from zero.
    if (m_timer->isActive())
        pull();
    m_timer->stop();
}

void NullAudioOutput::pull()
{
    // Pull whole periods as far as the wall clock has advanced since start.
    const qint64 due = m_clock.nsecsElapsed() * kSampleRate / 1000000000LL;
    // At 44100 Hz a 10 ms tick makes 441 frames due, less than a period. At 20 ms 882 are due and
    // one period of 512 goes out; at 30 ms 1323 are due and a second follows. A late tick is made
    // up by several rounds.
    while (due - m_framesPulled >= kPeriodFrames) {
        std::fill(m_buffer.begin(), m_buffer.end(), 0.0f);
        m_render(m_buffer.data(), kPeriodFrames);
        m_framesPulled += kPeriodFrames;
    }
}

ThreadedAudioOutput::ThreadedAudioOutput(AudioOutput::RenderFunction render)
{
    m_thread.setObjectName(QStringLiteral("audio output"));
    m_anchor = new QObject;
    m_anchor->moveToThread(&m_thread);
    m_thread.start();
    // Runs on m_thread so that the output and its timer belong to that thread; blocking until it
    // is done makes m_output and m_isDevice valid before the constructor returns.
    QMetaObject::invokeMethod(
        m_anchor,
        [this, render = std::move(render)]() mutable {
            m_output = AudioOutput::create(std::move(render)).release();
            m_isDevice = m_output->isDevice();
        },
        Qt::BlockingQueuedConnection);
}

ThreadedAudioOutput::~ThreadedAudioOutput()
{
    // The output is deleted on the thread it lives in, while the event loop still runs; the anchor
    // may be deleted from here only after that thread has ended.
    QMetaObject::invokeMethod(
        m_anchor,
        [this] {
            m_output->stop();
            delete m_output;
            m_output = nullptr;
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_anchor;
}

bool ThreadedAudioOutput::start()
{
    bool started = false;
    QMetaObject::invokeMethod(
        m_anchor, [this, &started] { started = m_output->start(); }, Qt::BlockingQueuedConnection);
    return started;
}

void ThreadedAudioOutput::stop()
{
    QMetaObject::invokeMethod(m_anchor, [this] { m_output->stop(); }, Qt::BlockingQueuedConnection);
}

#include "moc_audiooutput.cpp"
