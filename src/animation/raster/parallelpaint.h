#pragma once

#include <functional>

class QImage;
class QPainter;

namespace ilo {

// Runs `paint` once per horizontal band of `image`, in parallel on the pool of parallelRows()
// and under its worker limit (setParallelRowsMaxThreads), and returns when all bands are done.
// Each call gets a fresh QPainter on the whole picture, clipped to its band, so transforms and
// stroke outlines are the same in every band and each pixel is painted by exactly one of them.
//
// `paint` must issue the same calls in every band: no shared state changed, no random numbers
// drawn from a shared generator, no pixels of the picture read, and the clip only narrowed
// (Qt::IntersectClip; never setClipping(false) or a replacing clip, which would paint into the
// other bands). Even then the result equals one painter's only for some drawings: antialiased
// pens wider than a device pixel come out identical, but thinner pens (Qt's cosmetic stroker
// starts them at the clipped line ends), large filled areas and gradient brushes may differ in
// single pixels. Compare the pictures pixel by pixel before painting a drawing in bands.
//
// A picture of one band is painted on the calling thread without a clip. Null images are left
// alone.
void parallelPaint(QImage &image, const std::function<void(QPainter &painter)> &paint);

} // namespace ilo
