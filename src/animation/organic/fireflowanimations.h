#pragma once

// Candle fire: glowing rings about the middle of the bottom edge, fading with distance.
// Flow: a travelling sine/cosine wave field roughened by a fixed noise pattern.

#include "animation/ianimation.h"
#include "core/params/settings_2d.h"

#include <memory>
#include <vector>

namespace ilo {

class CandleFireAnimation final : public IAnimation
{
public:
    explicit CandleFireAnimation(const CandleFireSettings &settings);

    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

    // Channel-wise integer part of from + t × (to − from), alpha included, t clamped to 0..1.
    static QColor interpolateColor(const QColor &from, const QColor &to, float t);

private:
    CandleFireSettings m_settings;
};

class FlowAnimation final : public IAnimation
{
public:
    explicit FlowAnimation(const FlowSettings &settings);

    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

    // The noise pattern of a frame size: width × height values in -1..1, row-major, drawn from a
    // generator seeded with 12345. Shared between instances (it depends on the size alone).
    static std::shared_ptr<const std::vector<float>> noiseFor(QSize size);

private:
    FlowSettings m_settings;
    std::shared_ptr<const std::vector<float>> m_noise;
    QSize m_noiseSize;
};

} // namespace ilo
