#pragma once

// The nine slider rows that the Image Adjuster and the Update Image dialog show, one per field of
// ilo::ImageAdjustmentSettings in the record's order, and the record read from or given to the
// rows' values.

#include "patch/patchdocument.h"

#include <array>

class QSlider;

namespace ImageAdjustmentRows {

struct Row {
    const char *label; // also names the slider "slider_<label>"
    int minimum;
    int maximum;
    int initial;
};

inline constexpr std::array<Row, 9> kRows{{{"Brightness", -100, 100, 0},
                                           {"Contrast", -100, 100, 0},
                                           {"Saturation", -100, 100, 0},
                                           {"Temperature", -100, 100, 0},
                                           {"Tint", -100, 100, 0},
                                           {"Highlights", -100, 100, 0},
                                           {"Shadows", -100, 100, 0},
                                           {"Vibrance", -100, 100, 0},
                                           {"Gamma", 10, 300, 100}}};

using Values = std::array<int, kRows.size()>;

// The record's fields in row order.
Values valuesOf(const ilo::ImageAdjustmentSettings &settings);
// The record whose fields are the values in row order.
ilo::ImageAdjustmentSettings settingsOf(const Values &values);
// The record the sliders (in row order) show.
ilo::ImageAdjustmentSettings settingsOf(const std::array<QSlider *, kRows.size()> &sliders);

} // namespace ImageAdjustmentRows
