// The night sweep of a recorded clip: with "night cycle" on, each exported frame shows the night
// background of its own minute (17:00 at the first frame towards 04:00 at the end), so the
// video's background changes from frame to frame; without it the background stays as it is.

#include "core/core.h"
#include "platform/dialogseam.h"
#include "simulation/export/simulationexportdialog.h"
#include "simulation/export/simulationexportsession.h"
#include "simulation/nightcycle/nightcyclecontroller.h"
#include "simulation/realistic/simulationwindow.h"

#include "nightcycletestenv.h"
#include "videoprobe.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

namespace {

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

QPolygonF square(double x, double y, double side)
{
    return QPolygonF({QPointF(x, y), QPointF(x + side, y), QPointF(x + side, y + side),
                      QPointF(x, y + side), QPointF(x, y)});
}

// The night picture of hour slot i (17:00 + i hours): a grey that grows with the hour.
int slotGrey(int slot)
{
    return 10 + 20 * slot;
}

int level(const QColor &c)
{
    return (c.red() + c.green() + c.blue()) / 3;
}

constexpr int kFrames = 30; // one second at 30 frames per second

} // namespace

class TestSimExportNight : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    Core m_core;
    QStringList m_nightFrames;

    // Records one clip of kFrames black-LED frames and returns the background level of each
    // decoded frame, read away from the LED.
    QList<int> recordClip(SimulationWindow &window, bool night, const QString &name)
    {
        QList<int> levels;
        auto seam = std::make_unique<SaveSeam>();
        SaveSeam *answers = seam.get();
        ilo::ScopedDialogSeam scoped(std::move(seam));
        const QString out = m_dir.filePath(name);
        answers->answer = out;
        SimulationExportSession *session = window.exportSession();
        session->openDialog();
        SimulationExportDialog *d = session->dialog();
        [&] {
            QVERIFY(d->nightCycleBox()->isVisible());
            QVERIFY(d->nightCycleBox()->isEnabled()); // the controller has its frames
        }();
        d->nightCycleBox()->setChecked(night);
        QTest::mouseClick(d->browseLocationButton(), Qt::LeftButton);
        d->keepAspectBox()->setChecked(false);
        d->widthField()->setText(QStringLiteral("320"));
        d->heightField()->setText(QStringLiteral("180"));
        d->durationField()->setTime(QTime(0, 0, 1));
        QTest::mouseClick(d->recordClipButton(), Qt::LeftButton);
        for (int k = 0; k < kFrames; ++k) {
            if (!session->clipRecording())
                return {};
            window.updateWithLedColors({Qt::black});
        }
        if (session->clipRecording())
            return {};
        QTest::mouseClick(d->saveFinishButton(), Qt::LeftButton);
        if (answers->titles.value(answers->titles.size() - 1) != QStringLiteral("Success"))
            return {};
        if (videoprobe::frameCount(out) != kFrames)
            return {};
        const QSize size(320, 180);
        const QByteArray rgb = videoprobe::decodeRgb(out);
        if (rgb.size() != qsizetype(kFrames) * 320 * 180 * 3)
            return {};
        for (int k = 0; k < kFrames; ++k)
            levels << level(videoprobe::pixel(rgb, size, k, 60, 120));
        return levels;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_core.projectFolder = m_dir.path();
        for (int i = 0; i < 12; ++i) {
            QImage picture(32, 18, QImage::Format_RGB32);
            picture.fill(QColor(slotGrey(i), slotGrey(i), slotGrey(i)));
            m_nightFrames << m_dir.filePath(QStringLiteral("night%1.png").arg(i));
            QVERIFY(picture.save(m_nightFrames.last()));
        }
    }

    void eachFrameShowsTheNightOfItsMinute()
    {
        SimulationWindow window(&m_core);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A mid-grey day picture over the whole scene; its night pictures are the hour greys.
        QImage photo(960, 540, QImage::Format_RGB32);
        photo.fill(QColor(128, 128, 128));
        const QRectF scene(0, 0, 960, 540);
        window.setBackgroundOverlays({photo}, {scene}, {0.0}, scene);
        QList<SimLedGroupInfo> groups(1);
        groups[0] = {QUuid::createUuid(), QStringLiteral("Top"), 1, Qt::red};
        window.setLedGroups(groups);
        window.setLedGeometry({square(880, 10, 40)}, scene); // one small LED in a corner
        window.setLedChannelLayout({SimLedChannelInfo{7, 0}});
        window.updateWithLedColors({Qt::black});

        NightCycleController *night = window.nightCycleController();
        QVERIFY(night);
        night->prepareFramesAsync(m_nightFrames);
        QVERIFY(night->isActive());
        QTRY_COMPARE_WITH_TIMEOUT(night->loadedCount(), 12, 60000);

        // Without the sweep every frame shows the same background.
        const QList<QList<int>> runs{recordClip(window, false, QStringLiteral("still.mp4")),
                                     recordClip(window, true, QStringLiteral("sweep.mp4"))};
        const QList<int> &still = runs.at(0);
        const QList<int> &sweep = runs.at(1);
        QCOMPARE(still.size(), kFrames);
        QCOMPARE(sweep.size(), kFrames);
        for (int k = 1; k < kFrames; ++k)
            QVERIFY2(qAbs(still.at(k) - still.at(0)) <= 3,
                     qPrintable(QStringLiteral("still frame %1: %2 vs %3")
                                    .arg(k).arg(still.at(k)).arg(still.at(0))));

        // With the sweep, frame k shows minute round(k / 30 × 660) = 22 k: the grey grows with
        // the hour, frame after frame, from the first hour's picture to the eleventh's.
        QString levels;
        for (int v : sweep)
            levels += QString::number(v) + QLatin1Char(' ');
        for (int k = 1; k < kFrames; ++k)
            QVERIFY2(sweep.at(k) >= sweep.at(k - 1) - 2, qPrintable(levels));
        for (int k = 3; k < kFrames; k += 3) // 66 minutes apart: more than one hour's step
            QVERIFY2(sweep.at(k) > sweep.at(k - 3) + 3, qPrintable(levels));
        QVERIFY2(sweep.last() - sweep.first() > 80, qPrintable(levels));
    }
};

int main(int argc, char *argv[])
{
    nightcycletest::prepare();
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    TestSimExportNight test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_simexportnight.moc"
