/*
 * Colours each position from the first drop whose trail holds it, and draws drops as fading lines
 * for the flat view. buildDrops() works out every drop afresh from its number, the time, the
 * settings and the audio levels, so no drop state is carried between frames. render3DVolume()
 * works in a frame centred on the box with its third coordinate along the fall, and looks drops up
 * in a CellGrid or, failing that, tests them all with the same paint step. renderFrame() uses a
 * fixed cube of side 100 instead.
 */
#include "cyberrainanimation.h"

#include "cellgrid.h"
#include "volumeframe.h"

#include "animation/kinetic/kineticframe.h"
#include "animation/seededrandom.h"

#include <QLinearGradient>

#include <vector>

namespace ilo {

namespace {

constexpr int kMaxDrops = 10000;

struct Drop
{
    double a = 0.0; // along u
    double b = 0.0; // along v
    double c = 0.0; // the head along the axis
    bool glitch = false;
};

// The drops for extents e1 (u), e2 (v) and e3 (axis). A box without depth along the axis lets the
// drops fall through a virtual depth of `fallDepth` instead, so that they cross its plane.
std::vector<Drop> buildDrops(const CyberRainSettings &s, double e1, double e2, double e3,
                             double fallDepth, double time, const AudioFrameData &audio)
{
    const int count = kinetic::clampedInt(60.0 * s.dropDensity, 0, kMaxDrops);
    // Advances by 15 per unit of time, so time 2.0 gives 30; the glitch choices below hold until
    // it changes.
    const quint32 tick = quint32(qint64(kinetic::clampedInt(15.0 * time, -2000000000, 2000000000)));
    const double boost = 1.0 + 1.5 * audio.low;
    const double depth = e3 > 0.0 ? e3 : fallDepth;
    std::vector<Drop> drops;
    drops.reserve(count);
    for (int i = 0; i < count; ++i) {
        // The seed depends only on the drop's number, so the four draws repeat in every frame and
        // a drop keeps its column and speed. Taking the draws in another order would move the
        // drops.
        SeededRandom random(quint32(i) * 1024u);
        const double r1 = random.generateDouble();
        const double r2 = random.generateDouble();
        const double r3 = random.generateDouble();
        const double r4 = random.generateDouble();
        Drop drop;
        drop.a = (r1 - 0.5) * e1;
        drop.b = (r2 - 0.5) * e2;
        const double start = (r3 - 0.5) * depth;
        const double speed = 0.3 + 0.7 * r4;
        if (audio.high > 0.6) {
            // A second generator lets the tick change the glitch choice without disturbing the
            // column, start and speed.
            SeededRandom glitch(quint32(i) * 1024u + tick);
            drop.glitch = glitch.generateDouble() < 0.05;
        }
        const double fall = s.speedFactor * time * speed * 60.0 * boost;
        // Wraps the head into the depth, measured from the lower face. With depth 100, start 20
        // and fall 90 this gives -20, which becomes 80, and then a head at 30 once centred again.
        double head = std::fmod(start - fall + depth / 2.0, depth);
        if (head < 0.0)
            head += depth;
        drop.c = head - depth / 2.0;
        drops.push_back(drop);
    }
    return drops;
}

QColor dropColor(const CyberRainSettings &s, const Drop &drop, double hue)
{
    if (drop.glitch)
        return s.glitchColor;
    QColor color = s.rainColor;
    if (s.useRandomColors)
        color.setHsv(int(volume::wrapHue(hue)), 255, 255, 255);
    return color;
}

} // namespace

CyberRainAnimation::CyberRainAnimation(const CyberRainSettings &settings) : m_settings(settings) {}

void CyberRainAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                        double time, const AudioFrameData &audio)
{
    if (!volume::beginVolume(positions, colors, m_settings.backgroundColor))
        return;
    const volume::Box box = volume::Box::of(positions);
    const QVector3D centre = box.centre();
    const QVector3D e = box.rawExtents();
    const int direction = int(m_settings.direction);
    const volume::Basis basis = volume::basisFor(direction, volume::BasisPreset::Zero);
    double e1 = e.x();
    double e2 = e.y();
    double e3 = e.z();
    // The extents are put in the order u, v, axis: e3 is the one along the fall, which is x for
    // directions 0 and 1, y for 2 and 3, and z otherwise.
    if (direction == 0 || direction == 1) {
        e1 = e.y();
        e2 = e.z();
        e3 = e.x();
    } else if (direction == 2 || direction == 3) {
        e1 = e.x();
        e2 = e.z();
        e3 = e.y();
    }
    double largest = std::max({e1, e2, e3});
    // A box smaller than one unit on every axis gets a virtual cube of side 100. The comparison is
    // negated so that a largest extent that is not a number ends up here too.
    if (!(largest >= 1.0)) {
        e1 = e2 = e3 = largest = 100.0;
    }
    // With a largest extent of 200 and a trail length of 3 the trail is 60 long and the half width
    // is 3.
    const double trail = std::max(1.0, largest / 10.0 * m_settings.trailLength);
    const double halfWidth = std::max(1.5, 0.015 * largest);
    const double hueTime = m_settings.useRandomColors ? m_settings.speedFactor * time * 30.0 : 0.0;
    const std::vector<Drop> drops = buildDrops(m_settings, e1, e2, e3, largest, time, audio);

    QColor *out = colors.data();
    const auto local = [&](const QVector3D &p) {
        const QVector3D d = p - centre;
        return QVector3D(QVector3D::dotProduct(d, basis.u), QVector3D::dotProduct(d, basis.v),
                         QVector3D::dotProduct(d, basis.axis));
    };
    // The first drop (in drop order) whose trail holds the position colours it.
    const auto paint = [&](int i, const QVector3D &l, const Drop &drop) {
        const double du = l.x();
        const double dv = l.y();
        const double da = l.z();
        if (!(std::abs(du - drop.a) < halfWidth && std::abs(dv - drop.b) < halfWidth))
            return false;
        // With a positive speed factor the head moves towards smaller values, so the trail lies on
        // the positive side. The lit part also reaches half a width ahead of the head.
        const double along = da - drop.c;
        if (!(along > -halfWidth && along < trail))
            return false;
        const double fade = 1.0 - std::max(0.0, along) / trail;
        // Cubing gathers the light at the head: halfway up the trail 0.5 becomes 0.125. Ahead of
        // the head the fade stays at 1.
        const double intensity = fade * fade * fade;
        out[i] = volume::withAlphaF(dropColor(m_settings, drop, 2.0 * da + hueTime),
                                    intensity * (1.0 + audio.low));
        return true;
    };

    // The drops' trails as boxes in the frame of the basis, in a grid over the positions in
    // that frame: a position tests only the drops of its cell, still in drop order.
    if (std::isfinite(trail) && std::isfinite(halfWidth)
        && volume::allFinite(positions.constData(), positions.size())) {
        QVector3D lo = local(positions.first());
        QVector3D hi = lo;
        for (const QVector3D &p : positions) {
            const QVector3D l = local(p);
            for (int axis = 0; axis < 3; ++axis) {
                lo[axis] = std::min(lo[axis], l[axis]);
                hi[axis] = std::max(hi[axis], l[axis]);
            }
        }
        // The boxes hold floats while paint() compares doubles, so each side moves outward before
        // it is rounded; otherwise a position at the edge of a trail could miss its drop. A span
        // from -1.5 to 1.5 grows by about 0.0003 on each side.
        const auto outward = [](double from, double to, float &lo, float &hi) {
            const double margin = 1e-4 * (to - from) + 1e-6 * (1.0 + std::abs(from) + std::abs(to));
            lo = float(from - margin);
            hi = float(to + margin);
        };
        std::vector<volume::CellGrid::ItemBox> boxes;
        boxes.reserve(drops.size());
        for (const Drop &drop : drops) {
            volume::CellGrid::ItemBox item;
            outward(drop.a - halfWidth, drop.a + halfWidth, item.lo[0], item.hi[0]);
            outward(drop.b - halfWidth, drop.b + halfWidth, item.lo[1], item.hi[1]);
            outward(drop.c - halfWidth, drop.c + trail, item.lo[2], item.hi[2]);
            boxes.push_back(item);
        }
        volume::CellGrid grid(lo, hi, 64);
        if (grid.build(boxes)) {
            kinetic::forEachIndex(positions.size(), [&](int i) {
                const QVector3D l = local(positions[i]);
                const int cell = grid.cellOf(l);
                for (const int *item = grid.itemsBegin(cell); item != grid.itemsEnd(cell); ++item)
                    if (paint(i, l, drops[size_t(*item)]))
                        return;
            });
            return;
        }
    }

    // Reached when a value is not finite or the grid would need too many entries. The drop order
    // is the same as in the cell lists, so the same drop wins.
    kinetic::forEachIndex(positions.size(), [&](int i) {
        const QVector3D l = local(positions[i]);
        for (const Drop &drop : drops)
            if (paint(i, l, drop))
                return;
    });
}

QImage CyberRainAnimation::renderFrame(QSize size, double time, double scale,
                                       const AudioFrameData &audio)
{
    QImage image = volume::viewBackground(size, m_settings.backgroundColor, scale);
    if (image.isNull())
        return image;
    // Matches the volume's trail formula for a largest extent of 100, the side of the cube used
    // here.
    const double trail = std::max(1.0, 10.0 * m_settings.trailLength);
    const double k = size.height() / 150.0;
    const std::vector<Drop> drops = buildDrops(m_settings, 100.0, 100.0, 100.0, 100.0, time, audio);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Lines are painted in drop order and blend over each other, unlike in the volume, where one
    // drop alone colours a position.
    for (const Drop &drop : drops) {
        const QPointF head = volume::isoProject(drop.a, drop.b, drop.c, size, k);
        const QPointF end = volume::isoProject(drop.a, drop.b, drop.c + trail, size, k);
        const QColor color = dropColor(m_settings, drop, time * 30.0 + 2.0 * drop.c);
        QLinearGradient gradient(head, end);
        gradient.setColorAt(0.0, volume::withAlphaF(color, scale));
        gradient.setColorAt(1.0, volume::withAlphaF(color, 0.0));
        painter.setPen(QPen(QBrush(gradient), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        painter.drawLine(head, end);
    }
    return image;
}

} // namespace ilo
