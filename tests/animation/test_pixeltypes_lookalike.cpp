// The per-pixel pictures of Plasma, Flow and Illusion against the drawing code they replace, kept
// here as the reference: a viewer must not tell them apart (raster/lookalike.h), at three sizes and
// a tiny one, several times, with and without audio levels.

#include <QTest>

#include "animation/geometric/animationcolour.h"
#include "animation/geometric/illusionanimation.h"
#include "animation/organic/colorfieldanimations.h"
#include "animation/organic/fireflowanimations.h"
#include "animation/organic/huecolourids.h"
#include "animation/organic/organiccolor.h"
#include "animation/fastmath.h"
#include "animation/raster/parallelrows.h"
#include "raster/lookalike.h"
#include "raster/pairtable.h"

#include <QPainter>

#include <cmath>
#include <functional>
#include <vector>

using namespace ilo;

namespace {

using namespace lookalike;
using namespace pairtable;

// ---------------------------------------------------------------------------------------------
// Plasma as it was drawn before: the small picture stretched by QPainter.

namespace oldplasma {

using namespace organic;

// Blends two unpremultiplied colours channel by channel. The step is cut toward zero, not rounded:
// 10 to 200 at t 0.25 gives 10 + int(47.5) = 57, while 200 to 10 gives 200 - 47 = 153. At t 0 the
// result is exactly a.
QRgb lerpRgba(QRgb a, QRgb b, float t)
{
    auto channel = [t](int ca, int cb) { return ca + int(float(cb - ca) * t); };
    return qRgba(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)),
                 channel(qBlue(a), qBlue(b)), channel(qAlpha(a), qAlpha(b)));
}

// Qt reports a hue of -1 for greys, which have none; they count as hue 0 here, so that the
// rotation added later starts from a valid turn.
double hueFraction(const QColor &color)
{
    const float hue = color.hsvHueF();
    return hue < 0.0f ? 0.0 : double(hue);
}

QImage render(const PlasmaSettings &s, QSize size, double time, double scale,
              const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    image.fill(Qt::transparent);
    if (image.isNull())
        return image;

    // One small pixel stands for about eight frame pixels each way, so 640 x 481 is worked out at
    // 80 x 60. The lower bound of 1 keeps a frame narrower than 8 pixels from getting an empty
    // small picture.
    const int width8 = std::max(1, image.width() / 8);
    const int height8 = std::max(1, image.height() / 8);

    const double S = s.saturationBoost + 0.4 * audio.low;
    const double V = s.valueBoost + 0.8 * audio.high;
    const float F = float(s.smoothQuantity * (1.0 + 0.6 * audio.low));
    const float P = float(s.smoothQuantity * time * 30.0);
    const double R = s.rotationSpeed * time * 50.0 + 20.0 * audio.mid;

    const QColor sources[4] = {s.color1, s.color2, s.color3, s.color4};
    const double offsets[4] = {0.0, 0.25, 0.5, 0.75};
    QRgb palette[4];
    for (int i = 0; i < 4; ++i) {
        // The rotation is reduced to one turn before the source hue is added, then the sum is
        // reduced again. A remainder keeps the sign of its dividend, so turning backwards can
        // leave a negative hue, which the next step lifts by one turn.
        double hue = fmodSafe(fmodSafe(R + offsets[i], 360.0) / 360.0 + hueFraction(sources[i]), 1.0);
        if (hue < 0.0)
            hue += 1.0;
        const double sat = std::clamp(S * double(sources[i].hsvSaturationF()), 0.0, 1.0);
        const double val = std::clamp(V * double(sources[i].valueF()), 0.0, 1.0);
        // std::clamp lets a not-a-number through, because both of its comparisons fail, hence the
        // explicit zeros. The alpha starts from 1.0, so a source colour's own alpha, such as the
        // 128 in finePlasma, does not reach the palette.
        QColor c = QColor::fromHsvF(float(hue), float(std::isnan(sat) ? 0.0 : sat),
                                    float(std::isnan(val) ? 0.0 : val), 1.0f);
        palette[i] = withOpacity(c, scale).rgba();
    }

    QImage small(width8, height8, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height8; ++y) {
        auto *line = reinterpret_cast<QRgb *>(small.scanLine(y));
        // The sine's -1..1 becomes a weight of 0..1. This one depends on the row alone and mixes
        // the two column blends a and b; u below does the same along the row within each colour
        // pair.
        const float v = (std::sin(float(y) * F + P) + 1.0f) / 2.0f;
        for (int x = 0; x < width8; ++x) {
            const float u = (std::sin(float(x) * F + P) + 1.0f) / 2.0f;
            const QRgb a = lerpRgba(palette[0], palette[1], u);
            const QRgb b = lerpRgba(palette[2], palette[3], u);
            // All blending happens on unpremultiplied colours, and only the finished pixel is
            // premultiplied, as the image format demands. Premultiplying the palette first would
            // give other values where alpha is below 255, because of the rounding.
            line[x] = qPremultiply(lerpRgba(a, b, v));
        }
    }

    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The stretch always covers the whole frame, also when its size is no multiple of eight: 481
    // rows then come from 60. The smooth transform hint makes the painter interpolate between
    // small pixels instead of showing blocks.
    painter.drawImage(image.rect(), small);
    return image;
}

} // namespace oldplasma

// Both sides of the pair get the same settings, so a difference between the pictures can only come
// from the drawing.
Pair plasma(const PlasmaSettings &settings)
{
    return freshPairOf<PlasmaAnimation>(settings, &oldplasma::render);
}

// Without audio the wave advances 0.9 radians per small pixel, so it repeats about every 7 small
// pixels, or 56 frame pixels. That is a hard case for a stretched picture, since the interpolation
// has few samples per wave.
PlasmaSettings finePlasma()
{
    PlasmaSettings s;
    s.smoothQuantity = 0.9;
    s.rotationSpeed = 3.0;
    s.color2 = QColor(10, 200, 30, 128);
    return s;
}

// ---------------------------------------------------------------------------------------------
// Flow as it was drawn before: the hue entries in double precision, the adjusted colours looked
// up per pixel.

namespace oldflow {

using namespace organic;

// The values shared by every pixel of a frame, gathered so that flowRow can take them by one
// reference.
struct FlowTerms
{
    // Weight of the noise; it also widens the divisor that brings the sum into 0..1.
    double amount;
    // In turns, not degrees, and allowed to be negative, because flowRow keeps only the fractional
    // part of the sum.
    double hueStart;
    double hueRange;
};

// The hue table entry (fullHueRgb) of every pixel of a row: the noise and both waves blended,
// brought into 0..1 and placed along the hue range, wrapped into one turn; what is not a number
// gives entry 0.
ILO_VECTOR_CLONES
void flowRow(const float *noise, const double *columnWave, double rowTerm, int *entries,
             int width, const FlowTerms &k)
{
    const double divisor = 4.0 + k.amount;
    for (int x = 0; x < width; ++x) {
        const double v = k.amount * noise[x] + columnWave[x] + rowTerm;
        // With amount 1.5 and noise and waves all 0, q is 3.5 / 5.5, about 0.64. Stronger noise
        // can push the quotient past 1, so the two limits that follow are needed even for ordinary
        // input.
        double q = (v + 2.0 + k.amount) / divisor;
        q = q > 0.0 ? q : 0.0; // also not-a-number, from a zero divisor
        q = q < 1.0 ? q : 1.0;
        const double hue = k.hueStart + k.hueRange * q;
        // Subtracting the floor wraps negative hues as well: -0.3 becomes 0.7 and 2.2 becomes 0.2.
        const float turn = float(hue - std::floor(hue));
        // The added half rounds to the nearest entry. A turn just below 1 reaches kFullHueSteps
        // itself, so the table read with these entries must hold one more than kFullHueSteps
        // colours.
        float entry = turn * float(kFullHueSteps) + 0.5f;
        entry = entry > 0.0f ? entry : 0.0f; // also not-a-number
        entry = entry < float(kFullHueSteps) ? entry : float(kFullHueSteps);
        entries[x] = int(entry);
    }
}

QImage render(const FlowSettings &m_settings, QSize size, double time, double scale,
              const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    const int width = image.width();
    const int height = image.height();
    if (width <= 0 || height <= 0)
        return image;

    // The local shared pointer keeps the noise alive until the last row is drawn. The noise comes
    // from FlowAnimation itself, so the comparison covers what is made of it, not the noise.
    const std::shared_ptr<const std::vector<float>> shared = FlowAnimation::noiseFor(image.size());
    const std::vector<float> &noise = *shared;

    const FlowSettings &s = m_settings;
    const double t = s.animationSpeed * time;
    const float P = float(0.1 * audio.high + t);
    // Past 600 pixels the waves are stretched with the width: at 1200 the factor is 0.5, so column
    // 1200 has the phase that column 600 has in a 600 pixel frame.
    const float w = width > 600 ? 600.0f / float(width) : 1.0f;
    const float F = float(1.0 + 0.5 * audio.low) * w;
    const int L = lightenAmount(150.0, audio.high);
    const double H = timeHue(time);
    const int targetHue = toIntSafe(H);
    const double amount = s.noiseAmount;
    const double m = std::min(1.0, 2.0 * audio.mid);

    // The sine depends on the column only and the cosine on the row only.
    std::vector<double> columnWave(size_t(width), 0.0);
    for (int x = 0; x < width; ++x)
        columnWave[size_t(x)] = std::sin(x * s.x_factor * F + P);
    std::vector<double> rowWave(size_t(height), 0.0);
    for (int y = 0; y < height; ++y)
        rowWave[size_t(y)] = std::cos(F * y * s.y_factor - P);

    const QColor color1 = s.color1;
    const QColor color2 = s.color2;

    // The audio reactions depend on the source colour only.
    const bool adjust = audio.mid > 0.05 || audio.high > 0.1 || scale < 1.0;
    // Works on one colour without looking at its position, which is what allows its results to be
    // remembered per colour in the rows below.
    const auto adjustColour = [&](QRgb rgb) {
        QColor c = QColor::fromRgba(rgb);
        if (audio.mid > 0.05) {
            int h, sat, val, a;
            c.getHsv(&h, &sat, &val, &a);
            // The hue moves by the share m in plain numbers, not the shorter way round: from 300
            // toward 60 with m 0.5 it lands on 180. Greys come in with h = -1, so the sum can be
            // negative and is brought back into 0..359 below.
            int nh = toIntSafe(h + m * (targetHue - h));
            if (nh < 0)
                nh += 360;
            nh %= 360;
            if (nh < 0)
                nh += 360;
            // The audio level only sets a floor for the saturation: at mid 0.5 it is at least 100,
            // and a stronger colour keeps its own.
            c.setHsv(nh, std::clamp(std::max(sat, toIntSafe(200.0 * audio.mid)), 0, 255), val, a);
        }
        c = applyHighLight(c, audio.high, L);
        c = withOpacity(c, scale);
        return qPremultiply(c.rgba());
    };

    FlowTerms terms;
    terms.amount = amount;
    terms.hueStart = s.dynamicHueStart;
    terms.hueRange = s.dynamicHueRange;
    const PixelRows rows = pixelRowsOf(image);
    // Each band writes only its own rows and otherwise reads shared data. The colour memo, the
    // entries and the adjusted colours are created per band, so the workers need no locks.
    parallelRows(height, [&](int begin, int end) {
        AdjustCache<decltype(adjustColour)> adjusted(adjustColour);
        if (!s.useFixedColorTheme) {
            // The hue entries a row at a time; each distinct colour of the hue table is adjusted
            // once per band (a frame holds many more entries than the memo keeps).
            const QRgb *hues = fullHueTable();
            std::vector<int> entries(static_cast<size_t>(width));
            const HueColourIds &ids = hueColourIds();
            std::vector<QRgb> adjustedColours;
            std::vector<quint8> known;
            // Without adjustment both vectors stay empty, which is fine because the loop then
            // copies straight from the hue table.
            if (adjust) {
                adjustedColours.assign(ids.colours.size(), 0);
                known.assign(ids.colours.size(), 0);
            }
            for (int y = begin; y < end; ++y) {
                QRgb *line = rows.row(y);
                // The noise lies row after row without gaps, so row y starts at y * width; the
                // product is formed in size_t so that it cannot overflow an int.
                flowRow(noise.data() + size_t(y) * size_t(width), columnWave.data(),
                        rowWave[size_t(y)], entries.data(), width, terms);
                if (!adjust) {
                    for (int x = 0; x < width; ++x)
                        line[x] = hues[entries[size_t(x)]]; // opaque: no premultiplying
                    continue;
                }
                adjustedHueRow(ids, entries.data(), width, adjustedColours.data(), known.data(),
                               adjusted, line);
            }
            return;
        }
        for (int y = begin; y < end; ++y) {
            QRgb *line = rows.row(y);
            const float *noiseRow = noise.data() + size_t(y) * size_t(width);
            const double rowTerm = rowWave[size_t(y)];
            for (int x = 0; x < width; ++x) {
                const double n = amount * noiseRow[x];
                const double v = n + columnWave[size_t(x)] + rowTerm;
                double q = (v + 2.0 + amount) / (4.0 + amount);
                if (!(q > 0.0))
                    q = 0.0; // also catches NaN from a zero divisor
                if (q > 1.0)
                    q = 1.0;
                // Here the whole sum is cut, unlike in the plasma blend: 200 to 10 at q 0.25 is
                // int(152.5) = 152, not 153. Changing where the cut happens shifts descending
                // channels by one.
                auto channel = [q](int a, int b) { return int(a + q * (b - a)); };
                const QRgb rgb = qRgba(channel(color1.red(), color2.red()),
                                       channel(color1.green(), color2.green()),
                                       channel(color1.blue(), color2.blue()), 255);
                line[x] = adjust ? adjusted(rgb) : rgb; // opaque colours need no premultiplying
            }
        }
    });
    return image;
}

} // namespace oldflow

Pair flow(const FlowSettings &settings)
{
    return freshPairOf<FlowAnimation>(settings, &oldflow::render);
}

// The hue runs from -0.3 to 2.2 turns, so a row passes through negative hues and wraps more than
// once: q 0.1 gives -0.05, which is shown as 0.95.
FlowSettings wideHueFlow()
{
    FlowSettings s;
    s.dynamicHueStart = -0.3;
    s.dynamicHueRange = 2.5;
    s.noiseAmount = 1.5;
    s.x_factor = 0.05;
    return s;
}

// Takes the render past the hue table into the per-pixel blend of the two fixed colours.
FlowSettings fixedThemeFlow()
{
    FlowSettings s;
    s.useFixedColorTheme = true;
    return s;
}

// ---------------------------------------------------------------------------------------------
// Illusion as it was drawn before: every row on its own (the renderer's single-row path).

namespace oldillusion {

// The opacity argument has no name because this picture does not depend on it. A negative size is
// raised to 0 x 0, which gives a null image that is returned as it is.
QImage render(const IllusionSettings &settings, QSize size, double time, double,
              const AudioFrameData &rawAudio)
{
    const AudioFrameData audio = anim::saneLevels(rawAudio);
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    const double phase = time * (1.0 + 0.4 * audio.high) * (settings.speedFactor * 10.0);
    // The renderer must be rebuilt for this size and these settings before the first row is asked
    // for. It is IllusionAnimation's own class, so a change inside its renderRow changes this
    // reference too.
    IllusionAnimation::IllusionRenderer renderer;
    renderer.rebuildIfNeeded(image.width(), image.height(), settings);
    for (int y = 0; y < image.height(); ++y)
        renderer.renderRow(reinterpret_cast<QRgb *>(image.scanLine(y)), settings, phase, y,
                           audio.low, audio.mid);
    return image;
}

} // namespace oldillusion

Pair illusion(const IllusionSettings &settings)
{
    return freshPairOf<IllusionAnimation>(settings, &oldillusion::render);
}

// A pattern with five arms does not repeat after half a turn, and both colours have unequal
// channels, so a wrongly mirrored row or swapped channels would show.
IllusionSettings oddArmsIllusion()
{
    IllusionSettings s;
    s.spiralArms = 5;
    s.twistAmount = 4.5;
    s.darkColor = QColor(40, 0, 80);
    s.brightColor = QColor(255, 220, 120);
    return s;
}

} // namespace

class TestPixelTypesLookalike : public QObject
{
    Q_OBJECT

private slots:
    void looksAsBefore_data();
    void looksAsBefore();
    void comparisonTellsDifferentFrames();
};

// The late times test precision: at 12345.6 the silent fine plasma has a phase near 333331, where
// neighbouring floats lie about 0.03 apart, so a different order of float operations can become
// visible.
void TestPixelTypesLookalike::looksAsBefore_data()
{
    addPairRows({
        {"plasma", plasma(PlasmaSettings()), {0.0, 3.7, 1000.0, 12345.6}, {kTinySize}},
        {"plasma fine", plasma(finePlasma()), {0.4, 9.1, 1000.0, 12345.6}, {kTinySize}},
        {"flow", flow(FlowSettings()), {0.0, 3.7, 1000.0, 12345.6}},
        {"flow wide hues", flow(wideHueFlow()), {0.4, 9.1, 1000.0, 12345.6}},
        {"flow fixed theme", flow(fixedThemeFlow()), {0.4, 9.1, 1000.0, 12345.6}},
        {"illusion", illusion(IllusionSettings()), {0.0, 3.7, 1000.0, 12345.6}, {kTinySize}},
        {"illusion odd arms", illusion(oddArmsIllusion()), {0.4, 9.1, 1000.0, 12345.6}, {kTinySize}},
    });
}

void TestPixelTypesLookalike::looksAsBefore()
{
    pairLooksAsBefore();
}

// The comparison notices a picture that moved on.
void TestPixelTypesLookalike::comparisonTellsDifferentFrames()
{
    const Pair first = plasma(finePlasma());
    const QSize size(640, 481);
    // In 0.3 seconds the phase moves 0.9 * 0.3 * 30 = 8.1 radians, one full wave and nearly a
    // third of another, so the pictures must differ. The check after it repeats the comparison at
    // equal times, which shows that the time alone made this one fail.
    QVERIFY(!looksAlike(likeness(first.now(size, 1.0, 1.0, {}), first.before(size, 1.3, 1.0, {}))));
    QVERIFY(looksAlike(likeness(first.now(size, 1.0, 1.0, {}), first.before(size, 1.0, 1.0, {}))));
}

QTEST_MAIN(TestPixelTypesLookalike)
#include "test_pixeltypes_lookalike.moc"
