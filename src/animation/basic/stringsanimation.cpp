#include "stringsanimation.h"

#include "basiccolor.h"

#include <algorithm>
#include <cmath>

using namespace ilo::basic;

bool StringsAnimation::ringTouchesFrame(QPointF centre, double radius, double penWidth, double w,
                                        double h)
{
    constexpr double kMargin = 2.0; // antialiased edges spill a little
    const double inner = std::fabs(radius) - penWidth / 2.0 - kMargin;
    if (inner > 0.0) {
        // The farthest frame corner from the centre.
        const double dx = std::max(std::fabs(centre.x()), std::fabs(w - centre.x()));
        const double dy = std::max(std::fabs(centre.y()), std::fabs(h - centre.y()));
        if (std::hypot(dx, dy) < inner)
            return false;
    }
    // Distance from the centre to the nearest point of the frame.
    const double nx = std::clamp(centre.x(), 0.0, w) - centre.x();
    const double ny = std::clamp(centre.y(), 0.0, h) - centre.y();
    const double outer = std::fabs(radius) + penWidth / 2.0 + kMargin;
    return std::hypot(nx, ny) <= outer;
}

namespace {

// The part of a unit pixel, centred on the origin, on the inner side of a straight edge whose
// unit normal is (nx, ny) (both not negative) and which passes at signed distance s from the
// pixel's centre (s > 0: the centre is inside).
double halfPlaneCoverage(double s, double nx, double ny)
{
    const double a = std::max(nx, ny) / 2.0;
    const double b = std::min(nx, ny) / 2.0;
    if (s <= -(a + b))
        return 0.0;
    if (s >= a + b)
        return 1.0;
    if (s < b - a)
        return (s + a + b) * (s + a + b) / (8.0 * a * b);
    if (s > a - b)
        return 1.0 - (a + b - s) * (a + b - s) / (8.0 * a * b);
    return 0.5 + s / (2.0 * a);
}

} // namespace

void StringsAnimation::drawRing(QImage &image, QPointF centre, double radius, double penWidth,
                                const QColor &color)
{
    if (image.format() != QImage::Format_ARGB32_Premultiplied || color.alpha() == 0
        || !std::isfinite(radius) || !std::isfinite(penWidth) || !std::isfinite(centre.x())
        || !std::isfinite(centre.y()))
        return;
    const double w = image.width();
    const double h = image.height();
    if (!ringTouchesFrame(centre, radius, penWidth, w, h))
        return;

    const double r = std::fabs(radius);
    const double ri = r - penWidth / 2.0; // inner edge (negative: a filled dot)
    const double ro = r + penWidth / 2.0; // outer edge
    const double cx = centre.x();
    const double cy = centre.y();
    const int alpha = color.alpha();
    const int red = color.red(), green = color.green(), blue = color.blue();

    // Bounds are clamped to the frame as reals first: a huge ring must not overflow an int.
    const double lastRow = image.height() - 1;
    const double lastColumn = image.width() - 1;
    const int yFirst = static_cast<int>(clampReal(std::floor(cy - ro - 1.0), 0.0, lastRow));
    const int yLast = static_cast<int>(clampReal(std::ceil(cy + ro + 1.0), -1.0, lastRow));
    for (int y = yFirst; y <= yLast; ++y) {
        const double dy = y + 0.5 - cy;
        const double reach = ro + 1.0;
        if (std::fabs(dy) >= reach)
            continue;
        const double outerHalf = std::sqrt(reach * reach - dy * dy);
        const int xFirst =
            static_cast<int>(clampReal(std::floor(cx - outerHalf - 0.5), 0.0, lastColumn));
        const int xLast =
            static_cast<int>(clampReal(std::ceil(cx + outerHalf - 0.5), -1.0, lastColumn));

        // Pixel centres well inside the inner edge get nothing: jump over them.
        int holeFirst = xLast + 1;
        int holeLast = xLast;
        const double hole = ri - 1.0;
        if (hole > 0.0 && std::fabs(dy) < hole) {
            const double innerHalf = std::sqrt(hole * hole - dy * dy);
            holeFirst = static_cast<int>(clampReal(std::ceil(cx - innerHalf - 0.5), -1.0, lastColumn + 1.0));
            holeLast = static_cast<int>(clampReal(std::floor(cx + innerHalf - 0.5), -1.0, lastColumn + 1.0));
        }

        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = xFirst; x <= xLast; ++x) {
            if (x >= holeFirst && x <= holeLast) {
                x = holeLast;
                continue;
            }
            const double dx = x + 0.5 - cx;
            const double d = std::sqrt(dx * dx + dy * dy);
            // Locally the band's edges are straight lines across the pixel, normal to the
            // radius: its coverage is that of the outer half-plane less that of the inner one.
            const double nx = d > 1e-9 ? std::fabs(dx) / d : 1.0;
            const double ny = d > 1e-9 ? std::fabs(dy) / d : 0.0;
            const double coverage =
                halfPlaneCoverage(ro - d, nx, ny) - halfPlaneCoverage(ri - d, nx, ny);
            if (coverage <= 0.0)
                continue;
            const int a = static_cast<int>(std::lround(alpha * std::min(1.0, coverage)));
            if (a == 0)
                continue;
            // Source-over of the premultiplied colour.
            const QRgb dst = line[x];
            const int keep = 255 - a;
            auto mix = [a, keep](int source, int target) {
                return (source * a + 127) / 255 + (target * keep + 127) / 255;
            };
            line[x] = qRgba(std::min(255, mix(red, qRed(dst))), std::min(255, mix(green, qGreen(dst))),
                            std::min(255, mix(blue, qBlue(dst))), std::min(255, mix(255, qAlpha(dst))));
        }
    }
}

StringsAnimation::StringsAnimation(const ilo::StringsSettings &settings)
    : m_settings(settings)
{
}

QImage StringsAnimation::renderFrame(QSize size, double time, double scale,
                                     const AudioFrameData &audio)
{
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(m_settings.bgColor);

    const double w = image.width();
    const double h = image.height();
    const int now = truncToInt(60.0 * m_settings.animationSpeed * time);
    const int life = std::clamp(m_settings.lifespan_frames, 0, kMaxLifespanFrames);
    const double s = h / 600.0 > 0.0 ? h / 600.0 : 1.0;
    const int hue = hueDrift(time);
    const double penWidth = m_settings.penWidth * (1.0 + 2.0 * audio.low) * s;

    // Frame numbers in 64 bits: now - life must not wrap for a time near the int range.
    for (qint64 f = std::max<qint64>(0, qint64(now) - life); f <= now; ++f) {
        QRandomGenerator generator(static_cast<quint32>(f) * 1234567u);
        if (static_cast<int>(generator.bounded(100u)) >= m_settings.spawn_chance_percent)
            continue;
        const double x = w * generator.generateDouble();
        const double y = h * generator.generateDouble();
        QColor c = m_settings.fireworkColor;
        const float ringHue = static_cast<float>(generator.generateDouble());
        if (!m_settings.useFixedColor)
            c = QColor::fromHsvF(ringHue, 1.0f, 1.0f, 1.0f);

        const double age = static_cast<double>(now - f);
        const double radius = m_settings.expansionSpeed * age * s * (1.0 + 3.0 * audio.high);
        // With a life of 0 frames a ring shows only in the frame it is born in, at full strength.
        const double fade = life > 0 ? std::max(0.0, 1.0 - age / life) : 1.0;

        if (audio.mid > 0.05)
            c = tintedByMid(c, hue, audio.mid);
        if (audio.high > 0.1)
            c = lighterByLevel(c, 150.0, audio.high);
        c = withAlphaF(c, fade * scale);
        if (c.alpha() == 0 || !std::isfinite(radius))
            continue;

        // A zero width is a one-pixel line, as Qt's cosmetic pen.
        const double width = std::isfinite(penWidth) ? std::max(1.0, penWidth) : 1.0;
        drawRing(image, QPointF(x, y), radius, width, c);
    }
    return image;
}
