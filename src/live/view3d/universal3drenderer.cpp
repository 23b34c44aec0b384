/*
 * Keeps the LED and pump lists and a camera of two angles, a pan, a distance and a zoom, and draws
 * the lists through it. paint(), FitToView() and showsAnyLed() rely on one projection: rotate,
 * multiply x and y by scale(), add the pan, and drop what has z' + distance of 1 or less. There is
 * no perspective, so distance acts only through the scale, the dot size and that cut. Writing a
 * camera field requests no repaint; the tick or the caller brings it.
 */
#include "universal3drenderer.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

QVector3D rotated(const QVector3D &p, double ax, double ay)
{
    return Core::rotatePoint(p, ax, ay, 0.0);
}

void drawAxis(QPainter *painter, const QVector3D &axis, const QColor &color, double ax, double ay,
              double zoom)
{
    const QVector3D r = rotated(axis, ax, ay);
    const double dx = r.x() * zoom;
    const double dy = r.y() * zoom;
    const double length = std::hypot(dx, dy);
    if (length < 0.001)
        return; // pointing at the viewer
    // Normalised on screen, so the axis is 50 pixels long at any zoom or tilt. The head's strokes
    // leave the tip at 150 degrees to either side: from (50, 0) they end near (43, 4) and (43,
    // -4).
    const QPointF tip(dx / length * 50.0, dy / length * 50.0);
    painter->setPen(QPen(color, 2));
    painter->drawLine(QPointF(0, 0), tip);
    const double angle = std::atan2(dy, dx);
    for (const double side : {5.0 * kPi / 6.0, -5.0 * kPi / 6.0}) {
        const double a = angle + side;
        painter->drawLine(tip, tip + QPointF(std::cos(a) * 8.0, std::sin(a) * 8.0));
    }
}

} // namespace

Universal3DRenderer::TickHost::TickHost() : m_timer(new QTimer(this))
{
    m_timer->setTimerType(Qt::CoarseTimer);
    m_timer->setInterval(16);
}

Universal3DRenderer::Universal3DRenderer() : tickHost(new TickHost)
{
    QObject::connect(tickHost->timer(), &QTimer::timeout, tickHost, [this] { update(); });
}

// The timeout lambda holds this item, so the host, which is the connection's context, is deleted
// here before the item itself is gone.
Universal3DRenderer::~Universal3DRenderer()
{
    tickHost->timer()->stop();
    delete tickHost;
}

QRectF Universal3DRenderer::boundingRect() const
{
    return QRectF(bounds);
}

void Universal3DRenderer::setBoundingRect(const QRect &rect)
{
    if (rect == bounds)
        return;
    // Must come before the change, while boundingRect() still gives the scene the old area.
    prepareGeometryChange();
    bounds = rect;
}

void Universal3DRenderer::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    QLinearGradient background(bounds.topLeft(), bounds.bottomRight());
    background.setColorAt(0.0, QColor(100, 100, 100));
    background.setColorAt(1.0, QColor(50, 50, 50));
    painter->fillRect(bounds, background);
    painter->setRenderHint(QPainter::Antialiasing, true);

    painter->save();
    painter->translate(panX, panY);
    // The default camera gives scale 6 and radius 10; at distance 600 both are halved.
    const double s = scale();
    const double r = dotRadius();

    painter->setPen(Qt::NoPen);
    for (const LedInfo &led : std::as_const(leds)) {
        const QVector3D p = rotated(led.position, rotationX, rotationY);
        if (p.z() + distance <= 1.0)
            continue;
        painter->setBrush(led.color);
        painter->drawEllipse(QPointF(p.x() * s, p.y() * s), r, r);
    }

    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(Qt::white, 3));
    for (const KineticPumpInfo &pump : std::as_const(pumps)) {
        const QVector3D b = rotated(pump.base, rotationX, rotationY);
        const QVector3D t =
            rotated(pump.base + QVector3D(0.0f, 0.0f, pump.length), rotationX, rotationY);
        // A bar with either end behind the cut is dropped whole, not clipped.
        if (b.z() + distance <= 1.0 || t.z() + distance <= 1.0)
            continue;
        painter->drawLine(QPointF(b.x() * s, b.y() * s), QPointF(t.x() * s, t.y() * s));
    }

    drawAxis(painter, QVector3D(1, 0, 0), Qt::red, rotationX, rotationY, zoom);
    drawAxis(painter, QVector3D(0, 1, 0), Qt::green, rotationX, rotationY, zoom);
    drawAxis(painter, QVector3D(0, 0, 1), Qt::blue, rotationX, rotationY, zoom);
    painter->restore();
}

void Universal3DRenderer::Create3DModel(QList<QVector3D> &positions)
{
    leds.clear();
    leds.reserve(positions.size());
    for (const QVector3D &p : std::as_const(positions))
        leds.append(LedInfo{p, Qt::white});
    update();
}

void Universal3DRenderer::ClearModels()
{
    leds.clear();
    pumps.clear();
    update();
}

void Universal3DRenderer::ClearLEDColors()
{
    for (LedInfo &led : leds)
        led.color = Qt::white;
    update();
}

// Requests no repaint, so new colours appear with the next tick; UpdatePumpLengths() works the
// same way.
void Universal3DRenderer::UpdateLEDColors(const QList<QColor> &colors)
{
    if (colors.size() != leds.size())
        return;
    for (qsizetype i = 0; i < colors.size(); ++i)
        leds[i].color = colors.at(i);
}

void Universal3DRenderer::CreateKineticPumpModel(const QList<QVector3D> &bases)
{
    pumps.clear();
    pumps.reserve(bases.size());
    for (const QVector3D &b : bases)
        pumps.append(KineticPumpInfo{b, 0.0f});
    update();
}

void Universal3DRenderer::UpdatePumpLengths(const QList<float> &lengths)
{
    if (lengths.size() != pumps.size())
        return;
    for (qsizetype i = 0; i < lengths.size(); ++i)
        pumps[i].length = lengths.at(i);
}

// Sets the angles only. Pan, distance and zoom are kept, so a model away from the origin can turn
// out of the picture until it is fitted again.
void Universal3DRenderer::SetViewDirection(Core::FaceDirection direction)
{
    switch (direction) {
    case ilo::Front:
        rotationX = 0.0;
        rotationY = 0.0;
        break;
    case ilo::Back:
        rotationX = 0.0;
        rotationY = kPi;
        break;
    case ilo::Left:
        rotationX = 0.0;
        rotationY = kPi / 2.0;
        break;
    case ilo::Right:
        rotationX = 0.0;
        rotationY = -kPi / 2.0;
        break;
    case ilo::Top:
        rotationX = -kPi / 2.0;
        rotationY = 0.0;
        break;
    case ilo::Bottom:
        rotationX = kPi / 2.0;
        rotationY = 0.0;
        break;
    }
}

void Universal3DRenderer::FitToView()
{
    if (leds.isEmpty() && pumps.isEmpty())
        return;
    double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
    double nearest = 1e18; // the smallest z', of everything drawn
    auto take = [&](const QVector3D &p) {
        const QVector3D r = rotated(p, rotationX, rotationY);
        minX = std::min(minX, double(r.x()));
        maxX = std::max(maxX, double(r.x()));
        minY = std::min(minY, double(r.y()));
        maxY = std::max(maxY, double(r.y()));
        nearest = std::min(nearest, double(r.z()));
    };
    for (const LedInfo &led : std::as_const(leds))
        take(led.position);
    for (const KineticPumpInfo &pump : std::as_const(pumps)) {
        take(pump.base);
        // The moving end counts for the depth only; the extents come from the bases and do not
        // depend on the momentary lengths.
        const QVector3D top = rotated(pump.base + QVector3D(0.0f, 0.0f, pump.length), rotationX,
                                      rotationY);
        nearest = std::min(nearest, double(top.z()));
    }

    const double W = std::max(1.0, 0.82 * bounds.width());
    const double H = std::max(1.0, 0.82 * bounds.height());
    const double Sx = std::max(maxX - minX, 1e-6);
    const double Sy = std::max(maxY - minY, 1e-6);
    // The 1e-6 floor keeps a single LED from dividing by zero, and the clamp then gives it scale
    // 50. A 10 by 10 model in 450 by 300 has W 369 and H 246, so k is 24.6 and, with zoom 6,
    // distance about 73.2.
    const double k = std::clamp(std::min(W / Sx, H / Sy), 0.001, 50.0);
    if (zoom <= 1e-9)
        zoom = 6.0;
    distance = std::clamp(300.0 * zoom / k, 1.0, 10000000.0);
    // A point whose z' + distance is 1 or less lies behind the camera and is left out. A model
    // deeper than the fitted distance (a patch laid out far from the origin, turned) would lose
    // those points, so the camera moves back far enough for all of them and the zoom grows with
    // it: the scale stays k, only the dots get smaller.
    if (nearest + distance <= 1.0 && 2.0 - nearest <= 10000000.0) {
        // Puts the nearest point at z' + distance = 2, just past the cut. With nearest -500 and k
        // 24.6, distance becomes 502 and zoom about 41.16, and 41.16 * 300 / 502 is 24.6 again.
        distance = 2.0 - nearest;
        zoom = k * distance / 300.0;
    }
    // Read back instead of using k, since the clamp on distance can leave another scale. The
    // middle of the extents then lands on the centre: for x from 100 to 110 at scale 24.6 and
    // centre 0, panX is -2583.
    const double s = scale();
    const QPointF centre = QRectF(bounds).center();
    panX = centre.x() - 0.5 * (minX + maxX) * s;
    panY = centre.y() - 0.5 * (minY + maxY) * s;
    update();
}

// Tests each dot's centre, not its radius, with the projection and cut that paint() uses; without
// LEDs the answer is false.
bool Universal3DRenderer::showsAnyLed() const
{
    const double s = scale();
    const QRectF area(bounds);
    for (const LedInfo &led : std::as_const(leds)) {
        const QVector3D p = rotated(led.position, rotationX, rotationY);
        if (p.z() + distance > 1.0 && area.contains(QPointF(panX + p.x() * s, panY + p.y() * s)))
            return true;
    }
    return false;
}

void Universal3DRenderer::startRenderer()
{
    m_started = true;
    updateTick();
}

void Universal3DRenderer::stopRenderer()
{
    m_started = false;
    updateTick();
}

void Universal3DRenderer::setShown(bool shown)
{
    m_shown = shown;
    updateTick();
}

bool Universal3DRenderer::isTicking() const
{
    return tickHost->timer()->isActive();
}

// The one place that starts the timer. Starting while hidden only records the wish, and
// setShown(true) then acts on it. Returning when the state already fits keeps a running interval
// from beginning anew.
void Universal3DRenderer::updateTick()
{
    QTimer *timer = tickHost->timer();
    const bool wanted = m_started && m_shown;
    if (wanted == timer->isActive())
        return;
    if (wanted) {
        timer->start();
        update(); // what changed while it was hidden
    } else {
        timer->stop();
    }
}

// Tells what was asked for, so it is true while hidden as well, when isTicking() is false.
bool Universal3DRenderer::isRunning() const
{
    return m_started;
}
