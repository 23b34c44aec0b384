/*
 * Draws three audio meters, computing each frame from the time, the opacity scale and the low, mid
 * and high levels passed in. The levels are first stretched by 40, 20 and 20; the bar row and the
 * ring then blend them per bar through bandMix and flicker, while the disc uses them directly for
 * size, colour and dots. Each renderFrame makes its image first and returns early when that is
 * null. Only the bar chart carries data from one call to the next besides its settings: a band
 * list which, when filled, replaces the level blend.
 */
#include "levelmeteranimations.h"

#include "audiocommon.h"

#include "animation/raster/areafill.h"
#include "animation/raster/framefills.h"
#include "animation/raster/gradienttables.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace ilo::audio;

namespace {

// The share of the three scaled levels that bar i of n shows: the left bars follow mostly the
// low band, the middle ones the mid band and the right ones the high band.
double bandMix(int i, int n, double L, double M, double H)
{
    // A fixed fraction per bar, 0.233 for bar 0, which varies the weights so that neighbours
    // differ without changing from frame to frame.
    const double a = std::fabs(std::fmod(12.9898 * i + 78.233, 1.0));
    // Position across the row, 0 for the first bar and 1 for the last. Needs n of at least 2,
    // since n = 1 would divide zero by zero.
    const double x = double(i) / (n - 1);
    double wL = (0.5 + 0.5 * a) * (1.0 - x);
    double wH = (0.5 + 0.5 * std::fmod(0.37 * i, 1.0)) * x;
    // A tent that peaks at the centre and reaches zero at both ends, so bar 0 shows L alone and
    // the last bar H alone.
    double wM = (0.5 + 0.5 * (1.0 - a)) * (1.0 - 2.0 * std::fabs(x - 0.5));
    const double sum = wL + wM + wH;
    // Dividing by the sum makes the result a weighted average, which stays between the smallest
    // and largest of the three levels.
    if (sum > 0.0) {
        wL /= sum;
        wM /= sum;
        wH /= sum;
    }
    return L * wL + M * wM + H * wH;
}

// Pictures with a side under this many pixels are drawn through QPainter.
constexpr double kSmallPicture = 100.0;

double flicker(double T, int i)
{
    // Swings between 0.8 and 1.0; the 0.2 phase step per bar makes the dip travel along the row.
    return 0.9 + 0.1 * std::sin(5.0 * T + 0.2 * i);
}

// The colour with its hue turned by d degrees; greys stay as they are.
QColor hueShifted(const QColor &color, double d)
{
    // Qt reports hue -1 for greys, which have no hue to turn.
    const int hue = color.hsvHue();
    if (hue < 0)
        return color;
    QColor shifted = color;
    shifted.setHsv(wrapHue(toInt(hue + d)), color.hsvSaturation(), color.value(), color.alpha());
    return shifted;
}

} // namespace

BarChartAnimation::BarChartAnimation(const ilo::BarChartSettings &settings)
    : m_settings(settings)
{
}

void BarChartAnimation::setSpectrumBands(const QList<double> &bands)
{
    // An empty list switches renderFrame back to the level mix.
    m_bands = bands;
}

QImage BarChartAnimation::renderFrame(QSize size, double time, double scale,
                                      const AudioFrameData &audio)
{
    QImage image = backgroundFrame(size, m_settings.bgColor, scale);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const double w = image.width();
    const double h = image.height();
    const double T = time * m_settings.speedFactor;
    const double L = 40.0 * audio.low;
    const double M = 20.0 * audio.mid;
    const double H = 20.0 * audio.high;
    const double opacity = clampReal(scale, 0.0, 1.0);
    const int n = boundedCount(m_settings.barCount, 4);
    // Colour turn in degrees, driven by time and pushed on by the mid and high bands. The three
    // stops follow it at different rates: g = 100 turns the bottom by 100, the middle by 70 and
    // the top by 40.
    const double g = safeFmod(50.0 * T + 6.0 * M + 3.0 * H, 360.0);

    QColor bottom = m_settings.colorBottom;
    QColor middle = m_settings.colorMid;
    QColor top = m_settings.colorTop;
    if (m_settings.dynamicColor) {
        bottom = hueShifted(bottom, g);
        middle = hueShifted(middle, 0.7 * g);
        top = hueShifted(top, 0.4 * g);
    }
    // Stop 0 lies at the lower edge, and the gradient spans the frame rather than the single bar,
    // so a short bar shows only the colours near the bottom.
    QLinearGradient gradient(0.0, h, 0.0, 0.0);
    gradient.setColorAt(0.0, alphaTimes(bottom, opacity));
    gradient.setColorAt(0.5, alphaTimes(middle, opacity));
    gradient.setColorAt(1.0, alphaTimes(top, opacity));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    const double slot = w / n;
    // A gap wider than the slot still leaves a bar one pixel wide.
    const double barWidth = std::max(1.0, slot - m_settings.barGap);

    const qsizetype k = m_bands.size();
    for (int i = 0; i < n; ++i) {
        double e;
        if (k > 0) {
            // Spreads k bands over n bars: with 64 bands and 32 bars, bar 5 reads band 10 and
            // every second band is passed over. With fewer bands than bars, neighbours share one.
            // The clamp keeps the index inside the list.
            const qsizetype index = std::clamp<qsizetype>(toInt(k * (double(i) / n)), 0, k - 1);
            const double v = clampReal(m_bands[index], 0.0, 1.0);
            // The exponent below 1 lifts quiet bands: v = 0.1 becomes about 0.28.
            e = m_settings.sensitivity * std::pow(v, 0.55) * h * 1.1;
        } else {
            e = bandMix(i, n, L, M, H) * flicker(T, i) * 0.08 * m_settings.sensitivity * h;
        }
        // Resting height, between 4 and 22 percent of the frame, which keeps the row moving in
        // silence. The two sines have opposite phase signs, so their waves run through the bars in
        // opposite directions.
        const double idle = (0.04
                             + (0.65 * (0.5 + 0.5 * std::sin(2.2 * T + 0.38 * i))
                                + 0.35 * (0.5 + 0.5 * std::sin(3.7 * T - 0.23 * i)))
                                 * 0.18)
            * h;
        const double bh = clampReal(idle + e, 0.0, 0.95 * h);
        // Bars lower than a pixel are left out.
        if (bh < 1.0)
            continue;
        painter.drawRect(QRectF(i * slot, h - bh, barWidth, bh));
    }
    return image;
}

CircularEQAnimation::CircularEQAnimation(const ilo::CircularEQSettings &settings)
    : m_settings(settings)
{
}

QImage CircularEQAnimation::renderFrame(QSize size, double time, double scale,
                                        const AudioFrameData &audio)
{
    QImage image = backgroundFrame(size, m_settings.bgColor, scale);
    if (image.isNull())
        return image;

    const double w = image.width();
    const double h = image.height();
    const double T = time * m_settings.speedFactor;
    const double L = 40.0 * audio.low;
    const double M = 20.0 * audio.mid;
    const double H = 20.0 * audio.high;
    const double opacity = clampReal(scale, 0.0, 1.0);
    const int n = boundedCount(m_settings.count, 16);
    // Ring angle in degrees: a steady turn plus a swing of up to 2 M either way.
    const double rot = 50.0 * m_settings.rotationSpeed * T + 2.0 * M * std::sin(2.0 * T);
    // Without a usable angle no segment can be placed, so the plain background is returned.
    if (!std::isfinite(rot))
        return image;

    const double m = std::min(w, h);
    const double R = 0.48 * m;
    const int maxSegments = m_settings.maxSegments;
    // Height of a full bar in unscaled settings units.
    const double stack = (m_settings.segmentHeight + m_settings.segmentGap) * maxSegments;
    double s = unitScale(image.size());
    // Enlarges a bar that would fall short, so that a full one takes up 0.9 R. With a shorter side
    // of 1000, R is 480; a stack of 144 then gives s = 432 / 144 = 3. A stack that is already
    // longer keeps the scale from unitScale.
    if (stack > 1.0 && 0.9 * R > stack)
        s = 0.9 * R / stack;
    const double r0 = m_settings.innerRadius * s;
    const double sh = m_settings.segmentHeight * s;
    const double gap = m_settings.segmentGap * s;
    // Segments that start beyond the corners cannot show.
    const double reach = std::hypot(w, h) / 2.0;

    // The turned segments are filled straight into the pixels (as QPainter's antialiased Plus
    // fill of each rectangle under the same transform), without a painter and its span workers.
    // Pictures under 100 pixels a side stay with QPainter, whose fixed-point edges give segments
    // of a pixel or two a coverage of their own.
    QTransform centred;
    // Qt applies the last added operation first, so points are turned about the origin and then
    // moved to the centre. The per-bar rotation added below relies on this order.
    centred.translate(w / 2.0, h / 2.0);
    centred.rotate(rot);
    ilo::AreaFill fill(image);
    std::optional<QPainter> small;
    if (m < kSmallPicture) {
        small.emplace(&image);
        small->setRenderHint(QPainter::Antialiasing);
        small->setCompositionMode(QPainter::CompositionMode_Plus);
        small->setPen(Qt::NoPen);
    }
    const double step = 360.0 / n;
    const int hue0 = hueOrZero(m_settings.targetColor);
    // The floors of 120 and 140 keep the ring coloured and visible when the target colour is grey
    // or dark.
    const int sat0 = std::max(120, m_settings.targetColor.hsvSaturation());
    const int val0 = std::max(140, m_settings.targetColor.value());
    const int saturation = std::clamp(smallInt(0.9 * H) + sat0, 0, 255);
    const int value = std::clamp(smallInt(0.6 * L) + val0 + smallInt(0.6 * H), 0, 255);

    // The maxSegments test also protects the clamp below, which is undefined when its upper bound
    // is under 1.
    for (int i = 0; i < n && maxSegments >= 1; ++i) {
        // Lit segments of this bar, at least one. A mix of 5 with flicker 0.9 and 20 segments
        // gives 5 * 0.9 * 20 * 0.1 = 9.
        const int c = std::clamp(toInt(bandMix(i, n, L, M, H) * flicker(T, i) * maxSegments * 0.1),
                                 1, maxSegments);
        QTransform bar = centred;
        bar.rotate(i * step);
        for (int j = 0; j < c; ++j) {
            const double y = (sh + gap) * j + r0;
            if (!std::isfinite(y) || std::fabs(y) > reach + std::fabs(sh))
                break;
            // Each segment gets its share of the circumference at its own radius less the gap, so
            // bars widen outwards. With y = 100, n = 32 and a gap of 2 that is 19.6 - 2 = 17.6.
            const double ws = std::max(2.0 * s, 2.0 * M_PI * y / n - gap);
            // The hue moves 2 degrees per segment outwards and 4 per bar around the ring.
            const int hue = toInt(std::fmod(2.0 * j + hue0 + 4.0 * i + rot + 8.0 * H, 360.0));
            const QColor colour = alphaTimes(hsv(hue, saturation, value), opacity);
            if (small) {
                small->setTransform(bar);
                small->setBrush(colour);
                small->drawRect(QRectF(-ws / 2.0, y, ws, sh));
                continue;
            }
            // Normalising comes before the empty test because QRectF counts a rectangle with a
            // negative side as empty.
            const QRectF segment = QRectF(-ws / 2.0, y, ws, sh).normalized();
            if (segment.isEmpty() || !std::isfinite(ws) || !std::isfinite(sh))
                continue;
            // The polygon of a rectangle repeats its first corner at the end, so four points and a
            // close are enough.
            const QPolygonF corners = bar.map(QPolygonF(segment));
            if (!fill.begin(corners.boundingRect()))
                continue;
            fill.moveTo(corners[0]);
            fill.lineTo(corners[1]);
            fill.lineTo(corners[2]);
            fill.lineTo(corners[3]);
            fill.close();
            fill.blend(ilo::AreaFill::premultipliedOf(colour), ilo::AreaFill::Mode::Plus);
        }
    }
    return image;
}

BassCircleAnimation::BassCircleAnimation(const ilo::BassCircleSettings &settings)
    : m_settings(settings)
{
}

QImage BassCircleAnimation::renderFrame(QSize size, double time, double scale,
                                        const AudioFrameData &audio)
{
    // Negative sides become zero, which yields a null image. The pixels start out undefined, and
    // the glow below has to cover them before anything is blended on top.
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;

    const double w = image.width();
    const double h = image.height();
    const QPointF centre(w / 2.0, h / 2.0);
    const double T = time * m_settings.speedFactor;
    const double L = 40.0 * audio.low;
    const double M = 20.0 * audio.mid;
    const double H = 20.0 * audio.high;
    const double opacity = clampReal(scale, 0.0, 1.0);
    // A low level of 1 gives L = 40 and so bass 0.8; a high level of 1 gives treble 0.4.
    const double bass = clampReal(0.02 * L, 0.0, 1.0);
    const double treble = clampReal(0.02 * H, 0.0, 1.0);
    const double u = unitScale(image.size());
    const double R = 0.48 * std::min(w, h);

    const double base = std::max(10.0 * u, m_settings.baseRadius * u);
    // Moves from the resting radius towards R with the bass: base 100, R 480, sensitivity 1 and
    // bass 0.8 give 100 + 380 * 0.8 = 404. R is the ceiling.
    double r = std::min(base + m_settings.sensitivity * (R - base) * bass, R);
    // A result that is not finite falls back to the resting radius, and if that fails too, to R.
    if (!std::isfinite(r))
        r = std::min(base, R);
    if (!std::isfinite(r))
        r = R;

    const QColor &baseColor = m_settings.baseColor;
    const int hue = wrapHue(toInt(hueOrZero(baseColor) + m_settings.hueSpeed * T * 50.0 + 0.6 * M));
    // The floor of 80 gives even a grey base colour a tint, so the turning hue shows.
    const int saturation = std::clamp(baseColor.hsvSaturation() + smallInt(2.0 * M), 80, 255);
    const QColor c = QColor::fromHsv(hue, saturation, baseColor.value(), 255);

    // The glow over the background covers the whole frame and is centred on it: each pixel is
    // the gradient's colour at its distance, blended over the flat background once per entry.
    const QImage flat = backgroundFrame(QSize(1, 1), m_settings.bgColor, scale);
    // Reads the single background pixel as one 32-bit value, so backgroundFrame must return a
    // 32-bit format.
    const QRgb background = *reinterpret_cast<const QRgb *>(flat.constScanLine(0));
    std::vector<QRgb> glow
        = ilo::gradientTable({{0.0, withAlpha(c.darker(200), 80.0 / 255.0 * opacity)},
                              {1.0, withAlpha(m_settings.bgColor, opacity)}});
    for (QRgb &entry : glow)
        entry = ilo::sourceOverPixel(entry, background);
    ilo::fillCentredRadial(image, 1.4 * R, glow);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The gradient reaches further than the disc: the rim at r lies at 1 / 1.35 = 0.74, between
    // the last two stops, so the disc ends at an alpha of about 124 rather than fading to 40.
    QRadialGradient disc(centre, 1.35 * r);
    disc.setColorAt(0.0, withAlpha(c.lighter(180), 220.0 / 255.0 * opacity));
    disc.setColorAt(0.6, withAlpha(c, 170.0 / 255.0 * opacity));
    disc.setColorAt(1.0, withAlpha(c.darker(220), 40.0 / 255.0 * opacity));
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(centre, r, r);

    QPen ring(withAlpha(c.lighter(150), opacity));
    // From 2.5 to 12.5 units with the bass, but at least one pixel.
    ring.setWidthF(std::max(1.0, (2.5 + 10.0 * bass) * u));
    painter.setPen(ring);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, r + 8.0 * u, r + 8.0 * u);

    // Treble 0.4 gives 32 + 24 = 56 dots; silence leaves 24.
    const int dots = toInt(80.0 * treble) + 24;
    const double orbit = r + 10.0 * u + 18.0 * treble * u;
    const double dotRadius = (1.5 + 4.0 * treble + 3.0 * bass) * u;
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(c.lighter(180), 150.0 / 255.0 * opacity));
    for (int k = 0; k < dots; ++k) {
        // Spaces the dots evenly and turns the whole orbit by 2 radians per unit of T.
        const double angle = 2.0 * M_PI * k / dots + 2.0 * T;
        const QPointF p(centre.x() + orbit * std::cos(angle), centre.y() + orbit * std::sin(angle));
        if (finitePoint(p))
            painter.drawEllipse(p, dotRadius, dotRadius);
    }
    return image;
}
