// Properties every audio-reactive animation shares, checked for all 25 types through the
// factory: picture size and format, determinism, motion in silence and the opacity rules.

#include "audioframes.h"

#include "core/params/presets.h"

using namespace audioframes;

namespace {

// The numbers run from 61 to 77 and from 86 to 93, 17 and 8 of them. The rows of all the tests but
// the last come from this list, so a new type is left out of those until it is added here.
const QList<int> kTypes = {61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73,
                           74, 75, 76, 77, 86, 87, 88, 89, 90, 91, 92, 93};

// The list takes a macro and applies it to each stem, so the preset rows below need no class
// written out by hand. It is kept apart from kTypes: a new animation needs an entry in both.
#define AUDIO_STEMS(X)                                                                             \
    X(BiometricEye) X(NeonTunnel) X(Cityscape) X(DiscoBall) X(WaveLayers) X(Galaxy) X(Fireworks)   \
    X(NeuroPulse) X(CosmicVortex) X(RetroWave) X(Metaballs) X(HyperspaceTunnel) X(AudioBlob)       \
    X(MysticMandala) X(PulseReactor) X(Chromaflow) X(Hive) X(BarChart) X(BassCircle) X(Waveform)   \
    X(Particles) X(NeonHeart) X(NeonWave) X(NeonPrism) X(CircularEQ)

} // namespace

// Most tests take a type number from kTypes, build the animation with create and judge the frames
// it renders. They look only at what must hold for the whole family, so no expected picture is
// stored: frames are compared with each other, with a flat colour or with an expected size. The
// last test goes the other way, starting from the preset classes and checking that they lead to
// the same types and pictures.
class TestAudioFamily : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void determinism_data();
    void determinism();
    void paintsAndMovesInSilence_data();
    void paintsAndMovesInSilence();
    void opacityZero_data();
    void opacityZero();
    void presetAndParametersAgree_data();
    void presetAndParametersAgree();
};

void TestAudioFamily::sizes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("size");
    for (int type : kTypes) {
        // Besides an ordinary size there are empty ones, a negative width, a single pixel and a
        // very narrow strip, 7 sizes for each type and 175 rows in all.
        for (const QSize &size : {QSize(320, 180), QSize(0, 0), QSize(0, 50), QSize(50, 0),
                                  QSize(-4, 7), QSize(1, 1), QSize(2, 333)})
            QTest::addRow("%d %dx%d", type, size.width(), size.height()) << type << size;
    }
}

void TestAudioFamily::sizes()
{
    QFETCH(int, type);
    QFETCH(QSize, size);
    const auto animation = create(type);
    QVERIFY(animation);
    const QImage image = animation->renderFrame(size, 4.2, 1.0, levels(0.8, 0.5, 0.3));
    QCOMPARE(image.size(), expectedSize(size));
    // A null image has no valid format, so for the empty sizes only the size is checked.
    if (!image.isNull())
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
}

void TestAudioFamily::determinism_data()
{
    QTest::addColumn<int>("type");
    for (int type : kTypes)
        QTest::addRow("%d", type) << type;
}

// Two objects of one type are needed because one of them is given a past. The first draws a much
// later, louder frame before the common one, the second draws the common one straight away.
void TestAudioFamily::determinism()
{
    QFETCH(int, type);
    const auto first = create(type);
    const auto second = create(type);
    const AudioFrameData loud = levels(0.8, 0.5, 0.3);
    const QSize size(240, 160);
    // Other frames rendered before must not change the picture of a given time.
    const QImage early = first->renderFrame(size, 100.5, 1.0, levels(1, 1, 1));
    const QImage a = first->renderFrame(size, 37.25, 1.0, loud);
    const QImage b = second->renderFrame(size, 37.25, 1.0, loud);
    const QImage again = first->renderFrame(size, 37.25, 1.0, loud);
    QVERIFY(!early.isNull());
    // Equality here shows that the earlier frame left no trace in the first object; the next
    // comparison shows that drawing the same frame twice does not advance anything.
    QCOMPARE(a, b);
    QCOMPARE(a, again);
}

// The rows are the same plain list of types, so they are taken over by a direct call.
void TestAudioFamily::paintsAndMovesInSilence_data()
{
    determinism_data();
}

void TestAudioFamily::paintsAndMovesInSilence()
{
    QFETCH(int, type);
    const auto animation = create(type);
    const QSize size(240, 160);
    const QImage a = animation->renderFrame(size, 20.0, 1.0, AudioFrameData());
    const QImage b = animation->renderFrame(size, 21.3, 1.0, AudioFrameData());
    // The flat check comes first, because two empty pictures would otherwise be reported as a lack
    // of motion.
    QVERIFY2(!isFlat(a, Qt::transparent), "nothing painted");
    QVERIFY2(a != b, "the resting picture does not move with time");
}

void TestAudioFamily::opacityZero_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("expected");
    // These keep their background (default black) whatever the opacity; the pulse reactor
    // starts from opaque black; the eye's pupil is black with the defaults.
    const QList<int> keepBackground = {61, 62, 75, 88, 91};
    // Five types expect opaque black and the other 20 full transparency. A type that starts to
    // paint its background regardless of opacity has to be added to keepBackground.
    for (int type : kTypes) {
        QTest::addRow("%d", type) << type
                                  << (keepBackground.contains(type) ? QColor(Qt::black)
                                                                    : QColor(Qt::transparent));
    }
}

void TestAudioFamily::opacityZero()
{
    QFETCH(int, type);
    QFETCH(QColor, expected);
    const auto animation = create(type);
    for (double time : {0.0, 3.3, 47.9}) {
        // The levels are high on purpose: a strong signal must not bring anything back when the
        // opacity is 0.
        const QImage image = animation->renderFrame(QSize(200, 120), time, 0.0, levels(0.9, 0.9, 0.9));
        QVERIFY2(isFlat(image, expected), qPrintable(QStringLiteral("time %1").arg(time)));
    }
}

void TestAudioFamily::presetAndParametersAgree_data()
{
    QTest::addColumn<AnimationMaker>("fromPreset");
    QTest::addColumn<int>("type");
// Each row stores a function rather than a finished animation, so nothing is built until its test
// runs. The preset is a local of that function and is gone once it returns, so the animation
// cannot go on reading from it.
#define AUDIO_PRESET_ROW(Stem)                                                                     \
    QTest::newRow(#Stem) << AnimationMaker([] {                                                    \
        ilo::ILO_PRESET_CLASS(Stem) preset;                                                        \
        preset.type = ilo::ILO_PRESET_CLASS(Stem)::kType;                                          \
        return AnimationFactory::createAnimation(&preset);                                         \
    }) << int(ilo::ILO_PRESET_CLASS(Stem)::kType);
    AUDIO_STEMS(AUDIO_PRESET_ROW)
#undef AUDIO_PRESET_ROW
}

void TestAudioFamily::presetAndParametersAgree()
{
    QFETCH(AnimationMaker, fromPreset);
    QFETCH(int, type);
    // This ties the two lists together: a preset class whose type number is not in kTypes fails
    // here before anything is drawn.
    QVERIFY(kTypes.contains(type));
    const auto a = fromPreset();
    const auto b = create(type);
    QVERIFY(a);
    QVERIFY(b);
    const AudioFrameData loud = levels(0.8, 0.5, 0.3);
    // Equal pictures mean that the preset's defaults and those behind create(type) agree, at least
    // as far as they show in this frame.
    QCOMPARE(a->renderFrame(QSize(160, 120), 9.5, 1.0, loud), b->renderFrame(QSize(160, 120), 9.5, 1.0, loud));
}

QTEST_MAIN(TestAudioFamily)
#include "test_audio_family.moc"
