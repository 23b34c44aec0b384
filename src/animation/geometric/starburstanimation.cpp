#include "starburstanimation.h"

#include "animationcolour.h"

#include "animation/fastmath.h"
#include "animation/raster/gradienttables.h"
#include "animation/seededrandom.h"

#include <QPainter>

#include <cmath>
#include <map>
#include <vector>

using namespace ilo::anim;

namespace {

constexpr int kTableSize = ilo::kGradientTableSize;

// The table entries of one row's pixels: Qt's conical gradient position 1 - (angle + start) / 2π
// of each pixel centre, repeated over the table.
ILO_VECTOR_CLONES
void rowEntries(int width, float dy, float x0, float startTurns, int *entries)
{
    constexpr float kInverseTwoPi = 0.15915494309189535f;
    for (int x = 0; x < width; ++x) {
        const float dx = float(x) + x0;
        const float position =
            1.0f - (ilo::fastmath::atan2Fast(dy, dx) * kInverseTwoPi + startTurns);
        int entry = int(position * float(kTableSize - 1) + 0.5f);
        entry %= kTableSize;
        entries[x] = entry < 0 ? entry + kTableSize : entry;
    }
}

// The arc tangents of |dy| and the magnitudes `across` of a row's columns, in the first quadrant.
ILO_VECTOR_CLONES
void firstQuadrantAngles(const float *across, float ady, int count, float *angles)
{
    for (int x = 0; x < count; ++x)
        angles[x] = ilo::fastmath::atan2FirstQuadrant(ady, across[x]);
}

// rowEntries for a row whose first-quadrant angle of each pixel, atan2FirstQuadrant(|dy|, |dx|),
// is given: the same entries.
ILO_VECTOR_CLONES
void rowEntriesFromAngles(int width, float dy, const float *dxs, const float *angles,
                          float startTurns, int *entries)
{
    constexpr float kInverseTwoPi = 0.15915494309189535f;
    for (int x = 0; x < width; ++x) {
        const float angle = ilo::fastmath::atan2FromFirstQuadrant(dy, dxs[x], angles[x]);
        const float position = 1.0f - (angle * kInverseTwoPi + startTurns);
        int entry = int(position * float(kTableSize - 1) + 0.5f);
        entry %= kTableSize;
        entries[x] = entry < 0 ? entry + kTableSize : entry;
    }
}

// The mirror images about the centre of offsets from it that grow by one per index (i + 0.5 -
// centre): mirror[i] is the index whose offset is exactly -offsets[i] (i itself for a zero
// offset), or -1 where there is none.
std::vector<int> mirrorsOf(const std::vector<float> &offsets)
{
    const int count = int(offsets.size());
    std::vector<int> mirror(offsets.size(), -1);
    // Offsets grow by one per index; the first non-negative one tells where the centre lies.
    int first = 0;
    while (first < count && offsets[size_t(first)] < 0.0f)
        ++first;
    if (first == count)
        return mirror;
    const int sum = offsets[size_t(first)] == 0.0f ? 2 * first : 2 * first - 1;
    for (int i = 0; i < count; ++i) {
        const int m = sum - i;
        if (m >= 0 && m < count && offsets[size_t(m)] == -offsets[size_t(i)])
            mirror[size_t(i)] = m;
    }
    return mirror;
}

// Fills the whole picture with a conical gradient of these stops over the background colour
// `background` (premultiplied), as QPainter::fillRect with a QConicalGradient does over a picture
// filled with it, without Qt's per-pixel double arc tangent: the source-over result of each of
// the 1024 table entries on the background is worked out once. Pixels mirrored about the centre
// (to the bit: a centre on a pixel corner or middle) share the magnitude part of their arc
// tangent, so a quarter of them are worked out where the picture is centred.
void paintConical(QImage &image, QRgb background, QPointF centre, double startDegrees,
                  const QGradientStops &stops)
{
    const std::vector<QRgb> table = ilo::gradientTable(stops);
    std::vector<QRgb> blended(kTableSize);
    for (int i = 0; i < kTableSize; ++i)
        blended[size_t(i)] = ilo::sourceOverPixel(table[size_t(i)], background);
    const float startTurns = float(startDegrees / 360.0);
    const float x0 = float(0.5 - centre.x());
    const int width = image.width();
    const int height = image.height();
    const qsizetype stride = image.bytesPerLine();
    std::vector<int> entries(static_cast<size_t>(width));
    uchar *const bits = image.bits();
    const QRgb *const colours = blended.data();
    const auto fillRow = [&](int y) {
        auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
        for (int x = 0; x < width; ++x)
            line[x] = colours[entries[size_t(x)]];
    };

    // The columns' offsets (as rowEntries has them) and their magnitudes, worked out once per
    // distinct magnitude: each column reads the angle of its own or of its mirror column.
    std::vector<float> dxs(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
        dxs[size_t(x)] = float(x) + x0;
    const std::vector<int> columnMirror = mirrorsOf(dxs);
    std::vector<float> across;           // the magnitudes worked out
    std::vector<int> source(dxs.size()); // the column whose magnitude each column reads
    for (int x = 0; x < width; ++x) {
        const int m = columnMirror[size_t(x)];
        if (m >= 0 && m < x) {
            source[size_t(x)] = source[size_t(m)];
        } else {
            source[size_t(x)] = int(across.size());
            across.push_back(std::fabs(dxs[size_t(x)]));
        }
    }
    // Where every column that works its angle out comes before every one that reads it (a
    // centre at or right of the middle), those are 0 .. owners - 1.
    const int owners = int(across.size());
    bool ownersFirst = true;
    for (int x = 0; x < width; ++x)
        ownersFirst = ownersFirst && (x < owners ? source[size_t(x)] == x : source[size_t(x)] < x);
    const bool mirroredColumns = ownersFirst && owners < width;

    std::vector<float> dys(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        dys[size_t(y)] = float(y + 0.5 - centre.y());
    const std::vector<int> rowMirror = mirrorsOf(dys);

    if (!mirroredColumns) {
        for (int y = 0; y < height; ++y) {
            rowEntries(width, dys[size_t(y)], x0, startTurns, entries.data());
            fillRow(y);
        }
        return;
    }
    std::vector<float> angles(dxs.size());
    for (int y = 0; y < height; ++y) {
        const int m = rowMirror[size_t(y)];
        if (m >= 0 && m < y)
            continue; // done with its mirror row
        const float dy = dys[size_t(y)];
        // The owners' angles straight into their columns (they come first, in order), the
        // others read from their mirror columns.
        firstQuadrantAngles(across.data(), std::fabs(dy), int(across.size()), angles.data());
        for (int x = owners; x < width; ++x)
            angles[size_t(x)] = angles[size_t(source[size_t(x)])];
        rowEntriesFromAngles(width, dy, dxs.data(), angles.data(), startTurns, entries.data());
        fillRow(y);
        if (m > y) {
            rowEntriesFromAngles(width, dys[size_t(m)], dxs.data(), angles.data(), startTurns,
                                 entries.data());
            fillRow(m);
        }
    }
}

} // namespace

StarburstAnimation::StarburstAnimation(const ilo::StarbustSettings &settings)
    : m_settings(settings)
{
}

QImage StarburstAnimation::renderFrame(QSize size, double time, double scale,
                                       const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    if (image.isNull())
        return image;

    const AudioFrameData levels = saneLevels(audio);
    const double low = levels.low;
    const double mid = levels.mid;
    const double high = levels.high;
    const double sizeBoost = 1.0 + 0.3 * low;
    const double rotation = time * 60.0 * m_settings.gSpeed;

    QColor colour = m_settings.color1;
    if (m_settings.randomize) {
        const int turn = floorToInt(rotation / 360.0);
        ilo::SeededRandom random(seedOf(turn, 2654u));
        const int value = random.bounded(180, 256);
        const int saturation = random.bounded(180, 256);
        const int hue = random.bounded(360);
        colour = QColor::fromHsv(hue, saturation, value, 255);
    }
    applyAudioTint(colour, time, mid, high);
    colour.setAlphaF(unitAlpha(scale));

    const double width = image.width();
    const double height = image.height();
    const QPointF centre(width / 2.0 + m_settings.posX, height / 2.0 + m_settings.posY);

    const int n = std::clamp(m_settings.count, 1, kMaxRays);
    const double sector = 360.0 / n;
    double share = m_settings.whiteRatio;
    if (low > 0.2)
        share = std::min(0.95, m_settings.whiteRatio + 0.2 * low);
    share = bounded(share, 0.05, 0.95);
    const double rayAngle = share * sector;

    if (m_settings.blurRadius <= 0) {
        image.fill(m_settings.bgColor);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        const double diameter = 2.0 * std::hypot(width, height) * sizeBoost;
        const QRectF pieRect(centre.x() - diameter / 2.0, centre.y() - diameter / 2.0, diameter,
                             diameter);
        painter.setBrush(colour);
        const int span = toInt(rayAngle * 16.0);
        for (int i = 0; i < n; ++i)
            painter.drawPie(pieRect, toInt((i * sector + rotation) * 16.0), span);
        return image;
    }

    // Conical gradients take their start angle modulo 360 degrees.
    QColor clear = colour;
    clear.setAlpha(0);
    const double unit = 1.0 / n;
    const double widthShare = share * unit;
    const double soft = (m_settings.blurRadius / 100.0) * unit * 0.5 * (1.0 + 0.5 * low);
    // A later stop at a position that already holds one replaces its colour, as
    // QGradient::setColorAt does; the map keeps that rule without its quadratic insertion.
    std::map<double, QColor> stops;
    auto addStop = [&stops](double position, const QColor &stopColour) {
        stops[bounded(position, 0.0, 1.0)] = stopColour;
    };
    for (int i = 0; i < n; ++i) {
        const double s = std::max(0.0, i * unit);
        const double e = std::min(1.0, s + widthShare);
        addStop(s - soft, clear);
        addStop(s, colour);
        addStop(e, colour);
        addStop(e + soft, clear);
    }
    QGradientStops gradientStops;
    gradientStops.reserve(qsizetype(stops.size()));
    for (const auto &[position, stopColour] : stops)
        gradientStops.append({position, stopColour});
    // The gradient covers every pixel: the background is only blended into its colours.
    QImage flat(1, 1, QImage::Format_ARGB32_Premultiplied);
    flat.fill(m_settings.bgColor);
    paintConical(image, *reinterpret_cast<const QRgb *>(flat.constBits()), centre,
                 std::isfinite(rotation) ? std::fmod(rotation, 360.0) : 0.0, gradientStops);
    return image;
}
