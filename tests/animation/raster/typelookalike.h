#pragma once

// One table for an animation type's pictures against the drawing it replaced. A type's test keeps
// its former drawing (the reference the new code is measured against) and its settings rows, and
// names them here; the rows, the comparison and the tolerance (lookalike.h) are the same for
// every type:
//   using Table = lookalike::TypeLookalike<FooAnimation, FooSettings, before::foo>;
//   void looksAsBefore_data() { Table::addRows(kinds, sizes, LargeSizes::FewerMoments); }
//   void looksAsBefore() { Table::looksAsBefore(); }

#include "core/params/audioframedata.h"
#include "lookalike.h"
#include "pooldrawing.h"

#include <QImage>
#include <QSize>
#include <QTest>

#include <initializer_list>
#include <vector>

namespace lookalike {

// The times every type's table draws at, each with the next audio level (see momentsOf).
inline const std::vector<double> kTableTimes{0.0, 3.7, 1000.0, 12345.6};

// The sizes of the small pictures that are still QPainter's, pixel for pixel.
inline const std::vector<QSize> kSmallSizes{{17, 9}, {333, 97}, {99, 400}, {1, 1}};

// The sizes every table draws at (kTableSizes), then `more`.
inline std::vector<QSize> tableSizesAnd(std::initializer_list<QSize> more)
{
    std::vector<QSize> sizes = kTableSizes;
    sizes.insert(sizes.end(), more);
    return sizes;
}

// At 1920 x 1080 and up: every one of the times, or only the moments momentsOf keeps there.
enum class LargeSizes { EveryMoment, FewerMoments };

// The moments a type's table draws pictures of `size` at: kTableTimes, each with the next audio
// level, the fourth also faded to 0.6.
inline std::vector<Moment> momentsAt(QSize size, LargeSizes large)
{
    if (large == LargeSizes::FewerMoments)
        return momentsOf(kTableTimes, size);
    std::vector<Moment> moments;
    for (int index = 0; index < int(kTableTimes.size()); ++index)
        moments.push_back({kTableTimes[size_t(index)], index % 3, index == 3 ? 0.6 : 1.0});
    return moments;
}

// A row of a type's table: a name for the row and the settings drawn with.
template <typename Settings>
struct Kind {
    const char *name;
    Settings settings;
};

// How a type drew a frame before: the reference its pictures are measured against.
template <typename Settings>
using FormerDrawing = QImage (*)(const Settings &settings, QSize size, double time, double scale,
                                 const ilo::AudioFrameData &audio);

// The checks of a type's table, each called from the test slot of the same name.
template <typename Animation, typename Settings, FormerDrawing<Settings> formerDrawing>
class TypeLookalike
{
public:
    using Kinds = std::vector<Kind<Settings>>;

    // The former drawing's picture, drawn on a pool thread (see pooldrawing.h).
    static QImage drawnBefore(const Settings &settings, QSize size, double time, double scale,
                              const ilo::AudioFrameData &audio)
    {
        return pooldrawing::onPoolThread(
                [&] { return formerDrawing(settings, size, time, scale, audio); });
    }

    // The rows of looksAsBefore: every kind at every size, at each of its moments.
    static void addRows(const Kinds &kinds, const std::vector<QSize> &sizes, LargeSizes large)
    {
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("time");
        QTest::addColumn<double>("scale");
        QTest::addColumn<ilo::AudioFrameData>("audio");
        for (const Kind<Settings> &kind : kinds) {
            for (const QSize size : sizes) {
                for (const Moment &m : momentsAt(size, large)) {
                    QTest::addRow("%s %dx%d t=%g audio %d", kind.name, size.width(),
                                  size.height(), m.time, m.audio)
                            << kind.settings << size << m.time << m.scale << audioLevel(m.audio);
                }
            }
        }
    }

    // The picture of a row looks like the former one.
    static void looksAsBefore()
    {
        QFETCH(Settings, settings);
        QFETCH(QSize, size);
        QFETCH(double, time);
        QFETCH(double, scale);
        QFETCH(ilo::AudioFrameData, audio);

        Animation animation(settings);
        const QImage now = animation.renderFrame(size, time, scale, audio);
        const QImage former = drawnBefore(settings, size, time, scale, audio);
        QCOMPARE(now.size(), former.size());
        const Likeness l = likeness(now, former);
        QVERIFY2(looksAlike(l), describe(l).constData());
    }

    // The comparison notices a picture that moved on half a second, and not the same moment.
    static void comparisonTellsDifferentFrames(const ilo::AudioFrameData &audio)
    {
        Animation animation{Settings()};
        const QSize size(640, 481);
        const QImage now = animation.renderFrame(size, 2.0, 1.0, audio);
        QVERIFY(!looksAlike(likeness(now, drawnBefore(Settings(), size, 2.5, 1.0, audio))));
        QVERIFY(looksAlike(likeness(now, drawnBefore(Settings(), size, 2.0, 1.0, audio))));
    }

    // The rows of smallPicturesAsBefore: every small size at each audio level.
    static void addSmallPictureRows()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<ilo::AudioFrameData>("audio");
        for (const QSize size : kSmallSizes) {
            for (int level = 0; level < 3; ++level)
                QTest::addRow("%dx%d audio %d", size.width(), size.height(), level)
                        << size << audioLevel(level);
        }
    }

    // Pictures under 100 pixels a side are still drawn by QPainter, pixel for pixel.
    static void smallPicturesAsBefore()
    {
        QFETCH(QSize, size);
        QFETCH(ilo::AudioFrameData, audio);
        Animation animation{Settings()};
        QCOMPARE(animation.renderFrame(size, 3.7, 1.0, audio),
                 drawnBefore(Settings(), size, 3.7, 1.0, audio));
    }

    // The same, without rows: each of `sizes` with each of `settingsList` in turn.
    static void smallPicturesAsBefore(const std::vector<QSize> &sizes,
                                      const std::vector<Settings> &settingsList,
                                      const ilo::AudioFrameData &audio)
    {
        for (const QSize size : sizes) {
            for (const Settings &settings : settingsList) {
                Animation animation(settings);
                QCOMPARE(animation.renderFrame(size, 3.7, 1.0, audio),
                         drawnBefore(settings, size, 3.7, 1.0, audio));
            }
        }
    }
};

} // namespace lookalike
