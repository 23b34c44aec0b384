// Line, ring and star pictures drawn straight into the pixels against the QPainter code they
// replace, kept here as the reference: a viewer must not tell them apart. Per frame the mean
// absolute difference per channel stays within 2 levels and at least 99.5 % of the pixels are
// within 12 levels on every channel, at three sizes, several times, with and without audio
// levels. Also the round-shape painter against QPainter's own strokes and fills, shape by shape.

#include <QTest>

#include "animation/animationfactory.h"
#include "animation/basic/basiccolor.h"
#include "animation/basic/circleanimations.h"
#include "animation/basic/stringsanimation.h"
#include "animation/raster/capsulepainter.h"
#include "animation/raster/discpainter.h"
#include "animation/geometric/animationcolour.h"
#include "animation/geometric/crosslineanimation.h"
#include "animation/kinetic/kineticframe.h"
#include "animation/organic/neonhorizonanimation.h"
#include "animation/organic/organiccolor.h"
#include "animation/seededrandom.h"
#include "animation/volume/helixsnakeanimation.h"
#include "animation/volume/volumeframe.h"
#include "core/core.h"
#include "lookalike.h"

#include <QLinearGradient>
#include <QPainter>
#include <QtMath>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using namespace ilo;

namespace {

using namespace lookalike;

// ---------------------------------------------------------------------------------------------
// Rotating Line as it was drawn before: one round-capped line stroked by QPainter.

namespace oldrotating {

using namespace ilo::basic;

// The order matters: the mid level shifts the hue first, the high level then lightens the result,
// and the scale goes into the alpha last. Levels at or below the two thresholds leave the colour
// alone.
QColor audioTint(QColor c, double time, double scale, const AudioFrameData &audio)
{
    if (audio.mid > 0.05)
        c = tintedByMid(c, hueDrift(time), audio.mid);
    if (audio.high > 0.1)
        c = lighterByLevel(c, 150.0, audio.high);
    return withAlphaF(c, scale);
}

QImage render(const RotatingLineSettings &m_settings, QSize size, double time, double scale,
              const AudioFrameData &audio)
{
    // A negative width or height becomes 0 here, which gives a null image and the early return
    // instead of an invalid size.
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(m_settings.bgColor);

    // The angle in degrees, counted as sixty steps a second. With stepAngle 7 and gSpeed 1, one
    // second gives 420 degrees, so turn is 1 and the angle 60 before the high level adds up to ten
    // degrees for a level of 1.
    const double total = time * m_settings.stepAngle * m_settings.gSpeed * 60.0;
    const int turn = floorToInt(total / 360.0);
    const double angle = safeFmod(total, 360.0) + 10.0 * audio.high;

    QColor c = m_settings.linecolor;
    // The turn number is the seed, so a random colour holds for one whole rotation and is the same
    // whenever that rotation is drawn again.
    if (m_settings.randomize)
        c = QColor::fromHsv(seededHue(turn, 1024), 200, 255, 255);
    c = audioTint(c, time, scale, audio);

    const double w = image.width();
    const double h = image.height();
    const double width = m_settings.lineThickness * (1.0 + 1.5 * audio.low);
    // The full diagonal is used to each side of the centre, twice what the corners need, so the
    // round caps stay outside the picture at every angle unless the pen is very wide.
    const double length = std::hypot(w, h);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A width that is not finite falls back to 0, which QPen treats as a cosmetic line one pixel
    // wide, not as no line.
    painter.setPen(QPen(QBrush(c), std::isfinite(width) ? std::max(0.0, width) : 0.0,
                        Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    painter.translate(w / 2.0, h / 2.0);
    painter.rotate(std::isfinite(angle) ? angle : 0.0);
    painter.drawLine(QPointF(-length, 0), QPointF(length, 0));
    return image;
}

} // namespace oldrotating

// ---------------------------------------------------------------------------------------------
// Cross Lines as it was drawn before: four round-capped lines a chevron pair, stroked by QPainter.

namespace oldcross {

using namespace ilo::anim;

// Every moving quantity is worked out from the time passed in; nothing is kept between calls. The
// settings' lengths are multiplied by k, so that the pattern follows the picture's height.
QImage render(const CrossLineSettings &m_settings, QSize size, double rawTime, double scale,
              const AudioFrameData &rawAudio)
{
    QImage image = newFrame(size);
    image.fill(m_settings.bgColor);
    if (image.isNull())
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);
    const double time = saneTime(rawTime);

    const double width = image.width();
    const double height = image.height();
    const double k = heightUnit(image.height(), 500.0);
    double offset = 200.0 * (m_settings.speedFactor * time) * (1.0 + 3.0 * audio.high) * k;
    if (!std::isfinite(offset))
        offset = 0.0;
    // The floor of 10 pixels keeps the divisions by spacing below away from zero and limits how
    // many lines a picture can ask for.
    const double spacing = std::max(m_settings.distBtwLines * k, 10.0);
    const double lineWidth = std::max(m_settings.lnThickness * k * (1.0 + 1.5 * audio.low), 1.0);

    const float halfAngle = float(m_settings.lineAngle) / 2.0f;
    float tangent = std::tan(halfAngle * 3.14159265358979323846f / 180.0f);
    // Without this floor an angle near zero would divide by almost nothing below. A small negative
    // tangent also becomes +0.001, so the sign is not kept there.
    if (std::abs(tangent) < 0.001f)
        tangent = 0.001f;
    // The horizontal distance from a line's outer end to its apex at half height. For lineAngle
    // 100 the half angle is 50 degrees and its tangent about 1.19, so a picture 500 high gives
    // about 210 pixels.
    const float depth = float(height / 2.0) / tangent;
    // An angle above 180 degrees makes the tangent and the depth negative; the distance to cover
    // beyond the picture's sides needs the absolute value.
    const double reach = std::abs(double(depth));

    // The offset is split into a part within one spacing, which moves the lines, and the number of
    // whole spacings, which goes into the colour seed. An offset of 130 with spacing 60 gives
    // phase 10 and firstLine 2.
    const double phase = std::fmod(offset, spacing);
    const double span = 2.0 * reach + width;
    // Two more than the span needs, so that no gap opens at the sides while the phase moves. With
    // reach 210, width 640 and spacing 60 the span is 1060, so 18 + 2 = 20, and the loop runs from
    // -1 to 19.
    const int count = std::min(toInt(std::ceil(span / spacing)) + 2, kMaxObjects);
    const int firstLine = toInt(offset / spacing);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen;
    pen.setWidthF(lineWidth);
    pen.setCapStyle(Qt::RoundCap);

    for (int i = -1; i <= count - 1; ++i) {
        const double p = i * spacing + phase;
        // Added as unsigned numbers because firstLine can be near the largest int after a long
        // time: unsigned addition wraps, where a signed overflow would be undefined.
        const int n = int(quint32(firstLine) + quint32(i));
        QColor colour = m_settings.lnColor;
        if (m_settings.changeColorState) {
            ilo::SeededRandom random(seedOf(n, 456789u));
            colour = QColor::fromHsv(random.bounded(360), 200, 255, 255);
        }
        if (audio.mid > 0.05) {
            int h, s, v, a;
            colour.getHsv(&h, &s, &v, &a);
            colour.setHsv(wrapHue((h + toInt(60.0 * audio.mid)) % 360), s, v, a);
        }
        // QColor::lighter takes a percentage in which 100 changes nothing, hence the 100 added at
        // the end. A high level of 0.5 gives 75 + 100 = 175.
        if (audio.high > 0.1)
            colour = colour.lighter(std::clamp(toInt(150.0 * audio.high), 0, 100000) + 100);
        fadeByScale(colour, scale);
        pen.setColor(colour);
        painter.setPen(pen);

        // Each step draws one chevron from the left and its mirror image from the right. Both are
        // two strokes, from the top and the bottom edge, that meet at an apex at half height.
        const double x1 = p - reach;
        const QPointF leftApex(x1 + depth, height / 2.0);
        painter.drawLine(QPointF(x1, 0.0), leftApex);
        painter.drawLine(QPointF(x1, height), leftApex);
        const double x2 = width - (p - reach);
        const QPointF rightApex(x2 - depth, height / 2.0);
        painter.drawLine(QPointF(x2, 0.0), rightApex);
        painter.drawLine(QPointF(x2, height), rightApex);
    }
    return image;
}

} // namespace oldcross

// ---------------------------------------------------------------------------------------------
// Helix Snake as it was drawn before: its segments and flakes stroked and filled by QPainter.

namespace oldhelix {

constexpr int kSegments = 150;
constexpr int kMaxFlakes = 10000;

// A point on a cone-shaped spiral: the radius falls in a straight line from full at z = 0 to
// nothing at z = height. With height 100 and radius 20, z = 50 gives 10. The negated test also
// catches a NaN height, which would otherwise spread into every point.
QVector3D getPointOnSpiral(double height, double radius, double turns, double z, double phase)
{
    if (!(height > 0.0))
        return QVector3D();
    const double angle = 2.0 * M_PI * turns * z / height + phase;
    const double r = (height - z) / height * radius;
    return QVector3D(float(r * std::cos(angle)), float(r * std::sin(angle)), float(z));
}

// The spiral, the flakes, the line radius and the line colour of one call, in the frame of a box.
struct HelixModel
{
    QList<QVector3D> spiral;
    QList<QVector3D> flakes;
    double lineRadius = 0.0;
    QColor lineColor;
};

// Computes the geometry in box units without drawing anything; render projects it to pixels. The
// same settings, box, time and levels give the same model, as the flakes are seeded by their
// index.
HelixModel buildModel(const HelixSnakeSettings &s, const volume::Box &box, double time,
                      const AudioFrameData &audio)
{
    HelixModel model;
    const double boost = 1.0 + 2.0 * audio.low;
    const int light = kinetic::clampedInt(150.0 * audio.low, 0, 100000);
    // The high level is added to the phase, not multiplied with the time, so a jump in the level
    // turns the spiral by a bounded amount however long the animation has run.
    const double phase = s.speedFactor * time * 3.0 + s.speedFactor * audio.high * 1.5;

    QColor c = s.lineColor;
    // Fifty degrees of hue per unit of phase, so the rainbow moves with the spiral's rotation. The
    // hue shift by the mid level further down is left out in this case.
    if (s.useRainbow)
        c = QColor::fromHsvF(float(volume::wrapHue(phase * 50.0) / 360.0), 1.0f, 1.0f, 1.0f);
    if (audio.high > 0.1)
        c = c.lighter(100 + light);
    if (audio.mid > 0.05 && !s.useRainbow) {
        int h = 0, sat = 0, val = 0, alpha = 0;
        c.getHsv(&h, &sat, &val, &alpha);
        // QColor reports hue -1 for greys. Without this a small turn could leave the hue negative,
        // or one degree off.
        h = std::max(h, 0);
        const int turn = kinetic::clampedInt(100.0 * audio.mid, 0, 1000000);
        c.setHsv((h + turn) % 360, sat, val, alpha);
    }
    model.lineColor = c;

    const QVector3D centre = box.centre();
    const QVector3D e = box.perAxisExtents();
    const volume::Basis basis = volume::basisFor(int(s.direction), volume::BasisPreset::Top);
    // The base is the centre of one face of the box and the length is the box's extent across from
    // it. The defaults stand for the lowest z face and serve each direction the switch does not
    // name; case 5 changes only the base, as its length is also along z.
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

    // The settings measure radius and thickness against their own height, and g carries them over
    // to the box. A height of 50 in a box 100 long gives 2, so a baseRadius of 10 becomes 20. A
    // height that is not positive falls back to 1.
    const double g = s.height > 0.0 ? length / s.height : 1.0;
    const double radius = s.baseRadius * g;
    model.spiral.reserve(kSegments + 1);
    // Both ends are included, so there are kSegments + 1 points, and render can read a point
    // before and after each segment.
    for (int i = 0; i <= kSegments; ++i) {
        const double z = double(i) / kSegments * length;
        const QVector3D p = getPointOnSpiral(length, radius, s.turns, z, phase);
        model.spiral.append(base + basis.axis * p.z() + basis.u * p.x() + basis.v * p.y());
    }

    if (s.enableSnow) {
        const int count = std::clamp(s.snowCount, 0, kMaxFlakes);
        model.flakes.reserve(count);
        for (int j = 0; j < count; ++j) {
            // Seeding by index gives flake j the same three numbers on every call. Its place
            // across the axis is therefore fixed, and only its position along the axis changes
            // with time.
            ilo::SeededRandom random(quint32(j) * 1024u);
            const double r1 = random.generateDouble();
            const double r2 = random.generateDouble();
            const double r3 = random.generateDouble();
            const double a = 2.0 * r1 - 1.0;
            const double c2 = 2.0 * r2 - 1.0;
            // std::fmod keeps the sign of its first argument, so a negative remainder is lifted by
            // one to stay within the length. With r3 = 0.2 and a travel of 1.5 the remainder is
            // -0.3, and f becomes 0.7.
            double f = std::fmod(r3 - time * 0.3 * s.speedFactor, 1.0);
            if (f < 0.0)
                f += 1.0;
            model.flakes.append(base + basis.axis * float(f * length) + basis.u * float(a * radius)
                                + basis.v * float(c2 * radius));
        }
    }
    // The lower bound, a two-hundredth of the length, keeps thin settings visible: in the box 100
    // long that render uses, the line radius is at least 0.5.
    model.lineRadius = std::max(s.thickness * g * boost, 0.005 * length);
    return model;
}

QImage render(const HelixSnakeSettings &m_settings, QSize size, double time, double scale,
              const AudioFrameData &audio)
{
    QImage image = volume::viewBackground(size, m_settings.backgroundColor, scale);
    if (image.isNull())
        return image;
    const volume::Box box{QVector3D(0, 0, 0), QVector3D(100, 100, 100)};
    const HelixModel model = buildModel(m_settings, box, time, audio);
    // The box is 100 units a side but 120 fit into the picture's height, so a picture 480 high
    // gets 4 pixels a unit. The projection takes coordinates measured from the box's centre, hence
    // the 50 subtracted on each axis.
    const double k = size.height() / 120.0;
    const auto project = [&](const QVector3D &p) {
        return volume::isoProject(p.x() - 50.0, p.y() - 50.0, p.z() - 50.0, size, k);
    };

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The model's line radius is used as the whole pen width, not half of it. At 4 pixels a unit
    // the smallest line radius of 0.5 gives 2 pixels; on small pictures the 1.5 takes over.
    const double penWidth = std::max(1.5, model.lineRadius * k);
    if (std::isfinite(penWidth)) {
        painter.setPen(QPen(volume::withAlphaF(model.lineColor, scale), penWidth, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        // Each segment is a stroke of its own, so the round caps of neighbours overlap. With a
        // translucent colour the joints are blended twice and look denser; drawing one polyline
        // instead would change the reference.
        for (int i = 1; i <= kSegments; ++i)
            painter.drawLine(project(model.spiral[i - 1]), project(model.spiral[i]));
    }
    if (!model.flakes.isEmpty() && std::isfinite(penWidth)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(volume::withAlphaF(m_settings.snowColor, scale));
        // Flakes come after the spiral and so lie on top of it. Their diameter equals the pen
        // width, and those whose projection is not finite are skipped one by one.
        for (const QVector3D &flake : model.flakes) {
            const QPointF centre = project(flake);
            if (std::isfinite(centre.x()) && std::isfinite(centre.y()))
                painter.drawEllipse(centre, 0.5 * penWidth, 0.5 * penWidth);
        }
    }
    return image;
}

} // namespace oldhelix

// ---------------------------------------------------------------------------------------------
// Strings as it was drawn before: every ring stroked by QPainter.

namespace oldstrings {

using namespace ilo::basic;

// Rebuilds all living rings from the time alone: it goes back over the last life frames, asks each
// one's own generator whether a ring was born then, and draws that ring at its present age.
QImage render(const StringsSettings &m_settings, QSize size, double time, double scale,
              const AudioFrameData &audio)
{
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(m_settings.bgColor);

    const double w = image.width();
    const double h = image.height();
    const int now = truncToInt(60.0 * m_settings.animationSpeed * time);
    const int life = std::clamp(m_settings.lifespan_frames, 0, StringsAnimation::kMaxLifespanFrames);
    // Lengths are meant for a picture 600 pixels high and scaled from there; a picture 300 high
    // halves radii and pen widths.
    const double s = h / 600.0 > 0.0 ? h / 600.0 : 1.0;
    const int hue = hueDrift(time);
    const double penWidth = m_settings.penWidth * (1.0 + 2.0 * audio.low) * s;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The 64-bit counter keeps now - life from overflowing, and lets the loop end even if now is
    // the largest int. Frames before 0 do not exist, so early pictures look back less far.
    for (qint64 f = std::max<qint64>(0, qint64(now) - life); f <= now; ++f) {
        // The frame number is the seed, so a ring keeps its place and hue for its whole life. The
        // draws must stay in this order, chance, x, y, hue, or every ring would move.
        ilo::SeededRandom generator(static_cast<quint32>(f) * 1234567u);
        // The draw lies from 0 to 99, so a chance of 40 lets 0 to 39 through; 0 gives no rings and
        // 100 one every frame.
        if (static_cast<int>(generator.bounded(100u)) >= m_settings.spawn_chance_percent)
            continue;
        const double x = w * generator.generateDouble();
        const double y = h * generator.generateDouble();
        QColor c = m_settings.fireworkColor;
        const float ringHue = static_cast<float>(generator.generateDouble());
        if (!m_settings.useFixedColor)
            c = QColor::fromHsvF(ringHue, 1.0f, 1.0f, 1.0f);

        const double age = static_cast<double>(now - f);
        // With expansionSpeed 5, a picture 600 high and no high level, a ring 30 frames old has
        // radius 150. If it lives 120 frames its fade is 0.75, and at age 120 it reaches 0.
        const double radius = m_settings.expansionSpeed * age * s * (1.0 + 3.0 * audio.high);
        const double fade = life > 0 ? std::max(0.0, 1.0 - age / life) : 1.0;

        if (audio.mid > 0.05)
            c = tintedByMid(c, hue, audio.mid);
        if (audio.high > 0.1)
            c = lighterByLevel(c, 150.0, audio.high);
        c = withAlphaF(c, fade * scale);
        // Rings that have faded out, or are hidden by the scale, are left out before any stroking;
        // this includes the oldest frame of the loop, whose fade is 0.
        if (c.alpha() == 0 || !std::isfinite(radius))
            continue;

        // The stroke itself is still the animation's own drawRing, so a change to that function
        // changes this reference too.
        StringsAnimation::drawRing(painter, QPointF(x, y), radius,
                                   std::isfinite(penWidth) ? penWidth : 0.0, c, w, h);
    }
    return image;
}

} // namespace oldstrings

// ---------------------------------------------------------------------------------------------
// Neon Horizon as it was drawn before: gradient, bar and particles all by QPainter.

namespace oldhorizon {

using namespace ilo::organic;

// Paints in layers whose order shows: the gradient first, then the glowing bar, then the particles
// over both. Particle positions follow from index and time, so no state passes from one frame to
// the next.
QImage render(const NeonHorizonSettings &m_settings, QSize size, double time, double scale,
              const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    image.fill(Qt::transparent);
    if (image.isNull())
        return image;
    const NeonHorizonSettings &s = m_settings;
    const int width = image.width();
    const int height = image.height();

    const double T = s.animationSpeed * time;
    const double B = 1.0 + 1.5 * audio.low;
    const double R = 1.0 + 4.0 * audio.high;
    const int L = lightenAmount(150.0, audio.high);
    const double H = timeHue(time);
    const double focal = s.focalLength;

    // Perspective projection onto a plane at the focal length. With focal 300, a point at z = 300
    // is drawn at half its x and y. It returns false for points at or behind the eye, and for
    // results that are not finite, so callers must check before using out.
    auto project = [focal](double x, double y, double z, QPointF &out) {
        const double d = focal + z;
        if (!(d > 0.000001))
            return false;
        const double f = focal / d;
        out = QPointF(x * f, y * f);
        return std::isfinite(out.x()) && std::isfinite(out.y());
    };

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);

    QColor bg1 = s.bgColor1;
    QColor bg2 = s.bgColor2;
    // std::clamp hands a NaN straight through, so it is turned into 0 first and the background
    // becomes transparent.
    const float opacity = float(std::clamp(std::isnan(scale) ? 0.0 : scale, 0.0, 1.0));
    bg1.setAlphaF(std::clamp(bg1.alphaF() * opacity, 0.0f, 1.0f));
    bg2.setAlphaF(std::clamp(bg2.alphaF() * opacity, 0.0f, 1.0f));
    QLinearGradient background(image.rect().topLeft(), image.rect().bottomRight());
    background.setColorAt(0.0, bg1);
    background.setColorAt(1.0, bg2);
    painter.fillRect(image.rect(), background);

    painter.save();
    // From here on the origin is the picture's centre, which is what project assumes and why the
    // particle bounds are plus and minus half the size.
    painter.translate(width / 2.0, height / 2.0);

    // Without a high level the pulse swings between 0 and 1, so the factor below goes from 0.5 to
    // 1. A high level of 1 doubles the pulse and takes the factor to 1.5, which is why the
    // channels are clamped to 255.
    const double pulse = (1.0 + audio.high) * (std::sin(s.pulsationSpeed * T) + 1.0) / 2.0;
    auto neonColour = [&](const QColor &source) {
        // The source's own alpha is dropped: the pulse scales only red, green and blue, the result
        // is opaque, and the scale alone then sets the alpha.
        QColor c = source;
        if (audio.mid > 0.05) {
            int h, sat, v, a;
            c.getHsv(&h, &sat, &v, &a);
            int hue = toIntSafe(H) % 360;
            c.setHsv(hue < 0 ? hue + 360 : hue, 255, v, a);
        }
        c = applyHighLight(c, audio.high, L);
        const double factor = 0.5 + 0.5 * pulse;
        auto channel = [factor](int value) { return std::clamp(toIntSafe(factor * value), 0, 255); };
        QColor out(channel(c.red()), channel(c.green()), channel(c.blue()), 255);
        return withAlphaF(out, scale);
    };

    QPointF barA, barB;
    if (project(s.neonXMin, s.neonLineY, s.neonLineZ, barA)
        && project(s.neonXMax, s.neonLineY, s.neonLineZ, barB)) {
        const double mx = (barA.x() + barB.x()) / 2.0;
        const double y = barA.y();
        // The gradient runs 20 pixels above and below the bar whatever the pen's width. A 9 pixel
        // pen reaches only 4.5 pixels from the middle, position 0.61 of the gradient, so it shows
        // mostly the centre colour.
        QLinearGradient glow(QPointF(mx, y - 20.0), QPointF(mx, y + 20.0));
        const QColor edge = neonColour(s.neonEdgeColor);
        glow.setColorAt(0.0, edge);
        glow.setColorAt(0.5, neonColour(s.neonCenterColor));
        glow.setColorAt(1.0, edge);
        QPen pen(QBrush(glow), s.neonPenWidth * B, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
        painter.setPen(pen);
        painter.drawLine(barA, barB);
    }

    painter.setPen(Qt::NoPen);
    // Chosen so that a particle that has come this far from the bar is one unit in front of the
    // eye: with focal 300 and neonLineZ 700 the range is 999, down to z = -299. A range below 1 or
    // NaN becomes 100, and then the test of focal + z in the loop is needed.
    double depthRange = focal + s.neonLineZ - 1.0;
    if (!(depthRange >= 1.0))
        depthRange = 100.0;
    const double xSpan = s.neonXMax - s.neonXMin;
    QColor particleBase = s.particleColor;
    if (audio.mid > 0.05) {
        int h, sat, v, a;
        particleBase.getHsv(&h, &sat, &v, &a);
        int hue = toIntSafe(H) % 360;
        particleBase.setHsv(hue < 0 ? hue + 360 : hue, 200, v, a);
    }
    const double halfW = width / 2.0;
    const double halfH = height / 2.0;
    for (int i = 0; i < NeonHorizonAnimation::kParticleCount; ++i) {
        // The generator's own numbers for the seed, remembered from frame to frame.
        SeededRandom generator(quint32(i) * 54321u);
        // Six draws in separate statements fix their order. Swapping two would give every particle
        // another start, speed, drift or size.
        const double g1 = generator.generateDouble();
        const double g2 = generator.generateDouble();
        const double g3 = generator.generateDouble();
        const double g4 = generator.generateDouble();
        const double g5 = generator.generateDouble();
        const double g6 = generator.generateDouble();

        const double x0 = s.neonXMin + g1 * xSpan;
        const double y0 = s.neonLineY;
        const double v = s.minParticleSpeed + g2 * (s.maxParticleSpeed - s.minParticleSpeed);
        const double vx = 40.0 * (g3 - 0.5);
        const double vy = 5.0 + (g4 - 0.5) * 40.0;
        const double r0 = 2.0 + 4.0 * g5;
        // Spreads the particles over the whole depth, so that they do not all leave the bar at the
        // same moment.
        const double offset = g6 * depthRange;

        const double travel = T * v * R;
        const double z = s.neonLineZ - fmodSafe(travel + offset, depthRange);
        if (!(focal + z > 1.0))
            continue;
        if (v == 0.0)
            continue; // a particle without speed has no age and never leaves the bar
        // The age is worked back from the depth, so it returns to 0 whenever z wraps to the bar,
        // and x and y start anew there. With neonLineZ 700, z = 400 and v = 6 the age is 50, and a
        // vy of 5 has moved the particle 250 units down.
        const double age = (s.neonLineZ - z) / v;
        const double x = vx * age + x0;
        const double y = vy * age + y0;
        QPointF p;
        if (!project(x, y, z, p))
            continue;
        // Tests the centre only: a particle whose centre is outside is not drawn, even where its
        // disc would still reach into the picture.
        if (p.x() < -halfW || p.x() > halfW || p.y() < -halfH || p.y() > halfH)
            continue;

        double along = (x - s.neonXMin) / xSpan;
        // A bar without length divides by zero. 0 / 0 gives NaN and is set to 0 here; an infinite
        // quotient is dealt with by the clamp below.
        if (std::isnan(along))
            along = 0.0;
        QColor colour = mixColor(particleBase, s.neonCenterColor, std::clamp(along, 0.0, 1.0));
        colour = applyHighLight(colour, audio.high, L);
        painter.setBrush(withAlphaF(colour, scale));
        // Size shrinks with depth by the same factor as the position, so near particles are large;
        // r0 lies between 2 and 6.
        const double radius = r0 * B * focal / (focal + z);
        painter.drawEllipse(p, radius, radius);
    }
    painter.restore();
    return image;
}

} // namespace oldhorizon

// ---------------------------------------------------------------------------------------------
// Each kind: the former drawing and the present one, for a size, time, scale and audio levels.

using Render = std::function<QImage(QSize, double, double, const AudioFrameData &)>;

// The name is also the key: test rows carry it as text and look the entry up again, taking the
// first match, so each name must be unique.
struct Kind {
    const char *name;
    Render before;
    Render now;
};

// Ties one set of settings to both drawings, so that they cannot drift apart. Settings could be
// deduced from the arguments, but Animation appears in none of them, so callers spell out both.
template<typename Settings, typename Animation>
Kind kindOf(const char *name, const Settings &settings,
            QImage (*old)(const Settings &, QSize, double, double, const AudioFrameData &))
{
    return Kind{name,
                [settings, old](QSize size, double time, double scale,
                                const AudioFrameData &audio) {
                    return old(settings, size, time, scale, audio);
                },
                [settings](QSize size, double time, double scale, const AudioFrameData &audio) {
                    // A new animation for every picture, so a frame cannot depend on which frames
                    // were drawn before it.
                    Animation animation(settings);
                    return animation.renderFrame(size, time, scale, audio);
                }};
}

// A thick line with seeded colours on a background that is not black, so that errors in the
// blending at the edges show in all three channels.
RotatingLineSettings wideRandomLine()
{
    RotatingLineSettings settings;
    settings.lineThickness = 37;
    settings.randomize = true;
    settings.stepAngle = 7;
    settings.bgColor = QColor(20, 40, 90);
    return settings;
}

// The other extreme: a line one unit thick with a translucent colour, where almost every pixel is
// an edge pixel.
RotatingLineSettings thinLine()
{
    RotatingLineSettings settings;
    settings.lineThickness = 1;
    settings.linecolor = QColor(255, 128, 0, 180);
    return settings;
}

CrossLineSettings colourfulCross()
{
    CrossLineSettings settings;
    settings.changeColorState = true;
    settings.distBtwLines = 60;
    settings.lnThickness = 4;
    settings.lineAngle = 100;
    settings.lnColor = QColor(0, 200, 255, 200);
    return settings;
}

// Direction 2 takes the branch that puts the base on the lowest y face, and the translucent snow
// colour makes overlapping flakes build up, so each has to be blended once and in order.
HelixSnakeSettings snowyHelix()
{
    HelixSnakeSettings settings;
    settings.useRainbow = true;
    settings.snowCount = 2000;
    settings.thickness = 0.01;
    settings.turns = 11.0;
    settings.direction = FaceDirection(2);
    settings.snowColor = QColor(200, 220, 255, 160);
    return settings;
}

// With a chance of 40 percent and 120 frames of life, about 48 rings are visible at once if the
// lifespan is not cut; being translucent, they also test blending where they cross.
StringsSettings busyStrings()
{
    StringsSettings settings;
    settings.spawn_chance_percent = 40;
    settings.penWidth = 7;
    settings.expansionSpeed = 5.0;
    settings.lifespan_frames = 120;
    settings.useFixedColor = true;
    settings.fireworkColor = QColor(255, 80, 160, 200);
    settings.bgColor = QColor(10, 30, 20);
    return settings;
}

HelixSnakeSettings snowstormHelix()
{
    HelixSnakeSettings settings;
    settings.snowCount = 1500;
    return settings;
}

// The first background colour is translucent, so the particles and the bar are blended onto pixels
// that are not opaque.
NeonHorizonSettings wideHorizon()
{
    NeonHorizonSettings settings;
    settings.bgColor1 = QColor(40, 0, 60, 200);
    settings.bgColor2 = QColor(0, 30, 80);
    settings.maxParticleSpeed = 9.0;
    settings.neonPenWidth = 9;
    settings.particleColor = QColor(255, 200, 40, 180);
    return settings;
}

// Built anew on each call. The data slots and the test slots both go through this list, so a new
// kind needs only an entry here to be covered by looksAsBefore.
std::vector<Kind> kinds()
{
    return {
        kindOf<RotatingLineSettings, RotatingLineAnimation>("rotating line",
                                                             RotatingLineSettings(),
                                                             oldrotating::render),
        kindOf<RotatingLineSettings, RotatingLineAnimation>("rotating line wide random",
                                                             wideRandomLine(), oldrotating::render),
        kindOf<RotatingLineSettings, RotatingLineAnimation>("rotating line thin",
                                                             thinLine(), oldrotating::render),
        kindOf<CrossLineSettings, CrossLineAnimation>("cross lines", CrossLineSettings(),
                                                      oldcross::render),
        kindOf<CrossLineSettings, CrossLineAnimation>("cross lines colourful", colourfulCross(),
                                                      oldcross::render),
        kindOf<HelixSnakeSettings, HelixSnakeAnimation>("helix", HelixSnakeSettings(),
                                                        oldhelix::render),
        kindOf<HelixSnakeSettings, HelixSnakeAnimation>("helix rainbow snowy", snowyHelix(),
                                                        oldhelix::render),
        kindOf<HelixSnakeSettings, HelixSnakeAnimation>("helix snowstorm", snowstormHelix(),
                                                        oldhelix::render),
        kindOf<StringsSettings, StringsAnimation>("strings", StringsSettings(), oldstrings::render),
        kindOf<StringsSettings, StringsAnimation>("strings busy wide", busyStrings(),
                                                  oldstrings::render),
        kindOf<NeonHorizonSettings, NeonHorizonAnimation>("neon horizon", NeonHorizonSettings(),
                                                          oldhorizon::render),
        kindOf<NeonHorizonSettings, NeonHorizonAnimation>("neon horizon wide", wideHorizon(),
                                                          oldhorizon::render),
    };
}

// A shape drawn by QPainter and by the painter of round shapes on a small picture.
struct Shape {
    QPointF a, b;      // a line's ends; a disc's or ring's centre is a
    double radius = 0; // half the pen width, the disc's radius or the ring's middle radius
    double band = 0;   // a ring's pen width; 0 for lines and discs
};

// The ring is tested for first because a ring also has a == b and would otherwise be filled as a
// disc. Equal ends without a band mean a disc, and anything else is a round-capped line.
QImage paintedByQt(const Shape &shape, QRgb background, const QColor &colour,
                   QPainter::CompositionMode mode)
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(mode);
    if (shape.band > 0.0) {
        painter.setPen(QPen(QBrush(colour), shape.band, Qt::SolidLine, Qt::SquareCap,
                            Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(shape.a, shape.radius, shape.radius);
    } else if (shape.a == shape.b) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(shape.a, shape.radius, shape.radius);
    } else {
        // The radius is half the stroke's width, so the pen gets twice the value and the caps are
        // half circles of that radius.
        painter.setPen(QPen(QBrush(colour), 2.0 * shape.radius, Qt::SolidLine, Qt::RoundCap,
                            Qt::BevelJoin));
        painter.drawLine(shape.a, shape.b);
    }
    return image;
}

QImage paintedDirectly(const Shape &shape, QRgb background, const QColor &colour,
                       CapsulePainter::Mode mode)
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    CapsulePainter painter(image);
    // The painter takes a premultiplied colour, while QPainter is given the plain QColor and does
    // this step itself.
    const QRgb premultiplied = DiscPainter::premultipliedOf(colour);
    if (shape.band > 0.0)
        painter.addRing(shape.a, shape.radius - shape.band / 2.0, shape.radius + shape.band / 2.0,
                        premultiplied, mode);
    else
        painter.addCapsule(shape.a, shape.b, shape.radius, premultiplied, mode);
    return image;
}

} // namespace

class TestCapsulePainterLookalike : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each slot once per row that the slot of the same name with _data adds; the two
    // that have no such partner run once.
    void looksAsBefore_data();
    void looksAsBefore();
    void comparisonTellsDifferentFrames();
    void shapesAsQPainter_data();
    void shapesAsQPainter();
    void shapesOutOfReachDrawNothing();
    void smallPicturesStayWithQPainter_data();
    void smallPicturesStayWithQPainter();
};

void TestCapsulePainterLookalike::looksAsBefore_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("time");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("mid");
    QTest::addColumn<double>("high");

    const std::vector<double> times{0.0, 3.7, 1000.0, 12345.6};
    for (const Kind &kind : kinds()) {
        for (const QSize size : kTableSizes) {
            // The inner loop multiplies the rows: each kind is drawn at every table size and every
            // moment, and the row name holds all of these so that a failure can be repeated.
            for (const Moment &m : momentsOf(times, size)) {
                const AudioFrameData audio = audioLevel(m.audio);
                QTest::addRow("%s %dx%d t=%g audio %d", kind.name, size.width(), size.height(),
                              m.time, m.audio)
                    << QString::fromLatin1(kind.name) << size << m.time << m.scale << audio.low
                    << audio.mid << audio.high;
            }
        }
    }
}

void TestCapsulePainterLookalike::looksAsBefore()
{
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    QFETCH(double, time);
    QFETCH(double, scale);
    QFETCH(double, low);
    QFETCH(double, mid);
    QFETCH(double, high);

    // The row holds only the kind's name, so the list is searched again. Leaving the loop without
    // a match is a failure, which keeps a misspelt name from passing unnoticed.
    for (const Kind &k : kinds()) {
        if (kind != QLatin1String(k.name))
            continue;
        const AudioFrameData audio = levels(low, mid, high);
        const QImage before = k.before(size, time, scale, audio);
        const QImage now = k.now(size, time, scale, audio);
        // Sizes are compared before the pixels, so a wrong size is reported as such and not as a
        // poor likeness.
        QCOMPARE(now.size(), before.size());
        const Likeness l = likeness(now, before);
        // Setting the variable prints the figures of passing rows as well, which shows how close
        // each kind is to the limits.
        if (qEnvironmentVariableIsSet("ILO_SHOW_LIKENESS"))
            qInfo("%s", describe(l).constData());
        QVERIFY2(looksAlike(l), describe(l).constData());
        return;
    }
    QFAIL("unknown kind");
}

// The comparison notices a picture that moved on.
void TestCapsulePainterLookalike::comparisonTellsDifferentFrames()
{
    const QSize size(640, 481);
    RotatingLineAnimation now{RotatingLineSettings()};
    const QImage a = now.renderFrame(size, 1.0, 1.0, {});
    const QImage b = oldrotating::render(RotatingLineSettings(), size, 1.3, 1.0, {});
    const QImage c = oldrotating::render(RotatingLineSettings(), size, 1.0, 1.0, {});
    QVERIFY(!looksAlike(likeness(a, b)));
    QVERIFY(looksAlike(likeness(a, c)));
}

void TestCapsulePainterLookalike::shapesAsQPainter_data()
{
    QTest::addColumn<Shape>("shape");
    // Off the pixel grid in both directions, so the left and right edges, and the top and bottom
    // ones, get different coverage and a symmetric mistake cannot cancel out.
    const QPointF c(31.3, 30.7);
    const auto disc = [c](double r) { return Shape{c, c, r, 0.0}; };
    // Builds a line of the given length around the common centre; the round caps add r more at
    // each end.
    const auto line = [c](double degrees, double length, double r) {
        const double a = qDegreesToRadians(degrees);
        const QPointF d(std::cos(a) * length / 2.0, std::sin(a) * length / 2.0);
        return Shape{c - d, c + d, r, 0.0};
    };
    QTest::newRow("disc 0.3") << disc(0.3);
    QTest::newRow("disc 0.8") << disc(0.8);
    QTest::newRow("disc 1.7") << disc(1.7);
    QTest::newRow("disc 2.9") << disc(2.9);
    QTest::newRow("disc 3.1") << disc(3.1);
    QTest::newRow("disc 7.4") << disc(7.4);
    QTest::newRow("disc 25") << disc(25.0);
    // The centre lies outside the picture. With radius 9 the disc reaches to x = 5.8 and to y =
    // 69.1, so it is cut at the left and the bottom edge.
    QTest::newRow("disc over the edge") << Shape{QPointF(-3.2, 60.1), QPointF(-3.2, 60.1), 9.0, 0};
    QTest::newRow("line flat") << line(0.0, 40.0, 5.0);
    QTest::newRow("line 3 degrees") << line(3.0, 50.0, 4.2);
    QTest::newRow("line 45 degrees") << line(45.0, 50.0, 7.0);
    QTest::newRow("line 100 degrees thin") << line(100.0, 44.0, 0.6);
    QTest::newRow("line 200 degrees") << line(200.0, 20.0, 3.3);
    // The ends are only 1.5 apart and the radius is 6.8, so the two caps overlap almost completely
    // and the shape is nearly a disc.
    QTest::newRow("line short") << line(33.0, 1.5, 6.8);
    // Both ends are outside the 64 pixel picture, so only the straight sides are visible and each
    // row has to be clipped.
    QTest::newRow("line across") << Shape{QPointF(-100.0, -37.0), QPointF(170.0, 101.0), 6.5, 0};
    QTest::newRow("ring") << Shape{c, c, 20.0, 2.4};
    QTest::newRow("ring wide") << Shape{c, c, 15.0, 9.0};
    QTest::newRow("ring small") << Shape{c, c, 4.0, 2.0};
    // The hole is only 1.25 pixels in radius, so inner and outer edge fall into the same or
    // neighbouring pixels.
    QTest::newRow("ring tiny") << Shape{c, c, 2.0, 1.5};
    // Centre and hole are mostly beyond the right edge: with radii 58.5 and 61.5 around x = 80,
    // only an arc near x = 20 crosses the picture.
    QTest::newRow("ring large") << Shape{QPointF(80.0, 20.0), QPointF(80.0, 20.0), 60.0, 3.0};
}

void TestCapsulePainterLookalike::shapesAsQPainter()
{
    QFETCH(Shape, shape);
    // Names the same blending twice, once for each painter, so the two modes in a row must mean
    // the same.
    struct Blend {
        QRgb background;
        QColor colour;
        QPainter::CompositionMode qt;
        CapsulePainter::Mode direct;
    };
    // White on black shows the coverage directly, the second row adds a translucent colour on a
    // coloured ground, and the third adds light: its blue comes to 60 + 200 = 260 inside the shape
    // and has to stop at 255.
    const Blend blends[] = {
        {qRgb(0, 0, 0), QColor(255, 255, 255), QPainter::CompositionMode_SourceOver,
         CapsulePainter::Mode::SourceOver},
        {qRgb(30, 60, 90), QColor(250, 120, 10, 140), QPainter::CompositionMode_SourceOver,
         CapsulePainter::Mode::SourceOver},
        {qRgb(100, 20, 60), QColor(90, 200, 255, 200), QPainter::CompositionMode_Plus,
         CapsulePainter::Mode::Plus},
    };
    for (const Blend &blend : blends) {
        const QImage qt = paintedByQt(shape, blend.background, blend.colour, blend.qt);
        const QImage direct = paintedDirectly(shape, blend.background, blend.colour, blend.direct);
        const Likeness l = likeness(direct, qt);
        // Only a shape's edge pixels differ, by a tenth of a pixel's coverage at most (a
        // stroked circle's band, whose width the raster engine varies around the circle, by
        // somewhat more).
        const bool ring = shape.band > 0.0;
        // Three limits because each misses something: the largest difference catches one wrong
        // pixel, the mean a slight shift everywhere, and the share a whole edge that is off. A
        // share of 0.99 of 64 by 64 pixels leaves room for 40 pixels.
        QVERIFY2(l.largest <= (ring ? 32 : 28), describe(l).constData());
        QVERIFY2(l.meanDifference <= (ring ? 0.6 : 0.25), describe(l).constData());
        QVERIFY2(l.shareWithin12 >= (ring ? 0.97 : 0.99), describe(l).constData());
    }
}

// Shapes that are not finite, not positive, beyond the picture or too far out for the painter's
// arithmetic leave the picture as it was.
void TestCapsulePainterLookalike::shapesOutOfReachDrawNothing()
{
    QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgb(10, 20, 30));
    // copy() gives the reference pixels of its own, so nothing painted into image can reach it.
    const QImage before = image.copy();
    CapsulePainter painter(image);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QRgb white = 0xffffffff;
    const auto mode = CapsulePainter::Mode::SourceOver;
    // Each call breaks one condition and uses opaque white wherever the colour is not what is
    // being tested, so a single painted pixel would show against the dark ground.
    painter.addDisc(QPointF(inf, 5.0), 3.0, white, mode);
    painter.addDisc(QPointF(5.0, 5.0), nan, white, mode);
    painter.addDisc(QPointF(5.0, 5.0), -2.0, white, mode);
    painter.addDisc(QPointF(5.0, 5.0), 0.0, white, mode);
    painter.addDisc(QPointF(-50.0, 5.0), 5.0, white, mode);
    painter.addDisc(QPointF(5.0, 5.0), 4.0, 0, mode);
    // This line runs right across the picture, so it is the distance of its far end that has to
    // rule it out, not its position.
    painter.addCapsule(QPointF(-5.0, -5.0), QPointF(1e9, 1e9), 2.0, white, mode);
    painter.addCapsule(QPointF(-5.0, -5.0), QPointF(nan, 3.0), 2.0, white, mode);
    // The line passes below the picture: between x = 0 and x = 40 it runs from about y = 57 to y =
    // 70, while the last row is 29.
    painter.addCapsule(QPointF(-50.0, 40.0), QPointF(100.0, 90.0), 3.0, white, mode);
    // Three ways for a ring to paint nothing: an inner radius above the outer one, a negative
    // inner radius, and a hole of radius 100 that holds the whole picture, whose corners are 25
    // from the centre.
    painter.addRing(QPointF(20.0, 15.0), 30.0, 20.0, white, mode);
    painter.addRing(QPointF(20.0, 15.0), -1.0, 20.0, white, mode);
    painter.addRing(QPointF(20.0, 15.0), 100.0, 120.0, white, mode);
    QCOMPARE(image, before);
    // Pins the limit on coordinates between 2e3 and 2e6, so that it neither disappears nor shrinks
    // to where ordinary pictures need it.
    QVERIFY(!CapsulePainter::drawable(QPointF(0.0, 0.0), QPointF(2e6, 0.0), 1.0));
    QVERIFY(CapsulePainter::drawable(QPointF(0.0, 0.0), QPointF(2e3, 0.0), 1.0));
    // A ring around the whole picture whose band covers it all.
    painter.addRing(QPointF(20.0, 15.0), 0.0, 1e4, white, mode);
    // Opposite corners are enough to tell that the band was filled to the edges. It also shows
    // that the same painter still draws after all the calls it turned down.
    QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(39, 29), qRgb(255, 255, 255));
}

void TestCapsulePainterLookalike::smallPicturesStayWithQPainter_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("time");
    // The names must match entries of kinds(), or the test ends in its unknown kind failure.
    for (const char *name : {"neon horizon", "neon horizon wide"}) {
        // One picture small in both directions, one only in width and one only in height, so that
        // testing a single side would not be enough to pass.
        for (const QSize size : {QSize(96, 54), QSize(99, 300), QSize(300, 60)}) {
            for (const double time : {2.4, 31.0}) {
                QTest::addRow("%s %dx%d t=%g", name, size.width(), size.height(), time)
                        << QString::fromLatin1(name) << size << time;
            }
        }
    }
}

// On pictures under 100 pixels a side a disc's few edge pixels are a visible share of the
// picture: Neon Horizon leaves its particles to QPainter there, as drawn before.
void TestCapsulePainterLookalike::smallPicturesStayWithQPainter()
{
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    QFETCH(double, time);
    for (const Kind &k : kinds()) {
        if (kind != QLatin1String(k.name))
            continue;
        const AudioFrameData audio = audioLevel(1);
        // An exact comparison here, without the limits used for larger pictures. Both images are
        // brought to one format first, so that only the pixels count and not how each function
        // stores them.
        QCOMPARE(k.now(size, time, 1.0, audio).convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 k.before(size, time, 1.0, audio).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        return;
    }
    QFAIL("unknown kind");
}

QTEST_MAIN(TestCapsulePainterLookalike)
#include "test_capsulepainter_lookalike.moc"
