// The single-precision LED volumes of the per-pixel kinetic fields against their double-precision
// value functions at the face-projected positions: the greys must look the same (mean difference
// at most 2 levels, 99.5 % of the LEDs within 12 levels; in practice one level at most).

#include <QtTest>

#include "animation/kinetic/bandfields.h"
#include "animation/kinetic/formulafields.h"
#include "animation/kinetic/gratingfields.h"
#include "animation/kinetic/pointfields.h"
#include "animation/kinetic/wavefields.h"
#include "animation/parallelrows.h"
#include "core/params/settings_3d.h"

#include <functional>
#include <memory>

using namespace ilo;

namespace {

AudioFrameData levels(double low, double mid, double high)
{
    AudioFrameData audio;
    audio.low = low;
    audio.mid = mid;
    audio.high = high;
    return audio;
}

QList<QVector3D> cloud(int count, int width, int depth, quint32 seed)
{
    QList<QVector3D> list;
    quint32 state = seed;
    const auto next = [&state](int range) {
        state = state * 1664525u + 1013904223u;
        return float(int((state >> 8) % quint32(range + 1)));
    };
    for (int i = 0; i < count; ++i)
        list.append(QVector3D(next(width), next(width), next(depth)));
    return list;
}

// One volume type: its volume and its value at face-projected coordinates.
struct VolumeCase
{
    const char *name;
    std::function<void(const QList<QVector3D> &, QList<QColor> &, double, const AudioFrameData &)>
        volume;
    std::function<double(double u, double w, double time, const AudioFrameData &)> value;
    int direction;
};

template <typename Animation>
VolumeCase fieldCase(const char *name, typename Animation::Settings settings, int direction,
                     double (Animation::*fn)(double, double, const kinetic::FieldTime &,
                                             kinetic::Space) const)
{
    settings.direction = FaceDirection(direction);
    auto animation = std::make_shared<Animation>(settings);
    return {name,
            [animation](const QList<QVector3D> &positions, QList<QColor> &colors, double time,
                        const AudioFrameData &audio) {
                animation->render3DVolume(positions, colors, time, audio);
            },
            [animation, fn, settings](double u, double w, double time,
                                      const AudioFrameData &audio) {
                const kinetic::FieldTime ft = kinetic::fieldTime(settings.speedFactor, time, audio);
                return ((*animation).*fn)(u, w, ft, kinetic::Space::Volume);
            },
            direction};
}

QList<VolumeCase> cases()
{
    QList<VolumeCase> list;
    for (const int direction : {4, 0}) {
        list.append(fieldCase<KineticSpiralRoseAnimation>("spiral rose", {}, direction,
                                                          &KineticSpiralRoseAnimation::value));
        list.append(fieldCase<PerlinAnimation>("perlin", {}, direction, &PerlinAnimation::value));
        list.append(fieldCase<DNAAnimation>("dna", {}, direction, &DNAAnimation::value));
        list.append(fieldCase<RadarAnimation>("radar", {}, direction, &RadarAnimation::value));
        list.append(fieldCase<VortexAnimation>("vortex", {}, direction, &VortexAnimation::value));
        list.append(fieldCase<ShockWaveAnimation>("shock wave", {}, direction,
                                                  &ShockWaveAnimation::value));
        list.append(fieldCase<KaleidoScopeAnimation>("kaleido scope", {}, direction,
                                                     &KaleidoScopeAnimation::calcKaleido));
        list.append(fieldCase<PingPongAnimation>("ping pong", {}, direction,
                                                 &PingPongAnimation::calcPingPong));
        list.append(fieldCase<TsunamiAnimation>("tsunami", {}, direction,
                                                &TsunamiAnimation::calcTsunami));
        {
            CyberPlexusSettings settings;
            settings.direction = FaceDirection(direction);
            auto animation = std::make_shared<CyberPlexusAnimation>(settings);
            list.append({"cyber plexus",
                         [animation](const QList<QVector3D> &positions, QList<QColor> &colors,
                                     double time, const AudioFrameData &audio) {
                             animation->render3DVolume(positions, colors, time, audio);
                         },
                         [animation, settings](double u, double w, double time,
                                               const AudioFrameData &audio) {
                             const kinetic::FieldTime ft
                                 = kinetic::fieldTime(settings.speedFactor, time, audio);
                             animation->computeNodes(ft.t);
                             return animation->evalCyberPlexus(u, w, ft.t, ft.phase, ft.gain);
                         },
                         direction});
        }
        {
            CrystallizeSettings settings;
            settings.direction = FaceDirection(direction);
            auto animation = std::make_shared<CrystallizeAnimation>(settings);
            list.append({"crystallize",
                         [animation](const QList<QVector3D> &positions, QList<QColor> &colors,
                                     double time, const AudioFrameData &audio) {
                             animation->render3DVolume(positions, colors, time, audio);
                         },
                         [animation, settings](double u, double w, double time,
                                               const AudioFrameData &audio) {
                             const kinetic::FieldTime ft
                                 = kinetic::fieldTime(settings.speedFactor, time, audio);
                             animation->computeSeedPositions(ft.t);
                             return animation->evalCrystallize(u, w, ft.t, ft.phase, ft.gain);
                         },
                         direction});
        }
        {
            FireflySettings settings;
            settings.direction = FaceDirection(direction);
            auto animation = std::make_shared<FireflyAnimation>(settings);
            list.append({"firefly",
                         [animation](const QList<QVector3D> &positions, QList<QColor> &colors,
                                     double time, const AudioFrameData &audio) {
                             animation->render3DVolume(positions, colors, time, audio);
                         },
                         [animation, settings](double u, double w, double time,
                                               const AudioFrameData &audio) {
                             const kinetic::FieldTime ft
                                 = kinetic::fieldTime(settings.speedFactor, time, audio);
                             animation->computeFireflies(ft.t, ft.phase);
                             return animation->evalFirefly(u, w, ft.gain);
                         },
                         direction});
        }
    }
    return list;
}

} // namespace

class TestFloatVolumes : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { setParallelRowsMaxThreads(0); }

    void matchesDoubleField_data()
    {
        QTest::addColumn<int>("index");
        const QList<VolumeCase> list = cases();
        for (int i = 0; i < list.size(); ++i)
            QTest::addRow("%s, direction %d", list[i].name, list[i].direction) << i;
    }
    void matchesDoubleField()
    {
        QFETCH(int, index);
        const VolumeCase c = cases()[index];
        const QList<QVector3D> positions = cloud(20000, 2000, 400, 12345u);
        const AudioFrameData audios[3] = {AudioFrameData(), levels(0.4, 0.3, 0.2),
                                          levels(1.0, 0.9, 1.0)};
        const kinetic::FaceProjection projection(positions, c.direction);
        double worstMean = 0.0;
        double worstShare = 1.0;
        int largest = 0;
        for (const double time : {0.0, 3.7, 1000.0, 12345.6}) {
            for (const AudioFrameData &audio : audios) {
                QList<QColor> colors;
                c.volume(positions, colors, time, audio);
                QCOMPARE(colors.size(), positions.size());
                qint64 sum = 0;
                qint64 within = 0;
                for (qsizetype i = 0; i < positions.size(); ++i) {
                    double u = 0.0;
                    double w = 0.0;
                    projection.project(positions[i], u, w);
                    const int expected = kinetic::levelOf(c.value(u, w, time, audio));
                    const QColor &actual = colors[i];
                    QVERIFY(actual.red() == actual.green() && actual.green() == actual.blue());
                    QCOMPARE(actual.alpha(), 255);
                    const int difference = std::abs(actual.red() - expected);
                    sum += difference;
                    within += difference <= 12 ? 1 : 0;
                    largest = std::max(largest, difference);
                }
                worstMean = std::max(worstMean, double(sum) / double(positions.size()));
                worstShare = std::min(worstShare, double(within) / double(positions.size()));
            }
        }
        qInfo("%s: worst mean %.4f levels, worst share within 12 levels %.4f %%, largest %d",
              c.name, worstMean, 100.0 * worstShare, largest);
        QVERIFY2(worstMean <= 2.0, qPrintable(QString::number(worstMean)));
        QVERIFY2(worstShare >= 0.995, qPrintable(QString::number(worstShare)));
    }

    // One worker and several give the same colours.
    void workersDoNotMatter()
    {
        const QList<QVector3D> positions = cloud(3000, 50, 10, 99u);
        for (const VolumeCase &c : cases()) {
            QList<QColor> several;
            c.volume(positions, several, 12.5, levels(0.3, 0.2, 0.1));
            setParallelRowsMaxThreads(1);
            QList<QColor> one;
            c.volume(positions, one, 12.5, levels(0.3, 0.2, 0.1));
            setParallelRowsMaxThreads(0);
            QVERIFY2(one == several, c.name);
        }
    }
};

QTEST_GUILESS_MAIN(TestFloatVolumes)
#include "test_floatvolumes.moc"
