/*
 * Builds smooth curves across the picture from sums of sines whose height follows the audio
 * levels. The layered picture paints its bands in order, each filled from its curve down to the
 * bottom edge, so a later band covers part of an earlier one. The waveform mirrors one curve about
 * the middle line, may fill between the two with QPainter, then strokes both through AreaFill; the
 * painter must be ended before AreaFill writes the pixels. Both animations work from their
 * arguments and settings and keep no other state.
 */
#include "waveanimations.h"

#include "audiocommon.h"
#include "animation/raster/areafill.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

using namespace ilo::audio;

namespace {

// Fills `outline` (lines and cubics, the non-zero rule) with `premultiplied`, source over.
void fillOutline(ilo::AreaFill &fill, const QPainterPath &outline, QRgb premultiplied)
{
    if (fill.addPath(outline))
        fill.blend(premultiplied, ilo::AreaFill::Mode::SourceOver);
}

} // namespace

WaveLayersAnimation::WaveLayersAnimation(const ilo::WaveLayersSettings &settings)
    : m_settings(settings)
{
}

QImage WaveLayersAnimation::renderFrame(QSize size, double time, double scale,
                                        const AudioFrameData &audio)
{
    QImage image = backgroundFrame(size, m_settings.bgColor, scale);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const double W = image.width();
    const double H = image.height();
    // Wave heights are set for a picture 400 pixels high, so one of 800 doubles them.
    const double v = H / 400.0 > 0.0 ? H / 400.0 : 1.0;
    const double A = 60.0 * audio.low;
    const double B = 30.0 * audio.mid;
    const double C = 40.0 * audio.high;
    const double opacity = clampReal(scale, 0.0, 1.0);
    const double phase = 3.0 * m_settings.speedFactor * time;
    const int drift = toInt(30.0 * m_settings.speedFactor * time) % 360;

    const QColor &target = m_settings.targetColor;
    const int baseHue = hueOrZero(target);
    const int baseSaturation = std::max(120, target.hsvSaturation());
    const int baseValue = std::max(100, target.value());
    // Treble washes the colours out once high passes 0.25. At high = 1 the loss is 80, which takes
    // the least base saturation of 120 down to 40.
    const int saturation = std::max(0, baseSaturation - (C > 10.0 ? smallInt(2.0 * C) : 0));

    const int layers = std::min(m_settings.layerCount, kMaxElements);
    // The horizontal step divides by points - 1, so at least two points are used.
    const int points = boundedCount(m_settings.pointsPerLayer, 2);
    const double rippleHeight = (12.0 + 0.5 * B) * v;
    QList<QPointF> curve(points);
    for (int i = 0; i < layers; ++i) {
        QColor colour;
        if (m_settings.coloredMode) {
            colour = QColor::fromHsv(wrapHue(drift + baseHue + (15 * i) % 360), saturation,
                                     std::min(255, baseValue + std::min(15 * i, 255)));
            colour = withAlpha(colour, 210.0 / 255.0 * opacity);
        } else {
            // Grey steps down by 20 per layer from 180 and is black from the tenth layer on;
            // bounding i keeps the product small.
            const int grey = std::max(0, 180 - 20 * std::min(i, 10));
            colour = withAlpha(QColor(grey, grey, grey), opacity);
        }
        // The first layer is a case of its own so that a single layer never divides by layers - 1
        // = 0. With 3 layers, scale 1 and 400 pixels the base lines are 120, 260 and 400.
        const double baseLine = i == 0 ? 0.3 * H
                                       : 0.3 * H + i * (m_settings.scale * 0.7 * H) / (layers - 1);
        const double swellHeight = (i <= 2 ? 2.0 : 0.8) * A * v;
        for (int j = 0; j < points; ++j) {
            const double x = j * W / (points - 1);
            // The ripple is shifted by the layer index and goes both ways, while the swell runs in
            // step in all layers and varies between 0 and its full height.
            const double ripple = std::sin(0.25 * j + phase + i) * rippleHeight;
            const double swell = (0.5 + 0.5 * std::sin(0.5 * j + phase)) * swellHeight;
            curve[j] = QPointF(x, baseLine - (swell + ripple));
        }
        if (!std::all_of(curve.cbegin(), curve.cend(), finitePoint))
            continue;
        // The outline runs along the bottom to the left, up to the curve, along it to the right
        // and back down, so the fill covers what lies below the curve.
        QPainterPath shape(QPointF(W, H));
        shape.lineTo(0.0, H);
        shape.lineTo(curve.first());
        addSmoothOpenCurve(shape, curve);
        shape.lineTo(W, H);
        shape.closeSubpath();
        painter.fillPath(shape, colour);
    }
    return image;
}

WaveformAnimation::WaveformAnimation(const ilo::WaveformSettings &settings)
    : m_settings(settings)
{
}

QImage WaveformAnimation::renderFrame(QSize size, double time, double scale,
                                      const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    image.fill(m_settings.bgColor);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const double W = image.width();
    const double H = image.height();
    const double l = clampReal(audio.low, 0.0, 1.0);
    const double m = clampReal(audio.mid, 0.0, 1.0);
    const double h = clampReal(audio.high, 0.0, 1.0);
    const double e = clampReal(0.55 * l + 0.3 * m + 0.15 * h, 0.0, 1.0);
    const double opacity = clampReal(scale, 0.0, 1.0);
    const double rate = m_settings.speedFactor * (1.2 + 2.8 * e);
    const double psi = time * rate;
    const double a = (0.25 + 0.9 * e) * m_settings.amplitude;

    constexpr int kSamples = 160;
    QList<QPointF> upper(kSamples);
    QList<QPointF> lower(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        const double x = i * W / (kSamples - 1);
        const double s = std::sin(psi + 0.09 * i) + 0.45 * std::sin(1.4 * psi + 0.21 * i)
            + 0.18 * std::sin(0.7 * psi + 0.05 * i);
        // The absolute value folds the wave, so the upper points never fall below the middle line.
        // In silence, with amplitude 1 and 400 pixels of height, s = 1 gives 38, hence 162 and
        // 238.
        const double d = std::fabs(s * a) * 0.38 * H;
        upper[i] = QPointF(x, H / 2.0 - d);
        lower[i] = QPointF(x, H / 2.0 + d);
    }
    if (!std::all_of(upper.cbegin(), upper.cend(), finitePoint)
        || !std::all_of(lower.cbegin(), lower.cend(), finitePoint))
        return image;
    const QPainterPath upperCurve = smoothOpenCurve(upper);
    const QPainterPath lowerCurve = smoothOpenCurve(lower);

    const QColor line = withAlpha(m_settings.lineColor, opacity);
    const QColor glow = withAlpha255(m_settings.lineColor, toInt(90.0 * opacity));

    if (m_settings.fillArea) {
        QPainterPath region = upperCurve;
        region.lineTo(lower.last());
        // Walks the lower curve backwards as quadratics that end at the midpoints of neighbouring
        // samples, with the samples as control points. The last midpoint leaves half a step, which
        // the line to the first sample closes.
        for (int k = kSamples - 2; k >= 0; --k)
            region.quadTo(lower[k + 1], (lower[k] + lower[k + 1]) / 2.0);
        region.lineTo(lower.first());
        region.closeSubpath();
        // The fill's alpha follows the energy: 35 in silence and 255 at full levels, before
        // opacity is applied.
        const QColor fill = withAlpha255(m_settings.lineColor,
                                         std::clamp(toInt((35.0 + 220.0 * e) * opacity), 0, 255));
        QLinearGradient gradient(0.0, 0.0, 0.0, H);
        gradient.setColorAt(0.0, fill.lighter(130));
        gradient.setColorAt(0.5, fill);
        gradient.setColorAt(1.0, fill.darker(160));
        painter.fillPath(region, gradient);
    }

    painter.end();

    // The curves' outlines as QPainter strokes them (round joins, square ends), filled straight
    // into the picture: the glow, then the line, each over the upper curve and then the lower.
    ilo::AreaFill fill(image);
    const auto stroke = [&fill](const QPainterPath &curve, double width, const QColor &colour) {
        QPainterPathStroker stroker;
        stroker.setWidth(width);
        stroker.setJoinStyle(Qt::RoundJoin);
        stroker.setCapStyle(Qt::SquareCap);
        fillOutline(fill, stroker.createStroke(curve), ilo::AreaFill::premultipliedOf(colour));
    };
    // Glow and line both widen with the levels, the glow faster. With a width setting of 2,
    // silence gives 6 and 2, full levels 17 and 7.5.
    const double glowWidth = std::max(2.0, m_settings.lineWidth + 4.0 + 3.0 * e + 8.0 * h);
    stroke(upperCurve, glowWidth, glow);
    stroke(lowerCurve, glowWidth, glow);
    const double lineWidth = std::max(1.0, m_settings.lineWidth + 1.5 * e + 4.0 * h);
    if (lineWidth > 1.0) {
        stroke(upperCurve, lineWidth, line);
        stroke(lowerCurve, lineWidth, line);
        return image;
    }
    // A pen of one pixel is drawn as a hairline, not as an outline.
    painter.begin(&image);
    // Beginning again resets the painter's state, so the hint, brush and pen are set anew.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    QPen linePen(line);
    linePen.setWidthF(lineWidth);
    linePen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(linePen);
    painter.drawPath(upperCurve);
    painter.drawPath(lowerCurve);
    return image;
}
