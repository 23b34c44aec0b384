#pragma once

#include "animation/ianimation.h"
#include "core/params/settings_2d.h"

#include <memory>
#include <vector>

// A per-pixel polar interference pattern (angular petals times radial rings), coloured by a hue
// wheel or a two-colour palette.
class MandalaAnimation final : public IAnimation
{
public:
    explicit MandalaAnimation(const ilo::MandalaSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

    // Angle and radius of every pixel around the picture centre, row-major. They depend on the
    // size only, so objects share them through a small cache (the live renderer makes a new
    // object every frame).
    struct PolarTables {
        QSize size;
        std::vector<float> angle;
        std::vector<float> radius;
    };

    // How many table sets the process has built (for tests of the cache).
    static int tableBuilds();

private:
    ilo::MandalaSettings m_settings;
    std::shared_ptr<const PolarTables> m_tables;
};
