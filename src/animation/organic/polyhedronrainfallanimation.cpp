/*
 * Paints tumbling solids that move vertically through a perspective view, worked out afresh from
 * the time, the audio levels and each solid's index, with nothing kept between frames. One random
 * seed fixes a solid's speeds and start; a second, which also takes the number of wraps, picks its
 * kind, place and size. Vertices are scaled, rotated and moved, then the faces are sorted by
 * depth, projected, shaded and drawn. Solids are painted in index order; only the faces within one
 * are sorted.
 */
#include "polyhedronrainfallanimation.h"

#include "organiccolor.h"

#include "animation/seededrandom.h"

#include <QMatrix4x4>
#include <QPainter>
#include <QPolygonF>
#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace ilo {

using namespace organic;

namespace {

using FaceList = std::vector<std::vector<int>>;

// Corners 0 to 3 lie at z = -1 and 4 to 7 at z = 1, both going round the same way, so corner k + 4
// is straight behind corner k; cubeFaces relies on these positions.
const std::vector<QVector3D> cubeVerts_raw = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                              {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
const std::vector<QVector3D> pyramidVerts_raw = {
        {-1, -1, -1}, {1, -1, -1}, {0, 1, 0}, {-1, -1, 1}, {1, -1, 1}};
const std::vector<QVector3D> tetraVerts_raw = {{0, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {0, 0, 1}};
// The order of indices in a face matters: the first three give the normal that the culling and the
// shading use, so reversing a face flips both.
const FaceList cubeFaces = {{0, 1, 2, 3}, {7, 6, 5, 4}, {0, 4, 5, 1},
                            {1, 5, 6, 2}, {2, 6, 7, 3}, {3, 7, 4, 0}};
// Index 2 is the apex, shared by the four triangles; the last face is the square base.
const FaceList pyramidFaces = {{0, 1, 2}, {1, 4, 2}, {4, 3, 2}, {3, 0, 2}, {0, 1, 4, 3}};
const FaceList tetraFaces = {{0, 1, 2}, {0, 3, 1}, {1, 3, 2}, {2, 3, 0}};

struct Shape {
    const std::vector<QVector3D> &vertices;
    const FaceList &faces;
};

const Shape &shapeOfKind(int kind)
{
    static const Shape shapes[3] = {{cubeVerts_raw, cubeFaces},
                                    {pyramidVerts_raw, pyramidFaces},
                                    {tetraVerts_raw, tetraFaces}};
    return shapes[std::clamp(kind, 0, 2)];
}

} // namespace

PolyhedronRainfallAnimation::PolyhedronRainfallAnimation(const PolyhedronRainfallSettings &settings)
    : m_settings(settings)
{
}

QImage PolyhedronRainfallAnimation::renderFrame(QSize size, double time, double scale,
                                                const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    const PolyhedronRainfallSettings &s = m_settings;
    image.fill(withOpacity(s.bgColor, scale));
    if (image.isNull())
        return image;
    const double w = image.width();
    const double h = image.height();

    const double T = s.animationSpeed * time;
    const double B = 1.0 + 4.0 * audio.high;
    const double S = 1.0 + 0.8 * audio.low;
    const int A = lightenAmount(150.0, audio.high);
    const double hue = timeHue(time);
    // Scene x = 0, y = 0 projects to the middle of the top edge and y is negated on the way, so y
    // = -350 at z = 500 with F = 500 lands 350 pixels down.
    const QPointF origin(w / 2.0, 0.0);
    const double u = unitOrOne(std::min(w, h) / 600.0);
    const double s0 = s.polySize * u;
    const double yMin = -h - 50.0;
    const double yMax = h + 50.0;
    // Has to equal yMax - yMin for the wrap to meet its ends: a height of 600 gives -650, 650 and
    // 1300.
    const double Y = 2.0 * h + 100.0;
    const double F = s.focalLength;
    const QVector3D lightDir = QVector3D(0.5f, 0.5f, -1.0f).normalized();
    // std::clamp hands NaN back unchanged, so it is turned into 0 first.
    const float opacity = float(std::clamp(std::isnan(scale) ? 0.0 : scale, 0.0, 1.0));

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen outline(QColor(0, 0, 0, std::clamp(toIntSafe(255.0 * scale), 0, 255)), 1.0, Qt::SolidLine,
                 Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(outline);

    const int count = std::min(s.numPoly, kMaxPolyhedra);
    std::vector<QVector3D> transformed;
    std::vector<std::pair<float, int>> order;
    QPolygonF polygon;
    for (int i = 0; i < count; ++i) {
        SeededRandom constants(quint32(i) * 12345u);
        const double d1 = constants.generateDouble();
        const double d2 = constants.generateDouble();
        const double d3 = constants.generateDouble();
        const double v = s.minFallSpeed + d1 * (s.maxFallSpeed - s.minFallSpeed);
        const double r = s.minRotationSpeed + d2 * (s.maxRotationSpeed - s.minRotationSpeed);
        const double o = d3 * Y;

        const double p = o + T * v * 60.0 * B;
        // With Y = 1300, p = 2900 gives cycle 2 and y = -650 + 300 = -350; p = -100 gives cycle -1
        // and y = 650 - 100 = 550, so in both directions y wraps where cycle changes.
        const int cycle = toIntSafe(std::floor(p / Y));
        const double y = p >= 0.0 ? yMin + fmodSafe(std::abs(p), Y) : yMax - fmodSafe(std::abs(p), Y);

        SeededRandom look(quint32(i) * 1000u + quint32(cycle));
        const int kind = int(look.bounded(3));
        const double x = w * (look.generateDouble() - 0.5);
        const double z = 300.0 + 300.0 * look.generateDouble();
        const double f = 0.7 + 0.6 * look.generateDouble();
        const double phi = 2.0 * M_PI * look.generateDouble();

        const double theta = T * r * 60.0 * B + phi;
        QMatrix4x4 rotation;
        rotation.rotate(float(theta * 180.0 / M_PI), QVector3D(0.5f, 1.0f, 0.2f));
        const Shape &shape = shapeOfKind(kind);
        const QVector3D offset{float(x), float(y), float(z)};
        transformed.clear();
        for (const QVector3D &raw : shape.vertices)
            transformed.push_back(rotation.map(raw * float(s0) * float(f) * float(S)) + offset);

        order.clear();
        for (int j = 0; j < int(shape.faces.size()); ++j) {
            float sum = 0.0f;
            for (int index : shape.faces[size_t(j)])
                sum += transformed[size_t(index)].z();
            order.emplace_back(sum / float(shape.faces[size_t(j)].size()), j);
        }
        // Farthest mean z first, so nearer faces paint over them; equal depths fall back to the
        // higher index, which keeps the order fixed.
        std::sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a > b; });

        QColor faceColour;
        if (s.useBaseColor) {
            faceColour = s.baseColor;
        } else {
            // fmod keeps the sign of its input, and x can lie on either side of 0, so a result of
            // -30 is moved to 330.
            float faceHue = std::fmod(float(s.dynamicHueStart + s.dynamicHuePosFactor * x), 360.0f);
            if (faceHue < 0.0f)
                faceHue += 360.0f;
            faceColour = QColor::fromRgba(fullHueRgb(faceHue / 360.0f));
        }
        faceColour = applyMidHue(faceColour, audio.mid, hue);
        faceColour = applyHighLight(faceColour, audio.high, A);

        for (const auto &entry : order) {
            const std::vector<int> &face = shape.faces[size_t(entry.second)];
            polygon.clear();
            bool valid = true;
            for (int index : face) {
                const QVector3D &vertex = transformed[size_t(index)];
                // The projection divides by z, so a face with even one corner level with or behind
                // the eye is left out whole rather than clipped.
                if (vertex.z() <= 0.0f) {
                    valid = false;
                    break;
                }
                polygon << QPointF(origin.x() + vertex.x() * F / vertex.z(),
                                   origin.y() - vertex.y() * F / vertex.z());
            }
            if (!valid)
                continue;
            const QVector3D &a = transformed[size_t(face[0])];
            const QVector3D &b = transformed[size_t(face[1])];
            const QVector3D &c = transformed[size_t(face[2])];
            const QVector3D normal = QVector3D::crossProduct(b - a, c - a).normalized();
            if (QVector3D::dotProduct(normal, -a.normalized()) < 0.0f)
                continue;
            // The floor keeps a drawn face at no less than a tenth of its colour; at 0.5 a channel
            // of 200 becomes 100.
            const float intensity = std::max(0.1f, QVector3D::dotProduct(normal, lightDir));
            auto shade = [intensity](int channel) {
                return std::min(255, int(float(channel) * intensity));
            };
            QColor fill(shade(faceColour.red()), shade(faceColour.green()), shade(faceColour.blue()));
            fill.setAlphaF(opacity);
            painter.setBrush(fill);
            painter.drawPolygon(polygon, Qt::OddEvenFill);
        }
    }
    return image;
}

} // namespace ilo
