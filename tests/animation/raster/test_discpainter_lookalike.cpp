// Particle and curve pictures drawn by faster methods against the drawing code they replace,
// kept here as the reference. Ethereal Aurora, Audio Blob and Lissajous must give the very same
// pixels; Neon Heart, Galaxy and Colorful Stars, whose dots are now drawn straight into the
// pixels, must look the same: per frame the mean absolute difference per channel stays within 2 levels and at
// least 99.5 % of the pixels are within 12 levels on every channel. Two sizes, several times,
// with and without audio levels, default and changed settings. Also the stored seeded draws
// against QRandomGenerator and the disc painter against QPainter's ellipses.

#include <QTest>

#include "animation/audio/audiocommon.h"
#include "animation/audio/neonshapeanimations.h"
#include "animation/audio/particleanimations.h"
#include "animation/audio/softareaanimations.h"
#include "animation/raster/discpainter.h"
#include "animation/fastmath.h"
#include "animation/geometric/animationcolour.h"
#include "animation/geometric/colorfulstarsanimation.h"
#include "animation/geometric/depthstars.h"
#include "animation/kinetic/kineticframe.h"
#include "animation/kinetic/lissajousanimation.h"
#include "animation/seededrandom.h"
#include "animation/volume/noisevolumes.h"
#include "animation/volume/volumeframe.h"
#include "lookalike.h"
#include "pairtable.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

using namespace ilo;

namespace {

using namespace lookalike;
using namespace pairtable;

// ---------------------------------------------------------------------------------------------
// The former drawing code.

namespace oldaurora {

// Mean of four sines, so the result stays within -1 to 1. The 1.0 under the root keeps the radial
// term smooth where x, y and z are all zero: there, at t = 0, the result is sin(3) / 4, about
// 0.035.
double plasmaNoise(double x, double y, double z, double t)
{
    return (std::sin(2.0 * x + t) + std::sin(2.0 * y + 0.5 * t) + std::sin(2.0 * z + 0.2 * t)
            + std::sin(3.0 * std::sqrt(x * x + y * y + z * z + 1.0) + t))
           / 4.0;
}

// The sum is cut to a whole degree before it is wrapped, so intensity 0.5 with shift 30.4 gives 80
// and not 80.4. Rounding instead would move some hues by one and break the equal-pixels
// comparison.
int auroraHue(double intensity, double shift)
{
    return int(volume::wrapHue(std::trunc(100.0 * intensity + shift)));
}

// Draws 100 depth layers of 15 fixed points. The points themselves stand still: time and bass only
// move the noise field through them, so a dot brightens, fades or drops out as the field passes.
QImage render(const EtherealAuroraSettings &s, QSize size, double time, double scale,
              const AudioFrameData &audio)
{
    QImage image = volume::viewBackground(size, s.backgroundColor, scale);
    if (image.isNull())
        return image;
    const double phase = 0.5 * audio.low + s.speedFactor * time * 1.8;
    const double shift = s.useRandomColors ? s.speedFactor * time * 60.0 : 0.0;
    const double warp = 2.0 * s.turbulence;
    const double zoom = s.scale;
    // Pixels per model unit, taken from the height alone: 1080 rows give k = 20 and a dot radius
    // of 10.8. The width only matters for where the projection puts the centre.
    const double k = size.height() / 54.0;
    const double radius = size.height() / 100.0;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Overlapping dots add their light, so dense places grow brighter instead of the last dot
    // covering the others.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 100; ++i) {
        for (int j = 0; j < 15; ++j) {
            // The seed is the point's own number, layer 3 and point 7 giving 3007. Since j stays
            // under 1000 no two points share a seed, and a point keeps its place from frame to
            // frame.
            QRandomGenerator random(quint32(i) * 1000u + quint32(j));
            // x takes the first draw and y the second. Swapping them would mirror the cloud and
            // change the reference picture.
            const double x = 0.6 * (2.0 * random.generateDouble() - 1.0);
            const double y = 0.6 * (2.0 * random.generateDouble() - 1.0);
            // Layers run from -1 at i = 0 to 0.98 at i = 99.
            const double z = (i / 100.0 - 0.5) * 2.0;
            // Both warps start from the unwarped x and y. Feeding x2 into the second line would
            // give another swirl.
            const double x2 = x + std::sin(4.0 * y + phase) * warp;
            const double y2 = y + std::cos(4.0 * x - phase) * warp;
            const double n = plasmaNoise(x2 * zoom, y2 * zoom, 0.5 * zoom * z, phase);
            // Turns the smooth noise into bands: n going from -1 to 1 sweeps the sine through five
            // full turns, and the z term shifts the bands from layer to layer.
            const double sw = std::sin(5.0 * M_PI * n + 3.0 * z);
            // Ranges from 0 to the density, so a density above 1 can ask for more than full
            // opacity.
            const double intensity = s.density * (0.5 * sw + 0.5);
            // Written as a negated comparison so that a NaN intensity is skipped together with the
            // faint dots.
            if (!(intensity > 0.2))
                continue;
            const QColor color = s.useRandomColors
                                     ? QColor::fromHsv(auroraHue(intensity, shift), 255, 255)
                                     : s.primaryColor;
            painter.setBrush(volume::withAlphaF(color, intensity * scale));
            painter.drawEllipse(volume::isoProject(36.0 * x, 36.0 * y, 36.0 * z, size, k), radius,
                                radius);
        }
    }
    return image;
}

} // namespace oldaurora

namespace oldgalaxy {

using namespace ilo::audio;

// Computes each star from its index and the time alone, with no state kept between frames, so any
// moment can be rendered on its own.
QImage render(const GalaxySettings &settings, QSize size, double time, double scale,
              const AudioFrameData &audio)
{
    QImage image = backgroundFrame(size, settings.bgColor, scale);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setPen(Qt::NoPen);

    const double W = image.width();
    const double H = image.height();
    const double A = 40.0 * audio.low;
    const double B = 30.0 * audio.mid;
    const double C = 20.0 * audio.high;
    // Scales star sizes and the core's limit with the picture. The z spread of 100 and the
    // distances 1000 and 500 below are not scaled by it.
    const double u = unitScale(image.size());
    const double opacity = audio::clampReal(scale, 0.0, 1.0);
    const double rotation = 0.12 * settings.speedFactor * time + 0.005 * A;
    const double tilt = M_PI / 3.0;
    const double yaw = qDegreesToRadians(20.0 + 0.5 * B);
    // At least one arm, because the count is both a divisor and the upper bound of a draw below.
    const int arms = std::max(1, settings.spiralArms);
    const int count = std::clamp(settings.starCount, 0, kMaxElements);

    for (int i = 0; i < count; ++i) {
        // Widened to 64 bits before multiplying, as i * 12345 would overflow an int from i =
        // 173956 on.
        QRandomGenerator generator(seedOf(qint64(i) * 12345));
        // The draws must keep this order: distance, angle, height, size, brightness, arm, colour.
        // Each takes the next numbers of the star's own stream, so adding, dropping or moving one
        // changes all that follow it.
        const double d1 = generator.generateDouble();
        // Squaring the draw crowds stars towards the centre. On 1920x1080 the largest distance is
        // 864 pixels, and a draw of 0.5 lands at 216, so half of the stars are expected within a
        // quarter of the full radius.
        const double r = 0.8 * std::min(W, H) * d1 * d1;
        double theta = 2.0 * M_PI * generator.generateDouble();
        const double z = 100.0 * (generator.generateDouble() - 0.5);
        const double starSize = 1.0 + 2.0 * generator.generateDouble();
        const double brightness = 0.5 + 0.5 * generator.generateDouble();
        const int arm = int(generator.bounded(arms));
        theta += arm * 2.0 * M_PI / arms;
        const bool coreColour = generator.bounded(2) == 0;
        QColor colour = coreColour ? settings.coreColor : settings.armColorOuter;

        // Inner stars turn faster than outer ones: the rotation counts ten times at r = 0 but once
        // at r = 900. The twist term adds an angle growing with distance, and a negative factor
        // bends it the other way.
        const double phi = theta + rotation * 1000.0 / (r + 100.0) + 0.001 * settings.twistFactor * r;
        const double x = r * std::cos(phi);
        const double y = r * std::sin(phi);
        // Tilts the disc by 60 degrees about the x axis, then turns it by the yaw. Both y1 and z1
        // need the untilted y and z, and x1 needs the tilted z1, so the order of these lines
        // matters.
        const double y1 = y * std::cos(tilt) - z * std::sin(tilt);
        const double z1 = y * std::sin(tilt) + z * std::cos(tilt);
        const double x1 = x * std::cos(yaw) + z1 * std::sin(yaw);
        // The depth comes from the tilted z1, before the yaw. A star at z1 = 0 has depth 1500 and
        // is therefore shrunk to two thirds.
        const double depth = 1000.0 + z1 + 500.0;
        // A star at or behind the eye has no projection: the division would blow up or mirror it.
        // The negated test drops a NaN depth as well.
        if (!(depth > 0.0))
            continue;
        const double p = 1000.0 / depth;
        const QPointF screen(W / 2.0 + x1 * p, H / 2.0 + y1 * p);
        if (!finitePoint(screen))
            continue;
        double radius = starSize * p * u;
        // C is 20 times the treble level, so the stars swell at once when that level passes 0.5.
        if (C > 10.0)
            radius *= 1.5;
        // Can exceed 255 for near stars, where p is above 1: brightness 1 and p = 1.2 give 306.
        // The clamp at the brush brings it back.
        int alpha = toInt(brightness * 255.0 * p);
        // Stars near the centre override the drawn colour and brightness and double in size. With
        // the treble swell above, such a star gets three times its plain radius.
        if (r < 50.0 * u) {
            colour = settings.coreColor;
            alpha = 255;
            radius *= 2.0;
        }
        painter.setBrush(withAlpha(colour, std::clamp(alpha, 0, 255) / 255.0 * opacity));
        painter.drawEllipse(screen, radius, radius);
    }
    return image;
}

} // namespace oldgalaxy

namespace oldstars {

using namespace ilo::anim;

// Background first, then the stars in index order with ordinary blending, so a later star covers
// an earlier one and the order of the loop is part of the picture.
QImage render(const ColorfulStarsSettings &settings, QSize size, double rawTime, double scale,
              const AudioFrameData &rawAudio)
{
    QImage image = anim::newFrame(size);
    if (image.isNull())
        return image;
    // Levels and time go through the helpers once, here. The code below should use these and not
    // the raw arguments.
    const AudioFrameData audio = saneLevels(rawAudio);
    const double t = saneTime(rawTime);
    const double W = image.width();
    const double H = image.height();
    const double k = heightUnit(image.height(), 400.0);

    QPainter painter(&image);
    // Filled in picture coordinates, before the painter is moved to the centre. The fade in scale
    // does not reach it: only the stars' alpha is multiplied by that further down.
    fillDiagonalGradient(painter, image.rect(), settings.bgColor1, settings.bgColor2);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.save();
    // From here on positions are relative to the picture's centre, the vanishing point of the
    // flight: dividing by a large depth brings a star towards (0, 0).
    painter.translate(W / 2.0, H / 2.0);

    const double range = settings.maxZ - settings.minZ;
    const double T = settings.animationSpeed * t;
    const int count = objectCount(settings.numStars);
    for (int i = 0; i < count; ++i) {
        // This generator gives what stays with the star for good, its speed factor and starting
        // depth. What changes from pass to pass comes from the second generator below.
        QRandomGenerator start(anim::seedOf(i, 9999u));
        // Speeds vary from one to three times the base speed, so the stars drift apart in depth.
        const double factor = 2.0 * start.generateDouble() + 1.0;
        const double z0 = settings.minZ + start.generateDouble() * range;
        const DepthFlight flight = depthFlight(settings.minZ, settings.maxZ, z0,
                                               T * factor * settings.starSpeed * 50.0, audio.high);
        // Leaving early is harmless to the others, since each star has generators of its own.
        if (!flight.visible)
            continue;

        // Seeded with the pass too, so a star coming round again gets a new place and look, yet
        // keeps both throughout one pass. Star 2 on pass 5 uses seed 2005.
        QRandomGenerator look(quint32(i) * 1000u + quint32(flight.pass));
        // Places reach 0.75 of the width and height to either side of the centre, so distant stars
        // still fill the picture after the perspective has drawn them inwards.
        const double x = (look.generateDouble() - 0.5) * W * 1.5;
        const double y = (look.generateDouble() - 0.5) * H * 1.5;
        // A draw is made only with random sizes on. The hue draw that follows then takes a later
        // number, so switching random sizes on also changes the dynamic colours.
        const int starSize = settings.useRandomStarSize
            ? boundedInclusive(look, settings.minStarSize, settings.maxStarSize)
            : settings.starSize;
        QColor colour = settings.useDynamicStarColor
            ? QColor::fromHsv(look.bounded(360), 200, 255, 255)
            : depthBlend(settings.starColor1, settings.starColor2,
                         (flight.z - settings.minZ) / range);
        applyAudioTint(colour, t, audio.mid, audio.high);
        // Set last, so that the fade is applied to the tinted colour.
        colour.setAlphaF(unitAlpha(colour.alphaF() * scale));

        // One factor scales both the place and the size, which is what makes a star grow as it
        // moves outwards.
        const double p = settings.focalLength / flight.z;
        const double radius = starSize * p * (1.0 + 1.5 * audio.low) * k;
        // Leaves out dots too small to see. A NaN radius fails the first comparison, an infinite
        // one the second.
        if (radius > 0.1 && std::isfinite(radius)) {
            painter.setBrush(colour);
            painter.drawEllipse(QPointF(x * p, y * p), radius, radius);
        }
    }
    painter.restore();
    return image;
}

} // namespace oldstars

namespace oldheart {

using namespace ilo::audio;

// A heart of dots grows from the centre until it has left the picture, then starts again. Its
// size, its fade and the seed of its colours all follow from how far it has travelled.
QImage render(const NeonHeartSettings &settings, QSize size, double time, double scale,
              const AudioFrameData &audio)
{
    QImage image = backgroundFrame(size, settings.bgColor, scale);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const double W = image.width();
    const double H = image.height();
    // The weights add up to 1 and the sum is doubled, so all three levels at 0.5 already give the
    // full energy of 1.
    const double energy = audio::clampReal(2.0 * (0.5 * audio.low + 0.3 * audio.mid + 0.2 * audio.high),
                                    0.0, 1.0);
    // Squared in 64 bits, because the square of a side over 46340 no longer fits an int.
    const qint64 squares = qint64(image.width()) * image.width()
        + qint64(image.height()) * image.height();
    const double halfDiagonal = std::sqrt(double(squares)) / 2.0;
    // The growth at which a heart is done, at 1.1 half diagonals. For 1920x1080 the half diagonal
    // is about 1101 pixels and the cycle about 67.3.
    const double cycle = 1.1 * halfDiagonal / 18.0;
    const double growth = 4.0 + 2.0 * audio.mid;
    const double travel = settings.speedFactor * time * growth;
    // The cycle is a divisor for both the remainder and the cycle number below, so it must be
    // above zero, and an infinite or NaN travel has no remainder.
    if (!std::isfinite(travel) || !(cycle > 0.0))
        return image;
    // Taken from the absolute travel, so with a negative speed the heart still grows outwards.
    const double s = std::fmod(std::fabs(travel), cycle);
    const int cycleNumber = floorInt(travel / cycle);
    const QPointF centre(0.5 * W, 0.5 * H);

    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    const double heartSize = 18.0 * s;
    // Full strength up to the half diagonal, then linear to zero over the next tenth: at 1.05 half
    // diagonals it is 0.5. Zero is reached just where the cycle ends, so the restart from the
    // centre does not make a visible heart vanish.
    const double fade = heartSize <= halfDiagonal
        ? 1.0
        : 1.0 - audio::clampReal((heartSize - halfDiagonal) / (0.1 * halfDiagonal), 0.0, 1.0);
    const double o = audio::toInt(255.0 * fade) / 255.0 * audio::clampReal(scale, 0.0, 1.0);

    const int n = boundedCount(settings.count, 1);
    // Kept in float on purpose: computing it in double could change the dot radii in their last
    // digits. Energy makes it one to two times the particle size.
    const float rho = (1.0f + float(energy)) * settings.particleSize;
    // Stands in the loop's condition, so an unusable radius leaves the plain background.
    const bool dotVisible = std::isfinite(rho) && rho > 0.0f;
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < n && dotVisible; ++i) {
        QColor colour = settings.heartColor;
        if (settings.randomColor) {
            // Seeded by the cycle and the dot, so a dot keeps its hue while the heart grows and
            // gets another with the next heart.
            QRandomGenerator generator(audio::seedOf(qint64(cycleNumber) * 10000, i));
            colour = QColor::fromHsv(int(generator.bounded(360)), 200, 255, 255);
        }
        const double theta = 2.0 * M_PI * i / n;
        // The heart curve, with x between -16 and 16. The sign of y is turned because rows count
        // downwards: the notch at theta = 0 lies at y = -5 and the tip at theta = pi at y = 17.
        const double x = 16.0 * std::pow(std::sin(theta), 3);
        const double y = -(13.0 * std::cos(theta) - 5.0 * std::cos(2 * theta)
                           - 2.0 * std::cos(3 * theta) - std::cos(4 * theta));
        const QPointF position(centre.x() + x * s, centre.y() + y * s);
        // Each band lifts one channel by up to 120: bass red, mids green, treble blue. The clamp
        // matters for colours already bright in that channel.
        const int red = std::clamp(audio::toInt(colour.red() + 120.0 * audio.low), 0, 255);
        const int green = std::clamp(audio::toInt(colour.green() + 120.0 * audio.mid), 0, 255);
        const int blue = std::clamp(audio::toInt(colour.blue() + 120.0 * audio.high), 0, 255);

        // A glow made of three discs on one centre: a wide one at 15 % opacity, a half as wide one
        // at 40 %, and a white core at full opacity. They are added up, so the middle is
        // brightest.
        painter.setBrush(QColor(red, green, blue, std::clamp(audio::toInt(38.25 * o), 0, 255)));
        painter.drawEllipse(position, 5.0 * rho, 5.0 * rho);
        painter.setBrush(QColor(red, green, blue, std::clamp(audio::toInt(102.0 * o), 0, 255)));
        painter.drawEllipse(position, 2.5 * rho, 2.5 * rho);
        painter.setBrush(QColor(255, 255, 255, std::clamp(audio::toInt(255.0 * o), 0, 255)));
        painter.drawEllipse(position, double(rho), double(rho));
    }
    return image;
}

} // namespace oldheart

namespace oldblob {

using namespace ilo::audio;

// Places vertices around a circle, pushes each in or out by two waves, and draws one smooth
// outline twice: filled with a gradient, then as a rim.
QImage render(const AudioBlobSettings &settings, QSize size, double time, double scale,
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
    const double L = 45.0 * audio.low;
    const double M = 25.0 * audio.mid;
    const double H = 15.0 * audio.high;
    const double u = unitScale(image.size());
    const double opacity = audio::clampReal(scale, 0.0, 1.0);

    const double phase = 0.01 * L + 3.0 * T;
    const double R0 = 0.3 * std::min(w, h);
    const double swell = 2.0 * L * u;
    // At least three vertices, the fewest that enclose an area.
    const int n = boundedCount(settings.detailLevel, 3);
    const double f = 3.0 + 0.1 * M;

    QList<QPointF> vertices;
    vertices.reserve(n);
    for (int i = 0; i < n; ++i) {
        const double theta = 2.0 * M_PI * i / n;
        // One fixed shift of 0 to 5 radians per vertex. As the seed holds no time, the outline's
        // irregularity stays the same from frame to frame instead of flickering.
        QRandomGenerator generator(audio::seedOf(qint64(i) * 1024));
        const double jitter = 5.0 * generator.generateDouble();
        // Treble pushes neighbouring vertices apart, making the outline spiky. With the treble
        // level at 1 and no bass the wave heights alternate between 37.5 and 22.5 units.
        const double side = i % 2 == 0 ? 1.0 : -1.0;
        const double a = (2.0 * L + 30.0 + 0.5 * H * side) * u;
        const double r = R0 + swell
            + settings.surfaceTension
                * (std::sin(theta * f + phase + jitter) + std::cos(0.5 * f * theta - 1.5 * phase))
                * a;
        vertices.append(QPointF(centre.x() + r * std::cos(theta), centre.y() + r * std::sin(theta)));
    }
    // One bad vertex would spoil the whole outline, so the frame then stays plain background.
    if (!std::all_of(vertices.cbegin(), vertices.cend(), finitePoint))
        return image;
    const QPainterPath outline = smoothClosedOutline(vertices);

    // H is 15 times the treble level, so the body lightens when that level passes two thirds.
    const QColor body = H > 10.0 ? settings.blobColor.lighter(130) : settings.blobColor;
    // Reaches half as far again as the resting radius. Where the blob swells beyond it, the
    // gradient goes on with its last, darkest colour.
    QRadialGradient gradient(centre, 1.5 * R0);
    gradient.setColorAt(0.0, withAlpha(Qt::white, opacity));
    gradient.setColorAt(0.3, alphaTimes(body, opacity));
    gradient.setColorAt(0.7, alphaTimes(body.darker(150), opacity));
    gradient.setColorAt(1.0, alphaTimes(body.darker(300), opacity));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawPath(outline);

    QPen rim(alphaTimes(QColor(255, 255, 255, 150), opacity));
    // Thinner than a pixel the rim would fade away on small pictures.
    rim.setWidthF(std::max(1.0, 3.0 * u));
    painter.setPen(rim);
    // Without clearing the brush, the second drawing of the outline would fill the body again.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    return image;
}

} // namespace oldblob

namespace oldcurve {

// The rows of cells only serve to leave out points too far from a pixel row. The points are
// samples along one closed curve.
constexpr int kCells2 = 48;
constexpr int kPoints2 = 320;

// Maps -1 to 1 onto the cells 0 to n - 1. With 48 cells, -1 gives 0, 0 gives 24, and 1 would give
// 48 but is held at 47. The limits are tested before the conversion, so huge values do not
// overflow the int, and NaN ends in cell 0.
int cellIndex2(double v, int n)
{
    const double cell = 0.5 * n * (v + 1.0);
    if (!(cell > 0.0))
        return 0;
    return cell >= n - 1 ? n - 1 : int(cell);
}

// Every point within reach tried for every pixel of the row.
QImage render(const LissajousSettings &settings, QSize size, double time, double scale,
              const AudioFrameData &audio)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    double phase = 0.0;
    double gainMod = 1.0;
    kinetic::kineticAudioMod(audio, phase, gainMod);
    const double t = 0.6 * settings.speedFactor * time;
    const double pa = t * settings.frequency + phase;
    // The two phases run at speeds in the golden ratio, so the figure keeps changing shape instead
    // of returning to an earlier one.
    const double pb = t * settings.frequency * 1.618033988749895 + 0.95 * phase;

    std::vector<double> xs(kPoints2), ys(kPoints2);
    std::vector<int> rowOfPoint(kPoints2);
    for (int i = 0; i < kPoints2; ++i) {
        const double s = 2.0 * M_PI * i / kPoints2;
        xs[size_t(i)] = std::sin(double(settings.ratioA) * s + pa);
        ys[size_t(i)] = std::sin(double(settings.ratioB) * s + pb);
        rowOfPoint[size_t(i)] = cellIndex2(ys[size_t(i)], kCells2);
    }
    // The distance is the root of 1.2, where the glow has fallen to exp(-15), far below one level.
    // In cells of height 2 / 48 that is 26.3, rounded up to 27, plus one for the places within the
    // cells: 28 rows.
    const int reach = std::clamp(int(std::ceil(1.0954451150103321 / (2.0 / kCells2))) + 1, 2,
                                 kCells2);
    const double k = gainMod * double(settings.amplitude);

    // The glow is computed at the working size and enlarged at the end if that differs from the
    // wanted one.
    const QSize working = LissajousAnimation::workingSize(size);
    const int w0 = working.width();
    const int h0 = working.height();
    QImage image(working, QImage::Format_ARGB32_Premultiplied);
    const kinetic::ShadeTable shade(settings.lowColor, settings.highColor);
    const float gain = float(1.15 * k);
    const float levelScale = float(scale);
    // Column places from -1 at the left edge to just under 1, worked out once for all rows.
    std::vector<float> columnX(static_cast<size_t>(w0));
    for (int x = 0; x < w0; ++x)
        columnX[size_t(x)] = float((double(x) / w0 - 0.5) * 2.0);
    std::vector<float> nearest(static_cast<size_t>(w0));
    for (int y = 0; y < h0; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const double fy = (double(y) / h0 - 0.5) * 2.0;
        const int cy = cellIndex2(fy, kCells2);
        // Starts each row with a distance beyond any real one, so that the first point tried
        // replaces it.
        std::fill(nearest.begin(), nearest.end(), 1e9f);
        for (int i = 0; i < kPoints2; ++i) {
            if (std::abs(rowOfPoint[size_t(i)] - cy) > reach)
                continue;
            const float px = float(xs[size_t(i)]);
            // Subtracted and squared in double and only then narrowed, while the x side is
            // narrowed first. This rounding has to stay, as the curve is compared pixel for pixel.
            const double dy = fy - ys[size_t(i)];
            const float dy2 = float(dy * dy);
            for (int x = 0; x < w0; ++x) {
                const float dx = columnX[size_t(x)] - px;
                const float d2 = dx * dx + dy2;
                nearest[size_t(x)] = d2 < nearest[size_t(x)] ? d2 : nearest[size_t(x)];
            }
        }
        for (int x = 0; x < w0; ++x) {
            // Only the nearest point counts, so the glow does not pile up where the curve crosses
            // itself. Before the gain it is 1 on the curve and about 0.61 at a distance of 0.2.
            float glow = fastmath::expFast(-nearest[size_t(x)] * 12.5f) * gain;
            glow = glow > 0.0f ? (glow < 1.0f ? glow : 1.0f) : 0.0f;
            float level = 255.0f * glow * levelScale;
            // Holds the level within 0 to 255, the range of the table index taken from it,
            // whatever the scale. A NaN fails the comparison and becomes 0.
            level = level > 0.0f ? (level < 255.0f ? level : 255.0f) : 0.0f;
            line[x] = shade[int(level)];
        }
    }
    if (working == size)
        return image;
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace oldcurve

// Random colours bring in the hue that moves with time, and a density of 1.6 takes intensities
// above 1.
EtherealAuroraSettings swirlingAurora()
{
    EtherealAuroraSettings settings;
    settings.turbulence = 0.3;
    settings.useRandomColors = true;
    settings.density = 1.6;
    return settings;
}

// A negative twist winds the arms the other way, and three arms change the range of the arm draw.
GalaxySettings threeArmGalaxy()
{
    GalaxySettings settings;
    settings.spiralArms = 3;
    settings.starCount = 2500;
    settings.twistFactor = -2.0;
    return settings;
}

// The smallest star size is above the largest here, so the size draw is also compared with its
// bounds the wrong way round.
ColorfulStarsSettings dynamicStars()
{
    ColorfulStarsSettings settings;
    settings.useDynamicStarColor = true;
    settings.numStars = 900;
    settings.minStarSize = 4;
    settings.maxStarSize = 2;
    settings.starSpeed = 7.0;
    return settings;
}

// An odd number of vertices: the last, 332, and the first, 0, both count as even, so the
// in-and-out alternation meets itself there. The translucent colour also tests how the gradient's
// alpha is combined with the fade.
AudioBlobSettings detailedBlob()
{
    AudioBlobSettings settings;
    settings.detailLevel = 333;
    settings.surfaceTension = 1.7;
    settings.blobColor = QColor(250, 120, 30, 200);
    return settings;
}

NeonHeartSettings colourfulHeart()
{
    NeonHeartSettings settings;
    settings.randomColor = true;
    settings.count = 150;
    settings.particleSize = 1.7f;
    settings.heartColor = QColor(40, 220, 90);
    return settings;
}

// With amplitude 3 the gain is 3.45 before audio, so the glow is cut off at full brightness up to
// a distance of about 0.31 from the curve.
LissajousSettings brightCurve()
{
    LissajousSettings settings;
    settings.ratioA = 5.0f;
    settings.ratioB = 4.0f;
    settings.amplitude = 3.0f;
    settings.lowColor = QColor(0, 20, 60);
    settings.highColor = QColor(255, 230, 120);
    return settings;
}

} // namespace

// Each drawing test sets a former renderer above beside the animation class that took over, giving
// both the same settings, size, time, scale and levels.
class TestDiscPainterLookalike : public QObject
{
    Q_OBJECT

private slots:
    void looksAsBefore_data();
    void looksAsBefore();
    void comparisonTellsDifferentFrames();
    void seedDrawsAsTheGenerator_data();
    void seedDrawsAsTheGenerator();
    void seedDrawsFromSeveralThreads();
    void discsAsQPainter_data();
    void discsAsQPainter();
    void discPainterSkipsWhatItCannotDraw();
    void smallPicturesStayWithQPainter_data();
    void smallPicturesStayWithQPainter();
};

void TestDiscPainterLookalike::looksAsBefore_data()
{
    const std::vector<double> usual = {0.0, 3.7, 1000.0, 12345.6};
    // The flag in each pair asks for equal pixels when true and for mere likeness when false. The
    // changed settings get times of their own, so they cover other moments as well as other
    // branches.
    addPairRows({
        {"aurora", pairOf<EtherealAuroraAnimation>(EtherealAuroraSettings(), oldaurora::render, true),
         usual},
        {"aurora swirling", pairOf<EtherealAuroraAnimation>(swirlingAurora(), oldaurora::render, true),
         {0.4, 8.1, 777.0, 4321.0}},
        {"galaxy", pairOf<GalaxyAnimation>(GalaxySettings(), oldgalaxy::render, false), usual},
        {"galaxy three arms", pairOf<GalaxyAnimation>(threeArmGalaxy(), oldgalaxy::render, false),
         {0.4, 8.1, 777.0, 4321.0}},
        {"stars", pairOf<ColorfulStarsAnimation>(ColorfulStarsSettings(), oldstars::render, false),
         usual},
        {"stars dynamic", pairOf<ColorfulStarsAnimation>(dynamicStars(), oldstars::render, false),
         {0.4, 8.1, 777.0, 4321.0}},
        // The rim is stroked by the program's own stroker now: alike, no longer the same pixels.
        {"blob", pairOf<AudioBlobAnimation>(AudioBlobSettings(), oldblob::render, false), usual},
        {"blob detailed", pairOf<AudioBlobAnimation>(detailedBlob(), oldblob::render, false),
         {0.4, 8.1, 777.0, 4321.0}},
        {"heart", pairOf<NeonHeartAnimation>(NeonHeartSettings(), oldheart::render, false), usual},
        {"heart colourful", pairOf<NeonHeartAnimation>(colourfulHeart(), oldheart::render, false),
         {0.4, 8.1, 777.0, 4321.0}},
        {"curve", pairOf<LissajousAnimation>(LissajousSettings(), oldcurve::render, true), usual},
        {"curve bright", pairOf<LissajousAnimation>(brightCurve(), oldcurve::render, true),
         {0.3, 9.1, 400.0, 7000.0}},
    });
}

void TestDiscPainterLookalike::looksAsBefore()
{
    QFETCH(Pair, pair);
    QFETCH(QSize, size);
    QFETCH(double, time);
    QFETCH(double, scale);
    QFETCH(AudioFrameData, audio);

    const QImage before = pair.before(size, time, scale, audio);
    const QImage now = pair.now(size, time, scale, audio);
    QCOMPARE(now.size(), before.size());
    if (pair.identical) {
        // Both are brought to one format first, because images of different formats do not count
        // as equal even when they show the same colours.
        QCOMPARE(now.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 before.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        return;
    }
    const Likeness l = likeness(now, before);
    QVERIFY2(looksAlike(l), describe(l).constData());
}

// The comparison notices a picture that moved on.
void TestDiscPainterLookalike::comparisonTellsDifferentFrames()
{
    const QSize size(640, 481);
    NeonHeartAnimation now{NeonHeartSettings()};
    const QImage a = now.renderFrame(size, 1.0, 1.0, {});
    const QImage b = oldheart::render(NeonHeartSettings(), size, 1.3, 1.0, {});
    const QImage c = oldheart::render(NeonHeartSettings(), size, 1.0, 1.0, {});
    // Guards against limits so loose that the whole table would pass. Without audio the growth is
    // 4, so at speed factor 1 the 0.3 s between the frames move the heart's tip by 1.2 * 17, about
    // 20 pixels.
    QVERIFY(!looksAlike(likeness(a, b)));
    QVERIFY(looksAlike(likeness(a, c)));
    QVERIFY(a != c); // alike, not the same pixels
}

void TestDiscPainterLookalike::seedDrawsAsTheGenerator_data()
{
    QTest::addColumn<quint32>("seed");
    // Includes both ends of the 32-bit range and neighbouring seeds, where a mistake in handling
    // the seed would show first.
    for (const quint32 seed : {0u, 1u, 9999u, 12345u * 777u, 37005u, 0xfffffffeu, 0xffffffffu})
        QTest::addRow("seed %u", seed) << seed;
}

// Every kind of draw the particle types make, mixed, on past the kept words.
void TestDiscPainterLookalike::seedDrawsAsTheGenerator()
{
    QFETCH(quint32, seed);
    QRandomGenerator generator(seed);
    SeededRandom draws(seed);
    // The same seed is asked for twice in one call, with another between. Both must start at the
    // seed's first word and run on independently, which drawing from them in step checks.
    const std::vector<SeededRandom> stored = SeededRandom::of({seed, seed ^ 1u, seed});
    SeededRandom first = stored[0];
    SeededRandom again = stored[2];
    // Six rounds of the five kinds. Mixing them also checks how many words each kind uses up: one
    // too many or too few would put all later draws out of step.
    for (int step = 0; step < 30; ++step) {
        switch (step % 5) {
        case 0: {
            const double expected = generator.generateDouble();
            QCOMPARE(draws.generateDouble(), expected);
            QCOMPARE(first.generateDouble(), expected);
            QCOMPARE(again.generateDouble(), expected);
            break;
        }
        case 1: {
            const int expected = generator.bounded(360);
            QCOMPARE(draws.bounded(360), expected);
            QCOMPARE(first.bounded(360), expected);
            QCOMPARE(again.bounded(360), expected);
            break;
        }
        case 2: {
            const int expected = generator.bounded(-3, 11);
            QCOMPARE(draws.bounded(-3, 11), expected);
            QCOMPARE(first.bounded(-3, 11), expected);
            QCOMPARE(again.bounded(-3, 11), expected);
            break;
        }
        case 3: {
            const quint64 expected = generator.generate64();
            QCOMPARE(draws.generate64(), expected);
            QCOMPARE(first.generate64(), expected);
            QCOMPARE(again.generate64(), expected);
            break;
        }
        default: {
            const quint32 expected = generator.generate();
            QCOMPARE(draws.generate(), expected);
            QCOMPARE(first.generate(), expected);
            QCOMPARE(again.generate(), expected);
            break;
        }
        }
    }
    SeededRandom other = stored[1];
    QRandomGenerator otherGenerator(seed ^ 1u);
    QCOMPARE(other.generate(), otherGenerator.generate());
    // A copy taken past the kept words goes on from where the original was.
    SeededRandom copy = draws;
    QRandomGenerator copied = generator;
    for (int step = 0; step < 5; ++step) {
        QCOMPARE(copy.generate(), copied.generate());
        QCOMPARE(draws.generate(), generator.generate());
    }
    // Assignment has to carry the position too: after five more draws, the assigned object must
    // give the sixth.
    other = copy;
    QCOMPARE(other.generate(), copied.generate());
}

// Threads asking for overlapping seeds at once all get each seed's own words.
void TestDiscPainterLookalike::seedDrawsFromSeveralThreads()
{
    constexpr int kThreads = 4;
    constexpr int kSeeds = 300;
    // Sized before the threads start and not resized after, so each thread fills an element of its
    // own and no lock is needed here.
    std::vector<std::vector<SeededRandom::Words>> results(kThreads);
    std::vector<std::vector<quint32>> seeds(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // Steps of 1, 2, 3 and 4 from one base make the requests overlap: 500012 is asked for by
        // all four threads.
        for (int i = 0; i < kSeeds; ++i)
            seeds[size_t(t)].push_back(quint32(500000 + i * (t + 1)));
        // The index is captured by value because the loop goes on changing it while the thread
        // runs.
        threads.emplace_back([&, t] {
            SeededRandom::of(seeds[size_t(t)].data(), kSeeds, results[size_t(t)]);
        });
    }
    // Joined before the comparisons: the results must be complete, and a failing QCOMPARE returns
    // from the function, which would destroy threads still running and end the program.
    for (std::thread &thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t) {
        QCOMPARE(int(results[size_t(t)].size()), kSeeds);
        for (int i = 0; i < kSeeds; i += 7)
            QCOMPARE(results[size_t(t)][size_t(i)], SeededRandom::wordsOf(seeds[size_t(t)][size_t(i)]));
    }
}

void TestDiscPainterLookalike::discsAsQPainter_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("largest"); // difference allowed on any channel
    // Within a level or two where a side of the outline crosses the pixel alone, a few more
    // where two meet in it (large circles take the side cutting off most there).
    for (const double radius : {1.5, 3.0, 4.8, 7.5, 12.5, 25.0, 61.0}) {
        QTest::addRow("r %g white", radius) << radius << QColor(255, 255, 255) << 12;
        QTest::addRow("r %g translucent", radius) << radius << QColor(200, 40, 250, 38) << 12;
    }
    // Under a pixel across, the outline's sides all meet in a pixel or two.
    QTest::addRow("r 0.7 white") << 0.7 << QColor(255, 255, 255) << 40;
}

// Discs at many places within a pixel, added over a coloured background and over each other.
void TestDiscPainterLookalike::discsAsQPainter()
{
    QFETCH(double, radius);
    QFETCH(QColor, colour);
    QFETCH(int, largest);
    // The margin keeps the disc clear of the edges: with radius 61 the side is 142 and the disc
    // ends before 133, so clipping plays no part in this comparison.
    const int side = int(2.0 * radius) + 20;
    int worst = 0;
    for (const double fx : {0.0, 0.25, 0.5, 0.73})
        for (const double fy : {0.0, 0.31, 0.5, 0.9}) {
            // The background is translucent, so the adding is checked on the alpha channel too and
            // not only on the colours.
            QImage painted(side, side, QImage::Format_ARGB32_Premultiplied);
            painted.fill(QColor(30, 60, 90, 200));
            QImage direct = painted;
            const QPointF centre(side / 2.0 + fx, side / 2.0 + fy);
            {
                // The painter's block ends before the images are compared, so its drawing is
                // finished by then.
                QPainter painter(&painted);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setCompositionMode(QPainter::CompositionMode_Plus);
                painter.setPen(Qt::NoPen);
                painter.setBrush(colour);
                painter.drawEllipse(centre, radius, radius);
                // A smaller disc, slightly off centre, falls on pixels already drawn and tests
                // adding where channels may already be full.
                painter.drawEllipse(centre + QPointF(0.4, -0.3), 0.5 * radius, 0.5 * radius);
            }
            DiscPainter discs(direct);
            const QRgb rgb = DiscPainter::premultipliedOf(colour);
            discs.addDisc(centre.x(), centre.y(), radius, rgb);
            discs.addDisc(centre.x() + 0.4, centre.y() - 0.3, 0.5 * radius, rgb);
            worst = std::max(worst, likeness(painted, direct).largest);
        }
    QVERIFY2(worst <= largest, QByteArray::number(worst).constData());
}

// First the discs that must leave the picture untouched, then those at the limits of clipping.
void TestDiscPainterLookalike::discPainterSkipsWhatItCannotDraw()
{
    QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(10, 20, 30));
    const QImage before = image;
    DiscPainter discs(image);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // NaN and infinite places, NaN, negative and zero radii, discs wholly outside and a colour of
    // zero: together they must not change a single pixel.
    discs.addDisc(nan, 10.0, 5.0, 0xffffffff);
    discs.addDisc(10.0, inf, 5.0, 0xffffffff);
    discs.addDisc(10.0, 10.0, nan, 0xffffffff);
    discs.addDisc(10.0, 10.0, -3.0, 0xffffffff);
    discs.addDisc(10.0, 10.0, 0.0, 0xffffffff);
    discs.addDisc(-50.0, 10.0, 5.0, 0xffffffff);
    discs.addDisc(10.0, 1e9, 5.0, 0xffffffff);
    discs.addDisc(10.0, 10.0, 5.0, 0);
    QCOMPARE(image, before);
    // One reaching over every edge covers the whole picture.
    discs.addDisc(20.0, 15.0, 1e4, 0xff102030);
    // The disc's 0x10, 0x20 and 0x30 are 16, 32 and 48, added to the background's 10, 20 and 30.
    // Opposite corners show that the cover is complete.
    QCOMPARE(image.pixel(0, 0), qRgb(26, 52, 78));
    QCOMPARE(image.pixel(39, 29), qRgb(26, 52, 78));
    // Far larger than any picture, centred far off: whatever of it lies on the picture.
    QImage huge(40, 30, QImage::Format_ARGB32_Premultiplied);
    huge.fill(Qt::black);
    DiscPainter big(huge);
    big.addDisc(-1e11, 15.0, 1e12, 0xff102030);
    big.addDisc(20.0, 15.0, 1e30, 0xff102030);
    // Both huge discs cover the picture and are added to black, so each channel holds twice the
    // colour. If either were dropped, the sum would be half of this.
    QCOMPARE(huge.pixel(0, 0), qRgb(0x20, 0x40, 0x60));
    QCOMPARE(huge.pixel(39, 29), qRgb(0x20, 0x40, 0x60));
    // A disc whose wholly covered columns all lie left of the picture leaves its right part as
    // an edge.
    QImage edge(10, 10, QImage::Format_ARGB32_Premultiplied);
    edge.fill(Qt::black);
    DiscPainter side(edge);
    side.addDisc(-20.0, 5.0, 21.3, 0xffffffff);
    // The rim lies at x = 1.3: column 0 is wholly covered, column 1 by roughly three tenths, and
    // column 5 not at all.
    QCOMPARE(qRed(edge.pixel(0, 5)), 255);
    QVERIFY(qRed(edge.pixel(1, 5)) < 200);
    QCOMPARE(edge.pixel(5, 5), qRgb(0, 0, 0));
    // One whose rim lies within the first column: that column is an edge, not covered.
    QImage rim(10, 10, QImage::Format_ARGB32_Premultiplied);
    rim.fill(Qt::black);
    DiscPainter rimPainter(rim);
    rimPainter.addDisc(-20.0, 5.0, 20.3, 0xffffffff);
    // Here the rim lies at x = 0.3, so about three tenths of the pixel are covered, near 75 of
    // 255. The bounds rule out both a skipped and a filled column.
    QVERIFY(qRed(rim.pixel(0, 5)) > 40);
    QVERIFY(qRed(rim.pixel(0, 5)) < 120);
}

void TestDiscPainterLookalike::smallPicturesStayWithQPainter_data()
{
    QTest::addColumn<Pair>("pair");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("time");
    QTest::addColumn<AudioFrameData>("audio");
    const Pair pairs[] = {
        pairOf<GalaxyAnimation>(GalaxySettings(), oldgalaxy::render, true),
        pairOf<ColorfulStarsAnimation>(ColorfulStarsSettings(), oldstars::render, true),
        pairOf<ColorfulStarsAnimation>(dynamicStars(), oldstars::render, true),
    };
    // Names and pairs are matched by index, so a new pair needs its name in the same place and a
    // higher loop limit.
    const char *names[] = {"galaxy", "stars", "stars dynamic"};
    for (int k = 0; k < 3; ++k) {
        // One picture is small both ways, one only in width and one only in height, so a single
        // short side must be enough to keep QPainter.
        for (const QSize size : {QSize(96, 54), QSize(99, 300), QSize(300, 60)}) {
            for (const double time : {0.4, 8.1}) {
                QTest::addRow("%s %dx%d t=%g", names[k], size.width(), size.height(), time)
                        << pairs[k] << size << time << audioLevel(time > 1.0 ? 2 : 1);
            }
        }
    }
}

// On pictures under 100 pixels a side a tiny disc's few edge pixels are a visible share of the
// picture: Galaxy and Colorful Stars leave every disc to QPainter there, as drawn before.
void TestDiscPainterLookalike::smallPicturesStayWithQPainter()
{
    QFETCH(Pair, pair);
    QFETCH(QSize, size);
    QFETCH(double, time);
    QFETCH(AudioFrameData, audio);
    // Compared directly for equal pixels, without looking at the pair's flag.
    QCOMPARE(pair.now(size, time, 1.0, audio).convertToFormat(QImage::Format_ARGB32_Premultiplied),
             pair.before(size, time, 1.0, audio).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

QTEST_MAIN(TestDiscPainterLookalike)
#include "test_discpainter_lookalike.moc"
