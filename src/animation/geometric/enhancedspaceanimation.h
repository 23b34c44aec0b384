#pragma once

#include "animation/ianimation.h"
#include "core/params/settings_2d.h"

// Radial lines growing and shrinking from the frame centre over stars flying toward the viewer.
class EnhancedSpaceAnimation final : public IAnimation
{
public:
    explicit EnhancedSpaceAnimation(const ilo::EnhancedSpaceSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::EnhancedSpaceSettings m_settings;
};
