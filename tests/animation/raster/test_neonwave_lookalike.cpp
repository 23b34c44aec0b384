// Neon Wave's curves, each pen wider than a pixel now Qt's stroker's outline filled straight into
// the pixels by the area-coverage fill, against the QPainter strokes they replace, kept here as
// the reference: a viewer must not tell them apart. Per frame the mean absolute difference per
// channel stays within 2 levels and at least 99.5 % of the pixels are within 12 levels on every
// channel, at the render sizes up to 3840x2160, several times, with and without audio levels,
// faded, and at the ends of the width and amplitude sliders (the thinnest width leaves hairline
// pens to QPainter between the filled ones). Pictures under 100 pixels a side are still
// QPainter's, pixel for pixel.

#include <QTest>

#include "animation/audio/audiocommon.h"
#include "animation/audio/neonlineanimations.h"
#include "typelookalike.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using ilo::AudioFrameData;
using ilo::NeonWaveSettings;

namespace {

using namespace lookalike;

namespace before {

using namespace ilo::audio;

constexpr int kMaxStep = 1 << 28;

// Every curve stroked three times by QPainter: the glow, the thin core and the line.
QImage neonWave(const NeonWaveSettings &settings, QSize size, double time, double scale,
                const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    image.fill(settings.bgColor);
    if (image.isNull() || !std::isfinite(time))
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);

    const double W = image.width();
    const double H = image.height();
    const double opacity = clampReal(scale, 0.0, 1.0);
    const double energy = clampReal(0.5 * audio.low + 0.35 * audio.mid + 0.15 * audio.high, 0.0,
                                    1.0);
    const double sway = 0.06 + 0.05 * std::sin(1.6 * time) + 0.03 * std::sin(3.1 * time + 1.7);
    const double level = clampReal(energy + sway, 0.03, 1.0);
    const int lines = std::clamp(toInt(0.5 + 6.0 * level), 1, 6);
    const double rate = 2.0 + 8.0 * audio.mid + 4.0 * audio.high;
    const int k = std::clamp(toInt(time * rate), -kMaxStep, kMaxStep);
    const double amplitude = (0.08 + level) * 0.4 * H * settings.amplitude;
    const double mid = audio.mid;
    const double high = audio.high;
    const auto pseudoRand = NeonWaveAnimation::pseudoRand;

    for (int i = 0; i < lines; ++i) {
        const double y0 = pseudoRand(7 * i + k, 0) * H;
        const double y1 = pseudoRand(7 * i + k, 1) * H;
        QColor colour = settings.baseColor;
        if (settings.randomColor) {
            const double hue = safeFmod(360.0 * pseudoRand(k + i, 2) + 120.0 * level, 360.0);
            const double saturation = clampReal(0.6 + 0.4 * high, 0.5, 1.0);
            colour = QColor::fromHsvF(float(clampReal(hue / 360.0, 0.0, 1.0)), float(saturation),
                                      1.0f, 1.0f);
        }
        colour.setAlphaF(float(clampReal(0.2 + 0.8 * level, 0.3, 1.0) * opacity));

        QList<QPointF> points;
        for (int j = 0; j <= 16; ++j) {
            const double u = j / 16.0;
            const double jitter = (2.0 * pseudoRand(13 * i + k + j, 4) - 1.0) * amplitude;
            const double ripple =
                0.5 * mid * amplitude * std::sin(5.0 * M_PI * u + (6.0 + 6.0 * mid) * time + i)
                + 0.25 * high * amplitude * std::sin(9.0 * M_PI * u - 4.0 * time);
            points.append(
                QPointF(u * W, y0 + (y1 - y0) * u + (jitter + ripple) * std::sin(M_PI * u)));
        }
        if (!std::all_of(points.cbegin(), points.cend(), finitePoint))
            continue;
        const QPainterPath path = smoothOpenCurve(points);
        const auto stroke = [&](const QColor &c, double width) {
            painter.setPen(QPen(QBrush(c), width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
            painter.drawPath(path);
        };
        stroke(withAlpha255(colour, toInt(0.3 * colour.alpha())),
               settings.lineWidth + 7.0 + 4.0 * level);
        stroke(withAlpha(colour, opacity), std::max(0.8, 0.45 * settings.lineWidth));
        stroke(colour, std::max(1.0, double(settings.lineWidth)));
    }
    return image;
}

} // namespace before

NeonWaveSettings settingsOf(int lineWidth, double amplitude, bool randomColor,
                            const QColor &base, const QColor &background)
{
    NeonWaveSettings settings;
    settings.lineWidth = lineWidth;
    settings.amplitude = amplitude;
    settings.randomColor = randomColor;
    settings.baseColor = base;
    settings.bgColor = background;
    return settings;
}

using Table = TypeLookalike<NeonWaveAnimation, NeonWaveSettings, before::neonWave>;

} // namespace

class TestNeonWaveLookalike : public QObject
{
    Q_OBJECT

private slots:
    void looksAsBefore_data()
    {
        Table::addRows(
                {
                    {"default", NeonWaveSettings()},
                    {"hairlines", settingsOf(1, 1.0, true, QColor(255, 0, 255), QColor(0, 0, 0))},
                    {"wide and tall on light",
                     settingsOf(20, 3.0, false, QColor(20, 60, 200), QColor(230, 220, 200))},
                    {"flat", settingsOf(2, 0.0, false, QColor(255, 120, 0), QColor(10, 0, 30))},
                },
                tableSizesAnd({kUltraHd, {120, 100}, {100, 777}}),
                LargeSizes::FewerMoments);
    }
    void looksAsBefore() { Table::looksAsBefore(); }
    void comparisonTellsDifferentFrames()
    {
        Table::comparisonTellsDifferentFrames(levels(0.4, 0.3, 0.2));
    }
    void smallPicturesAsBefore_data() { Table::addSmallPictureRows(); }
    void smallPicturesAsBefore() { Table::smallPicturesAsBefore(); }
};

QTEST_GUILESS_MAIN(TestNeonWaveLookalike)
#include "test_neonwave_lookalike.moc"
