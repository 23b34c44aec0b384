#include "engine/render/framerendererthread.h"
#include "engine/transitions/scenetransitions.h"

#include "animation/ianimation.h"
#include "core/core.h"
#include "renderpatch.h"
#include "testutil.h"

#include <QSignalSpy>
#include <QtTest>

using namespace renderpatch;

namespace {

// Red follows x, green follows y, blue is fixed: transitions that move or mask the pictures give
// results that differ from a plain mix.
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

int blueForType(int type)
{
    return type == 36 ? 40 : 200;
}

QUuid addPreset(Core &core, int type)
{
    auto preset = std::make_unique<Core::TorusPreset>();
    preset->id = QUuid::createUuid();
    preset->type = type;
    const QUuid id = preset->id;
    core.presetLibrary[id] = std::move(preset);
    return id;
}

ilo::Scene_S sceneWith(const QUuid &left, int leftType, const QUuid &right, int rightType)
{
    ilo::Scene_S scene;
    scene.left.selectedPreset = left;
    scene.left.instances[left].animationParams.type = leftType;
    scene.right.selectedPreset = right;
    scene.right.instances[right].animationParams.type = rightType;
    return scene;
}

// The animation factory replaced by the gradients; the transition and frame edit stay default.
ilo::RenderHooks gradientHooks()
{
    ilo::RenderHooks hooks;
    hooks.makeAnimation = [](const ilo::AnimationParams &params) -> std::unique_ptr<IAnimation> {
        return std::make_unique<GradientAnimation>(blueForType(params.type));
    };
    hooks.clock = [] { return 0.0; };
    return hooks;
}

class FixedTarget : public ilo::IGroupLedTarget
{
public:
    explicit FixedTarget(QList<QPointF> positions) { m_geometry.framePositions = positions; }
    ilo::LedSampleGeometry sampleGeometry() const override { return m_geometry; }
    int ledCount() const override { return int(m_geometry.framePositions.size()); }
    void publishColors(const QList<QColor> &) override {}

private:
    ilo::LedSampleGeometry m_geometry;
};

} // namespace

class TestRenderWiring : public QObject
{
    Q_OBJECT

private slots:
    void defaultTransitionIsTheSceneEffect_data()
    {
        QTest::addColumn<int>("effect");
        for (const int effect : {int(ilo::FadeBlur), 2, 3, 5, 7, 10, 12})
            QTest::addRow("effect %d", effect) << effect;
    }

    void defaultTransitionIsTheSceneEffect()
    {
        QFETCH(int, effect);
        Core core;
        core.resolution = ilo::Resolution640x480;
        const QUuid p36 = addPreset(core, 36);
        const QUuid p37 = addPreset(core, 37);
        ilo::Group group;
        group.corvanes.push_back(corvane({127, 0, 41, 2}, 0, 0, 1, rgbRow(1)));
        group.scenes.append(sceneWith(p36, 36, p37, 37));
        group.currentScene = 0;
        core.groups = {group};
        core.crossfaderValue = 50;
        core.crossfadeEffect = effect;
        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        thread.ledTargets().setTarget(core.groups[0].id,
                                      std::make_shared<FixedTarget>(QList<QPointF>{{0.5, 0.5}}));
        QSignalSpy frames(&thread, &FrameRendererThread::frameReady);
        thread.renderOnePass();
        QCOMPARE(frames.count(), 1);
        const QImage shown = frames.first().first().value<QImage>();

        const QSize size = thread.renderSize();
        const QImage left = GradientAnimation(40).renderFrame(size, 0, 1, {});
        const QImage right = GradientAnimation(200).renderFrame(size, 0, 1, {});
        const QImage expected = ilo::fadeEffectFilter(left, right, 0.5, 0.5, effect);
        QCOMPARE(shown.size(), expected.size());
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                 expected.convertToFormat(QImage::Format_ARGB32));
        // The plain mix differs for the moving and masking effects.
        if (effect != 3)
            QVERIFY(expected != ilo::crossfadeTransition(left, right, 0.5, 0.5, effect)
                                    .convertToFormat(expected.format()));
    }

    void sideWithoutPictureFadesFromNothing()
    {
        const QImage b = GradientAnimation(200).renderFrame(QSize(8, 6), 0, 1, {});
        const QImage mixed = ilo::sceneTransition(QImage(), b, 0.5, 0.5, 3);
        QCOMPARE(mixed.size(), b.size());
        QVERIFY(std::abs(qAlpha(mixed.pixel(4, 3)) - 128) <= 1); // half of b, rounding aside
        QVERIFY(ilo::sceneTransition(QImage(), QImage(), 0.5, 0.5, 3).isNull());
    }
};

QTEST_GUILESS_MAIN(TestRenderWiring)
#include "test_renderwiring.moc"
