#pragma once

// The frame edit on the processor instead of the GPU: the same zoom, move, rotation, repeaters
// and view options as FrameProcessor's fragment shader, computed per output pixel with the same
// bilinear look-ups (texel centres, the edge texel repeated as a mirrored-repeat texture gives
// it), so that a picture edited here and one edited on the GPU differ by rounding only.
//
// It stands in while the GPU processor is not ready (being prepared in the background) or cannot
// be had, so the LEDs show the picture the user made from the first edited frame on. Its work per
// frame is bounded (its rows are shared out over the global thread pool): an edit whose output would need more look-ups than the budget is computed on
// a proportionally smaller grid and scaled up to the target smoothly (a blur, edge or neon view
// needs several dozen look-ups a pixel). The picture the LEDs sample then is a slightly softer
// version of the GPU's.

#include "core/params/frameeditparams.h"

#include <QImage>
#include <QSize>

namespace ilo {

// The edited picture of exactly `target` size, premultiplied ARGB32. A null picture or an empty
// target gives a null picture.
QImage editFrameOnCpu(const QImage &picture, const QSize &target, const FrameEditParams &params);

// The grid on which editFrameOnCpu computes `target` for `params`: `target` itself when the
// look-ups fit the budget, else a smaller size of the same shape.
QSize cpuFrameEditGrid(const QSize &target, const FrameEditParams &params);

} // namespace ilo
