#pragma once

#include "animation/ianimation.h"
#include "core/params/settings_2d.h"

// Randomly placed discs whose radii pulse, in cycling hues or a fixed colour.
class PulsatingCrystalsAnimation final : public IAnimation
{
public:
    explicit PulsatingCrystalsAnimation(const ilo::PulsatingCrystalsSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::PulsatingCrystalsSettings m_settings;
};
