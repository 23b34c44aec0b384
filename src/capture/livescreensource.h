#pragma once

// The process-wide source of the live screen. While active it shows the frame that marks a
// region of the desktop, grabs the screen inside that frame at the render frame rate and keeps
// the newest grab. Scene sides of the live screen read a copy of it from the render thread;
// stopping clears it, so those sides turn black.
//
// The source lives on the GUI thread: its timer, every grab, start and stop run there. Only
// latestFrame() and measuredFps() may be called from other threads.

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QRect>

#include <functional>
#include <memory>

class Core;
class QScreen;
class QTimer;

namespace ilo {

// The on-screen frame that marks the grabbed region. Its stop handle calls
// LiveScreenSource::stop(); the source creates it once and then only shows and hides it.
class LiveScreenMarker
{
public:
    virtual ~LiveScreenMarker() = default;

    virtual void showMarker() = 0;
    virtual void hideMarker() = 0;
    virtual bool isMarkerVisible() const = 0;
    // Pushes the frame above other topmost windows, without taking the focus.
    virtual void keepOnTop() = 0;
    // The grabbed region in global, device-independent coordinates.
    virtual QRect captureRect() const = 0;
};

class LiveScreenSource : public QObject
{
    Q_OBJECT

public:
    // Creates the marker; called once, on the first start.
    using MarkerFactory = std::function<std::unique_ptr<LiveScreenMarker>(LiveScreenSource &source)>;
    // Grabs localRect (relative to the screen's top-left corner) of the whole screen.
    using ScreenGrab = std::function<QPixmap(QScreen *screen, const QRect &localRect)>;
    // A monotonic clock in milliseconds.
    using Clock = std::function<qint64()>;

    static constexpr int kDefaultFps = 33;
    static constexpr int kMinFps = 1;
    static constexpr int kMaxFps = 240;

    // The one source of the process, created on the first call (thread-safe) and moved to the
    // application's thread; never destroyed.
    static LiveScreenSource *instance();

    // The grab interval in milliseconds for a frame rate: 1000 / fps, rounded, at least 1.
    static int periodForFps(int fps);

    // The Core whose frame rate paces the grabs (not owned; only its frame rate is read).
    void attachCore(const Core *core);
    const Core *attachedCore() const { return m_core; }
    // 33 without a Core, else the Core's frame rate bounded to 1..240.
    int targetFps() const;

    void setMarkerFactory(MarkerFactory factory);
    LiveScreenMarker *marker() const { return m_marker.get(); }
    // Replaces the platform's screen grab (QScreen::grabWindow of window 0 by default).
    void setScreenGrab(ScreenGrab grab);
    // Replaces the monotonic clock that paces the grabs and measures their rate.
    void setClock(Clock clock);

    // Shows the frame and starts grabbing; a second start only shows and raises the frame.
    void start();
    // Hides the frame, stops grabbing and clears the picture.
    void stop();
    bool isActive() const { return m_active; }
    // The marker's region, or an empty rectangle while there is no marker.
    QRect captureRect() const;

    // A copy of the newest picture (ARGB32 premultiplied, device pixel ratio 1); null before the
    // first grab and after a stop. Callable from any thread.
    QImage latestFrame() const;
    // Smoothed grabs per second; 0 until the second grab after a start. Any thread.
    double measuredFps() const;

    // Replaces the newest picture directly, as a grab would.
    void publishFrame(const QImage &frame);
    // Forgets the picture and the measured rate, as before the first grab.
    void clear();

    LiveScreenSource(const LiveScreenSource &) = delete;
    LiveScreenSource &operator=(const LiveScreenSource &) = delete;

signals:
    void activeChanged(bool active);

private:
    LiveScreenSource();

    void ensureOverlay();
    void tick();
    void grabOnce();
    void shutDown();

    std::unique_ptr<LiveScreenMarker> m_marker;
    QTimer *m_timer = nullptr;
    const Core *m_core = nullptr;
    bool m_active = false;
    qint64 m_lastRaiseMs = 0;
    qint64 m_lastGrabMs = 0;
    bool m_haveLastGrab = false;
    bool m_grabFailureLogged = false;

    MarkerFactory m_markerFactory;
    ScreenGrab m_screenGrab;
    Clock m_clock;

    mutable QMutex m_mutex;
    QImage m_frame;
    double m_measuredFps = 0.0;
};

} // namespace ilo
