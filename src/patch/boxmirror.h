#pragma once

// A fixture item without free corners carries a mirror in its corner warp: a warp that maps the
// item's box onto itself with the left and right sides, or the top and bottom, exchanged. These
// helpers recognise such a warp and build it again for a box of another size, so that a mirror
// survives resizing, saving and reading back.

#include <QRectF>
#include <QTransform>

#include <optional>

namespace ilo {

struct BoxMirror {
    bool leftRight = false; // the left side shows on the right
    bool topBottom = false; // the top side shows at the bottom

    bool operator==(const BoxMirror &other) const
    {
        return leftRight == other.leftRight && topBottom == other.topBottom;
    }
    bool operator!=(const BoxMirror &other) const { return !(*this == other); }
};

// The warp that mirrors `box` onto itself as `mirror` says; the identity for no mirror.
QTransform boxMirrorWarp(const BoxMirror &mirror, const QRectF &box);

// The mirror that `warp` applies to `box`, when the warp maps the box onto itself by mirroring
// its axes (the identity gives no mirror); nothing for any other warp (a scale, a shear, a
// perspective, numbers that are not finite).
std::optional<BoxMirror> boxMirrorOf(const QTransform &warp, const QRectF &box);

} // namespace ilo
