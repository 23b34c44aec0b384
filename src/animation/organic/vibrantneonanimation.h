#pragma once

// A neon landscape in perspective: a scrolling grid floor, wavy rings flying out of the distance
// and a soft sun near the horizon, drawn additively with a three-stroke glow.

#include "animation/ianimation.h"
#include "core/params/settings_2d.h"

namespace ilo {

class VibrantNeonAnimation final : public IAnimation
{
public:
    explicit VibrantNeonAnimation(const VibrantNeonSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

    // Grid lines beyond this count in either direction are not drawn.
    static constexpr int kMaxLines = 2000;

private:
    VibrantNeonSettings m_settings;
};

} // namespace ilo
