#pragma once

#include "animation/ianimation.h"
#include "core/params/settings_2d.h"

// Soft flattened glowing clouds drifting toward the viewer through a depth range.
class VibrantCloudSpaceAnimation final : public IAnimation
{
public:
    explicit VibrantCloudSpaceAnimation(const ilo::VibrantCloudSpaceSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::VibrantCloudSpaceSettings m_settings;
};
