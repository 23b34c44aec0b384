#pragma once

// The process-wide source of the live screen: the newest captured picture of the chosen screen
// region. The screen grabber publishes pictures from its own thread; scene sides of the live
// screen read a copy from the render thread.

#include <QImage>
#include <QMutex>

namespace ilo {

class LiveScreenSource
{
public:
    static LiveScreenSource *instance();

    // A copy of the newest picture; null before the first capture.
    QImage latestFrame() const;

    // Replaces the newest picture (called by the grabber after each capture).
    void publishFrame(const QImage &frame);
    // Forgets the picture, as before the first capture (the capture was stopped).
    void clear();

    LiveScreenSource(const LiveScreenSource &) = delete;
    LiveScreenSource &operator=(const LiveScreenSource &) = delete;

private:
    LiveScreenSource() = default;

    mutable QMutex m_mutex;
    QImage m_frame;
};

} // namespace ilo
