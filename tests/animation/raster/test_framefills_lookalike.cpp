// The whole-frame fills and area fills of Bass Circle (a centred radial gradient worked out for a
// quarter and mirrored), Metaballs (aliased discs added under Plus), Enhanced Space (the
// corner-to-corner gradient kept per size, its lines and stars filled by AreaFill) and Liquid
// Magma Column (each slice's outline filled by AreaFill) against the QPainter drawing they
// replace, kept here as the reference: a viewer must not tell them apart (lookalike.h), at two
// sizes, several times, with and without audio levels.

#include <QTest>

#include "animation/audio/audiocommon.h"
#include "animation/audio/levelmeteranimations.h"
#include "animation/audio/organicaudioanimations.h"
#include "animation/geometric/animationcolour.h"
#include "animation/geometric/colorfulstarsanimation.h"
#include "animation/geometric/enhancedspaceanimation.h"
#include "animation/seededrandom.h"
#include "animation/volume/liquidmagmaanimation.h"
#include "animation/volume/volumeframe.h"
#include "lookalike.h"
#include "pairtable.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <vector>

using namespace ilo;

namespace {

using namespace lookalike;
using namespace pairtable;

// ---------------------------------------------------------------------------------------------
// Bass Circle as it was drawn before: the glow filled over the background by QPainter.

namespace oldbass {

using namespace ilo::audio;
using ilo::audio::clampReal;

// Draws one reference frame in the order background, glow, disc, ring, dots; since later layers
// blend over earlier ones, that order is part of the look. It keeps no state between calls, so a
// frame depends on nothing but its arguments.
QImage render(const BassCircleSettings &m_settings, QSize size, double time, double scale,
              const AudioFrameData &audio)
{
    QImage image = backgroundFrame(size, m_settings.bgColor, scale);
    // A null image cannot be painted on, so it goes back to the caller as it is.
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const double w = image.width();
    const double h = image.height();
    const QPointF centre(w / 2.0, h / 2.0);
    const double T = time * m_settings.speedFactor;
    const double L = 40.0 * audio.low;
    const double M = 20.0 * audio.mid;
    const double H = 20.0 * audio.high;
    const double opacity = clampReal(scale, 0.0, 1.0);
    // L already carries the factor 40, so bass is 0.8 * audio.low and reaches its cap at a low
    // level of 1.25. Treble below is 0.4 * audio.high and reaches its cap at 2.5.
    const double bass = clampReal(0.02 * L, 0.0, 1.0);
    const double treble = clampReal(0.02 * H, 0.0, 1.0);
    const double u = unitScale(image.size());
    const double R = 0.48 * std::min(w, h);

    const double base = std::max(10.0 * u, m_settings.baseRadius * u);
    // Bass moves the radius from base towards R, and the outer min keeps it there when sensitivity
    // is above 1. With u = 1, a 400 pixel square, baseRadius 90, sensitivity 1 and low 0.5: R =
    // 192, bass = 0.4, r = 90 + 0.4 * 102 = 130.8.
    double r = std::min(base + m_settings.sensitivity * (R - base) * bass, R);
    // std::min hands on a NaN in its first argument, so the cap above does not catch one. An
    // infinite baseRadius gives infinity minus infinity, hence NaN, and this fallback then yields
    // R.
    if (!std::isfinite(r))
        r = std::min(base, R);
    if (!std::isfinite(r))
        r = R;

    const QColor &baseColor = m_settings.baseColor;
    // Hue travels 50 degrees per unit of T for a hueSpeed of 1, and a mid level of 1 adds 12 more.
    // The sum grows without bound, so it is wrapped before QColor::fromHsv, which takes hues up to
    // 359.
    const int hue = wrapHue(toInt(hueOrZero(baseColor) + m_settings.hueSpeed * T * 50.0 + 0.6 * M));
    // Mid at 1 adds 40 to the saturation. The floor of 80 means that even a grey base colour,
    // whose saturation is 0, is drawn tinted.
    const int saturation = std::clamp(baseColor.hsvSaturation() + smallInt(2.0 * M), 80, 255);
    const QColor c = QColor::fromHsv(hue, saturation, baseColor.value(), 255);

    // The gradient ends at 0.672 of the shorter side, while the corner of a square lies at about
    // 0.707. Beyond the end QPainter's default pad spread repeats the last stop, so the corners
    // get the plain background colour.
    QRadialGradient glow(centre, 1.4 * R);
    glow.setColorAt(0.0, withAlpha(c.darker(200), 80.0 / 255.0 * opacity));
    glow.setColorAt(1.0, withAlpha(m_settings.bgColor, opacity));
    painter.fillRect(image.rect(), glow);

    // The gradient is wider than the ellipse filled with it, so the rim at r falls at 1 / 1.35 =
    // 0.74 and the last stop is never reached. At full opacity the rim's alpha is about 124 of
    // 255, not 40, which leaves a visible edge.
    QRadialGradient disc(centre, 1.35 * r);
    disc.setColorAt(0.0, withAlpha(c.lighter(180), 220.0 / 255.0 * opacity));
    disc.setColorAt(0.6, withAlpha(c, 170.0 / 255.0 * opacity));
    disc.setColorAt(1.0, withAlpha(c.darker(220), 40.0 / 255.0 * opacity));
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(centre, r, r);

    QPen ring(withAlpha(c.lighter(150), opacity));
    // At least one pixel wide, so the ring stays visible in small pictures where u is small.
    ring.setWidthF(std::max(1.0, (2.5 + 10.0 * bass) * u));
    painter.setPen(ring);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, r + 8.0 * u, r + 8.0 * u);

    // Because treble is capped at 1, the count runs from 24 in silence to 104. It is never zero,
    // so the division by dots below is sound.
    const int dots = toInt(80.0 * treble) + 24;
    const double orbit = r + 10.0 * u + 18.0 * treble * u;
    const double dotRadius = (1.5 + 4.0 * treble + 3.0 * bass) * u;
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(c.lighter(180), 150.0 / 255.0 * opacity));
    for (int k = 0; k < dots; ++k) {
        // Dots are spaced evenly and the whole orbit turns by 2T radians, a full turn each time T
        // grows by pi.
        const double angle = 2.0 * M_PI * k / dots + 2.0 * T;
        const QPointF p(centre.x() + orbit * std::cos(angle), centre.y() + orbit * std::sin(angle));
        if (finitePoint(p))
            painter.drawEllipse(p, dotRadius, dotRadius);
    }
    return image;
}

} // namespace oldbass

// Ties the current animation to its reference through the same settings, so a difference between
// the two pictures comes from the drawing and not from the configuration.
Pair bassCircle(const BassCircleSettings &settings)
{
    return freshPairOf<BassCircleAnimation>(settings, &oldbass::render);
}

// With hueSpeed 2 the hue moves 100 degrees per unit of T, so the sampled times land on quite
// different colours.
BassCircleSettings brightBass()
{
    BassCircleSettings s;
    s.baseColor = QColor(255, 180, 20);
    s.bgColor = QColor(30, 0, 60);
    s.baseRadius = 90.0;
    s.hueSpeed = 2.0;
    return s;
}

// ---------------------------------------------------------------------------------------------
// Metaballs as they were drawn before: each disc filled by QPainter under Plus composition.

namespace oldmetaballs {

using namespace ilo::audio;
using ilo::audio::clampReal;

// Draws the reference discs without turning antialiasing on, so their edges are hard. Under Plus
// the channels add up and saturate, so overlaps get brighter and the order of the discs does not
// change the result.
QImage render(const MetaballsSettings &m_settings, QSize size, double time, double scale,
              const AudioFrameData &audio)
{
    QImage image = backgroundFrame(size, m_settings.bgColor, scale);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setPen(Qt::NoPen);

    const double W = image.width();
    const double H = image.height();
    const double u = unitScale(image.size());
    const double A = 40.0 * audio.low;
    const double f = m_settings.speedFactor * time * 60.0;
    painter.setBrush(withAlpha(m_settings.blobColor, clampReal(scale, 0.0, 1.0)));
    // A negative count becomes 0 and draws only the background; the upper limit bounds the cost of
    // a frame.
    const int count = std::clamp(m_settings.blobCount, 0, kMaxElements);
    // Turns unbounded travel into a bounce between 0 and side. With side 100, a travel of 130
    // gives 70 and 250 gives 50; negative travel mirrors to the same place. At time 0 every disc
    // is therefore centred on the top left corner.
    const auto fold = [](double travel, double side) {
        const double X = std::fmod(std::fabs(travel), 2.0 * side);
        return X <= side ? X : 2.0 * side - X;
    };
    for (int i = 0; i < count; ++i) {
        // Seeding from the index alone gives a disc the same size, phase and velocity in each
        // frame, so motion comes only from f. The draws must stay in the order r0, p, vx, vy: an
        // added or moved one shifts the values after it.
        ilo::SeededRandom generator(seedOf(qint64(i) * 12345));
        const double r0 = (40.0 + generator.bounded(40.0)) * u;
        const double p = 2.0 * M_PI * generator.generateDouble();
        const double vx = 2.0 * (generator.generateDouble() - 0.5);
        const double vy = 2.0 * (generator.generateDouble() - 0.5);
        const QPointF centre(fold(f * vx, W), fold(f * vy, H));
        // The radius swings 20 percent either side of r0, one swing taking about 126 units of f,
        // or 2.1 units of time at speedFactor 1. A low level of 1 adds 20 * u on top.
        const double R = 0.5 * A * u + (1.0 + 0.2 * std::sin(0.05 * f + p)) * r0;
        if (finitePoint(centre) && std::isfinite(R))
            painter.drawEllipse(centre, R, R);
    }
    return image;
}

} // namespace oldmetaballs

Pair metaballs(const MetaballsSettings &settings)
{
    return freshPairOf<MetaballsAnimation>(settings, &oldmetaballs::render);
}

// Sixty discs overlap heavily, which exercises the adding and saturating of Plus. At speedFactor
// 2.5, f advances 150 per unit of time; comparisonTellsDifferentFrames relies on that motion too.
MetaballsSettings manyBlobs()
{
    MetaballsSettings s;
    s.blobCount = 60;
    s.blobColor = QColor(90, 40, 200, 140);
    s.bgColor = QColor(20, 20, 20);
    s.speedFactor = 2.5;
    return s;
}

// ---------------------------------------------------------------------------------------------
// Liquid Magma Column's view as it was drawn before: each slice's ellipse filled by QPainter.

namespace oldmagma {

// Heat speeds the flow up: 0.8 gives a rate of 1.66 per unit of time instead of 1.5. The low level
// only shifts the phase and does not accumulate.
double flowPhase(const LiquidMagmaSettings &s, double time, const AudioFrameData &audio)
{
    return 0.5 * audio.low + s.speedFactor * time * (1.5 + 0.2 * s.heat);
}

// Sums three waves along the column and folds negative sums up with abs, so the result is between
// 0 and 0.55 * length. The main wave repeats every length / 2. With length 100, y = 0 and phase 0,
// only the cosine counts and the radius is 20.
double columnRadius(double y, double length, double phase)
{
    const double k = 2.0 * M_PI / (length / 2.0);
    return std::abs(0.25 * length * std::sin(y * k + phase)
                    + 0.2 * length * std::cos(0.5 * y * k - 1.2 * phase)
                    + 0.1 * length * std::sin(2.0 * y * k + 2.0 * phase));
}

// The hue is wrapped first because QColor::fromHsv rejects hues above 359. As render passes 20 *
// phase, the colours come round each time the phase grows by 18.
QColor cyclingHue(double hue)
{
    return QColor::fromHsv(int(volume::wrapHue(hue)), 255, 255, 255);
}

// Stacks separately filled ellipses along the column. Where they overlap under a translucent brush
// the colour builds up, so merging them into one path would change the picture.
QImage render(const LiquidMagmaSettings &m_settings, QSize size, double time, double scale,
              const AudioFrameData &audio)
{
    QImage image = volume::viewBackground(size, m_settings.backgroundColor, scale);
    if (image.isNull())
        return image;
    const double phase = flowPhase(m_settings, time, audio);
    // Makes the picture 150 units tall, matching the slice heights from -75 to 75. The width has
    // no part in the scale.
    const double k = size.height() / 150.0;
    const QColor brush
        = m_settings.useRandomColors ? cyclingHue(20.0 * phase) : m_settings.hotColor;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(volume::withAlphaF(brush, scale));
    for (int i = -15; i <= 15; ++i) {
        const double y = 5.0 * i;
        const double rho = columnRadius(y, 100.0, phase);
        // A radius that is not finite, as from an overflowing phase, drops its slice and leaves
        // the others.
        if (!std::isfinite(rho))
            continue;
        // The ellipse is 2.5 times as wide as it is high. At a height of 300, k is 2, so a rho of
        // 20 gives radii of 100 and 40 pixels.
        painter.drawEllipse(volume::isoProject(rho, 0.0, y, size, k), 2.5 * rho * k, rho * k);
    }
    return image;
}

} // namespace oldmagma

Pair liquidMagma(const LiquidMagmaSettings &settings)
{
    return freshPairOf<LiquidMagmaAnimation>(settings, &oldmagma::render);
}

LiquidMagmaSettings glassyMagma()
{
    LiquidMagmaSettings s;
    s.hotColor = QColor(255, 90, 0, 150);
    s.backgroundColor = QColor(10, 20, 40);
    s.speedFactor = 2.0;
    return s;
}

// With useRandomColors set, render takes the brush from cyclingHue and ignores hotColor, a branch
// that needs its own row.
LiquidMagmaSettings cyclingMagma()
{
    LiquidMagmaSettings s;
    s.useRandomColors = true;
    s.heat = 0.8;
    return s;
}

// ---------------------------------------------------------------------------------------------
// Enhanced Space as it was drawn before: the gradient, lines and stars through QPainter.

namespace oldspace {

using namespace ilo::anim;

// Paints the gradient, then the lines, then the stars, with the origin moved to the centre for the
// last two. Time and levels are passed through saneTime and saneLevels first, and everything after
// uses those results, not the raw arguments.
QImage render(const EnhancedSpaceSettings &m_settings, QSize size, double rawTime, double scale,
              const AudioFrameData &rawAudio)
{
    QImage image = newFrame(size);
    if (image.isNull())
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);
    const double t = saneTime(rawTime);
    const double W = image.width();
    const double H = image.height();
    const double T = m_settings.animationSpeed * t;

    QPainter painter(&image);
    // Filled before the translation below, because the image rectangle is in untranslated
    // coordinates.
    fillDiagonalGradient(painter, image.rect(), m_settings.bgColor1, m_settings.bgColor2);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.save();
    painter.translate(W / 2.0, H / 2.0);

    // Lines growing from the centre to the circumscribed circle and back.
    const double R = std::hypot(W / 2.0, H / 2.0);
    double growth = m_settings.lineExpansionSpeed * T * 100.0;
    if (!std::isfinite(growth))
        growth = 0.0;
    // Folds the growth so that lines lengthen to R and shrink back. With R = 100, a growth of 130
    // gives a length of 70 and 250 gives 50.
    double length = std::fmod(growth, 2.0 * R);
    if (length > R)
        length = 2.0 * R - length;

    QColor lineColour = m_settings.lineColor;
    if (m_settings.randomLineColors) {
        // The seed changes each time growth passes a multiple of R, which is when the lines are at
        // full length or back at zero. The colour thus holds through one stroke and changes at the
        // turn.
        ilo::SeededRandom random(quint32(floorToInt(growth / R)));
        lineColour = QColor::fromHsv(random.bounded(360), 220, 255, 255);
    }
    if (audio.mid > 0.05) {
        // A random colour keeps its own hue here, while a configured one takes the hue of the
        // moment.
        const int hue = m_settings.randomLineColors ? lineColour.hsvHue() : timeHue(t);
        setHueRaiseSaturation(lineColour, hue, audio.mid);
    }
    lightenByHigh(lineColour, audio.high);
    // Set after the colour changes above; it replaces whatever alpha the configured line colour
    // had.
    lineColour.setAlphaF(unitAlpha(scale));

    QPen pen(QBrush(lineColour), 2.0 * (1.0 + 1.5 * audio.low), Qt::SolidLine,
             m_settings.reverseLines ? Qt::FlatCap : Qt::RoundCap, Qt::BevelJoin);
    painter.setPen(pen);
    // Lines closer than a tenth of a degree overlap completely; more would only cost time.
    const int lines = std::clamp(m_settings.numLines, 0, 3600);
    for (int i = 0; i < lines; ++i) {
        const double a = 2.0 * M_PI * i / lines;
        const double c = std::cos(a);
        const double s = std::sin(a);
        if (m_settings.reverseLines) {
            // Reversed lines start on the outer circle and reach inwards: with R = 100 and length
            // 30 they run from 100 to 70.
            const double inner = std::max(0.0, R - length);
            painter.drawLine(QPointF(R * c, R * s), QPointF(inner * c, inner * s));
        } else {
            painter.drawLine(QPointF(0.0, 0.0), QPointF(length * c, length * s));
        }
    }

    // Stars flying toward the viewer.
    painter.setPen(Qt::NoPen);
    const double minZ = m_settings.minZ;
    const double maxZ = m_settings.maxZ;
    const double range = maxZ - minZ;
    // An empty, inverted or NaN depth range gives no stars, which also protects the divisions by
    // range below.
    const int stars = range > 0.0 ? objectCount(m_settings.numStars) : 0;
    for (int j = 0; j < stars; ++j) {
        // Seeded by index, so a star keeps its speed factor and starting depth in each frame. The
        // same generator later supplies the hue as its third draw, which therefore stays put as
        // well.
        ilo::SeededRandom start(seedOf(j, 9999u));
        const double factor = 2.0 * start.generateDouble() + 1.0;
        const double z0 = minZ + start.generateDouble() * range;
        const double travel = T * factor * m_settings.starSpeed * 50.0;
        const double offset = std::abs(z0 - minZ - travel);
        if (!std::isfinite(offset))
            continue;
        // Counts how many times the star has run through the depth range. With range 100, an
        // offset of 250 is pass 2 with 50 left over, so z starts from maxZ - 50.
        const int pass = floorToInt(offset / range);

        // Mixing the pass into the seed gives a star a new x and y on each run but a fixed one
        // during it. The unsigned arithmetic wraps by definition instead of overflowing.
        ilo::SeededRandom place(quint32(j) * 1000u + quint32(pass));
        const double x = W * (place.generateDouble() - 0.5);
        const double y = H * (place.generateDouble() - 0.5);
        const double z = maxZ - std::fmod(offset, range) - 15.0 * audio.high;
        // The high level pulls stars up to 15 nearer at level 1, which can carry them past the
        // near limit. Skipping those keeps the depth fraction used for colour and radius above
        // zero.
        if (z <= minZ)
            continue;

        QColor colour = m_settings.useDynamicStarColor
            ? QColor::fromHsv(start.bounded(360), 200, 255, 255)
            : depthBlend(m_settings.starColor1, m_settings.starColor2, (z - minZ) / range);
        applyAudioTint(colour, t, audio.mid, audio.high);
        colour.setAlphaF(unitAlpha(scale));

        // Perspective factor: with a focalLength of 100 and z = 50 it is 2, so a star at x = 30 is
        // drawn 60 pixels from the centre.
        const double p = m_settings.focalLength / z;
        // Grows from nothing at maxZ towards starSize at minZ. A quarter of the range from minZ, a
        // starSize of 4 gives 3, and a low level of 1 makes that 7.5.
        const double radius =
            (1.0 - (z - minZ) / range) * m_settings.starSize * (1.0 + 1.5 * audio.low);
        const QPointF centre(x * p, y * p);
        // Stars at or behind the projection plane (possible with a negative minZ) are skipped.
        if (radius > 0.5 && p > 0.0 && std::isfinite(centre.x()) && std::isfinite(centre.y())) {
            painter.setBrush(colour);
            painter.drawEllipse(centre, radius, radius);
        }
    }
    painter.restore();
    return image;
}

} // namespace oldspace

Pair enhancedSpace(const EnhancedSpaceSettings &settings)
{
    return freshPairOf<EnhancedSpaceAnimation>(settings, &oldspace::render);
}

// Takes the other side of each switch in oldspace::render: inward lines with flat caps, a colour
// per stroke, and star hues from the generator instead of the depth blend.
EnhancedSpaceSettings reversedSpace()
{
    EnhancedSpaceSettings s;
    s.reverseLines = true;
    s.randomLineColors = true;
    s.numLines = 240;
    s.useDynamicStarColor = true;
    s.numStars = 900;
    s.starSize = 5;
    s.bgColor1 = QColor(60, 0, 40);
    s.bgColor2 = QColor(0, 30, 90);
    return s;
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to get its rows.
class TestFrameFillsLookalike : public QObject
{
    Q_OBJECT

private slots:
    void looksAsBefore_data();
    void looksAsBefore();
    void comparisonTellsDifferentFrames();
    void translucentBackgroundsAsQPainter_data();
    void translucentBackgroundsAsQPainter();
};

// Early and very late times are mixed on purpose: a small difference in a rate or phase that is
// invisible at 3.7 has grown large by 12345.6.
void TestFrameFillsLookalike::looksAsBefore_data()
{
    addPairRows({
        {"bass circle", bassCircle(BassCircleSettings()), {0.0, 3.7, 1000.0, 12345.6}},
        {"bass circle bright", bassCircle(brightBass()), {0.4, 9.1, 1000.0, 12345.6}},
        {"metaballs", metaballs(MetaballsSettings()), {0.0, 3.7, 1000.0, 12345.6}, {kTinySize}},
        {"metaballs many", metaballs(manyBlobs()), {0.4, 9.1, 1000.0, 12345.6}, {kTinySize}},
        {"space", enhancedSpace(EnhancedSpaceSettings()), {0.0, 3.7, 1000.0, 12345.6}},
        {"space reversed", enhancedSpace(reversedSpace()), {0.4, 9.1, 1000.0, 12345.6}},
        {"magma", liquidMagma(LiquidMagmaSettings()), {0.0, 3.7, 1000.0, 12345.6}, {kTinySize}},
        {"magma glassy", liquidMagma(glassyMagma()), {0.4, 9.1, 1000.0, 12345.6}, {kTinySize}},
        {"magma cycling", liquidMagma(cyclingMagma()), {1.3, 77.0, 1000.0, 12345.6}},
    });
}

void TestFrameFillsLookalike::looksAsBefore()
{
    pairLooksAsBefore();
}

// The comparison notices a picture that moved on.
void TestFrameFillsLookalike::comparisonTellsDifferentFrames()
{
    // Both checks use one pair and one size, so time alone separates them. From 1.0 to 1.3, f goes
    // from 150 to 195 and the discs move visibly; the second check shows that the same pair does
    // match at equal times.
    const Pair first = metaballs(manyBlobs());
    const QSize size(640, 481);
    QVERIFY(!looksAlike(likeness(first.now(size, 1.0, 1.0, {}), first.before(size, 1.3, 1.0, {}))));
    QVERIFY(looksAlike(likeness(first.now(size, 1.0, 1.0, {}), first.before(size, 1.0, 1.0, {}))));
}

void TestFrameFillsLookalike::translucentBackgroundsAsQPainter_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QSize>("size");
    QTest::newRow("Enhanced Space") << "space" << QSize(64, 36);
    QTest::newRow("Enhanced Space, large") << "space" << QSize(1280, 720);
    QTest::newRow("Colorful Stars") << "stars" << QSize(64, 36);
    QTest::newRow("Colorful Stars, large") << "stars" << QSize(1280, 720);
}

// Translucent background colours give the gradient QPainter fills over a clear picture: the
// frame starts from a clear backdrop, never from what its memory held before (blending onto
// that gave undefined pixels).
void TestFrameFillsLookalike::translucentBackgroundsAsQPainter()
{
    QFETCH(QString, type);
    QFETCH(QSize, size);
    // Colours no other test uses, so that the kept backdrops cannot serve this one.
    const QColor first(250, 20, 10, 131);
    const QColor second(5, 30, 240, 67);
    // Freed pictures of that size with something in every byte: a frame started from
    // uninitialised memory would likely show it.
    for (int i = 0; i < 8; ++i) {
        QImage dirt(size, QImage::Format_ARGB32_Premultiplied);
        dirt.fill(0xff80c040u);
    }
    QImage now;
    if (type == QLatin1String("space")) {
        EnhancedSpaceSettings settings;
        settings.bgColor1 = first;
        settings.bgColor2 = second;
        // Without lines and stars only the background gradient is left, which is all the expected
        // picture holds.
        settings.numLines = 0;
        settings.numStars = 0;
        now = EnhancedSpaceAnimation(settings).renderFrame(size, 1.0, 1.0, {});
    } else {
        ColorfulStarsSettings settings;
        settings.bgColor1 = first;
        settings.bgColor2 = second;
        settings.numStars = 0;
        now = ColorfulStarsAnimation(settings).renderFrame(size, 1.0, 1.0, {});
    }
    QImage expected(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels. Blending the translucent gradient over zeroes leaves
    // the gradient's own values.
    expected.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is compared.
        QPainter painter(&expected);
        // QRect::bottomRight is the last pixel inside, so at 64 by 36 the gradient ends at (63,
        // 35) and not at (64, 36).
        QLinearGradient gradient(expected.rect().topLeft(), expected.rect().bottomRight());
        gradient.setColorAt(0.0, first);
        gradient.setColorAt(1.0, second);
        painter.fillRect(expected.rect(), gradient);
    }
    // Demands equal pixels, unlike the tolerant likeness used for the pairs. Both sides need the
    // same format, since QImage comparison also takes the format into account.
    QCOMPARE(now.convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
}

// Supplies main for the test. The moc output is included after it because the Q_OBJECT class is
// declared in a source file and not in a header.
QTEST_MAIN(TestFrameFillsLookalike)
#include "test_framefills_lookalike.moc"
