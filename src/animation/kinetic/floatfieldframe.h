#pragma once

// Field pictures worked out a row at a time in single precision: the row function fills one
// float value per pixel from the column coordinates, and the values then go through the level
// table. The row functions use the branch-free functions of animation/fastmath.h, so a row runs
// through several pixels at once.

#include "animation/fastmath.h"
#include "kineticframe.h"

#include <cstring>
#include <vector>

namespace ilo::kinetic {

// levels[x] = clamp(trunc(values[x] × scale255), 0, 255) for a row (not-a-number gives 0), several
// pixels at a time.
void levelRow(const float *values, float scale255, int *levels, int width);

// One row of a field through its row function, in a function that also gets an AVX2 version
// (fastmath.h), into which the compiler inlines the row function.
template <typename RowValues>
void runRowValues(const RowValues &rowValues, const float *xs, float ny, float *values, int width)
{
    fastmath::runVectorClones(rowValues, xs, ny, values, width);
}

// A picture of exactly `size`: rowValues(xs, ny, values, width) writes values[0 .. width) for the
// row at ny from the column coordinates xs[0 .. width) (centred -0.5..0.5 or corner 0..1, as
// `coords` says), and each value v becomes the shade of level clamp(trunc(255 v scale), 0, 255).
template <typename RowValues>
QImage renderFloatFieldFrame(QSize size, double scale, const QColor &lowColor,
                             const QColor &highColor, Coords coords, const RowValues &rowValues)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const int width = size.width();
    const int height = size.height();
    const double offset = coords == Coords::Centred ? 0.5 : 0.0;
    std::vector<float> xs(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
        xs[size_t(x)] = float(double(x) / double(width) - offset);
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const ShadeTable shade(lowColor, highColor);
    const float scale255 = float(255.0 * scale);
    parallelRows(height, [&](int begin, int end) {
        std::vector<float> values(static_cast<size_t>(width));
        std::vector<int> levels(static_cast<size_t>(width));
        for (int y = begin; y < end; ++y) {
            const float ny = float(double(y) / double(height) - offset);
            runRowValues(rowValues, xs.data(), ny, values.data(), width);
            levelRow(values.data(), scale255, levels.data(), width);
            auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
            for (int x = 0; x < width; ++x)
                line[x] = shade[levels[size_t(x)]];
        }
    });
    return image;
}

// The column coordinates of a field picture (as renderFloatFieldFrame has them) and the
// coordinate of row y.
inline std::vector<float> fieldColumns(int width, Coords coords)
{
    const double offset = coords == Coords::Centred ? 0.5 : 0.0;
    std::vector<float> xs(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
        xs[size_t(x)] = float(double(x) / double(width) - offset);
    return xs;
}
inline float fieldRow(int y, int height, Coords coords)
{
    const double offset = coords == Coords::Centred ? 0.5 : 0.0;
    return float(double(y) / double(height) - offset);
}

// kineticShade(low, high, level, 255) worked out instead of looked up: per channel
// low + (high - low) × level / 255 with the integer division truncating towards zero, written
// as a sign applied to |high - low| × level / 255, and that quotient as (n × 0x8081) >> 23,
// which equals n / 255 for every n from 0 to 255 × 255 (taken as level × (|high - low| ×
// 0x8081), one multiplication). So a row of values becomes pixels in a loop that runs several
// pixels per instruction, without a table look-up per pixel.
struct ShadeRamp
{
    ShadeRamp(const QColor &lowColor, const QColor &highColor);
    int low[3];    // red, green, blue of the low colour
    int factor[3]; // |high - low| × 0x8081 per channel
    int sign[3];   // 0 where high >= low, -1 where high < low
};

// line[x] = kineticShade(low, high, levelFast(values[x], scale255), 255) for a row.
void shadeRow(const float *values, float scale255, const ShadeRamp &ramp, QRgb *line, int width);

// line[x] = kineticShade(low, high, levelOf(clamp(amplitude × (columns[x] + rowPart) × gain,
// 0, 1), scale), 255) for a row, in double precision as written (the same pixels as that
// expression per pixel), several pixels per instruction.
void shadeClampedSumRow(const double *columns, double rowPart, double amplitude, double gain,
                        double scale, const ShadeRamp &ramp, QRgb *line, int width);

// renderFloatFieldFrame with the levels and shades of each row worked out in one pass by
// shadeRow (the same pixels).
template <typename RowValues>
QImage renderShadedFloatFieldFrame(QSize size, double scale, const QColor &lowColor,
                                   const QColor &highColor, Coords coords,
                                   const RowValues &rowValues)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const int width = size.width();
    const int height = size.height();
    const double offset = coords == Coords::Centred ? 0.5 : 0.0;
    std::vector<float> xs(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
        xs[size_t(x)] = float(double(x) / double(width) - offset);
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const ShadeRamp ramp(lowColor, highColor);
    const float scale255 = float(255.0 * scale);
    parallelRows(height, [&](int begin, int end) {
        std::vector<float> values(static_cast<size_t>(width));
        for (int y = begin; y < end; ++y) {
            const float ny = float(double(y) / double(height) - offset);
            runRowValues(rowValues, xs.data(), ny, values.data(), width);
            shadeRow(values.data(), scale255, ramp, reinterpret_cast<QRgb *>(bits + y * stride),
                     width);
        }
    });
    return image;
}

// Whether the centred column coordinates xs[0 .. width) are mirrored bit for bit about the
// centre column: xs[width - i] == -xs[i] for every 0 < i < width.
inline bool mirroredColumns(const std::vector<float> &xs)
{
    const int width = int(xs.size());
    for (int i = 1; i < width; ++i)
        if (!(xs[size_t(width - i)] == -xs[size_t(i)]))
            return false;
    return true;
}

// renderShadedFloatFieldFrame in centred coordinates for a field that is the same at (x, y) and
// (x, -y) when `evenRows` says so, and the same at (x, y) and (-x, y) when `evenColumns` says so
// (the caller's promise, to the bit: a field of x² and y², say). Row height - y is then the row
// y copied wherever its coordinate is exactly the negated one, and a row's right half is its left
// half mirrored wherever the columns are; everything else is worked out as before, so the pixels
// are the same. The top rows are spread over the pool; each writes its own mirror row.
template <typename RowValues>
QImage renderShadedMirroredFieldFrame(QSize size, double scale, const QColor &lowColor,
                                      const QColor &highColor, bool evenRows, bool evenColumns,
                                      const RowValues &rowValues)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const int width = size.width();
    const int height = size.height();
    const std::vector<float> xs = fieldColumns(width, Coords::Centred);
    // Columns 0 .. width / 2 are worked out, width / 2 + 1 .. width - 1 copied from width - i.
    const int worked = evenColumns && mirroredColumns(xs) ? width / 2 + 1 : width;
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const ShadeRamp ramp(lowColor, highColor);
    const float scale255 = float(255.0 * scale);
    // Rows 0 .. height / 2; row y's mirror is height - y (1 <= y < (height + 1) / 2).
    const int top = evenRows ? height / 2 + 1 : height;
    parallelRows(top, [&](int begin, int end) {
        std::vector<float> values(static_cast<size_t>(width));
        const auto workRow = [&](int row, float ny) {
            runRowValues(rowValues, xs.data(), ny, values.data(), worked);
            for (int i = worked; i < width; ++i)
                values[size_t(i)] = values[size_t(width - i)];
            shadeRow(values.data(), scale255, ramp,
                     reinterpret_cast<QRgb *>(bits + row * stride), width);
        };
        for (int y = begin; y < end; ++y) {
            const float ny = fieldRow(y, height, Coords::Centred);
            workRow(y, ny);
            const int mirror = height - y;
            if (!evenRows || mirror <= y || mirror >= height)
                continue;
            const float mirrorNy = fieldRow(mirror, height, Coords::Centred);
            if (mirrorNy == -ny)
                std::memcpy(bits + mirror * stride, bits + y * stride, size_t(width) * 4);
            else
                workRow(mirror, mirrorNy);
        }
    });
    return image;
}

// One row of a field whose row function also gets the row index (for per-pixel tables).
template <typename RowValues>
void runIndexedRowValues(const RowValues &rowValues, int y, const float *xs, float ny,
                         float *values, int width)
{
    fastmath::runVectorClones(rowValues, y, xs, ny, values, width);
}

// renderShadedFloatFieldFrame for a row function rowValues(y, xs, ny, values, width) that
// also gets the row index y.
template <typename RowValues>
QImage renderShadedIndexedFieldFrame(QSize size, double scale, const QColor &lowColor,
                                     const QColor &highColor, Coords coords,
                                     const RowValues &rowValues)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const int width = size.width();
    const int height = size.height();
    const std::vector<float> xs = fieldColumns(width, coords);
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const ShadeRamp ramp(lowColor, highColor);
    const float scale255 = float(255.0 * scale);
    parallelRows(height, [&](int begin, int end) {
        std::vector<float> values(static_cast<size_t>(width));
        for (int y = begin; y < end; ++y) {
            runIndexedRowValues(rowValues, y, xs.data(), fieldRow(y, height, coords),
                                values.data(), width);
            shadeRow(values.data(), scale255, ramp, reinterpret_cast<QRgb *>(bits + y * stride),
                     width);
        }
    });
    return image;
}

} // namespace ilo::kinetic
