#include "centreanimations.h"

#include "animation/raster/areafill.h"
#include "animation/raster/framefills.h"
#include "animation/raster/gradienttables.h"
#include "animation/raster/hairline.h"
#include "animation/seededrandom.h"
#include "audiocommon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace ilo::audio;

namespace {

// Colour a mixed towards b by t (bounded to 0..1), per channel in single precision; opaque.
QColor mixColors(const QColor &a, const QColor &b, double t)
{
    const float f = float(clampReal(t, 0.0, 1.0));
    const auto channel = [f](int x, int y) { return int(float(x) + f * float(y - x)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()), 255);
}

// A Cosmic Vortex particle's draws from its own seeded generator.
struct VortexParticle {
    double g[5] = {};
    bool flash = false; // may turn white on loud highs
};

// The first `count` particles' draws (their seeds' words are remembered process-wide).
std::vector<VortexParticle> vortexParticles(int count)
{
    std::vector<quint32> seeds(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        seeds[size_t(i)] = seedOf(qint64(i) * 12345);
    std::vector<ilo::SeededRandom> draws = ilo::SeededRandom::of(seeds);
    std::vector<VortexParticle> particles(seeds.size());
    for (size_t i = 0; i < seeds.size(); ++i) {
        ilo::SeededRandom &generator = draws[i];
        VortexParticle &p = particles[i];
        for (double &g : p.g)
            g = generator.generateDouble();
        p.flash = generator.bounded(100) <= 4;
    }
    return particles;
}

// The pen scale QPainter's raster engine takes from a rotating transform: the square root of
// the larger squared length of its columns or rows, whichever pair differs more.
double transformScale(const QTransform &m)
{
    if (m.type() <= QTransform::TxTranslate)
        return 1.0;
    const double columns1 = m.m11() * m.m11() + m.m21() * m.m21();
    const double columns2 = m.m12() * m.m12() + m.m22() * m.m22();
    const double rows1 = m.m11() * m.m11() + m.m12() * m.m12();
    const double rows2 = m.m21() * m.m21() + m.m22() * m.m22();
    if (std::abs(columns1 - columns2) > std::abs(rows1 - rows2))
        return std::sqrt(std::max(columns1, columns2));
    return std::sqrt(std::max(rows1, rows2));
}

// The pupil: QPainter's antialiased fill of the disc of `radius` around `centre` with a radial
// gradient centred on it (`table`: the gradient's colour table). Each covered pixel takes the
// table entry the raster engine picks for its centre's distance and is laid over the picture
// (source-over) at the pixel's coverage, with the engine's arithmetic.
void drawPupil(QImage &image, QPointF centre, double radius, const std::vector<QRgb> &table)
{
    ilo::AreaFill fill(image);
    if (table.size() < size_t(ilo::kGradientTableSize)
        || !fill.addEllipse(QRectF(centre.x() - radius, centre.y() - radius, 2.0 * radius,
                                   2.0 * radius)))
        return;
    const float scale = float((ilo::kGradientTableSize - 1) / radius);
    const QRgb *const colours = table.data();
    std::vector<int> entries;
    fill.blendRuns([&](quint32 *pixels, int x, int y, int count, int coverage) {
        entries.resize(size_t(count));
        const float dy = float(y + 0.5 - centre.y());
        ilo::radialEntries(x + 0.5 - centre.x(), dy * dy, scale, count, entries.data());
        for (int i = 0; i < count; ++i) {
            const QRgb source = colours[entries[size_t(i)]];
            pixels[i] = coverage == 255 && qAlpha(source) == 255
                ? source
                : ilo::AreaFill::sourceOverPixel(pixels[i], source, coverage);
        }
    });
}

// The HUD as QPainter strokes it with a two-pixel pen (square caps, bevel joins): the circle of
// `radius` around `centre`, then four 60-degree arcs on the circle 1.2 times as large, a quarter
// turn apart, turned by `turnDegrees` (the painter's rotation). Each stroke is Qt's own stroker
// outline, made where the painter makes it (before its transform), filled with source-over.
void drawHud(QImage &image, QPointF centre, double radius, double turnDegrees, QRgb premultiplied)
{
    if (!std::isfinite(radius) || !std::isfinite(turnDegrees))
        return;
    QPainterPathStroker stroker;
    stroker.setWidth(2.0);
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::BevelJoin);
    QTransform transform;
    transform.translate(centre.x(), centre.y());
    ilo::AreaFill fill(image);
    QPainterPath ring;
    ring.addEllipse(QPointF(0.0, 0.0), radius, radius);
    if (fill.addPath(transform.map(stroker.createStroke(ring))))
        fill.blend(premultiplied, ilo::AreaFill::Mode::SourceOver);
    transform.rotate(turnDegrees);
    const QRectF square = QRectF(-1.2 * radius, -1.2 * radius, 2.4 * radius, 2.4 * radius)
                              .normalized();
    for (int j = 0; j < 4; ++j) {
        QPainterPath arc;
        arc.arcMoveTo(square, j * 90.0);
        arc.arcTo(square, j * 90.0, 60.0);
        if (fill.addPath(transform.map(stroker.createStroke(arc))))
            fill.blend(premultiplied, ilo::AreaFill::Mode::SourceOver);
    }
}

// Particle discs of a smaller radius (device pixels) are left to QPainter.
constexpr double kSpeckRadius = 0.25;

} // namespace

CosmicVortexAnimation::CosmicVortexAnimation(const ilo::CosmicVortexSettings &settings)
    : m_settings(settings)
{
}

QImage CosmicVortexAnimation::renderFrame(QSize size, double time, double scale,
                                          const AudioFrameData &audio)
{
    QImage image = backgroundFrame(size, m_settings.bgColor, scale);
    if (image.isNull())
        return image;
    const double w = image.width();
    const double h = image.height();
    const QPointF centre(w / 2.0, h / 2.0);
    const double T = time * m_settings.speedFactor;
    const double L = 40.0 * audio.low;
    const double M = 20.0 * audio.mid;
    const double H = 30.0 * audio.high;
    const double opacity = clampReal(scale, 0.0, 1.0);

    const double m = std::max(w, h);
    const double s = m / 600.0 > 0.0 ? m / 600.0 : 1.0;
    const double rc = 40.0 * s + 0.5 * L * s;
    const double rMax = m / 1.5;
    const double span = rMax - rc;

    // The particles are added straight into the pixels (as QPainter's antialiased Plus fill of
    // each disc), one after another. Discs under half a pixel across stay with QPainter, whose
    // fixed-point outlines give specks of that size a coverage of their own.
    ilo::AreaFill fill(image);
    std::optional<QPainter> specks;
    const int count = std::clamp(m_settings.particleCount, 0, kMaxElements);
    // Each particle's draws from its own seeded generator are the same in every frame.
    const std::vector<VortexParticle> particles = vortexParticles(count);
    for (int i = 0; i < count; ++i) {
        const VortexParticle &particle = particles[size_t(i)];
        const double g1 = particle.g[0];
        const double g2 = particle.g[1];
        const double g3 = particle.g[2];
        const double g4 = particle.g[3];
        const double g5 = particle.g[4];
        const double a0 = 2.0 * M_PI * g1;
        const double z = 2.0 * g3 + 1.0;
        const double v = (1.0 - 0.5 * g2) * (2.0 * g4 + 1.0);
        const double q = std::fmod(0.1 * v * T + g5, 1.0);
        const double r = rMax - q * q * span;
        const double alpha = 0.002 * M + 0.05 * T * (2000.0 / std::max(1.0, r)) + a0;
        const QPointF position(centre.x() + r * std::cos(alpha),
                               centre.y() + 0.6 * r * std::sin(alpha));
        if (!finitePoint(position))
            continue;
        const double t = clampReal((rMax - r) / span, 0.0, 1.0);
        QColor colour = mixColors(m_settings.outerColor, m_settings.centerColor, t);
        if (H > 10.0 && particle.flash)
            colour = Qt::white;
        const double radius = (0.5 + 2.0 * t) * z * s;
        const QColor fillColour = withAlpha(colour, (0.4 + 0.6 * t) * opacity);
        if (radius < kSpeckRadius) {
            if (!specks) {
                specks.emplace(&image);
                specks->setRenderHint(QPainter::Antialiasing);
                specks->setPen(Qt::NoPen);
                specks->setCompositionMode(QPainter::CompositionMode_Plus);
            }
            specks->setBrush(fillColour);
            specks->drawEllipse(position, radius, radius);
            continue;
        }
        if (!std::isfinite(radius)
            || !fill.addEllipse(QRectF(position.x() - radius, position.y() - radius,
                                       2.0 * radius, 2.0 * radius)))
            continue;
        fill.blend(ilo::AreaFill::premultipliedOf(fillColour), ilo::AreaFill::Mode::Plus);
    }
    specks.reset();

    if (std::isfinite(rc) && rc > 0.0) {
        QRadialGradient core(centre, 2.0 * rc);
        const QColor black(0, 0, 0, std::clamp(toInt(255.0 * opacity), 0, 255));
        core.setColorAt(0.0, black);
        core.setColorAt(0.4, black);
        core.setColorAt(0.5, withAlpha(m_settings.centerColor, opacity));
        core.setColorAt(1.0, Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(core);
        painter.drawEllipse(centre, 2.0 * rc, 2.0 * rc);
    }
    return image;
}

BiometricEyeAnimation::BiometricEyeAnimation(const ilo::BiometricEyeSettings &settings)
    : m_settings(settings)
{
}

const std::vector<QRgb> &BiometricEyeAnimation::pupilTable()
{
    if (m_pupilTable.empty()) {
        QGradientStops stops;
        stops << QGradientStop(0.0, Qt::black) << QGradientStop(0.7, m_settings.pupilColor)
              << QGradientStop(1.0, m_settings.pupilColor.darker(200));
        m_pupilTable = ilo::gradientTable(stops);
    }
    return m_pupilTable;
}

bool BiometricEyeAnimation::pupilOpaque()
{
    const std::vector<QRgb> &table = pupilTable();
    return !table.empty()
        && std::all_of(table.begin(), table.end(), [](QRgb c) { return qAlpha(c) == 255; });
}

QImage BiometricEyeAnimation::renderFrame(QSize size, double time, double scale,
                                          const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    image.fill(m_settings.bgColor);
    if (image.isNull())
        return image;

    const double w = image.width();
    const double h = image.height();
    const QPointF centre(w / 2.0, h / 2.0);
    const double T = time * m_settings.speedFactor;
    const double L = 50.0 * audio.low;
    const double M = 30.0 * audio.mid;
    const double H = 30.0 * audio.high;
    const double opacity = clampReal(scale, 0.0, 1.0);
    const double m = std::min(w, h);

    const double irisTurn = 5.0 * M + 20.0 * T;
    const double hudTurn = 10.0 * H + 150.0 * T;
    const double rp = 1.5 * L + 0.12 * m;
    const double ri = 0.42 * m;
    if (!std::isfinite(irisTurn) || !std::isfinite(hudTurn) || !std::isfinite(rp))
        return image;

    // The iris fibres go straight into the pixels, each as QPainter draws a line under the
    // painter's turning transform: pens of at most one device pixel as its hairlines, wider ones
    // as their filled outline.
    {
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(irisTurn);
        const int n = boundedCount(m_settings.fiberCount, 1);
        const double step = 360.0 / n;
        QRandomGenerator generator(42);
        const int fibreAlpha = toInt(std::clamp(smallInt(5.0 * M) + 100, 0, 255) * opacity);
        ilo::AreaFill fill(image);
        uchar *const bits = image.bits();
        const qsizetype stride = image.bytesPerLine();
        // The fibres start under the pupil, which is drawn over them. Where it is opaque it
        // replaces every pixel it covers wholly (those more than a pixel and a half inside its
        // rim), so a fibre is drawn only from where a pixel it touches could show: the square
        // cap and the edges reach about 0.71 pen widths and a pixel diagonal from that point.
        const bool hidden = rp > 0.0 && pupilOpaque();
        for (int i = 0; i < n; ++i) {
            const double f = 0.5 + 0.5 * generator.generateDouble();
            const double k = 0.02 * M * f;
            const double outer = 20.0 * k + (0.6 + 0.4 * f) * ri;
            QColor colour = (H > 20.0 && i % 15 == 0) ? QColor(Qt::white) : m_settings.irisColor;
            colour.setAlpha(std::clamp(fibreAlpha, 0, 255));
            turn.rotate(step);
            if (!std::isfinite(outer))
                continue;
            const double width = (1.0 + k) * transformScale(turn);
            // (Hairlines are stepped from their start, so theirs stays where it was.)
            const bool shortened = hidden && width > 1.0;
            const double inner = shortened ? std::max(0.6 * rp, rp - 3.0 - width) : 0.6 * rp;
            if (shortened && outer <= inner)
                continue; // wholly under the pupil
            const QPointF a = turn.map(QPointF(inner, 0.0));
            const QPointF b = turn.map(QPointF(outer, 0.0));
            const QRgb premultiplied = ilo::AreaFill::premultipliedOf(colour);
            if (width <= 1.0) {
                ilo::traceHairline(a.x(), a.y(), b.x(), b.y(), image.width(), image.height(),
                                   true, [=](int x, int y, int coverage) {
                                       auto *pixel = reinterpret_cast<quint32 *>(bits + y * stride)
                                           + x;
                                       *pixel = ilo::AreaFill::sourceOverPixel(
                                           *pixel, premultiplied, coverage);
                                   });
            } else if (fill.addLine(a, b, width)) {
                fill.blend(premultiplied, ilo::AreaFill::Mode::SourceOver);
            }
        }
    }

    if (rp > 0.0)
        drawPupil(image, centre, rp, pupilTable());
    if (m_settings.showHUD)
        drawHud(image, centre, 0.5 * L + 1.1 * ri, -hudTurn,
                ilo::AreaFill::premultipliedOf(withAlpha(m_settings.rimColor, 0.6 * opacity)));
    return image;
}
