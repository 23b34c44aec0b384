// The scheduled playback walk: a project whose playlist is on a schedule that covers now, "Play
// From Scheduling" switched on with the editor hidden: a loopback node receives the playlist's
// ArtDmx instead of the live scene; switching it off brings the live scene back.

#include "shell/mainwindow.h"

#include "artdmxframe.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "live/animationblockitem.h"
#include "live/scenebuttoncontainer.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "playlisteditor/playlistwindow.h"
#include "privatenetwork.h"
#include "scheduling/window/schedulingwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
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

#include <functional>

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
class DmxListener
{
public:
    DmxListener()
    {
        bound = socket.bind(kDevice, 6454, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    }
    bool next(const std::function<bool(const QByteArray &)> &condition)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < testutil::kWireWaitMs) {
            while (socket.hasPendingDatagrams()) {
                const auto dmx = testutil::parseArtDmx(socket.receiveDatagram().data());
                if (dmx && condition(dmx->data))
                    return true;
            }
            QTest::qWait(10);
        }
        return false;
    }
    void drain()
    {
        while (socket.hasPendingDatagrams())
            socket.receiveDatagram();
    }
    QUdpSocket socket;
    bool bound = false;
};

void patchOneGroup(MainWindow &window)
{
    Core &core = window.core();
    QVERIFY(!core.groups.isEmpty());
    ilo::Group &group = core.groups[0];
    auto corvane = std::make_unique<ilo::Corvane>();
    corvane->targetIP = {127, 0, 44, 7};
    auto fixture = std::make_unique<ilo::Fixture>();
    for (int i = 0; i < kLeds; ++i) {
        ilo::LED led;
        led.position = {quint16(i), 0, 0};
        led.channels = {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue, 0, 0, 0};
        led.address = quint16(3 * i);
        fixture->leds.push_back(led);
    }
    corvane->fixtures.push_back(std::move(fixture));
    group.corvanes.push_back(std::move(corvane));
    emit window.patchWindow()->CreatePatch({group.name});
}

void clickTile(MainWindow &window, const QUuid &id)
{
    AnimationBlockItem *tile = nullptr;
    for (const MainWindow::TilePair &pair : window.tilePairs()) {
        if (pair.first->getPresetId() == id)
            tile = pair.first;
    }
    QVERIFY(tile);
    QTabWidget *library = window.leftLibrary();
    for (int i = 0; i < library->count(); ++i) {
        if (library->widget(i)->isAncestorOf(tile))
            QTest::mouseClick(library->tabBar(), Qt::LeftButton, {},
                              library->tabBar()->tabRect(i).center());
    }
    QTRY_VERIFY(tile->isVisible());
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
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
        clickTile(window, ilo::rootPresetId(QStringLiteral("Simple Color")));
        QTRY_VERIFY(window.renderThread()->isRunning());
        QVERIFY(listener.next(allWhite));

        // A playlist with a rainbow on the patched group over the whole picture.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("evening.hpn"));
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

        // The first schedule plays it at any time.
        core.schedulings[0].active = true;
        core.schedulings[0].schedule.playForever = true;
        core.schedulings[0].playlistFilePath = path;

        // "Play From Scheduling" on the scheduling page, the editor hidden.
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tab_MidProfile"));
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        SchedulingWindow *page = window.schedulingWindow();
        QCheckBox *play = page->getPlayFromSchedulingCheckBox();
        QTRY_VERIFY(play->isVisible());
        QVERIFY(!window.playlistWindow()->isVisible());
        QTest::mouseClick(play, Qt::LeftButton, {}, QPoint(8, play->height() / 2));
        QVERIFY(play->isChecked());
        QVERIFY(core.playFromScheduling.load());
        listener.drain();
        QVERIFY(listener.next(playlistColours));

        // Off again: the live scene.
        QTest::mouseClick(play, Qt::LeftButton, {}, QPoint(8, play->height() / 2));
        QVERIFY(!play->isChecked());
        listener.drain();
        QVERIFY(listener.next(allWhite));
    }
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
    QDir().mkpath(home.filePath(QStringLiteral("Documents")));
    QApplication app(argc, argv);
    TestScheduledPlaybackWalk test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_scheduledplaybackwalk.moc"
