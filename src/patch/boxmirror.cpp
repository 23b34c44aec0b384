#include "boxmirror.h"

#include <algorithm>
#include <cmath>

namespace ilo {

QTransform boxMirrorWarp(const BoxMirror &mirror, const QRectF &box)
{
    // x' = (left + right) − x mirrors the box about its vertical centre line; likewise for y.
    // Building the numbers from the box (never by composing) makes a second mirror give back the
    // identity exactly.
    const double sx = mirror.leftRight ? -1.0 : 1.0;
    const double sy = mirror.topBottom ? -1.0 : 1.0;
    const double dx = mirror.leftRight ? box.left() + box.right() : 0.0;
    const double dy = mirror.topBottom ? box.top() + box.bottom() : 0.0;
    return QTransform(sx, 0.0, 0.0, 0.0, sy, 0.0, dx, dy, 1.0);
}

std::optional<BoxMirror> boxMirrorOf(const QTransform &warp, const QRectF &box)
{
    const double values[] = {warp.m11(), warp.m12(), warp.m13(), warp.m21(), warp.m22(),
                             warp.m23(), warp.m31(), warp.m32(), warp.m33()};
    if (!std::all_of(std::begin(values), std::end(values),
                     [](double v) { return std::isfinite(v); }))
        return std::nullopt;
    const double near = 1e-9;
    if (std::abs(warp.m12()) > near || std::abs(warp.m21()) > near
        || std::abs(warp.m13()) > near || std::abs(warp.m23()) > near
        || std::abs(warp.m33() - 1.0) > near)
        return std::nullopt;
    if (std::abs(std::abs(warp.m11()) - 1.0) > near || std::abs(std::abs(warp.m22()) - 1.0) > near)
        return std::nullopt;
    BoxMirror mirror;
    mirror.leftRight = warp.m11() < 0.0;
    mirror.topBottom = warp.m22() < 0.0;
    // The shift must carry the mirrored box back onto itself (a box resized and mirrored again
    // may differ from it in the last digits).
    const QTransform expected = boxMirrorWarp(mirror, box);
    const double scale = 1.0 + std::abs(box.left()) + std::abs(box.right()) + std::abs(box.top())
                         + std::abs(box.bottom());
    if (std::abs(warp.m31() - expected.m31()) > 1e-7 * scale
        || std::abs(warp.m32() - expected.m32()) > 1e-7 * scale)
        return std::nullopt;
    return mirror;
}

} // namespace ilo
