#pragma once

// Swirling vortex: a polar colour field about the frame centre whose hue winds with distance.
// Twist ripple: a twisted, rippled wire-frame tube in perspective, lit by a circling light.

#include "animation/ianimation.h"
#include "core/params/settings_2d.h"

#include <memory>
#include <vector>

namespace ilo {

class SwirlingVortexAnimation final : public IAnimation
{
public:
    explicit SwirlingVortexAnimation(const SwirlingVortexSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

    // Angle (atan2) and distance of every pixel from the frame centre, row-major. They depend on
    // the size alone, so instances share them.
    struct PolarTables {
        std::vector<float> angle;
        std::vector<float> distance;
    };
    static std::shared_ptr<const PolarTables> tablesFor(QSize size);

private:
    SwirlingVortexSettings m_settings;
    std::shared_ptr<const PolarTables> m_tables;
    QSize m_tableSize;
};

class TwistRippleAnimation final : public IAnimation
{
public:
    explicit TwistRippleAnimation(const TwistRippleSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

    // Cells beyond this many steps around or along the tube are not drawn, so a huge setting
    // cannot stall a frame.
    static constexpr int kMaxSteps = 500;

private:
    TwistRippleSettings m_settings;
};

} // namespace ilo
