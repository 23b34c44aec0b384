#include "parallelpaint.h"

#include "parallelrows.h"

#include <QImage>
#include <QPainter>
#include <QRect>

namespace ilo {

namespace {

// Every band replays all the drawing calls, so thin bands spend more on geometry than they save
// on filling.
constexpr int kMinRowsPerPaintBand = 48;

} // namespace

void parallelPaint(QImage &image, const std::function<void(QPainter &painter)> &paint)
{
    if (image.isNull() || !paint)
        return;
    const int w = image.width();
    const int h = image.height();
    const qsizetype stride = image.bytesPerLine();
    const QImage::Format format = image.format();
    // Taken once here: bits() detaches, which worker threads must not do.
    uchar *const bits = image.bits();

    parallelRows(h, kMinRowsPerPaintBand, [&](int begin, int end) {
        QImage whole(bits, w, h, stride, format);
        QPainter painter(&whole);
        if (end - begin < h)
            painter.setClipRect(QRect(0, begin, w, end - begin));
        paint(painter);
    });
}

} // namespace ilo
