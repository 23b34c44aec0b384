// What reaches the video: frame k carries the colours of the k-th colour list, and the picture's
// top stays at the top (the realistic frames arrive bottom row first and are flipped by the
// encoder, the classic ones arrive top row first and are not).

#include "core/core.h"
#include "platform/dialogseam.h"
#include "simulation/classic/simulationwindowlegacy.h"
#include "simulation/export/simulationexportdialog.h"
#include "simulation/export/simulationexportsession.h"
#include "simulation/realistic/simulationwindow.h"

#include "videoprobe.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QSlider>
#include <QSettings>
#include <QStandardPaths>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

namespace {

// Records a one-second clip from each simulation window through the export dialog, then decodes
// the saved video and samples its pixels. Both tests go through recordMarkers, which sets up one
// LED on a black picture, fills in the dialog and pushes 30 colour lists, one for each frame. The
// seam has to be in place before the dialog opens, because it supplies the file name and answers
// the message boxes with nobody at the screen. The videos lie in a temporary folder that is also
// the project folder.
class SaveSeam : public ilo::LoggingDialogSeam
{
public:
    Button message(const Message &request) override
    {
        titles << request.title;
        return Ok;
    }
    QString saveFileName(const FileRequest &) override { return answer; }
    QString answer;
    QStringList titles;
};

// Closed outline: the first corner is repeated as the fifth point.
QPolygonF square(double x, double y, double side)
{
    return QPolygonF({QPointF(x, y), QPointF(x + side, y), QPointF(x + side, y + side),
                      QPointF(x, y + side), QPointF(x, y)});
}

// Neighbouring frames differ in their strongest channel, so a clip shifted by one frame fails on
// colour. The index in this list equals the result of dominant().
const QList<QColor> kMarkers = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};

// 0 red, 1 green, 2 blue: the strongest channel.
int dominant(const QColor &c)
{
    // A tie goes to the earlier channel, so black counts as red; callers have to check the
    // brightness as well.
    if (c.red() >= c.green() && c.red() >= c.blue())
        return 0;
    return c.green() >= c.blue() ? 1 : 2;
}

} // namespace

class TestSimExportFrames : public QObject
{
    Q_OBJECT

private:
    // Declared before m_core, so the folder is removed only after m_core is destroyed.
    QTemporaryDir m_dir;
    Core m_core;

    // Records one clip of 30 frames, frame k coloured kMarkers[k % 3], and checks the video.
    void recordMarkers(AbstractSimulationWindow &window, SimulationExportSession *session,
                       const QString &name)
    {
        window.show();
        // A failed check here returns from this helper only, which is why the tests call it as
        // their last statement.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QImage photo(960, 540, QImage::Format_RGB32);
        photo.fill(Qt::black);
        const QRectF scene(0, 0, 960, 540);
        window.setBackgroundOverlays({photo}, {scene}, {0.0}, scene);
        QList<SimLedGroupInfo> groups(1);
        groups[0] = {QUuid::createUuid(), QStringLiteral("Top"), 1, Qt::red};
        window.setLedGroups(groups);
        // One big LED at the top centre of the picture.
        window.setLedGeometry({square(430, 10, 100)}, scene);
        window.setLedChannelLayout({SimLedChannelInfo{7, 0}});
        window.updateWithLedColors({Qt::black});
        QTest::qWait(50);

        auto seam = std::make_unique<SaveSeam>();
        // The scope takes ownership of the seam; this pointer is valid only while the scope lives.
        SaveSeam *answers = seam.get();
        ilo::ScopedDialogSeam scoped(std::move(seam));
        const QString out = m_dir.filePath(name);
        answers->answer = out;
        session->openDialog();
        SimulationExportDialog *d = session->dialog();
        QTest::mouseClick(d->browseLocationButton(), Qt::LeftButton);
        // Unticked before the sizes are entered, so that width and height keep the values typed
        // here.
        d->keepAspectBox()->setChecked(false);
        d->widthField()->setText(QStringLiteral("320"));
        d->heightField()->setText(QStringLiteral("180"));
        d->durationField()->setTime(QTime(0, 0, 1));
        QTest::mouseClick(d->recordClipButton(), Qt::LeftButton);
        for (int k = 0; k < 30; ++k) {
            QVERIFY(session->clipRecording());
            // The count is read before the push: k frames are in the clip when list k is sent.
            QCOMPARE(session->clipFrameCount(), k);
            window.updateWithLedColors({kMarkers[k % 3]});
        }
        // The 30th frame ends the recording by itself, without a click on a stop button.
        QVERIFY(!session->clipRecording());
        QTest::mouseClick(d->saveFinishButton(), Qt::LeftButton);
        // Read straight after the click, so the success box must have been answered before the
        // click returns.
        QCOMPARE(answers->titles.last(), QStringLiteral("Success"));

        QCOMPARE(videoprobe::frameCount(out), 30);
        const QSize size(320, 180);
        const QByteArray rgb = videoprobe::decodeRgb(out);
        // Three bytes a pixel: 30 × 320 × 180 × 3 = 5184000. A short decode stops here, before any
        // pixel is read.
        QCOMPARE(rgb.size(), qsizetype(30) * 320 * 180 * 3);
        for (int k = 0; k < 30; ++k) {
            // The scene shrinks by 960 / 320 = 3, so the LED covers about x 143 to 177 and y 3 to
            // 37, around this point. Upside down it would cover about y 143 to 177, which is where
            // the bottom sample at y 165 looks.
            const QColor top = videoprobe::pixel(rgb, size, k, 160, 22);
            const QColor bottom = videoprobe::pixel(rgb, size, k, 160, 165);
            QVERIFY2(top.red() + top.green() + top.blue() > 150,
                     qPrintable(QStringLiteral("frame %1 top %2").arg(k).arg(top.name())));
            QVERIFY2(dominant(top) == k % 3,
                     qPrintable(QStringLiteral("frame %1 top %2").arg(k).arg(top.name())));
            // Not exactly zero: the limit leaves room for glow and lossy compression.
            QVERIFY2(bottom.red() + bottom.green() + bottom.blue() < 60,
                     qPrintable(QStringLiteral("frame %1 bottom %2").arg(k).arg(bottom.name())));
        }
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_core.projectFolder = m_dir.path();
    }

    void realisticFramesFollowTheColourLists()
    {
        SimulationWindow window(&m_core);
        recordMarkers(window, window.exportSession(), QStringLiteral("realistic.mp4"));
    }

    void classicFramesFollowTheColourLists()
    {
        SimulationWindowLegacy window(&m_core);
        window.slider(3)->setValue(0); // no black veil
        recordMarkers(window, window.exportSession(), QStringLiteral("classic.mp4"));
    }
};

// Own main instead of QTEST_MAIN, because the default surface format should be set before the
// application object and the windows' OpenGL contexts are created.
int main(int argc, char *argv[])
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    TestSimExportFrames test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_simexportframes.moc"
