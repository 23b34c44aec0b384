// The single-precision LED volumes of Radial, Plane Wave, Heartbeat and Ripple (the formulas their
// pictures use) and of Domino against their double-precision value functions at the
// face-projected positions: the greys must look the same (mean difference at most 2 levels,
// 99.5 % of the LEDs within 12 levels; these simple formulas keep every LED within 2 levels).
// Tiles, whose volume takes the frame's three values, must equal its value function.

#include <QTest>

#include "animation/kinetic/formulafields.h"
#include "animation/kinetic/gratingfields.h"
#include "animation/kinetic/kineticframe.h"
#include "animation/kinetic/wavefields.h"
#include "animation/raster/parallelrows.h"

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

// Fills a list with whole-number positions from 0 to the given bound, both ends included, with
// width bounding x and y and depth bounding z. The same seed is used in both tests, so a failing
// LED can be looked at again in the next run. Positions may repeat.
QList<QVector3D> cloud(int count, int width, int depth, quint32 seed)
{
    QList<QVector3D> list;
    quint32 state = seed;
    const auto next = [&state](int range) {
        // The unsigned state wraps modulo 2^32, which is part of the generator. Its lowest bits
        // repeat after short cycles, so the shift drops eight of them before the remainder is
        // taken.
        state = state * 1664525u + 1013904223u;
        return float(int((state >> 8) % quint32(range + 1)));
    };
    for (int i = 0; i < count; ++i)
        list.append(QVector3D(next(width), next(width), next(depth)));
    return list;
}

// Pairs the two ways to get one animation's picture. The std::function members hide the
// animation's class, so different animations fit in one list and one test body.
struct WaveCase
{
    QString name;
    std::function<void(const QList<QVector3D> &, QList<QColor> &, double, const AudioFrameData &)>
        volume;
    // Takes a position on the face rather than in space: the caller must project the LED first,
    // with the same direction.
    std::function<double(double u, double w, double time, const AudioFrameData &)> value;
    int direction;
};

// Builds a case for any animation that has a Settings type, render3DVolume and value. The settings
// come by value because the direction is written into them.
template <typename Animation>
WaveCase waveCase(const QString &name, typename Animation::Settings settings, int direction)
{
    settings.direction = FaceDirection(direction);
    // Both lambdas hold this shared pointer, so the animation lives as long as any copy of the
    // case and both paths ask the same object.
    auto animation = std::make_shared<Animation>(settings);
    return {name,
            [animation](const QList<QVector3D> &positions, QList<QColor> &colors, double time,
                        const AudioFrameData &audio) {
                animation->render3DVolume(positions, colors, time, audio);
            },
            [animation, settings](double u, double w, double time, const AudioFrameData &audio) {
                // The field time is derived from the same speed factor, time and audio that the
                // volume path gets; a difference here would show up as a wrong grey.
                const kinetic::FieldTime ft = kinetic::fieldTime(settings.speedFactor, time, audio);
                return animation->value(u, w, ft, kinetic::Space::Volume);
            },
            direction};
}

// Builds 12 variants for each of three directions, 36 cases in all. The test looks cases up by
// index in a newly built list, so the order must be the same on each call.
QList<WaveCase> cases()
{
    QList<WaveCase> list;
    for (const int direction : {4, 0, 2}) {
        list.append(waveCase<RadialAnimation>("radial", {}, direction));
        RadialSettings fine;
        fine.frequency = 9.0;
        fine.amplitude = 1.7;
        list.append(waveCase<RadialAnimation>("radial, fine rings", fine, direction));
        for (const double angle : {0.0, 33.0, 90.0, 250.0}) {
            PlaneWaveSettings settings;
            settings.waveAngle = float(angle);
            list.append(waveCase<PlaneWaveAnimation>(QString("plane wave %1 degrees").arg(angle),
                                                     settings, direction));
        }
        list.append(waveCase<HeartbeatAnimation>("heartbeat", {}, direction));
        HeartbeatSettings fast;
        fast.frequency = 7.0;
        fast.amplitude = 2.5;
        list.append(waveCase<HeartbeatAnimation>("heartbeat, fast", fast, direction));
        list.append(waveCase<RippleAnimation>("ripple", {}, direction));
        RippleSettings busy;
        busy.frequency = 3.0;
        busy.amplitude = 2.0;
        list.append(waveCase<RippleAnimation>("ripple, busy", busy, direction));
        list.append(waveCase<DominoAnimation>("domino", {}, direction));
        DominoSettings quick;
        quick.frequency = 6.0;
        quick.amplitude = 0.6;
        list.append(waveCase<DominoAnimation>("domino, quick", quick, direction));
    }
    return list;
}

} // namespace

class TestFloatWaveVolumes : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and data row, so a thread limit set by one row
    // would not reach the next.
    void cleanup() { setParallelRowsMaxThreads(0); }

    void matchesDoubleField_data()
    {
        QTest::addColumn<int>("index");
        const QList<WaveCase> list = cases();
        for (int i = 0; i < list.size(); ++i)
            QTest::addRow("%s, direction %d", qPrintable(list[i].name), list[i].direction) << i;
    }
    // Renders the cloud at four times with three audio frames and compares each LED with the value
    // function, 12 passes of 20000 LEDs. The worst figures are gathered over all passes and judged
    // once at the end.
    void matchesDoubleField()
    {
        QFETCH(int, index);
        const WaveCase c = cases()[index];
        const QList<QVector3D> positions = cloud(20000, 2000, 400, 12345u);
        const AudioFrameData audios[3] = {AudioFrameData(), levels(0.4, 0.3, 0.2),
                                          levels(1.0, 0.9, 1.0)};
        // Takes the same positions and direction as the volume, so that u and w refer to the same
        // face.
        const kinetic::FaceProjection projection(positions, c.direction);
        double worstMean = 0.0;
        double worstShare = 1.0;
        int largest = 0;
        qint64 lit = 0;
        // Large times are the hard case for single precision: near 12345.6 neighbouring float
        // values lie about 0.001 apart, so a phase computed carelessly from the time would drift
        // visibly.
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
                    // The three channels must agree before the next lines may take red alone as
                    // the grey level.
                    QVERIFY(actual.red() == actual.green() && actual.green() == actual.blue());
                    QCOMPARE(actual.alpha(), 255);
                    const int difference = std::abs(actual.red() - expected);
                    sum += difference;
                    within += difference <= 12 ? 1 : 0;
                    // Counts by the expected level, not the rendered one, so a volume that stays
                    // black cannot lower the count unnoticed.
                    lit += expected > 0 ? 1 : 0;
                    largest = std::max(largest, difference);
                }
                worstMean = std::max(worstMean, double(sum) / double(positions.size()));
                worstShare = std::min(worstShare, double(within) / double(positions.size()));
            }
        }
        // Printed before the checks, because a failing check leaves the function and the figures
        // would be lost.
        qInfo("%s: worst mean %.4f levels, worst share within 12 levels %.4f %%, largest %d",
              qPrintable(c.name), worstMean, 100.0 * worstShare, largest);
        QVERIFY(lit > 1000); // the comparison sees lit LEDs
        // A largest difference of 2 already implies this limit and the next. They come first so
        // that a broad mismatch is reported by its mean or share, not by one LED.
        QVERIFY2(worstMean <= 2.0, qPrintable(QString::number(worstMean)));
        QVERIFY2(worstShare >= 0.995, qPrintable(QString::number(worstShare)));
        QVERIFY2(largest <= 2, qPrintable(QString::number(largest))); // in practice at most 1
    }

    // Tiles takes each LED's value from the three values of the frame: exactly the value
    // function's.
    void tilesEqualValueFunction_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<float>("frequency");
        for (const int direction : {4, 0, 2})
            for (const float frequency : {1.0f, 3.3f})
                QTest::addRow("direction %d, frequency %g", direction, double(frequency))
                    << direction << frequency;
    }
    void tilesEqualValueFunction()
    {
        QFETCH(int, direction);
        QFETCH(float, frequency);
        TilesSettings settings;
        settings.direction = FaceDirection(direction);
        settings.frequency = frequency;
        TilesAnimation animation(settings);
        const QList<QVector3D> positions = cloud(20000, 2000, 400, 12345u);
        const kinetic::FaceProjection projection(positions, direction);
        for (const double time : {0.0, 3.7, 12345.6}) {
            const AudioFrameData audio = levels(0.4, 0.3, 0.2);
            QList<QColor> colors;
            animation.render3DVolume(positions, colors, time, audio);
            // Computed once per frame, since it does not depend on the LED.
            const kinetic::FieldTime ft = kinetic::fieldTime(settings.speedFactor, time, audio);
            for (qsizetype i = 0; i < positions.size(); ++i) {
                double u = 0.0;
                double w = 0.0;
                projection.project(positions[i], u, w);
                const int expected
                    = kinetic::levelOf(animation.value(u, w, ft, kinetic::Space::Volume));
                // Compares the whole colour with no tolerance, so alpha counts as well as the
                // grey.
                QCOMPARE(colors[i], kinetic::greyColor(expected));
            }
        }
    }
};

// No GUI application is needed: the volumes fill lists of colours and nothing is painted.
QTEST_GUILESS_MAIN(TestFloatWaveVolumes)
#include "test_floatwavevolumes.moc"
