/*
 * Grabs the marked part of the desktop again and again and hands the newest picture to other
 * threads. start() shows the marker and runs the first tick(); each tick grabs once, raises the
 * marker when a second has passed, and arms the single-shot timer for the next. The marker
 * supplies the region, so without one the ticks go on but grab nothing. m_mutex guards just the
 * picture and the measured rate; the remaining state belongs to the GUI thread.
 */
#include "livescreensource.h"

#include "core/core.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcLiveScreen, "ilo.capture.livescreen", QtWarningMsg)

namespace ilo {

namespace {

QPixmap grabWholeScreen(QScreen *screen, const QRect &localRect)
{
    return screen->grabWindow(0, localRect.x(), localRect.y(), localRect.width(), localRect.height());
}

// Counts from the first call, so only differences between two readings mean anything.
qint64 monotonicMs()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return clock.elapsed();
}

} // namespace

LiveScreenSource *LiveScreenSource::instance()
{
    static LiveScreenSource *const source = new LiveScreenSource;
    return source;
}

LiveScreenSource::LiveScreenSource()
    : m_timer(new QTimer(this))
    , m_screenGrab(grabWholeScreen)
    , m_clock(monotonicMs)
{
    // Each tick arms the timer anew once its grab is done, so slow grabs cannot pile up timeouts.
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &LiveScreenSource::tick);

    if (QCoreApplication *app = QCoreApplication::instance()) {
        // Timer ticks and grabs belong on the GUI thread, whoever asked first.
        if (thread() != app->thread())
            moveToThread(app->thread());
        // The source is never destroyed, so the marker has to be released here: a widget must not
        // outlive the application object.
        connect(app, &QCoreApplication::aboutToQuit, this, &LiveScreenSource::shutDown);
    }
}

// 33 fps gives 30.3, so 30 ms; 240 fps gives 4 ms; 0 is raised to 1 fps and gives 1000 ms.
int LiveScreenSource::periodForFps(int fps)
{
    const int bounded = std::clamp(fps, kMinFps, kMaxFps);
    return std::max(1, int(std::lround(1000.0 / bounded)));
}

void LiveScreenSource::attachCore(const Core *core)
{
    m_core = core;
}

int LiveScreenSource::targetFps() const
{
    if (!m_core)
        return kDefaultFps;
    return std::clamp(m_core->targetFPS.load(), kMinFps, kMaxFps);
}

void LiveScreenSource::setMarkerFactory(MarkerFactory factory)
{
    m_markerFactory = std::move(factory);
}

// An empty function restores the platform grab, so grabOnce() can call m_screenGrab without a
// check. setClock() keeps the same rule.
void LiveScreenSource::setScreenGrab(ScreenGrab grab)
{
    m_screenGrab = grab ? std::move(grab) : ScreenGrab(grabWholeScreen);
}

void LiveScreenSource::setClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock(monotonicMs);
}

void LiveScreenSource::ensureOverlay()
{
    if (!m_marker && m_markerFactory)
        m_marker = m_markerFactory(*this);
}

void LiveScreenSource::start()
{
    ensureOverlay();
    if (m_marker) {
        m_marker->showMarker();
        m_marker->keepOnTop();
    }
    if (m_active)
        return;

    // Must be set before tick(), which returns at once while inactive. Dropping the last grab time
    // keeps the pause since an earlier run out of the measured rate.
    m_active = true;
    m_lastRaiseMs = m_clock();
    m_haveLastGrab = false;
    m_grabFailureLogged = false;
    tick();
    emit activeChanged(true);
}

// The marker is hidden even when nothing is being grabbed. Listeners of activeChanged() find the
// picture already cleared.
void LiveScreenSource::stop()
{
    if (m_marker)
        m_marker->hideMarker();
    if (!m_active)
        return;

    m_active = false;
    m_timer->stop();
    clear();
    emit activeChanged(false);
}

void LiveScreenSource::shutDown()
{
    stop();
    m_marker.reset();
}

QRect LiveScreenSource::captureRect() const
{
    return m_marker ? m_marker->captureRect() : QRect();
}

void LiveScreenSource::tick()
{
    // A tick that arrives after stop() ends the chain here, because the timer is not armed again.
    if (!m_active)
        return;

    const qint64 tickStart = m_clock();
    grabOnce();

    const qint64 now = m_clock();
    if (now - m_lastRaiseMs >= 1000) {
        // Other topmost windows cannot hide the frame for longer than about a second.
        if (m_marker && m_marker->isMarkerVisible())
            m_marker->keepOnTop();
        m_lastRaiseMs = now;
    }

    // The grab's own cost comes out of the period; a slow grab is followed by the next at once.
    const qint64 remaining = periodForFps(targetFps()) - (m_clock() - tickStart);
    // At 33 fps a tick that took 12 ms waits 18 more; one that took 45 ms waits 0.
    m_timer->start(int(std::max<qint64>(0, remaining)));
}

void LiveScreenSource::grabOnce()
{
    // Every early return keeps the previous picture.
    if (!m_marker)
        return;
    const QRect region = m_marker->captureRect();
    if (region.width() <= 1 || region.height() <= 1)
        return;

    QScreen *screen = QGuiApplication::screenAt(region.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;

    // A region across several screens is grabbed only on the screen that holds its centre.
    const QRect geometry = screen->geometry();
    const QRect clipped = region.intersected(geometry);
    if (clipped.width() <= 1 || clipped.height() <= 1)
        return;

    // The grab expects screen coordinates: on a screen that starts at x = 1920, a region at x =
    // 2000 is grabbed from x = 80.
    const QPixmap pixmap = m_screenGrab(screen, clipped.translated(-geometry.topLeft()));
    QImage image = pixmap.isNull() ? QImage() : pixmap.toImage();
    if (image.isNull()) {
        if (!m_grabFailureLogged) {
            m_grabFailureLogged = true;
            qCWarning(lcLiveScreen) << "The live screen cannot grab the screen on the platform"
                                    << QGuiApplication::platformName();
        }
        return;
    }
    image.setDevicePixelRatio(1.0);
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);

    double instantFps = 0.0;
    const qint64 now = m_clock();
    if (m_haveLastGrab) {
        const qint64 dt = now - m_lastGrabMs;
        // Two grabs within the same millisecond give no sample, which avoids a division by zero.
        if (dt > 0)
            instantFps = 1000.0 / double(dt);
    }
    m_lastGrabMs = now;
    m_haveLastGrab = true;

    // Grabbing and converting are finished before the lock is taken, so a reader waits only for
    // the exchange.
    QMutexLocker lock(&m_mutex);
    m_frame = image;
    // Zero means no sample yet, so the first one is taken whole. After that 30 followed by 20
    // gives 0.8 * 30 + 0.2 * 20 = 28.
    if (instantFps > 0.0)
        m_measuredFps = m_measuredFps == 0.0 ? instantFps : 0.8 * m_measuredFps + 0.2 * instantFps;
}

QImage LiveScreenSource::latestFrame() const
{
    QMutexLocker lock(&m_mutex);
    // The copy shares its pixels with m_frame; a later grab replaces m_frame instead of drawing
    // into it, so the reader's picture stays intact.
    return m_frame;
}

double LiveScreenSource::measuredFps() const
{
    QMutexLocker lock(&m_mutex);
    return m_measuredFps;
}

// Nothing is converted here, so the caller supplies the format and pixel ratio that latestFrame()
// promises. The measured rate stays as it was.
void LiveScreenSource::publishFrame(const QImage &frame)
{
    QMutexLocker lock(&m_mutex);
    m_frame = frame;
}

void LiveScreenSource::clear()
{
    QMutexLocker lock(&m_mutex);
    m_frame = QImage();
    m_measuredFps = 0.0;
}

} // namespace ilo

#include "moc_livescreensource.cpp"
