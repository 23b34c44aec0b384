// Disco Ball's beams, ball and tiles, now filled straight into the pixels by the area-coverage
// fill (the beams' radial gradient looked up per pixel from Qt's table), against the QPainter
// drawing they replace, kept here as the reference: a viewer must not tell them apart. Per frame
// the mean absolute difference per channel stays within 2 levels and at least 99.5 % of the
// pixels are within 12 levels on every channel, at the render sizes up to 3840x2160, several
// times, with and without audio levels, faded, and on a light background. Pictures under 100
// pixels a side are still QPainter's, pixel for pixel.

#include <QTest>

#include "animation/audio/audiocommon.h"
#include "animation/audio/sceneanimations.h"
#include "typelookalike.h"

#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

using ilo::AudioFrameData;
using ilo::DiscoBallSettings;

namespace {

using namespace lookalike;

namespace before {

using namespace ilo::audio;

// Every beam a gradient-filled wedge, the ball an ellipse and every tile a rectangle, all drawn
// by QPainter under the swaying painter.
QImage discoBall(const DiscoBallSettings &settings, QSize size, double time, double scale,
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
    const double L = 50.0 * audio.low;
    const double M = 30.0 * audio.mid;
    const double H = 60.0 * audio.high;
    const double u = unitScale(image.size());
    const double opacity = clampReal(scale, 0.0, 1.0);

    const double spin = 2.0 * M + 40.0 * T;
    const double sway = std::sin(1.5 * T) * (5.0 + 0.1 * L);
    if (!std::isfinite(spin) || !std::isfinite(sway))
        return image;
    painter.translate(w / 2.0, h / 3.0);
    painter.rotate(sway);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        const double a = 30.0 * i + 2.0 * spin;
        const double pulse = 0.5 * (1.0 + std::sin(0.1 * a));
        const double intensity = 0.02 * H * pulse;
        const QColor beam = alphaTimes(
            QColor::fromHsv((30 * i) % 360, 150, 255,
                            std::clamp(toInt(200.0 * intensity + 50.0), 0, 255)),
            opacity);
        const double a0 = qDegreesToRadians(a - 5.0);
        const double a1 = qDegreesToRadians(a + 5.0);
        const QPolygonF wedge({QPointF(0.0, 0.0), QPointF(h * std::cos(a0), h * std::sin(a0)),
                               QPointF(h * std::cos(a1), h * std::sin(a1))});
        QRadialGradient gradient(QPointF(0.0, 0.0), 1.5 * h);
        gradient.setColorAt(0.0, beam);
        gradient.setColorAt(1.0, Qt::transparent);
        painter.setBrush(gradient);
        painter.drawPolygon(wedge);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    const double R = 0.2 * L * u + 80.0 * u;
    if (!std::isfinite(R))
        return image;
    painter.setBrush(QColor(0, 0, 0, std::clamp(toInt(255.0 * opacity), 0, 255)));
    painter.drawEllipse(QPointF(0.0, 0.0), R, R);

    const double side = 0.8 * R / 10.0;
    const double spinRadians = qDegreesToRadians(spin);
    for (int j = 0; j < 10; ++j) {
        const double phi = M_PI * j / 10.0 - M_PI / 2.0;
        const double ringRadius = std::cos(phi) * R;
        const double y = std::sin(phi) * R;
        for (int k = 0; k < 16; ++k) {
            const double lambda = spinRadians + 2.0 * M_PI * k / 16.0;
            const double x = std::cos(lambda) * ringRadius;
            const double z = std::sin(lambda) * ringRadius;
            if (z < 0.0)
                continue;
            const int alpha = toInt(155.0 * std::fabs(std::cos(lambda + phi))) + 100;
            painter.setBrush(withAlpha(settings.baseColor, alpha / 255.0 * opacity));
            painter.drawRect(QRectF(x - side / 2.0, y - side / 2.0, side, side));
        }
    }
    return image;
}

} // namespace before

DiscoBallSettings settingsOf(double speed, const QColor &base, const QColor &background)
{
    DiscoBallSettings settings;
    settings.speedFactor = speed;
    settings.baseColor = base;
    settings.bgColor = background;
    return settings;
}

using Table = TypeLookalike<DiscoBallAnimation, DiscoBallSettings, before::discoBall>;

} // namespace

class TestDiscoBallLookalike : public QObject
{
    Q_OBJECT

private slots:
    // The speed slider's ends and a light background under saturated beams and tiles.
    void looksAsBefore_data()
    {
        Table::addRows(
                {
                    {"default", DiscoBallSettings()},
                    {"fast on light", settingsOf(5.0, QColor(255, 40, 0), QColor(235, 230, 210))},
                    {"still", settingsOf(0.0, QColor(0, 120, 255), QColor(20, 0, 40))},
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

QTEST_GUILESS_MAIN(TestDiscoBallLookalike)
#include "test_discoball_lookalike.moc"
