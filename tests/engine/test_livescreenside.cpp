// Scene sides of the live screen show the newest captured picture, black before the first one.

#include "engine/render/framerendererthread.h"

#include "capture/livescreensource.h"
#include "core/core.h"

#include <QTest>

namespace {

// Checks that a panel side set to the live screen preset renders whatever picture the shared
// LiveScreenSource holds. One test publishes frames straight to the source and reads them back;
// the other publishes between calls of renderPanelImage and looks at the pixels that come out. The
// helper registers a preset in the core's library and points a side at it, and the source needs no
// handle on either. Because the source is a single instance, it is cleared around each test.
ilo::PanelData liveScreenSide(Core &core)
{
    auto preset = std::make_unique<Core::LiveScreenPreset>();
    // The id is read before the move below, which leaves preset null.
    const QUuid id = preset->id;
    core.presetLibrary[id] = std::move(preset);
    ilo::PanelData side;
    side.selectedPreset = id;
    side.instances[id].animationParams.type = Core::LiveScreenPreset::kType;
    return side;
}

bool allPixelsAre(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != colour)
                return false;
        }
    }
    return true;
}

} // namespace

class TestLiveScreenSide : public QObject
{
    Q_OBJECT

private slots:
    // The single instance outlives a test, so a frame left in it would break the next test's check
    // that no picture is there yet.
    void init() { ilo::LiveScreenSource::instance()->clear(); }
    void cleanup() { ilo::LiveScreenSource::instance()->clear(); }

    void sourceKeepsTheNewestPicture()
    {
        ilo::LiveScreenSource *source = ilo::LiveScreenSource::instance();
        QCOMPARE(source, ilo::LiveScreenSource::instance());
        QVERIFY(source->latestFrame().isNull());
        QImage first(4, 4, QImage::Format_RGB32);
        first.fill(Qt::red);
        source->publishFrame(first);
        first.fill(Qt::green); // the source holds its own copy
        QCOMPARE(source->latestFrame().pixel(0, 0), qRgb(255, 0, 0));
        QImage second(2, 2, QImage::Format_RGB32);
        second.fill(Qt::blue);
        source->publishFrame(second);
        // The size is compared too: the 2x2 frame replaces the 4x4 one outright and is not drawn
        // into it.
        QCOMPARE(source->latestFrame().size(), QSize(2, 2));
        QCOMPARE(source->latestFrame().pixel(1, 1), qRgb(0, 0, 255));
    }

    void sideIsBlackBeforeTheFirstCaptureThenShowsIt()
    {
        Core core;
        core.resolution = ilo::Resolution640x480;
        ilo::PanelData side = liveScreenSide(core);
        FrameRendererThread thread(&core);
        QList<QColor> colors;

        const QImage before = thread.renderPanelImage(side, QStringLiteral("Main_Left"), true, {},
                                                      colors);
        // Even without a picture the side has the full render size.
        QCOMPARE(before.size(), thread.renderSize());
        QVERIFY(allPixelsAre(before, qRgb(0, 0, 0)));

        // A capture of another size: left half orange, right half teal.
        QImage capture(20, 10, QImage::Format_RGB32);
        capture.fill(qRgb(250, 120, 0));
        for (int y = 0; y < 10; ++y) {
            for (int x = 10; x < 20; ++x)
                capture.setPixel(x, y, qRgb(0, 128, 128));
        }
        ilo::LiveScreenSource::instance()->publishFrame(capture);
        const QImage after = thread.renderPanelImage(side, QStringLiteral("Main_Left"), true, {},
                                                     colors);
        QCOMPARE(after.size(), thread.renderSize());
        const int middle = after.height() / 2;
        // The two samples mirror each other, five pixels in from either edge (columns 5 and 634 if
        // the width is 640). That is far from the seam, where scaling may blend the colours, so
        // exact values can be compared.
        QCOMPARE(after.pixel(5, middle), qRgb(250, 120, 0));
        QCOMPARE(after.pixel(after.width() - 6, middle), qRgb(0, 128, 128));
        QVERIFY(colors.isEmpty());

        // The same thread has just rendered the capture, so black here shows that it does not hold
        // on to the old picture.
        ilo::LiveScreenSource::instance()->clear();
        QVERIFY(allPixelsAre(thread.renderPanelImage(side, QStringLiteral("Main_Left"), true, {},
                                                     colors),
                             qRgb(0, 0, 0)));
    }
};

QTEST_GUILESS_MAIN(TestLiveScreenSide)
#include "test_livescreenside.moc"
