// The main window's screen tools, used as an operator does: the live-screen button puts the
// live screen on the left side of the selected scene, a window of a known colour under the frame
// reaches a node on the loopback as ArtDmx, and the frame's stop square turns the side black.
// The recorder panel, opened from the Media menu's entry for one side, turns a snapshot and a
// video into presets selected on that side.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "artdmxframe.h"
#include "capture/livescreenoverlay.h"
#include "capture/livescreensource.h"
#include "capture/screencaptureoverlay.h"
#include "capture/screencapturerecorder.h"
#include "core/params/presets_media.h"
#include "live/animationblockitem.h"
#include "live/scenesides.h"
#include "patcheditor/patchwindow.h"
#include "platform/dialogseam.h"
#include "privatenetwork.h"
#include "okseam.h"
#include "patchedwindow.h"
#include "ownhome.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkDatagram>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QTest>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

namespace {

const QHostAddress kDevice(QStringLiteral("127.0.44.3"));
// The three channels differ and none is 0, so neither a swapped colour order nor a black frame can
// pass for this colour.
const QColor kColour(20, 200, 180);

class ColourWidget : public QWidget
{
public:
    // Without a frame, the rectangle given to setGeometry is the painted area itself, so a capture
    // rectangle inside it sees no title bar or border.
    ColourWidget() : QWidget(nullptr, Qt::FramelessWindowHint) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), kColour);
    }
};

// The newest ArtDmx data that satisfies the condition.
std::optional<QByteArray> nextDmx(QUdpSocket &socket, const std::function<bool(const QByteArray &)> &condition)
{
    QElapsedTimer timer;
    timer.start();
    // The wait is bounded: if no packet matches in time, the result is an empty optional, which
    // fails the caller's QVERIFY.
    while (timer.elapsed() < testutil::kWireWaitMs) {
        // Each queued packet is taken off the socket in order of arrival, and those that do not
        // parse or do not match are dropped. A caller can therefore wait for a change while
        // packets with the old colours are still queued.
        while (socket.hasPendingDatagrams()) {
            const auto dmx = testutil::parseArtDmx(socket.receiveDatagram().data());
            if (dmx && condition(dmx->data))
                return dmx->data;
        }
        // qWait runs the event loop, so the windows and timers of this thread go on working
        // between two looks at the socket. A plain sleep would stall them.
        QTest::qWait(10);
    }
    return std::nullopt;
}

bool ledsAre(const QByteArray &data, int leds, const QColor &colour)
{
    // Three bytes are used per LED from the first channel on, so 4 LEDs need 12 bytes. Longer data
    // is accepted and the rest is not looked at.
    if (data.size() < 3 * leds)
        return false;
    for (int i = 0; i < leds; ++i) {
        // The cast matters where char is signed: a byte of 200 would read as -56 and never equal
        // the colour's 200.
        if (quint8(data[3 * i]) != colour.red() || quint8(data[3 * i + 1]) != colour.green()
            || quint8(data[3 * i + 2]) != colour.blue())
            return false;
    }
    return true;
}

// The first group gets a row of RGB LEDs sending to the listener; the patch announces it.
void patchOneGroup(MainWindow &window, int ledCount)
{
    testutil::patchRgbRow(window, {127, 0, 44, 3}, ledCount);
}

void selectFirstGroup(MainWindow &window)
{
    QTabWidget *tabs = window.form()->tabWidget;
    // The click goes to the tab bar at the centre of the tab with index 1, so the selection comes
    // about through the window's own handling. The tab with index 1 stands for group index 0, as
    // the next check shows.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    // These macros leave the function they stand in with a plain return, so helpers that use them
    // have to return void.
    QCOMPARE(window.core().selectedGroupIndex.load(), 0);
    QVERIFY(window.hasValidSelectedScene());
}

void showAt(MainWindow &window)
{
    window.resize(1280, 736);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// Asks ffprobe for codec, width and height of the first video stream as JSON. If the program
// cannot start, does not finish within 60 s or finds no stream, the result is an empty object, and
// the caller's comparisons then fail on empty values.
QJsonObject probe(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                   QStringLiteral("v:0"), QStringLiteral("-show_entries"), QStringLiteral("stream=codec_name,width,height"),
                   QStringLiteral("-of"), QStringLiteral("json"), path});
    if (!ffprobe.waitForFinished(60000))
        return {};
    const QJsonArray streams = QJsonDocument::fromJson(ffprobe.readAllStandardOutput())
                                   .object().value(QStringLiteral("streams")).toArray();
    return streams.isEmpty() ? QJsonObject() : streams.first().toObject();
}

// Opens the menu from the menu bar and clicks the entry, as the mouse does.
void chooseMenuEntry(MainWindow &window, const char *menuName, const char *actionName)
{
    QMenuBar *bar = window.menuBar();
    auto *menu = window.findChild<QMenu *>(QLatin1String(menuName));
    auto *action = window.findChild<QAction *>(QLatin1String(actionName));
    // Both objects are looked up by object name, so renaming them in the form ends here. A
    // disabled entry would ignore the click, hence the check before the menu is opened.
    QVERIFY(menu && action && action->isEnabled());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    // The entry's position is only asked for once the menu is on screen and laid out.
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QTRY_VERIFY(!menu->isVisible());
}

// In each pair the first tile belongs to the left side and the second to the right. Either may be
// null, and the result is null when no tile on that side carries the id.
AnimationBlockItem *tileOf(const MainWindow &window, const QUuid &id, bool left)
{
    for (const MainWindow::TilePair &pair : window.tilePairs()) {
        AnimationBlockItem *tile = left ? pair.first : pair.second;
        if (tile && tile->getPresetId() == id)
            return tile;
    }
    return nullptr;
}

} // namespace

class TestMainWindowCapture : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. The seam stays installed for all of them and writes into
    // m_messages, so the tests can compare the texts of dialogs.
    void initTestCase()
    {
        m_seam = std::make_unique<ilo::ScopedDialogSeam>(std::make_unique<testutil::OkSeam>(&m_messages));
    }
    // Runs before each test function, so counts of messages start at zero in each.
    void init() { m_messages.clear(); }

    void liveScreenReachesTheWireAndStops()
    {
        QUdpSocket listener;
        // 6454 is the Art-Net port. The listener is bound before the window exists, and the
        // sharing flags let other sockets that also allow it use the port at the same time.
        QVERIFY(listener.bind(kDevice, 6454, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
        MainWindow window;
        showAt(window);
        Core &core = window.core();
        core.artnetEnabled = true;
        core.setManualDeviceIps({kDevice.toString()});
        constexpr int kLeds = 4;
        patchOneGroup(window, kLeds);

        // Without a selected group the button only says so.
        core.selectedGroupIndex = -1;
        QTest::mouseClick(window.form()->btn_Capture, Qt::LeftButton);
        QCOMPARE(m_messages, QStringList{QStringLiteral("Please select a Group and a Scene first.")});
        ilo::LiveScreenSource *source = ilo::LiveScreenSource::instance();
        QVERIFY(!source->isActive());
        QCOMPARE(window.form()->btn_Capture->toolTip().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Live Screen"));
        selectFirstGroup(window);

        // Right of the main window, away from where the windows of other tests sharing the
        // display open.
        ColourWidget below;
        // Covers x 1620 to 1909 and y 600 to 1059. The capture rectangle set further down, x 1640
        // to 1889 and y 640 to 1039, lies wholly inside, so each captured pixel has the known
        // colour.
        below.setGeometry(1620, 600, 290, 460);
        below.show();
        QVERIFY(QTest::qWaitForWindowExposed(&below));

        QTest::mouseClick(window.form()->btn_Capture, Qt::LeftButton);
        QVERIFY(source->isActive());
        QCOMPARE(source->attachedCore(), &core);
        const QUuid live = ilo::LiveScreenPreset::fixedId();
        const ilo::Scene_S *scene = ilo::currentScene(core.groups[0]);
        QCOMPARE(scene->left.selectedPreset, live);
        QCOMPARE(window.liveScreenAction()->text(), QStringLiteral("Stop Live Screen"));
        QVERIFY(window.form()->btn_Capture->toolTip().startsWith(QStringLiteral("Live Screen is on")));

        auto *overlay = dynamic_cast<ilo::LiveScreenOverlay *>(source->marker());
        QVERIFY(overlay);
        QVERIFY(QTest::qWaitForWindowExposed(overlay));
        overlay->raise();
        overlay->setCaptureRect(QRect(1640, 640, 250, 400));
        QVERIFY(nextDmx(listener, [](const QByteArray &d) { return ledsAre(d, kLeds, kColour); }));

        // The stop square turns the side black; the button follows.
        QTest::mouseClick(overlay, Qt::LeftButton, {}, overlay->stopHandleRect().center());
        QVERIFY(!source->isActive());
        // Stopping leaves the preset selected on the side; only its output goes black.
        QCOMPARE(scene->left.selectedPreset, live);
        QVERIFY(nextDmx(listener, [](const QByteArray &d) { return ledsAre(d, kLeds, Qt::black); }));
        QCOMPARE(window.liveScreenAction()->text(), QStringLiteral("Live Screen"));

        // The menu entry starts it again on a side that already shows it, and stops it.
        window.liveScreenAction()->trigger();
        QVERIFY(source->isActive());
        window.liveScreenAction()->trigger();
        QVERIFY(!source->isActive());
        // The preset has a fixed id, so starting twice must leave a single entry in the library.
        // Each comparison adds 0 or 1 to the count.
        int liveScreens = 0;
        for (const auto &entry : core.presetLibrary)
            liveScreens += entry.second && entry.second->type == ilo::LiveScreenPreset::kType;
        QCOMPARE(liveScreens, 1);
        // The one message is still that of the first click without a group.
        QVERIFY(m_messages.size() == 1);
    }

    void capturesBecomePresetsOnTheChosenSide()
    {
        MainWindow window;
        showAt(window);
        Core &core = window.core();
        patchOneGroup(window, 2);
        selectFirstGroup(window);
        QTemporaryDir project;
        core.projectFolder = project.path();

        ColourWidget below;
        // Large enough to contain the capture rectangle of 320 x 200 at 300, 300 that the snapshot
        // and the video share.
        below.setGeometry(100, 100, 1000, 700);
        below.show();
        QVERIFY(QTest::qWaitForWindowExposed(&below));

        // A snapshot for the right side.
        chooseMenuEntry(window, "menuMedia", "actionScreen_Recorder_Right");
        ilo::ScreenCaptureSelector *panel = window.screenCaptureSelector();
        QVERIFY(panel);
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        panel->hideModeBox()->setCurrentIndex(2);
        // The spy has to exist before the capture starts, since it records only signals emitted
        // after its creation.
        QSignalSpy snapshot(window.screenCaptureRecorder(), &ilo::ScreenCaptureRecorder::snapshotFinished);
        QTest::mouseClick(panel->snapshotButton(), Qt::LeftButton);
        ilo::ScreenCaptureOverlay *overlay = panel->overlay();
        QVERIFY(QTest::qWaitForWindowExposed(overlay));
        overlay->setCaptureRect(QRect(300, 300, 320, 200));
        QTest::mouseClick(overlay, Qt::LeftButton, {}, overlay->primaryHandleRect().center());
        QVERIFY(snapshot.wait(10000));
        const QString png = snapshot.first().first().toString();
        QCOMPARE(QFileInfo(png).absolutePath(), QDir(project.path()).filePath(QStringLiteral("Captures")));

        const ilo::Scene_S *scene = ilo::currentScene(core.groups[0]);
        const QUuid imageId = scene->right.selectedPreset;
        QVERIFY(!imageId.isNull());
        // at() throws if the id selected on the side is missing from the library, so selection and
        // library are checked together.
        auto *image = dynamic_cast<ilo::ImagePreset *>(core.presetLibrary.at(imageId).get());
        QVERIFY(image);
        QCOMPARE(image->params.imagePath, png);
        QCOMPARE(image->name, QFileInfo(png).completeBaseName());
        QVERIFY(tileOf(window, imageId, false));
        QCOMPARE(window.rightLibrary()->currentIndex(), 5);
        // The icon may arrive after the preset itself, so it is polled for up to 10 s.
        QTRY_VERIFY_WITH_TIMEOUT(!image->iconPath.isEmpty(), 10000);

        // A 2 s video for the left side.
        chooseMenuEntry(window, "menuMedia", "actionScreen_Recorder_Left");
        // The panel is the same object as for the right side, and so is its overlay, which is why
        // both pointers are used again.
        QTRY_VERIFY(panel->isVisible());
        panel->fpsBox()->setValue(10);
        panel->durationBox()->setValue(2);
        QSignalSpy video(window.screenCaptureRecorder(), &ilo::ScreenCaptureRecorder::recordingFinished);
        QTest::mouseClick(panel->videoButton(), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(overlay));
        QTest::mouseClick(overlay, Qt::LeftButton, {}, overlay->primaryHandleRect().center());
        QVERIFY(video.wait(30000));
        const QString mp4 = video.first().first().toString();
        const QUuid videoId = scene->left.selectedPreset;
        auto *clip = dynamic_cast<ilo::VideoPreset *>(core.presetLibrary.at(videoId).get());
        QVERIFY(clip);
        QCOMPARE(clip->params.videoPath, mp4);
        QCOMPARE(clip->durationSec, 2.0);
        QCOMPARE(clip->params.knownLength, QTime(0, 0, 2));
        QCOMPARE(probe(mp4).value(QStringLiteral("codec_name")).toString(), QStringLiteral("h264"));
        // Clearing the lowest bit rounds down to an even width, as H.264 with the usual 4:2:0
        // colour needs: 320 stays 320, and 321 would become 320.
        QCOMPARE(probe(mp4).value(QStringLiteral("width")).toInt(), overlay->captureRect().width() & ~1);
        QVERIFY(m_messages.isEmpty());
    }

    void finishedCapturesWithoutFileOrScene()
    {
        MainWindow window;
        showAt(window);
        Core &core = window.core();
        QTemporaryDir dir;

        // A file that is gone: a message, no preset.
        const auto before = core.presetLibrary.size();
        // The slot is called directly, without a recording. The second argument tells video from
        // image, the third is the length in seconds and the last chooses the left side.
        window.onLiveScreenCaptureFinished(dir.filePath(QStringLiteral("gone.png")), false, 0, QImage(), true);
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_messages.first().startsWith(QStringLiteral("The recorded file could not be found:\n")));
        QCOMPARE(core.presetLibrary.size(), before);

        // No valid scene: the preset and its tile are added, nothing is selected, no message.
        m_messages.clear();
        core.selectedGroupIndex = -1;
        const QString path = dir.filePath(QStringLiteral("clip.mp4"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte is no playable video, yet the file exists, and that is enough for the preset to
        // be added.
        file.write("x");
        file.close();
        window.onLiveScreenCaptureFinished(path, true, 0.0, QImage(), true);
        QCOMPARE(core.presetLibrary.size(), before + 1);
        QVERIFY(m_messages.isEmpty());
        const ilo::VideoPreset *clip = nullptr;
        // With nothing selected, no side leads to the new preset, so it is found by its path.
        for (const auto &entry : core.presetLibrary) {
            if (auto *v = dynamic_cast<const ilo::VideoPreset *>(entry.second.get()); v && v->params.videoPath == path)
                clip = v;
        }
        QVERIFY(clip);
        QCOMPARE(clip->name, QStringLiteral("clip"));
        QCOMPARE(clip->params.knownLength, QTime(0, 0)); // a length of 0 keeps the default
        QVERIFY(tileOf(window, clip->id, true));

        // A failure of the recorder is shown.
        emit window.screenCaptureRecorder()->captureFailed(QStringLiteral("No screen was found."));
        QCOMPARE(m_messages.last(), QStringLiteral("Screen recording failed.\nNo screen was found."));
    }

    void liveScreenIconShowsTheState()
    {
        const QImage off = MainWindow::liveScreenButtonIcon(false).pixmap(32, 32).toImage();
        const QImage on = MainWindow::liveScreenButtonIcon(true).pixmap(32, 32).toImage();
        // QColor built from a pixel value ignores alpha, so the opacity is checked separately
        // below.
        QCOMPARE(QColor(off.pixel(16, 16)), QColor(226, 58, 48));
        QCOMPARE(QColor(on.pixel(16, 16)), QColor(226, 58, 48));
        // Pixel 8, 8 lies about 11.3 from the centre at 16, 16 but only 8 along each axis. A
        // circle of smaller radius misses it, while a square reaching 8 to each side covers it,
        // which tells the two icons apart.
        QVERIFY(qAlpha(off.pixel(8, 8)) < 20); // outside the circle (antialiased)
        QVERIFY(qAlpha(on.pixel(8, 8)) > 100); // on the square
    }

private:
    // Declared before m_seam, so it is destroyed after it and the seam's pointer to the list stays
    // valid to the end.
    QStringList m_messages;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seam;
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    // Set before any Qt Multimedia object exists, because the backend is chosen when the module is
    // first used. A value from the environment takes precedence.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // Created before the application and, as locals go in reverse order, destroyed after it, so it
    // covers the application's whole lifetime.
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    TestMainWindowCapture test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_mainwindowcapture.moc"
