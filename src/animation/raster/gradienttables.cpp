#include "gradienttables.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace ilo {

// A linear gradient across 1024 pixels whose centres fall on the table's entries, copied out:
// Qt fills it from the same table.
std::vector<QRgb> gradientTable(const QGradientStops &stops)
{
    QImage strip(kGradientTableSize, 1, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QLinearGradient line(0.5, 0.0, kGradientTableSize - 0.5, 0.0);
    line.setStops(stops);
    {
        QPainter painter(&strip);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(strip.rect(), line);
    }
    const auto *pixels = reinterpret_cast<const QRgb *>(strip.constBits());
    return std::vector<QRgb>(pixels, pixels + kGradientTableSize);
}

} // namespace ilo
