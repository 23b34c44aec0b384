/*
 * Adds glowing shapes onto a background frame, so overlapping light builds up towards saturation.
 * Each renderFrame starts from backgroundFrame, derives geometry and colours from the time and the
 * three audio bands, and writes into that image's pixels. The heart sets dots along a parametric
 * curve and gives DiscPainter three discs per dot. The prism makes one colour table per hue and
 * sends mirrored pairs of bars to addBeam, which uses overlap for edge shares and addRun for the
 * solid middle.
 */
#include "neonshapeanimations.h"

#include "audiocommon.h"

#include "animation/raster/discpainter.h"
#include "animation/raster/gradienttables.h"
#include "animation/raster/qtblend.h"
#include "animation/seededrandom.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

using namespace ilo::audio;

namespace {

// The share of the pixel span [p, p + 1) inside [from, to).
inline double overlap(int p, double from, double to)
{
    // The clamp turns the negative result of a pixel wholly outside into 0. For the span 2.3 to
    // 7.6, pixel 2 gives 0.7, pixel 5 gives 1 and pixel 9 gives 0.
    return std::clamp(std::min(to, p + 1.0) - std::max(from, double(p)), 0.0, 1.0);
}

// Each colour added onto its pixel, channels saturating at 255 (Plus at full coverage).
void addRun(quint32 *line, const QRgb *colours, int count)
{
    int i = 0;
#ifdef __SSE2__
    for (; i + 4 <= count; i += 4) {
        auto *pixels = reinterpret_cast<__m128i *>(line + i);
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i *>(colours + i));
        _mm_storeu_si128(pixels, _mm_adds_epu8(_mm_loadu_si128(pixels), source));
    }
#endif
    for (; i < count; ++i)
        line[i] = ilo::qtblend::addSaturated(line[i], colours[i]);
}

// The rectangle filled with the horizontal gradient of `table` running across its width, added
// (Plus) onto the picture as QPainter's antialiased fillRect adds it: each pixel centre's place
// across the rectangle picks the nearest of the table's entries, taken at the share of the pixel
// inside the rectangle.
void addBeam(uchar *bits, qsizetype stride, int width, int height, const QRectF &rect,
             const std::vector<QRgb> &table)
{
    const double x0 = rect.left(), x1 = rect.right(), y0 = rect.top(), y1 = rect.bottom();
    // The negated comparisons also return on a NaN edge, and the finite check keeps infinities
    // away from the int conversions below.
    if (!(x1 > x0) || !(y1 > y0) || !std::isfinite(x0 + x1 + y0 + y1))
        return;
    const int left = std::max(0, int(std::floor(x0)));
    const int right = std::min(width - 1, int(std::ceil(x1)) - 1);
    const int top = std::max(0, int(std::floor(y0)));
    const int bottom = std::min(height - 1, int(std::ceil(y1)) - 1);
    if (left > right || top > bottom)
        return;
    constexpr int kLast = ilo::kGradientTableSize - 1;
    std::vector<QRgb> colours(size_t(right - left + 1));
    std::vector<double> across(colours.size());
    for (int x = left; x <= right; ++x) {
        // The added 0.5 makes the later truncation round to the nearest entry. An edge column's
        // centre can lie outside the rectangle (x0 = 3.75, column 3, centre 3.5), so the entry is
        // held to 0..kLast.
        const double position = (x + 0.5 - x0) / (x1 - x0) * kLast + 0.5;
        const int entry = position <= 0.0 ? 0 : std::min(kLast, int(position));
        colours[size_t(x - left)] = table[size_t(entry)];
        across[size_t(x - left)] = overlap(x, x0, x1);
    }
    // Columns wholly inside the rectangle: on rows wholly inside as well, the colour is added
    // whole.
    const int fullLeft = std::max(left, int(std::ceil(x0)));
    // Falls below fullLeft when the rectangle holds no whole column; its rows then go pixel by
    // pixel. Edges 2.3 and 7.6 give whole columns 3 to 6.
    const int fullRight = std::min(right, int(std::floor(x1)) - 1);
    for (int y = top; y <= bottom; ++y) {
        const double down = overlap(y, y0, y1);
        auto *line = reinterpret_cast<quint32 *>(bits + y * stride);
        const auto blendAt = [&](int x) {
            const size_t k = size_t(x - left);
            // A half-covered pixel gives 128; a whole one gives 256, cut to 255. Shares under
            // 1/256 leave the pixel as it was.
            const int coverage = std::min(255, int(across[k] * down * 256.0));
            if (coverage <= 0 || colours[k] == 0)
                return;
            const quint32 d = line[x];
            // The sum saturates first and is then mixed with the old pixel by coverage, so an edge
            // pixel lands between the two.
            const quint32 sum = ilo::qtblend::addSaturated(d, colours[k]);
            line[x] = coverage == 255
                ? sum
                : ilo::qtblend::interpolate255(sum, quint32(coverage), d, 255u - quint32(coverage));
        };
        if (down < 1.0 || fullLeft > fullRight) {
            for (int x = left; x <= right; ++x)
                blendAt(x);
            continue;
        }
        for (int x = left; x < fullLeft; ++x)
            blendAt(x);
        addRun(line + fullLeft, colours.data() + (fullLeft - left), fullRight - fullLeft + 1);
        for (int x = fullRight + 1; x <= right; ++x)
            blendAt(x);
    }
}

} // namespace

NeonHeartAnimation::NeonHeartAnimation(const ilo::NeonHeartSettings &settings)
    : m_settings(settings)
{
}

QImage NeonHeartAnimation::renderFrame(QSize size, double time, double scale,
                                       const AudioFrameData &audio)
{
    QImage image = backgroundFrame(size, m_settings.bgColor, scale);
    if (image.isNull())
        return image;
    const double W = image.width();
    const double H = image.height();
    const double energy = clampReal(2.0 * (0.5 * audio.low + 0.3 * audio.mid + 0.2 * audio.high),
                                    0.0, 1.0);
    const qint64 squares = qint64(image.width()) * image.width()
        + qint64(image.height()) * image.height();
    const double halfDiagonal = std::sqrt(double(squares)) / 2.0;
    const double cycle = 1.1 * halfDiagonal / 18.0;
    const double growth = 4.0 + 2.0 * audio.mid;
    const double travel = m_settings.speedFactor * time * growth;
    if (!std::isfinite(travel) || !(cycle > 0.0))
        return image;
    // The heart grows from the centre and starts over after each cycle. A half diagonal of 900
    // makes the cycle 55, so a travel of 120 gives s = 10 in cycle number 2.
    const double s = std::fmod(std::fabs(travel), cycle);
    const int cycleNumber = floorInt(travel / cycle);
    const QPointF centre(0.5 * W, 0.5 * H);

    // The dots' three circles are added (Plus) straight into the pixels.
    ilo::DiscPainter discs(image);
    const double heartSize = 18.0 * s;
    // Fades the dots out before the restart, so the jump back to the centre does not show. With a
    // half diagonal of 900, sizes 900, 945 and 990 give 1, 0.5 and 0.
    const double fade = heartSize <= halfDiagonal
        ? 1.0
        : 1.0 - clampReal((heartSize - halfDiagonal) / (0.1 * halfDiagonal), 0.0, 1.0);
    const double o = toInt(255.0 * fade) / 255.0 * clampReal(scale, 0.0, 1.0);

    const int n = boundedCount(m_settings.count, 1);
    const float rho = (1.0f + float(energy)) * m_settings.particleSize;
    const bool dotVisible = std::isfinite(rho) && rho > 0.0f;
    std::vector<ilo::SeededRandom> draws;
    // Filled under the same conditions in which the loop reads it. The seeds depend only on cycle
    // number and dot index, so a dot keeps its hue throughout a cycle.
    if (m_settings.randomColor && dotVisible) {
        std::vector<quint32> seeds(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            seeds[size_t(i)] = seedOf(qint64(cycleNumber) * 10000, i);
        draws = ilo::SeededRandom::of(seeds);
    }
    for (int i = 0; i < n && dotVisible; ++i) {
        QColor colour = m_settings.heartColor;
        if (m_settings.randomColor)
            colour = QColor::fromHsv(int(draws[size_t(i)].bounded(360)), 200, 255, 255);
        const double theta = 2.0 * M_PI * i / n;
        const double x = 16.0 * std::pow(std::sin(theta), 3);
        // Negated because image rows grow downwards. At theta 0 the point is (0, -5), the notch
        // between the lobes; at pi it is (0, 17), the bottom tip.
        const double y = -(13.0 * std::cos(theta) - 5.0 * std::cos(2 * theta)
                           - 2.0 * std::cos(3 * theta) - std::cos(4 * theta));
        const QPointF position(centre.x() + x * s, centre.y() + y * s);
        const int red = std::clamp(toInt(colour.red() + 120.0 * audio.low), 0, 255);
        const int green = std::clamp(toInt(colour.green() + 120.0 * audio.mid), 0, 255);
        const int blue = std::clamp(toInt(colour.blue() + 120.0 * audio.high), 0, 255);

        using ilo::DiscPainter;
        const QColor glow(red, green, blue, std::clamp(toInt(38.25 * o), 0, 255));
        const QColor halo(red, green, blue, std::clamp(toInt(102.0 * o), 0, 255));
        const QColor core(255, 255, 255, std::clamp(toInt(255.0 * o), 0, 255));
        discs.addDisc(position.x(), position.y(), 5.0 * rho, DiscPainter::premultipliedOf(glow));
        discs.addDisc(position.x(), position.y(), 2.5 * rho, DiscPainter::premultipliedOf(halo));
        discs.addDisc(position.x(), position.y(), double(rho), DiscPainter::premultipliedOf(core));
    }
    return image;
}

NeonPrismAnimation::NeonPrismAnimation(const ilo::NeonPrismSettings &settings)
    : m_settings(settings)
{
}

QImage NeonPrismAnimation::renderFrame(QSize size, double time, double scale,
                                       const AudioFrameData &audio)
{
    QImage image = backgroundFrame(size, m_settings.bgColor, scale);
    if (image.isNull())
        return image;
    const double W = image.width();
    const double H = image.height();
    const double L = 40.0 * audio.low;
    const double M = 20.0 * audio.mid;
    const double T = 20.0 * audio.high;
    // Must stay above 1: slot divides by n, and the hue spread below divides by n - 1.
    const int n = boundedCount(m_settings.count, 6);
    const double half = W / 2.0;
    const double slot = half / n;
    const double beamWidth = 0.65 * slot;
    const double centreY = H / 2.0;

    const int baseHue = hueOrZero(m_settings.targetColor);
    const int saturation = std::max(180, m_settings.targetColor.hsvSaturation());
    const int value = std::max(200, m_settings.targetColor.value());

    const double t = m_settings.speedFactor * time;
    const double hueTurn = safeFmod(100.0 * t + 5.0 * M + 5.0 * T, 360.0);
    const double opacity = clampReal(scale, 0.0, 1.0);

    // The beams are added (Plus) straight into the pixels.
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    std::vector<std::vector<QRgb>> tables(360);
    for (int i = 0; i < n; ++i) {
        // Band weights come from the index alone, so a bar favours the same bands in every frame.
        // For i = 0, o is 0.233 and the raw weights are 0.3665, 0.6335 and 0.2; divided by their
        // sum, 1.2, they become about 0.305, 0.528 and 0.167.
        const double o = std::fabs(std::fmod(12.9898 * i + 78.233, 1.0));
        double wa = 0.25 + 0.5 * o;
        double wm = 0.25 + 0.5 * (1.0 - o);
        double we = 0.2 + 0.6 * std::fmod(0.37 * i, 1.0);
        const double sum = wa + wm + we;
        wa /= sum;
        wm /= sum;
        we /= sum;
        const double drive = L * wa + M * wm + T * we;
        const double pulse = 0.5 + 0.5 * std::sin(5.0 * t + 0.7 * i) * std::cos(2.0 * t + 1.3 * i);
        const double q = 0.4 + 0.6 * pulse;
        // q lies within 0.4..1, so in silence the height stays between 0.078 H and 0.15 H. The
        // sound term can push it past the frame, hence the cap at H below; the negated test also
        // skips a NaN height.
        double h = (0.03 + 0.12 * q) * H + drive * q * 0.1 * m_settings.sensitivity * H;
        if (!(h >= 1.0))
            continue;
        h = std::min(h, H);
        // Hues span half the colour wheel, from the innermost pair to the outermost, and turn
        // together with hueTurn. The result indexes tables, so it must lie in 0..359.
        const int hue = wrapHue(toInt(180.0 * i / (n - 1) + baseHue + hueTurn));
        const QColor colour = QColor::fromHsv(hue, saturation, value, 255);

        // One table per hue: beyond 360 beams the hues repeat.
        std::vector<QRgb> &table = tables[size_t(hue)];
        // Hue alone can key the table because saturation, value and opacity are fixed for the
        // whole frame; an empty vector marks a hue not built yet.
        if (table.empty()) {
            table = ilo::gradientTable({{0.0, withAlpha(colour, 0.0)},
                                        {0.3, withAlpha(colour, 160.0 / 255.0 * opacity)},
                                        {0.5, withAlpha(Qt::white, opacity)},
                                        {0.7, withAlpha(colour, 160.0 / 255.0 * opacity)},
                                        {1.0, withAlpha(colour, 0.0)}});
        }
        // The two centres mirror each other about the middle: a width of 1200 and n = 6 give 650
        // and 550 for i = 0. The stops are symmetric, so both bars share one table.
        for (const double centreX : {half + i * slot + slot / 2.0, half - i * slot - slot / 2.0}) {
            const double x0 = centreX - beamWidth / 2.0;
            addBeam(bits, stride, image.width(), image.height(),
                    QRectF(x0, centreY - h / 2.0, beamWidth, h), table);
        }
    }
    return image;
}
