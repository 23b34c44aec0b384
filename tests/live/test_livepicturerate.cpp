#include "live/groupsceneitem.h"
#include "live/latestframehandover.h"
#include "live/livepicturerate.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QList>
#include <QTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

constexpr qint64 kSpan = ilo::OutputPace::kSpanNs;

// A reading as the render loop leaves it: `permille` of the due frames sent, worked out at atNs.
ilo::OutputPace::Reading reading(int permille, qint64 atNs)
{
    ilo::OutputPace::Reading r;
    r.keptPermille = permille;
    r.atNs = atNs;
    return r;
}

qint64 nowNs()
{
    return QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs();
}

// A rate at 33 frames a second whose output sends `*permille` of its due frames, read as just
// worked out, made to look until it holds back as far as it goes.
std::unique_ptr<LivePictureRate> rateHeldBack(int *permille)
{
    auto rate = std::make_unique<LivePictureRate>([permille] { return reading(*permille, nowNs()); },
                                                  [] { return 33; });
    *permille = 600;
    for (int i = 0; i < 5; ++i)
        rate->look(nowNs());
    return rate;
}

// Offers numbered pictures from another thread at the output's rate for `ms`; the last number.
int offerFor(LatestFrameHandOver &handOver, int ms)
{
    std::atomic<int> last{0};
    std::thread producer([&] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (int n = 1; std::chrono::steady_clock::now() < end; ++n) {
            QImage picture(4, 4, QImage::Format_RGB32);
            picture.fill(QColor(n % 256, n / 256, 0));
            picture.setText(QStringLiteral("n"), QString::number(n));
            handOver.offer(picture);
            last = n;
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
    });
    QElapsedTimer running;
    running.start();
    while (running.elapsed() < ms + 100)
        QTest::qWait(5);
    producer.join();
    return last;
}

} // namespace

class TestLivePictureRate : public QObject
{
    Q_OBJECT

private slots:
    // The rule: each look behind doubles the wait (at least two periods, at most the floor's
    // time); kLooksToRecover looks in a row that keep up halve it, and below two periods every
    // picture is shown again.
    void theRuleStepsDownAndBack_data()
    {
        QTest::addColumn<QString>("looks"); // b: behind, k: kept up
        QTest::addColumn<int>("periodMs");
        QTest::addColumn<QList<int>>("intervals");
        QTest::newRow("kept up: every picture") << "kkkk" << 30 << QList<int>{0, 0, 0, 0};
        QTest::newRow("behind: 60, 120, then the floor")
            << "bbbb" << 30 << QList<int>{60, 120, 200, 200};
        QTest::newRow("back a step per four kept looks")
            << "bbbkkkkkkkk" << 30 << QList<int>{60, 120, 200, 200, 200, 200, 100, 100, 100, 100, 0};
        QTest::newRow("behind again restarts the count")
            << "bkkkbkkkk" << 30 << QList<int>{60, 60, 60, 60, 120, 120, 120, 120, 60};
        QTest::newRow("a slow rate: two periods over the floor")
            << "bbk" << 250 << QList<int>{200, 200, 200};
        QTest::newRow("no period given") << "bb" << 0 << QList<int>{2, 4};
    }
    void theRuleStepsDownAndBack()
    {
        QFETCH(QString, looks);
        QFETCH(int, periodMs);
        QFETCH(QList<int>, intervals);
        PictureRateRule rule;
        QList<int> got;
        for (const QChar look : looks)
            got << rule.look(look == QLatin1Char('b'), periodMs);
        QCOMPARE(got, intervals);
    }

    // What counts as behind: a fresh reading below 95 % of the due frames, or a picture that
    // reached the GUI thread more than three periods late; a stale reading (an output that does
    // not run now) and the GUI's ordinary latency do not.
    void whatCountsAsBehind_data()
    {
        QTest::addColumn<int>("permille");
        QTest::addColumn<qint64>("ageNs");
        QTest::addColumn<qint64>("lateMs");
        QTest::addColumn<bool>("behind");
        QTest::newRow("on time") << 1000 << qint64(0) << qint64(5) << false;
        QTest::newRow("95 %") << 950 << kSpan / 2 << qint64(0) << false;
        QTest::newRow("94.9 %") << 949 << kSpan / 2 << qint64(0) << true;
        QTest::newRow("half the frames") << 500 << qint64(0) << qint64(0) << true;
        QTest::newRow("half, but two spans old") << 500 << 2 * kSpan << qint64(0) << false;
        QTest::newRow("no reading yet") << 500 << qint64(-1) << qint64(0) << false;
        QTest::newRow("a picture 3 periods late") << 1000 << qint64(0) << qint64(90) << false;
        QTest::newRow("a picture 4 periods late") << 1000 << qint64(0) << qint64(121) << true;
    }
    void whatCountsAsBehind()
    {
        QFETCH(int, permille);
        QFETCH(qint64, ageNs);
        QFETCH(qint64, lateMs);
        QFETCH(bool, behind);
        const qint64 now = 50 * kSpan;
        const ilo::OutputPace::Reading pace = reading(permille, ageNs < 0 ? 0 : now - ageNs);
        LivePictureRate rate([pace] { return pace; }, [] { return 33; });
        rate.notePictureLatency(lateMs);
        rate.look(now);
        QCOMPARE(rate.intervalMs() > 0, behind);
        // The latency counts for one look only.
        const bool outputBehind = ageNs >= 0 && ageNs < 2 * kSpan && permille < 950;
        if (!outputBehind) {
            for (int i = 0; i < PictureRateRule::kLooksToRecover; ++i)
                rate.look(now + i);
            QCOMPARE(rate.intervalMs(), 0);
        }
    }

    // The newest rate is the one the hand-overs follow, whichever goes first.
    void theNewestLiveRateIsFollowed()
    {
        QCOMPARE(LivePictureRate::current(), nullptr);
        auto first = std::make_unique<LivePictureRate>(nullptr, nullptr);
        auto second = std::make_unique<LivePictureRate>(nullptr, nullptr);
        QCOMPARE(LivePictureRate::current(), second.get());
        first.reset();
        QCOMPARE(LivePictureRate::current(), second.get());
        first = std::make_unique<LivePictureRate>(nullptr, nullptr);
        QCOMPARE(LivePictureRate::current(), first.get());
        first.reset();
        QCOMPARE(LivePictureRate::current(), second.get());
        second.reset();
        QCOMPARE(LivePictureRate::current(), nullptr);
    }

    // Held back, the carousel's hand-over shows a picture at most once per interval, the newest
    // one offered, and the last one offered is shown in the end; kept up, every picture.
    void theFrameHandOverFollowsTheRate()
    {
        int permille = 0;
        const std::unique_ptr<LivePictureRate> rate = rateHeldBack(&permille);
        QCOMPARE(rate->intervalMs(), PictureRateRule::kFloorMs);
        LatestFrameHandOver handOver;
        QList<qint64> shownAt;
        int lastShown = 0;
        connect(&handOver, &LatestFrameHandOver::frameArrived, this, [&](const QImage &picture) {
            shownAt << LivePictureRate::nowMs();
            lastShown = picture.text(QStringLiteral("n")).toInt();
        });
        QElapsedTimer clock;
        clock.start();
        const int last = offerFor(handOver, 1200);
        QVERIFY(QTest::qWaitFor([&] { return lastShown == last; }, 5000));
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(!shownAt.isEmpty(), "nothing was shown");
        for (int i = 1; i < shownAt.size(); ++i)
            QVERIFY2(shownAt[i] - shownAt[i - 1] >= PictureRateRule::kFloorMs - 1,
                     qPrintable(QStringLiteral("%1 ms between two pictures")
                                    .arg(shownAt[i] - shownAt[i - 1])));
        QVERIFY2(shownAt.size() <= elapsed / PictureRateRule::kFloorMs + 1,
                 qPrintable(QStringLiteral("%1 pictures in %2 ms of %3 offered")
                                .arg(shownAt.size()).arg(elapsed).arg(last)));

        // Kept up again: each picture offered once the one before was shown is shown.
        permille = 1000;
        for (int i = 0; i < 2 * PictureRateRule::kLooksToRecover; ++i)
            rate->look(nowNs());
        QCOMPARE(rate->intervalMs(), 0);
        shownAt.clear();
        for (int n = 1; n <= 10; ++n) {
            QImage picture(4, 4, QImage::Format_RGB32);
            picture.setText(QStringLiteral("n"), QString::number(1000 + n));
            handOver.offer(picture);
            QVERIFY(QTest::qWaitFor([&] { return lastShown == 1000 + n; }, 5000));
        }
        QCOMPARE(shownAt.size(), 10);
    }

    // The overlay's colour hand-over follows the same rate, and its last colours arrive.
    void theColourHandOverFollowsTheRate()
    {
        int permille = 0;
        const std::unique_ptr<LivePictureRate> rate = rateHeldBack(&permille);
        GroupSceneItem item({QPolygonF(QRectF(0, 0, 4, 4)), QPolygonF(QRectF(5, 0, 4, 4))},
                            QSize(640, 480));
        QList<qint64> shownAt;
        item.setColorsHandedOverHandler([&] { shownAt << LivePictureRate::nowMs(); });
        const std::shared_ptr<ilo::IGroupLedTarget> link = item.link();
        QElapsedTimer clock;
        clock.start();
        std::atomic<int> last{0};
        std::thread producer([&] {
            for (int n = 1; n <= 40; ++n) {
                link->publishColors({QColor(n, 0, 0), QColor(0, n, 0)});
                last = n;
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
            }
        });
        while (last.load() < 40)
            QTest::qWait(5);
        producer.join();
        QVERIFY(QTest::qWaitFor(
            [&] { return item.getLedColors().value(0) == QColor(40, 0, 0); }, 5000));
        const qint64 elapsed = clock.elapsed();
        QVERIFY(!shownAt.isEmpty());
        for (int i = 1; i < shownAt.size(); ++i)
            QVERIFY2(shownAt[i] - shownAt[i - 1] >= PictureRateRule::kFloorMs - 1,
                     qPrintable(QStringLiteral("%1 ms between two colour sets")
                                    .arg(shownAt[i] - shownAt[i - 1])));
        QVERIFY2(shownAt.size() <= elapsed / PictureRateRule::kFloorMs + 1,
                 qPrintable(QStringLiteral("%1 colour sets in %2 ms").arg(shownAt.size()).arg(elapsed)));
    }

    // A view on a timer of its own asks the gate at each refresh: held back, at most one refresh
    // per interval is due; kept up, and without a rate, every one.
    void aRefreshGateFollowsTheRate()
    {
        const std::function<bool()> alone = LivePictureRate::refreshGate();
        for (int i = 0; i < 10; ++i)
            QVERIFY(alone());
        int permille = 0;
        const std::unique_ptr<LivePictureRate> rate = rateHeldBack(&permille);
        const std::function<bool()> due = LivePictureRate::refreshGate();
        QList<qint64> dueAt;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 1200) {
            if (due())
                dueAt << LivePictureRate::nowMs();
            QTest::qWait(5);
        }
        QVERIFY2(dueAt.size() >= 2, qPrintable(QStringLiteral("%1 refreshes").arg(dueAt.size())));
        for (int i = 1; i < dueAt.size(); ++i)
            QVERIFY2(dueAt[i] - dueAt[i - 1] >= PictureRateRule::kFloorMs - 1,
                     qPrintable(QStringLiteral("%1 ms between two refreshes")
                                    .arg(dueAt[i] - dueAt[i - 1])));
        QVERIFY2(dueAt.size() <= clock.elapsed() / PictureRateRule::kFloorMs + 1,
                 qPrintable(QStringLiteral("%1 refreshes in %2 ms").arg(dueAt.size()).arg(clock.elapsed())));

        permille = 1000;
        for (int i = 0; i < 2 * PictureRateRule::kLooksToRecover; ++i)
            rate->look(nowNs());
        QCOMPARE(rate->intervalMs(), 0);
        for (int i = 0; i < 10; ++i)
            QVERIFY(due());
    }

    // Without a rate (a window that has none, or it is gone) every hand-over is shown at once.
    void withoutARateEveryPictureIsShown()
    {
        QCOMPARE(LivePictureRate::current(), nullptr);
        LatestFrameHandOver handOver;
        int shown = 0;
        connect(&handOver, &LatestFrameHandOver::frameArrived, this, [&] { ++shown; });
        for (int n = 1; n <= 10; ++n) {
            handOver.offer(QImage(2, 2, QImage::Format_RGB32));
            QVERIFY(QTest::qWaitFor([&] { return shown == n; }, 5000));
        }
    }
};

QTEST_MAIN(TestLivePictureRate)
#include "test_livepicturerate.moc"
