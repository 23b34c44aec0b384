#pragma once

// The nine slider rows that the Image Adjuster and the Update Image dialog show, one per field of
// ilo::ImageAdjustmentSettings in the record's order, and the record read from or given to the
// rows' values.

#include "patch/patchdocument.h"

#include <QCoreApplication>

#include <array>

class QSlider;

namespace ImageAdjustmentRows {

struct Row {
    const char *label; // also names the slider "slider_<label>"; translated by label()
    int minimum;
    int maximum;
    int initial;
};

inline constexpr std::array<Row, 9> kRows{{
    {QT_TRANSLATE_NOOP("ImageAdjustmentRows", "Brightness"), -100, 100, 0},
    {QT_TRANSLATE_NOOP("ImageAdjustmentRows", "Contrast"), -100, 100, 0},
    {QT_TRANSLATE_NOOP("ImageAdjustmentRows", "Saturation"), -100, 100, 0},
    {QT_TRANSLATE_NOOP("ImageAdjustmentRows", "Temperature"), -100, 100, 0},
    {QT_TRANSLATE_NOOP("ImageAdjustmentRows", "Tint"), -100, 100, 0},
    {QT_TRANSLATE_NOOP("ImageAdjustmentRows", "Highlights"), -100, 100, 0},
    {QT_TRANSLATE_NOOP("ImageAdjustmentRows", "Shadows"), -100, 100, 0},
    {QT_TRANSLATE_NOOP("ImageAdjustmentRows", "Vibrance"), -100, 100, 0},
    {QT_TRANSLATE_NOOP("ImageAdjustmentRows", "Gamma"), 10, 300, 100},
}};

// The row's label in the user's language.
inline QString label(const Row &row)
{
    return QCoreApplication::translate("ImageAdjustmentRows", row.label);
}

using Values = std::array<int, kRows.size()>;

// The record's fields in row order.
Values valuesOf(const ilo::ImageAdjustmentSettings &settings);
// The record whose fields are the values in row order.
ilo::ImageAdjustmentSettings settingsOf(const Values &values);
// The record the sliders (in row order) show.
ilo::ImageAdjustmentSettings settingsOf(const std::array<QSlider *, kRows.size()> &sliders);

} // namespace ImageAdjustmentRows
