// The neon landscape against the drawing it had before its strokes lost their straight-through
// points and the sun's fills went over runs of pixels, kept here as the reference: a viewer must
// not tell them apart. Per frame the mean absolute difference per channel stays within 2 levels
// and at least 99.5 % of the pixels are within 12 levels on every channel, at three sizes, several
// times, with and without audio levels. The fill by runs is also checked against the fill pixel
// by pixel.

#include <QTest>

#include "animation/raster/areafill.h"
#include "animation/raster/hairline.h"
#include "animation/raster/glowstroker.h"
#include "animation/organic/organiccolor.h"
#include "animation/raster/plusstroker.h"
#include "animation/organic/vibrantneonanimation.h"
#include "core/core.h"
#include "lookalike.h"
#include "typesettings.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <optional>
#include <vector>

using namespace ilo;

namespace {

using namespace lookalike;
using namespace typesettings;

AudioFrameData levels(int index)
{
    AudioFrameData audio;
    if (index == 1) {
        audio.low = 0.4;
        audio.mid = 0.3;
        audio.high = 0.2;
    } else if (index == 2) {
        audio.low = 1.0;
        audio.mid = 0.9;
        audio.high = 1.0;
    }
    return audio;
}

// ---------------------------------------------------------------------------------------------
// The neon landscape as it was drawn before: every polyline point stroked, the sun's gradient
// filled pixel by pixel.

namespace formerneon {

using namespace organic;

int wrapHue(int hue)
{
    hue %= 360;
    return hue < 0 ? hue + 360 : hue;
}

struct Scene {
    double focal;
    double ax, ay, az;

    // Rotated and projected; false when the point lies at or behind the eye.
    bool project(const QVector3D &point, QPointF &out) const
    {
        const QVector3D p = Core::rotatePoint(point, ax, ay, az);
        if (focal + p.z() <= 1e-6)
            return false;
        const double k = focal / (focal + p.z());
        out = QPointF(p.x() * k, p.y() * k);
        return std::isfinite(out.x()) && std::isfinite(out.y());
    }

    // The projected points that lie in front of the eye, in scene units.
    void polyline(const std::vector<QVector3D> &points, std::vector<QPointF> &out) const
    {
        out.clear();
        for (const QVector3D &point : points) {
            QPointF p;
            if (project(point, p))
                out.push_back(p);
        }
    }
};

// Where the scene's units land on the picture: centred, scaled to its width.
struct View {
    double cx, cy, scale;

    void toDevice(const std::vector<QPointF> &scene, std::vector<QPointF> &device) const
    {
        device.clear();
        for (const QPointF &p : scene)
            device.emplace_back(cx + scale * p.x(), cy + scale * p.y());
    }
};

// The sun's gradient and the device rectangle outside of which it is fully transparent.
struct SunFill {
    QRect box;
    QImage gradient; // the gradient's own pixels over the box, as the painter fetches them
    QImage tripled;  // three times the gradient, saturated
    double margin;   // a path farther than this from the box neither fills nor strokes it

    // Whether some part of the device polyline (closed, as a fill closes it) comes within the
    // margin of the box.
    bool reaches(const std::vector<QPointF> &device) const
    {
        const QRectF near = QRectF(box).adjusted(-margin, -margin, margin, margin);
        for (size_t i = 0; i < device.size(); ++i) {
            const QPointF a = device[i];
            const QPointF b = device[(i + 1) % device.size()];
            if (QRectF(a, b).normalized().adjusted(-0.5, -0.5, 0.5, 0.5).intersects(near)
                && crosses(a, b, near))
                return true;
        }
        return false;
    }

    // Whether the box's centre lies inside the closed polyline (odd-even, as a path fills).
    bool encloses(const std::vector<QPointF> &device) const
    {
        const QPointF c = QRectF(box).center();
        bool inside = false;
        for (size_t i = 0, j = device.size() - 1; i < device.size(); j = i++) {
            const QPointF &a = device[i];
            const QPointF &b = device[j];
            if ((a.y() > c.y()) != (b.y() > c.y())
                && c.x() < (b.x() - a.x()) * (c.y() - a.y()) / (b.y() - a.y()) + a.x())
                inside = !inside;
        }
        return inside;
    }

    // The pixels of the box within the picture, for an AreaFill clipped to the box.
    QImage view(uchar *bits, qsizetype stride) const
    {
        return QImage(bits + box.y() * stride + 4 * box.x(), box.width(), box.height(), stride,
                      QImage::Format_ARGB32_Premultiplied);
    }

    // `times` fills with the gradient of the shape begun in `area` (box coordinates), one after
    // another, added with Qt's Plus arithmetic.
    void fill(AreaFill &area, int times) const
    {
        area.blendEach([this, times](quint32 &pixel, int x, int y, int coverage) {
            if (times == 3 && coverage == 255) {
                // The three saturating sums are one.
                pixel = AreaFill::plusSaturated(
                        pixel, reinterpret_cast<const quint32 *>(tripled.constScanLine(y))[x]);
                return;
            }
            const quint32 g = reinterpret_cast<const quint32 *>(gradient.constScanLine(y))[x];
            for (int i = 0; i < times; ++i)
                pixel = AreaFill::plusPixel(pixel, g, coverage);
        });
    }

    // The gradient added three times over the whole box (saturating), as three fills of a
    // path around it.
    void addThriceOver(uchar *bits, qsizetype stride) const
    {
        for (int y = 0; y < box.height(); ++y) {
            uchar *d = bits + (box.y() + y) * stride + 4 * box.x();
            const uchar *g = tripled.constScanLine(y);
            for (int i = 0; i < 4 * box.width(); ++i)
                d[i] = uchar(std::min(255, d[i] + g[i]));
        }
    }

private:
    // Segment a-b against a rectangle (Liang-Barsky).
    static bool crosses(QPointF a, QPointF b, const QRectF &r)
    {
        double t0 = 0.0, t1 = 1.0;
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(),
                             r.bottom() - a.y()};
        for (int i = 0; i < 4; ++i) {
            if (p[i] == 0.0) {
                if (q[i] < 0.0)
                    return false;
                continue;
            }
            const double t = q[i] / p[i];
            if (p[i] < 0.0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
            if (t0 > t1)
                return false;
        }
        return true;
    }
};

// Whether the closed polyline encloses no area: every point lies within a hundredth of a device
// pixel of the line through its two farthest-apart ends. A straight line in the scene projects to
// a straight line, so the grid's paths fill nothing, and the fill of the sun's gradient is
// left out for them.
bool encloseNoArea(const std::vector<QPointF> &device)
{
    if (device.size() < 3)
        return true;
    const QPointF a = device.front();
    QPointF far = a;
    double farthest = 0.0;
    for (const QPointF &p : device) {
        const double d = QPointF::dotProduct(p - a, p - a);
        if (d > farthest) {
            farthest = d;
            far = p;
        }
    }
    if (!(farthest > 0.0))
        return true;
    const QPointF dir = (far - a) / std::sqrt(farthest);
    for (const QPointF &p : device) {
        const QPointF v = p - a;
        if (std::abs(v.x() * dir.y() - v.y() * dir.x()) > 0.01)
            return false;
    }
    return true;
}

// Everything one glowing line needs to be drawn: the painter for hairlines, the stroker for the
// wider pens and the coverage of the path that the sun's gradient fills.
struct Canvas {
    uchar *bits; // the picture's pixels, taken before the painter started
    qsizetype stride;
    QPainter &painter;
    PlusStroker &stroker;
    const View &view;
    const SunFill *sun;
    AreaFill *sunArea; // over the sun's box
    std::vector<QPointF> device;
};

// Three strokes of decreasing width and increasing opacity give the glow, added onto the
// picture. With a sun, the path is also filled with its gradient once per stroke (only inside
// the sun's box does that gradient add anything). The three fills come before the path's own
// strokes but keep their place among the other paths': the sun saturates the pixels, so the
// order shows.
void glowStroke(Canvas &canvas, const std::vector<QPointF> &points, const QColor &colour,
                double width, double intensity, double scale, double high)
{
    if (!(intensity > 0.0) || points.empty())
        return;
    struct Stroke {
        QColor colour;
        double alpha;
        double width;
    };
    const Stroke strokes[3] = {
        {colour, 0.15 * intensity, 6.0 * width},
        {colour.lighter(120), 0.6 * intensity, 2.0 * width},
        {colour.lighter(180 + lightenAmount(100.0, high)), intensity, 0.5 * width},
    };
    canvas.view.toDevice(points, canvas.device);
    // A path that stays clear of the sun's box: its fills add the gradient over the whole box
    // (when the path encloses it) or nothing, whatever order they take with its strokes.
    const SunFill *sun = canvas.sun;
    if (sun && !encloseNoArea(canvas.device)) {
        if (sun->reaches(canvas.device)) {
            const QPointF origin = sun->box.topLeft();
            double left = canvas.device.front().x(), right = left;
            double top = canvas.device.front().y(), bottom = top;
            for (const QPointF &p : canvas.device) {
                left = std::min(left, p.x());
                right = std::max(right, p.x());
                top = std::min(top, p.y());
                bottom = std::max(bottom, p.y());
            }
            const QRectF bounds = QRectF(QPointF(left, top), QPointF(right, bottom))
                                          .translated(-origin);
            if (canvas.sunArea->begin(bounds.adjusted(-1.0, -1.0, 1.0, 1.0))) {
                canvas.sunArea->moveTo(canvas.device.front() - origin);
                for (size_t i = 1; i < canvas.device.size(); ++i)
                    canvas.sunArea->lineTo(canvas.device[i] - origin);
                sun->fill(*canvas.sunArea, 3);
            }
        } else if (sun->encloses(canvas.device)) {
            sun->addThriceOver(canvas.bits, canvas.stride);
        }
    }
    QPainterPath path;
    for (const Stroke &stroke : strokes) {
        QColor c = stroke.colour;
        c.setAlphaF(float(std::clamp(scale * stroke.alpha, 0.0, 1.0)));
        const double deviceWidth = canvas.view.scale * stroke.width;
        if (deviceWidth <= 1.0) {
            // QPainter draws pens of at most one device pixel as hairlines of its own kind.
            if (path.isEmpty()) {
                path.moveTo(points.front());
                for (size_t i = 1; i < points.size(); ++i)
                    path.lineTo(points[i]);
            }
            canvas.painter.strokePath(path, QPen(QBrush(c), stroke.width, Qt::SolidLine,
                                                 Qt::RoundCap, Qt::RoundJoin));
            continue;
        }
        canvas.stroker.stroke(canvas.device, deviceWidth, PlusStroker::premultipliedOf(c));
    }
}

QImage render(const VibrantNeonSettings &settings, QSize size, double time, double scale,
              const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    image.fill(QColor(5, 0, 15, 255));
    if (image.isNull())
        return image;
    const VibrantNeonSettings &s = settings;
    const int w = image.width();
    const int h = image.height();
    const double L = audio.low, M = audio.mid, H = audio.high;
    if (std::isnan(scale))
        scale = 0.0;

    const double T = s.animationSpeed * time;
    const double spacing = s.gridSpacing * (1.0 + 0.2 * L);
    const double cycle = fmodSafe(25.0 * time, 360.0);
    const double q = 0.1 + 0.15 * M;
    const Scene scene{s.focalLength, s.rotationSpeedX * T + 0.3 * q * std::sin(1.2 * T),
                      s.rotationSpeedY * T + 0.8 * q * std::cos(0.8 * T),
                      s.rotationSpeedZ * T + 0.5 * q * std::sin(0.9 * T)};

    // The pens are added by the stroker straight into the pixels (it takes them before the
    // painter starts); the painter only fills the sun's gradient, in the same order.
    PlusStroker stroker(image);
    uchar *const pixels = image.bits();
    const qsizetype stride = image.bytesPerLine();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    const double viewScale = unitOrOne(w / 600.0);
    const View view{w / 2.0, h / 2.0, viewScale};
    painter.translate(view.cx, view.cy);
    painter.scale(viewScale, viewScale);

    const double d = s.gridSpeed * T * (1.0 + 3.0 * H);
    const double offset = d >= 0.0 ? spacing - fmodSafe(std::abs(d), spacing)
                                   : fmodSafe(std::abs(d), spacing);

    // The sun. Every later path is filled with its gradient too.
    SunFill sunFill;
    QImage sunView;
    std::optional<AreaFill> sunArea;
    const SunFill *sunBrush = nullptr;
    QPointF sun;
    if (scene.project(QVector3D(0.0f, float(0.5 * s.gridY), 3000.0f), sun)) {
        const double radius = 80.0 + 60.0 * L;
        QRadialGradient gradient(sun, radius);
        QColor white(255, 255, 255);
        white.setAlphaF(float(std::clamp(scale, 0.0, 1.0)));
        QColor glow = QColor::fromHsv(wrapHue(toIntSafe(180.0 + cycle)), 200, 255);
        glow.setAlphaF(float(std::clamp(0.8 * scale, 0.0, 1.0)));
        QColor fade = glow;
        fade.setAlpha(0);
        gradient.setColorAt(0.0, white);
        gradient.setColorAt(0.2, glow);
        gradient.setColorAt(1.0, fade);

        // Two pixels of margin for the rounding of the gradient's colour table.
        const QRectF reach = painter.transform().mapRect(
                QRectF(sun.x() - radius, sun.y() - radius, 2.0 * radius, 2.0 * radius));
        const QRectF box = reach.adjusted(-2.0, -2.0, 2.0, 2.0).intersected(QRectF(0, 0, w, h));
        if (box.isValid() && !box.isEmpty()) {
            sunFill.box = box.toAlignedRect();
            sunFill.margin = 3.0 + 0.5 * viewScale * 9.0; // the widest pen's half and more
            sunFill.gradient = QImage(sunFill.box.size(), QImage::Format_ARGB32_Premultiplied);
            sunFill.gradient.fill(Qt::transparent);
            {
                QPainter fetch(&sunFill.gradient);
                fetch.setCompositionMode(QPainter::CompositionMode_Source);
                fetch.setTransform(painter.transform()
                                   * QTransform::fromTranslate(-sunFill.box.x(), -sunFill.box.y()));
                fetch.setPen(Qt::NoPen);
                fetch.setBrush(gradient);
                fetch.drawRect(fetch.transform().inverted().mapRect(
                        QRectF(sunFill.gradient.rect()).adjusted(-1, -1, 1, 1)));
            }
            sunFill.tripled = QImage(sunFill.box.size(), QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < sunFill.box.height(); ++y) {
                const uchar *g = sunFill.gradient.constScanLine(y);
                uchar *t = sunFill.tripled.scanLine(y);
                for (int i = 0; i < 4 * sunFill.box.width(); ++i)
                    t[i] = uchar(std::min(255, 3 * g[i]));
            }
            sunBrush = &sunFill;
            // The disc itself.
            sunView = sunFill.view(pixels, stride);
            sunArea.emplace(sunView);
            const QPointF centre = painter.transform().map(sun) - QPointF(sunFill.box.topLeft());
            const double deviceRadius = viewScale * radius;
            if (sunArea->addEllipse(QRectF(centre.x() - deviceRadius, centre.y() - deviceRadius,
                                           2.0 * deviceRadius, 2.0 * deviceRadius)))
                sunFill.fill(*sunArea, 1);
        }
    }
    Canvas canvas{pixels, stride, painter, stroker, view, sunBrush,
                  sunArea ? &*sunArea : nullptr, {}};
    std::vector<QPointF> line;

    // Rings, farthest first.
    std::vector<QVector3D> points;
    const double ringShift = fmodSafe(std::abs(2.0 * d), 200.0);
    for (int n = 20; n >= 0; --n) {
        const double z = n * 200.0 - ringShift;
        if (z < 10.0)
            continue;
        const double R = 2.0 * std::abs(s.gridY) + 50.0 + 0.1 * z;
        const double psi = 2.0 * T + 0.003 * z;
        points.clear();
        for (int m = 0; m <= 40; ++m) {
            const double alpha = 2.0 * M_PI * m / 40.0;
            const double rho = R + std::sin(4.0 * alpha + psi) * (20.0 + 60.0 * M);
            points.emplace_back(float(rho * std::cos(alpha)), float(rho * std::sin(alpha)), float(z));
        }
        const QColor colour = QColor::fromHsv(wrapHue(toIntSafe(0.05 * z + cycle)), 240, 255);
        scene.polyline(points, line);
        glowStroke(canvas, line, colour, 1.5, std::clamp(1.0 - z / 4000.0, 0.0, 1.0), scale, H);
    }

    // The grid floor.
    const double nearDepth = s.nearClipPlane < 1.0 ? 1.0 : s.nearClipPlane;
    const int linesX = std::clamp(s.numLinesX, 0, VibrantNeonAnimation::kMaxLines);
    const int linesZ = std::clamp(s.numLinesZ, 0, VibrantNeonAnimation::kMaxLines);
    const double farDepth = linesZ * spacing + nearDepth;
    const double middle = (linesX - 1) / 2.0;
    std::vector<double> xs;
    for (int j = 0; j < linesX; ++j)
        xs.push_back((j - middle) * spacing);
    std::vector<double> zs;
    for (int i = 0; i < linesZ; ++i) {
        const double z = i * spacing + nearDepth + offset;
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
            int hh, ss, vv, aa;
            colour.getHsv(&hh, &ss, &vv, &aa);
            colour.setHsv(wrapHue(toIntSafe(0.1 * z + cycle)),
                          std::clamp(std::max(ss, toIntSafe(255.0 * M)), 0, 255), vv, aa);
        }
        scene.polyline(points, line);
        glowStroke(canvas, line, colour, 1.5, std::clamp(1.0 - z / farDepth, 0.0, 1.0), scale, H);
    }

    const QColor distanceColour = dynamic
            ? QColor::fromHsv(wrapHue(toIntSafe(90.0 + cycle)), 200, 255, 255)
            : s.cellColor2;
    for (int j = 0; j < linesX; ++j) {
        points.clear();
        for (double z : zs)
            points.emplace_back(float(xs[size_t(j)]), gridY, float(z));
        const double falloff = std::clamp(1.0 - std::abs((j - middle) / (linesX / 2.0)), 0.0, 1.0);
        scene.polyline(points, line);
        glowStroke(canvas, line, distanceColour, 1.5, 0.8 * falloff, scale, H);
    }

    painter.end();
    return image;
}

} // namespace formerneon

VibrantNeonSettings settingsNamed(const QString &name)
{
    if (name == QLatin1String("turning"))
        return turningNeon();
    if (name == QLatin1String("dense"))
        return denseNeon();
    return VibrantNeonSettings();
}

// A picture with some colour in it, so that sums saturate in places.
QImage backdrop(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgba((7 * x) & 0xff, (5 * y) & 0xff, (x * y) & 0xff, 255);
    }
    return image;
}

// Outlines for the fills: a disc, a star crossing itself, a thin sliver and one cut by the
// picture's border.
void outline(AreaFill &fill, int shape)
{
    switch (shape) {
    case 0:
        fill.addEllipse(QRectF(13.3, 8.6, 71.2, 60.9));
        break;
    case 1: {
        fill.begin(QRectF(0, 0, 100, 80));
        for (int i = 0; i <= 5; ++i) {
            const double a = 4.0 * M_PI * i / 5.0;
            const QPointF p(50.2 + 38.0 * std::sin(a), 40.7 - 36.0 * std::cos(a));
            if (i == 0)
                fill.moveTo(p);
            else
                fill.lineTo(p);
        }
        break;
    }
    case 2:
        fill.begin(QRectF(0, 0, 100, 80));
        fill.moveTo(QPointF(3.1, 70.2));
        fill.lineTo(QPointF(96.7, 12.4));
        fill.lineTo(QPointF(97.3, 14.9));
        break;
    default:
        fill.begin(QRectF(-40, -30, 120, 100));
        fill.moveTo(QPointF(-30.5, -20.2));
        fill.lineTo(QPointF(70.4, 10.8));
        fill.lineTo(QPointF(20.1, 95.3));
        break;
    }
}

// Polylines for the strokers, in device pixels of a 160 x 120 picture.
std::vector<QPointF> polyline(int kind)
{
    std::vector<QPointF> points;
    switch (kind) {
    case 0: // a wavy ring, closed
        for (int m = 0; m <= 40; ++m) {
            const double a = 2.0 * M_PI * m / 40.0;
            const double rho = 45.0 + 9.0 * std::sin(4.0 * a + 0.7);
            points.emplace_back(80.3 + rho * std::cos(a), 61.2 + 0.8 * rho * std::sin(a));
        }
        break;
    case 1: // nearly level, far beyond both sides
        points = {{-900.0, 50.2}, {40.0, 52.9}, {1100.0, 83.3}};
        break;
    case 2: // steep, with a sharp turn and a point twice
        points = {{20.5, 3.0}, {31.0, 115.0}, {31.0, 115.0}, {44.7, 10.2}, {150.2, 30.9}};
        break;
    case 4: // steep, along the picture's last columns
        points = {{158.6, 3.0}, {151.3, 60.2}, {159.7, 116.0}};
        break;
    case 5: // slanted, from within the picture to beyond its right side
        points = {{13.3, 50.2}, {171.0, 86.7}};
        break;
    default: // short pieces, one not finite
        points = {{60.0, 60.0}, {61.3, 60.4}, {qQNaN(), 3.0}, {62.1, 62.9}, {58.2, 63.3}};
        break;
    }
    return points;
}

} // namespace

class TestGlowStrokerLookalike : public QObject
{
    Q_OBJECT

private slots:
    void looksAsBefore_data();
    void looksAsBefore();
    void runsFillAsPixels_data();
    void runsFillAsPixels();
    void pensTogetherAddAsOneByOne_data();
    void pensTogetherAddAsOneByOne();
    void hairlinesTraceAsQPainter_data();
    void hairlinesTraceAsQPainter();
    void unneededColumnsAreLeftOnlyThere_data();
    void unneededColumnsAreLeftOnlyThere();
};

void TestGlowStrokerLookalike::looksAsBefore_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("time");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("audio");

    const std::vector<double> times{0.0, 3.7, 1000.0, 12345.6};
    for (const char *name : {"default", "turning", "dense"}) {
        for (const QSize size : kTableSizes) {
            for (const Moment &m : momentsOf(times, size)) {
                QTest::addRow("%s %dx%d t=%g audio %d", name, size.width(), size.height(), m.time,
                              m.audio)
                        << QString::fromLatin1(name) << size << m.time << m.scale << m.audio;
            }
        }
    }
}

void TestGlowStrokerLookalike::looksAsBefore()
{
    QFETCH(QString, settings);
    QFETCH(QSize, size);
    QFETCH(double, time);
    QFETCH(double, scale);
    QFETCH(int, audio);

    const VibrantNeonSettings s = settingsNamed(settings);
    const QImage before = formerneon::render(s, size, time, scale, levels(audio));
    VibrantNeonAnimation animation(s);
    const QImage now = animation.renderFrame(size, time, scale, levels(audio));
    QCOMPARE(now.size(), before.size());
    const Likeness l = likeness(now, before);
    QVERIFY2(looksAlike(l), describe(l).constData());
}

// Blending by runs of one coverage gives every pixel what blending pixel by pixel gives it.
void TestGlowStrokerLookalike::runsFillAsPixels_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("wide"); // with an inside of whole pixels
    QTest::newRow("disc") << 0 << true;
    QTest::newRow("star crossing itself") << 1 << true;
    QTest::newRow("sliver") << 2 << false;
    QTest::newRow("cut by the border") << 3 << true;
}

void TestGlowStrokerLookalike::runsFillAsPixels()
{
    QFETCH(int, shape);
    QFETCH(bool, wide);
    const QSize size(100, 80);
    const quint32 colour = qPremultiply(qRgba(200, 90, 250, 170));
    QImage byPixel = backdrop(size);
    QImage byRun = byPixel;
    std::vector<int> coverages;
    {
        AreaFill fill(byPixel);
        outline(fill, shape);
        fill.blendEach([&](quint32 &pixel, int, int, int coverage) {
            pixel = AreaFill::plusPixel(pixel, colour, coverage);
            coverages.push_back(coverage);
        });
    }
    int runs = 0;
    int pixels = 0;
    {
        AreaFill fill(byRun);
        outline(fill, shape);
        fill.blendRuns([&](quint32 *run, int x, int y, int count, int coverage) {
            QVERIFY(count > 0);
            QCOMPARE(run, reinterpret_cast<quint32 *>(byRun.scanLine(y)) + x);
            for (int i = 0; i < count; ++i)
                run[i] = AreaFill::plusPixel(run[i], colour, coverage);
            ++runs;
            pixels += count;
        });
    }
    QCOMPARE(byRun, byPixel);
    QCOMPARE(pixels, int(coverages.size()));
    // The inside comes in runs, not pixel by pixel.
    if (wide)
        QVERIFY2(runs < pixels / 3, qPrintable(QStringLiteral("%1 runs, %2 pixels").arg(runs).arg(pixels)));
}

// The glow stroker's pens in one pass give the pixels the plus stroker gives them one pen
// after the other.
void TestGlowStrokerLookalike::pensTogetherAddAsOneByOne_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<double>>("widths");
    const QList<double> glow = {19.2, 6.4, 1.6};
    for (int kind = 0; kind < 4; ++kind) {
        const char *names[] = {"ring", "level line", "steep turns", "short pieces"};
        QTest::addRow("%s, three pens", names[kind]) << kind << glow;
        QTest::addRow("%s, two pens", names[kind]) << kind << QList<double>{9.6, 3.2};
        QTest::addRow("%s, one thin pen", names[kind]) << kind << QList<double>{1.3};
    }
    QTest::newRow("narrow pen first") << 0 << QList<double>{2.5, 12.0, 0.0};
    // The blocks of coverage worked out past the last column give it nothing.
    QTest::newRow("along the last columns, three pens") << 4 << glow;
    QTest::newRow("along the last columns, one thin pen") << 4 << QList<double>{1.3};
}

void TestGlowStrokerLookalike::pensTogetherAddAsOneByOne()
{
    QFETCH(int, kind);
    QFETCH(QList<double>, widths);
    const quint32 colours[] = {qPremultiply(qRgba(0, 255, 100, 40)),
                               qPremultiply(qRgba(60, 255, 140, 150)),
                               qPremultiply(qRgba(230, 255, 240, 255))};
    const std::vector<QPointF> points = polyline(kind);
    // Twice, so that a row's leftovers would show on the next stroke.
    QImage oneByOne = backdrop(QSize(160, 120));
    QImage together = oneByOne;
    PlusStroker plus(oneByOne);
    GlowStroker glow(together);
    for (int pass = 0; pass < 2; ++pass) {
        GlowStroker::Pen pens[GlowStroker::kMaxPens];
        for (int k = 0; k < int(widths.size()); ++k) {
            plus.stroke(points, widths[k], colours[k]);
            pens[k] = {widths[k], colours[k]};
        }
        glow.stroke(points, pens, int(widths.size()));
    }
    QVERIFY(together != backdrop(QSize(160, 120)));
    // A line cut at the picture's margin is cut once for the widest pen, not once per pen: its
    // ends move by a rounding of the cut, its pixels by at most a level.
    int largest = 0;
    for (int y = 0; y < together.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(together.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(oneByOne.constScanLine(y));
        for (int x = 0; x < together.width(); ++x) {
            largest = std::max({largest, std::abs(qRed(p[x]) - qRed(q[x])),
                                std::abs(qGreen(p[x]) - qGreen(q[x])),
                                std::abs(qBlue(p[x]) - qBlue(q[x])),
                                std::abs(qAlpha(p[x]) - qAlpha(q[x]))});
        }
    }
    QCOMPARE(largest, kind == 1 ? std::min(largest, 1) : 0);
}

// Polylines traced one pixel wide, at the share of strength of a thinner pen, against QPainter's
// hairlines of that pen added with the Plus composition.
void TestGlowStrokerLookalike::hairlinesTraceAsQPainter_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("width");
    const char *names[] = {"ring", "level line", "steep turns", "short pieces"};
    for (int kind = 0; kind < 4; ++kind) {
        for (const double width : {0.8, 1.0})
            QTest::addRow("%s, pen %g", names[kind], width) << kind << width;
    }
}

void TestGlowStrokerLookalike::hairlinesTraceAsQPainter()
{
    QFETCH(int, kind);
    QFETCH(double, width);
    const QSize size(160, 120);
    QColor colour(230, 255, 240);
    colour.setAlphaF(0.9f);
    std::vector<QPointF> points = polyline(kind);
    points.erase(std::remove_if(points.begin(), points.end(),
                                [](const QPointF &p) { return !std::isfinite(p.x()); }),
                 points.end());

    QImage expected(size, QImage::Format_ARGB32_Premultiplied);
    expected.fill(QColor(5, 0, 15));
    QImage actual = expected;
    {
        QPainterPath path;
        path.moveTo(points.front());
        for (size_t i = 1; i < points.size(); ++i)
            path.lineTo(points[i]);
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setCompositionMode(QPainter::CompositionMode_Plus);
        painter.strokePath(path, QPen(QBrush(colour), width, Qt::SolidLine, Qt::RoundCap,
                                      Qt::RoundJoin));
    }
    const QRgb premultiplied = AreaFill::premultipliedOf(colour);
    const int strength = int(width * 256.0);
    uchar *bits = actual.bits();
    const qsizetype stride = actual.bytesPerLine();
    traceHairlinePolyline(points, size.width(), size.height(), [&](int x, int y, int coverage) {
        const int share = coverage * strength >> 8;
        if (share > 0) {
            auto *pixel = reinterpret_cast<quint32 *>(bits + y * stride) + x;
            *pixel = AreaFill::plusPixel(*pixel, premultiplied, std::min(share, 255));
        }
    });

    int drawn = 0;
    int same = 0;
    int near = 0;
    const QImage background = [&] {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(5, 0, 15));
        return image;
    }();
    for (int y = 0; y < size.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(actual.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(background.constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            if (p[x] == b[x] && q[x] == b[x])
                continue;
            ++drawn;
            same += p[x] == q[x] ? 1 : 0;
            const int d = std::max({std::abs(qRed(p[x]) - qRed(q[x])),
                                    std::abs(qGreen(p[x]) - qGreen(q[x])),
                                    std::abs(qBlue(p[x]) - qBlue(q[x]))});
            near += d <= 12 ? 1 : 0;
        }
    }
    const QByteArray figures = QByteArray::number(drawn) + " drawn, " + QByteArray::number(same)
            + " the same, " + QByteArray::number(near) + " within 12";
    QVERIFY2(drawn > 10, figures.constData());
    // Only where segments meet may a pixel differ.
    QVERIFY2(same >= 0.97 * drawn && near >= 0.98 * drawn, figures.constData());
}

// Columns the caller needs nothing in may be passed over; every other pixel gets what it gets
// without them.
// Columns that need nothing may be left as they are, every other pixel gets what a stroke over
// the whole picture gives it: a reach within the columns, ending among them or crossing them.
void TestGlowStrokerLookalike::unneededColumnsAreLeftOnlyThere_data()
{
    QTest::addColumn<int>("kind");   // the polyline
    QTest::addColumn<int>("first");  // the columns that need nothing, rows 30 to 89
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("passed"); // at least this many of their pixels left alone
    QTest::newRow("the middle of a ring") << 0 << 20 << 139 << 100;
    QTest::newRow("a level line across them") << 1 << 40 << 110 << 100;
    QTest::newRow("a level line ending among them on the left") << 1 << 0 << 100 << 100;
    QTest::newRow("a level line ending among them on the right") << 1 << 60 << 159 << 100;
    QTest::newRow("a few columns, worked out with the rest") << 1 << 70 << 90 << 0;
    QTest::newRow("a steep turn by them") << 2 << 25 << 70 << 0;
    QTest::newRow("a slanted line ending among them") << 5 << 60 << 159 << 100;
    QTest::newRow("a slanted line across them") << 5 << 35 << 120 << 100;
}

void TestGlowStrokerLookalike::unneededColumnsAreLeftOnlyThere()
{
    QFETCH(int, kind);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, passed);
    const std::vector<QPointF> points = polyline(kind);
    const GlowStroker::Pen pens[] = {{19.2, qPremultiply(qRgba(0, 255, 100, 40))},
                                     {6.4, qPremultiply(qRgba(60, 255, 140, 150))},
                                     {1.6, qPremultiply(qRgba(200, 255, 220, 255))}};
    QImage whole = backdrop(QSize(160, 120));
    QImage left = whole;
    // Given from column 10 on.
    const int top = 30;
    const std::vector<int> firsts(60, first - 10), lasts(60, last - 10);
    // A ring over the whole picture after, with the same stroker: nothing the first stroke
    // worked out may be left over for it.
    GlowStroker wholeStroker(whole);
    wholeStroker.stroke(points, pens, 3);
    wholeStroker.stroke(polyline(0), pens, 3);
    GlowStroker leftStroker(left);
    leftStroker.stroke(points, pens, 3, {top, 10, &firsts, &lasts});
    leftStroker.stroke(polyline(0), pens, 3);
    int alone = 0;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 160; ++x) {
            const bool unneeded = y >= top && y < top + 60 && x >= first && x <= last;
            if (unneeded) {
                alone += left.pixel(x, y) != whole.pixel(x, y) ? 1 : 0;
                continue;
            }
            QCOMPARE(left.pixel(x, y), whole.pixel(x, y));
        }
    }
    QVERIFY2(alone >= passed, qPrintable(QString::number(alone)));
}

QTEST_MAIN(TestGlowStrokerLookalike)
#include "test_glowstroker_lookalike.moc"
