#pragma once

// A table of several types' pictures, each drawn now and by its former drawing code (kept in the
// test as the reference) with the same settings, held to the look-alike tolerance (lookalike.h).
// A test names its pairs and their times in a list of PairKind; addPairRows makes the rows of
// its looksAsBefore and pairLooksAsBefore checks one row.

#include "core/params/audioframedata.h"
#include "lookalike.h"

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
            QImage (*former)(const Settings &, QSize, double, double, const AudioFrameData &))
{
    auto animation = std::make_shared<Animation>(settings);
    return {[animation](QSize size, double time, double scale, const AudioFrameData &audio) {
                return animation->renderFrame(size, time, scale, audio);
            },
            [settings, former](QSize size, double time, double scale,
                               const AudioFrameData &audio) {
                return former(settings, size, time, scale, audio);
            }};
}

// Each frame of a new animation: for types whose frames must not depend on the ones before.
template <typename Animation, typename Settings>
Renderer current(const Settings &settings)
{
    return [settings](QSize size, double time, double scale, const AudioFrameData &audio) {
        Animation animation(settings);
        return animation.renderFrame(size, time, scale, audio);
    };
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

} // namespace pairtable
