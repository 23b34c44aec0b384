#include "engine/render/framerendererthread.h"

#include "animation/ianimation.h"
#include "core/core.h"
#include "renderpatch.h"

#include <QGuiApplication>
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

} // namespace

// The frame edit of a scene side reaches the LEDs through the running render thread.
class TestGuiRenderFrameEdit : public QObject
{
    Q_OBJECT

private slots:
    void editChangesTheSampledColours_data()
    {
        QTest::addColumn<int>("viewOption");
        QTest::addColumn<double>("posX");
        QTest::addColumn<int>("repX");
        QTest::addColumn<double>("sampleX");
        QTest::newRow("inverted") << 2 << 0.0 << 0 << 0.2;
        QTest::newRow("shifted one width") << 0 << 1.0 << 0 << 0.2;
        QTest::newRow("mirrored halves") << 0 << 0.0 << 1 << 0.8;
    }

    void editChangesTheSampledColours()
    {
        QFETCH(int, viewOption);
        QFETCH(double, posX);
        QFETCH(int, repX);
        QFETCH(double, sampleX);
        Core core;
        core.resolution = ilo::Resolution640x480;
        core.targetFPS = 60;
        const QUuid p36 = addPreset(core, 36);
        const QUuid p37 = addPreset(core, 37);
        ilo::Group group;
        group.corvanes.push_back(corvane({127, 0, 41, 2}, 0, 0, 1, rgbRow(1)));
        ilo::Scene_S scene = sceneWith(p36, 36, p37, 37);
        ilo::FrameEditParams &edit = scene.left.instances[p36].frameEditParams;
        edit.viewOption = viewOption;
        edit.posX = posX;
        edit.repX_type = repX;
        group.scenes.append(scene);
        group.currentScene = 0;
        core.groups = {group};
        core.crossfaderValue = 0;
        const QPointF at(sampleX, 0.5);
        auto target = std::make_shared<FixedTarget>(QList<QPointF>{at});

        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        thread.ledTargets().setTarget(core.groups[0].id, target);
        thread.start();
        QTRY_VERIFY_WITH_TIMEOUT(!target->colors().isEmpty(), 10000);
        thread.Stop();
        QVERIFY(thread.wait(5000));
        const QColor got = target->colors().first();

        const QImage source = GradientAnimation(40).renderFrame(QSize(640, 480), 0, 1, {});
        const QColor plain = ilo::sampleLedColors(source, {{at}}).first();
        if (viewOption == 2) {
            QVERIFY2(std::abs(got.red() - (255 - plain.red())) <= 3
                         && std::abs(got.green() - (255 - plain.green())) <= 3
                         && std::abs(got.blue() - (255 - plain.blue())) <= 3,
                     qPrintable(got.name() + QLatin1Char(' ') + plain.name()));
        } else {
            // A mirror image: red runs the other way, green and blue stay.
            QVERIFY2(std::abs(got.red() - (255 - plain.red())) <= 4, qPrintable(got.name()));
            QVERIFY(std::abs(got.green() - plain.green()) <= 3);
            QCOMPARE(got.blue(), plain.blue());
        }
    }
};

QTEST_MAIN(TestGuiRenderFrameEdit)
#include "test_gui_renderframeedit.moc"
