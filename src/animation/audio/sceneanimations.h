#pragma once

// Small scenes: an isometric city of block buildings and a mirror ball with sweeping beams.

#include "animation/ianimation.h"
#include "core/params/settings_audio.h"

class CityscapeAnimation final : public IAnimation
{
public:
    explicit CityscapeAnimation(const ilo::CityscapeSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::CityscapeSettings m_settings;
};

class DiscoBallAnimation final : public IAnimation
{
public:
    explicit DiscoBallAnimation(const ilo::DiscoBallSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::DiscoBallSettings m_settings;
};
