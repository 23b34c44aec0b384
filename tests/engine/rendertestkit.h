#pragma once

// Pieces the render-thread tests share: a gradient animation whose colour tells the LED position
// and the type apart, presets and scenes built in code, and an LED target that keeps what it got.

#include "engine/render/framerendererthread.h"
#include "engine/render/ledtargets.h"
#include "engine/render/renderhooks.h"

#include "animation/ianimation.h"
#include "core/core.h"
#include "core/params/presets.h"

#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QUdpSocket>

#include <atomic>
#include <memory>
#include <vector>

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
        // Every row is the first one with its own green: the reds and the blue are laid out
        // once (the window tests compile their own code without optimisation, and this runs for
        // every frame of a show).
        const int width = size.width();
        std::vector<QRgb> reds(size_t(qMax(0, width)));
        for (int x = 0; x < width; ++x)
            reds[size_t(x)] = qRgb(x * 255 / qMax(1, width - 1), 0, m_blue);
        for (int y = 0; y < size.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            const QRgb green = QRgb(y * 255 / qMax(1, size.height() - 1)) << 8;
            const QRgb *red = reds.data();
            for (int x = 0; x < width; ++x)
                line[x] = red[x] | green;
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

// gradientHooks with a clock that counts its calls in `calls` (twice per pass) and returns the
// count as the time.
inline ilo::RenderHooks countingHooks(std::atomic<int> &calls)
{
    ilo::RenderHooks hooks = gradientHooks();
    hooks.clock = [&calls] { return double(++calls); };
    return hooks;
}

// Counts the thread's `signal` in `count` as it is emitted, on the emitting thread.
template <typename Signal>
void countEmissions(FrameRendererThread &thread, Signal signal, std::atomic<int> &count)
{
    QObject::connect(&thread, signal, &thread, [&count] { ++count; }, Qt::DirectConnection);
}

// A group whose only scene, made current, shows one type-36 preset on both sides.
inline void addSingleSceneGroup(Core &core)
{
    ilo::Group group;
    const QUuid id = addPreset(core, 36);
    group.scenes.append(sceneWith(id, 36, id, 36));
    group.currentScene = 0;
    core.groups.append(group);
}

// A UDP socket on 127.0.0.1 that is the core's Art-Net socket for as long as it lives.
class LoopbackArtNetSocket
{
public:
    explicit LoopbackArtNetSocket(Core &core)
        : m_core(core)
    {
        m_bound = m_socket.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0);
        m_core.artnetSocket = &m_socket;
    }
    ~LoopbackArtNetSocket() { m_core.artnetSocket = nullptr; }
    LoopbackArtNetSocket(const LoopbackArtNetSocket &) = delete;
    LoopbackArtNetSocket &operator=(const LoopbackArtNetSocket &) = delete;

    bool isBound() const { return m_bound; }

private:
    Core &m_core;
    QUdpSocket m_socket;
    bool m_bound = false;
};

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
