/*
 * Mixes picture a, at weight wA, with picture b, at weight wB, by one of a set of transitions that
 * share a signature. fadeEffectFilter is the entry by index: it first makes b non-null and as
 * large as a, because the transitions walk or draw both with a's dimensions. Some then go through
 * combinePixels on straight ARGB words, mostly by way of mixWhere; others draw with a QPainter on
 * a canvas of a's size. The cross-fade tries the opaque fast path before painting. The
 * checkerboard's tile directions are the one state this code keeps between calls.
 */
#include "scenetransitions.h"

#include "blurfade.h"
#include "core/model/fadeeffect.h"
#include "curlmask.h"
#include "opaquemix.h"
#include "swirlmap.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <numeric>
#include <random>
#include <vector>

namespace ilo {
namespace transitions {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Pixel arithmetic works on the 32-bit words of non-premultiplied ARGB pictures.
QImage asArgb32(const QImage &picture)
{
    // Shares the pixels instead of copying them, so a caller that writes must copy first, as
    // pixelate does.
    if (picture.format() == QImage::Format_ARGB32)
        return picture;
    return picture.convertToFormat(QImage::Format_ARGB32);
}

QImage transparentCanvas(const QImage &like)
{
    QImage canvas(like.size(), QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    return canvas;
}

QImage blackCanvas(const QImage &like)
{
    QImage canvas(like.size(), QImage::Format_ARGB32);
    canvas.fill(qRgba(0, 0, 0, 255));
    return canvas;
}

// The clamp matters when the weights add up to more than 1: 200 and 100 at weights 1 and 1 give
// 300, held at 255. Truncation turns 100 and 201 at half weight each, 150.5, into 150.
int mixChannel(int a, int b, double wA, double wB)
{
    return std::clamp(int(b * wB + a * wA), 0, 255);
}

// Channel by channel b * wB + a * wA, truncated.
QRgb mix(QRgb a, QRgb b, double wA, double wB)
{
    // Alpha is mixed like a colour and does not weight the colours, so the colour stored in a
    // fully transparent pixel still counts.
    return qRgba(mixChannel(qRed(a), qRed(b), wA, wB), mixChannel(qGreen(a), qGreen(b), wA, wB),
                 mixChannel(qBlue(a), qBlue(b), wA, wB), mixChannel(qAlpha(a), qAlpha(b), wA, wB));
}

// An ARGB32 picture of a's size whose pixel (x, y) is pixel(x, y, a's, b's), rows top to bottom
// and each row left to right.
template <typename Pixel>
QImage combinePixels(const QImage &a, const QImage &b, Pixel pixel)
{
    // b must be at least as large as a: the loops run over a's size and read b's rows unchecked.
    const QImage pa = asArgb32(a);
    const QImage pb = asArgb32(b);
    // Starts uninitialised; the loops below write every pixel.
    QImage out(pa.size(), QImage::Format_ARGB32);
    for (int y = 0; y < pa.height(); ++y) {
        const QRgb *ra = reinterpret_cast<const QRgb *>(pa.constScanLine(y));
        const QRgb *rb = reinterpret_cast<const QRgb *>(pb.constScanLine(y));
        QRgb *ro = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < pa.width(); ++x)
            ro[x] = pixel(x, y, ra[x], rb[x]);
    }
    return out;
}

// Every pixel is a's or the mix, chosen by `inside(x, y)`.
template <typename Inside>
QImage mixWhere(const QImage &a, const QImage &b, double wA, double wB, Inside inside)
{
    // Outside the region a's pixel is taken whole, not scaled by wA.
    return combinePixels(a, b, [&](int x, int y, QRgb pa, QRgb pb) {
        return inside(x, y) ? mix(pa, pb, wA, wB) : pa;
    });
}

// One side of the blur transition drawn over the canvas: up to half weight the side is blurred
// by 20 pixels and faded out entirely; from there to full weight the radius shrinks to 0 as
// the picture fades in.
void drawBlurSide(QImage &canvas, const QImage &picture, double weight)
{
    // t stays 0 for weights below 0.5. A weight of 0.75 gives t = 0.5 and radius 10; a weight of 1
    // gives t = 1 and radius 0, the sharp picture at full strength.
    double t = 0.0;
    int radius = 20;
    if (weight >= 0.5) {
        t = (weight - 0.5) / 0.5;
        radius = int((1.0 - t) * 20);
    }
    if (!(t > 0.0))
        return; // faded out: nothing to blur or draw
    // The blur may hand back a premultiplied picture, while drawFadedOver reads Format_ARGB32,
    // hence the conversion in between.
    blurfade::drawFadedOver(canvas, opaquemix::toStraightArgb(fastBoxBlur(picture, radius)), t);
}

// Directions of the 96 checkerboard tiles in degrees, drawn once per process.
const std::array<double, 96> &tileAngles()
{
    // The directions must stay the same from frame to frame, or the tiles would jump about instead
    // of flying straight. call_once lets several threads ask first at the same time.
    static std::array<double, 96> angles{};
    static std::once_flag once;
    std::call_once(once, [] {
        for (double &angle : angles)
            angle = QRandomGenerator::global()->generateDouble() * 360.0;
    });
    return angles;
}

} // namespace

QImage fastBoxBlur(const QImage &picture, int radius)
{
    if (radius <= 0 || picture.isNull())
        return picture;
    // The blur works in place, so it needs pixels of its own. Premultiplied pictures keep their
    // format because the blur treats all four channels alike.
    QImage out = picture.format() == QImage::Format_ARGB32
                         || picture.format() == QImage::Format_ARGB32_Premultiplied
                     ? picture.copy()
                     : picture.convertToFormat(QImage::Format_ARGB32);
    // Keeps the limit boxBlurInPlace asks of its caller: a 30 x 10 picture lowers radius 20 to 5.
    radius = std::min(radius, std::min(out.width(), out.height()) / 2);
    blurfade::boxBlurInPlace(out, radius);
    return out;
}

QImage blur(const QImage &a, const QImage &b, double wA, double wB)
{
    // drawFadedOver needs an opaque canvas. With both weights at 0.5 neither side draws, and the
    // result is plain black.
    QImage canvas = blackCanvas(a);
    drawBlurSide(canvas, a, wA);
    drawBlurSide(canvas, b, wB);
    return canvas;
}

QImage checkerboard(const QImage &a, const QImage &b, double wA, double wB)
{
    const auto &angles = tileAngles();
    const int w = a.width();
    const int h = a.height();
    QImage canvas = transparentCanvas(a);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, b);
    constexpr int kColumns = 12;
    constexpr int kRows = 8;
    const int tileW = w / kColumns;
    const int tileH = h / kRows;
    // At wB = 1 each tile has moved by the picture's whole diagonal, about 2203 pixels at 1920 x
    // 1080, which carries it out of view.
    const double distance = wB * std::sqrt(double(w) * w + double(h) * h);
    painter.setOpacity(wA);
    int k = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column, ++k) {
            const int left = column * tileW;
            const int top = row * tileH;
            // The last column and row take the remainder of the division: at width 1000 the tiles
            // are 83 wide and the last one, from 913, is 87.
            const int right = column == kColumns - 1 ? w : left + tileW;
            const int bottom = row == kRows - 1 ? h : top + tileH;
            // Below 12 columns or 8 rows of pixels the leading tiles are empty. Skipping one still
            // advances k, so every tile keeps its own direction.
            if (right <= left || bottom <= top)
                continue;
            const double theta = angles[size_t(k)] * kPi / 180.0;
            painter.drawImage(QPointF(left + std::cos(theta) * distance, top + std::sin(theta) * distance),
                              a, QRect(left, top, right - left, bottom - top));
        }
    }
    painter.end();
    return canvas;
}

QImage circleExpand(const QImage &a, const QImage &b, double wA, double wB)
{
    const int cx = a.width() / 2;
    const int cy = a.height() / 2;
    // Half the diagonal times wB, so the circle just reaches pixel (0, 0) at wB = 1.
    const double radius = wB * std::sqrt(double(cx) * cx + double(cy) * cy);
    return mixWhere(a, b, wA, wB, [&](int x, int y) {
        const double dx = x - cx;
        const double dy = y - cy;
        return std::sqrt(dx * dx + dy * dy) <= radius;
    });
}

namespace {

// Also fills opaquemix's tables, so a result pixel may depend only on the two input pixels at its
// place and the weights, never on position. b lies over a: two opaque pictures at half weight each
// give an alpha of about 0.75, not 1.
QImage paintedCrossfade(const QImage &a, const QImage &b, double wA, double wB)
{
    QImage canvas = transparentCanvas(a);
    QPainter painter(&canvas);
    painter.setOpacity(wA);
    painter.drawImage(0, 0, a);
    painter.setOpacity(wB);
    painter.drawImage(0, 0, b);
    painter.end();
    return canvas;
}

} // namespace

QImage crossfade(const QImage &a, const QImage &b, double wA, double wB)
{
    // A null picture means the fast path does not serve this pair, for example because a pixel is
    // translucent or the width is no multiple of 4.
    QImage mixed = opaquemix::crossfadeOpaque(a, b, wA, wB, paintedCrossfade);
    return mixed.isNull() ? paintedCrossfade(a, b, wA, wB) : mixed;
}

opaquemix::PixelMix crossfadePixels(const QImage &a, const QImage &b, double wA, double wB)
{
    // Must pass the same painter as crossfade: opaquemix keeps its tables by weights alone, so
    // another painter would share and spoil them.
    return opaquemix::pixelMixFor(a, b, wA, wB, paintedCrossfade);
}

QImage diamondWipe(const QImage &a, const QImage &b, double wA, double wB)
{
    const int cx = a.width() / 2;
    const int cy = a.height() / 2;
    // Distance is counted as columns plus rows, which makes the region a diamond. At 1920 x 1080
    // and wB = 0.5 the reach is 750; at wB = 1 it gets to the corners.
    const double reach = wB * (a.width() + a.height()) / 2.0;
    return mixWhere(a, b, wA, wB,
                    [&](int x, int y) { return std::abs(x - cx) + std::abs(y - cy) <= reach; });
}

QImage dissolve(const QImage &a, const QImage &b, double /*wA*/, double wB)
{
    // Truncated to whole percent: 0.256 gives 25. The numbers drawn run from 0 to 99, so 0 shows
    // no pixel of b and 100 shows all.
    const int threshold = int(100 * wB);
    // Own generator, so the pattern neither depends on nor disturbs anybody's rand().
    std::mt19937 generator(kDissolveSeed);
    // Relies on combinePixels' fixed order and on one draw per pixel. Each pixel then gets the
    // same number in every frame, and once it shows b it keeps doing so while wB rises.
    return combinePixels(a, b, [&](int, int, QRgb pa, QRgb pb) {
        return int(generator() % 100) < threshold ? pb : pa;
    });
}

QImage horizontalStrips(const QImage &a, const QImage &b, double wA, double wB)
{
    const int w = a.width();
    const int h = a.height();
    QImage canvas = blackCanvas(a);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, a);
    constexpr int kStrips = 10;
    const int stripH = h / kStrips;
    painter.setOpacity(std::min(1.0, wA + wB));
    for (int i = 0; i < kStrips; ++i) {
        const int top = i * stripH;
        const int bottom = i == kStrips - 1 ? h : top + stripH;
        const int height = bottom - top;
        if (height <= 0 || w <= 0)
            continue;
        // The strip's own picture cuts off whatever turns out of it, and a shows through where it
        // stays transparent. At 1920 x 1080 and wB = 0.5 a strip 108 high stands upright, leaving
        // a 108 x 108 square in its middle.
        QImage strip(w, height, QImage::Format_ARGB32);
        strip.fill(Qt::transparent);
        QPainter stripPainter(&strip);
        // The transforms apply to the picture in reverse: the centre moves to the origin, the
        // strip turns, then it moves back.
        stripPainter.translate(w / 2, height / 2);
        stripPainter.rotate(180.0 * wB);
        stripPainter.translate(-(w / 2), -(height / 2));
        stripPainter.drawImage(QPoint(0, 0), b, QRect(0, top, w, height));
        stripPainter.end();
        painter.drawImage(0, top, strip);
    }
    painter.end();
    return canvas;
}

QImage pageCurl(const QImage &a, const QImage &b, double /*wA*/, double wB)
{
    return curlmask::curled(a, b, wB);
}

QImage pixelate(const QImage &a, const QImage &b, double wA, double wB)
{
    // Block edge: 30 at wB = 0, 15 at 0.5, 1 at 1. It must stay at least 1, or the loops below
    // would not advance.
    const int n = int((1.0 - wB) * 29) + 1;
    QImage blocks = asArgb32(b).copy();
    const int w = blocks.width();
    const int h = blocks.height();
    for (int by = 0; by < h; by += n) {
        for (int bx = 0; bx < w; bx += n) {
            const int ex = std::min(w, bx + n);
            const int ey = std::min(h, by + n);
            std::array<qint64, 4> sum{};
            for (int y = by; y < ey; ++y) {
                const QRgb *row = reinterpret_cast<const QRgb *>(blocks.constScanLine(y));
                for (int x = bx; x < ex; ++x) {
                    sum[0] += qRed(row[x]);
                    sum[1] += qGreen(row[x]);
                    sum[2] += qBlue(row[x]);
                    sum[3] += qAlpha(row[x]);
                }
            }
            // Blocks at the right and bottom edges are cut short, so the mean divides by the
            // pixels really summed.
            const qint64 count = qint64(ex - bx) * (ey - by);
            const QRgb mean = qRgba(int(sum[0] / count), int(sum[1] / count), int(sum[2] / count),
                                    int(sum[3] / count));
            // Overwriting in place is possible because the block's sums are complete and no other
            // block reads these pixels.
            for (int y = by; y < ey; ++y) {
                QRgb *row = reinterpret_cast<QRgb *>(blocks.scanLine(y));
                std::fill(row + bx, row + ex, mean);
            }
        }
    }
    return mixWhere(a, blocks, wA, wB, [](int, int) { return true; });
}

QImage slide(const QImage &a, const QImage &b, double /*wA*/, double wB)
{
    QImage canvas = transparentCanvas(a);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, a);
    // b enters from the right over a resting a: at width 1920 and wB = 0.25 its left edge is at
    // 1440.
    painter.drawImage(int((1.0 - wB) * a.width()), 0, b);
    painter.end();
    return canvas;
}

QImage spin(const QImage &a, const QImage &b, double wA, double wB)
{
    QImage canvas = transparentCanvas(a);
    const QPointF centre(a.width() / 2, a.height() / 2);
    QPainter painter(&canvas);
    painter.save();
    painter.setOpacity(wA);
    painter.translate(centre);
    painter.rotate(360.0 * (1.0 - wA));
    painter.translate(-centre);
    painter.drawImage(0, 0, a);
    // Drops a's rotation, which would otherwise add to b's.
    painter.restore();
    painter.setOpacity(wB);
    painter.translate(centre);
    painter.rotate(360.0 * wB);
    painter.translate(-centre);
    painter.drawImage(0, 0, b);
    painter.end();
    return canvas;
}

QImage swirl(const QImage &a, const QImage &b, double wA, double wB)
{
    // Eases the swirl strength in and out: 0.25 becomes about 0.15, while 0, 0.5 and 1 stay. The
    // mix below uses the plain weights.
    const double sA = 0.5 - 0.5 * std::cos(kPi * wA);
    const double sB = 0.5 - 0.5 * std::cos(kPi * wB);
    const QImage swirledB = swirlmap::swirled(b, sB);
    return mixWhere(swirlmap::swirled(a, sA), swirledB, wA, wB, [](int, int) { return true; });
}

QImage wipe(const QImage &a, const QImage &b, double /*wA*/, double wB)
{
    QImage canvas = transparentCanvas(a);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, a);
    // Only the clip grows; b itself stays in place, unlike in slide. At width 1920 and wB = 0.25
    // the left 480 columns show b.
    painter.setClipRect(QRect(0, 0, int(a.width() * wB), a.height()));
    painter.drawImage(0, 0, b);
    painter.end();
    return canvas;
}

} // namespace transitions

QImage fadeEffectFilter(const QImage &a, const QImage &b, double wA, double wB, int effect)
{
    using Transition = QImage (*)(const QImage &, const QImage &, double, double);
    // Indexed by FadeEffect.
    static constexpr std::array<Transition, kFadeEffectCount> kTransitions{
        transitions::blur,          transitions::checkerboard,     transitions::circleExpand,
        transitions::crossfade,     transitions::diamondWipe,      transitions::dissolve,
        transitions::horizontalStrips, transitions::pageCurl,      transitions::pixelate,
        transitions::slide,         transitions::spin,             transitions::swirl,
        transitions::wipe,
    };
    if (a.isNull())
        return QImage();
    // An index outside the table gives a unchanged, and the check keeps the lookup below in range.
    if (effect < 0 || effect >= kFadeEffectCount)
        return a.copy();
    QImage second = b;
    // A missing b takes part as a fully transparent picture, so the transitions need no null case
    // of their own.
    if (second.isNull()) {
        second = QImage(a.size(), QImage::Format_ARGB32);
        second.fill(Qt::transparent);
    } else if (second.size() != a.size()) {
        // Stretched to a's exact size, proportions ignored, because combinePixels reads b at a's
        // coordinates.
        second = second.scaled(a.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return kTransitions[size_t(effect)](a, second, wA, wB);
}

} // namespace ilo
