// The scheduled playback walk: a project whose playlist is on a schedule that covers now, "Play
// From Scheduling" switched on with the editor hidden: a loopback node receives the playlist's
// ArtDmx instead of the live scene; switching it off brings the live scene back. Switched on
// again, the scheduled show sends nothing while the patch editor is open and goes on once it
// closes. The open LED
// simulation shows what the node receives, the playlist as well as the live scene.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "artdmxlistener.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "live/animationblockitem.h"
#include "librarytiles.h"
#include "live/facedirectionbutton.h"
#include "live/scenebuttoncontainer.h"
#include "live/scenecarouselview.h"
#include "live/livewindow.h"
#include "patcheditor/leditem.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "playlisteditor/playlistwindow.h"
#include "privatenetwork.h"
#include "scheduling/window/schedulingwindow.h"
#include "simulation/export/simulationexportsession.h"
#include "simulation/realistic/simulationwindow.h"
#include "../simulation/videoprobe.h"
#include "patchedwindow.h"
#include "ownhome.h"
#include "schedulingpage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkDatagram>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QTest>
#include <QDir>
#include <QElapsedTimer>
#include <QIODevice>
#include <QJsonObject>
#include <QSurfaceFormat>

#include <functional>
#include <memory>

namespace {

const QHostAddress kDevice(QStringLiteral("127.0.44.7"));
constexpr int kLeds = 8;

bool allWhite(const QByteArray &data)
{
    if (data.size() < 3 * kLeds)
        return false;
    return std::all_of(data.begin(), data.begin() + 3 * kLeds,
                       [](char c) { return quint8(c) == 255; });
}

// The newest ArtDmx data at the device's address.
struct DmxListener : testutil::ArtDmxListener {
    DmxListener() : ArtDmxListener(kDevice) {}
};

void patchOneGroup(MainWindow &window)
{
    testutil::patchRgbRow(window, {127, 0, 44, 7}, kLeds);
}

// The patched fixture laid on the patch editor's canvas, as the editor places it: the
// simulation draws the LEDs of fixtures that have a canvas item.
void placeOnCanvas(MainWindow &window, QGraphicsScene &canvas)
{
    ilo::Group &group = window.core().groups[0];
    const int corvane = int(group.corvanes.size()) - 1;
    auto *item = new LedItem(group.corvanes[size_t(corvane)]->fixtures.front().get(), {});
    item->setRect(QRectF(0, 0, 30.0 * kLeds, 30));
    canvas.addItem(item);
    window.patchWindow()->getLedItems().append({item, 0, corvane, 0});
}

using testutil::clickPlayFromScheduling;

// A playlist with a rainbow on the group over the whole picture, played by the first schedule
// at any time.
void scheduleRainbow(Core &core, const QString &path)
{
    const QString groupName = core.groups[0].name;
    const QJsonObject block{
        {"presetId", ilo::rootPresetId(QStringLiteral("Rainbow")).toString()},
        {"groupName", groupName},
        {"layerIndex", 0},
        {"time", QJsonObject{{"startSec", 0.0}, {"durationSec", 30.0}}},
        {"executionParams", QJsonObject{{"name", "Rainbow"}}},
    };
    const QJsonObject group{
        {"groupName", groupName},
        {"previewGSI", QJsonObject{{"frameNorm", QJsonObject{{"x", 0.0}, {"y", 0.0},
                                                             {"w", 1.0}, {"h", 1.0}}}}},
    };
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{"groups", QJsonArray{group}},
                                         {"blocks", QJsonArray{block}}})
                   .toJson());
    file.close();
    core.schedulings[0].active = true;
    core.schedulings[0].schedule.playForever = true;
    core.schedulings[0].playlistFilePath = path;
}

// The colours as the node receives them: red, green and blue of each LED.
QByteArray bytesOf(const QList<QColor> &colors)
{
    QByteArray bytes;
    for (const QColor &c : colors)
        bytes.append(char(c.red())).append(char(c.green())).append(char(c.blue()));
    return bytes;
}

// Of the lit pixels of a video frame (a channel above 100), the share in a clear colour (its
// strongest channel 80 or more above its weakest): none for white LEDs, most for a rainbow.
double colouredShare(const QByteArray &rgb, QSize size, int frame)
{
    int lit = 0;
    int coloured = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QColor c = videoprobe::pixel(rgb, size, frame, x, y);
            const int high = std::max({c.red(), c.green(), c.blue()});
            const int low = std::min({c.red(), c.green(), c.blue()});
            if (high <= 100)
                continue;
            ++lit;
            coloured += high - low >= 80 ? 1 : 0;
        }
    }
    return lit > 0 ? double(coloured) / lit : 0.0;
}

// More than one colour on the LEDs and not the live white: the rainbow of the playlist.
bool playlistColours(const QByteArray &data)
{
    if (data.size() < 3 * kLeds || allWhite(data))
        return false;
    QSet<QByteArray> colours;
    for (int i = 0; i < kLeds; ++i)
        colours.insert(data.mid(3 * i, 3));
    return colours.size() > 1;
}

// Gathers every picture the node hears and every list the simulation shows until the
// simulation has shown three of the playlist's pictures the node heard as well; false (with
// what was seen in `why`) when that does not happen in time.
bool shownAsHeard(DmxListener &listener, const SimulationWindow *sim, QString *why)
{
    QSet<QByteArray> heard;
    QSet<QByteArray> shown;
    QElapsedTimer timer;
    timer.start();
    const auto shownAndHeard = [&] {
        int both = 0;
        for (const QByteArray &picture : std::as_const(shown))
            both += heard.contains(picture) ? 1 : 0;
        return both;
    };
    while (timer.elapsed() < testutil::kWireWaitMs && shownAndHeard() < 3) {
        // Everything the node heard since the last turn: one datagram a turn falls behind the
        // wire once a turn takes longer than a frame (a loaded machine), and would still be
        // reading the live white queued before the schedule began.
        listener.takeAll([&](const QByteArray &data) { heard.insert(data.left(3 * kLeds)); });
        const QByteArray picture = bytesOf(sim->model().ledColors());
        if (playlistColours(picture))
            shown.insert(picture);
        QTest::qWait(5);
    }
    *why = QStringLiteral("%1 playlist pictures shown, %2 heard, %3 of them both; the simulation "
                          "shows %4")
               .arg(shown.size())
               .arg(heard.size())
               .arg(shownAndHeard())
               .arg(QString::fromLatin1(bytesOf(sim->model().ledColors()).toHex(' ')));
    return shownAndHeard() >= 3;
}

} // namespace

class TestScheduledPlaybackWalk : public QObject
{
    Q_OBJECT

private slots:
    void scheduledPlaylistReachesTheNodeAndLiveComesBack()
    {
        ilo::ScopedDialogSeam seam(std::make_unique<ilo::ScriptedDialogSeam>());
        DmxListener listener;
        QVERIFY(listener.bound);
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Core &core = window.core();
        core.artnetEnabled = true;
        core.setManualDeviceIps({kDevice.toString()});
        patchOneGroup(window);
        QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
        testutil::clickLibraryTile(window, ilo::rootPresetId(QStringLiteral("Simple Color")));
        QTRY_VERIFY(window.renderThread()->isRunning());
        QVERIFY(listener.nextData(allWhite));

        // A playlist with a rainbow on the patched group over the whole picture, which the first
        // schedule plays at any time.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        scheduleRainbow(core, dir.filePath(QStringLiteral("evening.hpn")));
        if (QTest::currentTestFailed())
            return;

        // "Play From Scheduling" on the scheduling page, the editor hidden.
        QVERIFY(!window.playlistWindow()->isVisible());
        clickPlayFromScheduling(window);
        if (QTest::currentTestFailed())
            return;
        QCheckBox *play = window.schedulingWindow()->getPlayFromSchedulingCheckBox();
        QVERIFY(play->isChecked());
        QVERIFY(core.playFromScheduling.load());
        listener.drain();
        QVERIFY(listener.nextData(playlistColours));

        // Off again: the live scene.
        QTest::mouseClick(play, Qt::LeftButton, {}, QPoint(8, play->height() / 2));
        QVERIFY(!play->isChecked());
        listener.drain();
        QVERIFY(listener.nextData(allWhite));

        // On once more, then the patch editor opened: the scheduled show holds still too
        // (nothing is sent once the loop has parked), and goes on when the editor closes.
        QTest::mouseClick(play, Qt::LeftButton, {}, QPoint(8, play->height() / 2));
        QVERIFY(play->isChecked());
        listener.drain();
        QVERIFY(listener.nextData(playlistColours));
        window.form()->actionPatch_Editor->trigger();
        QTRY_VERIFY(window.patchWindow()->isVisible());
        QVERIFY(RendererPauseGuard(window.renderThread(), testutil::kWireWaitMs).reachedSafePoint());
        listener.drain();
        QVERIFY(listener.silentFor(1500));
        QVERIFY(window.patchWindow()->close());
        listener.drain();
        QVERIFY(listener.nextData(playlistColours));
    }

    // While the schedule drives the output the live view says so, naming the playlist, and its
    // tile shows no live picture behind the LEDs (the live white is not on the wire); switched
    // off, the live scene's picture is back and the notice gone. In the live output window too.
    void theLiveViewSaysWhenTheScheduleDrivesTheOutput_data()
    {
        QTest::addColumn<bool>("liveWindow");
        QTest::newRow("main window") << false;
        QTest::newRow("live output window") << true;
    }
    void theLiveViewSaysWhenTheScheduleDrivesTheOutput()
    {
        QFETCH(bool, liveWindow);
        ilo::ScopedDialogSeam seam(std::make_unique<ilo::ScriptedDialogSeam>());
        DmxListener listener;
        QVERIFY(listener.bound);
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Core &core = window.core();
        core.artnetEnabled = true;
        core.setManualDeviceIps({kDevice.toString()});
        patchOneGroup(window);
        QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
        testutil::clickLibraryTile(window, ilo::rootPresetId(QStringLiteral("Simple Color")));
        QTRY_VERIFY(window.renderThread()->isRunning());
        QVERIFY(listener.nextData(allWhite));
        SceneCarouselView *view = window.carousel();
        if (liveWindow) {
            window.onToggleLiveWindow();
            QVERIFY(QTest::qWaitForWindowExposed(window.liveWindow()));
        }
        // The share of pure white in the current tile, as the screen shows it.
        const auto whiteShare = [view] {
            const QRect tile = view->mapFromScene(view->currentTileSceneRect())
                                   .boundingRect()
                                   .intersected(view->viewport()->rect());
            const QImage shot = view->viewport()->grab().toImage().convertToFormat(
                QImage::Format_RGB32);
            int white = 0;
            for (int y = tile.top(); y <= tile.bottom(); ++y)
                for (int x = tile.left(); x <= tile.right(); ++x)
                    white += shot.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
            return tile.isEmpty() ? 0.0 : double(white) / (tile.width() * tile.height());
        };
        QTRY_VERIFY(whiteShare() > 0.5);
        QCOMPARE(view->outputNotice(), QString());
        auto *notice = view->findChild<QLabel *>(QStringLiteral("outputNotice"));
        QVERIFY(notice);
        QVERIFY(!notice->isVisible());

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        scheduleRainbow(core, dir.filePath(QStringLiteral("evening.hpn")));
        if (QTest::currentTestFailed())
            return;
        clickPlayFromScheduling(window);
        if (QTest::currentTestFailed())
            return;
        listener.drain();
        QVERIFY(listener.nextData(playlistColours));
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(notice->text(), QStringLiteral("A schedule plays \"evening\": the live scenes "
                                                "are not on the output."));
        // Over the view, within it.
        QVERIFY(view->viewport()->rect().contains(notice->geometry()));
        QTRY_VERIFY2(whiteShare() < 0.05, qPrintable(QString::number(whiteShare())));
        QTest::qWait(300); // no live picture comes back meanwhile
        QVERIFY2(whiteShare() < 0.05, qPrintable(QString::number(whiteShare())));

        // Off: the live scene on the wire and on the screen.
        QCheckBox *play = window.schedulingWindow()->getPlayFromSchedulingCheckBox();
        QTest::mouseClick(play, Qt::LeftButton, {}, QPoint(8, play->height() / 2));
        QVERIFY(!play->isChecked());
        listener.drain();
        QVERIFY(listener.nextData(allWhite));
        QTRY_VERIFY(!notice->isVisible());
        QCOMPARE(view->outputNotice(), QString());
        QTRY_VERIFY(whiteShare() > 0.5);
        if (liveWindow)
            window.onToggleLiveWindow();
    }

    // The simulation window open beside the main window shows the live white, then, once the
    // schedule plays, the playlist's moving colours exactly as the node receives them, and the
    // live white again afterwards. The playlist reaches it whatever the scene view shows: the
    // tiles, or the 3D view the user turned to after opening the simulation.
    void simulationShowsWhatTheScheduleSends_data()
    {
        QTest::addColumn<bool>("view3D");
        QTest::newRow("scene tiles") << false;
        QTest::newRow("3D view") << true;
    }
    void simulationShowsWhatTheScheduleSends()
    {
        QFETCH(bool, view3D);
        auto scripted = std::make_unique<ilo::ScriptedDialogSeam>();
        ilo::ScriptedDialogSeam *answers = scripted.get();
        ilo::ScopedDialogSeam seam(std::move(scripted));
        DmxListener listener;
        QVERIFY(listener.bound);
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Core &core = window.core();
        core.artnetEnabled = true;
        core.setManualDeviceIps({kDevice.toString()});
        patchOneGroup(window);
        QGraphicsScene canvas;
        placeOnCanvas(window, canvas);
        QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
        testutil::clickLibraryTile(window, ilo::rootPresetId(QStringLiteral("Simple Color")));
        QTRY_VERIFY(window.renderThread()->isRunning());
        QVERIFY(listener.nextData(allWhite));

        QTest::mouseClick(window.simulationButton(), Qt::LeftButton);
        auto *sim = qobject_cast<SimulationWindow *>(window.simulationWindow());
        QVERIFY(sim);
        QVERIFY(QTest::qWaitForWindowExposed(sim));
        QTRY_VERIFY_WITH_TIMEOUT(allWhite(bytesOf(sim->model().ledColors())), testutil::kWireWaitMs);
        if (view3D) {
            QTest::mouseClick(window.faceButtons()[7], Qt::LeftButton);
            QCOMPARE(core.sceneVision.load(), 1);
        }

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        scheduleRainbow(core, dir.filePath(QStringLiteral("evening.hpn")));
        QVERIFY(!window.playlistWindow()->isVisible());
        clickPlayFromScheduling(window);
        QVERIFY(core.playFromScheduling.load());

        QString why;
        QVERIFY2(shownAsHeard(listener, sim, &why), qPrintable(why));

        if (!view3D) {
            // A clip of the simulation records the playlist too.
            SimulationExportSession *session = sim->exportSession();
            sim->recordMenuAction()->trigger();
            SimulationExportDialog *d = session->dialog();
            QVERIFY(d && d->isVisible());
            const QString out = dir.filePath(QStringLiteral("scheduled.mp4"));
            answers->fileAnswers.enqueue({out});
            QTest::mouseClick(d->browseLocationButton(), Qt::LeftButton);
            d->keepAspectBox()->setChecked(false);
            d->widthField()->setText(QStringLiteral("320"));
            d->heightField()->setText(QStringLiteral("180"));
            d->durationField()->setTime(QTime(0, 0, 1));
            QTest::mouseClick(d->recordClipButton(), Qt::LeftButton);
            QVERIFY(session->clipRecording());
            QTRY_VERIFY_WITH_TIMEOUT(!session->clipRecording(), 120000);
            QTest::mouseClick(d->saveFinishButton(), Qt::LeftButton);
            QCOMPARE(answers->messages().last().title, QStringLiteral("Success"));
            QCOMPARE(videoprobe::frameCount(out), 30);
            const QByteArray rgb = videoprobe::decodeRgb(out);
            for (int frame : {0, 15, 29}) {
                const double share = colouredShare(rgb, QSize(320, 180), frame);
                QVERIFY2(share > 0.5, qPrintable(QStringLiteral("frame %1: %2 of the lit pixels coloured")
                                                     .arg(frame).arg(share)));
            }
            QTRY_VERIFY(sim->isVisible());
        }

        clickPlayFromScheduling(window);
        QVERIFY(!core.playFromScheduling.load());
        if (view3D) // the live scene reaches the simulation from the tiles only
            QTest::mouseClick(window.faceButtons()[6], Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(allWhite(bytesOf(sim->model().ledColors())), testutil::kWireWaitMs);
        window.patchWindow()->getLedItems().clear();
    }

    // While the playlist editor plays its preview of the group under "Displayed Group", that
    // group's colours go out instead of the live scene: the simulation shows them as the node
    // receives them, and the live white again once the editor closes.
    void simulationShowsTheEditorsPreview()
    {
        ilo::ScopedDialogSeam seam(std::make_unique<ilo::ScriptedDialogSeam>());
        DmxListener listener;
        QVERIFY(listener.bound);
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Core &core = window.core();
        core.artnetEnabled = true;
        core.setManualDeviceIps({kDevice.toString()});
        patchOneGroup(window);
        QGraphicsScene canvas;
        placeOnCanvas(window, canvas);
        QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
        testutil::clickLibraryTile(window, ilo::rootPresetId(QStringLiteral("Simple Color")));
        QTRY_VERIFY(window.renderThread()->isRunning());
        QTest::mouseClick(window.simulationButton(), Qt::LeftButton);
        auto *sim = qobject_cast<SimulationWindow *>(window.simulationWindow());
        QVERIFY(sim);
        QVERIFY(QTest::qWaitForWindowExposed(sim));
        QTRY_VERIFY_WITH_TIMEOUT(allWhite(bytesOf(sim->model().ledColors())), testutil::kWireWaitMs);

        // The scheduling page's "Playlist" button, a rainbow on the timeline, the group shown
        // under "Displayed Group", looping play.
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tab_MidProfile"));
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        QPushButton *open = window.schedulingWindow()->playlistButton();
        QTRY_VERIFY(open->isVisible());
        QTest::mouseClick(open, Qt::LeftButton);
        PlaylistWindow *editor = window.playlistWindow();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        QVERIFY(!editor->placePresetOnTimeline(ilo::rootPresetId(QStringLiteral("Rainbow")), 0.0, 0)
                     .isNull());
        auto *displayed = editor->findChild<QComboBox *>(QStringLiteral("cbox_Groups"));
        displayed->setCurrentText(core.groups[0].name);
        QCOMPARE(displayed->currentText(), core.groups[0].name);
        auto *loop = editor->findChild<QPushButton *>(QStringLiteral("btn_Loop"));
        if (!loop->isChecked())
            QTest::mouseClick(loop, Qt::LeftButton);
        auto *play = editor->findChild<QPushButton *>(QStringLiteral("btn_StartStop"));
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(play->isChecked());

        QString why;
        QVERIFY2(shownAsHeard(listener, sim, &why), qPrintable(why));

        QTest::mouseClick(play, Qt::LeftButton);
        editor->close();
        QTRY_VERIFY(!core.playlistEditorVisible.load());
        QTRY_VERIFY_WITH_TIMEOUT(allWhite(bytesOf(sim->model().ledColors())), testutil::kWireWaitMs);
        window.patchWindow()->getLedItems().clear();
    }
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    testutil::OwnHome home({QStringLiteral("Documents")});
    // The realistic simulation window draws with OpenGL 3.3.
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    TestScheduledPlaybackWalk test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_scheduledplaybackwalk.moc"
