#pragma once

#include "animation/ianimation.h"
#include "core/params/settings_2d.h"

// Horizontal polylines stacked down the picture, each displaced by a travelling sine wave.
class PsychedelicPolygonWaveAnimation final : public IAnimation
{
public:
    explicit PsychedelicPolygonWaveAnimation(const ilo::PsychedelicPolygonWaveSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::PsychedelicPolygonWaveSettings m_settings;
};
