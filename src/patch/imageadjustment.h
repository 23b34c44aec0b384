#pragma once

// The adjustment of a background picture: brightness, contrast and gamma through one 256-entry
// tone table, then per pixel shadows and highlights, temperature and tint, saturation and
// vibrance. Rows are processed in parallel on the global thread pool; the call blocks until all
// are done and keeps no state.

#include "patchdocument.h"

#include <QImage>

#include <array>

namespace ilo {

// The tone curve alone: entry m is the output of channel value m.
std::array<int, 256> imageToneTable(int brightness, int contrast, int gamma);

// The adjusted picture in 32-bit ARGB (straight alpha, alpha unchanged) of the source's size, or
// a null picture when the source is null or cannot be converted.
QImage adjustImage(const QImage &source, int brightness, int contrast, int saturation,
                   int temperature, int tint, int highlights, int shadows, int vibrance,
                   int gamma);
QImage adjustImage(const QImage &source, const ImageAdjustmentSettings &settings);

} // namespace ilo
