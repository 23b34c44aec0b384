/*
 * Shows a cone-shaped spiral line with drifting flakes, as colours for positions in space or as a
 * flat picture. buildModel() turns settings, box, time and audio levels into spiral points, flake
 * centres, a line radius and a line colour, and both render methods take their geometry from it.
 * render3DVolume() measures distances to these shapes, through a CellGrid where it can, and lets
 * the line win over a flake. renderFrame() projects the model from a fixed cube and paints the
 * flakes last, so there they cover the line. The flakes' random draws are kept between calls
 * behind a mutex.
 */
#include "helixsnakeanimation.h"

#include "cellgrid.h"
#include "volumeframe.h"

#include "animation/raster/areafill.h"
#include "animation/raster/capsulepainter.h"
#include "animation/raster/discpainter.h"
#include "animation/kinetic/kineticframe.h"
#include "animation/seededrandom.h"

#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QtMath>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace ilo {

namespace {

constexpr int kSegments = 150;
constexpr int kMaxFlakes = 10000;

// The radius shrinks evenly from full at z = 0 to nothing at z = height, which makes a cone. With
// height 100, radius 40 and 5 turns, z = 50 gives radius 20 after two and a half turns. A height
// that is zero, negative or not a number gives the origin, as the divisions below need a positive
// one.
QVector3D getPointOnSpiral(double height, double radius, double turns, double z, double phase)
{
    if (!(height > 0.0))
        return QVector3D();
    const double angle = 2.0 * M_PI * turns * z / height + phase;
    const double r = (height - z) / height * radius;
    return QVector3D(float(r * std::cos(angle)), float(r * std::sin(angle)), float(z));
}

// The result is squared, so callers compare it with a squared radius and need no root. Clamping t
// to 0..1 measures to the nearer end when the point lies beyond the segment: for (0, 0, 0) to (10,
// 0, 0) the point (13, 4, 0) has t = 1.3, taken as 1, which gives 9 + 16 = 25.
double distSqPointToSegment(const QVector3D &p, const QVector3D &a, const QVector3D &b)
{
    const QVector3D d = b - a;
    const float length2 = d.lengthSquared();
    // Two equal ends leave no direction to project on and would divide by zero below.
    if (length2 == 0.0f)
        return double((p - a).lengthSquared());
    const float t = std::clamp(QVector3D::dotProduct(p - a, d) / length2, 0.0f, 1.0f);
    return double((p - (a + t * d)).lengthSquared());
}

// A flake's three draws from the generator seeded with its number.
using FlakeDraw = std::array<double, 3>;

// The draws of the first `count` flakes: the same every frame, so worked out once (their
// generators seeded all at once) and shared by every thread; a larger count extends them.
std::shared_ptr<const std::vector<FlakeDraw>> flakeDraws(int count)
{
    static QMutex mutex;
    static std::shared_ptr<const std::vector<FlakeDraw>> kept;
    // Held during the drawing too, so a second thread waits for the list instead of working it out
    // again.
    QMutexLocker locker(&mutex);
    if (kept && int(kept->size()) >= count)
        return kept;
    std::vector<quint32> seeds(static_cast<size_t>(count));
    // The seed is the flake's number alone, so a longer list begins with the same flakes as a
    // shorter one.
    for (int j = 0; j < count; ++j)
        seeds[size_t(j)] = quint32(j) * 1024u;
    std::vector<ilo::SeededRandom> generators = ilo::SeededRandom::of(seeds);
    auto draws = std::make_shared<std::vector<FlakeDraw>>(static_cast<size_t>(count));
    for (int j = 0; j < count; ++j) {
        ilo::SeededRandom &random = generators[size_t(j)];
        for (double &draw : (*draws)[size_t(j)])
            draw = random.generateDouble();
    }
    // Replaces the pointer, not the contents: a caller still reading a shorter list keeps it alive
    // through its own pointer.
    kept = draws;
    return kept;
}

// The spiral, the flakes, the line radius and the line colour of one call, in the frame of a box.
struct HelixModel
{
    QList<QVector3D> spiral;
    QList<QVector3D> flakes;
    double lineRadius = 0.0;
    QColor lineColor;
};

HelixModel buildModel(const HelixSnakeSettings &s, const volume::Box &box, double time,
                      const AudioFrameData &audio)
{
    HelixModel model;
    const double boost = 1.0 + 2.0 * audio.low;
    const int light = kinetic::clampedInt(150.0 * audio.low, 0, 100000);
    const double phase = s.speedFactor * time * 3.0 + s.speedFactor * audio.high * 1.5;

    QColor c = s.lineColor;
    if (s.useRainbow)
        c = QColor::fromHsvF(float(volume::wrapHue(phase * 50.0) / 360.0), 1.0f, 1.0f, 1.0f);
    // The treble switches the lightening on, while its strength comes from the bass: a low level
    // of 0.5 gives lighter(175), and 0 leaves the colour as it is.
    if (audio.high > 0.1)
        c = c.lighter(100 + light);
    if (audio.mid > 0.05 && !s.useRainbow) {
        int h = 0, sat = 0, val = 0, alpha = 0;
        c.getHsv(&h, &sat, &val, &alpha);
        // QColor reports hue -1 for greys; taking it as 0 keeps the sum below from turning
        // negative. A mid level of 0.5 then turns the hue by 50 degrees, so 340 becomes 30.
        h = std::max(h, 0);
        const int turn = kinetic::clampedInt(100.0 * audio.mid, 0, 1000000);
        c.setHsv((h + turn) % 360, sat, val, alpha);
    }
    model.lineColor = c;

    const QVector3D centre = box.centre();
    const QVector3D e = box.perAxisExtents();
    const volume::Basis basis = volume::basisFor(int(s.direction), volume::BasisPreset::Top);
    // The base is the centre of the box face where the cone is widest. The values set here serve
    // every direction without a case below, and case 5 moves only the base because its length is
    // also along z.
    QVector3D base(centre.x(), centre.y(), box.min.z());
    double length = e.z();
    switch (int(s.direction)) {
    case 0:
        base = QVector3D(box.min.x(), centre.y(), centre.z());
        length = e.x();
        break;
    case 1:
        base = QVector3D(box.max.x(), centre.y(), centre.z());
        length = e.x();
        break;
    case 2:
        base = QVector3D(centre.x(), box.min.y(), centre.z());
        length = e.y();
        break;
    case 3:
        base = QVector3D(centre.x(), box.max.y(), centre.z());
        length = e.y();
        break;
    case 5:
        base = QVector3D(centre.x(), centre.y(), box.max.z());
        break;
    default:
        break;
    }

    // Carries the settings over from their own height to the box: a height of 50 in a box of
    // length 100 doubles the radius and the thickness. A height of zero or less leaves them as
    // given.
    const double g = s.height > 0.0 ? length / s.height : 1.0;
    const double radius = s.baseRadius * g;
    model.spiral.reserve(kSegments + 1);
    // One point more than there are segments, 151 for 150. The last has z equal to the length, so
    // it lies on the axis as the tip of the cone.
    for (int i = 0; i <= kSegments; ++i) {
        const double z = double(i) / kSegments * length;
        const QVector3D p = getPointOnSpiral(length, radius, s.turns, z, phase);
        model.spiral.append(base + basis.axis * p.z() + basis.u * p.x() + basis.v * p.y());
    }

    if (s.enableSnow) {
        const int count = std::clamp(s.snowCount, 0, kMaxFlakes);
        model.flakes.reserve(count);
        const std::shared_ptr<const std::vector<FlakeDraw>> draws = flakeDraws(count);
        for (int j = 0; j < count; ++j) {
            const double r1 = (*draws)[size_t(j)][0];
            const double r2 = (*draws)[size_t(j)][1];
            const double r3 = (*draws)[size_t(j)][2];
            const double a = 2.0 * r1 - 1.0;
            const double c2 = 2.0 * r2 - 1.0;
            // With a positive speed factor a flake moves towards the base and, once past it,
            // enters again at the far end. A draw of 0.2 at time 2 with speed factor 1 gives -0.4,
            // which wraps to 0.6 of the length.
            double f = std::fmod(r3 - time * 0.3 * s.speedFactor, 1.0);
            if (f < 0.0)
                f += 1.0;
            model.flakes.append(base + basis.axis * float(f * length) + basis.u * float(a * radius)
                                + basis.v * float(c2 * radius));
        }
    }
    // The floor of half a percent of the length, 0.5 for a length of 100, holds even when the
    // thickness is 0.
    model.lineRadius = std::max(s.thickness * g * boost, 0.005 * length);
    return model;
}

} // namespace

HelixSnakeAnimation::HelixSnakeAnimation(const HelixSnakeSettings &settings)
    : m_settings(settings)
{
}

void HelixSnakeAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                         double time, const AudioFrameData &audio)
{
    if (!volume::beginVolume(positions, colors, m_settings.backgroundColor))
        return;
    const HelixModel model = buildModel(m_settings, volume::Box::of(positions), time, audio);
    const double line2 = model.lineRadius * model.lineRadius;
    const double flake2 = (0.5 * model.lineRadius) * (0.5 * model.lineRadius);

    // Boxes around the segments, widened a little beyond the line radius: a position outside a
    // box is certainly farther than the radius from that segment and skips the exact test.
    const float margin = float(model.lineRadius * 1.01 + 1e-6);
    QList<QVector3D> boxMin;
    QList<QVector3D> boxMax;
    for (int s = 0; s < kSegments; ++s) {
        const QVector3D &a = model.spiral[s];
        const QVector3D &b = model.spiral[s + 1];
        boxMin.append(QVector3D(std::min(a.x(), b.x()) - margin, std::min(a.y(), b.y()) - margin,
                                std::min(a.z(), b.z()) - margin));
        boxMax.append(QVector3D(std::max(a.x(), b.x()) + margin, std::max(a.y(), b.y()) + margin,
                                std::max(a.z(), b.z()) + margin));
    }
    const auto outside = [](const QVector3D &p, const QVector3D &lo, const QVector3D &hi) {
        return p.x() < lo.x() || p.y() < lo.y() || p.z() < lo.z() || p.x() > hi.x()
               || p.y() > hi.y() || p.z() > hi.z();
    };

    QColor *out = colors.data();
    const QColor lineColor = model.lineColor;
    const QColor snowColor = m_settings.snowColor;
    // With a margin that is not finite the boxes say nothing, so the box check is skipped and the
    // exact distance decides. The lists are read through as_const because the operator[] of a
    // non-const QList may detach.
    const auto onLine = [&](const QVector3D &p, int s) {
        return !(std::isfinite(margin)
                 && outside(p, std::as_const(boxMin)[s], std::as_const(boxMax)[s]))
               && distSqPointToSegment(p, model.spiral[s], model.spiral[s + 1]) < line2;
    };
    const auto onFlake = [&](const QVector3D &p, const QVector3D &flake) {
        return double((p - flake).lengthSquared()) < flake2;
    };

    // The segments (items 0 .. kSegments - 1) and flakes (after them) in a grid: a position
    // tests only those of its cell, segments first as before. A flake's box is its sphere's,
    // widened for rounding.
    if (std::isfinite(margin) && std::isfinite(flake2)
        && volume::allFinite(positions.constData(), positions.size())) {
        const volume::Box box = volume::Box::of(positions);
        volume::CellGrid grid(box.min, box.max, 64);
        std::vector<volume::CellGrid::ItemBox> boxes;
        boxes.reserve(size_t(kSegments + model.flakes.size()));
        // The order of adding fixes the item numbers: the lookup below reads item 153 as flake 3,
        // so all segments must go in before the first flake.
        for (int s = 0; s < kSegments; ++s)
            boxes.push_back({boxMin[s], boxMax[s]});
        for (const QVector3D &flake : model.flakes) {
            const float reach = volume::widenedRadius(std::sqrt(flake2), flake);
            boxes.push_back({flake - QVector3D(reach, reach, reach),
                             flake + QVector3D(reach, reach, reach)});
        }
        if (grid.build(boxes)) {
            kinetic::forEachIndex(positions.size(), [&](int i) {
                const QVector3D &p = positions[i];
                const int cell = grid.cellOf(p);
                for (const int *item = grid.itemsBegin(cell); item != grid.itemsEnd(cell); ++item) {
                    if (*item < kSegments) {
                        if (onLine(p, *item)) {
                            out[i] = lineColor;
                            return;
                        }
                    } else if (onFlake(p, model.flakes[*item - kSegments])) {
                        out[i] = snowColor;
                        return;
                    }
                }
            });
            return;
        }
    }

    // The same tests over everything, for when the grid cannot be used. Segments must come before
    // flakes here as well, or a position inside both would change colour depending on the way
    // taken.
    kinetic::forEachIndex(positions.size(), [&](int i) {
        const QVector3D &p = positions[i];
        for (int s = 0; s < kSegments; ++s) {
            if (onLine(p, s)) {
                out[i] = lineColor;
                return;
            }
        }
        for (const QVector3D &flake : model.flakes) {
            if (onFlake(p, flake)) {
                out[i] = snowColor;
                return;
            }
        }
    });
}

QImage HelixSnakeAnimation::renderFrame(QSize size, double time, double scale,
                                        const AudioFrameData &audio)
{
    QImage image = volume::viewBackground(size, m_settings.backgroundColor, scale);
    if (image.isNull())
        return image;
    // A fixed cube of side 100. The projection takes 50 off each coordinate to centre it, and k
    // makes one unit 5 pixels at a picture height of 600.
    const volume::Box box{QVector3D(0, 0, 0), QVector3D(100, 100, 100)};
    const HelixModel model = buildModel(m_settings, box, time, audio);
    const double k = size.height() / 120.0;
    const auto project = [&](const QVector3D &p) {
        return volume::isoProject(p.x() - 50.0, p.y() - 50.0, p.z() - 50.0, size, k);
    };

    // The round-capped segments and the flakes go straight into the pixels, one at a time as
    // the painter would blend them; QPainter takes over only for shapes too far out for that.
    CapsulePainter direct(image);
    // Opened by the first shape that needs it and then kept, so a picture drawn entirely by the
    // direct routines starts no painter.
    std::optional<QPainter> painter;
    const auto fallback = [&]() -> QPainter & {
        if (!painter) {
            painter.emplace(&image);
            painter->setRenderHint(QPainter::Antialiasing, true);
        }
        return *painter;
    };
    // At 5 pixels per unit a line radius of 1 gives a width of 5, which can go to capsules of
    // radius 2.5, while a radius of 0.5 gives a width of 2.5 and goes to the painter.
    const double penWidth = std::max(1.5, model.lineRadius * k);
    if (std::isfinite(penWidth)) {
        const QColor lineColour = volume::withAlphaF(model.lineColor, scale);
        const QRgb line = DiscPainter::premultipliedOf(lineColour);
        QPointF from = project(model.spiral[0]);
        for (int i = 1; i <= kSegments; ++i) {
            const QPointF to = project(model.spiral[i]);
            // Caps of under a pixel and a half are left to the painter (only on small
            // pictures, where it is cheap): their rims bend too much to be taken as straight.
            if (penWidth >= 3.0 && CapsulePainter::drawable(from, to, 0.5 * penWidth)) {
                direct.addCapsule(from, to, 0.5 * penWidth, line,
                                  CapsulePainter::Mode::SourceOver);
            } else {
                QPainter &p = fallback();
                p.setPen(QPen(lineColour, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.drawLine(from, to);
            }
            from = to;
        }
    }
    if (!model.flakes.isEmpty() && std::isfinite(penWidth)) {
        const QColor snowColour = volume::withAlphaF(m_settings.snowColor, scale);
        const QRgb snow = DiscPainter::premultipliedOf(snowColour);
        // Filled as the raster engine fills their outlines.
        AreaFill flakes(image);
        // Each flake is blended before the next one is added, so overlapping flakes layer as
        // separate shapes. One whose projected centre is not finite is left out.
        for (const QVector3D &flake : model.flakes) {
            const QPointF centre = project(flake);
            if (!std::isfinite(centre.x()) || !std::isfinite(centre.y()))
                continue;
            const double r = 0.5 * penWidth;
            // A capsule whose two ends coincide is a disc, so the check used for the segments
            // serves the flakes too.
            if (CapsulePainter::drawable(centre, centre, r)) {
                if (flakes.addEllipse(QRectF(centre.x() - r, centre.y() - r, 2.0 * r, 2.0 * r)))
                    flakes.blend(snow, AreaFill::Mode::SourceOver);
            } else {
                QPainter &p = fallback();
                p.setPen(Qt::NoPen);
                p.setBrush(snowColour);
                p.drawEllipse(centre, 0.5 * penWidth, 0.5 * penWidth);
            }
        }
    }
    return image;
}

} // namespace ilo
