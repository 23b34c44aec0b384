// A capture holds what lies under its frame and nothing of the frame: a window filling the
// screen with a known picture lies under the screen recorder's frame and under the live-screen
// frame, and the snapshot (the picture and its PNG file), every frame of a short video (decoded
// again by ffmpeg) and a live-screen picture are compared pixel by pixel with that picture. The
// recorder is driven as a user drives it: the panel opens the frame, the frame's red button
// starts the capture, the recorder works as the main window starts it. The frame lies in the
// middle of the screen, at its bottom edge, over its whole height and against the screen's left
// and right edges, so that its controls find their room below, above and beside it.

#include "capturetestkit.h"

#include "capture/livescreenoverlay.h"
#include "capture/livescreensource.h"
#include "capture/screencaptureoverlay.h"
#include "capture/screencapturerecorder.h"
#include "capture/screencaptureselector.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstdlib>

using ilo::LiveScreenOverlay;
using ilo::LiveScreenSource;
using ilo::ScreenCaptureOverlay;
using ilo::ScreenCaptureRecorder;
using ilo::ScreenCaptureSelector;

namespace {

// The known picture: red grows to the right, green downwards, blue is constant. Smooth, so
// that a video's compression keeps it within a few steps.
QRgb patternAt(int x, int y, const QSize &screen)
{
    return qRgb(x * 255 / std::max(1, screen.width() - 1), y * 255 / std::max(1, screen.height() - 1), 128);
}

class PatternWindow : public QWidget
{
public:
    PatternWindow()
        : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QImage picture(size(), QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                line[x] = patternAt(x, y, size());
        }
        QPainter(this).drawImage(0, 0, picture);
    }
};

// The pixels of `image` (the capture of `global`) that differ from the known picture by more
// than tolerance in a channel, with the first of them; empty when none does.
QString mismatches(const QImage &image, const QRect &global, const QSize &screen, int tolerance)
{
    if (image.size() != global.size())
        return QStringLiteral("picture of %1x%2 for an area of %3x%4")
            .arg(image.width()).arg(image.height()).arg(global.width()).arg(global.height());
    qint64 count = 0;
    QString first;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb got = image.pixel(x, y);
            const QRgb want = patternAt(global.x() + x, global.y() + y, screen);
            if (std::abs(qRed(got) - qRed(want)) > tolerance || std::abs(qGreen(got) - qGreen(want)) > tolerance
                || std::abs(qBlue(got) - qBlue(want)) > tolerance) {
                if (count++ == 0)
                    first = QStringLiteral("(%1, %2) is %3, not %4")
                                .arg(x).arg(y)
                                .arg(QColor(got).name(), QColor(want).name());
            }
        }
    }
    if (count == 0)
        return QString();
    return QStringLiteral("%1 pixels differ; %2").arg(count).arg(first);
}

void addPlaces()
{
    QTest::addColumn<QRect>("area");
    QTest::newRow("middle of the screen") << QRect(760, 400, 400, 250);
    QTest::newRow("at the bottom edge") << QRect(1300, 800, 400, 250);
    QTest::newRow("whole height") << QRect(200, 10, 600, 1060);
}

} // namespace

class TestGuiCapturedPicture : public QObject
{
    Q_OBJECT

private:
    PatternWindow *m_window = nullptr;
    QTemporaryDir m_dir;

    QSize screenSize() const { return QGuiApplication::primaryScreen()->geometry().size(); }

    // The controls (rectangles in the frame window's coordinates) lie on the screen, where the
    // user reaches them.
    static QString controlsOnScreen(const QWidget *frame, const QList<QRect> &controls)
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        for (const QRect &control : controls) {
            if (control.isEmpty())
                continue;
            const QRect global(frame->mapToGlobal(control.topLeft()), control.size());
            if (!screen.contains(global))
                return QStringLiteral("a control lies off the screen at %1,%2")
                    .arg(global.x()).arg(global.y());
        }
        return QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCOMPARE(screenSize(), QSize(1920, 1080));
        m_window = new PatternWindow;
        m_window->setGeometry(QGuiApplication::primaryScreen()->geometry());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanupTestCase() { delete m_window; }

    void init() { QVERIFY(!ScreenCaptureRecorder::anyBusy()); }

    void recorderCapturesOnlyWhatLiesUnder_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<bool>("video");
        const QList<QPair<const char *, QRect>> places{
            {"middle of the screen", QRect(760, 400, 400, 250)},
            {"at the bottom edge", QRect(1300, 800, 400, 250)},
            {"whole height", QRect(200, 10, 600, 1060)},
            {"at the left edge", QRect(0, 300, 400, 250)},
            {"top left corner", QRect(0, 0, 400, 250)},
            {"at the right edge", QRect(1520, 300, 400, 250)},
        };
        for (const auto &place : places) {
            QTest::addRow("snapshot, %s", place.first) << place.second << false;
            QTest::addRow("video, %s", place.first) << place.second << true;
        }
    }
    void recorderCapturesOnlyWhatLiesUnder()
    {
        QFETCH(QRect, area);
        QFETCH(bool, video);

        ScreenCaptureSelector panel;
        ScreenCaptureRecorder recorder;
        capturetestkit::wireAsOwner(panel, recorder, m_dir.path());
        QSignalSpy snapshots(&recorder, &ScreenCaptureRecorder::snapshotFinished);
        QSignalSpy videos(&recorder, &ScreenCaptureRecorder::recordingFinished);
        QSignalSpy failures(&recorder, &ScreenCaptureRecorder::captureFailed);

        panel.showSelector();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.durationBox()->setValue(1);
        panel.fpsBox()->setValue(10);
        // The pattern window belongs to this program: it stays as it is.
        panel.hideModeBox()->setCurrentIndex(panel.hideModeBox()->findData(int(ScreenCaptureSelector::None)));
        QTest::mouseClick(video ? panel.videoButton() : panel.snapshotButton(), Qt::LeftButton);
        ScreenCaptureOverlay *frame = panel.overlay();
        QVERIFY(frame->isVisible());
        frame->setCaptureRect(area);
        QCOMPARE(frame->captureRect(), area);
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        const QString placement = controlsOnScreen(frame, {frame->moveHandleRect(), frame->primaryHandleRect(),
                                                           frame->stopHandleRect(), frame->closeHandleRect()});
        QVERIFY2(placement.isEmpty(), qPrintable(placement));
        // The frame is on the screen with its buttons painted before the red one is pressed.
        QTest::qWait(200);

        QTest::mouseClick(frame, Qt::LeftButton, Qt::NoModifier, frame->primaryHandleRect().center());
        if (!video) {
            QVERIFY(snapshots.wait(10000));
            QCOMPARE(failures.count(), 0);
            const QString fromSignal = mismatches(snapshots.first().at(1).value<QImage>(), area, screenSize(), 0);
            QVERIFY2(fromSignal.isEmpty(), qPrintable(fromSignal));
            const QString fromFile = mismatches(QImage(snapshots.first().at(0).toString()), area, screenSize(), 0);
            QVERIFY2(fromFile.isEmpty(), qPrintable(fromFile));
            return;
        }

        // While it records the frame shows the time and the stop button.
        QTRY_COMPARE_WITH_TIMEOUT(frame->state(), ScreenCaptureOverlay::Recording, 10000);
        QVERIFY(videos.wait(30000));
        QCOMPARE(failures.count(), 0);
        QCOMPARE(recorder.framesSent(), qint64(10));
        const QString first = mismatches(videos.first().at(2).value<QImage>(), area, screenSize(), 0);
        QVERIFY2(first.isEmpty(), qPrintable(first));
        const QList<QImage> frames = capturetestkit::decodeFrames(videos.first().at(0).toString(), area.size());
        QCOMPARE(frames.size(), 10);
        for (int i = 0; i < frames.size(); ++i) {
            // Within what H.264 and yuv420p change of a smooth picture.
            const QString found = mismatches(frames.at(i), area, screenSize(), 12);
            QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("frame %1: %2").arg(i).arg(found)));
        }
    }

    void liveScreenShowsOnlyWhatLiesUnder_data() { addPlaces(); }
    void liveScreenShowsOnlyWhatLiesUnder()
    {
        QFETCH(QRect, area);
        LiveScreenOverlay::installAsLiveScreenMarker();
        LiveScreenSource *source = LiveScreenSource::instance();
        source->start();
        auto *frame = dynamic_cast<LiveScreenOverlay *>(source->marker());
        QVERIFY(frame);
        frame->setCaptureRect(area);
        QCOMPARE(source->captureRect(), area);
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        const QString placement = controlsOnScreen(frame, {frame->moveHandleRect(), frame->stopHandleRect()});
        QVERIFY2(placement.isEmpty(), qPrintable(placement));

        // Grabs of the new area arrive at the frame rate; one taken after the frame was painted
        // is compared.
        QTRY_VERIFY_WITH_TIMEOUT(source->latestFrame().size() == area.size(), 5000);
        QTest::qWait(300);
        const QString found = mismatches(source->latestFrame(), area, screenSize(), 0);
        source->stop();
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }
};

QTEST_MAIN(TestGuiCapturedPicture)
#include "test_gui_capturedpicture.moc"
