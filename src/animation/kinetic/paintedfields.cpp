/*
 * Paints three moving looks, each as a flat image and as grey levels for a list of volume
 * positions: drifting dots, dots displaced by moving wells, and a harmonograph curve. Object
 * positions are computed afresh from settings, time and audio on each call, so nothing carries
 * over from one frame to the next. The flat path fills a background, stops if that image is null,
 * then draws over it. The volume path must pass beginVolume first, then places its objects inside
 * the bounding box and lights the positions close to them through a cell search.
 */
#include "paintedfields.h"

#include "animation/raster/areafill.h"
#include "animation/volume/cellgrid.h"
#include "animation/volume/nearpoints.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QtMath>

#include <array>

namespace ilo {

using kinetic::FieldTime;

namespace {

// Phases and rates of one flow-field particle: px, py, sx, sy.
std::array<double, 4> particleParams(int i)
{
    // Multiplying the index by non-integer constants and wrapping scatters neighbouring particles
    // without a random generator, so a particle keeps its path from frame to frame. Particle 1
    // gets px = 3.883; particle 2 gets 7.766 - 2π = 1.483. Both rates stay from 0.8 up to just
    // under 1.4.
    return {std::fmod(i * 1.6180339887 * 2.3999, 2.0 * M_PI),
            std::fmod(i * 1.6180339887 * 1.7321, 2.0 * M_PI), std::fmod(i * 0.03713, 0.6) + 0.8,
            std::fmod(i * 0.05179, 0.6) + 0.8};
}

int flowParticleCount(int numParticles)
{
    // One dot is made per three configured particles. The lower bound matters for small settings:
    // 2 / 3 is 0 in integer division, and still gives one dot.
    return std::clamp(numParticles / 3, 1, kinetic::kMaxObjects);
}

// A painted frame: lowColor everywhere and an antialiasing painter (null for an empty size).
QImage paintedBackground(QSize size, const QColor &lowColor)
{
    // The null image is the callers' signal to return before a painter is opened on it.
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the fill must come before anything is blended on
    // top.
    image.fill(lowColor);
    return image;
}

// The pull of every well on a resting point P, in pixels or units: Σ (well - P) / d × k / d².
template <typename Vec>
Vec wellPull(const Vec &rest, const QList<Vec> &wells, double strength)
{
    Vec pull;
    for (const Vec &well : wells) {
        const Vec delta = well - rest;
        // The floor of 1 prevents a division by zero when a point sits on a well; delta is then
        // zero too, so that well adds nothing.
        const double d = std::max(1.0, double(delta.length()));
        // One d normalises delta and the other two give the inverse-square fall-off. With strength
        // 1000, a well 10 away pulls by 10 × 1000 / 1000 = 10, and one 100 away by only 0.1.
        pull += delta * float(strength / (d * d * d));
    }
    return pull;
}

} // namespace

FlowFieldAnimation::FlowFieldAnimation(const FlowFieldSettings &settings) : m_settings(settings) {}

QImage FlowFieldAnimation::renderFrame(QSize size, double time, double scale,
                                       const AudioFrameData &audio)
{
    QImage image = paintedBackground(size, m_settings.lowColor);
    if (image.isNull())
        return image;
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    // This clock follows time and the speed setting alone; audio can reach the motion only through
    // ft.phase.
    const double tau = 0.4 * m_settings.speedFactor * time;
    const double width = size.width();
    const double height = size.height();
    QColor color = m_settings.highColor;
    // All dots share one alpha, so where translucent dots overlap the colour builds up.
    color.setAlpha(kinetic::levelOf(std::min(ft.gain, 2.0), scale));

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const int n = flowParticleCount(m_settings.numParticles);
    for (int i = 0; i < n; ++i) {
        const auto [px, py, sx, sy] = particleParams(i);
        // Centres swing 46% of the width to either side of the middle: in a 200 pixel wide image x
        // stays between 8 and 192. A dot's rim may still cross the edge.
        const double x = 0.5 * width + 0.46 * width * std::sin(sx * tau + px + ft.phase);
        const double y = 0.5 * height + 0.46 * height * std::sin(sy * tau + py + ft.phase);
        // The radius breathes between 5 and 13 pixels before ballSize scales it. The inner max
        // keeps the upper bound from dropping below 0.5 in a very narrow image, because std::clamp
        // needs ordered bounds.
        const double radius
            = std::clamp((5.0 + 8.0 * (0.5 * std::sin(1.3 * tau + px + ft.phase) + 0.5))
                             * m_settings.ballSize,
                         0.5, std::max(0.5, 0.4 * width));
        // Clamping does not remove a NaN, so the radius is tested along with the centre.
        if (std::isfinite(x) && std::isfinite(y) && std::isfinite(radius))
            painter.drawEllipse(QPointF(x, y), radius, radius);
    }
    return image;
}

void FlowFieldAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                        double time, const AudioFrameData &audio)
{
    if (!kinetic::beginVolume(positions, colors))
        return;
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const double tau = 0.35 * m_settings.speedFactor * time;
    const kinetic::Box box = kinetic::boundingBox(positions);
    const QVector3D e = kinetic::paintedExtents(box);
    const QVector3D c = box.centre();
    const float radius = float(m_settings.ballSize) * 0.22f * std::max({e.x(), e.y(), e.z()});
    // The squared radius serves both as the cut-off and, through its root, as the search reach, so
    // the two must stay derived from the same value.
    const float radius2 = radius * radius;

    const int n = flowParticleCount(m_settings.numParticles);
    QList<QVector3D> particles;
    particles.reserve(n);
    for (int i = 0; i < n; ++i) {
        const auto [px, py, sx, sy] = particleParams(i);
        // The depth axis gets its own phase and rate in the manner of particleParams; sharing
        // those of x or y would flatten the paths onto a diagonal plane.
        const double pz = std::fmod(i * 1.6180339887 * 3.1415, 2.0 * M_PI);
        const double sz = std::fmod(i * 0.04271, 0.6) + 0.8;
        particles.append(QVector3D(float(c.x() + 0.44 * e.x() * std::sin(sx * tau + px + ft.phase)),
                                   float(c.y() + 0.44 * e.y() * std::sin(sy * tau + py + ft.phase)),
                                   float(c.z() + 0.44 * e.z() * std::sin(sz * tau + pz + ft.phase))));
    }

    // The strongest particle wins. (1 - d² / r²)² never grows with d² below r² (each rounding
    // keeps the order), so the nearest particle within the radius gives the strongest value.
    const std::unique_ptr<volume::CellGrid> grid
        = volume::nearGrid(box.min, box.max, particles, std::sqrt(double(radius2)), positions);
    const volume::CellGroups groups
        = volume::groupByCell(grid.get(), positions, [](const QVector3D &p) { return p; });
    std::vector<float> nearest(size_t(positions.size()));
    volume::nearestInCells(grid.get(), volume::listedPoints(grid.get(), particles), groups,
                           radius2, nearest.data());
    // Taking the pointer once detaches a shared list before the loop; after that an index writes
    // only its own element, so the order of the indices does not matter.
    QColor *out = colors.data();
    kinetic::forEachIndex(positions.size(), [&](int i) {
        double best = 0.0;
        // The entries are squared distances. The strict comparison leaves positions out of reach
        // dark and also keeps a zero radius from reaching the division.
        if (nearest[size_t(i)] < radius2) {
            // At half the radius d² / r² is 0.25, so k is 0.75 and the value 0.5625.
            const double k = 1.0 - double(nearest[size_t(i)]) / double(radius2);
            best = k * k;
        }
        // The faint rim is cut to black before the gain is applied, so a loud passage does not
        // widen the lit area.
        const int grey = best > 0.001 ? kinetic::levelOf(std::min(1.0, ft.gain * best)) : 0;
        out[i] = kinetic::greyOf(grey);
    });
}

GravityWellsAnimation::GravityWellsAnimation(const GravityWellsSettings &settings)
    : m_settings(settings)
{
}

QImage GravityWellsAnimation::renderFrame(QSize size, double time, double scale,
                                          const AudioFrameData &audio)
{
    QImage image = paintedBackground(size, m_settings.lowColor);
    // Only the upper end is limited here; zero and negative counts fall to the test below, which
    // leaves the plain background.
    const int wellCount = std::min(m_settings.numWells, kinetic::kMaxObjects);
    const int particleCount = std::min(m_settings.numParticles, kinetic::kMaxObjects);
    if (image.isNull() || wellCount <= 0 || particleCount <= 0)
        return image;

    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const double tau = ft.t + 0.1 * ft.phase;
    const double width = size.width();
    const double height = size.height();
    QList<QVector2D> wells;
    // The rates grow with k by a different step per axis, so the wells do not move in formation:
    // well 0 runs at 0.5 and 0.4, well 1 at 0.7 on both axes.
    for (int k = 0; k < wellCount; ++k)
        wells.append(QVector2D(float(width / 2 + 0.4 * width * std::sin((0.5 + 0.2 * k) * tau + k)),
                               float(height / 2 + 0.4 * height * std::cos((0.4 + 0.3 * k) * tau + k))));

    QColor color = m_settings.highColor;
    color.setAlpha(kinetic::levelOf(std::min(ft.gain, 2.0), scale));
    const double radius = std::clamp(4.0 * m_settings.ballSize, 0.5, std::max(0.5, 0.25 * width));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    for (int j = 0; j < particleCount; ++j) {
        const QVector2D rest(float(width / 2 + 0.5 * width * std::sin(1.23 * j + 0.2 * tau)),
                             float(height / 2 + 0.5 * height * std::cos(3.21 * j + 0.3 * tau)));
        // The displacement starts from the rest point on each frame; no velocity is integrated. A
        // single well 10 pixels away moves the dot 5 × 10 = 50 pixels, past the well, while one
        // 100 pixels away moves it half a pixel.
        const QVector2D centre = rest + 5.0f * wellPull(rest, wells, 1000.0);
        if (std::isfinite(centre.x()) && std::isfinite(centre.y()) && std::isfinite(radius))
            painter.drawEllipse(centre.toPointF(), radius, radius);
    }
    return image;
}

void GravityWellsAnimation::render3DVolume(const QList<QVector3D> &positions,
                                           QList<QColor> &colors, double time,
                                           const AudioFrameData &audio)
{
    if (!kinetic::beginVolume(positions, colors))
        return;
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const double tau = ft.t + 0.1 * ft.phase;
    const kinetic::Box box = kinetic::boundingBox(positions);
    const QVector3D e = kinetic::paintedExtents(box);
    const QVector3D m = box.min;
    // Zero is allowed through: without wells the pull is zero and the particles show at their rest
    // points, unlike in the flat image.
    const int wellCount = std::clamp(m_settings.numWells, 0, kinetic::kMaxObjects);
    const int particleCount = std::clamp(m_settings.numParticles, 0, kinetic::kMaxObjects);

    QList<QVector3D> wells;
    for (int k = 0; k < wellCount; ++k)
        wells.append(QVector3D(
            float(m.x() + e.x() / 2 + 0.4 * e.x() * std::sin((0.5 + 0.2 * k) * tau + k)),
            float(m.y() + e.y() / 2 + 0.4 * e.y() * std::cos((0.4 + 0.3 * k) * tau + k)),
            float(m.z() + e.z() / 2 + 0.4 * e.z() * std::sin((0.3 + 0.4 * k) * tau + k))));
    QList<QVector3D> particles;
    for (int j = 0; j < particleCount; ++j) {
        const QVector3D rest(float(m.x() + e.x() / 2 + 0.5 * e.x() * std::sin(1.23 * j + 0.2 * tau)),
                             float(m.y() + e.y() / 2 + 0.5 * e.y() * std::cos(3.21 * j + 0.3 * tau)),
                             float(m.z() + e.z() / 2 + 0.5 * e.z() * std::sin(2.13 * j + 0.4 * tau)));
        particles.append(rest + 5.0f * wellPull(rest, wells, 500.0));
    }
    // The ball size follows the x extent alone, so a volume that is narrow in x gets small balls
    // however tall or deep it is.
    const float radius = float(m_settings.ballSize) * 0.1f * e.x();
    const float radius2 = radius * radius;

    // The saturating sum of the particles' levels does not depend on their order.
    const std::unique_ptr<volume::CellGrid> grid
        = volume::nearGrid(box.min, box.max, particles, std::sqrt(double(radius2)), positions);
    const volume::CellGroups groups
        = volume::groupByCell(grid.get(), positions, [](const QVector3D &p) { return p; });
    std::vector<int> levels(size_t(positions.size()));
    volume::fallOffLevelsInCells(grid.get(), volume::listedPoints(grid.get(), particles), groups,
                                 radius2, ft.gain, levels.data());
    QColor *out = colors.data();
    kinetic::forEachIndex(positions.size(), [&](int i) {
        // The cap holds the summed level within the range of an 8-bit colour channel.
        out[i] = kinetic::greyOf(std::min(255, levels[size_t(i)]));
    });
}

HarmonographAnimation::HarmonographAnimation(const HarmonographSettings &settings)
    : m_settings(settings)
{
}

QImage HarmonographAnimation::renderFrame(QSize size, double time, double scale,
                                          const AudioFrameData &audio)
{
    QImage image = paintedBackground(size, m_settings.lowColor);
    if (image.isNull())
        return image;
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const double width = size.width();
    const double height = size.height();
    // Two sines add up on each axis, so the curve reaches at most 2a from the centre. For a 400 by
    // 200 image at gain 1 and amplitude 1, a is 50 and the reach 100, just the half height.
    const double a = ft.gain * std::min(width, height) / 4.0 * m_settings.amplitude;
    const double damping = 0.001;
    // The four phases advance at different speeds, so the figure keeps changing shape instead of
    // only sliding along itself.
    const double a1 = ft.phase + ft.t;
    const double a2 = ft.phase + 1.1 * ft.t;
    const double b1 = ft.phase + 0.9 * ft.t;
    const double b2 = ft.phase + 1.2 * ft.t;

    QPainterPath path;
    for (int i = 0; i < 200; ++i) {
        const double s = 0.1 * i;
        // The decay is slight: s ends at 19.9, where the factor is still about 0.98.
        const double decay = std::exp(-damping * s);
        const double x = a * std::sin(2 * s + a1) * decay + a * std::sin(3 * s + a2) * decay;
        const double y = a * std::sin(s + b1) * decay + a * std::sin(4 * s + b2) * decay;
        const QPointF point(width / 2 + x, height / 2 + y);
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    QColor color = m_settings.highColor;
    // Gain already sets the size of the curve, so it is left out of the alpha.
    color.setAlpha(kinetic::levelOf(1.0, scale));
    if (!std::isfinite(a))
        return image;
    // The pen's outline (as QPainter's stroker makes it for this pen) is filled straight into the
    // pixels: one shape, without the painter's span hand-offs to its worker threads.
    QPainterPathStroker stroker;
    stroker.setWidth(2.0);
    // Square caps and bevel joins on a path of straight lines give an outline of straight edges.
    // The loop below relies on this, since it treats whatever is not a move as a line; round caps
    // or joins would add curve elements.
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::BevelJoin);
    const QPainterPath outline = stroker.createStroke(path);
    // The calls must keep this order: begin with the bounds, add the outline, close it, then
    // blend. If begin refuses, the background is returned as it is.
    AreaFill fill(image);
    if (outline.isEmpty() || !fill.begin(outline.controlPointRect()))
        return image;
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element e = outline.elementAt(i);
        if (e.isMoveTo())
            fill.moveTo(e);
        else
            fill.lineTo(e);
    }
    fill.close();
    // The colour has to be premultiplied to match the image's pixel format.
    fill.blend(AreaFill::premultipliedOf(color), AreaFill::Mode::SourceOver);
    return image;
}

void HarmonographAnimation::render3DVolume(const QList<QVector3D> &positions,
                                           QList<QColor> &colors, double time,
                                           const AudioFrameData &audio)
{
    if (!kinetic::beginVolume(positions, colors))
        return;
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const kinetic::Box box = kinetic::boundingBox(positions);
    const QVector3D e = kinetic::paintedExtents(box);
    const QVector3D centre = box.min + e / 2.0f;
    // The smallest extent sets the amplitude so the curve fits the tightest axis. The sums below
    // have no decay term, unlike the flat curve.
    const double a = ft.gain * std::min({e.x(), e.y(), e.z()}) / 4.0 * m_settings.amplitude;
    const double a1 = ft.phase + ft.t;
    const double a2 = ft.phase + 1.1 * ft.t;
    const double b1 = ft.phase + 0.9 * ft.t;
    const double b2 = ft.phase + 1.2 * ft.t;
    const double c1 = ft.phase + 0.8 * ft.t;
    const double c2 = ft.phase + 1.3 * ft.t;

    QList<QVector3D> curve;
    curve.reserve(150);
    for (int i = 0; i < 150; ++i) {
        const double s = 0.1 * i;
        curve.append(centre
                     + QVector3D(float(a * std::sin(2 * s + a1) + a * std::sin(3 * s + a2)),
                                 float(a * std::sin(s + b1) + a * std::sin(4 * s + b2)),
                                 float(a * std::sin(1.5 * s + c1) + a * std::sin(2.5 * s + c2))));
    }
    // This is a squared distance, matching lengthSquared below: an x extent of 20 gives a reach of
    // 1 and a threshold of 1.
    const float threshold = (0.05f * e.x()) * (0.05f * e.x());
    // The saturating sum of the points' levels does not depend on their order.
    const QVector3D *pointAt = curve.constData();
    // Computes the colour of one position from a range of indices into the curve. Only the sampled
    // points give light, not the segments between them, so the line looks continuous only where
    // samples lie close together.
    const auto sum = [&](const QVector3D &position, const int *begin, const int *end) {
        int grey = 0;
        for (const int *item = begin; item != end; ++item) {
            const float d2 = (position - pointAt[*item]).lengthSquared();
            // The test drops candidates beyond the reach and, being strict, rules out a division
            // by a zero threshold. A point at half the reach contributes levelOf(0.75).
            if (d2 < threshold)
                grey = std::min(255, grey + kinetic::levelOf(1.0 - double(d2) / double(threshold)));
        }
        return kinetic::greyOf(grey);
    };
    volume::renderNearObjects(positions, colors, box, curve, std::sqrt(double(threshold)), sum);
}

} // namespace ilo
