// The program's audio wiring: a tone played on the default output (a private sound server's null
// sink) is heard by the loopback analyser that AudioReactionComponents owns, reaches Core's
// levels, and from there the audio levels of an audio-reactive scene side in a live pass.

#include "shell/audioreactioncomponents.h"

#include "animation/ianimation.h"
#include "core/core.h"
#include "engine/audio/audioplaybackengine.h"
#include "engine/render/framerendererthread.h"
#include "soundserver.h"
#include "wavfile.h"

#include <QMutex>
#include <QTest>

namespace {

// Keeps the audio levels every rendered side received.
class LevelProbe : public IAnimation
{
public:
    explicit LevelProbe(QList<AudioFrameData> *seen) : m_seen(seen) {}
    QImage renderFrame(QSize size, double, double, const AudioFrameData &audio) override
    {
        m_seen->append(audio);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        return image;
    }

private:
    QList<AudioFrameData> *m_seen;
};

// A group whose current scene shows an "Audio" preset (type 61) on both sides.
void addAudioScene(Core &core)
{
    auto preset = std::make_unique<Core::TorusPreset>();
    preset->id = QUuid::createUuid();
    preset->type = 61;
    const QUuid id = preset->id;
    core.presetLibrary[id] = std::move(preset);
    ilo::Group group;
    ilo::Scene_S scene;
    for (ilo::PanelData *side : {&scene.left, &scene.right}) {
        side->selectedPreset = id;
        side->instances[id].animationParams.type = 61;
    }
    group.scenes.append(scene);
    group.currentScene = 0;
    core.groups.append(group);
}

} // namespace

class TestAudioReaction : public QObject
{
    Q_OBJECT

private slots:
    void withoutSoundServerTheLevelsStaySilent()
    {
        qputenv("PULSE_SERVER", "unix:/nonexistent/pulse-socket");
        Core core;
        AudioReactionComponents audio(core);
        QVERIFY(!audio.start());
        qunsetenv("PULSE_SERVER");
        QCOMPARE(core.audioMid.load(), 0.0);
    }

    void playedSoundReachesTheLevelsOfAudioSides()
    {
        testutil::SoundServer server;
        if (!server.start())
            QSKIP("no sound server could be started");

        Core core;
        core.resolution = ilo::Resolution640x480;
        AudioReactionComponents audio(core);
        QVERIFY(audio.start());
        QCOMPARE(core.audioMid.load(), 0.0);

        const QString tone = server.runtimePath(QStringLiteral("tone.wav"));
        QVERIFY(wavfile::writeTone(tone, 10.0, 1000.0, 0.8));
        AudioPlaybackEngine player;
        QVERIFY(player.loadFile(tone));
        QVERIFY2(player.hasOutputDevice(), "the null sink should be the default output");
        player.play();

        // The 1 kHz tone lifts the mid level above bass and treble, and fills the bands.
        QTRY_VERIFY_WITH_TIMEOUT(core.audioMid.load() > 0.5
                                     && core.audioMid.load() > core.audioLow.load()
                                     && core.audioMid.load() > core.audioHigh.load(),
                                 15000);
        QCOMPARE(core.audioBands.size(), 128);
        player.pause();

        // A live pass hands the levels to the audio-type sides (reaction switch off).
        addAudioScene(core);
        QList<AudioFrameData> seen;
        FrameRendererThread thread(&core);
        ilo::RenderHooks hooks;
        hooks.makeAnimation = [&seen](const ilo::AnimationParams &) {
            return std::unique_ptr<IAnimation>(new LevelProbe(&seen));
        };
        hooks.clock = [] { return 0.0; };
        thread.setHooks(hooks);
        const double mid = core.audioMid.load();
        thread.renderOnePass();
        QCOMPARE(seen.size(), 2);
        for (const AudioFrameData &levels : seen)
            QCOMPARE(levels.mid, core.reactionSettings.first.midGain * mid);
        QVERIFY(seen.first().mid > 0.0);
    }
};

QTEST_GUILESS_MAIN(TestAudioReaction)
#include "test_audioreaction.moc"
