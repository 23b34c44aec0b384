/*
 * Converts between the settings record and the nine row values by position alone, so the member
 * order in valuesOf, the indexes in settingsOf and the rows of kRows must change together.
 */
#include "imageadjustmentrows.h"

#include <QSlider>

namespace ImageAdjustmentRows {

Values valuesOf(const ilo::ImageAdjustmentSettings &s)
{
    return {s.brightness, s.contrast, s.saturation, s.temperature, s.tint,
            s.highlights, s.shadows,  s.vibrance,   s.gamma};
}

ilo::ImageAdjustmentSettings settingsOf(const Values &values)
{
    ilo::ImageAdjustmentSettings s;
    s.brightness = values[0];
    s.contrast = values[1];
    s.saturation = values[2];
    s.temperature = values[3];
    s.tint = values[4];
    s.highlights = values[5];
    s.shadows = values[6];
    s.vibrance = values[7];
    s.gamma = values[8];
    return s;
}

ilo::ImageAdjustmentSettings settingsOf(const std::array<QSlider *, kRows.size()> &sliders)
{
    // Each slider is dereferenced unchecked, so the array must hold no null.
    Values values{};
    for (size_t i = 0; i < sliders.size(); ++i)
        values[i] = sliders[i]->value();
    return settingsOf(values);
}

} // namespace ImageAdjustmentRows
