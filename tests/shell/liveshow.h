#pragma once

// A small show for the main window's wire tests: one group of ten LEDs on universe 0 of a
// controller on loopback, Simple Color (a steady picture) or another preset on the group's first
// scene, Art-Net on; and a listener that hears what reaches that controller.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "artdmxlistener.h"
#include "ledrows.h"
#include "artnet/artnetadaptorwindow.h"
#include "artnet/devicemanagerwindow.h"
#include "core/core.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "engine/render/outputhold.h"
#include "librarytiles.h"
#include "live/scenebuttoncontainer.h"
#include "patch/patchfile.h"
#include "shell/artnetcomponents.h"

#include "../common/namedchild.h"
#include "../patcheditor/editordocs.h"

#include <QCheckBox>
#include <QDir>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <optional>

namespace liveshow {

inline const QHostAddress &controller()
{
    static const QHostAddress address(QStringLiteral("127.0.46.7"));
    return address;
}
inline const QList<int> kControllerIp{127, 0, 46, 7};
constexpr int kShowLeds = 10;  // universe 0, 30 channels
constexpr int kListenMs = 800; // how long a test listens for silence

// The patch's controller: every ArtDmx that reaches it.
class Wire : public testutil::ArtDmxListener
{
public:
    Wire() : ArtDmxListener(controller()) {}
    // Nothing is sent from now on: what a pass in flight still sent is let through first.
    int countAfterSettling(int ms = kListenMs)
    {
        QTest::qWait(200);
        drain();
        return countFor(ms);
    }
    // The data of the next ArtDmx of `universe` (nothing when none arrives in time).
    std::optional<QByteArray> nextFrame(int universe, int ms = testutil::kWireWaitMs)
    {
        QByteArray data;
        if (!ArtDmxListener::hears(
                [&](const testutil::ArtDmx &dmx) {
                    if (dmx.universe != universe)
                        return false;
                    data = dmx.data;
                    return true;
                },
                ms))
            return std::nullopt;
        return data;
    }
    // Whether an ArtDmx of `universe` carrying `length` channels arrives.
    bool hears(int universe, int length)
    {
        return ArtDmxListener::hears([&](const testutil::ArtDmx &dmx) {
            return dmx.universe == universe && dmx.data.size() == length;
        });
    }
};

inline std::unique_ptr<ilo::Corvane> rowOfLeds(int universe, int leds)
{
    auto corvane = testutil::rgbRow(kControllerIp, leds, universe);
    corvane->name = QStringLiteral("U%1").arg(universe);
    return corvane;
}

// The show, as the operator sets it up: the group's tab chosen, its first scene, the preset's
// tile; the output reaches the wire.
inline void startShow(MainWindow &window, Wire &wire,
                      const QString &preset = QStringLiteral("Simple Color"))
{
    window.resize(1280, 736);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *enable = testutil::namedChild<QCheckBox>(*window.artNet()->adaptorWindow(),
                                                   "cBox_ArtnetEnable");
    if (!enable->isChecked())
        enable->click();
    Core &core = window.core();
    core.groups[0].corvanes.push_back(rowOfLeds(0, kShowLeds));
    window.onCreatePatch({QStringLiteral("Group 1")});
    QTabWidget *tabs = window.form()->tabWidget;
    const int groupTab = window.groupIndexToTabIndex(0);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                      tabs->tabBar()->tabRect(groupTab).center());
    QCOMPARE(window.core().selectedGroupIndex.load(), 0);
    QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
    testutil::clickLibraryTile(window, ilo::rootPresetId(preset));
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(window.renderThread()->isRunning());
    QVERIFY(wire.hears(0, 3 * kShowLeds));
}

// A patch file whose group is the show's (its scenes come back with it by id) and whose `leds`
// LEDs go to `universe` of the same controller.
inline QString writeOpenedPatch(const Core &core, const QString &path, int universe, int leds)
{
    ilo::PatchDocument document = editortest::stageDocument(1, leds);
    document.groups[0].id = core.groups[0].id;
    ilo::Corvane &corvane = *document.groups[0].corvanes[0];
    corvane.targetIP = kControllerIp;
    corvane.universe = quint16(universe);
    corvane.PortNo = ilo::corvanePortAddress(corvane);
    if (!ilo::writePatchFile(path, editortest::json(document), QJsonDocument::Indented))
        return QString();
    return path;
}

// Device Manager opened from its menu, with one device added by hand when it lists none (another
// address than the show's controller), so test mode has a device to send to.
inline void openDeviceManager(MainWindow &window)
{
    window.form()->actionDevice_Manager->trigger();
    DeviceManagerWindow *manager = window.artNet()->deviceManager();
    QTRY_VERIFY(manager->isVisible());
    Core &core = window.core();
    {
        const QMutexLocker lock(&core.deviceTableMutex);
        if (core.devices.isEmpty()) {
            ilo::DeviceManagerEntry device;
            device.isAddedDev = true;
            device.isEnabled = true;
            device.port = 6454;
            device.ch_Lenght = 512;
            device.name = QStringLiteral("Bench");
            device.ip = QStringLiteral("127.0.46.8");
            core.devices = {device};
        }
    }
    manager->updateDevicesTableWidget();
    manager->updateAddedDevicesTableWidget();
}

// Device Manager > Enable Test Mode (see openDeviceManager); off again once its last blackouts
// are out, which is when test mode lets go of the output.
inline void clickTestMode(MainWindow &window, bool on)
{
    openDeviceManager(window);
    if (QTest::currentTestFailed())
        return;
    DeviceManagerWindow *manager = window.artNet()->deviceManager();
    auto *testMode = testutil::namedChild<QCheckBox>(*manager, "cBox_TestModeEnable");
    QCOMPARE(testMode->isChecked(), !on);
    testMode->click();
    QCOMPARE(testMode->isChecked(), on);
    QTRY_COMPARE(window.outputHold()->holds(ilo::OutputHold::Reason::TestMode), on);
}

} // namespace liveshow
