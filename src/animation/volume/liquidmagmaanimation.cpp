#include "liquidmagmaanimation.h"

#include "projectedchunks.h"
#include "volumeframe.h"

#include "animation/raster/areafill.h"
#include "animation/raster/cubicflatten.h"
#include "animation/fastmath.h"
#include "animation/raster/parallelrows.h"
#include "animation/kinetic/kineticframe.h"

#include <QPainter>
#include <QtMath>

#include <vector>

namespace ilo {

namespace {

double flowPhase(const LiquidMagmaSettings &s, double time, const AudioFrameData &audio)
{
    return 0.5 * audio.low + s.speedFactor * time * (1.5 + 0.2 * s.heat);
}

// Radius of a column of length L at height y along its axis.
double columnRadius(double y, double length, double phase)
{
    const double k = 2.0 * M_PI / (length / 2.0);
    return std::abs(0.25 * length * std::sin(y * k + phase)
                    + 0.2 * length * std::cos(0.5 * y * k - 1.2 * phase)
                    + 0.1 * length * std::sin(2.0 * y * k + 2.0 * phase));
}

// The outline QPainter::drawEllipse fills for `rect` (four cubics from three o'clock), flattened
// as the raster engine flattens them: the corners after the start, appended to `points`.
void flattenEllipse(const QRectF &rect, std::vector<QPointF> &points)
{
    constexpr double kKappa = 0.5522847498;
    const double x = rect.x(), y = rect.y();
    const double w = rect.width(), w2 = w / 2.0, w2k = w2 * kKappa;
    const double h = rect.height(), h2 = h / 2.0, h2k = h2 * kKappa;
    const QPointF controls[13] = {
        {x + w, y + h2},
        {x + w, y + h2 + h2k}, {x + w2 + w2k, y + h}, {x + w2, y + h},
        {x + w2 - w2k, y + h}, {x, y + h2 + h2k}, {x, y + h2},
        {x, y + h2 - h2k}, {x + w2 - w2k, y}, {x + w2, y},
        {x + w2 + w2k, y}, {x + w, y + h2 - h2k}, {x + w, y + h2},
    };
    // Each cubic starts where the last one's lines ended, as AreaFill::cubicTo goes on.
    QPointF current = controls[0];
    for (int i = 1; i < 13; i += 3) {
        const size_t before = points.size();
        flattenCubic(current, controls[i], controls[i + 1], controls[i + 2], 1.0, points);
        if (points.size() > before)
            current = points.back();
    }
}

// One flattened ellipse as a closed outline of the shape begun in `fill`.
void addOutline(AreaFill &fill, QPointF start, const QPointF *corners, size_t count)
{
    fill.moveTo(start);
    for (size_t i = 0; i < count; ++i)
        fill.lineTo(corners[i]);
    fill.close();
}

QColor cyclingHue(double hue)
{
    return QColor::fromHsv(int(volume::wrapHue(hue)), 255, 255, 255);
}

// What the column's surface takes from the frame: with k = 4π / L its three terms are
// sin(y k + φ), cos(y k / 2 - 1.2 φ) and sin(2 y k + 2 φ), in turns 2y / L, y / L and 4y / L,
// the phases reduced to turns in double.
struct SurfaceFrame
{
    float inverseLength = 1.0f;
    float phase1 = 0.0f;
    float phase2 = 0.0f;
    float phase3 = 0.0f;
    float quarter = 0.0f; // 0.25 L
    float fifth = 0.0f;   // 0.2 L
    float tenth = 0.0f;   // 0.1 L
};

// The distance of a chunk of LEDs at basis coordinates (a, b, h) from the rippled surface of the
// column, in single precision with the fast functions.
ILO_VECTOR_CLONES
void surfaceDistances(const SurfaceFrame &f, const float *as, const float *bs, const float *hs,
                      float *deltas, int count)
{
    constexpr float kInverseTwoPi = 0.15915494309189535f;
    for (int i = 0; i < count; ++i) {
        const float a = as[i];
        const float b = bs[i];
        const float h = hs[i];
        const float r = std::sqrt(a * a + b * b);
        const float theta = fastmath::atan2Fast(b, a);
        const float along = h * f.inverseLength;
        const float column = std::fabs(f.quarter * fastmath::sinTurns(2.0f * along + f.phase1)
                                       + f.fifth * fastmath::cosTurns(along + f.phase2)
                                       + f.tenth * fastmath::sinTurns(4.0f * along + f.phase3));
        const float ripple
            = 1.5f * fastmath::sinTurns(kInverseTwoPi * (3.0f * theta + 0.5f * h));
        deltas[i] = std::fabs(r - (column + ripple));
    }
}

} // namespace

LiquidMagmaAnimation::LiquidMagmaAnimation(const LiquidMagmaSettings &settings)
    : m_settings(settings)
{
}

void LiquidMagmaAnimation::render3DVolume(const QList<QVector3D> &positions,
                                          QList<QColor> &colors, double time,
                                          const AudioFrameData &audio)
{
    if (!volume::beginVolume(positions, colors, m_settings.backgroundColor))
        return;
    const double phase = flowPhase(m_settings, time, audio);
    const volume::Basis basis = volume::basisFor(int(m_settings.direction),
                                                 volume::BasisPreset::Zero);
    const volume::Box box = volume::Box::of(positions);
    const QVector3D centre = box.centre();
    const double length = box.largestExtent();
    const double skin = 1.0 + 3.0 * m_settings.viscosity + 2.0 * audio.low;
    const bool whiten = audio.high > 0.5;
    const QColor cold = m_settings.coldColor;
    const QColor hot = m_settings.hotColor;

    // The surface distances a chunk at a time; colours only for the LEDs within the skin.
    SurfaceFrame frame;
    frame.inverseLength = float(1.0 / length);
    frame.phase1 = fastmath::turnsOf(phase);
    frame.phase2 = fastmath::turnsOf(-1.2 * phase);
    frame.phase3 = fastmath::turnsOf(2.0 * phase);
    frame.quarter = float(0.25 * length);
    frame.fifth = float(0.2 * length);
    frame.tenth = float(0.1 * length);
    const float skinWidth = float(skin);
    const float blendPhase = fastmath::turnsOf(phase);
    constexpr float kInverseTwoPi = 0.15915494309189535f;
    QColor *result = colors.data();
    volume::forEachProjectedChunk<3>(
        positions,
        [&](const QVector3D &position) {
            const QVector3D d = position - centre;
            return std::array<float, 3>{QVector3D::dotProduct(d, basis.u),
                                        QVector3D::dotProduct(d, basis.v),
                                        QVector3D::dotProduct(d, basis.axis)};
        },
        [&](const volume::ProjectedChunk<3> &chunk) {
            const float *hs = chunk.column[2];
            float deltas[volume::kChunk];
            surfaceDistances(frame, chunk.column[0], chunk.column[1], hs, deltas, chunk.count);
            QColor *out = result + chunk.start;
            for (int k = 0; k < chunk.count; ++k) {
                const float delta = deltas[k];
                if (!(delta < skinWidth))
                    continue;
                const float h = hs[k];
                const double intensity = 1.0 - double(delta) / skin;
                QColor color;
                if (m_settings.useRandomColors) {
                    color = cyclingHue(20.0 * phase + 5.0 * double(h));
                    if (whiten && intensity > 0.8)
                        color = color.lighter(150);
                } else {
                    double blend = 0.5 * (1.0 + double(fastmath::sinTurns(0.2f * kInverseTwoPi * h
                                                                           + blendPhase)))
                                   + 0.5 * audio.low;
                    if (m_settings.heat > 2.0)
                        blend += 0.3;
                    const auto channel = [&](int c, int w) {
                        if (whiten && intensity > 0.8)
                            return 255;
                        return kinetic::clampedInt(c * (1.0 - blend) + w * blend, 0, 255);
                    };
                    color = QColor(channel(cold.red(), hot.red()),
                                   channel(cold.green(), hot.green()),
                                   channel(cold.blue(), hot.blue()));
                }
                out[k] = volume::withAlphaF(color, intensity);
            }
        });
}

QImage LiquidMagmaAnimation::renderFrame(QSize size, double time, double scale,
                                         const AudioFrameData &audio)
{
    QImage image = volume::viewBackground(size, m_settings.backgroundColor, scale);
    if (image.isNull())
        return image;
    const double phase = flowPhase(m_settings, time, audio);
    const double k = size.height() / 150.0;
    const QColor brush
        = m_settings.useRandomColors ? cyclingHue(20.0 * phase) : m_settings.hotColor;

    // Pictures of a few dozen rows are left to QPainter: there a pixel of difference at a
    // slice's edge is a large share of the picture.
    constexpr int kOwnFillRows = 48;
    if (image.height() < kOwnFillRows) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(volume::withAlphaF(brush, scale));
        for (int i = -15; i <= 15; ++i) {
            const double y = 5.0 * i;
            const double rho = columnRadius(y, 100.0, phase);
            if (!std::isfinite(rho))
                continue;
            painter.drawEllipse(volume::isoProject(rho, 0.0, y, size, k), 2.5 * rho * k,
                                rho * k);
        }
        return image;
    }
    // The slices' ellipses, in drawing order.
    std::vector<QRectF> slices;
    slices.reserve(31);
    for (int i = -15; i <= 15; ++i) {
        const double y = 5.0 * i;
        const double rho = columnRadius(y, 100.0, phase);
        if (!std::isfinite(rho))
            continue;
        const QPointF centre = volume::isoProject(rho, 0.0, y, size, k);
        const double rx = 2.5 * rho * k;
        const double ry = rho * k;
        slices.emplace_back(centre.x() - rx, centre.y() - ry, 2.0 * rx, 2.0 * ry);
    }
    // Filled straight into the pixels as QPainter fills antialiased ellipses, in bands of rows
    // whose sums stay in the cache. An opaque colour over itself stays the same, so then the
    // slices are one shape (nonzero), each pixel blended once; a translucent one builds up where
    // slices overlap, so each is its own shape.
    const QRgb colour = AreaFill::premultipliedOf(volume::withAlphaF(brush, scale));
    if (slices.empty() || colour == 0)
        return image;
    QRectF bounds;
    for (const QRectF &slice : slices)
        bounds = bounds.isNull() ? slice : bounds.united(slice);
    const bool opaque = qAlpha(colour) == 255;
    // Each slice's outline flattened once: its start and its corners' range in `corners`.
    std::vector<QPointF> corners;
    std::vector<size_t> ends;
    for (const QRectF &slice : slices) {
        flattenEllipse(slice, corners);
        ends.push_back(corners.size());
    }
    const auto outline = [&](AreaFill &fill, size_t i) {
        const size_t from = i == 0 ? 0 : ends[i - 1];
        const QRectF &slice = slices[i];
        addOutline(fill, QPointF(slice.right(), slice.center().y()), corners.data() + from,
                   ends[i] - from);
    };
    constexpr int kBandRows = 64;
    parallelRows(image.height(), kBandRows, [&](int begin, int end) {
        for (int first = begin; first < end; first += kBandRows) {
            AreaFill fill(image, first, std::min(first + kBandRows, end));
            if (opaque) {
                if (fill.begin(bounds)) {
                    for (size_t i = 0; i < slices.size(); ++i)
                        outline(fill, i);
                    fill.blend(colour, AreaFill::Mode::SourceOver);
                }
            } else {
                for (size_t i = 0; i < slices.size(); ++i) {
                    if (fill.begin(slices[i])) {
                        outline(fill, i);
                        fill.blend(colour, AreaFill::Mode::SourceOver);
                    }
                }
            }
        }
    });
    return image;
}

} // namespace ilo
