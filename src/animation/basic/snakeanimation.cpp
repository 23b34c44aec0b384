/*
 * Paints a grid that fills cell by cell with one palette colour over the one before it. The frame
 * number derived from time is split into a lap, which picks the two colours, and a count within
 * the lap, which says how far the snake has got. Both colours pass through snakeTint before
 * anything is drawn, and the older one is laid down first as the base. No progress is stored
 * between calls, so frames can be asked for in any order.
 */
#include "snakeanimation.h"

#include "basiccolor.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace ilo::basic;

namespace {

QColor snakeTint(QColor c, double time, double scale, const AudioFrameData &audio)
{
    if (audio.mid > 0.05)
        c = tintedByMid(c, hueDrift(time), audio.mid);
    if (audio.high > 0.1)
        c = lighterByLevel(c, 150.0, audio.high);
    return withAlphaF(c, scale);
}

} // namespace

SnakeAnimation::SnakeAnimation(const ilo::SnakeSettings &settings)
    : m_settings(settings)
{
}

QImage SnakeAnimation::renderFrame(QSize size, double time, double scale,
                                   const AudioFrameData &audio)
{
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    if (m_settings.palette.isEmpty())
        return image;

    const double w = image.width();
    const double h = image.height();
    // Sliders are percentages of the frame: 10 on a width of 200 gives cells 20 pixels wide. The
    // floor of one pixel keeps the divisions below away from zero and the column count within the
    // pixel width.
    const double cw = std::max(1.0, m_settings.sliderX * w / 100.0);
    const double ch = std::max(1.0, m_settings.sliderY * h / 100.0);
    // Rounded up so a partial cell still covers the edge: a width of 100 with cells of 30 gives 4
    // columns, the last one clipped by the frame.
    const qint64 columns = static_cast<qint64>(std::ceil(w / cw));
    const qint64 rows = static_cast<qint64>(std::ceil(h / ch));
    const qint64 cells = columns * rows;
    if (cells <= 0)
        return image;

    // Floor division, so a negative time runs the snake backwards instead of indexing the
    // palette with a negative number.
    const qint64 step = floorToInt(time * 30.0 * m_settings.speedFactor);
    // Integer division truncates towards zero, so a negative remainder is moved into the lap
    // before: step -1 with 12 cells gives lap 0 and -1, corrected to lap -1 and cell 11.
    qint64 lap = step / cells;
    qint64 filled = step % cells;
    if (filled < 0) {
        filled += cells;
        --lap;
    }
    const qint64 n = m_settings.palette.size();
    // The second modulo keeps the index in range for negative laps: lap -1 with 3 colours gives
    // -1, then 2.
    const qint64 index = ((lap % n) + n) % n;
    const QColor current = snakeTint(m_settings.palette.at(index), time, scale, audio);
    const QColor previous =
        snakeTint(m_settings.palette.at((n + index - 1) % n), time, scale, audio);

    image.fill(previous);

    // Bass enlarges the cells about their centres while the grid pitch stays cw by ch, so grown
    // neighbours overlap.
    const double g = 1.0 + 0.2 * audio.low;
    const double cellW = cw * g;
    const double cellH = ch * g;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(current);

    // Cells of one row that are filled form one run; when the cells do not overlap (or the
    // colour is opaque) the run is painted as one rectangle, which covers the same pixels.
    const bool mergeRuns = g == 1.0 || current.alpha() == 255;
    for (qint64 r = 0; r < rows; ++r) {
        const qint64 rowStart = r * columns;
        if (filled < rowStart)
            break;
        // filled is the zero-based index of the newest cell, hence the + 1. With 4 columns and
        // filled = 5, row 0 gets 4 cells and row 1 gets 2; row 1 runs right to left, so its run
        // starts at column 2.
        const qint64 count = std::min(columns, filled - rowStart + 1);
        const bool leftToRight = r % 2 == 0;
        const qint64 firstColumn = leftToRight ? 0 : columns - count;
        const double top = r * ch + (ch - cellH) / 2.0;
        if (mergeRuns) {
            const double left = firstColumn * cw + (cw - cellW) / 2.0;
            // One pitch for each cell but the last, plus one grown cell: 3 cells of pitch 10 grown
            // to 12 span 32 pixels.
            const double width = (count - 1) * cw + cellW;
            painter.drawRect(QRectF(left, top, width, cellH));
            continue;
        }
        // Grown translucent cells are drawn singly because their overlaps blend twice, which one
        // rectangle would not show.
        for (qint64 c = firstColumn; c < firstColumn + count; ++c)
            painter.drawRect(QRectF(c * cw + (cw - cellW) / 2.0, top, cellW, cellH));
    }
    return image;
}
