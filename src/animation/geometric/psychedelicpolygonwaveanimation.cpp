/*
 * Fills the background, then strokes one sine-displaced polyline per row step from the top edge
 * down. One lambda generates the points of a row for two drawing paths: QPainter itself strokes
 * thin pens, while wider ones are turned into an outline and filled directly into the image.
 * Colour and pen width are settled once per frame and shared by the rows. Nothing is kept between
 * frames, so the picture follows from the settings, time, scale and audio levels.
 */
#include "psychedelicpolygonwaveanimation.h"

#include "animationcolour.h"
#include "animation/raster/areafill.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>

#include <cmath>

using namespace ilo::anim;

PsychedelicPolygonWaveAnimation::PsychedelicPolygonWaveAnimation(
    const ilo::PsychedelicPolygonWaveSettings &settings)
    : m_settings(settings)
{
}

QImage PsychedelicPolygonWaveAnimation::renderFrame(QSize size, double rawTime, double scale,
                                                    const AudioFrameData &rawAudio)
{
    QImage image = newFrame(size);
    image.fill(m_settings.bgColor);
    if (image.isNull())
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);
    const double time = saneTime(rawTime);

    const double k = heightUnit(image.height(), 500.0);
    const double T = m_settings.animationSpeed * time;
    // NaN settings count as the smallest step.
    auto atLeastOne = [](double value) { return value >= 1.0 ? value : 1.0; };
    // The lower limit of 1 keeps the two divisors off zero and makes sure that both loops advance,
    // even for zero or negative settings.
    const double xDivisor = atLeastOne(m_settings.x_freq * k);
    const double yDivisor = atLeastOne(m_settings.y_freq * k);
    const double rowStep = atLeastOne(m_settings.y_step * k);
    const double pointStep = atLeastOne(m_settings.segment_length * k);
    const double amplitude = m_settings.amplitude * (1.0 + 2.0 * audio.low) * k;
    const double penWidth = m_settings.penWidth * (1.0 + 1.5 * audio.low) * k;

    QColor colour = m_settings.waveColor;
    if (!m_settings.useFixedColor) {
        float hue = float(std::fmod(m_settings.hueSpeed * T + 100.0, 360.0));
        // fmod keeps the sign of its input, so a negative speed can give -30, which becomes 330
        // here.
        if (hue < 0.0f)
            hue += 360.0f;
        // Adding 360 to a tiny negative hue can round to exactly 360, hence the cap just below 1;
        // a non-finite hue becomes red.
        colour = QColor::fromHsvF(std::isfinite(hue) ? std::min(hue / 360.0f, 0.99999f) : 0.0f,
                                  1.0f, 1.0f, 1.0f);
    }
    applyAudioTint(colour, time, audio.mid, audio.high);
    fadeByScale(colour, scale);

    const double width = image.width();
    const double height = image.height();
    // Growing T moves the crests to the left, and the y term shifts the phase from row to row,
    // which slants them. An offset that is not finite leaves its point on the row's base line.
    const auto waveRow = [&](double y, auto &&point) {
        for (double x = 0.0; x <= width; x += pointStep) {
            double offset = std::sin(x / xDivisor + T + y / yDivisor) * amplitude;
            if (!std::isfinite(offset))
                offset = 0.0;
            point(QPointF(x, y + offset));
        }
    };

    // Pens of at most one device pixel are drawn by QPainter as hairlines of its own kind.
    if (!(penWidth > 1.0) || !std::isfinite(penWidth)) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPen pen(colour);
        // Width 0 is Qt's cosmetic pen, one pixel wide, so an unusable width still draws lines.
        pen.setWidthF(std::isfinite(penWidth) ? penWidth : 0.0);
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::BevelJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        QPolygonF line;
        for (double y = 0.0; y < height; y += rowStep) {
            line.clear();
            waveRow(y, [&line](QPointF p) { line.append(p); });
            painter.drawPolyline(line);
        }
        return image;
    }

    // Wider pens: the outline QPainter fills for the stroke (the same stroker), filled straight
    // into the pixels.
    QPainterPathStroker stroker;
    // Cap and join must match those of the thin pen above, or the line ends and corners would
    // change as the bass moves the width across 1.
    stroker.setWidth(penWidth);
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::BevelJoin);
    ilo::AreaFill fill(image);
    const QRgb premultiplied = ilo::AreaFill::premultipliedOf(colour);
    for (double y = 0.0; y < height; y += rowStep) {
        QPainterPath line;
        waveRow(y, [&line](QPointF p) {
            // Without the moveTo the path would start at the origin and drag a line from the top
            // left corner to each row.
            if (line.elementCount() == 0)
                line.moveTo(p);
            else
                line.lineTo(p);
        });
        // A point step wider than the picture yields only the point at x = 0, which makes no line.
        if (line.elementCount() < 2)
            continue;
        // Each row is blended on its own, so translucent rows build up where they overlap.
        if (fill.addPath(stroker.createStroke(line)))
            fill.blend(premultiplied, ilo::AreaFill::Mode::SourceOver);
    }
    return image;
}
