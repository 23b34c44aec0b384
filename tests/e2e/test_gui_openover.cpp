// What is on the wire is what the project says. Two projects, A and B, are built through the
// program and differ in what reaches the wire or the windows: the white channel, the render
// resolution, the patch's device, the channel mode, the frame rate, the groups and the selected
// group. B opened over A must give the node the same ArtDmx and the windows the same values as B
// opened in a program that never saw A; File > New over A must give what File > New gives in a
// fresh program (the resolution, frame rate and output settings are the program's and stay across
// New). A setting that later joins the project joins these lists.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "../engine/rendertestkit.h"
#include "artnet/artnetadaptorwindow.h"
#include "core/core.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "patcheditor/patchstartwindow.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "settingswindows/panels/whitechannelwindow.h"
#include "shell/artnetcomponents.h"

#include "../common/namedchild.h"
#include "nodenamespace.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMap>
#include <QMutexLocker>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QTest>
#include <QFile>
#include <QFileInfo>

using testutil::namedChild;

namespace {

int g_nodeSocket = -1;

// The node in its own namespace: every Art-Net output datagram, by port address.
class Node
{
public:
    explicit Node(int descriptor)
    {
        bound = descriptor >= 0 && socket.setSocketDescriptor(descriptor, QUdpSocket::BoundState);
    }
    // The datagrams of `universes` once output has settled: each universe's datagram the same
    // three times in a row (its sequence number aside), after everything sent before this call.
    QMap<int, QByteArray> settled(const QList<int> &universes)
    {
        QTest::qWait(400);
        drain();
        QMap<int, QByteArray> previous;
        QMap<int, int> same;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 10000) {
            while (socket.hasPendingDatagrams()) {
                QByteArray data = socket.receiveDatagram().data();
                ++received;
                seen = QString::fromLatin1(data.left(20).toHex(' '));
                // Plain ArtDmx, or a device's own DMX packet (a header of its own first, its own
                // operation code); polls and their replies are not output.
                const qsizetype at = data.indexOf(QByteArray("Art-Net\0", 8));
                if (at < 0 || data.size() < at + 18 || quint8(data[at + 9]) == 0x20
                    || quint8(data[at + 9]) == 0x21)
                    continue;
                data[at + 12] = 0; // the sequence number counts frames
                const int universe = quint8(data[at + 14]) | (quint8(data[at + 15]) << 8);
                same[universe] = previous.value(universe) == data ? same.value(universe) + 1 : 0;
                previous[universe] = data;
            }
            bool done = true;
            for (const int universe : universes)
                done = done && same.value(universe) >= 2;
            state.clear();
            for (auto it = same.cbegin(); it != same.cend(); ++it)
                state << QStringLiteral("universe %1 same %2").arg(it.key()).arg(it.value());
            if (done)
                return previous;
            QTest::qWait(10);
        }
        return {};
    }
    void drain()
    {
        while (socket.hasPendingDatagrams())
            socket.receiveDatagram();
    }
    QUdpSocket socket;
    bool bound = false;
    int received = 0;
    QStringList state; // per universe: how often the same datagram came in a row
    QString seen; // the start of the last datagram
};

QString hex(const QMap<int, QByteArray> &datagrams)
{
    QStringList lines;
    for (auto it = datagrams.cbegin(); it != datagrams.cend(); ++it)
        lines << QStringLiteral("universe %1: %2").arg(it.key()).arg(QString::fromLatin1(it.value().toHex(' ')));
    return lines.join(QLatin1Char('\n'));
}

// A group of `leds` LEDs with `channels` per LED on `universe`, sending to the node.
void addRow(ilo::Group &group, int leds, const QList<int> &channels, int universe)
{
    auto corvane = std::make_unique<ilo::Corvane>();
    corvane->name = group.name + QStringLiteral(" out");
    corvane->targetIP = {10, 88, 0, 2};
    corvane->universe = quint16(universe);
    corvane->PortNo = quint16(universe);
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
}

void clickTab(QTabWidget *tabs, int index)
{
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
}

// The solid colour on the left side of scene 1 of the group behind `tab`.
void solidColourOn(MainWindow &window, int tab)
{
    clickTab(window.form()->tabWidget, tab);
    QVERIFY(window.applyPresetSelection(ilo::rootPresetId(QStringLiteral("Simple Color")), true));
}

// What the windows show of the settings that differ between the projects.
QStringList panelValues(MainWindow &window, bool withProgramSettings)
{
    QStringList values;
    WhiteChannelWindow *white = window.whiteChannelWindow();
    for (const char *box : {"chbox_EnableAutoWhite", "chbox_OnlyWhite", "chbox_Smartsettings"})
        values << QStringLiteral("%1 %2").arg(QLatin1String(box)).arg(namedChild<QCheckBox>(*white, box)->isChecked());
    values << QStringLiteral("white level %1").arg(namedChild<QSlider>(*white, "sld_Level_white")->value());
    values << QStringLiteral("white function %1").arg(namedChild<QComboBox>(*white, "cbox_ChannelFunction_White")->currentIndex());
    Core &core = window.core();
    {
        QMutexLocker lock(&core.parameterMutex);
        values << QStringLiteral("white in Core and output agree %1")
                      .arg(core.whiteChannel == window.renderThread()->currentWhiteParams());
        values << QStringLiteral("device %1").arg(core.currentPatchProjectParams.device);
    }
    QTabWidget *tabs = window.form()->tabWidget;
    QStringList tabTexts;
    for (int i = 0; i < tabs->count(); ++i)
        tabTexts << tabs->tabText(i);
    values << QStringLiteral("tabs %1, current %2, group %3")
                  .arg(tabTexts.join(QLatin1Char('|')))
                  .arg(tabs->currentIndex())
                  .arg(core.selectedGroupIndex.load());
    if (withProgramSettings) {
        ArtNetAdaptorWindow *adaptor = window.artNet()->adaptorWindow();
        values << QStringLiteral("resolution %1 (%2)")
                      .arg(window.form()->cbox_Resolution->currentText())
                      .arg(int(core.resolution.load()));
        values << QStringLiteral("frame rate %1 (%2)").arg(adaptor->getFPSpinbox()->value()).arg(core.targetFPS.load());
        values << QStringLiteral("channel mode %1 (%2)")
                      .arg(adaptor->getChannelModeCbox()->currentIndex())
                      .arg(core.artnetChannelMode.load());
        values << QStringLiteral("Art-Net %1 (%2)")
                      .arg(namedChild<QCheckBox>(*adaptor, "cBox_ArtnetEnable")->isChecked())
                      .arg(core.artnetEnabled.load());
    }
    return values;
}

QString differences(const QStringList &a, const QStringList &b)
{
    QStringList lines;
    for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (a.value(i) != b.value(i))
            lines << a.value(i) + QStringLiteral("  vs  ") + b.value(i);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TestOpenOver : public QObject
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

    void initTestCase()
    {
        m_node = std::make_unique<Node>(g_nodeSocket);
        if (!m_node->bound)
            QSKIP("needs network namespaces of its own");
        QVERIFY(m_shows.isValid());
        // Both projects, built through the program.
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        ilo::ScopedDialogSeam scope(std::move(seam));
        MainWindow window;
        start(window);

        // A: one group of RGBW LEDs on universe 0, default white channel, 640 x 480, 30 frames
        // a second, plain Art-Net.
        newProject(window, QStringLiteral("A"));
        ArtNetAdaptorWindow *adaptor = window.artNet()->adaptorWindow();
        adaptor->getFPSpinbox()->setValue(30);
        adaptor->getChannelModeCbox()->setCurrentIndex(0);
        addRow(window.core().groups[0], 6, {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue, ilo::ChannelWhite}, 0);
        emit window.patchWindow()->CreatePatch({QStringLiteral("Group 1")});
        solidColourOn(window, 1);
        window.form()->actionSave->trigger();
        m_projectA = QDir(window.projectFolder()).filePath(QStringLiteral("A.hproj"));

        // B: a TOV6S patch of two groups (RGBW on universe 0, RGB on universe 1), the second
        // selected, the white channel fixed at 77, 1280 x 720, 40 frames a second, channel mode 1.
        newProject(window, QStringLiteral("B"));
        window.form()->actionNew_Patch->trigger();
        PatchStartWindow *dialog = window.patchStartWindow();
        namedChild<QComboBox>(*dialog, "cbox_Device")->setCurrentIndex(1);
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        QTest::mouseClick(namedChild<QPushButton>(*dialog, "btn_Create"), Qt::LeftButton);
        QTRY_VERIFY(window.patchWindow()->isVisible());
        Core &core = window.core();
        ilo::Group second;
        second.name = QStringLiteral("Group 2");
        core.groups.append(second);
        addRow(core.groups[0], 6, {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue, ilo::ChannelWhite}, 0);
        addRow(core.groups[1], 4, {ilo::ChannelGreen, ilo::ChannelRed, ilo::ChannelBlue}, 1);
        emit window.patchWindow()->CreatePatch({QStringLiteral("Group 1"), QStringLiteral("Group 2")});
        QCOMPARE(core.currentPatchProjectParams.device, 1);
        for (const int tab : {1, 2})
            solidColourOn(window, tab);
        WhiteChannelWindow *white = window.whiteChannelWindow();
        namedChild<QCheckBox>(*white, "chbox_EnableAutoWhite")->click();
        namedChild<QSlider>(*white, "sld_Level_white")->setValue(77);
        QComboBox *resolution = window.form()->cbox_Resolution;
        resolution->setCurrentIndex(resolution->findText(QStringLiteral("720p (1280x720)")));
        adaptor->getFPSpinbox()->setValue(40);
        adaptor->getChannelModeCbox()->setCurrentIndex(1);
        window.form()->actionSave->trigger();
        m_projectB = QDir(window.projectFolder()).filePath(QStringLiteral("B.hproj"));
        QVERIFY(QFile::exists(m_projectA));
        QVERIFY(QFile::exists(m_projectB));
        m_seam = nullptr;
    }

    void openingBOverAIsOpeningBFresh()
    {
        QMap<int, QByteArray> freshWire;
        QStringList freshPanels;
        {
            MainWindow window;
            start(window);
            openProject(window, m_projectB);
            freshWire = m_node->settled({0, 1});
            freshPanels = panelValues(window, true);
        }
        QVERIFY2(freshWire.size() == 2, qPrintable(QStringLiteral("%1 datagrams, the last %2")
                                                       .arg(m_node->received)
                                                       .arg(m_node->seen + m_node->state.join(", "))));
        // The node hears B: the device's own packet, the fixed white level.
        QVERIFY(freshWire.value(0).contains("TOV6S"));

        MainWindow window;
        start(window);
        openProject(window, m_projectA);
        QCOMPARE(m_node->settled({0}).size(), 1);
        openProject(window, m_projectB);
        const QMap<int, QByteArray> wire = m_node->settled({0, 1});
        const QStringList panels = panelValues(window, true);
        QVERIFY2(panels == freshPanels, qPrintable(differences(panels, freshPanels)));
        QVERIFY2(wire == freshWire, qPrintable(hex(wire) + "\nfresh:\n" + hex(freshWire)));
    }

    void newOverAIsNewFresh()
    {
        QStringList freshPanels;
        {
            MainWindow window;
            start(window);
            newProject(window, QStringLiteral("N1"));
            freshPanels = panelValues(window, false);
        }
        MainWindow window;
        start(window);
        openProject(window, m_projectB);
        QCOMPARE(m_node->settled({0, 1}).size(), 2);
        newProject(window, QStringLiteral("N2"));
        const QStringList panels = panelValues(window, false);
        QVERIFY2(panels == freshPanels, qPrintable(differences(panels, freshPanels)));
    }

private:
    void start(MainWindow &window)
    {
        window.renderThread()->setHooks(rendertestkit::gradientHooks());
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Pictures fit the window (a choice of the program, not of a project).
        window.form()->btn_fitToWindow->click();
        auto *enable = namedChild<QCheckBox>(*window.artNet()->adaptorWindow(), "cBox_ArtnetEnable");
        if (!enable->isChecked())
            enable->click();
    }
    void newProject(MainWindow &window, const QString &name)
    {
        // Discard answers the save question, which only a project with changes asks.
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
        m_seam->fileAnswers.enqueue({m_shows.path()});
        m_seam->textAnswers.enqueue(name);
        window.form()->actionNew->trigger();
        m_seam->messageAnswers.clear();
        QCOMPARE(window.projectName(), name);
    }
    void openProject(MainWindow &window, const QString &file)
    {
        m_seam->fileAnswers.enqueue({file});
        window.form()->actionOpen->trigger();
        QCOMPARE(window.projectName(), QFileInfo(file).completeBaseName());
    }

    QTemporaryDir m_shows;
    QString m_projectA;
    QString m_projectB;
    std::unique_ptr<Node> m_node;
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
};

int main(int argc, char *argv[])
{
    // The test's own namespace, then the node's, before any thread exists.
    if (privatenetwork::enter())
        g_nodeSocket = nodenamespace::start();
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
    QDir().mkpath(home.filePath(QStringLiteral("Documents")));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestOpenOver test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_openover.moc"
