#pragma once

#include "animation/ianimation.h"
#include "core/params/settings_basic.h"

#include <QMutex>

#include <memory>
#include <vector>

// Concentric moving rings at the centre blending into twisted spiral arms further out, shaped
// by a tone curve and a central glow, between a dark and a bright colour.
class IllusionAnimation final : public IAnimation
{
public:
    explicit IllusionAnimation(const ilo::IllusionSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

    static constexpr int kToneLast = 1024;

    // Per-pixel radius, angle, spiral mask and glow for one size and geometry. Tables are shared
    // between objects (the live renderer makes a new object every frame) through a small cache.
    struct Geometry {
        int width = 0;
        int height = 0;
        double spiralStart = -1.0;
        double spiralEnd = -1.0;
        double glowRadius = -1.0;
        std::vector<float> radius;
        std::vector<float> angle;
        std::vector<float> mask;
        std::vector<float> glow;
    };

    class IllusionRenderer
    {
    public:
        void render(QImage &image, const ilo::IllusionSettings &settings, double phase, double low,
                    double mid);
        void rebuildIfNeeded(int width, int height, const ilo::IllusionSettings &settings);
        void renderRow(QRgb *line, const ilo::IllusionSettings &settings, double phase, int y,
                       double low, double mid) const;
        // Row y and, when `mirroredLine` is given, the row mirrored through the centre (row
        // height - 1 - y): its pixels lie at the same radius with the angle turned by half a
        // turn, which a whole number of arms turns into the same spiral or its negative.
        void renderRowPair(QRgb *line, QRgb *mirroredLine, const ilo::IllusionSettings &settings,
                           double phase, int y, double low, double mid) const;

        // How many geometry tables the process has built (for tests of the cache).
        static int geometryBuilds();

    private:
        std::shared_ptr<const Geometry> m_geometry;
        double m_gamma = -1.0;
        double m_contrast = -1.0;
        std::vector<float> m_tone;
        QMutex m_mutex;
    };

private:
    ilo::IllusionSettings m_settings;
    IllusionRenderer m_renderer;
};
