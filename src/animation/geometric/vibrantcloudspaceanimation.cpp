#include "vibrantcloudspaceanimation.h"

#include "animationcolour.h"

#include "animation/fastmath.h"
#include "animation/raster/gradienttables.h"
#include "animation/seededrandom.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace ilo::anim;

namespace {

// Clouds of at least this radius (device pixels) are filled without the painter: their ellipse's
// antialiased edge (0.6 r from the centre) lies two pixels or more beyond the gradient's end
// (0.5 r).
constexpr double kOwnCloudRadius = 24.0;
// Beyond this the single-precision distances would lose the gradient's steps.
constexpr double kLargestOwnCloud = 1.0e6;

// The diagonal background gradient (from the top left pixel's corner to the bottom right pixel's
// corner, as QLinearGradient(rect.topLeft(), rect.bottomRight()) on the whole picture), written
// over the picture: Qt's linear gradient position of each pixel centre, stepped along a row in
// the fixed point arithmetic of its raster engine, as table entries.
void fillDiagonal(uchar *bits, qsizetype stride, int width, int height,
                  const std::vector<QRgb> &table)
{
    const double lx = width - 1;
    const double ly = height - 1;
    const double lengthSquared = lx * lx + ly * ly;
    constexpr int kLast = ilo::kGradientTableSize - 1;
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
        if (!(lengthSquared > 0.0)) {
            std::fill(line, line + width, table[0]);
            continue;
        }
        const double dx = lx / lengthSquared;
        const double dy = ly / lengthSquared;
        const double t = dx * 0.5 + dy * (y + 0.5);
        if (dx > -1e-5 && dx < 1e-5) {
            const int entry = std::clamp(int(t * kLast + 0.5), 0, kLast);
            std::fill(line, line + width, table[size_t(entry)]);
            continue;
        }
        int fixed = int(t * kLast * 256.0);
        const int step = int(dx * kLast * 256.0);
        for (int x = 0; x < width; ++x, fixed += step)
            line[x] = table[size_t(std::clamp((fixed + 128) >> 8, 0, kLast))];
    }
}

// A radial gradient (centre and focal point the same) of the given radius blended over the
// picture with source-over, as QPainter fills it: each pixel centre's distance / radius picks
// the nearest of the table's entries; beyond the radius the last entry (clear) changes nothing.
ILO_VECTOR_CLONES
void radialEntries(int count, float dx0, float dySquared, float scale, int *entries)
{
    for (int i = 0; i < count; ++i) {
        const float dx = dx0 + float(i);
        const float position = std::sqrt(dx * dx + dySquared) * scale + 0.5f;
        entries[i] = position < float(ilo::kGradientTableSize - 1)
            ? int(position)
            : ilo::kGradientTableSize - 1;
    }
}

// Source-over of a row of colours (clear ones leave the pixel as it is).
ILO_VECTOR_CLONES
void blendRow(const QRgb *colours, QRgb *line, int count)
{
    for (int i = 0; i < count; ++i)
        line[i] = ilo::sourceOverPixel(colours[i], line[i]);
}

void fillRadial(uchar *bits, qsizetype stride, int width, int height, QPointF centre,
                double radius, const std::vector<QRgb> &table)
{
    const double reach = radius + 1.0;
    const int top = std::max(0, int(std::floor(centre.y() - reach)));
    const int bottom = std::min(height - 1, int(std::ceil(centre.y() + reach)));
    const int left = std::max(0, int(std::floor(centre.x() - reach)));
    const int right = std::min(width - 1, int(std::ceil(centre.x() + reach)));
    if (top > bottom || left > right)
        return;
    const float scale = float((ilo::kGradientTableSize - 1) / radius);
    std::vector<int> entries(size_t(right - left + 1));
    std::vector<QRgb> colours(entries.size());
    for (int y = top; y <= bottom; ++y) {
        const double dy = y + 0.5 - centre.y();
        const double halfChord = reach * reach - dy * dy;
        if (halfChord < 0.0)
            continue;
        const double half = std::sqrt(halfChord);
        const int from = std::max(left, int(std::floor(centre.x() - half)));
        const int to = std::min(right, int(std::ceil(centre.x() + half)));
        if (from > to)
            continue;
        radialEntries(to - from + 1, float(from + 0.5 - centre.x()), float(dy * dy), scale,
                      entries.data());
        for (int i = 0; i <= to - from; ++i)
            colours[size_t(i)] = table[size_t(entries[size_t(i)])];
        blendRow(colours.data(), reinterpret_cast<QRgb *>(bits + y * stride) + from,
                 to - from + 1);
    }
}

} // namespace

VibrantCloudSpaceAnimation::VibrantCloudSpaceAnimation(
    const ilo::VibrantCloudSpaceSettings &settings)
    : m_settings(settings)
{
}

QImage VibrantCloudSpaceAnimation::renderFrame(QSize size, double rawTime, double scale,
                                               const AudioFrameData &rawAudio)
{
    QImage image = newFrame(size);
    if (image.isNull())
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);
    const double t = saneTime(rawTime);
    const double W = image.width();
    const double H = image.height();
    const double T = m_settings.animationSpeed * t;
    const double k = heightUnit(image.height(), 600.0);

    // Pixels are written straight into the picture between the painter's own drawing (the
    // raster engine draws at once, into the same memory).
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    fillDiagonal(bits, stride, image.width(), image.height(),
                 ilo::gradientTable({{0.0, m_settings.bgColor1}, {1.0, m_settings.bgColor2}}));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.save();
    painter.setPen(Qt::NoPen);

    const double focal = m_settings.focalLength;
    const double farEnd = m_settings.cloud_x_max;
    const double nearEnd = -focal - 200.0;
    const double range = farEnd - nearEnd;
    const int clouds = range > 0.0 ? objectCount(m_settings.numClouds) : 0;
    for (int i = 0; i < clouds; ++i) {
        ilo::SeededRandom motion(seedOf(i, 7777u));
        const double factor = 100.0 + 50.0 * motion.generateDouble();
        const double travel =
            m_settings.cloudSpeed * T * factor * (1.0 + 4.0 * audio.high) * 1.5;
        const double offset = motion.generateDouble() * range;
        if (!std::isfinite(travel + offset))
            continue;
        const int pass = floorToInt((travel + offset) / range);
        const double z = farEnd - std::fmod(travel + offset, range);

        ilo::SeededRandom look(quint32(i) * 123u + quint32(pass) * 999u);
        const double x = m_settings.cloud_y_min
            + look.generateDouble() * (m_settings.cloud_y_max - m_settings.cloud_y_min);
        const double y = m_settings.cloud_z_min
            + look.generateDouble() * (m_settings.cloud_z_max - m_settings.cloud_z_min);
        const double cloudSize = 150.0 + 150.0 * look.generateDouble();
        const double opacity = 0.5 + 0.5 * look.generateDouble();
        QColor centreColour = m_settings.cloudColor1;
        if (m_settings.useDynamicCloudColor) {
            const int value = 200 + look.bounded(55);
            const int saturation = 150 + look.bounded(105);
            centreColour = QColor::fromHsv(look.bounded(360), saturation, value, 255);
        }

        if (focal + z <= 0.000001)
            continue;
        const double p = focal / (focal + z);
        const QPointF point(W / 2.0 + x * p, H / 2.0 + y * p);
        if (!(point.x() >= -W && point.x() <= 2.0 * W && point.y() >= -H
              && point.y() <= 2.0 * H))
            continue;
        const double r = cloudSize * p * (1.0 + 0.5 * audio.low) * k;
        if (!(r >= 1.0) || !std::isfinite(r))
            continue;

        applyAudioTint(centreColour, t, audio.mid, audio.high);
        QRadialGradient gradient(point, r / 2.0);
        QColor inner = centreColour;
        inner.setAlphaF(unitAlpha(opacity * scale));
        gradient.setColorAt(0.0, inner);
        if (m_settings.useDynamicCloudColor) {
            QColor clear = centreColour;
            clear.setAlpha(0);
            gradient.setColorAt(1.0, clear);
        } else {
            QColor rim = m_settings.cloudColor2;
            if (audio.mid > 0.05) {
                int h, s, v, a;
                rim.getHsv(&h, &s, &v, &a);
                rim.setHsv(timeHue(t), s, v, a);
            }
            QColor halfRim = rim;
            halfRim.setAlphaF(unitAlpha(opacity / 2.0 * scale));
            QColor clear = rim;
            clear.setAlpha(0);
            gradient.setColorAt(0.7, halfRim);
            gradient.setColorAt(1.0, clear);
        }
        // The gradient ends (clear) at half the ellipse's width, well inside its height of 0.6,
        // so the ellipse's edge only clips what is clear anyway, except on clouds so small that
        // its antialiased edge reaches into the gradient: those the painter draws.
        if (r >= kOwnCloudRadius && r < kLargestOwnCloud) {
            fillRadial(bits, stride, image.width(), image.height(), point, r / 2.0,
                       ilo::gradientTable(gradient.stops()));
            continue;
        }
        painter.setBrush(gradient);
        painter.drawEllipse(point, r, 0.6 * r);
    }
    painter.restore();
    return image;
}
