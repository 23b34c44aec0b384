// The waveform's curves filled straight into the picture against the drawing code it replaces,
// kept here as the reference: the glow and the line stroked by QPainter with round joins. Per
// frame the mean absolute difference per channel stays within 2 levels and at least 99.5 % of
// the pixels are within 12 levels on every channel, at three sizes, several times, with and
// without audio levels.

#include <QTest>

#include "animation/audio/audiocommon.h"
#include "animation/audio/waveanimations.h"
#include "core/core.h"
#include "lookalike.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace ilo::audio;

namespace {

using namespace lookalike;

// ---------------------------------------------------------------------------------------------
// The waveform as it was drawn before: both curves stroked by QPainter, glow then line.

namespace oldwaveform {

// Builds the reference frame from its arguments alone and keeps nothing between calls, so any time
// can be asked for in any order. An unusable size gives back the null image before a painter is
// opened on it.
QImage render(const ilo::WaveformSettings &settings, QSize size, double time, double scale,
              const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    image.fill(settings.bgColor);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const double W = image.width();
    const double H = image.height();
    const double l = clampReal(audio.low, 0.0, 1.0);
    const double m = clampReal(audio.mid, 0.0, 1.0);
    const double h = clampReal(audio.high, 0.0, 1.0);
    // The weights add up to 1, so e runs from 0 in silence to 1 when all three bands are full.
    const double e = clampReal(0.55 * l + 0.3 * m + 0.15 * h, 0.0, 1.0);
    const double opacity = clampReal(scale, 0.0, 1.0);
    const double rate = settings.speedFactor * (1.2 + 2.8 * e);
    // The phase is the absolute time multiplied by a rate that depends on the level, not a running
    // sum. With speedFactor 1 at time 1000, psi is 1200 in silence and 4000 at e = 1, so both
    // renderers must get the same audio to show the same wave.
    const double psi = time * rate;
    const double a = (0.25 + 0.9 * e) * settings.amplitude;

    constexpr int kSamples = 160;
    QList<QPointF> upper(kSamples);
    QList<QPointF> lower(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        // Dividing by kSamples - 1 puts the first point at x = 0 and the last, i = 159, exactly at
        // W.
        const double x = i * W / (kSamples - 1);
        const double s = std::sin(psi + 0.09 * i) + 0.45 * std::sin(1.4 * psi + 0.21 * i)
            + 0.18 * std::sin(0.7 * psi + 0.05 * i);
        // The absolute value makes the curves mirror images that meet at mid-height wherever s
        // crosses zero. The sines sum to at most 1.63, so with amplitude 1 and e = 1 the bound is
        // 1.63 * 1.15 * 0.38 * H, about 0.71 H, and peaks may leave the picture.
        const double d = std::fabs(s * a) * 0.38 * H;
        upper[i] = QPointF(x, H / 2.0 - d);
        lower[i] = QPointF(x, H / 2.0 + d);
    }
    // Points that fail the check end the frame here, leaving only the background.
    if (!std::all_of(upper.cbegin(), upper.cend(), finitePoint)
        || !std::all_of(lower.cbegin(), lower.cend(), finitePoint))
        return image;
    const QPainterPath upperCurve = smoothOpenCurve(upper);
    const QPainterPath lowerCurve = smoothOpenCurve(lower);

    const QColor line = withAlpha(settings.lineColor, opacity);
    const QColor glow = withAlpha255(settings.lineColor, toInt(90.0 * opacity));

    if (settings.fillArea) {
        QPainterPath region = upperCurve;
        region.lineTo(lower.last());
        // Walks the lower curve from right to left so that the outline closes without crossing
        // itself. Each sample is a control point and each midpoint an end point: k = 158 bends
        // around lower[159] and stops halfway to lower[158].
        for (int k = kSamples - 2; k >= 0; --k)
            region.quadTo(lower[k + 1], (lower[k] + lower[k + 1]) / 2.0);
        region.lineTo(lower.first());
        region.closeSubpath();
        const QColor fill = withAlpha255(settings.lineColor,
                                         std::clamp(toInt((35.0 + 220.0 * e) * opacity), 0, 255));
        // The gradient spans the picture's height, not the region's, so the unmodified fill colour
        // lies on the wave's axis at H / 2.
        QLinearGradient gradient(0.0, 0.0, 0.0, H);
        gradient.setColorAt(0.0, fill.lighter(130));
        gradient.setColorAt(0.5, fill);
        gradient.setColorAt(1.0, fill.darker(160));
        painter.fillPath(region, gradient);
    }

    painter.setBrush(Qt::NoBrush);
    QPen glowPen(glow);
    // With lineWidth 11 the glow is 15 wide in silence and 26 at full level.
    glowPen.setWidthF(std::max(2.0, settings.lineWidth + 4.0 + 3.0 * e + 8.0 * h));
    glowPen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(glowPen);
    // The curves are stroked separately, so a translucent glow is blended twice where they
    // overlap. Joining them into one path would change those pixels.
    painter.drawPath(upperCurve);
    painter.drawPath(lowerCurve);

    QPen linePen(line);
    // The lower bound matters for lineWidth 0, where silence would otherwise give a zero-width
    // pen, which Qt treats as cosmetic.
    linePen.setWidthF(std::max(1.0, settings.lineWidth + 1.5 * e + 4.0 * h));
    linePen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(linePen);
    painter.drawPath(upperCurve);
    painter.drawPath(lowerCurve);
    return image;
}

} // namespace oldwaveform

// The names must match the row strings exactly; any other name, "default" included, yields the
// unchanged settings.
ilo::WaveformSettings settingsNamed(const QString &name)
{
    ilo::WaveformSettings settings;
    if (name == "filled, wide") {
        settings.fillArea = true;
        settings.lineWidth = 11;
        settings.amplitude = 1.6;
        settings.lineColor = QColor(255, 140, 30);
    } else if (name == "translucent, thin") {
        settings.lineWidth = 0;
        settings.lineColor = QColor(120, 60, 255, 130);
        settings.bgColor = QColor(30, 40, 20);
        settings.speedFactor = 2.7;
    } else if (name == "flat") {
        // Amplitude 0 makes every d zero, so both curves fall on the same horizontal line.
        settings.amplitude = 0.0;
    }
    return settings;
}

} // namespace

class TestAreaFillStrokesLookalike : public QObject
{
    Q_OBJECT

private slots:
    void looksAsBefore_data();
    void looksAsBefore();
};

void TestAreaFillStrokesLookalike::looksAsBefore_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<double>("scale");

    QTest::newRow("default") << "default" << 1.0;
    QTest::newRow("default, half faded") << "default" << 0.5;
    QTest::newRow("filled, wide") << "filled, wide" << 1.0;
    QTest::newRow("translucent, thin") << "translucent, thin" << 1.0;
    QTest::newRow("flat") << "flat" << 1.0;
}

// Whole frames against the former QPainter drawing.
void TestAreaFillStrokesLookalike::looksAsBefore()
{
    QFETCH(QString, settings);
    QFETCH(double, scale);

    const ilo::WaveformSettings chosen = settingsNamed(settings);
    WaveformAnimation animation(chosen);
    const auto check = [&](QSize size, double time, const AudioFrameData &audio) {
        const QImage now = animation.renderFrame(size, time, scale, audio);
        const QImage before = oldwaveform::render(chosen, size, time, scale, audio);
        const Likeness l = likeness(now, before);
        const QByteArray where = QByteArray::number(size.width()) + "x"
            + QByteArray::number(size.height()) + " at " + QByteArray::number(time) + ": "
            + describe(l);
        // QVERIFY2 returns only from this lambda, so the loops below ask currentTestFailed() after
        // each call and stop at the first mismatch.
        QVERIFY2(looksAlike(l), where.constData());
    };
    // Two sizes, four times and three levels give 24 comparisons per row. The odd height 481 puts
    // the axis at 240.5, in the middle of a pixel row.
    for (const QSize size : {QSize(1280, 720), QSize(640, 481)}) {
        for (const double time : {0.0, 3.7, 1000.0, 12345.6}) {
            for (int level = 0; level < 3; ++level) {
                check(size, time, audioLevel(level));
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }
    for (const Moment &m : momentsOf({0.0, 3.7, 1000.0, 12345.6}, QSize(1920, 1080))) {
        check(QSize(1920, 1080), m.time, audioLevel(m.audio));
        if (QTest::currentTestFailed())
            return;
    }
}

QTEST_MAIN(TestAreaFillStrokesLookalike)
#include "test_areafill_strokes_lookalike.moc"
