// Vibrant Neon, Moving Points, Lissajous, Spider Web and Hoop, whose strokes are added by the
// plus stroker (and the glow stroker, the arc painter), against the QPainter drawing they
// replace, kept here as the reference (Hoop's in formerhoop.h): a viewer must not tell them
// apart. Per frame the mean absolute difference per channel stays within 2 levels and at least
// 99.5 % of the pixels are within 12 levels on every channel, at three sizes (Vibrant Neon also
// at 3840 x 2160), several times, with and without audio levels.

#include <QTest>

#include "animation/geometric/animationcolour.h"
#include "animation/kinetic/lissajousanimation.h"
#include "animation/geometric/movingpointsanimation.h"
#include "animation/geometric/spiderwebanimation.h"
#include "animation/raster/arcpainter.h"
#include "animation/organic/hoopringtorusanimations.h"
#include "animation/organic/organiccolor.h"
#include "animation/raster/plusstroker.h"
#include "animation/organic/vibrantneonanimation.h"
#include "core/core.h"
#include "formerhoop.h"
#include "lookalike.h"
#include "pairtable.h"
#include "typesettings.h"

#include <QPainter>
#include <QtMath>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

using namespace ilo;

namespace {

using namespace lookalike;
using namespace pairtable;
using namespace typesettings;

// ---------------------------------------------------------------------------------------------
// The neon landscape as it was drawn before: every path stroked and filled with QPainter.

namespace oldneon {

using namespace organic;

int wrapHue(int hue)
{
    // The remainder keeps the sign of the hue, so -30 stays -30 and needs the added turn to become
    // 330. QColor takes hues from 0 to 359.
    hue %= 360;
    return hue < 0 ? hue + 360 : hue;
}

// The view for one frame: the focal length and the three rotation angles. All parts of the
// landscape go through the same Scene, so sun, rings and floor turn together.
struct Scene {
    double focal;
    double ax, ay, az;

    // Rotated and projected; false when the point lies at or behind the eye.
    bool project(const QVector3D &point, QPointF &out) const
    {
        const QVector3D p = Core::rotatePoint(point, ax, ay, az);
        // The small margin keeps the division below away from zero. A focal length that is not a
        // number passes this test, since the comparison is false, and is caught by the finite
        // check at the end.
        if (focal + p.z() <= 1e-6)
            return false;
        // Perspective shrinks with depth: with focal 500 a point at rotated depth 500 is drawn at
        // half its offset from the centre.
        const double k = focal / (focal + p.z());
        out = QPointF(p.x() * k, p.y() * k);
        return std::isfinite(out.x()) && std::isfinite(out.y());
    }

    QPainterPath polyline(const std::vector<QVector3D> &points) const
    {
        QPainterPath path;
        bool started = false;
        for (const QVector3D &point : points) {
            QPointF p;
            // A point that can't be projected is left out without breaking the line, so its
            // neighbours on both sides are joined directly. With no usable point the path stays
            // empty.
            if (!project(point, p))
                continue;
            if (started) {
                path.lineTo(p);
            } else {
                path.moveTo(p);
                started = true;
            }
        }
        return path;
    }
};

// Three strokes of decreasing width and increasing opacity give the glow.
void glowStroke(QPainter &painter, const QPainterPath &path, const QColor &colour, double width,
                double intensity, double scale, double high)
{
    // Written as a negation so that an intensity that is not a number also draws nothing.
    if (!(intensity > 0.0))
        return;
    struct Stroke {
        QColor colour;
        double alpha;
        double width;
    };
    // For width 1.5 and intensity 0.5 the pens are 9, 3 and 0.75 wide with alphas 0.075, 0.3 and
    // 0.5 before the scale. Under Plus composition they add up, so the middle of the line is
    // brightest.
    const Stroke strokes[3] = {
        {colour, 0.15 * intensity, 6.0 * width},
        {colour.lighter(120), 0.6 * intensity, 2.0 * width},
        {colour.lighter(180 + lightenAmount(100.0, high)), intensity, 0.5 * width},
    };
    for (const Stroke &stroke : strokes) {
        QColor c = stroke.colour;
        // The clamp keeps the alpha in the range setAlphaF accepts when scale is above 1. Only the
        // pen changes here; the painter's brush is left as the caller set it.
        c.setAlphaF(float(std::clamp(scale * stroke.alpha, 0.0, 1.0)));
        painter.setPen(QPen(QBrush(c), stroke.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
}

// Draws in the order sun, rings from far to near, floor rows, floor columns, all added with Plus.
// Audio levels change the spacing, the sway, the travel and the ring waves.
QImage render(const VibrantNeonSettings &m_settings, QSize size, double time, double scale,
             const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    image.fill(QColor(5, 0, 15, 255));
    if (image.isNull())
        return image;
    const VibrantNeonSettings &s = m_settings;
    const int w = image.width();
    const int h = image.height();
    const double L = audio.low, M = audio.mid, H = audio.high;
    // std::clamp hands a value that is not a number straight through, so the scale is made zero
    // here before it reaches any alpha.
    if (std::isnan(scale))
        scale = 0.0;

    const double T = s.animationSpeed * time;
    const double spacing = s.gridSpacing * (1.0 + 0.2 * L);
    // The hue shift follows the raw time, not the animation speed: 25 degrees a second, a full
    // turn in 14.4 seconds.
    const double cycle = fmodSafe(25.0 * time, 360.0);
    const double q = 0.1 + 0.15 * M;
    const Scene scene{s.focalLength, s.rotationSpeedX * T + 0.3 * q * std::sin(1.2 * T),
                      s.rotationSpeedY * T + 0.8 * q * std::cos(0.8 * T),
                      s.rotationSpeedZ * T + 0.5 * q * std::sin(0.9 * T)};

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.save();
    painter.translate(w / 2.0, h / 2.0);
    // The width alone sets the scale on both axes, so a 1920 wide frame magnifies by 3.2 whatever
    // its height.
    const double viewScale = unitOrOne(w / 600.0);
    painter.scale(viewScale, viewScale);
    painter.setBrush(Qt::NoBrush);

    const double d = s.gridSpeed * T * (1.0 + 3.0 * H);
    // Places the first row so that the floor seems to move endlessly. With spacing 50 and d = 120
    // the remainder is 20 and the offset 30, shrinking as d grows, so rows approach. For d = -120
    // the offset is 20 and grows with distance travelled, so they recede.
    const double offset = d >= 0.0 ? spacing - fmodSafe(std::abs(d), spacing)
                                   : fmodSafe(std::abs(d), spacing);

    // The sun. Its gradient stays the brush, so every later path is filled with it too.
    QPointF sun;
    if (scene.project(QVector3D(0.0f, float(0.5 * s.gridY), 3000.0f), sun)) {
        const double radius = 80.0 + 60.0 * L;
        QRadialGradient gradient(sun, radius);
        QColor white(255, 255, 255);
        white.setAlphaF(float(std::clamp(scale, 0.0, 1.0)));
        // Half a turn plus the cycle can pass 360, for example 180 + 250 = 430, which wraps to 70.
        QColor glow = QColor::fromHsv(wrapHue(toIntSafe(180.0 + cycle)), 200, 255);
        glow.setAlphaF(float(std::clamp(0.8 * scale, 0.0, 1.0)));
        // The outer stop keeps the hue of the glow and drops only its alpha, so the gradient fades
        // out without changing colour.
        QColor fade = glow;
        fade.setAlpha(0);
        gradient.setColorAt(0.0, white);
        gradient.setColorAt(0.2, glow);
        gradient.setColorAt(1.0, fade);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawEllipse(sun, radius, radius);
    }

    // Rings, farthest first.
    std::vector<QVector3D> points;
    // Rings lie 200 apart and travel twice as far as the floor. The shift wraps at one ring
    // distance, where each ring takes the place of the next and no jump shows.
    const double ringShift = fmodSafe(std::abs(2.0 * d), 200.0);
    for (int n = 20; n >= 0; --n) {
        const double z = n * 200.0 - ringShift;
        // Drops rings at or behind the eye. With a shift of 150, ring 1 lies at depth 50 and
        // stays, while ring 0 would be at -150.
        if (z < 10.0)
            continue;
        const double R = 2.0 * std::abs(s.gridY) + 50.0 + 0.1 * z;
        const double psi = 2.0 * T + 0.003 * z;
        points.clear();
        // Runs to 40 inclusive, so the last point falls on the first and closes the ring.
        for (int m = 0; m <= 40; ++m) {
            const double alpha = 2.0 * M_PI * m / 40.0;
            // The factor 4 gives four waves around the ring, 20 units high in silence and 80 at
            // full mid level.
            const double rho = R + std::sin(4.0 * alpha + psi) * (20.0 + 60.0 * M);
            points.emplace_back(float(rho * std::cos(alpha)), float(rho * std::sin(alpha)), float(z));
        }
        const QColor colour = QColor::fromHsv(wrapHue(toIntSafe(0.05 * z + cycle)), 240, 255);
        // The intensity reaches zero at depth 4000, where ring 20 lies when the shift is zero, so
        // new rings fade in instead of popping up.
        glowStroke(painter, scene.polyline(points), colour, 1.5,
                   std::clamp(1.0 - z / 4000.0, 0.0, 1.0), scale, H);
    }

    // The grid floor.
    const double nearDepth = s.nearClipPlane < 1.0 ? 1.0 : s.nearClipPlane;
    const int linesX = std::clamp(s.numLinesX, 0, VibrantNeonAnimation::kMaxLines);
    const int linesZ = std::clamp(s.numLinesZ, 0, VibrantNeonAnimation::kMaxLines);
    const double farDepth = linesZ * spacing + nearDepth;
    // Centres the columns on x = 0: five lines have middle 2 and run from -2 to 2 spacings, four
    // lines from -1.5 to 1.5.
    const double middle = (linesX - 1) / 2.0;
    std::vector<double> xs;
    for (int j = 0; j < linesX; ++j)
        xs.push_back((j - middle) * spacing);
    std::vector<double> zs;
    for (int i = 0; i < linesZ; ++i) {
        const double z = i * spacing + nearDepth + offset;
        // Rows nearer than depth 1 are dropped here, before rotation, so rows and columns both use
        // the same shortened list.
        if (z >= 1.0)
            zs.push_back(z);
    }
    const bool dynamic = s.useDynamicCellColor || M > 0.05;
    const float gridY = float(s.gridY);

    for (double z : zs) {
        points.clear();
        for (double x : xs)
            points.emplace_back(float(x), gridY, float(z));
        QColor colour = s.cellColor1;
        if (dynamic) {
            // An achromatic colour reports hue -1, but the hue is replaced by one taken from depth
            // and time. Saturation, value and alpha still come from the setting.
            int hh, ss, vv, aa;
            colour.getHsv(&hh, &ss, &vv, &aa);
            colour.setHsv(wrapHue(toIntSafe(0.1 * z + cycle)),
                          std::clamp(std::max(ss, toIntSafe(255.0 * M)), 0, 255), vv, aa);
        }
        // The farthest row ends up (spacing - offset) short of farDepth, so a row that has just
        // entered at full offset has zero intensity and brightens as it approaches.
        glowStroke(painter, scene.polyline(points), colour, 1.5,
                   std::clamp(1.0 - z / farDepth, 0.0, 1.0), scale, H);
    }

    const QColor distanceColour = dynamic
            ? QColor::fromHsv(wrapHue(toIntSafe(90.0 + cycle)), 200, 255, 255)
            : s.cellColor2;
    for (int j = 0; j < linesX; ++j) {
        points.clear();
        for (double z : zs)
            points.emplace_back(float(xs[size_t(j)]), gridY, float(z));
        // Columns fade towards the sides. With 10 lines the middle is 4.5, so the outermost gets 1
        // - 4.5 / 5 = 0.1, and a tenth of the 0.8 peak.
        const double falloff = std::clamp(1.0 - std::abs((j - middle) / (linesX / 2.0)), 0.0, 1.0);
        glowStroke(painter, scene.polyline(points), distanceColour, 1.5, 0.8 * falloff, scale, H);
    }

    painter.restore();
    return image;
}

} // namespace oldneon

// ---------------------------------------------------------------------------------------------
// The streaming dots as they were drawn before: per pixel in double precision.

namespace oldpoints {

using namespace anim;

double smooth(double u)
{
    // Eases between 0 and 1 with no slope at either end: 0.25 gives 0.156, 0.5 gives 0.5.
    return u * u * (3.0 - 2.0 * u);
}

// Smallest squared distance to the streaming dots of the lines k = n - 1 .. n + 1 across
// `across`, the dots moving along `along` by `shift` (alternating direction per line). Lines of
// the same parity share their offset along the line, so it is computed once per parity.
double streamDistance(double across, double along, float spacing, double shift)
{
    // Rounds to the nearest line. The bounds keep the quotient in a range where llround has a
    // defined result and k can still step by one.
    const long long n = std::llround(bounded(across / spacing, -1e15, 1e15));
    auto alongOffset = [&](double direction) {
        // fmod keeps the sign of its argument, so a negative remainder is moved up by one spacing.
        // Taking off half a spacing then puts the dot in the middle: with spacing 30, along 40 and
        // no shift, 10 - 15 = -5, a dot 5 away.
        double m = std::fmod(along - shift * direction, double(spacing));
        if (m < 0.0)
            m += spacing;
        return m - spacing / 2.0;
    };
    const double mEven = alongOffset(1.0);
    const double mOdd = alongOffset(-1.0);
    double best = 1e300;
    // The neighbouring lines are tried as well because their dots run the other way, so one of
    // them can be closer than the dot on the nearest line.
    for (long long k = n - 1; k <= n + 1; ++k) {
        const double off = across - float(double(k) * spacing);
        // Comparing the remainder with zero also sorts negative line numbers correctly, where an
        // odd k gives -1.
        const double m = (k % 2 == 0) ? mEven : mOdd;
        best = std::min(best, m * m + off * off);
    }
    return best;
}

// Works out one set of frame values, then finds for each pixel the distance to the nearest dot and
// turns it into a blend of the two colours. The picture is rotated by rotating the pixel position,
// not the dots.
QImage render(const MovingPointsSettings &m_settings, QSize size, double rawTime, double scale,
             const AudioFrameData &rawAudio)
{
    Q_UNUSED(scale);
    QImage image = newFrame(size);
    image.fill(m_settings.secondaryColor);
    if (image.width() <= 0 || image.height() <= 0)
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);
    const double time = saneTime(rawTime);

    const int width = image.width();
    const double cx = width / 2.0;
    const double cy = image.height() / 2.0;
    const double speed = (1.0 + 0.5 * audio.high + 0.3 * audio.low) * m_settings.speedFactor;
    const double stream = (1.0 + 0.6 * audio.mid) * m_settings.streamSpeed;
    const float radius = float((1.0 + 0.5 * audio.low + 0.2 * audio.high) * m_settings.dotRadius);
    // The constant turns degrees into radians. The mid level adds a sway of up to 3 degrees times
    // that level.
    const double angle = 0.017453292519943295
        * (m_settings.gridAngleDegrees + std::sin(2.0 * time) * 3.0 * audio.mid);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // NaN spacing counts as too small.
    const float spacing = m_settings.spacing >= 10.0f ? m_settings.spacing : 10.0f;

    double columnWeight = 1.0;
    double rowWeight = 0.0;
    const double P = m_settings.phaseDuration;
    const double D = m_settings.transitionDuration;
    // One cycle is columns for P, a cross-fade for D, rows for P and a cross-fade back for D. With
    // P = 5 and D = 1 the cycle is 12, and t = 5.5 lies halfway through the first fade with both
    // weights at 0.5.
    const double cycle = 2.0 * (P + D);
    double t = std::fmod(time * speed, cycle);
    if (t < 0.0)
        t += cycle;
    // With both durations zero the cycle is zero and fmod yields not-a-number, so the columns are
    // shown. With only D at zero neither fade branch is reached, and nothing divides by D.
    if (std::isnan(t) || t < P) {
        columnWeight = 1.0;
        rowWeight = 0.0;
    } else if (t < P + D) {
        const double u = smooth((t - P) / D);
        columnWeight = 1.0 - u;
        rowWeight = u;
    } else if (t < 2.0 * P + D) {
        columnWeight = 0.0;
        rowWeight = 1.0;
    } else {
        const double u = smooth((t - (2.0 * P + D)) / D);
        columnWeight = u;
        rowWeight = 1.0 - u;
    }

    const double shift = time * stream * speed;
    const double soft = 0.7 + 0.2 * audio.low;
    const int primary[3] = {m_settings.primaryColor.red(), m_settings.primaryColor.green(),
                            m_settings.primaryColor.blue()};
    const int secondary[3] = {m_settings.secondaryColor.red(), m_settings.secondaryColor.green(),
                              m_settings.secondaryColor.blue()};

    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    {
        const int begin = 0;
        const int end = image.height();
        for (int y = begin; y < end; ++y) {
            auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
            const double dy = y - cy;
            for (int x = 0; x < width; ++x) {
                const double dx = x - cx;
                const double gx = dx * c - dy * s;
                const double gy = dy * c + dx * s;
                // A direction that barely counts is not searched. The 1e9 is not mixed in, because
                // the weights add up to 1 and the other direction then takes one of the
                // single-direction branches below.
                const double column =
                    columnWeight > 0.001 ? streamDistance(gx, gy, spacing, shift) : 1e9;
                // Rows are the same pattern with the two axes swapped.
                const double row = rowWeight > 0.001 ? streamDistance(gy, gx, spacing, shift) : 1e9;
                double distance;
                if (columnWeight >= 0.999)
                    distance = std::sqrt(column);
                else if (rowWeight >= 0.999)
                    distance = std::sqrt(row);
                else
                    distance = std::sqrt(column) * columnWeight + std::sqrt(row) * rowWeight;
                // The edge is softened over soft pixels to either side of the radius. With radius
                // 9 and soft 0.7 coverage falls from 1 at 8.3 to 0 at 9.7 and is a half at 9.
                const double a = bounded((distance - (radius - soft)) / (2.0 * soft), 0.0, 1.0);
                const double coverage = 1.0 - a * a * (3.0 - 2.0 * a);
                int channel[3];
                for (int k = 0; k < 3; ++k)
                    channel[k] = std::clamp(
                        toInt(secondary[k] + (primary[k] - secondary[k]) * coverage), 0, 255);
                line[x] = qRgb(channel[0], channel[1], channel[2]);
            }
        }
    }
    return image;
}

} // namespace oldpoints

// ---------------------------------------------------------------------------------------------
// The cellular web as it was drawn before: per pixel with the nine points looked up one by one.

namespace oldweb {

using namespace anim;

QImage render(const SpiderWebSettings &m_settings, QSize size, double rawTime, double scale,
             const AudioFrameData &rawAudio)
{
    Q_UNUSED(scale);
    QImage image = newFrame(size);
    image.fill(m_settings.cellColor);
    if (image.width() <= 0 || image.height() <= 0)
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);
    const double time = saneTime(rawTime);

    const int width = image.width();
    const int height = image.height();
    double T = time * (1.0 + 0.3 * audio.high + 0.2 * audio.low) * (m_settings.speedFactor * 1.2);
    if (!std::isfinite(T))
        T = 0.0;
    // Keeping wander within 0 to 1 holds each point inside its own cell, which the search of only
    // the nine surrounding cells depends on. A jitter of 1.4 gives 0.84.
    const double wander = bounded(0.6 * m_settings.jitter, 0.0, 1.0);
    // A size that is not a number fails the comparison and becomes 30 as well.
    const float minimumCell = m_settings.cellSize >= 30.0f ? m_settings.cellSize : 30.0f;
    const float cell = float((1.0 + 0.15 * audio.low) * minimumCell);
    const float inverse = 1.0f / cell;
    const float border = float((1.0 + 0.4 * audio.mid) * m_settings.borderWidth);
    const float cx = 0.5f * width;
    const float cy = 0.5f * height;

    const double ox = 0.137 * T;
    const double oy = 0.089 * T;
    // The drift is split into whole cells, which go into the hash, and a fraction, which moves the
    // pixels. When the fraction wraps, the whole part steps by one, so a point keeps its hash and
    // motion, and the float coordinates stay small at late times.
    const int ix = floorToInt(ox);
    const int iy = floorToInt(oy);
    const float fx = float(ox - std::floor(ox));
    const float fy = float(oy - std::floor(oy));

    // The margin of 2 covers the neighbour cells looked up at the border, with one to spare. For a
    // width of 640, cell 41 and no fraction, -7.8 floors to -8 and the grid starts at -10.
    const int minX = floorToInt((0.0f - cx) * inverse + fx) - 2;
    const int maxX = floorToInt((width - cx) * inverse + fx) + 2;
    const int minY = floorToInt((0.0f - cy) * inverse + fy) - 2;
    const int maxY = floorToInt((height - cy) * inverse + fy) + 2;
    const int columns = maxX - minX + 1;
    const int rows = maxY - minY + 1;

    std::vector<SpiderWebAnimation::CellPoint> points(size_t(columns) * size_t(rows));
    for (int k = minY; k <= maxY; ++k) {
        for (int i = minX; i <= maxX; ++i) {
            double h1, h2;
            // The sums are made unsigned, where overflow wraps round by definition, unlike signed
            // overflow.
            SpiderWebAnimation::hash2(int(quint32(i) + quint32(ix)), int(quint32(k) + quint32(iy)), h1, h2);
            const double rateX = 0.85 + 1.3 * h1;
            const double rateY = 0.85 + 1.3 * h2;
            points[size_t(columns) * size_t(k - minY) + size_t(i - minX)] = {
                float(0.5 + 0.5 * wander * std::sin(T * rateX + 6.28318530718 * h1)),
                float(0.5 + 0.5 * wander * std::cos(T * rateY + 6.28318530718 * h2))};
        }
    }

    const int edge[3] = {m_settings.edgeColor.red(), m_settings.edgeColor.green(),
                         m_settings.edgeColor.blue()};
    const int inside[3] = {m_settings.cellColor.red(), m_settings.cellColor.green(),
                           m_settings.cellColor.blue()};
    const float soft = 1.2f;

    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    {
        const int begin = 0;
        const int end = height;
        for (int y = begin; y < end; ++y) {
            auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
            const float gy = fy + (float(y) - cy) * inverse;
            const int cellY = floorToInt(gy);
            const float ly = gy - float(cellY);
            for (int x = 0; x < width; ++x) {
                const float gx = fx + (float(x) - cx) * inverse;
                const int cellX = floorToInt(gx);
                const float lx = gx - float(cellX);
                // Squared distances, in cell units, to the nearest and the second nearest point.
                float f1 = 1e9f;
                float f2 = 1e9f;
                for (int dy = -1; dy <= 1; ++dy) {
                    const int row = cellY + dy - minY;
                    if (row < 0 || row >= rows)
                        continue;
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int column = cellX + dx - minX;
                        if (column < 0 || column >= columns)
                            continue;
                        const SpiderWebAnimation::CellPoint &p = points[size_t(columns) * size_t(row) + size_t(column)];
                        // The stored position is relative to its own cell, so the cell offset is
                        // added and the pixel's place within its cell taken off.
                        const float ex = p.x + float(dx) - lx;
                        const float ey = p.y + float(dy) - ly;
                        const float d2 = ex * ex + ey * ey;
                        if (d2 < f1) {
                            // The former nearest must move down before it is overwritten, or the
                            // second distance would be lost.
                            f2 = f1;
                            f1 = d2;
                        } else if (d2 < f2) {
                            f2 = d2;
                        }
                    }
                }
                // The difference is zero where two points are equally near, which is the border
                // between cells, and the cell size turns it into pixels.
                const float e = cell * (std::sqrt(f2) - std::sqrt(f1));
                // With border 4 the ramp runs from 0.8 to 3.2 pixels: below it the edge colour is
                // pure, at 2 it is half mixed, above it only the cell colour is left.
                const float a = float(bounded((e - (border / 2.0f - soft)) / (2.0f * soft), 0, 1));
                const float s = a * a * (3.0f - 2.0f * a);
                int channel[3];
                for (int k = 0; k < 3; ++k)
                    channel[k] = std::clamp(toInt(edge[k] + (inside[k] - edge[k]) * s), 0, 255);
                line[x] = qRgb(channel[0], channel[1], channel[2]);
            }
        }
    }
    return image;
}

} // namespace oldweb

// ---------------------------------------------------------------------------------------------
// The glowing curve as it was drawn before: per pixel over the points of the neighbouring cells.

namespace oldcurve {

constexpr int kCells2 = 48;
constexpr int kPoints2 = 320;

void calcPhases(double t, double frequency, double &a, double &b, double &c)
{
    a = t * frequency;
    b = a * 1.618033988749895;
    c = a * 0.7548776662466927;
}

// The cell of a coordinate in -1..1 on a grid of n cells; out-of-range and not-a-number values
// fall into the border cells.
int cellIndex2(double v, int n)
{
    const double cell = 0.5 * n * (v + 1.0);
    // The negation catches values that are not a number, and both ends are tested before the
    // conversion, because casting a double that doesn't fit into int is undefined.
    if (!(cell > 0.0))
        return 0;
    return cell >= n - 1 ? n - 1 : int(cell);
}

int neighbourLayers2(int n)
{
    // The number of cells to search to each side. For 48 cells, 1.0954 / 0.0417 = 26.3 rounds up
    // to 27 and one more makes 28. Points farther off have a squared distance above 1.2, where the
    // exponential is about 3e-7.
    return std::clamp(int(std::ceil(1.0954451150103321 / (2.0 / n))) + 1, 2, n);
}

double glowFromMinD2(float d2, double k)
{
    // At distance zero and k = 1 the value 1.15 is cut to 1, so the line gets a flat bright core.
    // At a squared distance of 0.08 it has dropped to 0.42.
    return std::clamp(std::exp(-double(d2) / 0.08) * 1.15 * k, 0.0, 1.0);
}

struct Phases
{
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double gain = 1.0;
};

Phases phasesOf(const LissajousSettings &settings, double time, const AudioFrameData &audio)
{
    double phase = 0.0;
    Phases p;
    // Phase and gain are handed over as variables holding the neutral values 0 and 1, for the
    // audio modulation to adjust.
    kinetic::kineticAudioMod(audio, phase, p.gain);
    const double t = 0.6 * settings.speedFactor * time;
    calcPhases(t, settings.frequency, p.a, p.b, p.c);
    p.a += phase;
    p.b += 0.95 * phase;
    p.c += 0.88 * phase;
    return p;
}

// Computes the glow at the working size, from the distance to the nearest of 320 sampled curve
// points, and enlarges the result if the frame asked for is bigger.
QImage render(const LissajousSettings &m_settings, QSize size, double time, double scale,
             const AudioFrameData &audio)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    const Phases ph = phasesOf(m_settings, time, audio);

    // Each curve point with its grid cell. A pixel takes the nearest point among those whose
    // cell lies within the reach of its own cell on both axes; the points of a row's reach are
    // gathered once per row.
    struct CellPoint
    {
        LissajousAnimation::Point2D p;
        int column = 0;
        int row = 0;
    };
    std::vector<CellPoint> points(kPoints2);
    for (int i = 0; i < kPoints2; ++i) {
        // Stops one step short of a full turn, since the curve is closed and its end would repeat
        // the first point.
        const double s = 2.0 * M_PI * i / kPoints2;
        CellPoint &point = points[i];
        point.p = {std::sin(double(m_settings.ratioA) * s + ph.a),
                   std::sin(double(m_settings.ratioB) * s + ph.b)};
        point.column = cellIndex2(point.p.x, kCells2);
        point.row = cellIndex2(point.p.y, kCells2);
    }
    const int reach = neighbourLayers2(kCells2);
    const double k = ph.gain * double(m_settings.amplitude);

    const QSize working = LissajousAnimation::workingSize(size);
    const int w0 = working.width();
    const int h0 = working.height();
    QImage image(working, QImage::Format_ARGB32_Premultiplied);
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const kinetic::ShadeTable shade(m_settings.lowColor, m_settings.highColor);
    {
        const int begin = 0;
        const int end = h0;
        std::vector<CellPoint> near;
        near.reserve(points.size());
        for (int y = begin; y < end; ++y) {
            auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
            // Row 0 maps to -1 and the middle row to 0, the same -1 to 1 range as the curve points
            // and the cell grid.
            const double fy = (double(y) / h0 - 0.5) * 2.0;
            const int cy = cellIndex2(fy, kCells2);
            near.clear();
            for (const CellPoint &point : points)
                if (std::abs(point.row - cy) <= reach)
                    near.push_back(point);
            for (int x = 0; x < w0; ++x) {
                const double fx = (double(x) / w0 - 0.5) * 2.0;
                const int cx = cellIndex2(fx, kCells2);
                // With no point within reach this value remains, and the exponential turns it into
                // zero glow.
                float m = 1e9f;
                for (const CellPoint &point : near) {
                    if (std::abs(point.column - cx) > reach)
                        continue;
                    const double dx = fx - point.p.x;
                    const double dy = fy - point.p.y;
                    // std::min keeps m when the new distance is not a number, so points from a
                    // ratio that is not a number add no light. The order of the arguments matters
                    // for this.
                    m = std::min(m, float(dx * dx + dy * dy));
                }
                const int level = kinetic::levelOf(glowFromMinD2(m, k), scale);
                line[x] = shade[level];
            }
        }
    }
    if (working == size)
        return image;
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace oldcurve

// ---------------------------------------------------------------------------------------------

Pair vibrantNeon(const VibrantNeonSettings &settings)
{
    // Binds the current animation class and the former renderer to the same settings, so both
    // sides of a comparison always draw the same configuration. The four functions after this do
    // the same for their types.
    return pairOf<VibrantNeonAnimation>(settings, &oldneon::render);
}

Pair movingPoints(const MovingPointsSettings &settings)
{
    return pairOf<MovingPointsAnimation>(settings, &oldpoints::render);
}

Pair spiderWeb(const SpiderWebSettings &settings)
{
    return pairOf<SpiderWebAnimation>(settings, &oldweb::render);
}

Pair lissajous(const LissajousSettings &settings)
{
    return pairOf<LissajousAnimation>(settings, &oldcurve::render);
}

Pair hoop(const HoopSettings &settings)
{
    return pairOf<HoopAnimation>(settings, &oldhoop::render);
}

LissajousSettings brightCurve()
{
    LissajousSettings settings;
    settings.ratioA = 5.0f;
    settings.ratioB = 4.0f;
    // Tripled amplitude keeps the glow at full level out to a distance of about 0.31 when the gain
    // is 1, so broad saturated bands are compared as well as thin ones.
    settings.amplitude = 3.0f;
    settings.lowColor = QColor(0, 20, 60);
    settings.highColor = QColor(255, 230, 120);
    return settings;
}

SpiderWebSettings fineWeb()
{
    SpiderWebSettings settings;
    settings.cellSize = 41.0f;
    // Becomes a wander of 0.84, so the points swing through most of their cells and the borders
    // shift strongly.
    settings.jitter = 1.4;
    settings.edgeColor = QColor(250, 200, 40);
    settings.cellColor = QColor(20, 0, 60);
    return settings;
}

MovingPointsSettings colouredPoints()
{
    MovingPointsSettings settings;
    settings.primaryColor = QColor(255, 120, 20);
    settings.secondaryColor = QColor(10, 30, 90);
    settings.gridAngleDegrees = -37.0f;
    settings.spacing = 31.0f;
    settings.dotRadius = 9.0f;
    return settings;
}

} // namespace

// Three kinds of checks: whole animations against their former renderers, PlusStroker and
// ArcPainter alone against the QPainter calls they stand for, and settings at the limits of their
// types.
class TestPlusStrokerLookalike : public QObject
{
    Q_OBJECT

private slots:
    void looksAsBefore_data();
    void looksAsBefore();
    void comparisonTellsDifferentFrames();
    void strokerAddsAsQPainter_data();
    void strokerAddsAsQPainter();
    void strokerKeepsOrderAndSkipsNonFinitePoints();
    void extremeSettingsGiveAFrame();
    void arcsDrawAsQPainter_data();
    void arcsDrawAsQPainter();
    void hairlineHoopStaysWithQPainter();
};

void TestPlusStrokerLookalike::looksAsBefore_data()
{
    // Each entry has a name, a pair, its moments and, for the first neon only, an extra size. The
    // pairs get separate moments because their cycles differ.
    addPairRows({
        {"neon", vibrantNeon(VibrantNeonSettings()), {0.0, 3.7, 1000.0, 12345.6}, {kUltraHd}},
        {"neon turning", vibrantNeon(turningNeon()), {0.0, 3.7, 1000.0, 12345.6}},
        {"neon dense", vibrantNeon(denseNeon()), {0.0, 3.7, 1000.0, 12345.6}},
        // Columns, the cross-fade, rows and a late time.
        {"points", movingPoints(MovingPointsSettings()), {0.0, 4.0, 6.0, 12345.6}},
        {"points coloured", movingPoints(colouredPoints()), {1.2, 3.9, 7.7, 1000.0}},
        {"curve", lissajous(LissajousSettings()), {0.0, 3.7, 1000.0, 12345.6}},
        {"curve bright", lissajous(brightCurve()), {0.3, 9.1, 400.0, 7000.0}},
        {"web", spiderWeb(SpiderWebSettings()), {0.0, 3.7, 1000.0, 12345.6}},
        {"web fine", spiderWeb(fineWeb()), {0.5, 2.2, 77.0, 5000.0}},
        {"hoop", hoop(HoopSettings()), {0.0, 3.7, 1000.0, 12345.6}},
        {"hoop sparse", hoop(sparseHoop()), {0.2, 5.1, 333.0, 9000.0}},
    });
}

void TestPlusStrokerLookalike::looksAsBefore()
{
    pairLooksAsBefore();
}

// The comparison notices a picture that moved on.
void TestPlusStrokerLookalike::comparisonTellsDifferentFrames()
{
    const Pair points = movingPoints(MovingPointsSettings());
    const Pair neon = vibrantNeon(VibrantNeonSettings());
    const QSize size(640, 481);
    // The old renderer is asked for a moment 0.3 seconds later, so the pictures must count as
    // different. The last check uses equal times and must pass, which rules out a comparison that
    // rejects everything.
    QVERIFY(!looksAlike(likeness(points.now(size, 1.0, 1.0, {}), points.before(size, 1.3, 1.0, {}))));
    QVERIFY(!looksAlike(likeness(neon.now(size, 1.0, 1.0, {}), neon.before(size, 1.4, 1.0, {}))));
    QVERIFY(looksAlike(likeness(neon.now(size, 1.0, 1.0, {}), neon.before(size, 1.0, 1.0, {}))));
}

void TestPlusStrokerLookalike::strokerAddsAsQPainter_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QColor>("colour");
    const double widths[] = {1.2, 3.2, 6.4, 19.2};
    const double angles[] = {0.0, 17.0, 45.0, 80.0, 90.0, 200.0};
    for (const double width : widths) {
        for (const double degrees : angles) {
            QTest::addRow("width %g at %g degrees", width, degrees)
                    << width << degrees << QColor(40, 255, 120, 200);
        }
    }
    // Full white added to the ground exceeds 255 in every channel, so clipping is tested too.
    QTest::addRow("saturating white") << 6.4 << 30.0 << QColor(255, 255, 255, 255);
}

// A zigzag polyline with round caps and joins added onto a coloured ground: the stroker against
// QPainter's Plus composition with the same pen.
void TestPlusStrokerLookalike::strokerAddsAsQPainter()
{
    QFETCH(double, width);
    QFETCH(double, degrees);
    QFETCH(QColor, colour);

    const double a = degrees * M_PI / 180.0;
    std::vector<QPointF> points;
    for (int i = 0; i <= 6; ++i) {
        const double along = -150.0 + 50.0 * i;
        const double across = (i % 2) ? 12.0 : -12.0;
        // Turns the zigzag by the angle around (200.3, 150.7). The fractional centre keeps even
        // the upright and level lines off whole pixel positions.
        points.emplace_back(200.3 + along * std::cos(a) - across * std::sin(a),
                            150.7 + along * std::sin(a) + across * std::cos(a));
    }
    QImage expected(400, 300, QImage::Format_ARGB32_Premultiplied);
    expected.fill(QColor(60, 20, 90));
    // Taken before anything is drawn, so the last check can tell whether the stroker changed the
    // image.
    const QImage ground = expected.copy();
    QImage actual = expected.copy();
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setCompositionMode(QPainter::CompositionMode_Plus);
        QPainterPath path(points.front());
        for (size_t i = 1; i < points.size(); ++i)
            path.lineTo(points[i]);
        painter.strokePath(path, QPen(QBrush(colour), width, Qt::SolidLine, Qt::RoundCap,
                                      Qt::RoundJoin));
    }
    PlusStroker stroker(actual);
    // The stroker adds premultiplied channels, while QPen takes the plain colour and QPainter
    // multiplies in the alpha itself. The green of 255 at alpha 200 thus goes in as 200.
    stroker.stroke(points, width, PlusStroker::premultipliedOf(colour));

    // Only the pixels near the line tell anything: compare within its bounding box.
    const QRect near = QPolygonF(QVector<QPointF>(points.begin(), points.end()))
                               .boundingRect()
                               .toAlignedRect()
                               .adjusted(-12, -12, 12, 12)
                               .intersected(expected.rect());
    const Likeness l = likeness(actual.copy(near), expected.copy(near));
    const QByteArray figures = QByteArray("mean ") + QByteArray::number(l.meanDifference, 'f', 3)
            + ", within 12: " + QByteArray::number(100.0 * l.shareWithin12, 'f', 3) + " %";
    QVERIFY2(l.meanDifference <= 1.0 && l.shareWithin12 >= 0.99, figures.constData());
    QVERIFY(actual != ground); // something was drawn at all
}

// Strokes add one after another (saturation depends on the order, as with QPainter), and points
// that are not finite are left out of the line.
void TestPlusStrokerLookalike::strokerKeepsOrderAndSkipsNonFinitePoints()
{
    QImage image(40, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    PlusStroker stroker(image);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<QPointF> line{{2.0, 10.0}, {nan, 3.0}, {38.0, 10.0}};
    stroker.stroke(line, 4.0, qRgba(0, 0, 200, 200));
    // The pixel lies midway between the two finite points, so it is only lit if they are joined
    // across the one left out.
    QCOMPARE(QColor(image.pixel(20, 10)), QColor(0, 0, 200));
    stroker.stroke(line, 4.0, qRgba(0, 0, 200, 200));
    // 200 + 200 clips to 255; wrapping in eight bits would leave 144.
    QCOMPARE(QColor(image.pixel(20, 10)), QColor(0, 0, 255)); // saturated, not wrapped
    QCOMPARE(QColor(image.pixel(20, 1)), QColor(Qt::black));  // outside the pen
    // A single point draws nothing, as with QPainter.
    QImage dot(10, 10, QImage::Format_ARGB32_Premultiplied);
    dot.fill(Qt::black);
    // The same pen would cover this pixel if a lone point were given a round cap.
    PlusStroker(dot).stroke({QPointF(5, 5)}, 4.0, qRgba(255, 255, 255, 255));
    QCOMPARE(QColor(dot.pixel(5, 5)), QColor(Qt::black));
}

// Settings at their limits (not a number, endless, huge) still give a whole frame, quickly, and
// the same picture as before where that one was defined.
void TestPlusStrokerLookalike::extremeSettingsGiveAFrame()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const float nanF = std::numeric_limits<float>::quiet_NaN();
    const float infF = std::numeric_limits<float>::infinity();
    const QSize size(64, 48);
    std::vector<Pair> pairs;
    {
        MovingPointsSettings a;
        // Infinity passes the lower limit of 10 for the spacing, unlike a value that is not a
        // number, which falls back to 10.
        a.spacing = infF;
        MovingPointsSettings b;
        b.dotRadius = nanF;
        MovingPointsSettings c;
        c.spacing = 1e30f;
        c.streamSpeed = inf;
        pairs.push_back(movingPoints(a));
        pairs.push_back(movingPoints(b));
        pairs.push_back(movingPoints(c));
    }
    {
        SpiderWebSettings a;
        a.cellSize = infF;
        SpiderWebSettings b;
        b.cellSize = nanF;
        b.borderWidth = nanF;
        b.jitter = 1e9f;
        pairs.push_back(spiderWeb(a));
        pairs.push_back(spiderWeb(b));
    }
    {
        LissajousSettings a;
        a.ratioA = nanF;
        LissajousSettings b;
        b.ratioB = infF;
        b.amplitude = 1e30f;
        pairs.push_back(lissajous(a));
        pairs.push_back(lissajous(b));
    }
    {
        VibrantNeonSettings a;
        // In the old renderer no point projects with this focal length, so only the ground colour
        // remains and the new one has to match that.
        a.focalLength = nan;
        VibrantNeonSettings b;
        b.gridY = 1e12;
        // With a negative focal length only points more than 50 deep after rotation are projected.
        b.focalLength = -50.0;
        VibrantNeonSettings c;
        // All floor lines collapse to nearly one place, while the limit on their number bounds the
        // work.
        c.gridSpacing = 1e-9;
        c.rotationSpeedX = inf;
        pairs.push_back(vibrantNeon(a));
        pairs.push_back(vibrantNeon(b));
        pairs.push_back(vibrantNeon(c));
    }
    {
        HoopSettings a;
        a.lineWidth = nan;
        HoopSettings b;
        b.arcNumber = 100000;
        // Asks for far more arcs and glow passes than a frame can use, so the time they take
        // matters as much as the picture.
        b.glowPasses = 1000;
        b.glowSpread = 1e9;
        HoopSettings c;
        c.speedFactor = inf;
        c.startAngle = 1e300;
        pairs.push_back(hoop(a));
        pairs.push_back(hoop(b));
        pairs.push_back(hoop(c));
    }
    for (const Pair &pair : pairs) {
        // Time 0 multiplied by an infinite speed is not a number, while 1e9 makes it infinite, so
        // each setting meets both cases.
        for (const double time : {0.0, 1e9}) {
            const QImage now = pair.now(size, time, 1.0, levels(1.0, 1.0, 1.0));
            QCOMPARE(now.size(), size);
            const QImage before = pair.before(size, time, 1.0, levels(1.0, 1.0, 1.0));
            QVERIFY(looksAlike(likeness(now, before)));
        }
    }
}

void TestPlusStrokerLookalike::arcsDrawAsQPainter_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("span");
    QTest::addColumn<QColor>("colour");

    const QColor opaque(250, 180, 40);
    const QColor translucent(40, 200, 255, 90);
    QTest::newRow("thin, short") << 277.6 << 1.5 << -62.5 << 45.0 << opaque;
    // This row and the next lie one degree to either side of half a turn, where an arc changes
    // from the smaller to the larger part of its circle.
    QTest::newRow("line, half a turn") << 100.0 << 7.0 << 77.1 << 179.0 << opaque;
    QTest::newRow("line, over half") << 345.0 << 15.0 << -347.2 << 181.0 << translucent;
    QTest::newRow("wide glow, small ring") << 25.0 << 39.0 << 18.75 << 120.0 << translucent;
    // The round caps reach about 15 degrees past each end, leaving roughly 10 of the 40 degree gap
    // open between them.
    QTest::newRow("wide glow, long arc") << 60.0 << 31.0 << 48.6 << 320.0 << opaque;
    // Many whole turns plus 280.3 degrees; in sixteenths of a degree this still fits an int.
    QTest::newRow("late start") << 180.0 << 23.0 << 1.0e7 + 0.3 << 250.0 << translucent;
}

// One arc over a coloured ground, against QPainter's drawArc with a round-capped pen.
void TestPlusStrokerLookalike::arcsDrawAsQPainter()
{
    QFETCH(double, radius);
    QFETCH(double, width);
    QFETCH(double, start);
    QFETCH(double, span);
    QFETCH(QColor, colour);

    QImage before(640, 480, QImage::Format_ARGB32_Premultiplied);
    before.fill(QColor(30, 60, 20));
    QImage now = before.copy();
    const QRectF rect(320.3 - radius, 240.0 - radius, 2.0 * radius, 2.0 * radius);
    {
        QPainter painter(&before);
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPen pen(colour);
        pen.setWidthF(width);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        // drawArc takes whole sixteenths of a degree.
        painter.drawArc(rect, qRound(start * 16.0), qRound(span * 16.0));
    }
    // Uses the angles rounded exactly as for drawArc, so 77.1 becomes 1234 / 16 = 77.125 on both
    // sides and no difference comes from rounding.
    const ArcStroke stroke{rect, qRound(start * 16.0) / 16.0, qRound(span * 16.0) / 16.0,
                                    width, PlusStroker::premultipliedOf(colour)};
    // The painter takes only certain strokes, so acceptance is checked before one is handed over.
    QVERIFY(ArcPainter::accepts(stroke));
    const ArcPainter arcs({stroke}, now.width());
    // Two bands, as the row workers split a frame.
    arcs.paintRows(now.bits(), now.bytesPerLine(), 0, 200);
    // Begins at the row where the first band ended, as the end is exclusive. A shared row would
    // blend a translucent arc twice.
    arcs.paintRows(now.bits(), now.bytesPerLine(), 200, now.height());

    // Pixels more than 12 levels off: a few along the caps, where the outline's curves bend.
    int off = 0;
    for (int y = 0; y < now.height(); ++y) {
        for (int x = 0; x < now.width(); ++x) {
            const QRgb a = now.pixel(x, y), b = before.pixel(x, y);
            if (std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b))})
                > 12)
                ++off;
        }
    }
    // 80 of 307200 pixels is about 0.03 %, much stricter than the 0.5 % the general comparison
    // lets through.
    QVERIFY2(off <= 80, QByteArray::number(off).constData());
    QVERIFY(looksAlike(likeness(now, before)));
    // A separate blank ground shows that the arc left a mark, since a short thin one covers too
    // few pixels for the share alone to prove it.
    QImage ground(now.size(), now.format());
    ground.fill(QColor(30, 60, 20));
    QVERIFY2(now != ground, "the arc was drawn");
}

// Hairline pens and rings without a radius (tiny frames) are drawn by QPainter as before.
void TestPlusStrokerLookalike::hairlineHoopStaysWithQPainter()
{
    HoopSettings thin;
    thin.lineWidth = 0.4;
    // Without glow passes no wider pen is involved, only the hairline itself.
    thin.glowPasses = 0;
    const Pair thinPair = hoop(thin);
    const Pair plain = hoop(HoopSettings());
    for (const double time : {0.0, 2.5}) {
        // Both sides are expected to come from QPainter here, so the frames must be equal and not
        // merely alike.
        QCOMPARE(thinPair.now(QSize(320, 240), time, 1.0, {}),
                 thinPair.before(QSize(320, 240), time, 1.0, {}));
        QCOMPARE(plain.now(QSize(17, 9), time, 1.0, {}), plain.before(QSize(17, 9), time, 1.0, {}));
    }
}

QTEST_MAIN(TestPlusStrokerLookalike)
#include "test_plusstroker_lookalike.moc"
