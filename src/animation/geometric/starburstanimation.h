#pragma once

#include "animation/ianimation.h"
#include "core/params/settings_basic.h"

// A fan of equally spaced rays turning around a movable centre, drawn as hard pies or as a
// soft-edged conical gradient.
class StarburstAnimation final : public IAnimation
{
public:
    explicit StarburstAnimation(const ilo::StarbustSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

    // Rays narrower than a quarter of a degree cannot be told apart; larger counts draw this many.
    static constexpr int kMaxRays = 1440;

private:
    ilo::StarbustSettings m_settings;
};
