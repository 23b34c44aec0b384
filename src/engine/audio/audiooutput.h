#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QThread>

#include <functional>
#include <memory>
#include <vector>

class QAudioSink;
class QTimer;
class PullSource;

// Pulls interleaved float frames (2 channels, 44100 Hz) from a render function and plays them.
// The render function fills the whole buffer it is given (silence where it has nothing).
class AudioOutput : public QObject
{
    Q_OBJECT
public:
    using RenderFunction = std::function<void(float *interleaved, qint64 frames)>;

    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    virtual bool start() = 0;
    virtual void stop() = 0;
    // True for a real output device, false for the silent timer-driven stand-in.
    virtual bool isDevice() const = 0;

    // The default output device when it takes 44.1 kHz stereo float; otherwise the silent
    // stand-in, so that files still play (levels, clock) on machines without sound.
    static std::unique_ptr<AudioOutput> create(RenderFunction render);

protected:
    using QObject::QObject;
};

// Plays on the default output device through QAudioSink in pull mode.
class DeviceAudioOutput : public AudioOutput
{
    Q_OBJECT
public:
    // Null when there is no usable default device.
    static std::unique_ptr<DeviceAudioOutput> tryCreate(RenderFunction render);
    ~DeviceAudioOutput() override;

    bool start() override;
    void stop() override;
    bool isDevice() const override { return true; }

private:
    DeviceAudioOutput(QAudioSink *sink, RenderFunction render);

    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<PullSource> m_source;
};

// Consumes frames in real time on a timer and discards them: the output used without a device.
class NullAudioOutput : public AudioOutput
{
    Q_OBJECT
public:
    static constexpr int kTickMs = 10;
    static constexpr int kPeriodFrames = 512;

    explicit NullAudioOutput(RenderFunction render);
    ~NullAudioOutput() override;

    bool start() override;
    void stop() override;
    bool isDevice() const override { return false; }

private:
    void pull();

    RenderFunction m_render;
    QTimer *m_timer;
    QElapsedTimer m_clock;
    qint64 m_framesPulled = 0;
    std::vector<float> m_buffer;
};

// An AudioOutput run on a thread of its own with an event loop: the sink and the silent
// output both need timers, and the engine is also driven from threads without an event loop
// (the render thread). The render function is called on that thread.
class ThreadedAudioOutput
{
public:
    explicit ThreadedAudioOutput(AudioOutput::RenderFunction render);
    ~ThreadedAudioOutput();
    ThreadedAudioOutput(const ThreadedAudioOutput &) = delete;
    ThreadedAudioOutput &operator=(const ThreadedAudioOutput &) = delete;

    bool start();
    void stop();
    bool isDevice() const { return m_isDevice; }

private:
    QThread m_thread;
    QObject *m_anchor = nullptr;   // lives in m_thread; target of the calls below
    AudioOutput *m_output = nullptr; // created, used and deleted in m_thread
    bool m_isDevice = false;
};
