// Every vector route of the glow stroker, the arc painter, the strip line painter, the shape
// filler and the disc painter gives the plain route's bytes: the routes are forced one after
// another (setCpuRouteCap, as ILO_CPU_ROUTE does for a user), so a machine without AVX2, or one
// without SSE2, draws what this one draws. Whole pictures of the types that use them, and single
// strokes where the routes part (picture borders, blocks of eight, faint arcs blended from a
// table; wire frames narrower than a block; partly covered blocks of four; discs from under a
// pixel to wider than the picture, whose rim pixels go four at a time).

#include <QTest>

#include "animation/audio/neonlineanimations.h"
#include "animation/audio/neonshapeanimations.h"
#include "animation/audio/organicaudioanimations.h"
#include "animation/organic/hoopringtorusanimations.h"
#include "animation/organic/spiralradaranimations.h"
#include "animation/organic/vortexrippleanimations.h"
#include "animation/organic/vibrantneonanimation.h"
#include "animation/raster/arcpainter.h"
#include "animation/raster/areafill.h"
#include "animation/raster/discpainter.h"
#include "animation/raster/glowstroker.h"
#include "core/util/cpuroute.h"
#include "lookalike.h"
#include "typesettings.h"

#include <QRandomGenerator>

#include <algorithm>
#include <functional>
#include <vector>

using namespace ilo;
using namespace lookalike;
using namespace typesettings;

namespace {

using Drawing = std::function<QImage()>;

// A picture with something in every pixel, so that blending shows.
QImage ground(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgba((3 * x) & 0x7f, (5 * y) & 0x7f, (x + y) & 0x7f, 255);
    }
    return image;
}

template<typename Animation, typename Settings>
Drawing frames(const Settings &settings, QSize size)
{
    return [settings, size]() {
        // Several moments in one picture, one above the other.
        QImage all(size.width(), 3 * size.height(), QImage::Format_ARGB32_Premultiplied);
        int row = 0;
        for (const double time : {0.0, 3.7, 1000.0}) {
            Animation animation(settings);
            const QImage frame = animation.renderFrame(size, time, row == 2 ? 0.6 : 1.0,
                                                       audioLevel(row))
                                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < size.height(); ++y)
                std::copy(frame.constScanLine(y), frame.constScanLine(y) + frame.bytesPerLine(),
                          all.scanLine(row * size.height() + y));
            ++row;
        }
        return all;
    };
}

// Polylines of one to three pens over a busy picture, running past its borders; `leftOut`:
// with the middle of the picture's middle rows needing nothing.
QImage glowStrokes(QSize size, bool leftOut = false)
{
    QImage image = ground(size);
    GlowStroker stroker(image);
    const int rows = size.height() / 3;
    const std::vector<int> first(size_t(rows), size.width() / 4);
    const std::vector<int> last(size_t(rows), size.width() - size.width() / 4);
    const GlowStroker::Unneeded unneeded{rows, 0, &first, &last};
    QRandomGenerator random(77);
    for (int k = 0; k < 40; ++k) {
        std::vector<QPointF> points;
        const int count = 2 + int(random.bounded(9));
        for (int i = 0; i < count; ++i)
            points.emplace_back(random.bounded(size.width() + 40.0) - 20.0,
                                random.bounded(size.height() + 40.0) - 20.0);
        GlowStroker::Pen pens[GlowStroker::kMaxPens];
        const int used = 1 + k % GlowStroker::kMaxPens;
        for (int p = 0; p < used; ++p) {
            const QColor colour = QColor::fromHsv(int(random.bounded(360)), 255, 255,
                                                  40 + int(random.bounded(216)));
            pens[p] = {0.7 + random.bounded(18.0), qPremultiply(colour.rgba())};
        }
        if (leftOut)
            stroker.stroke(points, pens, used, unneeded);
        else
            stroker.stroke(points, pens, used);
    }
    return image;
}

// Arcs of every kind: wide and faint ones (the faint ones along one arc blended from a table),
// whole circles, and arcs across the picture's borders.
QImage arcs(QSize size)
{
    QImage image = ground(size);
    std::vector<ArcStroke> strokes;
    QRandomGenerator random(31);
    for (int k = 0; k < 24; ++k) {
        const double radius = 5.0 + random.bounded(size.height() * 0.7);
        const QPointF centre(random.bounded(double(size.width())),
                             random.bounded(double(size.height())));
        const QRectF rect(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        const double start = random.bounded(720.0) - 360.0;
        const double span = k % 5 == 0 ? 360.0 : 1.0 + random.bounded(359.0);
        const int alpha = k % 3 == 0 ? 30 : 255;
        // A faint glow of several passes along the same arc, then the line.
        if (k % 4 == 0) {
            for (int pass = 4; pass >= 1; --pass)
                strokes.push_back({rect, start, span, std::min(1.5 + 3.0 * pass, 1.7 * radius),
                                   qPremultiply(qRgba(250, 120, 40, 20))});
        }
        strokes.push_back({rect, start, span, std::min(1.2 + random.bounded(12.0), 1.7 * radius),
                           qPremultiply(qRgba(40, 200, 250, alpha))});
    }
    const ArcPainter painter(strokes, image.width());
    painter.paintRows(image.bits(), image.bytesPerLine(), 0, image.height());
    return image;
}

// Discs of every size over a busy picture, across its borders: single ones in random colours and
// sizes, and three around one spot (a glow, a halo and an opaque core) as Neon Heart draws its
// dots, so rims land on rims.
QImage discs(QSize size)
{
    QImage image = ground(size);
    DiscPainter painter(image);
    QRandomGenerator random(53);
    for (int k = 0; k < 120; ++k) {
        const double x = random.bounded(size.width() + 60.0) - 30.0;
        const double y = random.bounded(size.height() + 60.0) - 30.0;
        const double radius = k % 4 == 0 ? 0.05 + random.bounded(2.0)
            : k % 4 == 1                   ? 2.0 + random.bounded(6.0)
                                           : 5.0 + random.bounded(70.0);
        const QColor colour = QColor::fromHsv(int(random.bounded(360)), 200, 255,
                                              1 + int(random.bounded(255)));
        painter.addDisc(x, y, radius, DiscPainter::premultipliedOf(colour));
        if (k % 3 == 0) {
            painter.addDisc(x, y, 0.5 * radius, DiscPainter::premultipliedOf(colour.lighter()));
            painter.addDisc(x, y, 0.2 * radius, qRgba(255, 255, 255, 255));
        }
    }
    return image;
}

// Neon Heart with many small dots in random colours: discs of about one to four pixels.
NeonHeartSettings smallDots()
{
    NeonHeartSettings settings;
    settings.count = 237;
    settings.particleSize = 0.4f;
    settings.randomColor = true;
    return settings;
}

// Hoop with many thin arcs and wide glow, and with few thick ones: rings whose crossings of a
// row take one, two or three groups of eight pixels, and caps at the picture's borders.
HoopSettings manyArcs()
{
    HoopSettings settings;
    settings.arcNumber = 45;
    settings.lineWidth = 2.5;
    settings.glowPasses = 7;
    settings.glowSpread = 3.0;
    return settings;
}

HoopSettings thickArcs()
{
    HoopSettings settings;
    settings.arcNumber = 6;
    settings.lineWidth = 14.0;
    settings.waveDepth = 4.0;
    settings.glowSpread = -1.0;
    return settings;
}

// Lines of one to nine pixels and discs added with Plus over a busy picture, running past its
// borders: blocks of partly covered pixels, and the last pixels of rows at the right border.
QImage plusShapes(QSize size)
{
    QImage image = ground(size);
    AreaFill fill(image);
    QRandomGenerator random(53);
    for (int k = 0; k < 60; ++k) {
        const QColor colour = QColor::fromHsv(int(random.bounded(360)), 200,
                                              100 + int(random.bounded(156)),
                                              30 + int(random.bounded(226)));
        const QPointF a(random.bounded(size.width() + 40.0) - 20.0,
                        random.bounded(size.height() + 40.0) - 20.0);
        const bool drawn = k % 3 == 0
            ? fill.addEllipse(QRectF(a, QSizeF(1.0 + random.bounded(60.0), 1.0 + random.bounded(60.0))))
            : fill.addLine(a,
                           QPointF(random.bounded(size.width() + 40.0) - 20.0,
                                   random.bounded(size.height() + 40.0) - 20.0),
                           1.05 + random.bounded(8.0));
        if (drawn)
            fill.blend(AreaFill::premultipliedOf(colour), AreaFill::Mode::Plus);
    }
    return image;
}

} // namespace


class TestVectorRoutesSameBytes : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { setCpuRouteCap(CpuRoute::Avx512); }
    void routesGiveThePlainBytes_data();
    void routesGiveThePlainBytes();
};

void TestVectorRoutesSameBytes::routesGiveThePlainBytes_data()
{
    QTest::addColumn<Drawing>("drawing");
    QTest::addColumn<CpuRoute>("route");
    const std::vector<std::pair<const char *, Drawing>> drawings = {
        {"glow strokes", [] { return glowStrokes({333, 217}); }},
        {"glow strokes, narrow", [] { return glowStrokes({13, 61}); }},
        {"glow strokes, columns left out", [] { return glowStrokes({333, 217}, true); }},
        {"arcs", [] { return arcs({331, 203}); }},
        {"arcs, narrow", [] { return arcs({7, 90}); }},
        {"Vibrant Neon", frames<VibrantNeonAnimation>(VibrantNeonSettings(), {640, 481})},
        {"Vibrant Neon, dense", frames<VibrantNeonAnimation>(denseNeon(), {333, 217})},
        {"Hoop", frames<HoopAnimation>(HoopSettings(), {640, 481})},
        {"Hoop, many arcs", frames<HoopAnimation>(manyArcs(), {333, 217})},
        {"Hoop, thick arcs", frames<HoopAnimation>(thickArcs(), {203, 331})},
        {"Radar Circle", frames<RadarCircleAnimation>(RadarCircleSettings(), {333, 217})},
        {"Neon Tunnel", frames<NeonTunnelAnimation>(deepTunnel(), {333, 217})},
        {"Twist Ripple", frames<TwistRippleAnimation>(TwistRippleSettings(), {640, 481})},
        {"Torus", frames<TorusAnimation>(TorusSettings(), {333, 217})},
        {"Torus, narrow", frames<TorusAnimation>(TorusSettings(), {7, 90})},
        {"plus shapes", [] { return plusShapes({331, 203}); }},
        {"plus shapes, narrow", [] { return plusShapes({6, 77}); }},
        {"Neuro Pulse", frames<NeuroPulseAnimation>(NeuroPulseSettings(), {640, 481})},
        {"Neuro Pulse, dense", frames<NeuroPulseAnimation>(denseNetwork(), {333, 217})},
        {"Neuro Pulse, glows", frames<NeuroPulseAnimation>(glowingNodes(), {800, 601})},
        {"discs", [] { return discs({331, 203}); }},
        {"discs, narrow", [] { return discs({7, 90}); }},
        {"Neon Heart", frames<NeonHeartAnimation>(NeonHeartSettings(), {640, 481})},
        {"Neon Heart, small dots", frames<NeonHeartAnimation>(smallDots(), {333, 217})},
    };
    const std::pair<const char *, CpuRoute> routes[] = {{"SSE2", CpuRoute::Sse2},
                                                        {"AVX2", CpuRoute::Avx2}};
    for (const auto &[name, drawing] : drawings) {
        for (const auto &[routeName, route] : routes)
            QTest::addRow("%s, %s", name, routeName) << drawing << route;
    }
}

void TestVectorRoutesSameBytes::routesGiveThePlainBytes()
{
    QFETCH(Drawing, drawing);
    QFETCH(CpuRoute, route);
    if (int(processorCpuRoute()) < int(route))
        QSKIP("this processor does not run the route");
    setCpuRouteCap(CpuRoute::Plain);
    QCOMPARE(allowedCpuRoute(), CpuRoute::Plain);
    const QImage plain = drawing();
    setCpuRouteCap(route);
    QCOMPARE(allowedCpuRoute(), route);
    const QImage vectors = drawing();
    QCOMPARE(vectors.size(), plain.size());
    const Likeness l = likeness(vectors, plain);
    QVERIFY2(vectors == plain, describe(l).constData());
}

QTEST_MAIN(TestVectorRoutesSameBytes)
#include "test_vectorroutes_samebytes.moc"
