#pragma once

// A glowing neon bar seen in perspective, with a stream of particles flying from its depth
// towards the viewer.

#include "animation/ianimation.h"
#include "core/params/settings_2d.h"

namespace ilo {

class NeonHorizonAnimation final : public IAnimation
{
public:
    explicit NeonHorizonAnimation(const NeonHorizonSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

    static constexpr int kParticleCount = 600;

private:
    NeonHorizonSettings m_settings;
};

} // namespace ilo
