#include "wirelines.h"

#include "parallelrows.h"
#include "striplinepainter.h"
#include "wideline.h"

#include <QLineF>
#include <QPainter>
#include <QPen>

namespace ilo {

void WireLines::addCell(const QPointF &corner, const QPointF &first, const QPointF &second,
                        const QColor &colour)
{
    // The pen's colour as the raster engine fills with it: premultiplied from 16 bits a channel.
    const QRgb premultiplied = qPremultiply(colour.rgba64()).toArgb32();
    m_cells.push_back({corner, first, second, colour, premultiplied});
}

void WireLines::paint(QImage &image, const QTransform &transform, double penWidth) const
{
    if (image.isNull() || m_cells.empty())
        return;
    if (!WideLinePainter::accepts(transform, penWidth)) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setTransform(transform);
        QPen pen;
        pen.setWidthF(penWidth);
        for (const Cell &cell : m_cells) {
            pen.setColor(cell.colour);
            painter.setPen(pen);
            painter.drawLine(cell.corner, cell.first);
            painter.drawLine(cell.corner, cell.second);
        }
        return;
    }
    const StripLinePainter whole(image, transform, penWidth);
    // Every band walks all lines in order and writes only its own rows, so overlapping lines
    // blend in the same order as on one thread.
    parallelRows(image.height(), 32, [&](int begin, int end) {
        StripLinePainter band = whole;
        band.setRows(begin, end);
        for (const Cell &cell : m_cells) {
            band.drawLine(QLineF(cell.corner, cell.first), cell.premultiplied);
            band.drawLine(QLineF(cell.corner, cell.second), cell.premultiplied);
        }
    });
}

} // namespace ilo
