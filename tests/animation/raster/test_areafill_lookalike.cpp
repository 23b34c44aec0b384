// Painted types whose shapes are now filled straight into the pixels (the area-coverage fill
// and the hairline tracer), against the QPainter drawing they replace, kept here as the
// reference: a viewer must not tell them apart. Per frame the mean absolute difference per
// channel stays within 2 levels and at least 99.5 % of the pixels are within 12 levels on every
// channel, at three sizes, several times, with and without audio levels. The fill and the tracer
// are also checked shape by shape against QPainter.

#include <QTest>
#include <QLineF>
#include <QRandomGenerator>

#include "animation/raster/areafill.h"
#include "animation/audio/audiocommon.h"
#include "animation/audio/centreanimations.h"
#include "animation/audio/organicaudioanimations.h"
#include "animation/geometric/animationcolour.h"
#include "animation/geometric/psychedelicpolygonwaveanimation.h"
#include "animation/raster/hairline.h"
#include "lookalike.h"
#include "pairtable.h"
#include "typesettings.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

using ilo::AreaFill;
using ilo::AudioFrameData;
using ilo::BiometricEyeSettings;
using ilo::CosmicVortexSettings;
using ilo::MysticMandalaSettings;
using ilo::NeuroPulseSettings;
using ilo::PsychedelicPolygonWaveSettings;
using ilo::traceHairline;
using typesettings::denseNetwork;

namespace {

using namespace lookalike;
using namespace pairtable;

// ---------------------------------------------------------------------------------------------
// The former drawing, every shape through QPainter.

namespace before {

namespace audio {

using namespace ilo::audio;

// These three caps bound the work whatever the settings ask for. With 100 rings and 2000 petals,
// the ring numbered L draws 2L + 2000 petals, 210,100 in all. The node cap matters most, because
// neuroPulse() tests every pair: 3000 nodes are 4,498,500 pairs.
constexpr int kMaxRings = 100;
constexpr int kMaxPetals = 2000;
constexpr int kMaxNodes = 3000;

// Interpolates in float and cuts the fraction off instead of rounding, so 10 to 13 at 0.5 gives
// 11. The result is opaque whatever alpha the inputs had; callers put the alpha on afterwards with
// withAlpha().
QColor mixColors(const QColor &a, const QColor &b, double t)
{
    const float f = float(clampReal(t, 0.0, 1.0));
    const auto channel = [f](int x, int y) { return int(float(x) + f * float(y - x)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()), 255);
}

// Keeps no particles between frames: each one is rebuilt from its index and the time, so a frame
// depends on the arguments alone and frames can be asked for in any order. The glowing particles
// go down first and the dark core is laid over them.
QImage cosmicVortex(const CosmicVortexSettings &settings, QSize size, double time, double scale,
                    const AudioFrameData &audio)
{
    QImage image = backgroundFrame(size, settings.bgColor, scale);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const double w = image.width();
    const double h = image.height();
    const QPointF centre(w / 2.0, h / 2.0);
    const double T = time * settings.speedFactor;
    const double L = 40.0 * audio.low;
    const double M = 20.0 * audio.mid;
    const double H = 30.0 * audio.high;
    const double opacity = clampReal(scale, 0.0, 1.0);

    // Sizes follow the longer side, with 600 pixels as scale 1. A side of 1200 gives s = 2, in
    // silence a core radius rc of 80, an outer radius rMax of 800 and a span of 720 for the
    // particles to fall through.
    const double m = std::max(w, h);
    const double s = m / 600.0 > 0.0 ? m / 600.0 : 1.0;
    const double rc = 40.0 * s + 0.5 * L * s;
    const double rMax = m / 1.5;
    const double span = rMax - rc;

    painter.setPen(Qt::NoPen);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    const int count = std::clamp(settings.particleCount, 0, kMaxElements);
    for (int i = 0; i < count; ++i) {
        // Seeding by index gives a particle the same five numbers in every frame. The order of the
        // draws is part of the picture: swapping two of them, or adding one in between, would
        // scatter the particles differently and break the comparison.
        QRandomGenerator generator(seedOf(qint64(i) * 12345));
        const double g1 = generator.generateDouble();
        const double g2 = generator.generateDouble();
        const double g3 = generator.generateDouble();
        const double g4 = generator.generateDouble();
        const double g5 = generator.generateDouble();
        const double a0 = 2.0 * M_PI * g1;
        // z lies in [1, 3) and sets the particle's size. v lies between 0.5 and 3 and sets how
        // fast it falls, so neighbours drift apart over time.
        const double z = 2.0 * g3 + 1.0;
        const double v = (1.0 - 0.5 * g2) * (2.0 * g4 + 1.0);
        // q is the particle's place in its fall, from 0 at the rim towards 1 at the core, where it
        // wraps back to the rim. Squaring it makes the fall speed up inwards. With rMax 400 and rc
        // 40, q = 0.5 gives r = 400 - 0.25 * 360 = 310.
        const double q = std::fmod(0.1 * v * T + g5, 1.0);
        const double r = rMax - q * q * span;
        // The turn grows as the radius shrinks, which winds the particles into a spiral: at T = 1
        // it is 0.25 radians at r = 400 and 2.5 at r = 40. The lower bound of 1 keeps the division
        // finite near the centre.
        const double alpha = 0.002 * M + 0.05 * T * (2000.0 / std::max(1.0, r)) + a0;
        const QPointF position(centre.x() + r * std::cos(alpha),
                               centre.y() + 0.6 * r * std::sin(alpha));
        if (!finitePoint(position))
            continue;
        // This comes out as q * q again, so colour, size and opacity all follow the fall. At q =
        // 0.5, t is 0.25, the opacity factor is 0.55 and the radius is z * s.
        const double t = clampReal((rMax - r) / span, 0.0, 1.0);
        QColor colour = mixColors(settings.outerColor, settings.centerColor, t);
        // Needs a high level above one third, then picks 5 of 100 values. The sixth draw comes
        // after the five that place the particle, so loud and quiet frames agree on positions, and
        // the same seed whitens the same particles in each loud frame.
        if (H > 10.0 && generator.bounded(100) <= 4)
            colour = Qt::white;
        const double radius = (0.5 + 2.0 * t) * z * s;
        painter.setBrush(withAlpha(colour, (0.4 + 0.6 * t) * opacity));
        painter.drawEllipse(position, radius, radius);
    }
    // The core has to cover what lies beneath it. Under Plus its black would add no colour and the
    // particles would shine through.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    if (std::isfinite(rc) && rc > 0.0) {
        // The gradient reaches twice the core radius, so its stops are halves of rc units: with rc
        // = 40 it is black out to 32 pixels, turns to the centre colour at 40 and has faded to
        // nothing at 80.
        QRadialGradient core(centre, 2.0 * rc);
        const QColor black(0, 0, 0, std::clamp(toInt(255.0 * opacity), 0, 255));
        core.setColorAt(0.0, black);
        core.setColorAt(0.4, black);
        core.setColorAt(0.5, withAlpha(settings.centerColor, opacity));
        core.setColorAt(1.0, Qt::transparent);
        painter.setBrush(core);
        painter.drawEllipse(centre, 2.0 * rc, 2.0 * rc);
    }
    return image;
}

// Draws the rings from the outermost inwards, so smaller rings lie over larger ones. Since the
// colours are translucent and some rings are blended as a difference, changing this order changes
// the picture.
QImage mandala(const MysticMandalaSettings &settings, QSize size, double time, double scale,
               const AudioFrameData &audio)
{
    QImage image = backgroundFrame(size, settings.bgColor, scale);
    // Without at least one layer the plain ground is the whole picture. This also keeps the later
    // division by the number of layers away from zero.
    if (image.isNull() || settings.layers < 1)
        return image;
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);

        const double A = 30.0 * audio.low;
        const double B = 40.0 * audio.mid;
        const double t = settings.speedFactor * time;
        // rho is in degrees: a steady 15 per unit of t, plus a sway from the middle level of up to
        // 4 degrees at a level of 1. It is checked for being finite along with the zoom, before
        // either reaches the painter's transform.
        const double rho = 15.0 * t + 0.1 * B * std::sin(2.0 * t);
        const double zoom = 1.0 + 0.015 * A;
        if (!std::isfinite(rho) || !std::isfinite(zoom))
            return image;
        const double opacity = clampReal(scale, 0.0, 1.0);
        // Whole-number halves put the centre on a pixel corner: a height of 481 gives cy = 240,
        // not 240.5. Using w / 2.0 as the other types do would shift the mandala by half a pixel
        // at odd sizes.
        const int cx = image.width() / 2;
        const int cy = image.height() / 2;
        const double R = std::min(cx, cy);
        const int layers = std::min(settings.layers, kMaxRings);
        const int petals = std::min(settings.petals, kMaxPetals);
        const int hueShift = smallInt(2.0 * A) % 360;

        painter.translate(cx, cy);
        painter.scale(zoom, zoom);
        for (int L = layers; L >= 1; --L) {
            // Outer rings carry more petals: with 11 petals set, ring 3 has 17. A negative setting
            // can bring the sum below one; such a ring is left out, which also protects the
            // division of 360 by P.
            const int P = 2 * L + petals;
            if (P < 1)
                continue;
            painter.save();
            const double r = R * L / layers;
            // Neighbouring rings turn opposite ways, and inner ones faster. Of five layers, ring 5
            // turns by -rho, ring 4 by +2 rho and ring 1 by -5 rho.
            const double direction = L % 2 == 0 ? 1.0 : -1.0;
            painter.rotate(direction * (layers - L + 1) * rho);
            const QColor &base = L % 2 == 0 ? settings.primaryColor : settings.secondaryColor;
            // The hue is wrapped after the shift because the sum may pass 359, and hsvHue() gives
            // -1 for a grey. Saturation and value stay those of the base colour.
            QColor colour = QColor::fromHsv(wrapHue(base.hsvHue() + hueShift), base.hsvSaturation(),
                                            base.value());
            // Opacity rises with the ring number, 160 of 255 for ring 1 and 200 for ring 5, and
            // stays at 255 from ring 11 on. The fade by `scale` is multiplied in afterwards.
            colour = withAlpha(colour, std::clamp(10 * L + 150, 0, 255) / 255.0 * opacity);
            painter.setBrush(colour);
            // Every third ring is blended as a difference. The mode, the brush and the rotation
            // are all set after save(), so restore() returns the next ring to the common centred
            // and zoomed state.
            painter.setCompositionMode(L % 3 == 0 ? QPainter::CompositionMode_Difference
                                                  : QPainter::CompositionMode_SourceOver);
            // A closed leaf from the centre to a tip at (r, 0) and back, mirrored about the x
            // axis. Halfway along the first cubic it is at x = 0.6125 r and 0.1125 r off the axis.
            // It is built once per ring; only the painter's rotation changes between petals.
            QPainterPath petal;
            petal.moveTo(0.0, 0.0);
            petal.cubicTo(0.5 * r, 0.2 * r, 0.8 * r, 0.1 * r, r, 0.0);
            petal.cubicTo(0.8 * r, -0.1 * r, 0.5 * r, -0.2 * r, 0.0, 0.0);
            const double step = 360.0 / P;
            // The rotation comes before the drawing, so the first petal stands one step on and the
            // last one at the full turn. Each petal is a fill of its own: where petals overlap
            // near the centre their colours are blended repeatedly, which one joined path would
            // not do.
            for (int k = 0; k < P; ++k) {
                painter.rotate(step);
                painter.drawPath(petal);
            }
            painter.restore();
        }
    }
    return image;
}

// Works in two passes: all node positions and activations first, then the drawing, because the
// links of a node need the nodes after it. In the second pass a node's disc is followed by its
// links to later nodes and their pulses, all of it added up in Plus mode.
QImage neuroPulse(const NeuroPulseSettings &settings, QSize size, double time, double scale,
                  const AudioFrameData &audio)
{
    QImage image = backgroundFrame(size, settings.bgColor, scale);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);

    const double W = image.width();
    const double H = image.height();
    const double u = unitScale(image.size());
    const double A = 50.0 * audio.low;
    const double B = 30.0 * audio.mid;
    const double C = 30.0 * audio.high;
    const double cx = W / 2.0;
    const double cy = H / 2.0;
    const double t = (1.0 + 0.01 * B) * settings.speedFactor * time;
    const double opacity = clampReal(scale, 0.0, 1.0);
    const int count = std::clamp(settings.nodeCount, 0, kMaxNodes);

    QList<NeuronNode> nodes;
    nodes.reserve(count);
    for (int i = 0; i < count; ++i) {
        // As with the vortex, the seed comes from the index, so a node keeps its frequencies and
        // phases from frame to frame. The seven draws must stay in this order; the eighth happens
        // only in loud frames and comes last, so it cannot move a node.
        QRandomGenerator generator(seedOf(qint64(i) * 7777));
        const double fx = 0.2 + 0.5 * generator.generateDouble();
        const double fy = 0.2 + 0.5 * generator.generateDouble();
        const double gx = 0.1 + 0.3 * generator.generateDouble();
        const double gy = 0.1 + 0.3 * generator.generateDouble();
        const double px = 2.0 * M_PI * generator.generateDouble();
        const double py = 2.0 * M_PI * generator.generateDouble();
        // Both products stay within -1 and 1, which keeps a node within nine tenths of the half
        // picture: at a width of 1280 its x lies between 64 and 1216.
        const double ox = std::sin(t * fx + px) * std::cos(t * gx);
        const double oy = std::cos(t * fy + py) * std::sin(t * gy);
        const double fz = 1.0 + 2.0 * generator.generateDouble();
        // Activation is the upper half of a sine, so a node rests for half of its cycle. Above a
        // low level of 0.6, the nodes that draw one of 10 values in 100 gain a whole unit, and the
        // clamp on appending them brings that down to exactly 1, fully lit.
        double a = std::max(0.0, std::sin(t * fz + px));
        if (A > 30.0 && generator.bounded(100) <= 9)
            a += 1.0;
        nodes.append({QPointF(cx + 0.9 * cx * ox, cy + 0.9 * cy * oy), clampReal(a, 0.0, 1.0)});
    }

    const double range = settings.connectionDistance * u;
    const QColor white(Qt::white);
    for (int i = 0; i < count; ++i) {
        const NeuronNode &node = nodes[i];
        if (!finitePoint(node.position))
            continue;
        const double ai = node.activation;
        const double r = (0.1 * B + 8.0 * ai + 3.0) * u;
        // The links further down leave a pen set, so it is cleared again for each node; otherwise
        // its disc would get an outline.
        painter.setPen(Qt::NoPen);
        // An activation above 0.1 counts as lit. At 0.5 in silence r is 7 u, the colour is
        // lightened by a factor of 150 and the glow fades out at 14 u. A resting node is a plain
        // disc of radius r.
        if (ai > 0.1) {
            const QColor lit = settings.nodeColor.lighter(toInt(100.0 * ai) + 100);
            QRadialGradient glow(node.position, 2.0 * r);
            glow.setColorAt(0.0, withAlpha(lit, opacity));
            glow.setColorAt(1.0, Qt::transparent);
            painter.setBrush(glow);
            painter.drawEllipse(node.position, 2.0 * r, 2.0 * r);
        } else {
            painter.setBrush(withAlpha(settings.nodeColor, opacity));
            painter.drawEllipse(node.position, r, r);
        }

        // Starting after i visits each pair once. Visiting it from both ends would add its light
        // twice in Plus mode.
        for (int j = i + 1; j < count; ++j) {
            const NeuronNode &other = nodes[j];
            const QPointF delta = other.position - node.position;
            const double distance = std::hypot(delta.x(), delta.y());
            // Written as a negation so that a distance that is not a number is skipped as well.
            // With a range of zero no distance passes, so the division by the range below never
            // meets a zero.
            if (!(distance < range))
                continue;
            // s falls from 1 for touching nodes to 0 at the edge of the range, so links fade in
            // rather than pop up. At half the range a resting link has weight 0.15, an active one
            // 0.4, and one in a frame with a high level above two thirds 0.45.
            const double s = 1.0 - distance / range;
            const bool active = ai > 0.1 || other.activation > 0.1;
            QColor colour = settings.connectionColor;
            double weight = 0.3 * s;
            if (active) {
                colour = colour.lighter(150);
                weight = 0.8 * s;
            }
            if (C > 20.0) {
                colour = white;
                weight = 0.9 * s;
            }
            // The width runs from 1 to 5 pixels with the two activations, and unlike the discs it
            // is not multiplied by u, so links stay equally thin at larger sizes.
            painter.setPen(QPen(withAlpha(colour, weight * opacity),
                                2.0 * (ai + other.activation) + 1.0));
            painter.drawLine(node.position, other.position);

            if (settings.pulseEnabled && active) {
                // The pulse has a cycle of half a unit of t and is seen for the first three tenths
                // of it. In that time it runs the whole link from node i to node j: at q = 0.15 it
                // is halfway. The terms in i and j keep the links from pulsing in step.
                const double q = std::fmod(2.0 * t + 0.1 * i + 0.1 * j, 1.0);
                if (q < 0.3) {
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(withAlpha(white, opacity));
                    painter.drawEllipse(node.position + delta * (q / 0.3), 3.0 * u, 3.0 * u);
                }
            }
        }
    }
    return image;
}

// Paints from the back forwards: fibres, pupil, then the rings of the HUD. Each part moves the
// origin to the centre inside its own save() and restore(), so no rotation carries over to the
// next one.
QImage biometricEye(const BiometricEyeSettings &settings, QSize size, double time, double scale,
                    const AudioFrameData &audio)
{
    // The ground takes its colour without `scale`, and so does the pupil; only the fibres and the
    // HUD fade with it. The null check can follow fill(), which does nothing on a null image.
    QImage image = newFrame(size);
    image.fill(settings.bgColor);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const double w = image.width();
    const double h = image.height();
    const QPointF centre(w / 2.0, h / 2.0);
    const double T = time * settings.speedFactor;
    const double L = 50.0 * audio.low;
    const double M = 30.0 * audio.mid;
    const double H = 30.0 * audio.high;
    const double opacity = clampReal(scale, 0.0, 1.0);
    const double m = std::min(w, h);

    const double irisTurn = 5.0 * M + 20.0 * T;
    const double hudTurn = 10.0 * H + 150.0 * T;
    // In a picture 720 pixels high the pupil has a radius of 86.4 in silence and 161.4 at a low
    // level of 1, against an iris radius of 302.4. The beat term is in plain pixels, so it weighs
    // more in small pictures.
    const double rp = 1.5 * L + 0.12 * m;
    const double ri = 0.42 * m;
    if (!std::isfinite(irisTurn) || !std::isfinite(hudTurn) || !std::isfinite(rp))
        return image;

    painter.save();
    painter.translate(centre);
    painter.rotate(irisTurn);
    const int n = boundedCount(settings.fiberCount, 1);
    const double step = 360.0 / n;
    // A constant seed gives the fibres the same lengths in every frame; only the turn and the
    // levels move them. One number is drawn per fibre even if that fibre is then not drawn, which
    // keeps the later ones unchanged.
    QRandomGenerator generator(42);
    // The fibres are at 100 of 255 in silence and at 250 with a middle level of 1, before the
    // fade. setAlpha() below replaces the alpha of the iris colour, so white fibres and coloured
    // ones are equally translucent.
    const int fibreAlpha = toInt(std::clamp(smallInt(5.0 * M) + 100, 0, 255) * opacity);
    for (int i = 0; i < n; ++i) {
        // f lies between 0.5 and 1, so in silence a fibre ends between 0.8 and 1.0 of the iris
        // radius. The middle level makes it longer and thicker together through k.
        const double f = 0.5 + 0.5 * generator.generateDouble();
        const double k = 0.02 * M * f;
        const double outer = 20.0 * k + (0.6 + 0.4 * f) * ri;
        QColor colour = (H > 20.0 && i % 15 == 0) ? QColor(Qt::white) : settings.irisColor;
        colour.setAlpha(std::clamp(fibreAlpha, 0, 255));
        painter.setPen(QPen(colour, 1.0 + k));
        // Turned before the check on the length, so a fibre that is left out leaves a gap and the
        // others keep their places.
        painter.rotate(step);
        // Fibres start at 0.6 of the pupil's radius, inside it. The pupil is painted afterwards
        // and hides these inner ends, so the iris meets its edge without a gap.
        if (std::isfinite(outer))
            painter.drawLine(QPointF(0.6 * rp, 0.0), QPointF(outer, 0.0));
    }
    painter.restore();

    painter.save();
    painter.translate(centre);
    if (rp > 0.0) {
        QRadialGradient pupil(QPointF(0.0, 0.0), rp);
        pupil.setColorAt(0.0, Qt::black);
        pupil.setColorAt(0.7, settings.pupilColor);
        pupil.setColorAt(1.0, settings.pupilColor.darker(200));
        painter.setPen(Qt::NoPen);
        painter.setBrush(pupil);
        painter.drawEllipse(QPointF(0.0, 0.0), rp, rp);
    }
    painter.restore();

    if (settings.showHUD) {
        painter.save();
        painter.translate(centre);
        // The pen is 2 pixels wide at every picture size.
        painter.setPen(QPen(withAlpha(settings.rimColor, 0.6 * opacity), 2.0));
        painter.setBrush(Qt::NoBrush);
        const double rh = 0.5 * L + 1.1 * ri;
        painter.drawEllipse(QPointF(0.0, 0.0), rh, rh);
        // Turns against the fibres. The circle looks the same at any angle, so being drawn before
        // the rotation makes no difference to it; the arcs need it.
        painter.rotate(-hudTurn);
        const QRectF square(-1.2 * rh, -1.2 * rh, 2.4 * rh, 2.4 * rh);
        // drawArc() counts in sixteenths of a degree: the four arcs start at 0, 90, 180 and 270
        // degrees and cover 60 each, which leaves gaps of 30.
        for (int j = 0; j < 4; ++j)
            painter.drawArc(square, j * 90 * 16, 60 * 16);
        painter.restore();
    }
    return image;
}

} // namespace audio

namespace geometric {

using namespace ilo::anim;

// Draws one open polyline per row, displaced by a sine that depends on the column, the row and the
// time. Colour and pen are settled once before the rows, so all lines of a frame share them.
QImage polygonWave(const PsychedelicPolygonWaveSettings &settings, QSize size, double rawTime,
                   double scale, const AudioFrameData &rawAudio)
{
    QImage image = newFrame(size);
    image.fill(settings.bgColor);
    if (image.isNull())
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);
    const double time = saneTime(rawTime);

    const double k = heightUnit(image.height(), 500.0);
    const double T = settings.animationSpeed * time;
    // NaN settings count as the smallest step.
    auto atLeastOne = [](double value) { return value >= 1.0 ? value : 1.0; };
    // The floor of 1 serves two ends: the two divisors cannot be zero, and the two steps are large
    // enough that the loops over rows and points come to an end.
    const double xDivisor = atLeastOne(settings.x_freq * k);
    const double yDivisor = atLeastOne(settings.y_freq * k);
    const double rowStep = atLeastOne(settings.y_step * k);
    const double pointStep = atLeastOne(settings.segment_length * k);
    const double amplitude = settings.amplitude * (1.0 + 2.0 * audio.low) * k;
    const double penWidth = settings.penWidth * (1.0 + 1.5 * audio.low) * k;

    QColor colour = settings.waveColor;
    // Only the cycling hue depends on this choice; the tint from the audio and the fade below
    // apply to a fixed colour too.
    if (!settings.useFixedColor) {
        // fmod() keeps the sign, so -50 stays -50 and becomes 310 by adding 360. A tiny negative
        // value rounds to exactly 360 in float; the limit of 0.99999 keeps it below a full turn. A
        // hue that is not finite becomes 0.
        float hue = float(std::fmod(settings.hueSpeed * T + 100.0, 360.0));
        if (hue < 0.0f)
            hue += 360.0f;
        colour = QColor::fromHsvF(std::isfinite(hue) ? std::min(hue / 360.0f, 0.99999f) : 0.0f,
                                  1.0f, 1.0f, 1.0f);
    }
    applyAudioTint(colour, time, audio.mid, audio.high);
    fadeByScale(colour, scale);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(colour);
    pen.setWidthF(std::isfinite(penWidth) ? penWidth : 0.0);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);

    const double width = image.width();
    const double height = image.height();
    QPolygonF line;
    for (double y = 0.0; y < height; y += rowStep) {
        line.clear();
        // Points stop at the last whole step, not at the border: at a width of 640 and a step of 7
        // the last one is at 637. The pen's square cap carries the line on by half its width. The
        // area fill has to end its lines in the same place to match.
        for (double x = 0.0; x <= width; x += pointStep) {
            double offset = std::sin(x / xDivisor + T + y / yDivisor) * amplitude;
            if (!std::isfinite(offset))
                offset = 0.0;
            line.append(QPointF(x, y + offset));
        }
        // Each row is stroked by itself. A translucent line covers its own joints once, but where
        // two rows overlap the second is blended over the first.
        painter.drawPolyline(line);
    }
    return image;
}

} // namespace geometric

} // namespace before

// ---------------------------------------------------------------------------------------------

Pair polygonWave(const PsychedelicPolygonWaveSettings &settings)
{
    // A Pair holds two ways of drawing the same settings, `now` by the animation class and
    // `before` by the reference function. The reference needs its full name, since this helper and
    // those below share their names with the references.
    return pairOf<PsychedelicPolygonWaveAnimation>(settings, &before::geometric::polygonWave);
}

Pair cosmicVortex(const CosmicVortexSettings &settings)
{
    return pairOf<CosmicVortexAnimation>(settings, &before::audio::cosmicVortex);
}

Pair mandala(const MysticMandalaSettings &settings)
{
    return pairOf<MysticMandalaAnimation>(settings, &before::audio::mandala);
}

Pair biometricEye(const BiometricEyeSettings &settings)
{
    return pairOf<BiometricEyeAnimation>(settings, &before::audio::biometricEye);
}

Pair neuroPulse(const NeuroPulseSettings &settings)
{
    return pairOf<NeuroPulseAnimation>(settings, &before::audio::neuroPulse);
}

// Wide pen, fixed translucent colour, dense rows and short segments.
PsychedelicPolygonWaveSettings widePolygonWave()
{
    PsychedelicPolygonWaveSettings settings;
    settings.penWidth = 9;
    settings.useFixedColor = true;
    settings.waveColor = QColor(40, 220, 90, 160);
    settings.y_step = 12;
    settings.segment_length = 4;
    settings.amplitude = 45.0;
    return settings;
}

// Many particles, bright colours over a coloured ground.
CosmicVortexSettings denseVortex()
{
    CosmicVortexSettings settings;
    settings.particleCount = 4000;
    settings.outerColor = QColor(90, 200, 255);
    settings.centerColor = QColor(255, 60, 20);
    settings.bgColor = QColor(20, 10, 40);
    return settings;
}

// More rings and petals, more of them in difference mode, a coloured ground.
MysticMandalaSettings richMandala()
{
    MysticMandalaSettings settings;
    // With 13 layers the rings 3, 6, 9 and 12 are blended as a difference, and rings 11 to 13 are
    // opaque at full scale. The petals run from 13 on the innermost ring to 37 on the outermost.
    settings.layers = 13;
    settings.petals = 11;
    settings.primaryColor = QColor(30, 255, 160);
    settings.secondaryColor = QColor(250, 40, 90);
    settings.bgColor = QColor(40, 30, 10);
    return settings;
}

// Dense fibres in other colours, no HUD, over a coloured ground.
BiometricEyeSettings denseEye()
{
    BiometricEyeSettings settings;
    settings.fiberCount = 700;
    settings.irisColor = QColor(255, 120, 30);
    settings.bgColor = QColor(10, 40, 30);
    settings.showHUD = false;
    return settings;
}

} // namespace

// QtTest runs each slot once per row of its _data() companion. There are two standards here: whole
// frames and single shapes are compared with QPainter within a tolerance, while the tests that set
// the fill against itself (dropped shapes, leftovers, runs, rows) ask for equality. Loosening the
// second kind would hide coverage carried over from one shape to another.
class TestAreaFillLookalike : public QObject
{
    Q_OBJECT

private slots:
    void looksAsBefore_data();
    void looksAsBefore();
    void comparisonTellsDifferentFrames();
    void ellipsesFillAsQPainter_data();
    void ellipsesFillAsQPainter();
    void pathsFillAsQPainter_data();
    void pathsFillAsQPainter();
    void hairlinesTraceAsQPainter_data();
    void hairlinesTraceAsQPainter();
    void shapesOutsideThePictureAreCut();
    void unblendedShapeIsDropped();
    void blendMatchesPixelByPixel_data();
    void blendMatchesPixelByPixel();
    void droppedLargerFillLeavesNothing();
    void nextFillStartsClean_data();
    void nextFillStartsClean();
    void sourceOverBlendsAsEachPixel_data();
    void sourceOverBlendsAsEachPixel();
    void coverageRowsMatchEachPixel_data();
    void coverageRowsMatchEachPixel();
};

void TestAreaFillLookalike::looksAsBefore_data()
{
    addPairRows({
        {"polygon wave", polygonWave(PsychedelicPolygonWaveSettings()), {0.0, 3.7, 1000.0, 12345.6}},
        {"polygon wave wide", polygonWave(widePolygonWave()), {0.4, 8.2, 640.0, 9000.0}},
        {"vortex", cosmicVortex(CosmicVortexSettings()), {0.0, 3.7, 1000.0, 12345.6}},
        {"vortex dense", cosmicVortex(denseVortex()), {1.1, 6.6, 450.0, 7777.7}},
        {"mandala", mandala(MysticMandalaSettings()), {0.0, 3.7, 1000.0, 12345.6}},
        {"mandala rich", mandala(richMandala()), {0.9, 4.4, 222.0, 8000.5}},
        {"neuro pulse", neuroPulse(NeuroPulseSettings()), {0.0, 3.7, 1000.0, 12345.6}},
        {"neuro pulse dense", neuroPulse(denseNetwork()), {2.5, 7.3, 555.0, 6000.0}},
        {"eye", biometricEye(BiometricEyeSettings()), {0.0, 3.7, 1000.0, 12345.6}},
        {"eye dense", biometricEye(denseEye()), {0.6, 2.9, 808.0, 4321.0}},
    });
}

void TestAreaFillLookalike::looksAsBefore()
{
    pairLooksAsBefore();
}

// The comparison notices a picture that moved on.
void TestAreaFillLookalike::comparisonTellsDifferentFrames()
{
    // Half a unit of time apart must count as different, or the tolerance would be too wide to
    // prove anything. The same pair at equal times must still pass, which shows that the
    // difference comes from the time and not from the size or the settings.
    const QSize size(640, 481);
    const Pair pairs[] = {polygonWave(PsychedelicPolygonWaveSettings()),
                          cosmicVortex(CosmicVortexSettings()), mandala(MysticMandalaSettings()),
                          neuroPulse(NeuroPulseSettings()),
                          biometricEye(BiometricEyeSettings())};
    for (const Pair &pair : pairs) {
        QVERIFY(!looksAlike(likeness(pair.now(size, 2.0, 1.0, {}), pair.before(size, 2.5, 1.0, {}))));
        QVERIFY(looksAlike(likeness(pair.now(size, 2.0, 1.0, {}), pair.before(size, 2.0, 1.0, {}))));
    }
}

void TestAreaFillLookalike::ellipsesFillAsQPainter_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QColor>("colour");
    // From a disc hardly wider than a pixel, nearly all edge, to one wider than the space it has.
    // The centres are about 37 pixels apart, so discs of radius 31.2 and 150.9 run over their
    // neighbours and the smaller ones stand alone.
    const double radii[] = {0.6, 1.3, 2.7, 7.45, 31.2, 150.9};
    for (const double radius : radii) {
        QTest::addRow("radius %g source-over", radius)
                << radius << int(AreaFill::Mode::SourceOver) << QColor(250, 180, 20, 170);
        QTest::addRow("radius %g plus", radius)
                << radius << int(AreaFill::Mode::Plus) << QColor(90, 255, 200, 220);
        QTest::addRow("radius %g difference", radius)
                << radius << int(AreaFill::Mode::Difference) << QColor(255, 215, 0, 230);
    }
}

// A row of discs at different sub-pixel positions, filled one after another onto a coloured
// ground (overlapping, so the blending of each on the last counts).
void TestAreaFillLookalike::ellipsesFillAsQPainter()
{
    QFETCH(double, radius);
    QFETCH(int, mode);
    QFETCH(QColor, colour);

    QImage expected(420, 330, QImage::Format_ARGB32_Premultiplied);
    expected.fill(QColor(60, 20, 90));
    const QImage ground = expected.copy();
    // copy() makes real copies. The fill writes into the picture's own pixels, so the ground and
    // both results must not share memory.
    QImage actual = expected.copy();
    // Indexed by the number of the fill's mode, so the entries have to stay in the order of
    // AreaFill::Mode. If a mode is added there, this list needs it in the same place.
    const QPainter::CompositionMode modes[] = {QPainter::CompositionMode_SourceOver,
                                               QPainter::CompositionMode_Plus,
                                               QPainter::CompositionMode_Difference};
    std::vector<QRectF> rects;
    for (int i = 0; i < 9; ++i) {
        // The fractions shift the centre by a different part of a pixel for each disc. At radius
        // 150.9 the row sticks out past the left and right borders but stays within the height of
        // 330, so cutting at the sides is tested too.
        const QPointF centre(60.0 + 37.3 * i + 0.13 * i, 150.0 + 0.37 * i + 11.0 * (i % 3));
        rects.emplace_back(centre.x() - radius, centre.y() - radius * 0.9, 2.0 * radius,
                           1.8 * radius);
    }
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.setCompositionMode(modes[mode]);
        for (const QRectF &rect : rects)
            painter.drawEllipse(rect);
    }
    AreaFill fill(actual);
    // One fill serves all nine discs. blend() is called only if adding the ellipse reports
    // something to fill, which is the contract the animations' shapes follow in this file's other
    // tests as well.
    for (const QRectF &rect : rects) {
        if (fill.addEllipse(rect))
            fill.blend(AreaFill::premultipliedOf(colour), AreaFill::Mode(mode));
    }
    const Likeness l = likeness(actual, expected);
    QVERIFY2(l.largest <= 4, describe(l).constData());
    // A small largest difference alone could come from drawing next to nothing, so the picture
    // must also have changed.
    QVERIFY(actual != ground);
}

void TestAreaFillLookalike::pathsFillAsQPainter_data()
{
    QTest::addColumn<QPainterPath>("path");
    QPainterPath star;
    for (int i = 0; i < 5; ++i) {
        // Steps of two fifths of a turn, 144 degrees, join every second corner of a pentagon,
        // which is what makes the sides cross.
        const double a = 2.0 * M_PI * (2 * i) / 5.0 + 0.3;
        const QPointF p(200.4 + 130.0 * std::cos(a), 160.2 + 130.0 * std::sin(a));
        if (i == 0)
            star.moveTo(p);
        else
            star.lineTo(p);
    }
    star.closeSubpath();
    star.setFillRule(Qt::WindingFill); // the centre is wound twice
    QTest::newRow("self-crossing star") << star;

    QPainterPath petal;
    // Keeps the default odd-even rule of QPainterPath. The outline does not cross itself, so the
    // non-zero rule of the fill gives the same area.
    petal.moveTo(40.0, 160.0);
    petal.cubicTo(150.0, 90.0, 260.0, 120.0, 370.5, 161.3);
    petal.cubicTo(260.0, 210.0, 150.0, 230.0, 40.0, 160.0);
    QTest::newRow("petal of two cubics") << petal;

    QPainterPath wave;
    wave.moveTo(-30.0, 100.0);
    // Runs from x = -30 to 468 over a picture 400 wide, so the stroke leaves on both sides. It is
    // turned into an outline first, because this test feeds the fill areas and not lines.
    for (int i = 0; i <= 60; ++i)
        wave.lineTo(-30.0 + 8.3 * i, 160.0 + 50.0 * std::sin(0.21 * i));
    QPainterPathStroker stroker;
    stroker.setWidth(3.7);
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::BevelJoin);
    QTest::newRow("stroked wave leaving the picture") << stroker.createStroke(wave);

    QPainterPath discs;
    discs.addEllipse(QPointF(150.2, 160.7), 90.0, 70.0);
    discs.addEllipse(QPointF(230.6, 150.1), 80.0, 95.0);
    discs.setFillRule(Qt::WindingFill); // the overlap is wound twice
    QTest::newRow("overlapping discs") << discs;
}

// Outlines of lines and cubics (non-zero rule), filled against QPainter's fillPath.
void TestAreaFillLookalike::pathsFillAsQPainter()
{
    QFETCH(QPainterPath, path);
    const QColor colour(40, 200, 255, 190);
    QImage expected(400, 320, QImage::Format_ARGB32_Premultiplied);
    expected.fill(QColor(90, 60, 20));
    QImage actual = expected.copy();
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(path, colour);
    }
    AreaFill fill(actual);
    // begin() wants bounds before any point arrives. A cubic never leaves the hull of its control
    // points, so this rectangle is large enough without working out the curve's true extent.
    QVERIFY(fill.begin(path.controlPointRect()));
    // A cubic takes three elements in a QPainterPath: the CurveTo with the first control point,
    // then two data elements with the second control point and the end. All three are used at
    // once, hence the jump by 2; reading the data elements as separate steps would break the
    // outline.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            fill.moveTo(e);
        } else if (e.isLineTo()) {
            fill.lineTo(e);
        } else if (e.isCurveTo()) {
            fill.cubicTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
            i += 2;
        }
    }
    fill.blend(AreaFill::premultipliedOf(colour), AreaFill::Mode::SourceOver);
    const Likeness l = likeness(actual, expected);
    QVERIFY2(l.largest <= 4, describe(l).constData());
}

void TestAreaFillLookalike::hairlinesTraceAsQPainter_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<bool>("capped");
    // Level, upright and diagonal lines, slopes on either side of 45 degrees, and angles past 180,
    // where the same kind of line is traced from its other end. Half a length of 90 around the
    // centre stays inside the 300 x 220 picture; leaving it has its own row.
    const double angles[] = {0.0, 7.0, 30.0, 45.0, 62.0, 90.0, 133.0, 181.0, 260.0, 333.0};
    for (const double degrees : angles) {
        const double a = degrees * M_PI / 180.0;
        const QPointF centre(150.37, 110.81);
        const QPointF half(90.0 * std::cos(a), 90.0 * std::sin(a));
        QTest::addRow("%g degrees", degrees) << QLineF(centre - half, centre + half) << true;
        QTest::addRow("%g degrees flat", degrees) << QLineF(centre - half, centre + half) << false;
    }
    // Less than a pixel long, about 0.8. Here and in the next row, which has no length at all,
    // what is seen comes mostly or wholly from the caps, so only the capped form is tested.
    QTest::newRow("short") << QLineF(20.2, 30.7, 20.9, 31.1) << true;
    QTest::newRow("a point") << QLineF(40.4, 50.6, 40.4, 50.6) << true;
    QTest::newRow("leaving the picture") << QLineF(-40.0, 20.3, 350.2, 260.7) << true;
}

// A one-pixel pen in Plus composition: the tracer's pixels against QPainter's hairline.
void TestAreaFillLookalike::hairlinesTraceAsQPainter()
{
    QFETCH(QLineF, line);
    QFETCH(bool, capped);
    const QColor colour(60, 140, 255, 150);
    QImage expected(300, 220, QImage::Format_ARGB32_Premultiplied);
    expected.fill(QColor(20, 60, 10));
    const QImage ground = expected.copy();
    QImage actual = expected.copy();
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setCompositionMode(QPainter::CompositionMode_Plus);
        painter.setPen(QPen(colour, 1.0, Qt::SolidLine, capped ? Qt::SquareCap : Qt::FlatCap));
        painter.drawLine(line);
    }
    const QRgb premultiplied = AreaFill::premultipliedOf(colour);
    // The callback addresses its pixel without checking it, so it depends on the tracer staying
    // within the width and height passed here. The row that leaves the picture exercises this.
    traceHairline(line.x1(), line.y1(), line.x2(), line.y2(), actual.width(), actual.height(),
                  capped, [&](int x, int y, int coverage) {
                      auto *pixel = reinterpret_cast<quint32 *>(actual.scanLine(y)) + x;
                      *pixel = AreaFill::plusPixel(*pixel, premultiplied, coverage);
                  });
    const Likeness l = likeness(actual, expected);
    // Stricter than the 4 levels allowed for filled shapes: a hairline has to match QPainter to
    // within a single level.
    QVERIFY2(l.largest <= 1, describe(l).constData());
    QVERIFY(actual != ground);
}

// Shapes reaching past every side, or wholly outside, leave the pixels outside them alone and
// fill the inside as QPainter does.
void TestAreaFillLookalike::shapesOutsideThePictureAreCut()
{
    QImage expected(64, 48, QImage::Format_ARGB32_Premultiplied);
    expected.fill(QColor(10, 20, 30));
    QImage actual = expected.copy();
    // In order: past the left and top, past the right and bottom, wholly outside, and past all
    // four sides at once.
    const QRectF rects[] = {{-30.5, -20.2, 60.0, 50.0}, {40.3, 30.1, 80.0, 70.0},
                            {-100.0, -100.0, 30.0, 30.0}, {-10.0, -10.0, 90.0, 70.0}};
    const QColor colour(200, 100, 50, 120);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        for (const QRectF &rect : rects)
            painter.drawEllipse(rect);
    }
    AreaFill fill(actual);
    for (const QRectF &rect : rects) {
        if (fill.addEllipse(rect))
            fill.blend(AreaFill::premultipliedOf(colour), AreaFill::Mode::SourceOver);
    }
    // A shape with no part in the picture is refused with false, and nothing may then be blended.
    // The loop above relies on the same answer for its third rectangle.
    QVERIFY(!fill.begin(QRectF(-100.0, -100.0, 30.0, 30.0)));
    const Likeness l = likeness(actual, expected);
    QVERIFY2(l.largest <= 4, describe(l).constData());
}

// A shape begun and never blended leaves nothing behind for the next one.
void TestAreaFillLookalike::unblendedShapeIsDropped()
{
    QImage expected(80, 60, QImage::Format_ARGB32_Premultiplied);
    expected.fill(QColor(10, 20, 30));
    QImage actual = expected.copy();
    const QRgb colour = AreaFill::premultipliedOf(QColor(200, 100, 50));
    AreaFill fill(actual);
    QVERIFY(fill.addEllipse(QRectF(5.3, 4.1, 50.0, 40.0))); // dropped
    // This ellipse lies within the bounds of the dropped one. Any coverage left from the first
    // would show as a rim around it, or as heavier edges, and the reference, whose fill never saw
    // the first ellipse, has neither.
    QVERIFY(fill.addEllipse(QRectF(20.6, 10.2, 30.0, 30.0)));
    fill.blend(colour, AreaFill::Mode::SourceOver);

    AreaFill reference(expected);
    QVERIFY(reference.addEllipse(QRectF(20.6, 10.2, 30.0, 30.0)));
    reference.blend(colour, AreaFill::Mode::SourceOver);
    QCOMPARE(actual, expected);
}

namespace {

// A ground of varied pixels, opaque and translucent (premultiplied), so that a pixel blended with
// another pixel's coverage or colour shows.
QImage variedGround(QSize size)
{
    // The seed is fixed, but the language leaves open in which order the arguments of qRgba() are
    // drawn. The tests therefore copy one ground for both sides of a comparison and do not expect
    // particular pixel values. Premultiplying keeps each channel at or below its alpha, as the
    // format requires.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator random(77);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = (x + y) % 3 == 0 ? int(random.bounded(256)) : 255;
            line[x] = qPremultiply(qRgba(int(random.bounded(256)), int(random.bounded(256)),
                                         int(random.bounded(256)), alpha));
        }
    }
    return image;
}

void addPolygon(QPainterPath &path, const QPolygonF &polygon)
{
    // The polygon must have at least one point. The path is added to, not replaced, so several
    // calls build up one shape, with holes or overlaps decided by the direction of each polygon.
    path.moveTo(polygon.first());
    for (int i = 1; i < polygon.size(); ++i)
        path.lineTo(polygon[i]);
    path.closeSubpath();
}

using Shape = std::function<bool(AreaFill &)>;

// Each pixel's coverage as one of the two ways of blending a shape hands it out (0 where none);
// `misplaced` counts row pixels that were not the picture's pixels at the given column and row.
std::vector<int> coverageMap(QSize size, int firstRow, int endRow, const Shape &shape, bool rows,
                             int &misplaced)
{
    // The picture only gives the fill pixels to point at; neither callback writes to it. Nothing
    // else shares it, so scanLine() does not detach and its addresses can be compared with those
    // handed out.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    std::vector<int> map(size_t(size.width() * size.height()), 0);
    // The fill is limited to the rows from firstRow up to, but not including, endRow. Rows outside
    // this band should stay 0 in the map.
    AreaFill fill(image, firstRow, endRow);
    if (!shape(fill))
        return map;
    if (rows) {
        fill.blendCoverageRows([&](quint32 *pixels, int x, int y, const int *coverage, int count) {
            if (pixels != reinterpret_cast<quint32 *>(image.scanLine(y)) + x)
                misplaced += count;
            // Entry k belongs to column x + k. A row may hand out zeros inside its stretch; they
            // leave the map as it was, so it can still be compared with the pixel by pixel map.
            for (int k = 0; k < count; ++k)
                map[size_t(y * size.width() + x + k)] = coverage[k];
        });
    } else {
        fill.blendEach([&](quint32 &pixel, int x, int y, int coverage) {
            if (&pixel != reinterpret_cast<quint32 *>(image.scanLine(y)) + x)
                ++misplaced;
            map[size_t(y * size.width() + x)] = coverage;
        });
    }
    return map;
}

} // namespace

void TestAreaFillLookalike::blendMatchesPixelByPixel_data()
{
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QColor>("colour");
    // Corners on a quarter-pixel grid and sides level, upright or at 45 degrees: every share of
    // a pixel is exact in float, whatever order the sums are taken in.
    QPainterPath wide; // half-covered top row, a quarter of the bottom row: runs of one share
    // The sides are cut as well: columns 3 and 180 are three quarters covered, so the top left
    // corner pixel has a share of 0.75 * 0.5 = 0.375.
    addPolygon(wide, QPolygonF({{3.25, 10.5}, {180.75, 10.5}, {180.75, 60.25}, {3.25, 60.25}}));
    QPainterPath diamonds; // sloping sides: every block partly covered
    addPolygon(diamonds, QPolygonF({{60.0, 20.25}, {100.0, 60.25}, {60.0, 100.25}, {20.0, 60.25}}));
    addPolygon(diamonds, QPolygonF({{150.5, 70.0}, {170.5, 90.0}, {150.5, 110.0}, {130.5, 90.0}}));
    QPainterPath frame; // a hole: long runs of nothing between the sides
    addPolygon(frame, QPolygonF({{5.5, 5.25}, {190.25, 5.25}, {190.25, 140.75}, {5.5, 140.75}}));
    // Listed in the opposite direction to the outer polygon. Under the non-zero rule the two
    // windings cancel to 0 inside; with the same direction they would add up to 2 and there would
    // be no hole.
    addPolygon(frame, QPolygonF({{9.75, 12.5}, {9.75, 130.0}, {185.0, 130.0}, {185.0, 12.5}}));
    QPainterPath overlap; // wound twice in the middle: capped at a whole pixel
    addPolygon(overlap, QPolygonF({{10.0, 30.75}, {120.25, 30.75}, {120.25, 90.5}, {10.0, 90.5}}));
    addPolygon(overlap, QPolygonF({{70.5, 50.25}, {170.0, 50.25}, {170.0, 120.0}, {70.5, 120.0}}));
    QPainterPath sliver; // a quarter of one row, across and past the picture
    // Reaches from -20 to 230 over a picture 201 wide, so row 40 has one coverage from border to
    // border, including its last pixel.
    addPolygon(sliver, QPolygonF({{-20.0, 40.25}, {230.0, 40.25}, {230.0, 40.5}, {-20.0, 40.5}}));
    const QColor solid(40, 200, 255);
    const QColor translucent(250, 120, 30, 140);
    const struct {
        const char *name;
        QPainterPath path;
    } shapes[] = {{"wide", wide}, {"diamonds", diamonds}, {"frame", frame},
                  {"overlap", overlap}, {"sliver", sliver}};
    const struct {
        const char *name;
        AreaFill::Mode mode;
    } modes[] = {{"source-over", AreaFill::Mode::SourceOver}, {"plus", AreaFill::Mode::Plus},
                 {"difference", AreaFill::Mode::Difference}};
    for (const auto &shape : shapes) {
        for (const auto &m : modes) {
            QTest::addRow("%s, %s, solid", shape.name, m.name) << shape.path << int(m.mode)
                                                               << solid;
            QTest::addRow("%s, %s, translucent", shape.name, m.name)
                    << shape.path << int(m.mode) << translucent;
        }
    }
}

// blend() takes pixels four at a time and stretches of one coverage as runs; it gives the bytes
// of each pixel blended alone at its own coverage.
void TestAreaFillLookalike::blendMatchesPixelByPixel()
{
    QFETCH(QPainterPath, path);
    QFETCH(int, mode);
    QFETCH(QColor, colour);
    const auto fillMode = AreaFill::Mode(mode);
    const QRgb source = AreaFill::premultipliedOf(colour);
    // A width of 201 is fifty groups of four and one pixel over, so blending in fours has a
    // remainder to deal with at the end of a row.
    const QImage ground = variedGround(QSize(201, 147));

    QImage actual = ground.copy();
    AreaFill fill(actual);
    QVERIFY(fill.addPath(path));
    fill.blend(source, fillMode);

    QImage expected = ground.copy();
    AreaFill reference(expected);
    QVERIFY(reference.addPath(path));
    // Repeats the arithmetic of the three modes with the per-pixel helpers, so a difference in the
    // result points to how blend() groups pixels and not to the shape.
    reference.blendEach([&](quint32 &d, int, int, int coverage) {
        switch (fillMode) {
        case AreaFill::Mode::SourceOver:
            d = AreaFill::sourceOverPixel(d, source, coverage);
            break;
        case AreaFill::Mode::Plus:
            d = AreaFill::plusPixel(d, source, coverage);
            break;
        case AreaFill::Mode::Difference: {
            // Partial coverage mixes the full difference with the old pixel, in parts that add up
            // to 255: a coverage of 64 takes 64 parts of the difference and 191 of what was there.
            const quint32 whole = AreaFill::difference(d, source);
            d = coverage == 255 ? whole
                                : AreaFill::interpolate255(whole, quint32(coverage), d,
                                                           255u - quint32(coverage));
            break;
        }
        }
    });
    QVERIFY(actual != ground);
    QCOMPARE(actual, expected);
}

// A fill dropped with its shape unblended, and a larger one than before, leave the next fill on
// the thread nothing: it draws as the first did.
void TestAreaFillLookalike::droppedLargerFillLeavesNothing()
{
    const QImage ground = variedGround(QSize(160, 120));
    const QRgb colour = AreaFill::premultipliedOf(QColor(200, 100, 50, 220));
    const auto draw = [&] {
        QImage image = ground.copy();
        AreaFill fill(image);
        if (fill.addEllipse(QRectF(10.3, 8.6, 120.0, 90.0)))
            fill.blend(colour, AreaFill::Mode::SourceOver);
        return image;
    };
    // Has to be drawn before the larger fill, since it is the measure for the drawing after it.
    const QImage first = draw();
    {
        // The inner block ends the larger fill before draw() runs again, so whatever it passes on
        // when it goes is already there for the next one.
        QImage larger(640, 480, QImage::Format_ARGB32_Premultiplied);
        larger.fill(Qt::black);
        AreaFill dropped(larger);
        QVERIFY(dropped.addEllipse(QRectF(-20.0, -10.0, 600.0, 470.0)));
    }
    QCOMPARE(draw(), first);
    QVERIFY(first != ground);
}

// What a fill leaves on its thread when it goes.
enum class Leftover { Blended, BegunNotBlended, BlendedInRuns, LargerPicture };

// A fill on its thread draws what it draws on a thread that never filled anything, whatever the
// fill before it did with the sums it hands on.
void TestAreaFillLookalike::nextFillStartsClean_data()
{
    QTest::addColumn<Leftover>("leftover");
    QTest::newRow("shapes blended") << Leftover::Blended;
    QTest::newRow("a shape begun and not blended") << Leftover::BegunNotBlended;
    QTest::newRow("shapes blended run by run") << Leftover::BlendedInRuns;
    QTest::newRow("a larger picture") << Leftover::LargerPicture;
}

void TestAreaFillLookalike::nextFillStartsClean()
{
    QFETCH(Leftover, leftover);
    // Two overlapping shapes in two modes from one fill: the first meets what an earlier fill left
    // on the thread, the second what the first shape left in this fill.
    const auto draw = [](QImage &image) {
        AreaFill fill(image);
        if (fill.addEllipse(QRectF(12.3, 8.6, 70.0, 45.0)))
            fill.blend(AreaFill::premultipliedOf(QColor(200, 100, 50, 180)), AreaFill::Mode::Plus);
        QPainterPath wedge;
        wedge.moveTo(50.2, 40.7);
        wedge.lineTo(118.0, 3.5);
        wedge.lineTo(119.0, 70.2);
        wedge.closeSubpath();
        if (fill.addPath(wedge))
            fill.blend(AreaFill::premultipliedOf(QColor(20, 200, 90)), AreaFill::Mode::SourceOver);
    };
    QImage picture(120, 90, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(10, 20, 30));

    QImage expected = picture.copy();
    // A new thread is the only place sure to have seen no fill, as earlier rows and tests have
    // already used this one. join() has to come before `expected` is read.
    std::thread fresh([&] { draw(expected); });
    fresh.join();

    QImage scratch(leftover == Leftover::LargerPicture ? QSize(400, 300) : picture.size(),
                   QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        AreaFill before(scratch);
        // Five pixels larger than the scratch picture on every side, so the second shape spreads
        // over nearly all of it and touches its borders.
        const QRectF whole(-5.0, -5.0, scratch.width() + 10.0, scratch.height() + 10.0);
        QVERIFY(before.addEllipse(QRectF(3.7, 2.2, scratch.width() - 9.0, scratch.height() - 5.0)));
        // Blended and LargerPicture take the same steps and differ only in the size of the scratch
        // picture chosen above. The colours written here do not matter, since the scratch picture
        // is thrown away; what counts is the state left on the thread.
        switch (leftover) {
        case Leftover::Blended:
        case Leftover::LargerPicture:
            before.blend(qRgba(40, 40, 40, 40), AreaFill::Mode::Plus);
            QVERIFY(before.addEllipse(whole));
            before.blend(qRgba(40, 40, 40, 40), AreaFill::Mode::SourceOver);
            break;
        // Leaves the ellipse added above unblended, so the fill goes with sums nobody has used.
        case Leftover::BegunNotBlended:
            break;
        case Leftover::BlendedInRuns:
            // Takes the first shape in runs and the second pixel by pixel, so neither passes
            // through blend(). These ways out must leave the thread as clean as blend() does.
            before.blendRuns([](quint32 *pixels, int, int, int count, int) {
                std::fill(pixels, pixels + count, 0xff808080u);
            });
            QVERIFY(before.addEllipse(whole));
            before.blendEach([](quint32 &pixel, int, int, int) { pixel = 0xff404040u; });
            break;
        }
    }
    QImage actual = picture.copy();
    draw(actual);
    QCOMPARE(actual, expected);
}

namespace {

// A picture with translucent and opaque pixels of every level.
QImage noisyGround(QSize size)
{
    // Built like variedGround() but from another seed, so the comparisons on it meet other
    // combinations of ground and colour.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int a = (x + y) % 3 == 0 ? int(random.bounded(256)) : 255;
            line[x] = qPremultiply(qRgba(int(random.bounded(256)), int(random.bounded(256)),
                                         int(random.bounded(256)), a));
        }
    }
    return image;
}

} // namespace

// Blending a solid colour over a shape gives the very bytes of laying it over each pixel at its
// coverage (whole blocks, partly covered blocks and single pixels alike).
void TestAreaFillLookalike::sourceOverBlendsAsEachPixel_data()
{
    QTest::addColumn<QPainterPath>("outline");
    QTest::addColumn<QColor>("colour");
    // The faint colour premultiplies to about 3 in each channel, where a rounding step taken in a
    // different order already changes the byte.
    const QColor colours[] = {QColor(255, 180, 40), QColor(40, 200, 255, 150),
                              QColor(250, 250, 250, 3)};
    const char *colourNames[] = {"opaque", "translucent", "faint"};
    for (int c = 0; c < 3; ++c) {
        // Thin lines at these angles are nearly all edge, with few pixels wholly covered, while
        // the disc below has long stretches of full coverage. Together with the colours this makes
        // 45 rows.
        for (const double degrees : {0.0, 7.5, 33.0, 45.0, 80.0, 91.0, 160.0}) {
            const double radians = qDegreesToRadians(degrees);
            const QPointF from(80.3, 60.7);
            const QPointF to = from + QPointF(70.0 * std::cos(radians), 55.0 * std::sin(radians));
            for (const double width : {1.1, 2.6}) {
                QPainterPathStroker stroker;
                stroker.setWidth(width);
                stroker.setCapStyle(Qt::SquareCap);
                QPainterPath line(from);
                line.lineTo(to);
                QTest::addRow("line %g deg, %g wide, %s", degrees, width, colourNames[c])
                        << stroker.createStroke(line) << colours[c];
            }
        }
        QPainterPath disc;
        disc.addEllipse(QPointF(70.4, 55.2), 45.3, 38.9);
        QTest::addRow("disc, %s", colourNames[c]) << disc << colours[c];
    }
}

void TestAreaFillLookalike::sourceOverBlendsAsEachPixel()
{
    QFETCH(QPainterPath, outline);
    QFETCH(QColor, colour);
    const QRgb premultiplied = AreaFill::premultipliedOf(colour);
    QImage expected = noisyGround(QSize(157, 121));
    QImage actual = expected.copy();
    // The two fills see the same outline on equal grounds and differ only in how they blend.
    // Comparing them with QCOMPARE allows no tolerance at all.
    AreaFill each(expected);
    QVERIFY(each.addPath(outline));
    each.blendEach([premultiplied](quint32 &pixel, int, int, int coverage) {
        pixel = AreaFill::sourceOverPixel(pixel, premultiplied, coverage);
    });
    AreaFill whole(actual);
    QVERIFY(whole.addPath(outline));
    whole.blend(premultiplied, AreaFill::Mode::SourceOver);
    QCOMPARE(actual, expected);
}

// A shape blended a row at a time gets exactly the coverage pixel by pixel blending gives it.
void TestAreaFillLookalike::coverageRowsMatchEachPixel_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("endRow");
    const Shape disc = [](AreaFill &f) { return f.addEllipse(QRectF(20.3, 11.7, 61.4, 43.9)); };
    // Cut by the left and bottom borders of the 120 x 96 picture: it spans -30.6 to 59.4 across
    // and 40.2 to 120.2 down.
    const Shape cut = [](AreaFill &f) { return f.addEllipse(QRectF(-30.6, 40.2, 90.0, 80.0)); };
    const Shape line = [](AreaFill &f) {
        return f.addLine(QPointF(3.2, 90.7), QPointF(117.9, 4.4), 4.6);
    };
    const Shape star = [](AreaFill &f) {
        QPainterPath path;
        path.moveTo(60.0, 2.5);
        path.lineTo(95.3, 88.1);
        path.lineTo(8.7, 31.4);
        path.lineTo(112.2, 30.9);
        path.lineTo(24.6, 89.0);
        path.closeSubpath();
        return f.addPath(path);
    };
    QTest::newRow("disc") << disc << 0 << 96;
    QTest::newRow("disc cut by two sides") << cut << 0 << 96;
    QTest::newRow("wide line") << line << 0 << 96;
    QTest::newRow("self-crossing star") << star << 0 << 96;
    // Covers rows 33 to 60 only. The outline begins above the band and ends below it, so the sides
    // have to enter and leave the band with the right coverage.
    QTest::newRow("star, a band of rows") << star << 33 << 61;
}

void TestAreaFillLookalike::coverageRowsMatchEachPixel()
{
    QFETCH(Shape, shape);
    QFETCH(int, firstRow);
    QFETCH(int, endRow);
    const QSize size(120, 96);
    // Shared by both calls, which only add to it, so one check at the end covers the pixels and
    // the rows.
    int misplaced = 0;
    const std::vector<int> each = coverageMap(size, firstRow, endRow, shape, false, misplaced);
    const std::vector<int> rows = coverageMap(size, firstRow, endRow, shape, true, misplaced);
    QCOMPARE(misplaced, 0);
    // Two empty maps would agree as well. Asking for whole and partly covered pixels makes sure
    // that the shape was there and that its edges were compared.
    QVERIFY(std::count(each.begin(), each.end(), 255) > 0);
    QVERIFY(std::count_if(each.begin(), each.end(), [](int c) { return c > 0 && c < 255; }) > 0);
    // Compared by hand so that a failure names the first differing pixel and both of its values,
    // which a comparison of the two vectors would not give.
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const size_t at = size_t(y * size.width() + x);
            if (rows[at] != each[at])
                QFAIL(qPrintable(QString("pixel %1,%2: %3 by rows, %4 by pixels")
                                     .arg(x).arg(y).arg(rows[at]).arg(each[at])));
        }
    }
}

QTEST_MAIN(TestAreaFillLookalike)
#include "test_areafill_lookalike.moc"
