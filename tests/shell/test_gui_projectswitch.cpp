// Settings of live output that live in more than one place, followed through the windows to a
// node on the wire: the white channel (Core, the "White Conf." panel, the render thread's copy)
// across File > Open and File > New, and the LED sampling (the render resolution, the fit-to-window
// mode and each group's sample positions) after a change of the resolution list, of the fit mode
// and after opening a project. What the node receives is what a window set up that way from the
// start sends. A group switch the render thread refuses leaves the tab strip where the model is.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "../engine/rendertestkit.h"
#include "artdmxframe.h"
#include "artnet/artnetadaptorwindow.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "settingswindows/panels/whitechannelwindow.h"
#include "shell/artnetcomponents.h"

#include "../common/namedchild.h"
#include "ownhome.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QMutexLocker>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QTest>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <atomic>

using testutil::namedChild;

namespace {

const QHostAddress kNode(QStringLiteral("127.0.44.21"));
const QList<int> kRgb = {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue};
const QList<int> kRgbw = {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue, ilo::ChannelWhite};

// The node: universe 0 of the Corvanes below.
class Node
{
public:
    Node() { bound = socket.bind(kNode, 6454, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint); }
    // The first ArtDmx that `fits`.
    std::optional<QByteArray> next(const std::function<bool(const QByteArray &)> &fits)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < testutil::kWireWaitMs) {
            while (socket.hasPendingDatagrams()) {
                const auto dmx = testutil::parseArtDmx(socket.receiveDatagram().data());
                if (!dmx)
                    continue;
                last = dmx->data;
                if (fits(dmx->data))
                    return dmx->data;
            }
            QTest::qWait(10);
        }
        return std::nullopt;
    }
    // What the node receives once output has settled: the same data three frames in a row,
    // after everything sent before this call.
    std::optional<QByteArray> settled(int bytes)
    {
        QTest::qWait(300);
        drain();
        QByteArray previous;
        int same = 0;
        const auto result = next([&](const QByteArray &data) {
            const QByteArray head = data.left(bytes);
            same = head == previous ? same + 1 : 0;
            previous = head;
            return same >= 2;
        });
        return result ? std::optional<QByteArray>(result->left(bytes)) : std::nullopt;
    }
    void drain()
    {
        while (socket.hasPendingDatagrams())
            socket.receiveDatagram();
    }
    QUdpSocket socket;
    QByteArray last;
    bool bound = false;
};

// Every LED's channels carry `bytes`.
std::function<bool(const QByteArray &)> everyLed(const QByteArray &bytes, int leds)
{
    return [bytes, leds](const QByteArray &data) {
        if (data.size() < bytes.size() * leds)
            return false;
        for (int i = 0; i < leds; ++i) {
            if (data.mid(i * bytes.size(), bytes.size()) != bytes)
                return false;
        }
        return true;
    };
}

QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes.append(char(value));
    return bytes;
}

void showWindow(MainWindow &window)
{
    window.resize(1280, 736);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// The first group gets a row of `leds` LEDs with `channels`, sending to the node; the patch
// announces it.
void patchRow(MainWindow &window, int leds, const QList<int> &channels)
{
    Core &core = window.core();
    QVERIFY(!core.groups.isEmpty());
    ilo::Group &group = core.groups[0];
    auto corvane = std::make_unique<ilo::Corvane>();
    corvane->targetIP = {127, 0, 44, 21};
    auto fixture = std::make_unique<ilo::Fixture>();
    for (int i = 0; i < leds; ++i) {
        ilo::LED led;
        led.position = {quint16(i), 0, 0};
        led.channels = {0, 0, 0, 0, 0, 0};
        for (int c = 0; c < channels.size(); ++c)
            led.channels[size_t(c)] = quint8(channels.at(c));
        led.address = quint16(channels.size() * i);
        fixture->leds.push_back(led);
    }
    corvane->fixtures.push_back(std::move(fixture));
    group.corvanes.push_back(std::move(corvane));
    emit window.patchWindow()->CreatePatch({group.name});
}

void clickTab(QTabWidget *tabs, int index)
{
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
}

// The first group's tab, its scene 1 with the solid colour on the left, Art-Net output on.
void showSolidColour(MainWindow &window)
{
    clickTab(window.form()->tabWidget, 1);
    QCOMPARE(window.core().selectedGroupIndex.load(), 0);
    QVERIFY(window.applyPresetSelection(ilo::rootPresetId(QStringLiteral("Simple Color")), true));
    ArtNetAdaptorWindow *adaptor = window.artNet()->adaptorWindow();
    auto *enable = namedChild<QCheckBox>(*adaptor, "cBox_ArtnetEnable");
    if (!enable->isChecked())
        enable->click();
    QVERIFY(window.core().artnetEnabled.load());
    QTRY_VERIFY(window.renderThread()->isRunning());
}

// The white page of the "White Conf." panel: automatic on or off, and the fixed level.
void setWhite(MainWindow &window, bool automatic, int level)
{
    WhiteChannelWindow *panel = window.whiteChannelWindow();
    auto *box = namedChild<QCheckBox>(*panel, "chbox_EnableAutoWhite");
    if (box->isChecked() != automatic)
        box->click();
    namedChild<QSlider>(*panel, "sld_Level_white")->setValue(level);
}

QString whitePanelText(MainWindow &window)
{
    WhiteChannelWindow *panel = window.whiteChannelWindow();
    return QStringLiteral("auto %1, level %2")
        .arg(namedChild<QCheckBox>(*panel, "chbox_EnableAutoWhite")->isChecked())
        .arg(namedChild<QSlider>(*panel, "sld_Level_white")->value());
}

void chooseResolution(MainWindow &window, ilo::RenderResolution resolution)
{
    QComboBox *box = window.form()->cbox_Resolution;
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemData(i).value<ilo::RenderResolution>() == resolution)
            box->setCurrentIndex(i);
    }
    QCOMPARE(window.core().resolution.load(), resolution);
}

} // namespace

class TestProjectSwitch : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
    }
    void cleanup() { m_seamScope.reset(); }

    void whiteChannelFollowsOpenAndNew()
    {
        if (!m_network)
            QSKIP("needs a network namespace of its own");
        Node node;
        QVERIFY(node.bound);
        QTemporaryDir dir;
        MainWindow window;
        showWindow(window);

        // Project B: RGBW LEDs in white, the white channel fixed at 77.
        newProject(window, dir.path(), QStringLiteral("B"));
        patchRow(window, 4, kRgbw);
        showSolidColour(window);
        if (QTest::currentTestFailed())
            return;
        setWhite(window, false, 77);
        QVERIFY2(node.next(everyLed(bytesOf({255, 255, 255, 77}), 4)), node.last.toHex(' ').constData());
        window.form()->actionSave->trigger();
        const QString projectB = QDir(dir.path()).filePath(QStringLiteral("B/B.hproj"));
        QVERIFY(QFile::exists(projectB));

        // Project A: New starts from the default white channel everywhere it lives.
        newProject(window, dir.path(), QStringLiteral("A"));
        QCOMPARE(whitePanelText(window), QStringLiteral("auto 1, level 50"));
        QVERIFY(window.renderThread()->currentWhiteParams() == ilo::WhiteChannelParams());
        setWhite(window, false, 200);
        QCOMPARE(window.core().whiteChannel.whiteValue, 200);

        // B opened over A (A's changes discarded): the node, the panel and Core carry B's 77.
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
        m_seam->fileAnswers.enqueue({projectB});
        window.form()->actionOpen->trigger();
        m_seam->messageAnswers.clear();
        QCOMPARE(window.projectName(), QStringLiteral("B"));
        QCOMPARE(whitePanelText(window), QStringLiteral("auto 0, level 77"));
        node.drain();
        QVERIFY2(node.next(everyLed(bytesOf({255, 255, 255, 77}), 4)), node.last.toHex(' ').constData());
        // The first touch of the panel keeps what the project said.
        auto *onlyWhite = namedChild<QCheckBox>(*window.whiteChannelWindow(), "chbox_OnlyWhite");
        onlyWhite->click();
        onlyWhite->click();
        {
            QMutexLocker lock(&window.core().parameterMutex);
            QCOMPARE(window.core().whiteChannel.whiteValue, 77);
            QVERIFY(!window.core().whiteChannel.isAutoWhite);
        }
        node.drain();
        QVERIFY2(node.next(everyLed(bytesOf({255, 255, 255, 77}), 4)), node.last.toHex(' ').constData());

        // New over B: the defaults again.
        newProject(window, dir.path(), QStringLiteral("C"));
        QCOMPARE(whitePanelText(window), QStringLiteral("auto 1, level 50"));
        QVERIFY(window.renderThread()->currentWhiteParams() == ilo::WhiteChannelParams());
    }

    void samplingFollowsTheResolution_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("fit to window, then the resolution list") << QStringLiteral("fit first");
        QTest::newRow("the resolution list, then fit to window") << QStringLiteral("fit last");
        QTest::newRow("a project opened at another resolution") << QStringLiteral("project");
    }
    void samplingFollowsTheResolution()
    {
        QFETCH(QString, way);
        if (!m_network)
            QSKIP("needs a network namespace of its own");
        Node node;
        QVERIFY(node.bound);
        QTemporaryDir dir;
        constexpr int kLeds = 8;
        constexpr int kBytes = 3 * kLeds;

        // A window set to 1280 x 720 and to fit pictures to the window before the group is made.
        QByteArray fresh;
        QString project;
        {
            MainWindow window;
            window.renderThread()->setHooks(rendertestkit::gradientHooks());
            showWindow(window);
            newProject(window, dir.path(), QStringLiteral("Wide"));
            chooseResolution(window, ilo::Resolution1280x720);
            window.form()->btn_fitToWindow->click();
            patchRow(window, kLeds, kRgb);
            showSolidColour(window);
            if (QTest::currentTestFailed())
                return;
            const auto bytes = node.settled(kBytes);
            QVERIFY(bytes);
            fresh = *bytes;
            // The gradient tells the LEDs apart: a picture sampled elsewhere reads otherwise.
            QVERIFY(fresh.left(3) != fresh.right(3));
            window.form()->actionSave->trigger();
            project = QDir(window.projectFolder()).filePath(QStringLiteral("Wide.hproj"));
            QVERIFY(QFile::exists(project));
        }

        // The same show reached another way, from the start resolution 640 x 480.
        node.drain();
        MainWindow window;
        window.renderThread()->setHooks(rendertestkit::gradientHooks());
        showWindow(window);
        QCOMPARE(window.core().resolution.load(), ilo::Resolution640x480);
        if (way == QLatin1String("project")) {
            window.form()->btn_fitToWindow->click();
            // A fresh program has no saved state to compare with: the question comes.
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
            m_seam->fileAnswers.enqueue({project});
            window.form()->actionOpen->trigger();
            m_seam->messageAnswers.clear();
            QCOMPARE(window.projectName(), QStringLiteral("Wide"));
            QCOMPARE(window.core().resolution.load(), ilo::Resolution1280x720);
            QCOMPARE(window.form()->cbox_Resolution->currentText(),
                     QStringLiteral("720p (1280x720)"));
        } else {
            const bool fitFirst = way == QLatin1String("fit first");
            newProject(window, dir.path(), QStringLiteral("Late"));
            if (fitFirst)
                window.form()->btn_fitToWindow->click();
            patchRow(window, kLeds, kRgb);
            showSolidColour(window);
            if (QTest::currentTestFailed())
                return;
            chooseResolution(window, ilo::Resolution1280x720);
            if (!fitFirst)
                window.form()->btn_fitToWindow->click();
        }
        const auto bytes = node.settled(kBytes);
        QVERIFY(bytes);
        QCOMPARE(bytes->toHex(' '), fresh.toHex(' '));
    }

    void refusedGroupSwitchKeepsTheTab()
    {
        MainWindow window;
        std::atomic<bool> stall{false};
        std::atomic<bool> stalled{false};
        ilo::RenderHooks hooks = rendertestkit::gradientHooks();
        hooks.clock = [&] {
            while (stall.load()) {
                stalled = true;
                QThread::msleep(1);
            }
            return 0.0;
        };
        window.renderThread()->setHooks(hooks);
        showWindow(window);
        Core &core = window.core();
        {
            ilo::Group second;
            second.name = QStringLiteral("Group 2");
            core.groups.append(second);
        }
        patchRow(window, 3, kRgb);
        emit window.patchWindow()->CreatePatch({QStringLiteral("Group 1"), QStringLiteral("Group 2")});
        QTabWidget *tabs = window.form()->tabWidget;
        QCOMPARE(tabs->count(), 3);
        showSolidColour(window);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(tabs->currentIndex(), 1);

        // The render thread holds its frame: the switch to Group 2 is refused.
        stall = true;
        QTRY_VERIFY(stalled.load());
        m_seam->records.clear();
        clickTab(tabs, 2);
        stall = false;
        const QList<ilo::DialogSeam::Message> messages = m_seam->messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().text.startsWith(QStringLiteral("The output is busy")));
        QCOMPARE(core.selectedGroupIndex.load(), 0);
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(tabs->tabText(tabs->currentIndex()), core.groups[0].name);

        // Running again (the loop has been back to its safe point, before which every pause is
        // refused at once), the same click switches.
        QTRY_VERIFY(!window.renderThread()->refusesPausesAtOnce());
        clickTab(tabs, 2);
        QCOMPARE(core.selectedGroupIndex.load(), 1);
        QCOMPARE(tabs->currentIndex(), 2);
    }

private:
    // File > New into parent/name; the open project is not saved.
    void newProject(MainWindow &window, const QString &parent, const QString &name)
    {
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
        m_seam->fileAnswers.enqueue({parent});
        m_seam->textAnswers.enqueue(name);
        window.form()->actionNew->trigger();
        QCOMPARE(window.projectName(), name);
    }

    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;

public:
    bool m_network = false;
};

int main(int argc, char *argv[])
{
    const bool network = privatenetwork::enter();
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    TestProjectSwitch test;
    test.m_network = network;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_projectswitch.moc"
