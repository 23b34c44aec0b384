#pragma once

// Several types' pictures, each drawn now and by its former drawing code (kept in the test as the
// reference) with the same settings, held to the look-alike tolerance (lookalike.h). A test makes
// its pairs with pairOf or freshPairOf, and either names them with their times in a list of
// PairKind, from which addPairRows makes the rows of its looksAsBefore (pairLooksAsBefore checks
// one row), or sweeps one pair through sizes, times and levels (pairLooksAsBeforeThroughout).

#include "core/params/audioframedata.h"
#include "lookalike.h"
#include "pooldrawing.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace pairtable {

using ilo::AudioFrameData;

using Renderer = std::function<QImage(QSize, double, double, const AudioFrameData &)>;

// A type's frame as it is drawn now, and as it was drawn before.
struct Pair {
    Renderer now;
    Renderer before;
    bool identical = false; // the new drawing gives the very same pixels
};

// The animation's frames (all of one animation) against those of the former drawing `former`.
template <typename Animation, typename Settings>
Pair pairOf(const Settings &settings,
            QImage (*former)(const Settings &, QSize, double, double, const AudioFrameData &),
            bool identical = false)
{
    auto animation = std::make_shared<Animation>(settings);
    return {[animation](QSize size, double time, double scale, const AudioFrameData &audio) {
                return animation->renderFrame(size, time, scale, audio);
            },
            [settings, former](QSize size, double time, double scale,
                               const AudioFrameData &audio) {
                return pooldrawing::onPoolThread(
                        [&] { return former(settings, size, time, scale, audio); });
            },
            identical};
}

// The same with each frame from a new animation: for types whose frames must not depend on the
// ones drawn before.
template <typename Animation, typename Settings>
Pair freshPairOf(const Settings &settings,
                 QImage (*former)(const Settings &, QSize, double, double, const AudioFrameData &))
{
    return {[settings](QSize size, double time, double scale, const AudioFrameData &audio) {
                return Animation(settings).renderFrame(size, time, scale, audio);
            },
            [settings, former](QSize size, double time, double scale,
                               const AudioFrameData &audio) {
                return pooldrawing::onPoolThread(
                        [&] { return former(settings, size, time, scale, audio); });
            }};
}

// A picture a few pixels wide, where the shapes are below a pixel.
inline const QSize kTinySize(7, 5);

// A pair of the table, the times it is drawn at (see momentsOf) and the sizes it is drawn at
// besides those of every table (kTableSizes), such as lookalike::kUltraHd or kTinySize.
struct PairKind {
    const char *name;
    Pair pair;
    std::vector<double> times;
    std::vector<QSize> moreSizes = {};
};

// The rows of looksAsBefore: every kind at its sizes, each at its moments.
inline void addPairRows(const std::vector<PairKind> &kinds)
{
    QTest::addColumn<Pair>("pair");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("time");
    QTest::addColumn<double>("scale");
    QTest::addColumn<AudioFrameData>("audio");
    for (const PairKind &kind : kinds) {
        std::vector<QSize> sizes = lookalike::kTableSizes;
        sizes.insert(sizes.end(), kind.moreSizes.cbegin(), kind.moreSizes.cend());
        for (const QSize size : sizes) {
            for (const lookalike::Moment &m : lookalike::momentsOf(kind.times, size)) {
                QTest::addRow("%s %dx%d t=%g audio %d", kind.name, size.width(), size.height(),
                              m.time, m.audio)
                        << kind.pair << size << m.time << m.scale
                        << lookalike::audioLevel(m.audio);
            }
        }
    }
}

// The frame of a row looks like the former one (is the same, for an identical pair).
inline void pairLooksAsBefore()
{
    QFETCH(Pair, pair);
    QFETCH(QSize, size);
    QFETCH(double, time);
    QFETCH(double, scale);
    QFETCH(AudioFrameData, audio);

    const QImage before = pair.before(size, time, scale, audio);
    const QImage now = pair.now(size, time, scale, audio);
    QCOMPARE(now.size(), before.size());
    using namespace lookalike;
    const Likeness l = likeness(now, before);
    QVERIFY2(looksAlike(l), describe(l).constData());
    if (pair.identical)
        QVERIFY2(l.largest == 0, describe(l).constData());
}

// One pair without rows: two sizes, four times, three audio levels (silence, moderate, loud)
// and two opacities; and two moments at 1920 x 1080. Each frame looks like the former one (is
// the same, for an identical pair); a failure names the frame.
inline void pairLooksAsBeforeThroughout(const Pair &pair)
{
    using namespace lookalike;
    const auto check = [&](QSize size, double time, double scale, const AudioFrameData &audio) {
        const QImage now = pair.now(size, time, scale, audio);
        const QImage before = pair.before(size, time, scale, audio);
        const QByteArray where = QByteArray::number(size.width()) + "x"
            + QByteArray::number(size.height()) + " at " + QByteArray::number(time)
            + " s, low " + QByteArray::number(audio.low) + ", scale " + QByteArray::number(scale);
        if (pair.identical) {
            QVERIFY2(now == before, where.constData());
            return;
        }
        const Likeness l = likeness(now, before);
        QVERIFY2(looksAlike(l), (where + ": " + describe(l)).constData());
    };
    for (const QSize size : {QSize(480, 270), QSize(321, 241)}) {
        for (const double time : {0.0, 3.7, 1000.0, 12345.6}) {
            for (int level = 0; level < 3; ++level) {
                for (const double scale : {1.0, 0.6}) {
                    check(size, time, scale, audioLevel(level));
                    if (QTest::currentTestFailed())
                        return;
                }
            }
        }
    }
    for (const Moment &m : momentsOf({0.0, 3.7, 1000.0, 12345.6}, QSize(1920, 1080))) {
        check(QSize(1920, 1080), m.time, m.scale, audioLevel(m.audio));
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace pairtable
