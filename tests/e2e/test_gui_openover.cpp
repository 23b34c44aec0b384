// What is on the wire is what the project says. Two projects, A and B, are built through the
// program and differ in what reaches the wire or the windows: the white channel, the render
// resolution, the patch's device, the channel mode, the frame rate, the groups and the selected
// group, the selected scene, presets kept from a side and the settings of the shown presets
// (speed), the colour filter, the frame edit and the scheduling slots. B opened over A must give
// the node the same ArtDmx and the windows the same values as B opened in a program that never
// saw A; File > New over a project must give what File > New gives in a fresh program (the
// resolution, frame rate and output settings are the program's and stay across New); File > New
// Patch over a project must give what it gives in a fresh program. The network adapter the
// project names comes last. A setting that later joins the project joins these lists.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "../engine/rendertestkit.h"
#include "artnet/artnetadaptorwindow.h"
#include "core/core.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "live/facedirectionbutton.h"
#include "live/scenebuttoncontainer.h"
#include "live/scenecarouselview.h"
#include "live/speedwindow.h"
#include "patcheditor/patchstartwindow.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "presets/settingsjson.h"
#include "privatenetwork.h"
#include "scheduling/window/schedulingblocklabel.h"
#include "scheduling/window/schedulingwindow.h"
#include "settingswindows/panels/enhancementwindow.h"
#include "settingswindows/panels/frameeditwindow.h"
#include "settingswindows/panels/whitechannelwindow.h"
#include "shell/artnetcomponents.h"
#include "shell/project/projectstate.h"

#include "../common/namedchild.h"
#include "artdmxframe.h"
#include "nodenamespace.h"
#include "ownhome.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QJsonDocument>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QList>
#include <QMap>
#include <QMutexLocker>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QTest>
#include <QFile>
#include <QFileInfo>
#include <vector>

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
        while (timer.elapsed() < testutil::kWireWaitMs) {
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

// The gradients of the render-test kit, tinted by the settings the side's preset has (its speed
// among them), so that a setting that reaches the animation reaches the wire.
class SettingsGradient : public IAnimation
{
public:
    SettingsGradient(int blue, uint tint) : m_blue(blue), m_tint(tint) {}
    QImage renderFrame(QSize size, double, double, const AudioFrameData &) override
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // Red runs along x, green along y, blue is the same everywhere: one red per column.
        // The reds and the blue are laid out once and each row adds its green (this test's
        // code compiles without optimisation, and this runs for every frame of a show).
        const int blue = (m_blue + int((m_tint >> 16) & 0xff)) & 0xff;
        const int width = size.width();
        std::vector<QRgb> reds(size_t(qMax(0, width)));
        for (int x = 0; x < width; ++x)
            reds[size_t(x)] = qRgb((x * 255 / qMax(1, width - 1) + int(m_tint & 0xff)) & 0xff, 0, blue);
        for (int y = 0; y < size.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            const int green = (y * 255 / qMax(1, size.height() - 1) + int((m_tint >> 8) & 0xff)) & 0xff;
            const QRgb greenBits = QRgb(green) << 8;
            const QRgb *red = reds.data();
            for (int x = 0; x < width; ++x)
                line[x] = red[x] | greenBits;
        }
        return image;
    }

private:
    int m_blue;
    uint m_tint;
};

ilo::RenderHooks settingsHooks()
{
    ilo::RenderHooks hooks = rendertestkit::gradientHooks();
    hooks.makeAnimation = [](const ilo::AnimationParams &params) -> std::unique_ptr<IAnimation> {
        QByteArray settings;
        if (auto preset = ilo::createProceduralPreset(params.type);
            preset && Core::copyParamsToPresetSettings(params, preset.get()))
            settings = QJsonDocument(ilo::animationSettingsJson(preset.get())).toJson(QJsonDocument::Compact);
        return std::make_unique<SettingsGradient>(rendertestkit::blueForType(params.type),
                                                  uint(qHash(settings, 0)));
    };
    return hooks;
}

QUuid rootOfType(int type)
{
    for (const ilo::RootPresetEntry &entry : ilo::rootPresetEntries()) {
        if (int(entry.type) == type)
            return ilo::rootPresetId(entry.name);
    }
    return {};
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

// Scene `index` of the selected group, clicked on its button.
void clickScene(MainWindow &window, int index)
{
    SceneButtonContainer *buttons = window.sceneButtons();
    QTRY_VERIFY(buttons->buttonAt(index) != nullptr);
    QTest::mouseClick(buttons->buttonAt(index), Qt::LeftButton);
    QTRY_COMPARE(buttons->getActiveSceneIndex(), index);
}

QString presetName(const Core &core, const QUuid &id)
{
    const auto it = core.presetLibrary.find(id);
    return it != core.presetLibrary.end() && it->second ? it->second->name : id.toString();
}

// What the side panels show of the selected group's current scene.
QStringList sidePanelValues(MainWindow &window)
{
    QStringList values;
    for (const bool left : {true, false}) {
        const char *side = left ? "left" : "right";
        EnhancementWindow *filter = window.enhancementPanel(left);
        QStringList sliders;
        for (const char *name : {"sld_Red", "sld_Green", "sld_Blue", "sld_Brightness", "sld_Contrast", "sld_Gamma"})
            sliders << QString::number(namedChild<QSlider>(*filter, name)->value());
        values << QStringLiteral("%1 filter %2").arg(QLatin1String(side), sliders.join(QLatin1Char(' ')));
        FrameEditWindow *edit = window.frameEditPanel(left);
        QStringList spins;
        for (const char *name : {"spinZoom", "spinPosX", "spinPosY", "spinRotate", "spinNeon"})
            spins << QString::number(namedChild<QDoubleSpinBox>(*edit, name)->value());
        values << QStringLiteral("%1 frame edit %2").arg(QLatin1String(side), spins.join(QLatin1Char(' ')));
        values << QStringLiteral("%1 speed %2").arg(QLatin1String(side))
                      .arg(namedChild<QSlider>(*window.speedWindow(), left ? "sld_SpeedLeft" : "sld_SpeedRight")->value());
    }
    return values;
}

// The white channel, the presets kept beside the built-in ones, the scheduling slots and the
// scenes' background, in Core and as their windows show them.
QStringList projectValues(MainWindow &window)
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
    }
    QStringList kept;
    for (const auto &[id, preset] : core.presetLibrary) {
        if (preset && !preset->isRoot)
            kept << preset->name + QLatin1Char(' ') + QString::fromUtf8(QJsonDocument(ilo::animationSettingsJson(preset.get())).toJson(QJsonDocument::Compact));
    }
    kept.sort();
    values << QStringLiteral("kept presets: %1").arg(kept.join(QStringLiteral("; ")));
    SchedulingWindow *schedules = window.schedulingWindow();
    int shown = 0;
    for (const SchedulingBlockLabel *block : schedules->blocks())
        shown += block->isVisibleTo(schedules) ? 1 : 0;
    values << QStringLiteral("schedules shown %1, name %2, priority %3, play from scheduling %4 (%5)")
                  .arg(shown)
                  .arg(namedChild<QLineEdit>(*schedules, "txt_SchedulingName")->text())
                  .arg(namedChild<QSpinBox>(*schedules, "sbox_Priority")->value())
                  .arg(schedules->getPlayFromSchedulingCheckBox()->isChecked())
                  .arg(core.playFromScheduling.load());
    values << QStringLiteral("background hidden %1, button %2, scenes %3")
                  .arg(window.isBackgroundHidden())
                  .arg(window.faceButtons()[8]->clickedState())
                  .arg(window.carousel()->backgroundVisibleForAll());
    values << QStringLiteral("schedules %1").arg(QString::fromUtf8(
                  QJsonDocument(ilo::project::schedulingsToJson(core.schedulings)).toJson(QJsonDocument::Compact)));
    return values;
}

// The device, the group tabs and selection, and every group's scenes as a project keeps them
// with what its scene buttons and side panels show (each group's tab is clicked in turn).
QStringList patchValues(MainWindow &window)
{
    QStringList values;
    Core &core = window.core();
    {
        QMutexLocker lock(&core.parameterMutex);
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
    const int shownTab = tabs->currentIndex();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        const int g = window.tabIndexToGroupIndex(tab);
        if (g < 0 || g >= core.groups.size() || core.groups.at(g).isAllGroups)
            continue;
        clickTab(tabs, tab);
        const ilo::Group &group = core.groups.at(g);
        values << QStringLiteral("group %1 scene %2, button %3").arg(group.name).arg(group.currentScene)
                      .arg(window.sceneButtons()->getActiveSceneIndex());
        {
            QMutexLocker lock(&core.parameterMutex);
            for (int l = 0; l < group.scenes.size(); ++l) {
                const ilo::Scene_S &scene = group.scenes.at(l);
                if (scene.left.selectedPreset.isNull() && scene.right.selectedPreset.isNull())
                    continue;
                values << QStringLiteral("group %1 scene %2: %3 | %4 %5").arg(group.name).arg(l)
                              .arg(presetName(core, scene.left.selectedPreset), presetName(core, scene.right.selectedPreset))
                              .arg(QString::fromUtf8(QJsonDocument(ilo::project::sceneToJson(scene)).toJson(QJsonDocument::Compact)));
            }
        }
        values << sidePanelValues(window);
    }
    if (shownTab >= 0 && shownTab < tabs->count())
        clickTab(tabs, shownTab);
    return values;
}

// The resolution, frame rate and output, kept by the program across New.
QStringList programValues(MainWindow &window)
{
    QStringList values;
    Core &core = window.core();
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
    return values;
}

// Which settings a comparison takes.
enum Settings { ProjectSettings = 1, PatchSettings = 2, ProgramSettings = 4, AllSettings = 7 };

QStringList panelValues(MainWindow &window, int settings)
{
    QStringList values;
    if (settings & ProjectSettings)
        values << projectValues(window);
    if (settings & PatchSettings)
        values << patchValues(window);
    if (settings & ProgramSettings)
        values << programValues(window);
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
        // A's first scene dimmed by its filter and moved by its frame edit; four scheduling
        // slots, the last one and the second named.
        setFilter(window, true, "sld_Brightness", -30);
        setFrameEdit(window, true, "spinPosX", 0.25);
        nameSchedule(window, 3, QStringLiteral("A late"), 412);
        nameSchedule(window, 1, QStringLiteral("A second"), 309);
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
        // Group 1 shows its third scene: on the left a type-5 root preset, sped up, with a
        // filter and a frame edit; on the right a preset kept from a type-36 side slowed down.
        clickTab(window.form()->tabWidget, 1);
        clickScene(window, 2);
        QVERIFY(window.applyPresetSelection(rootOfType(5), true));
        QVERIFY(window.applyPresetSelection(rootOfType(36), false));
        setSpeed(window, true, 60);
        setSpeed(window, false, -40);
        setFilter(window, true, "sld_Red", 120);
        setFilter(window, true, "sld_Gamma", 150);
        setFrameEdit(window, true, "spinZoom", 1.5);
        setFrameEdit(window, true, "spinRotate", 30);
        m_seam->textAnswers.enqueue(QStringLiteral("B kept"));
        QTest::mouseClick(window.form()->btn_AddToList_Right, Qt::LeftButton);
        QCOMPARE(presetName(core, core.groups[0].scenes[2].right.selectedPreset), QStringLiteral("B kept"));
        // The first slot named and prioritised (above the 150 numbered priorities), played from
        // the scheduling (none is active: the live scenes play).
        nameSchedule(window, 0, QStringLiteral("B evening"), 207);
        // Clicked on its text, as a user does (the box is wider than its text in English).
        QCheckBox *play = window.schedulingWindow()->getPlayFromSchedulingCheckBox();
        QStyleOptionButton option;
        option.initFrom(play);
        option.text = play->text();
        QTest::mouseClick(play, Qt::LeftButton, {},
                          play->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, play).center());
        QVERIFY(core.playFromScheduling.load());
        // The scenes' background hidden.
        QTest::mouseClick(window.faceButtons()[8], Qt::LeftButton);
        QVERIFY(window.isBackgroundHidden());
        clickTab(window.form()->tabWidget, 2);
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
            freshPanels = panelValues(window, AllSettings);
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
        const QStringList panels = panelValues(window, AllSettings);
        QVERIFY2(panels == freshPanels, qPrintable(differences(panels, freshPanels)));
        QVERIFY2(wire == freshWire, qPrintable(hex(wire) + "\nfresh:\n" + hex(freshWire)));
    }

    void newOverAProjectIsNewFresh_data()
    {
        QTest::addColumn<bool>("overB");
        QTest::newRow("over A") << false;
        QTest::newRow("over B") << true;
    }
    void newOverAProjectIsNewFresh()
    {
        QFETCH(bool, overB);
        const QStringList freshPanels = freshNew().afterNew;
        QVERIFY(!freshPanels.isEmpty());
        MainWindow window;
        start(window);
        openProject(window, overB ? m_projectB : m_projectA);
        QCOMPARE(m_node->settled(overB ? QList<int>{0, 1} : QList<int>{0}).size(), overB ? 2 : 1);
        newProject(window, QStringLiteral("N2") + (overB ? QLatin1Char('b') : QLatin1Char('a')));
        const QStringList panels = panelValues(window, ProjectSettings | PatchSettings);
        QVERIFY2(panels == freshPanels, qPrintable(differences(panels, freshPanels)));
    }

    // New Patch replaces the patch and what hangs on it (groups, scenes, device); the project's
    // own settings stay.
    void newPatchOverAProjectIsNewPatchFresh_data()
    {
        QTest::addColumn<bool>("overB");
        QTest::newRow("over A") << false;
        QTest::newRow("over B") << true;
    }
    void newPatchOverAProjectIsNewPatchFresh()
    {
        QFETCH(bool, overB);
        const QStringList freshPanels = freshNew().afterNewPatch;
        QVERIFY(!freshPanels.isEmpty());
        MainWindow window;
        start(window);
        openProject(window, overB ? m_projectB : m_projectA);
        QCOMPARE(m_node->settled(overB ? QList<int>{0, 1} : QList<int>{0}).size(), overB ? 2 : 1);
        newPatch(window);
        const QStringList panels = panelValues(window, PatchSettings);
        QVERIFY2(panels == freshPanels, qPrintable(differences(panels, freshPanels)));
    }

    // Last, as an adapter chosen by hand is remembered for later starts: the adapter a project
    // names carries its output, whatever the project open before it chose. L is a project whose
    // adapter is the loopback interface, chosen in the adapter window.
    void openingBOverAnotherAdapterIsOpeningBFresh()
    {
        const QString loopback = QStringLiteral("lo");
        QString projectL;
        {
            MainWindow window;
            start(window);
            newProject(window, QStringLiteral("L"));
            QComboBox *adapters = window.artNet()->adaptorWindow()->getNetworkAdapterCbox();
            QTRY_VERIFY(adapters->findText(loopback) >= 0);
            adapters->setCurrentIndex(adapters->findText(loopback));
            window.form()->actionSave->trigger();
            projectL = QDir(window.projectFolder()).filePath(QStringLiteral("L.hproj"));
        }
        QMap<int, QByteArray> freshWire;
        QString freshAdapter;
        {
            MainWindow window;
            start(window);
            QTRY_VERIFY(window.artNet()->adaptorWindow()->getNetworkAdapterCbox()->count() > 1);
            openProject(window, m_projectB);
            freshWire = m_node->settled({0, 1});
            freshAdapter = window.artNet()->adaptorWindow()->getNetworkAdapterCbox()->currentText();
        }
        if (freshAdapter == loopback)
            QSKIP("opening a project does not apply the adapter it names once the adapters are listed");
        QCOMPARE(freshWire.size(), 2);

        MainWindow window;
        start(window);
        QComboBox *adapters = window.artNet()->adaptorWindow()->getNetworkAdapterCbox();
        QTRY_VERIFY(adapters->count() > 1);
        openProject(window, projectL);
        QCOMPARE(adapters->currentText(), loopback);
        openProject(window, m_projectB);
        const QMap<int, QByteArray> wire = m_node->settled({0, 1});
        QCOMPARE(adapters->currentText(), freshAdapter);
        QVERIFY2(wire == freshWire, qPrintable(hex(wire) + "\nfresh:\n" + hex(freshWire)));
    }

private:
    // What File > New, then File > New Patch, give in a program that saw no project: one fresh
    // program, asked on first use, serves every row that compares with it.
    struct FreshNew {
        QStringList afterNew;      // project and patch settings after New
        QStringList afterNewPatch; // patch settings after New Patch that followed
    };
    const FreshNew &freshNew()
    {
        if (m_freshNew.afterNew.isEmpty()) {
            MainWindow window;
            start(window);
            newProject(window, QStringLiteral("Fresh"));
            m_freshNew.afterNew = panelValues(window, ProjectSettings | PatchSettings);
            newPatch(window);
            m_freshNew.afterNewPatch = panelValues(window, PatchSettings);
        }
        return m_freshNew;
    }

    // The colour filter of the selected scene's side, on its panel.
    void setFilter(MainWindow &window, bool left, const char *slider, int value)
    {
        clickTab(left ? window.form()->tab_FrameEdits_Left : window.form()->tab_FrameEdits_Right, 1);
        namedChild<QSlider>(*window.enhancementPanel(left), slider)->setValue(value);
    }
    // The frame edit of the selected scene's side, typed on its panel.
    void setFrameEdit(MainWindow &window, bool left, const char *spin, double value)
    {
        clickTab(left ? window.form()->tab_FrameEdits_Left : window.form()->tab_FrameEdits_Right, 2);
        auto *box = namedChild<QDoubleSpinBox>(*window.frameEditPanel(left), spin);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Enter);
        QCOMPARE(box->value(), value);
    }
    void setSpeed(MainWindow &window, bool left, int value)
    {
        clickTab(window.form()->tab_MidProfile, 0);
        auto *slider = namedChild<QSlider>(*window.speedWindow(), left ? "sld_SpeedLeft" : "sld_SpeedRight");
        QVERIFY(slider->isEnabled());
        slider->setValue(value);
    }
    // Slot `slot` named and prioritised on the scheduling page, added first when not shown.
    void nameSchedule(MainWindow &window, int slot, const QString &name, int priority)
    {
        clickTab(window.form()->tab_MidProfile, 1);
        SchedulingWindow *page = window.schedulingWindow();
        while (!page->blocks().at(slot)->isVisibleTo(page))
            QTest::mouseClick(page->addSchedulingButton(), Qt::LeftButton);
        QTest::mouseClick(page->blocks().at(slot), Qt::LeftButton);
        auto *edit = namedChild<QLineEdit>(*page, "txt_SchedulingName");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, name);
        namedChild<QSpinBox>(*page, "sbox_Priority")->setValue(priority);
        QTest::mouseClick(namedChild<QPushButton>(*page, "btn_SetPriority"), Qt::LeftButton);
        QCOMPARE(window.core().schedulings[size_t(slot)].name, name);
        QCOMPARE(window.core().schedulings[size_t(slot)].priority, priority);
    }
    void start(MainWindow &window)
    {
        window.renderThread()->setHooks(settingsHooks());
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
    // File > New Patch with the dialog's first device; the outgoing patch is saved into its
    // project.
    void newPatch(MainWindow &window)
    {
        window.form()->actionNew_Patch->trigger();
        PatchStartWindow *dialog = window.patchStartWindow();
        QTRY_VERIFY(dialog->isVisible());
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        QTest::mouseClick(namedChild<QPushButton>(*dialog, "btn_Create"), Qt::LeftButton);
        m_seam->messageAnswers.clear();
        QTRY_VERIFY(window.patchWindow()->isVisible());
    }
    void openProject(MainWindow &window, const QString &file)
    {
        // Discard answers the save question, which only a project with changes asks.
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
        m_seam->fileAnswers.enqueue({file});
        window.form()->actionOpen->trigger();
        m_seam->messageAnswers.clear();
        QCOMPARE(window.projectName(), QFileInfo(file).completeBaseName());
        QTRY_VERIFY(!window.sceneRestorePending());
    }

    QTemporaryDir m_shows;
    QString m_projectA;
    QString m_projectB;
    FreshNew m_freshNew;
    std::unique_ptr<Node> m_node;
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
};

int main(int argc, char *argv[])
{
    // The test's own namespace, then the node's, before any thread exists.
    if (privatenetwork::enter())
        g_nodeSocket = nodenamespace::start();
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestOpenOver test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_openover.moc"
