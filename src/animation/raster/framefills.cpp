/*
 * Writes gradients and discs directly into 32-bit premultiplied pixels, row by row. The centred
 * radial fill computes table entries for the left half of each upper row, looks up their colours,
 * then mirrors them to the right and copies the row to its counterpart below. The aliased disc
 * turns each row into one run of columns and hands it to AreaFill. The diagonal gradient only
 * checks the size and delegates.
 */
#include "framefills.h"

#include "areafill.h"
#include "animation/fastmath.h"
#include "gradientbackdrop.h"
#include "gradienttables.h"
#include "parallelrows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace ilo {

namespace {

// The table entries of the left half (and middle column) of a row, by each pixel's distance
// from the centre.
ILO_VECTOR_CLONES
void centredRadialEntries(float dx0, float dySquared, float scale, int count, int *entries)
{
    constexpr float kLast = float(kGradientTableSize - 1);
    for (int i = 0; i < count; ++i) {
        // dx0 is a multiple of one half here, so single precision holds the sum exactly at
        // ordinary picture widths.
        const float dx = dx0 + float(i);
        const float position = std::sqrt(dx * dx + dySquared) * scale + 0.5f;
        // Clamping before the conversion keeps far pixels within the table and within int;
        // truncation after the added 0.5 rounds, so 12.6 becomes 13.1, then 13.
        entries[i] = int(std::min(position, kLast));
    }
}

} // namespace

ILO_VECTOR_CLONES
void radialEntries(double dx0, float dySquared, float scale, int count, int *entries)
{
    constexpr float kLast = float(kGradientTableSize - 1);
    for (int i = 0; i < count; ++i) {
        const float dx = float(dx0 + double(i));
        const float position = std::sqrt(dx * dx + dySquared) * scale + 0.5f;
        entries[i] = int(std::min(position, kLast));
    }
}

QImage diagonalGradientFrame(QSize size, const QColor &first, const QColor &second)
{
    if (size.isEmpty())
        return QImage(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    // QRect's bottomRight is the last pixel, not the outer edge: a 100 by 50 size ends the
    // gradient at (99, 49).
    const QRect rect(QPoint(0, 0), size);
    return linearGradientBackdrop(size, rect.topLeft(), rect.bottomRight(), first, second);
}

void addAliasedDisc(QImage &image, double cx, double cy, double radius, QRgb premultiplied)
{
    const int width = image.width();
    const int height = image.height();
    if (width <= 0 || height <= 0 || premultiplied == 0 || !(radius > 0.0)
        || !std::isfinite(radius) || !std::isfinite(cx) || !std::isfinite(cy))
        return;
    if (cy + radius < 0.0 || cy - radius > height || cx + radius < 0.0 || cx - radius > width)
        return;
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    // Rows whose centres lie inside, and in each the columns whose centres do.
    const int top = std::max(0, int(std::ceil(cy - radius - 0.5)));
    const int bottom = std::min(height, int(std::ceil(cy + radius - 0.5)));
    const double rr = radius * radius;
    for (int y = top; y < bottom; ++y) {
        const double dy = y + 0.5 - cy;
        const double chord = rr - dy * dy;
        // A row that merely touches the circle has a chord of zero and gets nothing.
        if (!(chord > 0.0))
            continue;
        const double half = std::sqrt(chord);
        const int from = std::max(0, int(std::ceil(cx - half - 0.5)));
        // The end is exclusive: with cx = 5 and half = 2, from is 3 and to is 7, giving columns 3
        // to 6 with centres 3.5 to 6.5.
        const int to = std::min(width, int(std::ceil(cx + half - 0.5)));
        if (from < to)
            AreaFill::plusRun(reinterpret_cast<quint32 *>(bits + y * stride) + from, to - from,
                            premultiplied);
    }
}

void fillCentredRadial(QImage &image, double radius, const std::vector<QRgb> &table)
{
    const int width = image.width();
    const int height = image.height();
    if (width <= 0 || height <= 0 || table.size() < size_t(kGradientTableSize))
        return;
    // bits() detaches a shared image, so it is called once here, before the rows run in parallel.
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    if (!(radius > 0.0) || !std::isfinite(radius)) {
        image.fill(table[size_t(kGradientTableSize - 1)]);
        return;
    }
    const float scale = float((kGradientTableSize - 1) / radius);
    const float dx0 = float(0.5 - width / 2.0);
    const int half = (width + 1) / 2;
    const int halfRows = (height + 1) / 2;
    const QRgb *const colours = table.data();
    parallelRows(halfRows, [&](int begin, int end) {
        // Each call owns its buffer and writes only its rows and their mirrors, so disjoint ranges
        // never share a row.
        std::vector<int> entries(static_cast<size_t>(half));
        for (int y = begin; y < end; ++y) {
            auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
            const float dy = float(y + 0.5 - height / 2.0);
            centredRadialEntries(dx0, dy * dy, scale, half, entries.data());
            for (int x = 0; x < half; ++x)
                line[x] = colours[entries[size_t(x)]];
            // Reads only columns already filled: at width 5, half is 3, and columns 3 and 4 copy 1
            // and 0.
            for (int x = half; x < width; ++x)
                line[x] = line[width - 1 - x];
            const int mirrored = height - 1 - y;
            // The middle row of an odd height is its own mirror, and memcpy must not overlap.
            if (mirrored != y)
                std::memcpy(bits + mirrored * stride, line, size_t(width) * sizeof(QRgb));
        }
    });
}

} // namespace ilo
