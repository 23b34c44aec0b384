// Circular EQ's turned segments, now filled straight into the pixels by the area-coverage fill,
// against the QPainter drawing they replace, kept here as the reference: a viewer must not tell
// them apart. Per frame the mean absolute difference per channel stays within 2 levels and at
// least 99.5 % of the pixels are within 12 levels on every channel, at the render sizes up to
// 1920x1080, several times, with and without audio levels, and at the ends of every slider.

#include <QTest>

#include "animation/audio/audiocommon.h"
#include "animation/audio/levelmeteranimations.h"
#include "typelookalike.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using ilo::AudioFrameData;
using ilo::CircularEQSettings;

namespace {

using namespace lookalike;

namespace before {

using namespace ilo::audio;

double bandMix(int i, int n, double L, double M, double H)
{
    const double a = std::fabs(std::fmod(12.9898 * i + 78.233, 1.0));
    const double x = double(i) / (n - 1);
    double wL = (0.5 + 0.5 * a) * (1.0 - x);
    double wH = (0.5 + 0.5 * std::fmod(0.37 * i, 1.0)) * x;
    double wM = (0.5 + 0.5 * (1.0 - a)) * (1.0 - 2.0 * std::fabs(x - 0.5));
    const double sum = wL + wM + wH;
    if (sum > 0.0) {
        wL /= sum;
        wM /= sum;
        wH /= sum;
    }
    return L * wL + M * wM + H * wH;
}

double flicker(double T, int i)
{
    return 0.9 + 0.1 * std::sin(5.0 * T + 0.2 * i);
}

// Every segment a rectangle drawn by QPainter under the turned painter.
QImage circularEQ(const CircularEQSettings &settings, QSize size, double time, double scale,
                  const AudioFrameData &audio)
{
    QImage image = backgroundFrame(size, settings.bgColor, scale);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const double w = image.width();
    const double h = image.height();
    const double T = time * settings.speedFactor;
    const double L = 40.0 * audio.low;
    const double M = 20.0 * audio.mid;
    const double H = 20.0 * audio.high;
    const double opacity = clampReal(scale, 0.0, 1.0);
    const int n = boundedCount(settings.count, 16);
    const double rot = 50.0 * settings.rotationSpeed * T + 2.0 * M * std::sin(2.0 * T);
    if (!std::isfinite(rot))
        return image;

    const double m = std::min(w, h);
    const double R = 0.48 * m;
    const int maxSegments = settings.maxSegments;
    const double stack = (settings.segmentHeight + settings.segmentGap) * maxSegments;
    double s = unitScale(image.size());
    if (stack > 1.0 && 0.9 * R > stack)
        s = 0.9 * R / stack;
    const double r0 = settings.innerRadius * s;
    const double sh = settings.segmentHeight * s;
    const double gap = settings.segmentGap * s;
    const double reach = std::hypot(w, h) / 2.0;

    painter.translate(w / 2.0, h / 2.0);
    painter.rotate(rot);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setPen(Qt::NoPen);
    const double step = 360.0 / n;
    const int hue0 = hueOrZero(settings.targetColor);
    const int sat0 = std::max(120, settings.targetColor.hsvSaturation());
    const int val0 = std::max(140, settings.targetColor.value());
    const int saturation = std::clamp(smallInt(0.9 * H) + sat0, 0, 255);
    const int value = std::clamp(smallInt(0.6 * L) + val0 + smallInt(0.6 * H), 0, 255);

    for (int i = 0; i < n && maxSegments >= 1; ++i) {
        const int c = std::clamp(toInt(bandMix(i, n, L, M, H) * flicker(T, i) * maxSegments * 0.1),
                                 1, maxSegments);
        painter.save();
        painter.rotate(i * step);
        for (int j = 0; j < c; ++j) {
            const double y = (sh + gap) * j + r0;
            if (!std::isfinite(y) || std::fabs(y) > reach + std::fabs(sh))
                break;
            const double ws = std::max(2.0 * s, 2.0 * M_PI * y / n - gap);
            const int hue = toInt(std::fmod(2.0 * j + hue0 + 4.0 * i + rot + 8.0 * H, 360.0));
            painter.setBrush(alphaTimes(hsv(hue, saturation, value), opacity));
            painter.drawRect(QRectF(-ws / 2.0, y, ws, sh));
        }
        painter.restore();
    }
    return image;
}

} // namespace before

// The ends of the sliders: many thin, gap-less segments on many bars; few tall, far apart ones.
CircularEQSettings dense()
{
    CircularEQSettings settings;
    settings.count = 128;
    settings.maxSegments = 40;
    settings.segmentHeight = 2.0;
    settings.segmentGap = 0.0;
    settings.innerRadius = 10.0;
    settings.rotationSpeed = 3.0;
    settings.targetColor = QColor(255, 60, 20);
    return settings;
}

CircularEQSettings sparse()
{
    CircularEQSettings settings;
    settings.count = 16;
    settings.maxSegments = 5;
    settings.segmentHeight = 16.0;
    settings.segmentGap = 8.0;
    settings.innerRadius = 120.0;
    settings.rotationSpeed = 0.0;
    settings.targetColor = QColor(128, 128, 128);
    settings.bgColor = QColor(20, 0, 40);
    return settings;
}

using Table = TypeLookalike<CircularEQAnimation, CircularEQSettings, before::circularEQ>;

} // namespace

class TestCircularEQLookalike : public QObject
{
    Q_OBJECT

private slots:
    // The default and the ends of the sliders, every time at every size.
    void looksAsBefore_data()
    {
        Table::addRows(
                {{"default", CircularEQSettings()}, {"dense", dense()}, {"sparse", sparse()}},
                {{1920, 1080}, {1280, 720}, {640, 481}, {120, 100}}, LargeSizes::EveryMoment);
    }
    void looksAsBefore() { Table::looksAsBefore(); }
    void comparisonTellsDifferentFrames()
    {
        Table::comparisonTellsDifferentFrames(levels(0.4, 0.3, 0.2));
    }
    void smallPicturesAsBefore()
    {
        Table::smallPicturesAsBefore({{17, 9}, {333, 97}, {99, 400}},
                                     {CircularEQSettings(), dense()}, levels(0.4, 0.3, 0.2));
    }
};

QTEST_GUILESS_MAIN(TestCircularEQLookalike)
#include "test_circulareq_lookalike.moc"
