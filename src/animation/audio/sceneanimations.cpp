#include "sceneanimations.h"

#include "audiocommon.h"
#include "animation/fastmath.h"
#include "animation/raster/areafill.h"
#include "animation/raster/gradienttables.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace ilo::audio;

namespace {

// Rows and columns of the city beyond this leave buildings a few pixels wide on any screen.
constexpr int kMaxGrid = 100;

// ---- Disco Ball ---------------------------------------------------------------------------------

// Pictures under this many pixels a side are drawn by QPainter: there a pixel or two of difference
// in the narrow beams' tips shows.
constexpr int kDiscoSmallPicture = 100;

// One beam: a narrow wedge from the ball's centre, filled with a radial gradient from its colour
// at the centre to nothing at 1.5 picture heights, added to what is there (Plus).
struct DiscoBeam {
    QPolygonF wedge; // around the ball's centre, before the sway
    QColor colour;
};

// One mirror tile facing the viewer: a square around its centre, source-over.
struct MirrorTile {
    QRectF square;
    QColor colour;
};

std::vector<DiscoBeam> beamsOf(double spin, double H, double h, double opacity)
{
    std::vector<DiscoBeam> beams;
    beams.reserve(12);
    for (int i = 0; i < 12; ++i) {
        const double a = 30.0 * i + 2.0 * spin;
        const double pulse = 0.5 * (1.0 + std::sin(0.1 * a));
        const double intensity = 0.02 * H * pulse;
        const QColor colour = alphaTimes(
            QColor::fromHsv((30 * i) % 360, 150, 255,
                            std::clamp(toInt(200.0 * intensity + 50.0), 0, 255)),
            opacity);
        const double a0 = qDegreesToRadians(a - 5.0);
        const double a1 = qDegreesToRadians(a + 5.0);
        beams.push_back({QPolygonF({QPointF(0.0, 0.0), QPointF(h * std::cos(a0), h * std::sin(a0)),
                                    QPointF(h * std::cos(a1), h * std::sin(a1))}),
                         colour});
    }
    return beams;
}

// The tiles of the ball's front half, ten rings from the top, sixteen tiles a ring.
std::vector<MirrorTile> tilesOf(double R, double spin, const QColor &base, double opacity)
{
    std::vector<MirrorTile> tiles;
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
            tiles.push_back({QRectF(x - side / 2.0, y - side / 2.0, side, side),
                             withAlpha(base, alpha / 255.0 * opacity)});
        }
    }
    return tiles;
}

QColor ballColour(double opacity)
{
    return QColor(0, 0, 0, std::clamp(toInt(255.0 * opacity), 0, 255));
}

QRadialGradient beamGradient(const DiscoBeam &beam, double h)
{
    QRadialGradient gradient(QPointF(0.0, 0.0), 1.5 * h);
    gradient.setColorAt(0.0, beam.colour);
    gradient.setColorAt(1.0, Qt::transparent);
    return gradient;
}

// The whole picture through QPainter, under `place` (the ball's centre and sway).
void paintWithPainter(QImage &image, const QTransform &place, const std::vector<DiscoBeam> &beams,
                      double R, const std::vector<MirrorTile> &tiles, double opacity)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(place);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setPen(Qt::NoPen);
    for (const DiscoBeam &beam : beams) {
        painter.setBrush(beamGradient(beam, image.height()));
        painter.drawPolygon(beam.wedge);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!std::isfinite(R))
        return;
    painter.setBrush(ballColour(opacity));
    painter.drawEllipse(QPointF(0.0, 0.0), R, R);
    for (const MirrorTile &tile : tiles) {
        painter.setBrush(tile.colour);
        painter.drawRect(tile.square);
    }
}

// The gradient's table entry for the pixel centre at (dx, dy) from the gradient's centre: the
// distance times `scale` (table entries per pixel), rounded, capped at the last entry.
ILO_PIXEL_INLINE int radialEntry(float dx, float dySquared, float scale)
{
    constexpr float kLast = float(ilo::kGradientTableSize - 1);
    return int(std::min(std::sqrt(dx * dx + dySquared) * scale + 0.5f, kLast));
}

// Up to kRadialChunk pixels of a row wholly inside a beam, each added its gradient colour (Plus),
// from the pixel whose centre lies dx0 right of the gradient's centre. The entries, the colours
// and the sums are three loops, so that the compiler runs each several pixels at a time.
constexpr int kRadialChunk = 256;

ILO_VECTOR_CLONES
void addRadialChunk(quint32 *__restrict pixels, int count, float dx0, float dySquared,
                    float scale, const QRgb *__restrict table)
{
    int entries[kRadialChunk];
    QRgb colours[kRadialChunk];
    for (int i = 0; i < count; ++i)
        entries[i] = radialEntry(dx0 + float(i), dySquared, scale);
    for (int i = 0; i < count; ++i)
        colours[i] = table[entries[i]];
    for (int i = 0; i < count; ++i)
        pixels[i] = ilo::qtblend::addSaturated(pixels[i], colours[i]);
}

void addRadialRun(quint32 *pixels, int count, float dx0, float dySquared, float scale,
                  const QRgb *table)
{
    for (int done = 0; done < count; done += kRadialChunk)
        addRadialChunk(pixels + done, std::min(kRadialChunk, count - done), dx0 + float(done),
                       dySquared, scale, table);
}

// A beam's wedge, turned and moved by `place`, added to the picture with its gradient's colour
// at each pixel: the raster engine's table entry for the pixel centre's distance from the
// ball's centre (a turn keeps distances), Plus at the wedge's coverage.
void addBeamWedge(ilo::AreaFill &fill, const QTransform &place, const DiscoBeam &beam, double h)
{
    const QPolygonF wedge = place.map(beam.wedge);
    if (!fill.begin(wedge.boundingRect()))
        return;
    fill.moveTo(wedge[0]);
    fill.lineTo(wedge[1]);
    fill.lineTo(wedge[2]);
    fill.close();
    const std::vector<QRgb> table = ilo::gradientTable(beamGradient(beam, h).stops());
    // The engine maps pixels back through the placement moved by 1/65536 of a pixel.
    const QPointF centre = place.map(QPointF(1.0 / 65536.0, 1.0 / 65536.0));
    const float cx = float(centre.x());
    const float cy = float(centre.y());
    const float scale = float((ilo::kGradientTableSize - 1) / (1.5 * h));
    fill.blendRuns([&](quint32 *pixels, int x, int y, int count, int coverage) {
        const float dy = float(y) + 0.5f - cy;
        const float dx0 = float(x) + 0.5f - cx;
        if (coverage == 255) {
            addRadialRun(pixels, count, dx0, dy * dy, scale, table.data());
            return;
        }
        for (int i = 0; i < count; ++i) {
            const QRgb colour = table[size_t(radialEntry(dx0 + float(i), dy * dy, scale))];
            pixels[i] = ilo::AreaFill::plusPixel(pixels[i], colour, coverage);
        }
    });
}

// A tile's square as QPainter fills a rectangle under `place`: its four corners moved, then
// filled, source-over.
void addTile(ilo::AreaFill &fill, const QTransform &place, const MirrorTile &tile)
{
    const QRectF &r = tile.square;
    const QPointF corners[4] = {place.map(r.topLeft()), place.map(r.topRight()),
                                place.map(r.bottomRight()), place.map(r.bottomLeft())};
    if (!fill.begin(QPolygonF(QList<QPointF>(std::begin(corners), std::end(corners))).boundingRect()))
        return;
    fill.moveTo(corners[0]);
    for (int i = 1; i < 4; ++i)
        fill.lineTo(corners[i]);
    fill.close();
    fill.blend(ilo::AreaFill::premultipliedOf(tile.colour), ilo::AreaFill::Mode::SourceOver);
}

} // namespace

CityscapeAnimation::CityscapeAnimation(const ilo::CityscapeSettings &settings)
    : m_settings(settings)
{
}

QImage CityscapeAnimation::renderFrame(QSize size, double time, double scale,
                                       const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const double w = image.width();
    const double h = image.height();
    const double T = time * m_settings.speedFactor;
    const double L = 30.0 * audio.low;
    const double M = 15.0 * audio.mid;
    const double H = 10.0 * audio.high;
    const double opacity = clampReal(scale, 0.0, 1.0);
    const double gain = clampReal(1.0 + 0.1 * L, 1.0, 4.0);
    const double footprint = std::max(0.15, m_settings.buildingWidthFactor * (1.0 - 0.02 * H));

    QLinearGradient sky(0.0, 0.0, 0.0, h);
    sky.setColorAt(0.0, alphaTimes(m_settings.skyColorTop, opacity));
    sky.setColorAt(1.0, alphaTimes(m_settings.skyColorBottom, opacity));
    painter.fillRect(image.rect(), sky);

    const int rows = std::min(m_settings.gridRows, kMaxGrid);
    const int cols = std::min(m_settings.gridCols, kMaxGrid);
    if (rows < 1 || cols < 1)
        return image;
    const double tw = (w / cols) * 0.7;
    const double th = 0.5 * tw;
    const double bw = tw * footprint;
    const double bd = th * footprint;

    painter.save();
    painter.translate(w / 2.0, h / 3.0);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            const double x = (j - i) * tw;
            const double y = (j + i) * th;
            const double activity = 0.05 * L + 0.02 * M * (std::sin(double(j)) + 1.0) + 0.01 * H;
            const double wave = std::sin(0.5 * i + 5.0 * T + 0.5 * j) * (5.0 * tw / 20.0);
            const double ah = 50.0 * activity * gain * (tw / 30.0);
            double bh = 10.0 * (tw / 30.0) + ah + wave;
            if (!std::isfinite(bh))
                continue;
            bh = std::min(std::max(bh, 5.0), 0.8 * h);
            const int hue = wrapHue(toInt(10.0 * i + 100.0 * T));
            const int v = ah > 40.0 ? 255 : 200;
            const QColor dark = withAlpha(QColor::fromHsv(hue, 230, toInt(0.6 * v)), opacity);
            const QColor light = withAlpha(QColor::fromHsv(hue, 230, v), opacity);

            const QPolygonF left({QPointF(x, y + bd), QPointF(x - bw, y), QPointF(x - bw, y - bh),
                                  QPointF(x, y + bd - bh)});
            const QPolygonF right({QPointF(x, y + bd), QPointF(x + bw, y), QPointF(x + bw, y - bh),
                                   QPointF(x, y + bd - bh)});
            const QPolygonF roof({QPointF(x, y + bd - bh), QPointF(x - bw, y - bh),
                                  QPointF(x, y - bd - bh), QPointF(x + bw, y - bh)});
            painter.setBrush(dark.darker(130));
            painter.drawPolygon(left, Qt::OddEvenFill);
            painter.setBrush(dark);
            painter.drawPolygon(right, Qt::OddEvenFill);
            painter.setBrush(light);
            painter.drawPolygon(roof, Qt::OddEvenFill);
        }
    }
    painter.restore();
    return image;
}

DiscoBallAnimation::DiscoBallAnimation(const ilo::DiscoBallSettings &settings)
    : m_settings(settings)
{
}

QImage DiscoBallAnimation::renderFrame(QSize size, double time, double scale,
                                       const AudioFrameData &audio)
{
    QImage image = backgroundFrame(size, m_settings.bgColor, scale);
    if (image.isNull())
        return image;

    const double w = image.width();
    const double h = image.height();
    const double T = time * m_settings.speedFactor;
    const double L = 50.0 * audio.low;
    const double M = 30.0 * audio.mid;
    const double H = 60.0 * audio.high;
    const double u = unitScale(image.size());
    const double opacity = clampReal(scale, 0.0, 1.0);

    const double spin = 2.0 * M + 40.0 * T;
    const double sway = std::sin(1.5 * T) * (5.0 + 0.1 * L);
    if (!std::isfinite(spin) || !std::isfinite(sway))
        return image;
    QTransform place;
    place.translate(w / 2.0, h / 3.0);
    place.rotate(sway);

    const std::vector<DiscoBeam> beams = beamsOf(spin, H, h, opacity);
    const double R = 0.2 * L * u + 80.0 * u;
    const std::vector<MirrorTile> tiles = std::isfinite(R) ? tilesOf(R, spin, m_settings.baseColor, opacity) : std::vector<MirrorTile>();
    if (std::min(image.width(), image.height()) < kDiscoSmallPicture) {
        paintWithPainter(image, place, beams, R, tiles, opacity);
        return image;
    }
    ilo::AreaFill fill(image);
    for (const DiscoBeam &beam : beams)
        addBeamWedge(fill, place, beam, h);
    if (!std::isfinite(R))
        return image;
    QPainterPath ball;
    ball.addEllipse(QPointF(0.0, 0.0), R, R);
    if (fill.addPath(place.map(ball)))
        fill.blend(ilo::AreaFill::premultipliedOf(ballColour(opacity)),
                   ilo::AreaFill::Mode::SourceOver);
    for (const MirrorTile &tile : tiles)
        addTile(fill, place, tile);
    return image;
}
