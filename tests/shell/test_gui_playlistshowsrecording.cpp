// A playlist plays one picture, whoever plays it. The same playlist, on a group of a strip, a
// matrix or an arc of LEDs, is played three ways: by the scheduled show ("Play From Scheduling",
// the main window's render thread, its playlist clock held at chosen moments), by the playlist
// editor's preview (its playhead at those moments), and by a recording export read back by the
// test kit's own reader. At every moment the node hears from the show and from the preview what
// the recording holds for that frame.
//
// A second test moves a video block's file away before its export: the render says which block
// it is before it starts and again in its result.

#include "shell/mainwindow.h"

#include "artdmxlistener.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "foreignreaders.h"
#include "platform/scripteddialogseam.h"
#include "playlist/render/renderjob.h"
#include "playlisteditor/playlistwindow.h"
#include "live/groupsceneitem.h"
#include "playlisteditor/previewgraphicsview.h"
#include "playlisteditor/render/playlistrenderdialog.h"
#include "playlisteditor/render/playlistrenderprogresswindow.h"
#include "playlisteditor/timelineruler.h"
#include "privatenetwork.h"
#include "scheduling/window/schedulingwindow.h"
#include "patchedwindow.h"
#include "ownhome.h"
#include "schedulingpage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsView>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QNetworkDatagram>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include <atomic>
#include <cmath>
#include <functional>
#include <memory>

namespace {

const QHostAddress kNode(QStringLiteral("127.0.44.9"));

// The LED places of a rig, in patch order.
QList<QPoint> strip(int count)
{
    QList<QPoint> leds;
    for (int i = 0; i < count; ++i)
        leds.append(QPoint(i, 0));
    return leds;
}

QList<QPoint> matrix(int side)
{
    QList<QPoint> leds;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            leds.append(QPoint(y % 2 ? side - 1 - x : x, y)); // snaking, as such matrices are wired
    return leds;
}

QList<QPoint> arc(int count)
{
    QList<QPoint> leds;
    for (int i = 0; i < count; ++i) {
        const double a = M_PI * i / (count - 1);
        leds.append(QPoint(int(std::lround(60 - 55 * std::cos(a))),
                           int(std::lround(60 - 55 * std::sin(a)))));
    }
    return leds;
}

// The newest LED bytes the node hears, once they hold still.
struct Node : testutil::ArtDmxListener {
    Node() : ArtDmxListener(kNode) {}

    // What the node hears once it shows what `agrees` accepts and holds still there: a datagram
    // it accepts, then nothing new or the same again for 400 ms. When that does not come within
    // 20 s, the newest bytes heard (empty when nothing came), which the caller's check then shows.
    QByteArray settledOn(int bytes, const std::function<bool(const QByteArray &)> &agrees)
    {
        return ArtDmxListener::settledOn(bytes, agrees, 400, 20000, true);
    }
};

void patchRig(MainWindow &window, const QList<QPoint> &leds)
{
    testutil::patchFirstGroup(window, testutil::rgbCorvane({127, 0, 44, 9}, leds));
}

using testutil::openPlaylistEditor;

using testutil::clickPlayFromScheduling;

void dragOnMonitor(QGraphicsView *view, const QPointF &from, const QPointF &to)
{
    QWidget *vp = view->viewport();
    const QPoint a = view->mapFromScene(from);
    const QPoint b = view->mapFromScene(to);
    QTest::mousePress(vp, Qt::LeftButton, {}, a);
    for (int i = 1; i <= 6; ++i) {
        const QPointF at = QPointF(a) + QPointF(b - a) * i / 6.0;
        QMouseEvent move(QEvent::MouseMove, at, vp->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
    }
    QTest::mouseRelease(vp, Qt::LeftButton, {}, b);
}

// As the user does on the monitor: the group's layout item resized by its bottom right handle
// over most of the frame, moved by its middle, and, for `turn`, turned by its top right corner.
void layOut(PlaylistWindow *editor, const ilo::Group &group, bool turn)
{
    auto *item = static_cast<GroupSceneItem *>(group.previewItem);
    QVERIFY(item && item->isVisible());
    const QRectF frame = editor->gsiFrameRectForGroup(group.name);
    QVERIFY(frame.width() > 100 && frame.height() > 100);
    QGraphicsView *view = editor->monitorView();
    const auto placement = [&] {
        return QRectF((item->pos().x() - frame.left()) / frame.width(),
                      (item->pos().y() - frame.top()) / frame.height(),
                      item->getGeometry().width() / frame.width(),
                      item->getGeometry().height() / frame.height());
    };
    // A turned layout stays inside its frame.
    const QSizeF size = turn ? QSizeF(0.6, 0.55) : QSizeF(0.8, 0.74);
    const QPointF topLeft = turn ? QPointF(0.2, 0.22) : QPointF(0.1, 0.12);
    const QRectF g = item->getGeometry();
    const QPointF grip = item->mapToScene(g.bottomRight() - QPointF(5, 5) / item->getCombinedScale());
    dragOnMonitor(view, grip,
                  grip + QPointF(frame.width() * (size.width() - placement().width()),
                                 frame.height() * (size.height() - placement().height())));
    QTRY_VERIFY2(std::abs(placement().width() - size.width()) < 0.03
                     && std::abs(placement().height() - size.height()) < 0.03,
                 qPrintable(QStringLiteral("%1 x %2").arg(placement().width())
                                .arg(placement().height())));
    const QPointF middle = item->mapToScene(item->getGeometry().center());
    dragOnMonitor(view, middle,
                  middle + QPointF(frame.width() * (topLeft.x() - placement().x()),
                                   frame.height() * (topLeft.y() - placement().y())));
    QTRY_VERIFY2(std::abs(placement().x() - topLeft.x()) < 0.03
                     && std::abs(placement().y() - topLeft.y()) < 0.03,
                 qPrintable(QStringLiteral("%1, %2").arg(placement().x()).arg(placement().y())));
    if (turn) {
        const QPointF centre = item->mapToScene(item->getGeometry().center());
        const QPointF corner = item->mapToScene(item->getGeometry().topRight());
        QTransform by;
        by.translate(centre.x(), centre.y());
        by.rotate(25);
        by.translate(-centre.x(), -centre.y());
        dragOnMonitor(view, corner, by.map(corner));
        QTRY_VERIFY2(std::abs(item->rotation()) > 5, qPrintable(QString::number(item->rotation())));
    }
    QTest::qWait(200); // the release is handled
}

// A picture whose every pixel differs from its neighbours' (a red ramp across, a green one
// down): an LED that reads another pixel reads another colour.
QString writeRampPicture(const QString &path)
{
    QImage picture(240, 240, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor(x, y, (x * 7 + y * 3) % 256));
    return picture.save(path) ? path : QString();
}

// A five-second video: red rising across it, green rising down it, and blue that changes from
// strong to weak at two seconds.
bool writeVideo(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-v", "error", "-f", "lavfi", "-i", "nullsrc=s=96x96:r=25:d=5", "-vf",
                  "geq=r='X*255/W':g='Y*255/H':b='if(lt(T,2),200,40)'", "-pix_fmt", "yuv420p",
                  "-y", path});
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
}

// Adds a media preset to the library while the render loop is parked.
template <typename Preset>
QUuid addPreset(MainWindow &window, std::unique_ptr<Preset> preset)
{
    const QUuid id = preset->id;
    const RendererPauseGuard pause(window.renderThread());
    if (!pause.reachedSafePoint())
        return {};
    window.core().presetLibrary[id] = std::move(preset);
    return id;
}

QUuid picturePreset(MainWindow &window, const QString &path)
{
    auto image = std::make_unique<ilo::ImagePreset>();
    image->name = QStringLiteral("ramp");
    image->filePath = path;
    image->params.imagePath = path;
    image->id = QUuid::createUuid();
    return addPreset(window, std::move(image));
}

QUuid videoPreset(MainWindow &window, const QString &path)
{
    auto video = std::make_unique<ilo::VideoPreset>();
    video->name = QStringLiteral("ramps");
    video->filePath = path;
    video->params.videoPath = path;
    video->durationSec = 5.0;
    video->id = QUuid::createUuid();
    return addPreset(window, std::move(video));
}

// The mean and the largest difference of two byte strings of one length.
struct Difference {
    double mean = 0.0;
    int largest = 0;
    int far = 0; // bytes more than 24 apart
};

Difference difference(const QByteArray &a, const QByteArray &b)
{
    Difference d;
    if (a.size() != b.size() || a.isEmpty()) {
        d.mean = 255.0;
        d.largest = 255;
        d.far = int(std::max(a.size(), b.size()));
        return d;
    }
    qint64 sum = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const int step = std::abs(int(quint8(a.at(i))) - int(quint8(b.at(i))));
        sum += step;
        d.largest = std::max(d.largest, step);
        d.far += step > 24 ? 1 : 0;
    }
    d.mean = double(sum) / double(a.size());
    return d;
}

// The window holds a quick render's success on screen until five seconds after its start; what
// this test reads is the render's result, so the window's clock starts past those seconds.
void skipTheHold(PlaylistRenderProgressWindow *progress)
{
    QElapsedTimer started;
    started.start();
    progress->setClock([started] { return started.elapsed() + 5000; });
}

// Runs an export of `frames` frames of the open playlist into `folder`, returning the progress
// window at its result (null when none came).
PlaylistRenderProgressWindow *exportFrames(PlaylistWindow *editor, const QString &folder,
                                           const QString &name, int frames)
{
    PlaylistRender::RenderRequest request;
    request.directory = folder;
    request.baseName = name;
    request.lengthMode = 3; // frames
    request.value = frames;
    editor->onRenderRequested(request);
    PlaylistRenderProgressWindow *progress = editor->renderProgress();
    if (!progress)
        return nullptr;
    skipTheHold(progress);
    if (!QTest::qWaitFor(
            [progress] {
                return progress->state() == int(PlaylistRenderProgressWindow::ResultShown);
            },
            120000))
        return nullptr;
    return progress;
}

QString labelText(QWidget *window, const char *name)
{
    const auto *label = window->findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QString();
}

} // namespace

class TestPlaylistShowsRecording : public QObject
{
    Q_OBJECT

private slots:
    void theShowThePreviewAndTheRecordingAgree_data()
    {
        QTest::addColumn<QString>("source"); // a root preset's catalogue name, "picture", "video"
        QTest::addColumn<QList<QPoint>>("rig");
        QTest::addColumn<bool>("turn"); // the layout turned on the monitor
        QTest::addColumn<QString>("over"); // a root preset on a second layer over the source
        QTest::newRow("Circle on a 12 x 12 matrix")
            << QStringLiteral("Circle") << matrix(12) << false << QString();
        QTest::newRow("DNA on a 170-pixel strip")
            << QStringLiteral("DNA") << strip(170) << false << QString();
        QTest::newRow("Domino on a 170-pixel strip")
            << QStringLiteral("Domino") << strip(170) << false << QString();
        QTest::newRow("Heartbeat on an arc")
            << QStringLiteral("Heartbeat") << arc(90) << false << QString();
        QTest::newRow("Liquid Magma Column on a 12 x 12 matrix")
            << QStringLiteral("Liquid Magma Column") << matrix(12) << false << QString();
        QTest::newRow("a picture on a 12 x 12 matrix")
            << QStringLiteral("picture") << matrix(12) << false << QString();
        QTest::newRow("a picture on a 170-pixel strip")
            << QStringLiteral("picture") << strip(170) << false << QString();
        QTest::newRow("a video on a 170-pixel strip")
            << QStringLiteral("video") << strip(170) << false << QString();
        QTest::newRow("a picture on a 12 x 12 matrix, turned")
            << QStringLiteral("picture") << matrix(12) << true << QString();
        QTest::newRow("Circle on a 12 x 12 matrix, turned")
            << QStringLiteral("Circle") << matrix(12) << true << QString();
        QTest::newRow("a picture under Circle on a 12 x 12 matrix")
            << QStringLiteral("picture") << matrix(12) << false << QStringLiteral("Circle");
    }

    void theShowThePreviewAndTheRecordingAgree()
    {
        QFETCH(QString, source);
        QFETCH(QList<QPoint>, rig);
        QFETCH(bool, turn);
        QFETCH(QString, over);
        const int bytes = 3 * int(rig.size());
        auto scripted = std::make_unique<ilo::ScriptedDialogSeam>();
        ilo::ScopedDialogSeam seam(std::move(scripted));
        Node node;
        QVERIFY(node.bound);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Core &core = window.core();
        core.artnetEnabled = true;
        core.setManualDeviceIps({kNode.toString()});
        patchRig(window, rig);
        if (QTest::currentTestFailed())
            return;

        QUuid preset;
        if (source == QLatin1String("picture")) {
            const QString path = writeRampPicture(dir.filePath(QStringLiteral("ramp.png")));
            QVERIFY(!path.isEmpty());
            preset = picturePreset(window, path);
        } else if (source == QLatin1String("video")) {
            const QString path = dir.filePath(QStringLiteral("ramps.mp4"));
            QVERIFY(writeVideo(path));
            preset = videoPreset(window, path);
        } else {
            preset = ilo::rootPresetId(source);
        }
        QVERIFY(!preset.isNull());
        QVERIFY(core.presetLibrary.count(preset));

        // The playlist: the source on the group from 0 s, the group displayed, saved.
        PlaylistWindow *editor = openPlaylistEditor(window);
        QVERIFY(editor);
        QVERIFY(!editor->placePresetOnTimeline(preset, 0.0, 0).isNull());
        if (!over.isEmpty()) {
            QVERIFY(editor->onAddLayerRequested());
            QVERIFY(!editor->placePresetOnTimeline(ilo::rootPresetId(over), 0.0, 1).isNull());
            QCOMPARE(editor->settings().blocks.size(), 2);
            QCOMPARE(editor->settings().blocks.at(1).layerIndex, 1);
        }
        editor->findChild<QComboBox *>(QStringLiteral("cbox_Groups"))
            ->setCurrentText(core.groups[0].name);
        QTest::qWait(300); // the editor lays out the group's layout item
        layOut(editor, core.groups[0], turn);
        if (QTest::currentTestFailed())
            return;
        const QString playlistPath = dir.filePath(QStringLiteral("show.hpn"));
        QVERIFY(editor->saveHpnPlaylist(playlistPath));

        // The moments, on frames of the recording.
        const int fps = std::max(1, core.targetFPS.load());
        QList<int> frames;
        for (const double seconds : {0.5, 1.2, 2.5, 3.4})
            frames.append(int(std::lround(seconds * fps)));

        // (1) The recording, read by the test kit's reader.
        PlaylistRenderProgressWindow *progress =
            exportFrames(editor, dir.path(), QStringLiteral("show"), frames.last() + 5);
        QVERIFY(progress);
        QVERIFY2(labelText(progress, "label_Title") == QStringLiteral("Render completed"),
                 qPrintable(labelText(progress, "label_Details")));
        const foreignreaders::Reading reading =
            foreignreaders::walkHpx(dir.filePath(QStringLiteral("show.hpx")), false, true);
        QVERIFY2(reading.ok, qPrintable(reading.problem));
        const QJsonArray records = reading.json.object().value("records").toArray();
        QCOMPARE(records.size(), frames.last() + 5); // one universe: one record a frame
        QTest::mouseClick(progress->findChild<QPushButton *>("btn_Close"), Qt::LeftButton);
        QTRY_VERIFY(editor->isVisible());
        const auto recorded = [&records, bytes](int frame) {
            return QByteArray::fromHex(
                       records.at(frame).toObject().value("data").toString().toLatin1())
                .left(bytes);
        };

        // A video is decoded by the media player for the show and the preview and by an ffmpeg
        // process for the recording: their colour conversions differ by a step or two.
        const bool video = source == QLatin1String("video");
        const auto agrees = [video](const QByteArray &heard, const QByteArray &expected) {
            if (!video)
                return heard == expected;
            const Difference d = difference(heard, expected);
            return d.mean <= 5.0 && d.far <= 6;
        };
        // What the node shows at a frame: the recording's bytes once they hold still there.
        const auto settledAt = [&](int frame) {
            const QByteArray expected = recorded(frame);
            return node.settledOn(bytes, [&](const QByteArray &heard) {
                return agrees(heard, expected);
            });
        };

        // (2) The preview, its playhead at each moment, on the wire.
        QList<QByteArray> previewed;
        for (const int frame : std::as_const(frames)) {
            editor->ruler()->setCursorPos(double(frame) / fps);
            previewed.append(settledAt(frame));
        }
        editor->close();
        QTRY_VERIFY(!core.playlistEditorVisible.load());

        // (3) The scheduled show, its playlist clock held at each moment, on the wire.
        const auto clock = std::make_shared<std::atomic<double>>(0.0);
        window.renderThread()->setPlaylistClock([clock] { return clock->load(); });
        core.schedulings[0].active = true;
        core.schedulings[0].schedule.playForever = true;
        core.schedulings[0].playlistFilePath = playlistPath;
        clickPlayFromScheduling(window);
        QVERIFY(core.playFromScheduling.load());
        QList<QByteArray> shown;
        for (const int frame : std::as_const(frames)) {
            clock->store(double(frame) / fps);
            shown.append(settledAt(frame));
        }
        clickPlayFromScheduling(window);
        QVERIFY(!core.playFromScheduling.load());
        window.renderThread()->setPlaylistClock({});

        bool lit = false;
        for (int k = 0; k < frames.size(); ++k) {
            const QByteArray expected = recorded(frames.at(k));
            QCOMPARE(expected.size(), bytes);
            lit = lit || expected.count(char(0)) < bytes;
            for (const auto &[who, heard] : {std::pair<const char *, QByteArray>{"show", shown.at(k)},
                                             {"preview", previewed.at(k)}}) {
                const Difference d = difference(heard, expected);
                const QString why = QStringLiteral("the %1 at frame %2 differs from the recording "
                                                   "by %3 on average, %4 at most:\n%5\n%6")
                                        .arg(QLatin1String(who))
                                        .arg(frames.at(k))
                                        .arg(d.mean)
                                        .arg(d.largest)
                                        .arg(QString::fromLatin1(heard.left(48).toHex(' ')),
                                             QString::fromLatin1(expected.left(48).toHex(' ')));
                if (video)
                    QVERIFY2(d.mean <= 5.0 && d.far <= 6, qPrintable(why));
                else
                    QVERIFY2(heard == expected, qPrintable(why));
            }
        }
        QVERIFY2(lit, "the recording is black at every moment");
    }

    void aMissingVideoIsToldBeforeAndAfterTheRender()
    {
        auto scripted = std::make_unique<ilo::ScriptedDialogSeam>();
        ilo::ScriptedDialogSeam *answers = scripted.get();
        ilo::ScopedDialogSeam seam(std::move(scripted));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        patchRig(window, strip(20));
        if (QTest::currentTestFailed())
            return;
        const QString path = dir.filePath(QStringLiteral("ramps.mp4"));
        QVERIFY(writeVideo(path));
        const QUuid video = videoPreset(window, path);
        QVERIFY(!video.isNull());
        PlaylistWindow *editor = openPlaylistEditor(window);
        QVERIFY(editor);
        QVERIFY(!editor->placePresetOnTimeline(video, 0.0, 0).isNull());

        // The file moves away; the user asks for the render through the render dialog.
        QVERIFY(QFile::rename(path, dir.filePath(QStringLiteral("moved.mp4"))));
        // As a user does: Render > "Render as HPX", a name, ten frames, Render.
        const auto render = [&] {
            QAction *hpx = nullptr;
            for (QAction *action : editor->findChildren<QAction *>())
                if (action->text().startsWith(QStringLiteral("Render as HPX")))
                    hpx = action;
            QVERIFY(hpx);
            hpx->trigger();
            auto *dialog = editor->findChild<PlaylistRenderDialog *>();
            QVERIFY(dialog);
            QTRY_VERIFY(dialog->isVisible());
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_FileName"));
            auto *location = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_Location"));
            auto *length = dialog->findChild<QComboBox *>(QStringLiteral("cbox_LengthMode"));
            auto *value = dialog->findChild<QSpinBox *>(QStringLiteral("spin_LengthValue"));
            QVERIFY(name && location && length && value);
            name->setText(QStringLiteral("show"));
            location->setText(dir.path());
            length->setCurrentIndex(3); // Frame Count
            value->setValue(10);
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btn_StartRender")),
                              Qt::LeftButton);
        };
        // First No: nothing is rendered.
        answers->messageAnswers.enqueue(ilo::DialogSeam::No);
        const qsizetype asked = answers->messages().size();
        render();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(answers->messages().size(), asked + 1);
        const ilo::DialogSeam::Message question = answers->messages().last();
        QVERIFY2(question.informativeText.contains(QDir::toNativeSeparators(path))
                     && question.informativeText.contains(QStringLiteral("ramps")),
                 qPrintable(question.text + QLatin1Char('\n') + question.informativeText));
        QVERIFY(!editor->renderProgress());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("show.hpx"))));

        // Then Yes: the render runs, and its result names the block that came out black.
        answers->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        render();
        if (QTest::currentTestFailed())
            return;
        PlaylistRenderProgressWindow *progress = editor->renderProgress();
        QVERIFY(progress);
        skipTheHold(progress);
        QTRY_COMPARE_WITH_TIMEOUT(progress->state(),
                                  int(PlaylistRenderProgressWindow::ResultShown), 60000);
        QCOMPARE(labelText(progress, "label_Title"), QStringLiteral("Render completed"));
        const QString status = labelText(progress, "label_Status");
        const QString details = labelText(progress, "label_Details");
        QVERIFY2(status.contains(QStringLiteral("black")), qPrintable(status));
        QVERIFY2(details.contains(QDir::toNativeSeparators(path))
                     && details.contains(QStringLiteral("ramps")),
                 qPrintable(details));
        QTest::mouseClick(progress->findChild<QPushButton *>("btn_Close"), Qt::LeftButton);
        editor->close();
    }
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    testutil::OwnHome home({QStringLiteral("Documents")});
    // The media players decode through Qt's ffmpeg backend, as in the other video tests.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    TestPlaylistShowsRecording test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_playlistshowsrecording.moc"
