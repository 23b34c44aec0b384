// A video plays on for as long as it is shown, on the wire. A clip of one colour per stretch
// (red, green, blue) is shown twice over: on a live scene, which loops the clip while the scene
// is on, and in a scheduled playlist that loops, with a block shorter than the clip, so that the
// block's player runs on into the clip's end between passes. What the node hears must run through
// the colours again after the first pass, as the first pass did.

#include "shell/mainwindow.h"

#include "artdmxframe.h"
#include "core/core.h"
#include "core/params/presets_media.h"
#include "engine/render/framerendererthread.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "playlisteditor/playlistwindow.h"
#include "privatenetwork.h"
#include "scheduling/window/schedulingwindow.h"
#include "ownhome.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include <QHash>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <tuple>
#include <memory>

namespace {

const QHostAddress kNode(QStringLiteral("127.0.44.10"));
constexpr int kLeds = 8;

// A clip of red, then green, then blue, `stretch` seconds each.
bool writeColourClip(const QString &path, int stretch)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return false;
    const QString d = QString::number(stretch);
    QProcess process;
    process.start(ffmpeg,
                  {"-v", "error", "-y", "-f", "lavfi", "-i", "color=red:s=64x48:r=25:d=" + d, "-f",
                   "lavfi", "-i", "color=green:s=64x48:r=25:d=" + d, "-f", "lavfi", "-i",
                   "color=blue:s=64x48:r=25:d=" + d, "-filter_complex",
                   "[0][1][2]concat=n=3:v=1[v]", "-map", "[v]", "-c:v", "mpeg4", "-pix_fmt",
                   "yuv420p", path});
    return process.waitForFinished(60000) && process.exitCode() == 0;
}

// The colour of the first LED as one letter: R, G, B, K (dark) or ? (anything else).
char colourOf(const QByteArray &rgb)
{
    if (rgb.size() < 3)
        return '?';
    const int r = quint8(rgb.at(0));
    const int g = quint8(rgb.at(1));
    const int b = quint8(rgb.at(2));
    if (r < 40 && g < 40 && b < 40)
        return 'K';
    if (r > 150 && g < 90 && b < 90)
        return 'R';
    if (g > 100 && r < 90 && b < 90) // the clip's green is a half-bright one
        return 'G';
    if (b > 150 && r < 90 && g < 90)
        return 'B';
    return '?';
}

// What the node hears: the first LED's colour with the time it came, on the test's clock.
struct Heard {
    qint64 atMs;
    char colour;
};

class Node
{
public:
    Node()
    {
        bound = socket.bind(kNode, 6454, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    }

    // Everything heard while `clock` runs from now until `untilMs`.
    QList<Heard> listen(const QElapsedTimer &clock, qint64 untilMs)
    {
        QList<Heard> heard;
        while (clock.elapsed() < untilMs) {
            while (socket.hasPendingDatagrams()) {
                const auto dmx = testutil::parseArtDmx(socket.receiveDatagram().data());
                if (dmx)
                    heard.append({clock.elapsed(), colourOf(dmx->data.left(3))});
            }
            QTest::qWait(5);
        }
        return heard;
    }

    void drain()
    {
        while (socket.hasPendingDatagrams())
            socket.receiveDatagram();
    }

    QUdpSocket socket;
    bool bound = false;
};

// The colours heard in order, each run of one colour once ("KRGBRGB").
QString runs(const QList<Heard> &heard)
{
    QString out;
    for (const Heard &h : heard)
        if (out.isEmpty() || out.back() != QLatin1Char(h.colour))
            out.append(QLatin1Char(h.colour));
    return out;
}

// The colour heard most between two moments.
char mostlyBetween(const QList<Heard> &heard, qint64 fromMs, qint64 toMs)
{
    QHash<char, int> counts;
    for (const Heard &h : heard)
        if (h.atMs >= fromMs && h.atMs < toMs)
            ++counts[h.colour];
    char best = '-';
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return best;
}

// The whole hearing, as times and letters, for a failure message.
QString timeline(const QList<Heard> &heard)
{
    QString out;
    char last = 0;
    for (const Heard &h : heard)
        if (h.colour != last) {
            out += QStringLiteral("%1 ms %2\n").arg(h.atMs).arg(QLatin1Char(h.colour));
            last = h.colour;
        }
    return out;
}

void patchRig(MainWindow &window)
{
    Core &core = window.core();
    QVERIFY(!core.groups.isEmpty());
    ilo::Group &group = core.groups[0];
    auto corvane = std::make_unique<ilo::Corvane>();
    corvane->targetIP = {127, 0, 44, 10};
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

QUuid addVideoPreset(MainWindow &window, const QString &path, double seconds)
{
    auto video = std::make_unique<ilo::VideoPreset>();
    video->name = QStringLiteral("colours");
    video->filePath = path;
    video->params.videoPath = path;
    video->durationSec = seconds;
    video->id = QUuid::createUuid();
    const QUuid id = video->id;
    const RendererPauseGuard pause(window.renderThread());
    if (!pause.reachedSafePoint())
        return {};
    window.core().presetLibrary[id] = std::move(video);
    return id;
}

void showSchedulingPage(MainWindow &window)
{
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tab_MidProfile"));
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
}

} // namespace

class TestVideoPlaysOn : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
            QSKIP("ffmpeg is needed to make the test clip");
    }

    // A three-second clip on the live scene, watched for more than three passes.
    void aLiveSceneVideoLoopsOnTheWire()
    {
        auto scripted = std::make_unique<ilo::ScriptedDialogSeam>();
        ilo::ScopedDialogSeam seam(std::move(scripted));
        Node node;
        QVERIFY(node.bound);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString clip = dir.filePath(QStringLiteral("colours.mp4"));
        QVERIFY(writeColourClip(clip, 1));
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Core &core = window.core();
        core.artnetEnabled = true;
        core.setManualDeviceIps({kNode.toString()});
        patchRig(window);
        if (QTest::currentTestFailed())
            return;
        core.selectedGroupIndex = 0;
        core.groups[0].currentScene = 0;
        const QUuid video = addVideoPreset(window, clip, 3.0);
        QVERIFY(!video.isNull());
        QVERIFY(window.applyPresetSelection(video, true));

        // From the first red on the wire, three passes and a half.
        node.drain();
        QElapsedTimer clock;
        clock.start();
        QList<Heard> heard;
        while (clock.elapsed() < 20000 && (heard.isEmpty() || heard.last().colour != 'R'))
            heard += node.listen(clock, clock.elapsed() + 50);
        QVERIFY2(!heard.isEmpty() && heard.last().colour == 'R',
                 qPrintable(QStringLiteral("no red within 20 s:\n") + timeline(heard)));
        const qint64 start = heard.last().atMs;
        // The red just heard opens the count: on a busy machine the rest of its run may be over
        // before the listening goes on.
        heard = QList<Heard>{heard.last()} + node.listen(clock, start + 10500);
        const QString order = runs(heard);
        QVERIFY2(order.contains(QStringLiteral("RGBRGBRGB")),
                 qPrintable(QStringLiteral("heard %1:\n%2").arg(order, timeline(heard))));
    }

    // A looping scheduled playlist: one block from 0.1 s playing a six-second clip (two seconds
    // of each colour), on a clock that runs through the end of the playlist into the next passes,
    // as a slot's show does. A block shorter than the clip plays its first five seconds on every
    // pass; a block longer than the clip plays it through and again from its start, in order.
    void aScheduledVideoReplaysOnEveryPass_data()
    {
        QTest::addColumn<int>("blockMs");
        QTest::addColumn<int>("passes");
        QTest::newRow("a block shorter than the clip") << 5000 << 3;
        QTest::newRow("a block longer than the clip") << 13000 << 1;
    }
    void aScheduledVideoReplaysOnEveryPass()
    {
        QFETCH(int, blockMs);
        QFETCH(int, passes);
        constexpr qint64 kClipMs = 6000;
        auto scripted = std::make_unique<ilo::ScriptedDialogSeam>();
        ilo::ScopedDialogSeam seam(std::move(scripted));
        Node node;
        QVERIFY(node.bound);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString clip = dir.filePath(QStringLiteral("colours.mp4"));
        QVERIFY(writeColourClip(clip, 2));
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Core &core = window.core();
        core.artnetEnabled = true;
        core.setManualDeviceIps({kNode.toString()});
        patchRig(window);
        if (QTest::currentTestFailed())
            return;
        const QUuid video = addVideoPreset(window, clip, blockMs / 1000.0);
        QVERIFY(!video.isNull());

        // The playlist, made in the editor the scheduling page opens, and saved.
        showSchedulingPage(window);
        QPushButton *open = window.schedulingWindow()->playlistButton();
        QTRY_VERIFY(open->isVisible());
        QTest::mouseClick(open, Qt::LeftButton);
        PlaylistWindow *editor = window.playlistWindow();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        QVERIFY(!editor->placePresetOnTimeline(video, 0.1, 0).isNull());
        QCOMPARE(editor->settings().blocks.size(), 1);
        const auto &block = editor->settings().blocks.at(0);
        QVERIFY2(std::abs(block.startTime.toSeconds() - 0.1) < 0.01,
                 qPrintable(QString::number(block.startTime.toSeconds())));
        editor->findChild<QComboBox *>(QStringLiteral("cbox_Groups"))
            ->setCurrentText(core.groups[0].name);
        QTest::qWait(300);
        const QString playlistPath = dir.filePath(QStringLiteral("show.hpn"));
        QVERIFY(editor->saveHpnPlaylist(playlistPath));
        editor->close();
        QTRY_VERIFY(!core.playlistEditorVisible.load());

        // The slot plays the playlist; the show's clock runs from the tick on.
        core.schedulings[0].active = true;
        core.schedulings[0].schedule.playForever = true;
        core.schedulings[0].playlistFilePath = playlistPath;
        auto clock = std::make_shared<QElapsedTimer>();
        auto started = std::make_shared<std::atomic<bool>>(false);
        window.renderThread()->setPlaylistClock([clock, started] {
            return started->load() ? double(clock->elapsed()) / 1000.0 : 0.0;
        });
        showSchedulingPage(window);
        QCheckBox *play = window.schedulingWindow()->getPlayFromSchedulingCheckBox();
        QTRY_VERIFY(play->isVisible());
        node.drain();
        clock->start();
        started->store(true);
        QTest::mouseClick(play, Qt::LeftButton, {}, QPoint(8, play->height() / 2));
        QVERIFY(core.playFromScheduling.load());

        // Each pass is the block and the 0.1 s before it. In each pass of the clip within the
        // block: red around its first and second second, green around its third and fourth, blue
        // around its fifth and sixth, as far as the block lasts.
        const qint64 passMs = blockMs + 100;
        const QList<Heard> heard = node.listen(*clock, passes * passMs);
        QTest::mouseClick(play, Qt::LeftButton, {}, QPoint(8, play->height() / 2));
        window.renderThread()->setPlaylistClock({});
        QString seen;
        QString expected;
        for (int pass = 0; pass < passes; ++pass) {
            const qint64 at = pass * passMs + 100; // the block's start
            for (qint64 loop = 0; loop < blockMs; loop += kClipMs) {
                for (const auto &[from, to, colour] :
                     {std::tuple<qint64, qint64, char>{700, 1700, 'R'}, {2600, 3700, 'G'},
                      {4500, 5700, 'B'}}) {
                    const qint64 end = std::min<qint64>(loop + to, blockMs - 50);
                    if (end - (loop + from) < 300)
                        continue;
                    seen.append(QLatin1Char(mostlyBetween(heard, at + loop + from, at + end)));
                    expected.append(QLatin1Char(colour));
                }
            }
        }
        QVERIFY2(seen == expected,
                 qPrintable(QStringLiteral("heard %1 where the clip shows %2:\n%3")
                                .arg(seen, expected, timeline(heard))));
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
    TestVideoPlaysOn test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_videoplayson.moc"
