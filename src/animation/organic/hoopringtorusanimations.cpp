/*
 * Renders three line-drawn animations: concentric glowing arcs, one circle that grows and starts
 * again, and a lit wireframe torus. Each renderFrame works out the whole picture from the
 * settings, the time and the audio levels and writes no member, so a given time needs no earlier
 * frame. The background goes down first and the strokes go over it in list order. The hoop and the
 * torus first collect their strokes and then hand them to batch painters, with QPainter as the
 * hoop's second route, while the ring draws straight through QPainter.
 */
#include "hoopringtorusanimations.h"

#include "animation/raster/gradientbackdrop.h"
#include "animation/raster/parallelrows.h"
#include "animation/raster/wirelines.h"
#include "animation/raster/arcpainter.h"
#include "animation/raster/plusstroker.h"
#include "core/core.h"
#include "organiccolor.h"

#include <QPainter>
#include <QRandomGenerator>

#include <cmath>
#include <optional>
#include <unordered_map>

namespace ilo {

using namespace organic;

namespace {

// Radians to sixteenths of a degree, truncated toward zero, kept in range.
int toSixteenths(double radians)
{
    // The clamp comes before the conversion so that a large angle still fits an int. For example
    // 0.7 radians is 40.107 degrees, or 641.7 sixteenths, which becomes 641.
    return toIntSafe(std::clamp(radians * 180.0 / M_PI * 16.0, -1.0e9, 1.0e9));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Hoop

HoopAnimation::HoopAnimation(const HoopSettings &settings)
    : m_settings(settings)
{
}

// Works in two stages: a list of passes in painting order, then a matching list of strokes that
// decides which painter draws each pass. Both lists share one index, so nothing may be inserted or
// sorted in only one of them.
QImage HoopAnimation::renderFrame(QSize size, double time, double scale,
                                  const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    const HoopSettings &s = m_settings;
    image.fill(withOpacity(s.secondaryColor, scale));
    const int w = image.width();
    const int h = image.height();
    // A count of zero or less leaves the plain background.
    const int n = std::min(s.arcNumber, kMaxArcs);
    if (w <= 0 || h <= 0 || n <= 0)
        return image;

    // Every arc's glow passes (widest first), then the arc itself.
    struct Pass {
        QRectF rect;
        int start16 = 0;
        int span16 = 0;
        double width = 0.0;
        QColor colour;
    };
    std::vector<Pass> passes;
    const QPointF centre(w / 2.0, h / 2.0);
    // Before the bass is added the radii run evenly from 25 to outer. A 400 × 300 frame gives
    // outer = 135, so 12 arcs lie (135 − 25) / 11 = 10 pixels apart. A single arc has no spacing,
    // and the test for it avoids a division by zero. When the shorter side is below 80 pixels the
    // step turns negative and later arcs get smaller radii.
    const double outer = std::min(w, h) / 2.0 - 15.0;
    const double step = n == 1 ? 0.0 : (outer - 25.0) / (n - 1);
    const double L = audio.low, M = audio.mid, Hh = audio.high;
    const double speed = (1.0 + 0.4 * Hh) * s.speedFactor;
    const double baseSpan = 3.0 + 0.5 * std::abs(speed);
    const double amplitude = (1.0 + 0.6 * M) * s.waveDepth;
    const int glowPasses = std::clamp(s.glowPasses, 0, kMaxGlowPasses);
    const double lineWidth = s.lineWidth + 2.0 * L;
    const double t = time;
    passes.reserve(size_t(n) * size_t(glowPasses + 1));
    for (int i = 0; i < n; ++i) {
        // Without configured colours the arcs share the hue circle evenly, so arc 3 of 12 gets hue
        // 90. Otherwise the list repeats when there are more arcs than colours.
        QColor colour = s.colors.isEmpty() ? QColor::fromHsv(i * 360 / n, 255, 255, 255)
                                           : s.colors[i % s.colors.size()];
        colour = withOpacity(colour, scale);
        // The bass moves outer arcs further than inner ones. At L = 1 with 12 arcs the innermost
        // moves 1.25 pixels and the outermost 15, which uses up the margin left by outer.
        const double r = 25.0 + i * step + (double(i + 1) / n) * 15.0 * L;
        const double p = s.phaseOffset * i;
        double span = std::sin(t * speed + p) * amplitude + baseSpan;
        // std::clamp would pass not-a-number through, hence the separate test. The upper limit
        // keeps at least 0.7 radians, about 40 degrees, out of the arc's span, so it never becomes
        // a full circle.
        span = std::isnan(span) ? 0.7 : std::clamp(span, 0.7, 2.0 * M_PI - 0.7);
        const double start = s.startAngle + p + 0.8 * t * speed;
        const int start16 = toSixteenths(start);
        const int span16 = toSixteenths(span);
        const QRectF rect(centre.x() - r, centre.y() - r, 2.0 * r, 2.0 * r);
        for (int k = glowPasses; k >= 1; --k) {
            QColor glow = colour;
            // The widest pass is the faintest. With three glow passes and scale 1 the alphas are
            // 0.054, 0.096 and 0.138 for k = 3, 2 and 1, and they build up towards the line. This
            // alpha replaces the one already in the colour.
            const double alpha = 0.18 * (1.0 - 0.7 * k / glowPasses) * scale;
            glow.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
            passes.push_back({rect, start16, span16,
                              std::max(0.0, lineWidth + s.glowSpread * k), glow});
        }
        passes.push_back({rect, start16, span16, std::max(0.0, lineWidth), colour});
    }

    std::vector<ArcStroke> strokes;
    strokes.reserve(passes.size());
    for (const Pass &pass : passes) {
        // The angles go back to degrees from the truncated sixteenths, not from the radians, so
        // the arc painter gets the same angles as drawArc.
        strokes.push_back({pass.rect, pass.start16 / 16.0, pass.span16 / 16.0, pass.width,
                           PlusStroker::premultipliedOf(pass.colour)});
    }
    // Pens wider than a device pixel on arcs of positive radius are drawn by the arc painter,
    // row bands side by side. When any other pass is a hairline or a degenerate ring, every pass
    // goes through one QPainter, as before: hairlines come out differently when a painter is
    // clipped to a band, and tiny frames stay QPainter's pixel for pixel. Glows about as wide as
    // the innermost rings (many glow passes) are the one other kind: those passes alone are drawn
    // by one QPainter over the whole picture, in order between the runs of the arc painter.
    const auto wideOnSmallRing = [](const ArcStroke &stroke) {
        // Asks whether the stroke would be accepted if its pen were no wider than the radius,
        // which singles out strokes refused for their width alone. The real width must also stay
        // below four radii, so a ring of radius 25 qualifies only with a pen under 100.
        ArcStroke narrower = stroke;
        const double radius = stroke.rect.width() / 2.0;
        narrower.width = std::min(stroke.width, radius);
        return ArcPainter::accepts(narrower) && stroke.width < 4.0 * radius;
    };
    // One stroke that fits neither case makes this false, and the loop below then sends the whole
    // frame through QPainter.
    const bool mixed = std::all_of(strokes.begin(), strokes.end(), [&](const ArcStroke &stroke) {
        return ArcPainter::accepts(stroke) || wideOnSmallRing(stroke);
    });
    ArcBatch batch(image, strokes.size());
    std::optional<QPainter> painter;
    for (size_t i = 0; i < passes.size(); ++i) {
        const Pass &pass = passes[i];
        if (mixed && ArcPainter::accepts(strokes[i])) {
            batch.add(strokes[i]);
            continue;
        }
        // Arcs still waiting in the batch belong underneath this pass, so they must reach the
        // image before QPainter draws. Without the flush, later passes would end up below earlier
        // ones.
        batch.flush();
        if (!painter) {
            // Created at the first pass that needs it and kept for the rest, so a frame drawn
            // wholly by the arc painter opens no QPainter here.
            painter.emplace(&image);
            painter->setRenderHint(QPainter::Antialiasing, true);
        }
        QPen pen(pass.colour);
        pen.setWidthF(pass.width);
        pen.setCapStyle(Qt::RoundCap);
        painter->setPen(pen);
        painter->drawArc(pass.rect, pass.start16, pass.span16);
    }
    // Draws the arcs queued since the last QPainter pass.
    batch.flush();
    return image;
}

// ---------------------------------------------------------------------------------------------
// Ring

RingAnimation::RingAnimation(const RingSettings &settings)
    : m_settings(settings)
{
}

QImage RingAnimation::renderFrame(QSize size, double time, double scale,
                                  const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    const RingSettings &s = m_settings;
    // The background is filled as configured; scale only affects the ring, unlike the hoop, whose
    // background takes it too.
    image.fill(s.bgColor);
    const int w = image.width();
    const int h = image.height();
    if (w <= 0 || h <= 0)
        return image;

    // Half the diagonal, so the circle grows until it reaches the corners before it starts again.
    const double maxRadius = std::hypot(w / 2.0, h / 2.0);
    const double v = s.speedFactor * s.expansionSpeed * 60.0;
    const double travel = time * v;
    const double r = fmodSafe(travel, maxRadius) + 20.0 * audio.low;
    // Counts completed expansions, using the same distance that wraps the radius. In an 800 × 600
    // frame maxRadius is 500, so a travel of 1250 gives radius 250 in cycle 2. The bass is added
    // after the wrap and cannot change the cycle.
    const int cycle = toIntSafe(std::floor(travel / maxRadius));

    QColor colour = s.ringColor;
    if (s.randomColor) {
        // Seeding from the cycle keeps one hue for a whole expansion and gives the same hue
        // whenever that moment is rendered again, with nothing stored between frames.
        QRandomGenerator generator(quint32(cycle) * 777u);
        colour = QColor::fromHsv(int(generator.bounded(360)), 220, 255, 255);
    }
    if (audio.mid > 0.05 || audio.high > 0.1) {
        int hue, sat, val, alpha;
        colour.getHsv(&hue, &sat, &val, &alpha);
        if (audio.mid > 0.05)
            sat = std::clamp(sat - toIntSafe(100.0 * audio.mid), 0, 255);
        if (audio.high > 0.1)
            colour = colour.lighter(100 + lightenAmount(150.0, audio.high));
        else
            colour.setHsv(hue, sat, val, alpha);
    }
    colour = withAlphaF(colour, scale);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(colour);
    pen.setWidthF(std::max(0.0, (1.0 + 0.5 * audio.low) * s.ringWidth));
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A circle of radius 1 or less is left out, so a new expansion can begin with the bare
    // background.
    if (r > 1.0)
        painter.drawEllipse(QPointF(w / 2.0, h / 2.0), r, r);
    return image;
}

// ---------------------------------------------------------------------------------------------
// Torus

TorusAnimation::TorusAnimation(const TorusSettings &settings)
    : m_settings(settings)
{
}

// Builds the torus as a grid of points, rotates and projects them, then colours the cells by their
// lighting and paints all lines in one go at the end.
QImage TorusAnimation::renderFrame(QSize size, double time, double scale,
                                   const AudioFrameData &audio)
{
    const TorusSettings &s = m_settings;
    const QSize frameSize = size.expandedTo(QSize(0, 0));
    QImage image = linearGradientBackdrop(
            frameSize, QPointF(0, 0),
            QPointF(std::max(0, frameSize.width() - 1), std::max(0, frameSize.height() - 1)),
            s.bgColor1, s.bgColor2);
    if (image.isNull())
        return newFrame(size);
    const int w = image.width();
    const int h = image.height();
    const double L = audio.low, M = audio.mid, Hh = audio.high;

    const double T = s.animationSpeed * time;
    // The divisors 2, 3, 4 and 5 give the movements different periods, so the combined motion of
    // size, tilt and camera repeats only after T has advanced by 120π.
    const double R = s.baseMajorRadius + s.majorRadiusAmplitude * std::sin(T / 2.0);
    const double rho = (s.baseTubeRadius + s.tubeRadiusAmplitude * std::cos(T / 3.0)) * (1.0 + 0.8 * L);
    const double ax = s.dynamicAngleXFactor * std::sin(T / 2.0);
    const double ay = s.dynamicAngleYFactor * std::cos(T / 3.0);
    const double az = s.dynamicAngleZFactor * std::sin(T / 4.0);
    const double D = s.baseCameraDistance + s.cameraDistanceAmplitude * std::sin(T / 5.0);
    const double hue = timeHue(time);
    const double lightAngle = s.lightAngleSpeed * T * (1.0 + 4.0 * Hh);
    // The fixed z of 0.5 keeps the light on one side while it circles, and means the vector is
    // never zero when normalised.
    const QVector3D light =
            QVector3D(float(std::cos(lightAngle)), float(std::sin(lightAngle)), 0.5f).normalized();

    float k = float(h) / 400.0f;
    if (!(k > 0.0f))
        k = 1.0f;
    // The settings are sized for a frame 400 pixels high: at 800 pixels the torus is drawn twice
    // as large, and full bass raises that to 2.6.
    const double viewScale = k * (1.0 + 0.3 * L);
    QTransform transform;
    transform.translate(w / 2.0, h / 2.0);
    transform.scale(viewScale, viewScale);
    const double penWidth = std::max(1.0, (1.0 + 0.5 * L) * s.penWidth);

    // Two lines from each cell's corner, around the ring and around the tube, in the cells' order.
    WireLines lines;
    const int uSteps = std::min(s.uSteps, kMaxSteps);
    const int vSteps = std::min(s.vSteps, kMaxSteps);
    if (uSteps > 0 && vSteps > 0) {
        lines.reserve(size_t(uSteps) * size_t(vSteps));
        const double du = 2.0 * M_PI / uSteps;
        const double dv = 2.0 * M_PI / vSteps;
        const float fR = float(R), fRho = float(rho);
        // The usual torus formula: u runs around the ring and v around the tube, so u = v = 0
        // gives the outermost point (R + rho, 0, 0).
        auto surface = [&](double u, double v) {
            const float ring = fR + fRho * std::cos(float(v));
            return QVector3D(ring * std::cos(float(u)), ring * std::sin(float(u)),
                             fRho * std::sin(float(v)));
        };
        // Perspective with the viewer at distance D. A point with z = 100 at D = 400 is shrunk to
        // 0.8 of its size. Points level with the viewer or behind are refused, which also rules
        // out a division by zero.
        auto project = [&](const QVector3D &p, QPointF &out) {
            if (D + p.z() <= 0.0)
                return false;
            const double f = D / (D + p.z());
            out = QPointF(s.projectionScale * p.x() * f, s.projectionScale * p.y() * f);
            return true;
        };
        const QColor c1 = s.lineColor1, c2 = s.lineColor2;
        const int highAmount = lightenAmount(100.0, Hh);

        // Every grid point rotated and projected once (the cell's far corners are its
        // neighbours' near ones).
        const FrameRotation rotate(ax, ay, az);
        struct Vertex {
            QVector3D q;
            QPointF p;
            bool seen = false;
        };
        const size_t rows = size_t(vSteps) + 1;
        // One extra row and column repeat the starting angle at 2π, so a cell reaches its far
        // corners with i + 1 and j + 1 and no wrapping. Steps of 3 and 4 give 4 × 5 = 20 points,
        // stored at i × 5 + j.
        std::vector<Vertex> grid(size_t(uSteps + 1) * rows);
        for (int i = 0; i <= uSteps; ++i) {
            const double u = i * du;
            for (int j = 0; j <= vSteps; ++j) {
                Vertex &v = grid[size_t(i) * rows + size_t(j)];
                v.q = rotate(surface(u, j * dv));
                v.seen = project(v.q, v.p);
            }
        }

        // The audio reactions depend on the mixed colour alone.
        struct Adjusted {
            QColor colour;
            QRgb premultiplied;
        };
        // Lives for one frame only, because the audio levels, the hue and scale also shape the
        // stored colours.
        std::unordered_map<QRgb, Adjusted> adjusted;

        for (int i = 0; i < uSteps; ++i) {
            const double ua = i * du;
            const QVector3D tubeCentre(float(R * std::cos(ua)), float(R * std::sin(ua)), 0.0f);
            for (int j = 0; j < vSteps; ++j) {
                const Vertex &a = grid[size_t(i) * rows + size_t(j)];
                const Vertex &b = grid[size_t(i + 1) * rows + size_t(j)];
                const Vertex &c = grid[size_t(i) * rows + size_t(j + 1)];
                // Only the three corners that the two lines touch have to be visible; the opposite
                // corner belongs to lines of neighbouring cells.
                if (!a.seen || !b.seen || !c.seen)
                    continue;
                const QVector3D normal = (a.q - tubeCentre).normalized();
                const float intensity = std::max(0.0f, QVector3D::dotProduct(normal, light));
                const float tt = std::clamp(intensity, 0.0f, 1.0f);
                // Intensity 0 gives lineColor2 and 1 gives lineColor1; a channel going from 40 to
                // 200 is 120 at one half.
                auto channel = [tt](int low, int high) {
                    return int(float(low) + tt * float(high - low));
                };
                const QRgb mixed = qRgb(channel(c2.red(), c1.red()), channel(c2.green(), c1.green()),
                                        channel(c2.blue(), c1.blue()));
                auto found = adjusted.find(mixed);
                if (found == adjusted.end()) {
                    QColor colour = QColor::fromRgb(mixed);
                    colour = applyMidHue(colour, M, hue);
                    colour = applyHighLight(colour, Hh, highAmount);
                    colour = withAlphaF(colour, scale);
                    found = adjusted.emplace(mixed, Adjusted{colour, qPremultiply(colour.rgba64()).toArgb32()})
                                    .first;
                }
                lines.addCell(a.p, b.p, c.p, found->second.colour, found->second.premultiplied);
            }
        }
    }
    // The points were kept in torus units around the origin; the transform centres and scales them
    // here. With no steps the list is empty and the backdrop is the picture.
    lines.paint(image, transform, penWidth);
    return image;
}

} // namespace ilo
