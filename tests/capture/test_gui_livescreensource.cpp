// The live-screen source grabs the real X screen: a window painted in four known colours under
// the marked region shows up in the picture with each colour in its own quadrant.

#include "capture/livescreensource.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A marker with a fixed rectangle and a window painted in four colours cover the same region, so
// the grabbed picture can be checked against known pixels. The test hands the marker to the source
// through a factory before start(), because the source shows its marker when it starts. It then
// polls the latest frame until the colours appear, and after stop() expects the marker hidden, the
// picture null and the measured rate back at zero.
const QRgb kTopLeft = qRgb(255, 0, 0);
const QRgb kTopRight = qRgb(0, 255, 0);
const QRgb kBottomLeft = qRgb(0, 0, 255);
const QRgb kBottomRight = qRgb(255, 255, 0);

class QuadrantWindow : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The right and lower parts take the remainder, so an odd size leaves no gap: a width of
        // 201 splits into 100 and 101.
        const int w = width() / 2;
        const int h = height() / 2;
        painter.fillRect(0, 0, w, h, QColor(kTopLeft));
        painter.fillRect(w, 0, width() - w, h, QColor(kTopRight));
        painter.fillRect(0, h, w, height() - h, QColor(kBottomLeft));
        painter.fillRect(w, h, width() - w, height() - h, QColor(kBottomRight));
    }
};

class FixedMarker : public ilo::LiveScreenMarker
{
public:
    explicit FixedMarker(const QRect &rect) : m_rect(rect) {}
    void showMarker() override { m_visible = true; }
    void hideMarker() override { m_visible = false; }
    bool isMarkerVisible() const override { return m_visible; }
    void keepOnTop() override {}
    QRect captureRect() const override { return m_rect; }

private:
    QRect m_rect;
    bool m_visible = false;
};

bool showsQuadrants(const QImage &frame)
{
    // The poll may run before a first picture exists, and a null image has no pixels to read.
    if (frame.isNull())
        return false;
    const int w = frame.width();
    const int h = frame.height();
    // Samples the centre of each quadrant, far from the seams. For 200 × 160 these are (50, 40),
    // (150, 40), (50, 120) and (150, 120).
    return frame.pixel(w / 4, h / 4) == kTopLeft && frame.pixel(3 * w / 4, h / 4) == kTopRight
        && frame.pixel(w / 4, 3 * h / 4) == kBottomLeft && frame.pixel(3 * w / 4, 3 * h / 4) == kBottomRight;
}

} // namespace

class TestGuiLiveScreenSource : public QObject
{
    Q_OBJECT

private slots:
    void grabsTheMarkedRegionOfTheScreen()
    {
        const QRect region(120, 90, 200, 160);
        QuadrantWindow window;
        window.setFlags(Qt::Window | Qt::FramelessWindowHint);
        window.setGeometry(region);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        ilo::LiveScreenSource *source = ilo::LiveScreenSource::instance();
        source->setMarkerFactory([region](ilo::LiveScreenSource &) { return std::make_unique<FixedMarker>(region); });
        QSignalSpy spy(source, &ilo::LiveScreenSource::activeChanged);
        source->start();
        QCOMPARE(spy.size(), 1);
        QVERIFY(source->marker()->isMarkerVisible());

        // The grabs go on at the frame rate, so the painted window shows up in a later one.
        QTRY_VERIFY_WITH_TIMEOUT(showsQuadrants(source->latestFrame()), 10000);
        const QImage frame = source->latestFrame();
        // The region is in logical units and the picture in device pixels: at a ratio of 2, 200 ×
        // 160 would become 400 × 320.
        QCOMPARE(frame.size(), region.size() * window.devicePixelRatio());
        QCOMPARE(frame.format(), QImage::Format_ARGB32_Premultiplied);
        QTRY_VERIFY_WITH_TIMEOUT(source->measuredFps() > 0.0, 10000);

        source->stop();
        QVERIFY(!source->marker()->isMarkerVisible());
        QVERIFY(source->latestFrame().isNull());
        QCOMPARE(source->measuredFps(), 0.0);
    }
};

QTEST_MAIN(TestGuiLiveScreenSource)
#include "test_gui_livescreensource.moc"
