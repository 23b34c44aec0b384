#include "frameprocessorsupply.h"

#include "frameprocessor.h"
#include "platform/ilolog.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QOffscreenSurface>
#include <QThread>

#include <atomic>

namespace ilo {

namespace {

std::atomic<bool> g_preparesAhead{false};

// How long the end of a supply waits for a preparation still running: a software driver takes
// a few seconds; one that never ends must not hold the program's end.
constexpr unsigned long kWorkerEndWaitMs = 30000;

} // namespace

FrameProcessorSupply::FrameProcessorSupply(QObject *parent)
    : QObject(parent)
{
}

FrameProcessorSupply::~FrameProcessorSupply()
{
    if (m_worker && !m_worker->wait(kWorkerEndWaitMs)) {
        // The worker still uses the surface: both stay, the program ends without them.
        qWarning().noquote() << QStringLiteral(
            "[FrameProcessor] The GPU preparation did not end; it is left behind.");
        (void)m_worker.release();
        (void)m_surface.release();
        return;
    }
    m_worker.reset();
    m_ready.reset(); // before the surface it draws through
    m_surface.reset();
}

void FrameProcessorSupply::setPreparesAhead(bool on)
{
    g_preparesAhead.store(on);
}

bool FrameProcessorSupply::preparesAhead()
{
    return g_preparesAhead.load();
}

FrameProcessorSupply::State FrameProcessorSupply::state() const
{
    QMutexLocker lock(&m_mutex);
    return m_state;
}

void FrameProcessorSupply::prepare()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_state != State::Idle)
            return;
        m_state = State::Preparing;
    }
    if (QThread::currentThread() == thread())
        startOnOwnThread();
    else
        QMetaObject::invokeMethod(this, &FrameProcessorSupply::startOnOwnThread,
                                  Qt::QueuedConnection);
}

void FrameProcessorSupply::startOnOwnThread()
{
    m_surface = FrameProcessor::createSurface();
    if (!m_surface) {
        qCDebug(lcEngine) << "[FrameProcessor] no offscreen surface; frames are edited on the CPU";
        {
            QMutexLocker lock(&m_mutex);
            m_state = State::Unavailable;
        }
        emit settled(false);
        return;
    }
    QOffscreenSurface *surface = m_surface.get();
    m_worker.reset(QThread::create([this, surface] { warm(surface); }));
    m_worker->setObjectName(QStringLiteral("FrameProcessorSupply"));
    m_worker->start();
}

void FrameProcessorSupply::warm(QOffscreenSurface *surface)
{
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<FrameProcessor> processor = FrameProcessor::onSurface(surface);
    // Small edited frames make the context, compile the shader and whatever the driver compiles
    // at a first draw, for every kind of picture a pass may hand it.
    const bool accelerated = processor->warmUp();
    if (accelerated) {
        processor->releaseThread();
        qCDebug(lcEngine).noquote()
            << QStringLiteral("[FrameProcessor] The GPU frame edit was ready after %1 ms.")
                   .arg(timer.elapsed());
    } else {
        processor.reset(); // on its own thread, where its context belongs
        qCDebug(lcEngine) << "[FrameProcessor] no GPU frame edit; frames are edited on the CPU";
    }
    {
        QMutexLocker lock(&m_mutex);
        m_ready = std::move(processor);
        m_state = accelerated ? State::Ready : State::Unavailable;
    }
    emit settled(accelerated);
}

std::unique_ptr<FrameProcessor> FrameProcessorSupply::take()
{
    std::unique_ptr<FrameProcessor> processor;
    bool idle = false;
    {
        QMutexLocker lock(&m_mutex);
        if (m_ready) {
            processor = std::move(m_ready);
            m_state = State::Taken;
        }
        idle = m_state == State::Idle;
    }
    if (idle)
        prepare();
    if (processor && !processor->adoptByCurrentThread()) {
        // Not released by its last thread (never so here): it cannot be used on this one.
        qWarning() << "[FrameProcessor] a processor could not be handed over";
        (void)processor.release();
        return nullptr;
    }
    return processor;
}

void FrameProcessorSupply::giveBack(std::unique_ptr<FrameProcessor> processor)
{
    if (!processor)
        return;
    processor->releaseThread();
    if (processor->thread()) {
        processor.reset(); // not the caller's to hand on: it goes (its context is not made current)
        return;
    }
    QMutexLocker lock(&m_mutex);
    m_ready = std::move(processor);
    m_state = State::Ready;
}

} // namespace ilo

#include "moc_frameprocessorsupply.cpp"
