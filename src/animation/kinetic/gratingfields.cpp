/*
 * Works out three animations as pictures and as greys for LED positions. A call first condenses
 * time and audio into one FieldTime, which stays fixed while the points are evaluated. The two
 * fields split their formula into a column part and a row part, so that a frame can reuse each
 * part. The pendulums are painted as objects in the picture and summed as soft balls in the
 * volume.
 */
#include "gratingfields.h"

#include "animation/geometric/bandedpaint.h"
#include "animation/volume/cellgrid.h"

#include <QPainter>
#include <QtMath>

namespace ilo {

using kinetic::Coords;
using kinetic::FieldTime;
using kinetic::Space;

namespace {

// A tile index of a coordinate, kept in a range where the sum of two stays exact.
qint64 tileIndex(double scaled)
{
    // Floor, not truncation, keeps the tiles on both sides of 0 equally wide: -0.3 gives -1 and
    // 0.3 gives 0.
    const double index = std::floor(scaled);
    // Tested before the clamp, which would let not-a-number through to an undefined integer
    // conversion.
    if (std::isnan(index))
        return 0;
    return qint64(std::clamp(index, -1.0e15, 1.0e15));
}

// The swing angle of pendulum i of n at scene time t.
double pendulumAngle(int i, int n, double t, double phase)
{
    // For n = 5 the rates are 0.5, 0.625, 0.75, 0.875 and 1. The max keeps a single pendulum from
    // dividing 0 by 0; it gets rate 0.5.
    const double rate = 0.5 + 0.5 * double(i) / double(std::max(1, n - 1));
    // All pendulums start in step at t = 0 and drift apart. For n > 1 they line up again after 2 ×
    // (n - 1) units of t, so after 8 for n = 5.
    return phase + 2.0 * M_PI * rate * t;
}

} // namespace

namespace {

// One of the two axis waves of the Perlin field and the scaled coordinate it was made from.
struct AxisWave
{
    // Kept beside the wave because perlinValue adds both scaled coordinates for its diagonal wave.
    double scaled;
    double wave;
};

// Depends on x but not y, so one result serves a whole column. The frequency multiplies time
// alone: it changes how fast the wave moves, not its length, which stays near 0.9 in x.
AxisWave perlinColumn(double f, const FieldTime &ft, double x)
{
    const double bx = 10.0 * x;
    return {bx, std::sin(0.7 * bx + 1.3 * f * ft.t + ft.phase)};
}

AxisWave perlinRow(double f, const FieldTime &ft, double y)
{
    const double by = 10.0 * y;
    return {by, std::sin(0.9 * by + 0.8 * f * ft.t + 1.1 + 0.8 * ft.phase)};
}

// Joins the two axis waves with a third along the diagonal, whose time term has the opposite sign,
// so it travels against them. This is the one sine left to compute per point.
double perlinValue(double f, double amplitude, const FieldTime &ft, const AxisWave &column,
                   const AxisWave &row)
{
    const double w1 = column.wave;
    const double w2 = row.wave;
    const double w3 = std::sin(0.5 * (column.scaled + row.scaled) - 1.7 * f * ft.t + 0.6 * ft.phase);
    // The three waves sum to -3..3; times 0.165 and shifted by 0.5 that is 0.005..0.995 before
    // gain and amplitude.
    return ft.gain * amplitude * (0.5 + 0.33 * 0.5 * (w1 + w2 + w3));
}

} // namespace

double PerlinAnimation::value(double x, double y, const FieldTime &ft, Space) const
{
    const double f = m_settings.frequency;
    return perlinValue(f, double(m_settings.amplitude), ft, perlinColumn(f, ft, x),
                       perlinRow(f, ft, y));
}
ILO_KINETIC_FIELD_CONSTRUCTOR(PerlinAnimation)

// The picture is worked out in floatpictures.cpp.

// A checkerboard of 10 × frequency tiles anchored at the top-left corner; odd tiles lag by half
// a cycle (a parity of -1 pulses like +1).
namespace {

// The remainder keeps the sign of the sum, so the result is -1, 0 or 1. With f = 1, the point
// (0.25, 0.31) has indexes 2 and 3 and parity 1; with f = -1 they are -3 and -4, giving -1.
qint64 tileParity(double f, double tx, double ty)
{
    return (tileIndex(f * tx * 10.0) + tileIndex(f * ty * 10.0)) % 2;
}

// Adding or subtracting π flips the sine: when an even tile peaks at 1 × gain × amplitude, an odd
// one is at 0.
double tileValue(qint64 parity, double amplitude, const FieldTime &ft)
{
    return ft.gain * amplitude * (0.5 + 0.5 * std::sin(3.0 * ft.t + double(parity) * M_PI + ft.phase));
}

} // namespace

double TilesAnimation::value(double x, double y, const FieldTime &ft, Space space) const
{
    // Volume coordinates run over -1..1 and are moved to the picture's 0..1, so both spaces show
    // the same tiles: -0.5 becomes 0.25.
    const double tx = space == Space::Picture ? x : (x + 1.0) * 0.5;
    const double ty = space == Space::Picture ? y : (y + 1.0) * 0.5;
    return tileValue(tileParity(m_settings.frequency, tx, ty), m_settings.amplitude, ft);
}
ILO_KINETIC_FIELD_CONSTRUCTOR(TilesAnimation)

// Every tile has one of three values, worked out once per frame as in the picture.
void TilesAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                    double time, const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const double f = m_settings.frequency;
    // Ordered by parity -1, 0, 1, so that parity + 1 is the index; the lookup below relies on this
    // order.
    const double levels[3] = {tileValue(-1, m_settings.amplitude, ft),
                              tileValue(0, m_settings.amplitude, ft),
                              tileValue(1, m_settings.amplitude, ft)};
    kinetic::renderFieldVolume(positions, colors, int(m_settings.direction),
                               [&](double u, double w) {
                                   return levels[tileParity(f, (u + 1.0) * 0.5, (w + 1.0) * 0.5)
                                                 + 1];
                               });
}

// Every tile has one of three values (parity 0, 1 or -1), computed once per frame; a column's
// and a row's tile index are worked out once each, not once per pixel.
QImage TilesAnimation::renderFrame(QSize size, double time, double scale,
                                   const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const double f = m_settings.frequency;
    const double levels[3] = {tileValue(-1, m_settings.amplitude, ft),
                              tileValue(0, m_settings.amplitude, ft),
                              tileValue(1, m_settings.amplitude, ft)};
    // Must stay the same scaling as in tileParity, or picture and volume would show different
    // boards. Corner coordinates are already 0..1 and need no shift.
    const auto index = [f](double t) { return tileIndex(f * t * 10.0); };
    return kinetic::renderSplitFieldFrame(
        size, scale, m_settings.lowColor, m_settings.highColor, Coords::Corner, index, index,
        [&](qint64 column, qint64 row) { return levels[(column + row) % 2 + 1]; });
}

PendulumWaveAnimation::PendulumWaveAnimation(const PendulumWaveSettings &settings)
    : m_settings(settings)
{
}

QImage PendulumWaveAnimation::renderFrame(QSize size, double time, double scale,
                                          const AudioFrameData &audio)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the background goes in before the early return for a
    // count of 0 or less.
    image.fill(m_settings.lowColor);
    const int n = std::min(m_settings.numPendulums, kinetic::kMaxObjects);
    if (n <= 0)
        return image;

    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double width = size.width();
    const double height = size.height();
    // n balls leave n + 1 gaps, including one at each edge: 5 balls over 600 pixels stand at 100,
    // 200, up to 500.
    const double spacing = width / (double(n) + 1.0);

    const QColor stringColor = IAnimation::kineticShadeColor(
        m_settings.lowColor, m_settings.highColor, 100, kinetic::byteOf(100.0 * scale));
    QPen stringPen(stringColor, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    QColor ballColor = m_settings.highColor;
    // The gain limit of 2 matters for a scale below 0.5, as levelOf saturates otherwise: scale
    // 0.25 gives at most 127.
    ballColor.setAlpha(kinetic::levelOf(std::min(ft.gain, 2.0), scale));
    // The inner max keeps the upper bound at or above the lower one, which std::clamp requires: at
    // width 1, 0.45 would fall below 0.5.
    const double diameter = std::clamp(m_settings.ballSize * std::min(0.4 * spacing, 20.0), 0.5,
                                       std::max(0.5, 0.45 * width));

    for (int i = 0; i < n; ++i) {
        const double angle = pendulumAngle(i, n, ft.t, ft.phase);
        const double x = (i + 1) * spacing;
        const double y = height / 2.0 + 0.4 * height * std::sin(angle);
        // Time or audio that is not finite ends up in y; such a pendulum is left out instead of
        // being handed to the painter.
        if (!std::isfinite(y))
            continue;
        // Pen and brush are set again in each pass because the ball changes both. The string comes
        // first so that the ball covers its end.
        painter.setPen(stringPen);
        painter.setBrush(Qt::NoBrush);
        // A string is a tall fill: drawn in bands, it stays out of Qt's thread pool.
        const QPointF pivot(x, height / 2.0);
        const QPointF bob(x, y);
        // A bob above the pivot gives a negative height, hence normalized(); the margin of 3
        // leaves room for the pen's width and caps.
        anim::paintInRowBands(painter, QRectF(pivot, bob).normalized().adjusted(-3, -3, 3, 3),
                              size, anim::bandRowsFor(0.0),
                              [&] { painter.drawLine(pivot, bob); });
        painter.setPen(Qt::NoPen);
        painter.setBrush(ballColor);
        painter.drawEllipse(QPointF(x, y), diameter / 2.0, diameter / 2.0);
    }
    return image;
}

void PendulumWaveAnimation::render3DVolume(const QList<QVector3D> &positions,
                                           QList<QColor> &colors, double time,
                                           const AudioFrameData &audio)
{
    if (!kinetic::beginVolume(positions, colors))
        return;
    const int n = std::min(m_settings.numPendulums, kinetic::kMaxObjects);
    if (n <= 0) {
        // The list may still hold an earlier frame's colours, so every entry is overwritten with
        // black.
        std::fill(colors.begin(), colors.end(), kinetic::greyColor(0));
        return;
    }
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const kinetic::Box box = kinetic::boundingBox(positions);
    const QVector3D extents = kinetic::paintedExtents(box);
    // Uses the real box, not the raised extents, so the balls of a flat installation lie in its
    // own plane.
    const float midZ = box.min.z() + (box.max.z() - box.min.z()) / 2.0f;

    QList<QVector3D> balls;
    balls.reserve(n);
    for (int i = 0; i < n; ++i) {
        const double angle = pendulumAngle(i, n, ft.t, ft.phase);
        // Balls sit at the centres of n equal cells: 4 balls over an extent of 8 stand at 1, 3, 5
        // and 7 from the minimum.
        balls.append(QVector3D(float(box.min.x() + extents.x() * (i + 0.5) / n),
                               float(box.min.y() + extents.y() * (0.5 + 0.4 * std::sin(angle))),
                               midZ));
    }
    const float ballSize = float(m_settings.ballSize);
    const float reachX = extents.x() / float(n);
    const float reachY = 0.1f * extents.y();
    // The radius is ballSize times the diagonal of one cell width by a tenth of the height.
    // Extents of 10 × 10, 5 balls and size 1 give 4 + 1 = 5, a radius of about 2.24.
    const float reach2 = ballSize * ballSize * (reachX * reachX + reachY * reachY);

    // The saturating sum of the balls' levels does not depend on their order.
    const QVector3D *ballAt = balls.constData();
    const auto sum = [&](const QVector3D &position, const int *begin, const int *end) {
        int grey = 0;
        for (const int *item = begin; item != end; ++item) {
            const float d2 = (position - ballAt[*item]).lengthSquared();
            if (d2 < reach2) {
                // Fades linearly in the squared distance: at half of reach2 and gain 1 a ball adds
                // level 127. Two such balls give 254 and a third saturates at 255, the last index
                // greyOf accepts.
                const double intensity = std::min(1.0, ft.gain * (1.0 - double(d2 / reach2)));
                grey = std::min(255, grey + kinetic::levelOf(intensity));
            }
        }
        return kinetic::greyOf(grey);
    };
    // The search radius is the root of the limit that sum tests, so the two must change together.
    volume::renderNearObjects(positions, colors, box, balls, std::sqrt(double(reach2)), sum);
}

} // namespace ilo
