/*
 * Draws the pictures of the effects. reveal() shows one picture partly, and transition() mixes
 * two, mostly by laying revealed pictures over each other. Both bring their input to premultiplied
 * 32-bit ARGB first, because the helpers that walk over scan lines read and write them as QRgb.
 * Progress is clamped to 0..1 and, for most effects, eased by smooth() before it reaches a helper.
 * Nothing is kept between calls, so a frame depends only on its arguments.
 */
#include "blockeffects.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace BlockEffects {
namespace {

double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

// Eases in and out with a slope of zero at both ends: 0.25 gives 0.15625 and 0.5 gives 0.5. Since
// smooth(1 - p) equals 1 - smooth(p), an outgoing and an incoming picture stay in step.
double smooth(double p)
{
    const double u = clamp01(p);
    return u * u * (3.0 - 2.0 * u);
}

// A fixed pseudo-random value in 0..1 per cell, so the dissolve needs no state.
double hash2(int a, int b)
{
    // Unsigned arithmetic wraps by definition, so large products are well defined and the same
    // cell gives the same value in every frame.
    uint32_t h = static_cast<uint32_t>(a) * 374761393u + static_cast<uint32_t>(b) * 668265263u;
    h ^= h >> 13;
    h *= 1274126177u;
    h ^= h >> 16;
    return static_cast<double>(h & 0xFFFFFFu) / 16777215.0;
}

QImage blankLike(const QImage &picture)
{
    QImage blank(picture.size(), QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    return blank;
}

// A picture already in the format is returned as a shared copy without converting pixels.
QImage toPremul(const QImage &picture)
{
    if (picture.format() == QImage::Format_ARGB32_Premultiplied)
        return picture;
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage withOpacity(const QImage &picture, double opacity)
{
    // Near the ends no painting is needed: the picture itself comes back, or below 0.001 a blank
    // one of its size.
    if (opacity >= 0.999)
        return picture;
    QImage out = blankLike(picture);
    if (opacity <= 0.001)
        return out;
    QPainter painter(&out);
    painter.setOpacity(opacity);
    painter.drawImage(0, 0, picture);
    return out;
}

QImage clipped(const QImage &picture, const QPainterPath &path)
{
    QImage out = blankLike(picture);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(path);
    painter.drawImage(0, 0, picture);
    return out;
}

int dissolveCell(const QImage &picture)
{
    // Cells grow with the width, 19 pixels at 1920, so the pattern looks alike at different sizes.
    // The minimum of 1 keeps the divisions by the cell size valid for narrow pictures.
    return std::max(1, picture.width() / 100);
}

QImage dissolveMask(const QImage &picture, double p, int cell)
{
    QImage out = toPremul(picture).copy();
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // A cell's value is fixed, so a cell that has appeared stays visible while p rises.
            // Zero is a fully transparent premultiplied pixel.
            if (hash2(x / cell, y / cell) >= p)
                line[x] = 0;
        }
    }
    return out;
}

QImage blurred(const QImage &picture, double amount)
{
    if (amount <= 0.01)
        return picture;
    // The blur comes from shrinking and enlarging with smooth scaling. Amount 0.5 gives a factor
    // of 0.515, so a width of 1920 shrinks to 988; amount 1 gives 0.03 and a width of 57.
    const double f = std::max(0.02, 1.0 - 0.97 * amount);
    const int w = picture.width();
    const int h = picture.height();
    const QImage small = picture.scaled(std::max(1, static_cast<int>(w * f)),
                                        std::max(1, static_cast<int>(h * f)), Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation);
    return small.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage pixelated(const QImage &picture, double amount)
{
    // n is the block size in pixels: amount 0.5 gives 21, amount 1 gives 41, and below 0.0125 it
    // is 1 and the picture stays as it is. Fast scaling both ways keeps the block edges hard.
    const int n = static_cast<int>(std::lround(amount * 40.0)) + 1;
    if (n <= 1)
        return picture;
    const int w = picture.width();
    const int h = picture.height();
    const QImage small = picture.scaled(std::max(1, w / n), std::max(1, h / n),
                                        Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return small.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage swirled(const QImage &picture, double amount)
{
    if (amount <= 0.001)
        return picture;
    const QImage source = toPremul(picture);
    QImage out = blankLike(source);
    const int w = source.width();
    const int h = source.height();
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    const double radius = std::sqrt(cx * cx + cy * cy);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double dx = x - cx;
            const double dy = y - cy;
            // d is 1 in the centre and 0 at the corners. The angle grows with its square: at full
            // amount the centre turns twice (4 pi), while a point halfway out, with d = 0.5, turns
            // by pi.
            const double d = 1.0 - std::sqrt(dx * dx + dy * dy) / radius;
            const double a = d > 0.0 ? 4.0 * M_PI * amount * d * d : 0.0;
            const double c = std::cos(a);
            const double s = std::sin(a);
            // The mapping runs backwards, from the output pixel to the source pixel it shows, so
            // no output pixel is missed. Where the source position lies outside the picture the
            // output stays transparent.
            const int sx = static_cast<int>(dx * c - dy * s + cx);
            const int sy = static_cast<int>(dy * c + dx * s + cy);
            if (sx >= 0 && sx < w && sy >= 0 && sy < h)
                line[x] = reinterpret_cast<const QRgb *>(source.constScanLine(sy))[sx];
        }
    }
    return out;
}

QImage spun(const QImage &picture, double p)
{
    QImage out = blankLike(picture);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Full opacity is reached at p = 2/3. At p = 0.5 the picture has opacity 0.75, is turned by
    // 180 degrees and has half its size.
    painter.setOpacity(std::min(1.0, std::max(0.0, 1.5 * p)));
    // The origin moves to the centre before turning and scaling, and the picture is drawn at minus
    // half its size, so it turns about its own middle.
    painter.translate(picture.width() / 2.0, picture.height() / 2.0);
    painter.rotate(360.0 * (1.0 - p));
    // The lower bound keeps the scale above zero, where the transform could no longer be inverted.
    const double scale = std::max(0.01, p);
    painter.scale(scale, scale);
    painter.drawImage(QPointF(-picture.width() / 2.0, -picture.height() / 2.0), picture);
    return out;
}

QPainterPath checkerPath(const QSize &size, double p)
{
    QPainterPath path;
    const double cw = size.width() / 8.0;
    const double ch = size.height() / 8.0;
    // Cells with an even i + j fill during the first half and the others during the second: p =
    // 0.25 gives a = 0.5 and b = 0, p = 0.75 gives a = 1 and b = 0.5.
    const double a = std::clamp(2.0 * p, 0.0, 1.0);
    const double b = std::clamp(2.0 * p - 1.0, 0.0, 1.0);
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 8; ++j) {
            const double c = (i + j) % 2 == 1 ? b : a;
            // Rectangles are half a pixel wider than their share, so a cell that has not begun
            // must be left out or a sliver of it would show.
            if (c > 0.0)
                path.addRect(QRectF(j * cw, i * ch, cw * c + 0.5, ch + 0.5));
        }
    }
    return path;
}

QPainterPath stripsPath(const QSize &size, double p)
{
    QPainterPath path;
    const double w = size.width();
    const double sh = size.height() / 8.0;
    const double visible = w * p;
    for (int i = 0; i < 8; ++i) {
        // Even strips grow from the left edge and odd ones from the right: at width 400 and p =
        // 0.25 they cover 0 to 100 and 300 to 400.
        const double x = i % 2 == 0 ? 0.0 : w - visible;
        path.addRect(QRectF(x, i * sh, visible, sh + 0.5));
    }
    return path;
}

QImage pageCurl(const QImage &picture, double p)
{
    QImage out = blankLike(picture);
    const double w = picture.width();
    const double h = picture.height();
    // c is the fold, which moves from the right edge to the left as p rises. The part to its right
    // is shown in place.
    const double c = (1.0 - p) * w;
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF uncovered(c, 0.0, w - c, h);
    painter.drawImage(uncovered, picture, uncovered);

    // The flap left of the fold is 12 percent of the width, but never wider than the space left
    // there: at width 1000, c = 500 gives 120 and c = 100 gives 100.
    const double f = std::min(0.12 * w, c);
    if (f > 1.0) {
        const QRectF flap(c - f, 0.0, f, h);
        painter.save();
        painter.setClipRect(flap);
        // Shift and negative scale together map x to 2c - x, a mirror at the fold. With c = 500
        // and f = 120 the strip from 500 to 620 lands on 380 to 500.
        painter.translate(2.0 * c, 0.0);
        painter.scale(-1.0, 1.0);
        painter.setOpacity(0.55);
        const QRectF strip(c, 0.0, f, h);
        painter.drawImage(strip, picture, strip);
        // The shading below uses unmirrored coordinates and its own alpha values, so the mirror,
        // clip and opacity have to be undone first.
        painter.restore();

        QLinearGradient shade(flap.topLeft(), flap.topRight());
        shade.setColorAt(0.0, QColor(255, 255, 255, 40));
        shade.setColorAt(0.7, QColor(230, 230, 230, 140));
        shade.setColorAt(1.0, QColor(0, 0, 0, 160));
        painter.fillRect(flap, shade);
    }
    return out;
}

QImage slidIn(const QImage &picture, double s)
{
    QImage out = blankLike(picture);
    QPainter painter(&out);
    // The picture enters from the left: at width 400 and s = 0.25 it is drawn at x = -300.
    painter.drawImage(QPointF(-(1.0 - s) * picture.width(), 0.0), picture);
    return out;
}

QPainterPath circlePath(const QSize &size, double s)
{
    const double w = size.width();
    const double h = size.height();
    // The radius is half the diagonal at s = 1, so the circle then reaches the corners: 250 for a
    // picture of 300 by 400.
    const double r = std::sqrt(w * w + h * h) * s / 2.0;
    QPainterPath path;
    path.addEllipse(QPointF(w / 2.0, h / 2.0), r, r);
    return path;
}

QPainterPath diamondPath(const QSize &size, double s)
{
    const double cx = size.width() / 2.0;
    const double cy = size.height() / 2.0;
    // A corner lies w/2 + h/2 from the centre, counted along both axes, so this reach makes the
    // diamond touch the corners at s = 1: 300 for 400 by 200.
    const double d = (size.width() + size.height()) * s / 2.0;
    QPainterPath path;
    path.addPolygon(QPolygonF({QPointF(cx, cy - d), QPointF(cx + d, cy), QPointF(cx, cy + d),
                               QPointF(cx - d, cy), QPointF(cx, cy - d)}));
    path.closeSubpath();
    return path;
}

// A × (1 − s) + B × s per premultiplied channel, rounded once, so two opaque pictures mix
// to an opaque one (painting in the plus mode rounds each half down).
QImage crossfaded(const QImage &a, const QImage &b, double s)
{
    // Both pictures must have the same size and be premultiplied, which transition() ensures; b is
    // read with the coordinates of a.
    QImage out = blankLike(a);
    const double r = 1.0 - s;
    auto mix = [r, s](int x, int y) { return static_cast<int>(std::lround(x * r + y * s)); };
    for (int y = 0; y < out.height(); ++y) {
        const auto *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        auto *po = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Alpha is mixed like the colours. As no colour exceeds its alpha in either input,
            // none does in the result, and the pixel stays valid premultiplied data.
            po[x] = qRgba(mix(qRed(pa[x]), qRed(pb[x])), mix(qGreen(pa[x]), qGreen(pb[x])),
                          mix(qBlue(pa[x]), qBlue(pb[x])), mix(qAlpha(pa[x]), qAlpha(pb[x])));
        }
    }
    return out;
}

} // namespace

QImage reveal(const QImage &picture, const QString &id, double progress)
{
    if (picture.isNull())
        return picture;
    const double p = clamp01(progress);
    // A picture shown in full comes back as it was passed, in its own format.
    if (p >= 0.999)
        return picture;
    const QImage P = toPremul(picture);
    if (p <= 0.001)
        return blankLike(P);
    // Dissolve and checkerboard use the plain p for their cells; the other shapes and movements
    // use the eased s.
    const double s = smooth(p);

    if (id == QLatin1String("crossfade"))
        return withOpacity(P, s);
    if (id == QLatin1String("dissolve"))
        return dissolveMask(P, p, dissolveCell(P));
    // Sharpness follows s while opacity follows 2p, so the picture is opaque from halfway on and
    // only sharpens after that. Pixelate works the same way.
    if (id == QLatin1String("blur"))
        return withOpacity(toPremul(blurred(P, 1.0 - s)), std::clamp(2.0 * p, 0.0, 1.0));
    if (id == QLatin1String("pixelate"))
        return withOpacity(toPremul(pixelated(P, 1.0 - s)), std::clamp(2.0 * p, 0.0, 1.0));
    if (id == QLatin1String("swirl"))
        return withOpacity(swirled(P, 1.0 - s), std::clamp(1.5 * p, 0.0, 1.0));
    if (id == QLatin1String("spin"))
        return spun(P, s);
    if (id == QLatin1String("page_curl"))
        return pageCurl(P, s);
    if (id == QLatin1String("slide"))
        return slidIn(P, s);
    if (id == QLatin1String("circle_expand"))
        return clipped(P, circlePath(P.size(), s));
    if (id == QLatin1String("diamond_wipe"))
        return clipped(P, diamondPath(P.size(), s));
    if (id == QLatin1String("checkerboard"))
        return clipped(P, checkerPath(P.size(), p));
    if (id == QLatin1String("horizontal_strips"))
        return clipped(P, stripsPath(P.size(), s));
    // An unknown id fades like a crossfade, so a picture still appears.
    return withOpacity(P, s);
}

QImage transition(const QImage &a, const QImage &b, const QString &id, double progress)
{
    const double p = clamp01(progress);
    // With one picture missing the other is revealed alone, the outgoing one with falling
    // progress. With both missing the result is a null picture.
    if (a.isNull())
        return reveal(b, id, p);
    if (b.isNull())
        return reveal(a, id, 1.0 - p);

    const QImage A = toPremul(a);
    QImage B = toPremul(b);
    // The crossfade and dissolve loops read B at the positions of A, so a smaller B would be read
    // past its end.
    if (B.size() != A.size())
        B = toPremul(B.scaled(A.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const double s = smooth(p);
    const double w = A.width();

    if (id == QLatin1String("crossfade"))
        return crossfaded(A, B, s);
    if (id == QLatin1String("dissolve")) {
        QImage out = A.copy();
        const int cell = dissolveCell(A);
        for (int y = 0; y < out.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
            const auto *incoming = reinterpret_cast<const QRgb *>(B.constScanLine(y));
            for (int x = 0; x < out.width(); ++x) {
                // These are the cells dissolveMask would keep at the same p, so the incoming
                // picture replaces the outgoing one cell by cell.
                if (hash2(x / cell, y / cell) < p)
                    line[x] = incoming[x];
            }
        }
        return out;
    }

    QImage canvas = blankLike(A);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (id == QLatin1String("slide")) {
        // A is pushed out to the right with B attached to its left edge: at width 400 and s =
        // 0.25, A starts at 100 and B covers -300 to 100.
        painter.drawImage(QPointF(w * s, 0.0), A);
        painter.drawImage(QPointF(-w * (1.0 - s), 0.0), B);
    } else if (id == QLatin1String("blur") || id == QLatin1String("pixelate")
               || id == QLatin1String("swirl") || id == QLatin1String("spin")) {
        // For these effects both pictures change, so the outgoing one runs backwards underneath.
        // In the branch below A stays whole and only B is revealed over it.
        painter.drawImage(0, 0, reveal(A, id, 1.0 - p));
        painter.drawImage(0, 0, reveal(B, id, p));
    } else {
        painter.drawImage(0, 0, A);
        painter.drawImage(0, 0, reveal(B, id, p));
    }
    painter.end();
    return canvas;
}

} // namespace BlockEffects
