#pragma once

// A picture drawn scaled onto the screen at the output rate, on the painting thread alone.
//
// Qt's raster engine draws a scaled picture of a format it has no direct scaling routine for
// (straight Format_ARGB32, as the render thread hands its pictures over) through its general
// route: the rows are fetched, converted and blended span by span, and whenever one call brings
// 96 spans or more, the engine splits them over the global thread pool and waits for it. For the
// carousel's tile that is several hand-offs per picture: thread wake-ups and waits that cost
// more than the rows they move, and a paint that stalls while the pool is busy with the render
// side's own jobs (shared jobs of several groups).
//
// drawPictureInBands draws the same picture with the same painter state, clipped to bands of
// rows few enough that no call reaches 96 spans, so the engine blends them where it is called.
// Where the picture's edges lie on pixel borders (the expanded tile, a tile at whole pixels),
// every pixel the general route gives is a function of its own place, the transform and the
// picture (the clip only says which pixels are drawn), so the bands give the bytes of one
// drawImage, smooth or not, antialiased or not. An edge inside a pixel is not: the antialiased
// edge's coverage then depends on the rows the rasterizer is clipped to, so such a picture (a
// letterboxed or moving tile), like a transform beyond scale and translation, is drawn in one
// call as before. Any thread that owns the painter.

#include <QImage>
#include <QRectF>

class QPainter;

namespace ilo::live {

// Rows of one band: an antialiased edge brings up to three spans a row, and a clip of two
// rectangles side by side may split each span in two.
inline constexpr int kPictureBandRows = 15;

// painter->drawImage(target, picture), in bands of kPictureBandRows device rows.
void drawPictureInBands(QPainter *painter, const QRectF &target, const QImage &picture);

} // namespace ilo::live
