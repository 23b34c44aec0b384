#pragma once

#include "animation/ianimation.h"
#include "core/params/settings_basic.h"

#include <vector>

// A ray-marched funnel seen from above, lined with rings of randomly lit tiles that scroll
// towards the viewer.
class TunnelAnimation final : public IAnimation
{
public:
    explicit TunnelAnimation(const ilo::TunnelSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

    // A value in [0, 1] from two integers (32-bit wrapping integer hash).
    static float hash2D(int a, int b);
    // pow(x, 2.2) for x >= 0, interpolated from a shared table below 13.
    static double radiusProfile(double x);

private:
    // The 4097 entries (i × 13 / 4096)^2.2; built once for the process and only read after.
    static const std::vector<float> &powTable();

    ilo::TunnelSettings m_settings;
};
