/*
 * Paints one picture per call from the time, the audio levels and a settings copy, keeping nothing
 * between frames. The blob sets vertices round a circle, moves each in or out with sine waves,
 * joins them into a smooth closed outline, fills that with a radial gradient and then strokes its
 * rim. flattenedOutline() and sharpCorners() decide whether PlusStroker or QPainter draws the rim.
 * The colour flow has no shape: time and levels give one hue, saturation and value, laid over the
 * picture flat or as a diagonal gradient.
 */
#include "softareaanimations.h"

#include "audiocommon.h"

#include "animation/raster/cubicflatten.h"
#include "animation/raster/plusstroker.h"
#include "animation/seededrandom.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace ilo::audio;

namespace {

// The outline's lines and curves as a polyline, the curves flattened as the raster engine
// flattens them.
std::vector<QPointF> flattenedOutline(const QPainterPath &path)
{
    std::vector<QPointF> points;
    QPointF last;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // A cubic takes three path elements: the first control point, the second and the end
        // point. All three are read here, so the index skips two more, or control points would be
        // added as corners.
        if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPointF c2 = path.elementAt(i + 1);
            const QPointF end = path.elementAt(i + 2);
            if (points.empty())
                points.push_back(last);
            ilo::flattenCubic(last, e, c2, end, 1.0, points);
            last = end;
            i += 2;
        } else {
            last = e;
            points.push_back(last);
        }
    }
    return points;
}

// Corners of the blob's flattened outline turning by more than 40 degrees that its own rim
// stroke may have.
constexpr int kFewSharpCorners = 16;

// How many corners of the closed polyline, the seam included, turn by more than `degrees`.
int sharpCorners(const std::vector<QPointF> &points, double degrees)
{
    // Comparing the dot product with the cosine times both lengths avoids an arc cosine and a
    // division. At 40 degrees the bound is about 0.766: a turn of 30 degrees gives 0.866 and is
    // not counted, a right angle gives 0 and is.
    const double least = std::cos(degrees * M_PI / 180.0);
    QPointF previous;
    QPointF first;
    bool started = false;
    int count = 0;
    const auto sharp = [&](const QPointF &direction) {
        const double lengths = std::hypot(previous.x(), previous.y())
            * std::hypot(direction.x(), direction.y());
        return QPointF::dotProduct(previous, direction) < least * lengths;
    };
    for (size_t i = 1; i < points.size(); ++i) {
        const QPointF direction = points[i] - points[i - 1];
        if (direction.isNull())
            continue;
        if (!started)
            first = direction;
        else if (sharp(direction))
            ++count;
        previous = direction;
        started = true;
    }
    // After the loop `previous` holds the last segment, so this tests the turn where the outline
    // meets its own start. With no segment of any length the count is 0.
    return started && sharp(first) ? count + 1 : count;
}

} // namespace

AudioBlobAnimation::AudioBlobAnimation(const ilo::AudioBlobSettings &settings)
    : m_settings(settings)
{
}

QImage AudioBlobAnimation::renderFrame(QSize size, double time, double scale,
                                       const AudioFrameData &audio)
{
    QImage image = backgroundFrame(size, m_settings.bgColor, scale);
    if (image.isNull())
        return image;

    const double w = image.width();
    const double h = image.height();
    const QPointF centre(w / 2.0, h / 2.0);
    const double T = time * m_settings.speedFactor;
    const double L = 45.0 * audio.low;
    const double M = 25.0 * audio.mid;
    const double H = 15.0 * audio.high;
    const double u = unitScale(image.size());
    const double opacity = clampReal(scale, 0.0, 1.0);

    const double phase = 0.01 * L + 3.0 * T;
    const double R0 = 0.3 * std::min(w, h);
    const double swell = 2.0 * L * u;
    const int n = boundedCount(m_settings.detailLevel, 3);
    const double f = 3.0 + 0.1 * M;

    QList<QPointF> vertices;
    vertices.reserve(n);
    std::vector<quint32> seeds(static_cast<size_t>(n));
    // Each seed depends on the vertex index alone, so a vertex draws the same jitter in every
    // frame and the outline ripples instead of jumping at random.
    for (int i = 0; i < n; ++i)
        seeds[size_t(i)] = seedOf(qint64(i) * 1024);
    std::vector<ilo::SeededRandom> draws = ilo::SeededRandom::of(seeds);
    for (int i = 0; i < n; ++i) {
        const double theta = 2.0 * M_PI * i / n;
        const double jitter = 5.0 * draws[size_t(i)].generateDouble();
        // Neighbouring vertices get opposite shares of the treble, which roughens the rim. With
        // low at 0 and high at 1, even vertices get 37.5 units and odd ones 22.5.
        const double side = i % 2 == 0 ? 1.0 : -1.0;
        const double a = (2.0 * L + 30.0 + 0.5 * H * side) * u;
        const double r = R0 + swell
            + m_settings.surfaceTension
                * (std::sin(theta * f + phase + jitter) + std::cos(0.5 * f * theta - 1.5 * phase))
                * a;
        vertices.append(QPointF(centre.x() + r * std::cos(theta), centre.y() + r * std::sin(theta)));
    }
    if (!std::all_of(vertices.cbegin(), vertices.cend(), finitePoint))
        return image;
    const QPainterPath outline = smoothClosedOutline(vertices);

    const QColor body = H > 10.0 ? m_settings.blobColor.lighter(130) : m_settings.blobColor;
    // The gradient reaches past the resting radius: with R0 at 120 it ends at 180 and the 0.7 stop
    // falls at 126, so a swollen blob still darkens towards its edge.
    QRadialGradient gradient(centre, 1.5 * R0);
    gradient.setColorAt(0.0, withAlpha(Qt::white, opacity));
    gradient.setColorAt(0.3, alphaTimes(body, opacity));
    gradient.setColorAt(0.7, alphaTimes(body.darker(150), opacity));
    gradient.setColorAt(1.0, alphaTimes(body.darker(300), opacity));
    {
        // The block ends this painter before PlusStroker writes to the same image; the fallback
        // below opens a new one.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawPath(outline);
    }

    // The rim stroked straight into the pixels along the flattened outline, which closes where
    // it starts. Where the outline bends tighter than the pen is wide, QPainter's offset curves
    // and bevels stray from the stroke's round outline by some pixels: a few such places pass
    // unseen, an outline full of them (high detail and tension) QPainter draws, as it does a
    // hairline rim and an outline reaching far beyond the picture.
    const QColor rimColour = alphaTimes(QColor(255, 255, 255, 150), opacity);
    const double rimWidth = std::max(1.0, 3.0 * u);
    const QRectF near = QRectF(0.0, 0.0, w, h).adjusted(-w, -h, w, h);
    if (rimWidth > 1.0 && std::isfinite(rimWidth) && near.contains(outline.controlPointRect())) {
        const std::vector<QPointF> line = flattenedOutline(outline);
        if (sharpCorners(line, 40.0) <= kFewSharpCorners) {
            ilo::PlusStroker stroker(image);
            stroker.strokeSourceOver(line, rimWidth,
                                     ilo::PlusStroker::premultipliedOf(rimColour));
            return image;
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen rim(rimColour);
    rim.setWidthF(rimWidth);
    painter.setPen(rim);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    return image;
}

ChromaflowAnimation::ChromaflowAnimation(const ilo::ChromaflowSettings &settings)
    : m_settings(settings)
{
}

QImage ChromaflowAnimation::renderFrame(QSize size, double time, double scale,
                                        const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    if (image.width() < 1 || image.height() < 1)
        return image;

    const double T = time * m_settings.speedFactor;
    const double lo = audio.low;
    const double mi = audio.mid;
    const double opacity = clampReal(scale, 0.0, 1.0);

    int hue;
    int s;
    int v;
    if (m_settings.useFixedColor) {
        // This branch leaves fixedColor unread: the hue travels round the circle with time and
        // mid. At T = 3 and mid = 1 it is 60. The remainder has the sign of T, so a negative one
        // is lifted by 360.
        double g = safeFmod(10.0 * T + 30.0 * mi, 360.0);
        if (g < 0.0)
            g += 360.0;
        hue = toInt(g);
        s = smallInt(75.0 * mi) + 180;
        v = smallInt(195.0 * lo) + 60;
    } else {
        // Here the hue swings up to 10 degrees either side of fixedColor's. The sine of an
        // infinite time is not a number, so the swing is 0 then.
        const double swing = std::isfinite(T) ? 10.0 * std::sin(5.0 * T) : 0.0;
        hue = wrapHue(hueOrZero(m_settings.fixedColor) % 360 + toInt(swing) % 360
                      + smallInt(10.0 * mi) % 360);
        s = m_settings.fixedColor.hsvSaturation();
        v = smallInt(175.0 * lo) + 80;
    }
    const QColor main = withAlpha(hsv(hue, s, v), opacity);

    QPainter painter(&image);
    if (m_settings.useGradient) {
        // The far corner is 25 or 10 degrees further in hue, more saturated and at half the value,
        // so the gradient darkens from top left to bottom right.
        const int k = m_settings.useFixedColor ? 25 : 10;
        QLinearGradient gradient(0.0, 0.0, image.width(), image.height());
        gradient.setColorAt(0.0, main);
        gradient.setColorAt(1.0, withAlpha(hsv(hue + k, s + 20, v / 2), opacity));
        painter.fillRect(image.rect(), gradient);
    } else {
        painter.fillRect(image.rect(), main);
    }
    return image;
}
