#pragma once

#include "animation/ianimation.h"
#include "core/params/settings_basic.h"

// A drifting cellular web: one wandering point per cell, borders between neighbouring cells
// drawn as soft lines.
class SpiderWebAnimation final : public IAnimation
{
public:
    explicit SpiderWebAnimation(const ilo::SpiderWebSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

    // Two values in [0, 1) from two integers (32-bit wrapping integer hash).
    static void hash2(int a, int b, double &first, double &second);

    // One cell's feature point, in cell units (0 to 1).
    struct CellPoint {
        float x;
        float y;
    };

private:
    ilo::SpiderWebSettings m_settings;
};
