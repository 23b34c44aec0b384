// The render thread's pictures on their way to the live window: while the GUI thread is busy,
// only the newest picture waits for it. Pictures it will never show are released at once, never
// kept as a backlog of queued signals that grows with every frame the GUI thread falls behind
// (at 33 frames a second, a 1280 x 720 backlog grows by over 100 MB a second).

#include "shell/mainwindow.h"

#include "engine/render/framerendererthread.h"
#include "live/latestframehandover.h"
#include "platform/scripteddialogseam.h"
#include "ownhome.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QDir>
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
