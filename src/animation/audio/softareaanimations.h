/*
 * Declares two animations that each copy their settings at construction and work out a frame from
 * that copy and the arguments alone, so no frame depends on the one rendered before it.
 */
#pragma once

// Large soft areas: a rippling blob and a whole-picture colour flow.

#include "animation/ianimation.h"
#include "core/params/settings_audio.h"

class AudioBlobAnimation final : public IAnimation
{
public:
    explicit AudioBlobAnimation(const ilo::AudioBlobSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::AudioBlobSettings m_settings;
};

class ChromaflowAnimation final : public IAnimation
{
public:
    explicit ChromaflowAnimation(const ilo::ChromaflowSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::ChromaflowSettings m_settings;
};
