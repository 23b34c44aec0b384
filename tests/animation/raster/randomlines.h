#pragma once

// Many random short lines over a busy picture, for the painters of wide lines to draw beside
// QPainter: the lines, the picture under them, QPainter's drawing of them, and the check that
// bands of rows drawn one after another give the picture drawn whole.

#include "animation/raster/plusstroker.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QRandomGenerator>
#include <QSize>
#include <QString>
#include <QTest>
#include <QTransform>

#include <cmath>
#include <vector>

namespace randomlines {

// A picture with something in every pixel, so that blending shows.
inline QImage busyPicture(QSize size, bool opaque)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = opaque ? 255 : (x * 7 + y * 3) % 256;
            line[x] = qPremultiply(qRgba((x * 5) % 256, (y * 3) % 256, (x + y) % 256, alpha));
        }
    }
    return image;
}

struct TestLine {
    QLineF line;
    QColor colour;
};

// Random lines of the given kind within (and a little beyond) a picture of `size`, in the
// coordinates of a painter moved to the centre and scaled by `scale`.
inline std::vector<TestLine> randomLines(const QString &kind, QSize size, double scale, int count,
                                         quint32 seed)
{
    QRandomGenerator random(seed);
    const auto uniform = [&random](double low, double high) {
        return low + (high - low) * random.generateDouble();
    };
    const double halfW = size.width() / 2.0 / scale;
    const double halfH = size.height() / 2.0 / scale;
    std::vector<TestLine> lines;
    for (int i = 0; i < count; ++i) {
        const QPointF a(uniform(-halfW * 1.1, halfW * 1.1), uniform(-halfH * 1.1, halfH * 1.1));
        double length = uniform(0.5, 40.0);
        double angle = uniform(0.0, 2.0 * M_PI);
        if (kind == "level")
            angle = random.bounded(2) ? uniform(-0.002, 0.002) : M_PI + uniform(-0.002, 0.002);
        else if (kind == "upright")
            angle = M_PI / 2.0 + uniform(-0.002, 0.002) + (random.bounded(2) ? M_PI : 0.0);
        else if (kind == "diagonal")
            angle = M_PI / 4.0 * (1 + 2 * random.bounded(4)) + uniform(-0.01, 0.01);
        else if (kind == "long")
            length = uniform(100.0, 2000.0);
        else if (kind == "tiny")
            length = uniform(0.0, 0.05);
        QPointF b = a + QPointF(length * std::cos(angle), length * std::sin(angle));
        if (kind == "dots")
            b = a;
        QColor colour = QColor::fromHsv(random.bounded(360), 100 + random.bounded(156),
                                        60 + random.bounded(196));
        if (kind == "translucent")
            colour.setAlpha(random.bounded(256));
        lines.push_back({QLineF(a, b), colour});
    }
    return lines;
}

// A painter's transform moved to the centre of a picture of `size` and scaled by `scale`.
inline QTransform centredScale(QSize size, double scale)
{
    QTransform transform;
    transform.translate(size.width() / 2.0, size.height() / 2.0);
    transform.scale(scale, scale);
    return transform;
}

// The lines drawn by QPainter over busyPicture(size, opaque), in the coordinates of centredScale.
inline QImage drawnByQPainter(const std::vector<TestLine> &lines, QSize size, double scale,
                              double penWidth, bool squareCap, bool opaque)
{
    QImage image = busyPicture(size, opaque);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setTransform(centredScale(size, scale));
    QPen pen;
    pen.setWidthF(penWidth);
    pen.setCapStyle(squareCap ? Qt::SquareCap : Qt::FlatCap);
    for (const TestLine &line : lines) {
        pen.setColor(line.colour);
        painter.setPen(pen);
        painter.drawLine(line.line);
    }
    return image;
}

// A line painter (a painter(image, transform, penWidth) with setRows(begin, end) and
// drawLine(line, premultiplied colour)) gives the same picture drawn whole as drawn in bands of
// 17 rows one after another, each band a copy of one painter.
template <typename LinePainter>
void bandsMatchWholePicture()
{
    const QSize size(300, 203);
    const std::vector<TestLine> lines = randomLines("any", size, 1.2, 800, 99u);
    const QTransform transform = centredScale(size, 1.2);

    QImage whole = busyPicture(size, true);
    {
        LinePainter painter(whole, transform, 3.1);
        for (const TestLine &line : lines)
            painter.drawLine(line.line, ilo::PlusStroker::premultipliedOf(line.colour));
    }
    QImage banded = busyPicture(size, true);
    const LinePainter all(banded, transform, 3.1);
    for (int begin = 0; begin < size.height(); begin += 17) {
        LinePainter band = all;
        band.setRows(begin, begin + 17);
        for (const TestLine &line : lines)
            band.drawLine(line.line, ilo::PlusStroker::premultipliedOf(line.colour));
    }
    QCOMPARE(banded, whole);
}

} // namespace randomlines
