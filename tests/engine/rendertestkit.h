#pragma once

// Pieces the render-thread tests share: a gradient animation whose colour tells the LED position
// and the type apart, presets and scenes built in code, and an LED target that keeps what it got.

#include "engine/render/framerendererthread.h"
#include "engine/render/ledtargets.h"
#include "engine/render/renderhooks.h"

#include "animation/ianimation.h"
#include "core/core.h"
#include "core/params/presets.h"

#include <QMutex>
#include <QMutexLocker>

#include <memory>

namespace rendertestkit {

// A picture whose red follows x, green follows y and blue names the animation type, so every
// LED position reads a colour of its own.
class GradientAnimation : public IAnimation
{
public:
    explicit GradientAnimation(int blue) : m_blue(blue) {}
    QImage renderFrame(QSize size, double, double, const AudioFrameData &) override
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < size.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < size.width(); ++x)
                line[x] = qRgb(x * 255 / qMax(1, size.width() - 1),
                               y * 255 / qMax(1, size.height() - 1), m_blue);
        }
        return image;
    }

private:
    int m_blue;
};

inline int blueForType(int type)
{
    return type == 36 ? 40 : 200;
}

inline QUuid addPreset(Core &core, int type)
{
    auto preset = std::make_unique<Core::TorusPreset>();
    preset->id = QUuid::createUuid();
    preset->type = type;
    const QUuid id = preset->id;
    core.presetLibrary[id] = std::move(preset);
    return id;
}

inline ilo::Scene_S sceneWith(const QUuid &left, int leftType, const QUuid &right, int rightType)
{
    ilo::Scene_S scene;
    scene.left.selectedPreset = left;
    scene.left.instances[left].animationParams.type = leftType;
    scene.right.selectedPreset = right;
    scene.right.instances[right].animationParams.type = rightType;
    return scene;
}

// The animation factory replaced by the gradients; the transition and frame edit stay default.
inline ilo::RenderHooks gradientHooks()
{
    ilo::RenderHooks hooks;
    hooks.makeAnimation = [](const ilo::AnimationParams &params) -> std::unique_ptr<IAnimation> {
        return std::make_unique<GradientAnimation>(blueForType(params.type));
    };
    hooks.clock = [] { return 0.0; };
    return hooks;
}

// An LED target with a fixed geometry that keeps the last colours published to it.
class RecordingTarget : public ilo::IGroupLedTarget
{
public:
    explicit RecordingTarget(QList<QPointF> positions) { m_geometry.framePositions = positions; }
    ilo::LedSampleGeometry sampleGeometry() const override { return m_geometry; }
    int ledCount() const override { return int(m_geometry.framePositions.size()); }
    void publishColors(const QList<QColor> &colors) override
    {
        QMutexLocker lock(&m_mutex);
        m_colors = colors;
    }
    QList<QColor> colors() const
    {
        QMutexLocker lock(&m_mutex);
        return m_colors;
    }

private:
    ilo::LedSampleGeometry m_geometry;
    mutable QMutex m_mutex;
    QList<QColor> m_colors;
};

} // namespace rendertestkit
