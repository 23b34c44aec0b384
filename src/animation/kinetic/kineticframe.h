#pragma once

// Shared machinery of the kinetic animations: the audio modulation, the level conversion and the
// three ways a kinetic field becomes a picture or one grey per LED position.

#include "animation/ianimation.h"
#include "animation/raster/parallelrows.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace ilo::kinetic {

// Scene time, audio phase and audio gain of one call.
struct FieldTime
{
    double t = 0.0;
    double phase = 0.0;
    double gain = 1.0;
};

// Audio phase and gain from the three levels: 0 and 1 in silence.
void kineticAudioMod(const AudioFrameData &audio, double &phase, double &gain);

// t = speedFactor × time, with the audio phase and gain.
FieldTime fieldTime(double speedFactor, double time, const AudioFrameData &audio);

// clamp(trunc(x), 0, 255); a value that is not a number gives 0.
int byteOf(double x);

// clamp(trunc(x), lo, hi) for any range of ints; a value that is not a number gives
// clamp(0, lo, hi).
int clampedInt(double x, int lo, int hi);

// clamp(trunc(255 × v × scale), 0, 255); a value that is not a number gives 0.
inline int levelOf(double value, double scale = 1.0)
{
    return byteOf(255.0 * value * scale);
}

// Object counts of the painted members are capped here, so that a huge count cannot stall a
// frame or exhaust memory.
constexpr int kMaxObjects = 10000;

// The grey QColor of a level: opaque, equal red, green and blue.
inline QColor greyColor(int level)
{
    return QColor(level, level, level, 255);
}

// greyColor(level) for level 0..255 from a table made once: copying a colour costs less than
// making one, which matters when every LED of a large installation takes one.
extern const std::array<QColor, 256> kGreyColors;
inline const QColor &greyOf(int level)
{
    return kGreyColors[size_t(level)];
}

// kineticShade of every level from 0 to 255 for one pair of colours (alpha 255).
class ShadeTable
{
public:
    ShadeTable(const QColor &lowColor, const QColor &highColor)
    {
        for (int level = 0; level < 256; ++level)
            m_table[level] = IAnimation::kineticShade(lowColor, highColor, level, 255);
    }
    QRgb operator[](int level) const { return m_table[level]; }

private:
    QRgb m_table[256];
};

// Where the field of a picture is evaluated: centred coordinates in -0.5..0.5 (column / W - 0.5)
// or corner coordinates in 0..1 (column / W).
enum class Coords { Centred, Corner };

// Whether a field is evaluated for the picture or for the LED volume (some constants differ).
enum class Space { Picture, Volume };

// A picture of exactly `size` in which field(x, y) is shaded from lowColor to highColor. Rows are
// independent, so they are spread over the thread pool; the result does not depend on how.
template <typename Field>
QImage renderFieldFrame(QSize size, double scale, const QColor &lowColor, const QColor &highColor,
                        Coords coords, const Field &field)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const int width = size.width();
    const int height = size.height();
    const double offset = coords == Coords::Centred ? 0.5 : 0.0;
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const ShadeTable shade(lowColor, highColor);
    parallelRows(height, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
            const double ny = double(y) / double(height) - offset;
            for (int x = 0; x < width; ++x) {
                const double nx = double(x) / double(width) - offset;
                line[x] = shade[levelOf(field(nx, ny), scale)];
            }
        }
    });
    return image;
}

// As renderFieldFrame, for a field made of a part that depends on the column only and a part
// that depends on the row only: columnPart(nx) is worked out once per column, rowPart(ny) once
// per row, and value(column, row) gives the field at their crossing.
template <typename ColumnPart, typename RowPart, typename Value>
QImage renderSplitFieldFrame(QSize size, double scale, const QColor &lowColor,
                             const QColor &highColor, Coords coords, const ColumnPart &columnPart,
                             const RowPart &rowPart, const Value &value)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const int width = size.width();
    const int height = size.height();
    const double offset = coords == Coords::Centred ? 0.5 : 0.0;
    std::vector<decltype(columnPart(0.0))> columns;
    columns.reserve(size_t(width));
    for (int x = 0; x < width; ++x)
        columns.push_back(columnPart(double(x) / double(width) - offset));
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const ShadeTable shade(lowColor, highColor);
    parallelRows(height, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
            const auto row = rowPart(double(y) / double(height) - offset);
            for (int x = 0; x < width; ++x)
                line[x] = shade[levelOf(value(columns[size_t(x)], row), scale)];
        }
    });
    return image;
}

// The working size of a frame whose cost is pointCount × width × height: the requested size (at
// least 1 × 1), shrunk evenly so that the cost stays within `budget`.
QSize budgetedSize(QSize requested, qint64 pointCount, qint64 budget);

// `working` stretched smoothly over a new picture of `size` (or returned as is when it fits).
QImage stretchTo(const QImage &working, QSize size);

// A centred field frame rendered at its budgeted working size and stretched to `size`.
template <typename Field>
QImage renderBudgetedFieldFrame(QSize size, double scale, const QColor &lowColor,
                                const QColor &highColor, qint64 pointCount, qint64 budget,
                                const Field &field)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    const QSize working = budgetedSize(size, pointCount, budget);
    return stretchTo(
        renderFieldFrame(working, scale, lowColor, highColor, Coords::Centred, field), size);
}

// Bounding box of positions, in single precision, started from the first position.
struct Box
{
    QVector3D min;
    QVector3D max;

    QVector3D centre() const { return (min + max) * 0.5f; }
    QVector3D extent() const { return max - min; }
};
Box boundingBox(const QList<QVector3D> &positions);

// Steps every kinetic volume starts with: an empty position list leaves `colors` untouched and
// gives false; otherwise `colors` gets one entry per position and the result is true.
bool beginVolume(const QList<QVector3D> &positions, QList<QColor> &colors);

// Positions normalised so that the longest axis spans -1..1 and projected onto the face that
// `direction` names: (x, y) for Top/Bottom, (x, z) for Left/Right, (y, z) for Front/Back, and
// (0, 0) for any other value.
class FaceProjection
{
public:
    FaceProjection(const QList<QVector3D> &positions, int direction);
    void project(const QVector3D &position, double &u, double &w) const;

    // The same with a multiplication by the inverse half extent instead of the divisions (the
    // result may differ in the last bit); for the single-precision volumes.
    void projectFast(const QVector3D &position, double &u, double &w) const
    {
        if (m_uAxis < 0) {
            u = 0.0;
            w = 0.0;
            return;
        }
        u = (double(position[m_uAxis]) - double(m_centre[m_uAxis])) * m_inverseHalfExtent;
        w = (double(position[m_wAxis]) - double(m_centre[m_wAxis])) * m_inverseHalfExtent;
    }

private:
    QVector3D m_centre;
    double m_halfExtent = 0.5;
    double m_inverseHalfExtent = 2.0;
    int m_direction = 4;
    int m_uAxis = 0; // the position axes u and w come from; -1: both are 0
    int m_wAxis = 1;
};

// One grey per position from field(u, w) at the face-projected point; positions are spread over
// the thread pool, each written by one worker. Nothing happens for an empty list.
template <typename Field>
void renderFieldVolume(const QList<QVector3D> &positions, QList<QColor> &colors, int direction,
                       const Field &field)
{
    if (!beginVolume(positions, colors))
        return;
    const FaceProjection projection(positions, direction);
    QColor *out = colors.data();
    const QVector3D *in = positions.constData();
    parallelRows(int(positions.size()), [&](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            double u = 0.0;
            double w = 0.0;
            projection.project(in[i], u, w);
            out[i] = greyOf(levelOf(field(u, w)));
        }
    });
}

// Runs body(i) for every position index i, spread over the thread pool; each index is handled by
// exactly one worker.
template <typename Body>
void forEachIndex(qsizetype count, const Body &body)
{
    parallelRows(int(count), [&](int begin, int end) {
        for (int i = begin; i < end; ++i)
            body(i);
    });
}

// Per-axis extents of painted members: max - min, each raised to 1 below 0.001.
QVector3D paintedExtents(const Box &box);

} // namespace ilo::kinetic

// The constructor of a kinetic field animation.
#define ILO_KINETIC_FIELD_CONSTRUCTOR(Class)                                                       \
    Class::Class(const Settings &settings) : m_settings(settings) {}

// The constructor and the volume of a kinetic field animation whose value function is
// `Class::fn(x, y, FieldTime, Space)`, worked out in double precision.
#define ILO_KINETIC_FIELD_VOLUME(Class, fn)                                                        \
    ILO_KINETIC_FIELD_CONSTRUCTOR(Class)                                                           \
    void Class::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,           \
                               double time, const AudioFrameData &audio)                           \
    {                                                                                              \
        const kinetic::FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);     \
        kinetic::renderFieldVolume(positions, colors, int(m_settings.direction),                   \
                                   [&](double u, double w) {                                       \
                                       return fn(u, w, ft, kinetic::Space::Volume);                \
                                   });                                                             \
    }

// ... and both entry points; `coords` is the picture's coordinate kind.
#define ILO_KINETIC_FIELD_ENTRY_POINTS(Class, fn, coords)                                          \
    ILO_KINETIC_FIELD_VOLUME(Class, fn)                                                            \
    QImage Class::renderFrame(QSize size, double time, double scale,                               \
                              const AudioFrameData &audio)                                         \
    {                                                                                              \
        const kinetic::FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);     \
        return kinetic::renderFieldFrame(                                                          \
            size, scale, m_settings.lowColor, m_settings.highColor, coords,                        \
            [&](double x, double y) { return fn(x, y, ft, kinetic::Space::Picture); });            \
    }

// Declaration of such a class.
#define ILO_DECLARE_KINETIC_FIELD_ANIMATION(Stem, fn)                                              \
    class Stem##Animation final : public IAnimation                                                \
    {                                                                                              \
    public:                                                                                        \
        using Settings = Stem##Settings;                                                           \
        explicit Stem##Animation(const Settings &settings);                                        \
        QImage renderFrame(QSize size, double time, double scale,                                  \
                           const AudioFrameData &audio) override;                                  \
        void render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,              \
                            double time, const AudioFrameData &audio) override;                    \
        /* The field value at (x, y): picture or face-projected volume coordinates. */             \
        double fn(double x, double y, const kinetic::FieldTime &ft, kinetic::Space space) const;   \
                                                                                                   \
    private:                                                                                       \
        Settings m_settings;                                                                       \
    };
