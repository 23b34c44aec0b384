// Harmonograph's curve, now one stroke laid straight into the pixels by the round-joined
// stroker, against the QPainter path stroke it replaces (bevelled joins, square ends), kept here
// as the reference: a viewer must not tell them apart. Per frame the mean absolute difference per
// channel stays within 2 levels and at least 99.5 % of the pixels are within 12 levels on every
// channel, at the render sizes up to 1920x1080 and small ones, several times, with and without
// audio levels, across the amplitude slider and on light backgrounds.

#include <QTest>

#include "animation/kinetic/kineticframe.h"
#include "animation/kinetic/paintedfields.h"
#include "typelookalike.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using ilo::AudioFrameData;
using ilo::HarmonographAnimation;
using ilo::HarmonographSettings;

namespace {

using namespace lookalike;

namespace before {

// The whole curve one path, stroked by QPainter.
QImage harmonograph(const HarmonographSettings &settings, QSize size, double time, double scale,
                    const AudioFrameData &audio)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(settings.lowColor);
    const ilo::kinetic::FieldTime ft = ilo::kinetic::fieldTime(settings.speedFactor, time, audio);
    const double width = size.width();
    const double height = size.height();
    const double a = ft.gain * std::min(width, height) / 4.0 * settings.amplitude;
    const double damping = 0.001;
    const double a1 = ft.phase + ft.t;
    const double a2 = ft.phase + 1.1 * ft.t;
    const double b1 = ft.phase + 0.9 * ft.t;
    const double b2 = ft.phase + 1.2 * ft.t;

    QPainterPath path;
    for (int i = 0; i < 200; ++i) {
        const double s = 0.1 * i;
        const double decay = std::exp(-damping * s);
        const double x = a * std::sin(2 * s + a1) * decay + a * std::sin(3 * s + a2) * decay;
        const double y = a * std::sin(s + b1) * decay + a * std::sin(4 * s + b2) * decay;
        const QPointF point(width / 2 + x, height / 2 + y);
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    QColor color = settings.highColor;
    color.setAlpha(ilo::kinetic::levelOf(1.0, scale));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (std::isfinite(a))
        painter.drawPath(path);
    return image;
}

} // namespace before

HarmonographSettings settingsOf(double amplitude, const QColor &low, const QColor &high)
{
    HarmonographSettings settings;
    settings.amplitude = amplitude;
    settings.lowColor = low;
    settings.highColor = high;
    return settings;
}

using Table = TypeLookalike<HarmonographAnimation, HarmonographSettings, before::harmonograph>;

} // namespace

class TestHarmonographLookalike : public QObject
{
    Q_OBJECT

private slots:
    // The amplitude slider's ends (0 to 5: a point, a curve far beyond the picture) and between.
    void looksAsBefore_data()
    {
        Table::addRows(
                {
                    {"default", HarmonographSettings()},
                    {"tiny", settingsOf(0.05, QColor(0, 0, 0), QColor(255, 255, 255))},
                    {"wide on light", settingsOf(1.6, QColor(230, 220, 200), QColor(20, 60, 200))},
                    {"beyond the picture",
                     settingsOf(5.0, QColor(10, 0, 30), QColor(255, 120, 0))},
                    {"none", settingsOf(0.0, QColor(0, 0, 0), QColor(255, 255, 255))},
                },
                {{1920, 1080}, {1280, 720}, {640, 481}, {120, 100}, {33, 17}},
                LargeSizes::EveryMoment);
    }
    void looksAsBefore() { Table::looksAsBefore(); }
    void comparisonTellsDifferentFrames() { Table::comparisonTellsDifferentFrames({}); }
};

QTEST_GUILESS_MAIN(TestHarmonographLookalike)
#include "test_harmonograph_lookalike.moc"
