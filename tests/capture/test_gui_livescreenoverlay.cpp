// The live-screen frame as the source's marker on the real X screen: starting the source shows
// it, the grab is the inside of the frame, and a click on its stop square stops the source.

#include "capture/livescreenoverlay.h"
#include "capture/livescreensource.h"

#include <QPainter>
#include <QSignalSpy>
#include <QWidget>
#include <QTest>

using ilo::LiveScreenOverlay;
using ilo::LiveScreenSource;

namespace {

class ColourWidget : public QWidget
{
public:
    ColourWidget() : QWidget(nullptr, Qt::FramelessWindowHint) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(20, 200, 180));
    }
};

} // namespace

class TestGuiLiveScreenOverlay : public QObject
{
    Q_OBJECT

private slots:
    void theFrameMarksAndStopsTheLiveScreen()
    {
        ColourWidget below;
        // Away from where the windows of other tests sharing the display open.
        below.setGeometry(1620, 600, 290, 460);
        below.show();
        QVERIFY(QTest::qWaitForWindowExposed(&below));

        LiveScreenOverlay::installAsLiveScreenMarker();
        LiveScreenSource *source = LiveScreenSource::instance();
        QSignalSpy active(source, &LiveScreenSource::activeChanged);
        source->start();
        auto *overlay = dynamic_cast<LiveScreenOverlay *>(source->marker());
        QVERIFY(overlay);
        QVERIFY(overlay->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(overlay));
        overlay->setCaptureRect(QRect(1640, 640, 250, 400));
        QCOMPARE(source->captureRect(), QRect(1640, 640, 250, 400));

        // The picture is the inside of the frame (its handles lie beside it), sampled at two
        // corners here; tests/capture/test_gui_capturedpicture.cpp compares every pixel.
        QTRY_VERIFY_WITH_TIMEOUT(source->latestFrame().size() == QSize(250, 400), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(QColor(source->latestFrame().pixel(20, 20)) == QColor(20, 200, 180), 5000);
        const QImage frame = source->latestFrame();
        QCOMPARE(QColor(frame.pixel(230, 380)), QColor(20, 200, 180));

        // A click on the stop square stops the source; the picture is cleared.
        QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, overlay->stopHandleRect().center());
        QVERIFY(!source->isActive());
        QVERIFY(!overlay->isVisible());
        QVERIFY(source->latestFrame().isNull());
        QCOMPARE(active.count(), 2);
        QCOMPARE(active.last().first().toBool(), false);
    }
};

QTEST_MAIN(TestGuiLiveScreenOverlay)
#include "test_gui_livescreenoverlay.moc"
