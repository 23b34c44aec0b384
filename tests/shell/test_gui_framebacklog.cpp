// The render thread's pictures on their way to the live window: while the GUI thread is busy,
// only the newest picture waits for it. Pictures it will never show are released at once, never
// kept as a backlog of queued signals that grows with every frame the GUI thread falls behind
// (at 33 frames a second, a 1280 x 720 backlog grows by over 100 MB a second).

#include "shell/mainwindow.h"

#include "engine/render/framerendererthread.h"
#include "live/latestframehandover.h"
#include "live/livepicturerate.h"
#include "packetlog/packetjournal.h"
#include "packetlog/packetlogmodel.h"
#include "packetlog/window/packetlogwindow.h"
#include "ui_mainwindow.h"
#include "platform/scripteddialogseam.h"
#include "ownhome.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QDir>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QPushButton>
#include <QEvent>

#include <atomic>
#include <thread>

namespace {

std::atomic<int> g_livePictures{0};

// A picture whose pixels count themselves alive until the last copy is gone.
QImage countedPicture(int index)
{
    constexpr int kWidth = 64;
    constexpr int kHeight = 48;
    auto *pixels = new uchar[kWidth * kHeight * 4];
    ++g_livePictures;
    QImage picture(
        pixels, kWidth, kHeight, QImage::Format_ARGB32_Premultiplied,
        [](void *data) {
            delete[] static_cast<uchar *>(data);
            --g_livePictures;
        },
        pixels);
    picture.fill(qRgb(index, 255 - index, 0));
    return picture;
}

} // namespace

class TestFrameBacklog : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_seam = std::make_unique<ilo::ScopedDialogSeam>(
            std::make_unique<ilo::ScriptedDialogSeam>());
    }

    void cleanup() { m_seam.reset(); }

    void theHandOverKeepsOnlyTheNewestPicture()
    {
        LatestFrameHandOver handOver;
        QSignalSpy arrived(&handOver, &LatestFrameHandOver::frameArrived);
        std::thread producer([&handOver] {
            for (int i = 0; i < 40; ++i)
                handOver.offer(countedPicture(i));
        });
        producer.join();
        QCOMPARE(g_livePictures.load(), 1);
        QCOMPARE(arrived.count(), 0); // nothing before the receiver's event loop runs
        QTRY_COMPARE(arrived.count(), 1);
        QCOMPARE(arrived.at(0).at(0).value<QImage>().pixel(0, 0), qRgb(39, 216, 0));
        arrived.clear();
        QCOMPARE(g_livePictures.load(), 0);

        // The next picture starts a new hand-over.
        handOver.offer(countedPicture(7));
        QTRY_COMPARE(arrived.count(), 1);
        QCOMPARE(arrived.at(0).at(0).value<QImage>().pixel(0, 0), qRgb(7, 248, 0));
    }

    void aBusyLiveWindowHoldsNoBacklogOfPictures()
    {
        {
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            FrameRendererThread *renderer = window.renderThread();
            QVERIFY(renderer);
            // The GUI thread waits for the producer: nothing is taken meanwhile.
            std::thread producer([renderer] {
                for (int i = 0; i < 60; ++i)
                    emit renderer->frameReady(countedPicture(i));
            });
            producer.join();
            QVERIFY2(g_livePictures.load() <= 1,
                     qPrintable(QStringLiteral("%1 pictures wait").arg(g_livePictures.load())));
            QTest::qWait(100);
            QVERIFY(g_livePictures.load() <= 1); // at most the one the carousel shows
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(g_livePictures.load(), 0);
    }

    // The Network Log's live table, opened from the main window's menu and started, takes its
    // records as seldom as the live pictures are shown while the output falls behind (here: a
    // rate held back to its floor), and every record logged reaches it in the end; kept up, each
    // record logged reaches it before the next is logged.
    void theNetworkLogTableFollowsTheLiveRate()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.form()->actionNetwork_Log->trigger();
        PacketLog::PacketLogWindow *log = window.packetLogWindow();
        QVERIFY(log);
        QVERIFY(QTest::qWaitForWindowExposed(log));
        auto *start = log->findChild<QPushButton *>(QStringLiteral("btnStart"));
        QVERIFY(start);
        QTest::mouseClick(start, Qt::LeftButton);
        PacketLog::PacketJournal *journal = window.packetJournal();
        QVERIFY(journal->isCapturing());

        // The newest rate is the one followed: this one sees an output that sends 60 % of its
        // frames.
        std::atomic<int> permille{600};
        const auto now = [] { return QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs(); };
        LivePictureRate rate(
            [&permille, now] {
                ilo::OutputPace::Reading reading;
                reading.keptPermille = permille;
                reading.atNs = now();
                return reading;
            },
            [] { return 33; });
        for (int i = 0; i < 5; ++i)
            rate.look(now());
        QCOMPARE(rate.intervalMs(), PictureRateRule::kFloorMs);

        PacketLog::PacketLogModel *model = log->model();
        QList<qint64> takenAt;
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [&] { takenAt << LivePictureRate::nowMs(); });
        const QHostAddress node(QStringLiteral("10.99.0.7"));
        const int rowsBefore = model->rowCount();
        QElapsedTimer clock;
        clock.start();
        int logged = 0;
        std::atomic<bool> done{false};
        std::thread sender([&] {
            while (clock.elapsed() < 1500) {
                journal->logReceive(node, 6454, "abc", 3);
                ++logged;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            done = true;
        });
        while (!done)
            QTest::qWait(5);
        sender.join();
        QTRY_VERIFY_WITH_TIMEOUT(model->rowCount() >= rowsBefore + logged, 5000);
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(!takenAt.isEmpty(), "the table took nothing");
        for (int i = 1; i < takenAt.size(); ++i)
            QVERIFY2(takenAt[i] - takenAt[i - 1] >= PictureRateRule::kFloorMs - 1,
                     qPrintable(QStringLiteral("%1 ms between two refreshes of the table")
                                    .arg(takenAt[i] - takenAt[i - 1])));
        QVERIFY2(takenAt.size() <= elapsed / PictureRateRule::kFloorMs + 1,
                 qPrintable(QStringLiteral("%1 refreshes in %2 ms").arg(takenAt.size()).arg(elapsed)));

        // Kept up again: every record reaches the table.
        permille = 1000;
        for (int i = 0; i < 2 * PictureRateRule::kLooksToRecover; ++i)
            rate.look(now());
        QCOMPARE(rate.intervalMs(), 0);
        for (int n = 1; n <= 5; ++n) {
            const int rows = model->rowCount();
            journal->logReceive(node, 6454, "abc", 3);
            QTRY_VERIFY_WITH_TIMEOUT(model->rowCount() > rows, 5000);
        }
        journal->stop();
    }

private:
    std::unique_ptr<ilo::ScopedDialogSeam> m_seam;
};

int main(int argc, char *argv[])
{
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    TestFrameBacklog test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_framebacklog.moc"
