#pragma once

#include "animation/ianimation.h"
#include "core/params/settings_2d.h"

// Short vertical strokes falling from above the top edge and leaving at the bottom.
class RainAnimation final : public IAnimation
{
public:
    explicit RainAnimation(const ilo::RainSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::RainSettings m_settings;
};
