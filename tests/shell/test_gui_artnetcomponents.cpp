// The Art-Net windows as the main window connects them: the two "Enable Art-Net" boxes mirror
// each other, the Device Manager action rescans before showing, the record window's cycle
// request reaches the record target, and starting binds the Art-Net socket.

#include "shell/artnetcomponents.h"

#include "artnet/artnetadaptorwindow.h"
#include "artnet/artnetcontroller.h"
#include "artnet/artnetrecordwindow.h"
#include "artnet/devicemanagerwindow.h"
#include "artnet/networkadapterexplorer.h"
#include "artpollreplydatagram.h"
#include "core/core.h"
#include "engine/render/framerendererthread.h"
#include "engine/render/outputhold.h"
#include "privatenetwork.h"
#include "shell/appoptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QMainWindow>
#include <QScopeGuard>
#include <QSettings>
#include <QUdpSocket>
#include <QTest>
#include <QMutexLocker>
#include <QReadLocker>


namespace {

// Drives the Art-Net windows through clicks, signals and direct calls, then reads the outcome from
// Core or from the partner window. Each slot builds a Core, a main window and then the components
// that refer to both, so the components are destroyed first. Core's device table, liveness data
// and socket are read under their own locks. This helper supplies a node's reply by passing a
// crafted datagram through the real parser, whose result it dereferences, so the datagram must be
// one the parser accepts.
Core::artnet_reply_s replyFrom(quint8 lastOctet, quint8 universe)
{
    testutil::ReplyFields fields;
    fields.reportedIp = QStringLiteral("10.99.0.%1").arg(lastOctet);
    fields.swOut0 = universe;
    return *ilo::parseArtPollReply(testutil::replyDatagram(fields));
}

} // namespace

class TestArtNetComponents : public QObject
{
    Q_OBJECT

private slots:
    // Clicks each box once to cover both directions. The flag in Core is compared with the box and
    // not with a fixed value, so the starting state does not matter.
    void enableBoxesMirrorEachOther()
    {
        Core core;
        QMainWindow main;
        ArtNetComponents parts(core, &main);
        QCheckBox *adaptorBox = parts.adaptorWindow()->getArtNetEnableCbox();
        auto *managerBox = parts.deviceManager()->findChild<QCheckBox *>(
            QStringLiteral("cBox_ArtnetEnable"));
        // findChild gives null when no child has that name, and the clicks below would dereference
        // it.
        QVERIFY(adaptorBox && managerBox);

        adaptorBox->click();
        QCOMPARE(adaptorBox->isChecked(), managerBox->isChecked());
        QVERIFY(core.artnetEnabled.load() == adaptorBox->isChecked());
        managerBox->click();
        QCOMPARE(adaptorBox->isChecked(), managerBox->isChecked());
        QVERIFY(core.artnetEnabled.load() == managerBox->isChecked());
    }

    void deviceManagerActionRescansBeforeShowing()
    {
        Core core;
        QMainWindow main;
        ArtNetComponents parts(core, &main);
        Core::ArtPollReplyPackage node;
        node.reply = replyFrom(7, 3);
        node.lastSeen = QDateTime::currentDateTime();
        core.artPollReplies.assign({node});

        parts.showDeviceManager();
        QVERIFY(parts.deviceManager()->isVisible());
        // Taken once the window is shown and the rescan done; being declared after the components,
        // the lock is released before they are destroyed.
        QMutexLocker lock(&core.deviceTableMutex);
        QCOMPARE(core.devices.size(), 1);
        QCOMPARE(core.devices.first().ip, QStringLiteral("10.99.0.7"));
        QCOMPARE(core.devices.first().universeNumber, 3);
    }

    void addedDeviceAppearsInTheTargetLists()
    {
        Core core;
        QMainWindow main;
        QComboBox corvaneTargets;
        QComboBox universeTargets;
        // Three fixed entries fill indexes 0 to 2, so the added address must land at index 3 and
        // bring the count to 4 in both lists.
        for (QComboBox *box : {&corvaneTargets, &universeTargets})
            box->addItems({QStringLiteral("255.255.255.255"), QStringLiteral("IP Address"),
                           QStringLiteral("-----------------")});
        core.targetIpCombos = {&corvaneTargets, &universeTargets};
        ArtNetComponents parts(core, &main);

        parts.deviceManager()->onAddDeviceEmitted(QStringLiteral("Bar"),
                                                  QStringLiteral("10.99.0.40"), 6454, 2, 0,
                                                  false);
        for (QComboBox *box : {&corvaneTargets, &universeTargets}) {
            QCOMPARE(box->count(), 4);
            QCOMPARE(box->itemText(3), QStringLiteral("10.99.0.40"));
        }
        {
            QReadLocker lock(&core.deviceLivenessLock);
            QVERIFY(core.manualDeviceIps.contains(QStringLiteral("10.99.0.40")));
        }
        // Core is declared before the combo boxes and outlives them, so its pointers to them are
        // cleared before they dangle.
        core.targetIpCombos = {};
    }

    void periodCycleRequestWithoutGroupsRecordsFixedTarget()
    {
        Core core;
        QMainWindow main;
        ArtNetComponents parts(core, &main);
        bool started = false;
        // The flag stands in for the real starter and must be installed before the signal is
        // emitted. With no groups set up it must stay false, as the request falls back to a fixed
        // frame count.
        parts.setAutoShiftStarter([&started] { started = true; });
        emit parts.recordWindow()->periodCycleRecordRequested(3);
        // The expected count comes from Core's own function, so this pins the arguments passed on,
        // not the formula.
        QCOMPARE(core.recordTargetFrames.load(), core.recordFramesForPeriods(600, 3));
        QVERIFY(!core.periodCycleRecording.load());
        QVERIFY(!started);
    }

    void startBindsTheArtNetSocket()
    {
        Core core;
        QMainWindow main;
        {
            ArtNetComponents parts(core, &main);
            parts.start();
            // Declared after the components, so the mutex is free again when their destructor runs
            // at the closing brace; the socket must be gone after that.
            QMutexLocker lock(&core.udpSendMutex);
            QVERIFY(core.artnetSocket != nullptr);
            QCOMPARE(core.artnetSocket->localPort(), quint16(6454));
        }
        QMutexLocker lock(&core.udpSendMutex);
        QVERIFY(core.artnetSocket == nullptr);
    }

    // The adapter the operator picks is kept (by name and address) and taken again by the next
    // run; without one the first adapter that is up and not a loopback is used, never "lo".
    void operatorsAdapterIsKeptForTheNextRun()
    {
        using privatenetwork::run;
        // The order matters: the link must exist before it can get an address or be brought up.
        // The first failing step ends the chain and skips the test.
        if (!run({"ip", "link", "add", "ilo5", "type", "veth", "peer", "name", "ilo6"})
            || !run({"ip", "addr", "add", "10.66.0.1/24", "brd", "+", "dev", "ilo5"})
            || !run({"ip", "link", "set", "ilo5", "up"}))
            QSKIP("needs a network namespace of its own to create a test adapter");
        // Deleting one end of a veth pair removes its peer too, so ilo6 needs no call of its own.
        const auto removeAdapter = qScopeGuard([] {
            privatenetwork::run({"ip", "link", "del", "ilo5"});
        });
        {
            // Clears any stored choice so that the first run has to pick by itself; the inner
            // scope ends the QSettings object, which writes the change out, before the components
            // read it.
            QSettings settings(AppOptions::organizationName(), AppOptions::applicationName());
            settings.remove(QLatin1String(AppOptions::Keys::NetworkAdapterName));
            settings.remove(QLatin1String(AppOptions::Keys::NetworkAdapterAddress));
        }
        Core core;
        QMainWindow main;
        const auto listed = [](ArtNetComponents &parts) {
            QComboBox *combo = parts.adaptorWindow()->getNetworkAdapterCbox();
            // Waits for both the name in the list and the end of the exploration, and yields false
            // on timeout, so callers wrap it in QVERIFY.
            return QTest::qWaitFor([&] {
                return combo->findText(QStringLiteral("ilo5")) >= 0
                       && parts.controller()->adapterExplorer()->isFinished();
            });
        };
        {
            ArtNetComponents parts(core, &main);
            parts.start();
            QVERIFY(listed(parts));
            QComboBox *combo = parts.adaptorWindow()->getNetworkAdapterCbox();
            QCOMPARE(combo->currentText(), QStringLiteral("ilo5"));
            QCOMPARE(parts.controller()->currentAdapterName(), QStringLiteral("ilo5"));
            // Stands for the operator's pick. "lo" is the one adapter the automatic choice passes
            // over, so finding it again in the second run proves that the stored choice was used.
            combo->setCurrentIndex(combo->findText(QStringLiteral("lo")));
            QCOMPARE(parts.controller()->currentAdapterName(), QStringLiteral("lo"));
            QCOMPARE(parts.deviceManager()->getNetworkAdapterCbox()->currentText(),
                     QStringLiteral("lo"));
        }
        QCOMPARE(AppOptions::networkAdapterName(), QStringLiteral("lo"));
        QCOMPARE(AppOptions::networkAdapterAddress(), QStringLiteral("10.99.0.1"));

        ArtNetComponents restarted(core, &main);
        restarted.start();
        QVERIFY(listed(restarted));
        QCOMPARE(restarted.adaptorWindow()->getNetworkAdapterCbox()->currentText(),
                 QStringLiteral("lo"));
        QCOMPARE(restarted.controller()->currentAdapterName(), QStringLiteral("lo"));
        // A restored adapter is selected without counting as a choice made by the user in this
        // run.
        QVERIFY(!restarted.controller()->adapterChosenByUser());
    }

    void testModePausesTheRenderThread()
    {
        Core core;
        QMainWindow main;
        ArtNetComponents parts(core, &main);
        parts.onTestModeEnabled(true); // no output hold yet: nothing to hold
        parts.onTestModeEnabled(false);

        FrameRendererThread thread(&core);
        ilo::OutputHold hold(&thread, &core.outputGate);
        // The hold must be handed over before the signal is emitted, since test mode pauses the
        // thread through it.
        parts.setOutputHold(&hold);
        thread.start();
        emit parts.deviceManager()->testModeEnabled(true);
        // The thread reaches its pause in its own time, so the state is polled and not read once.
        QTRY_VERIFY(thread.isPaused());
        QVERIFY(hold.holds(ilo::OutputHold::Reason::TestMode));
        emit parts.deviceManager()->testModeEnabled(false);
        QTRY_VERIFY(!thread.isPaused());
        QVERIFY(!hold.isHeld());
        thread.Stop();
        // A QThread must not be destroyed while it runs, so the slot waits up to five seconds for
        // it to end before the locals go.
        QVERIFY(thread.wait(5000));
    }
};

int main(int argc, char *argv[])
{
    // The components bind 0.0.0.0:6454, which would clash with other test programs' Art-Net
    // listeners on loopback addresses.
    privatenetwork::enter();
    // Written out by hand in place of QTEST_MAIN so that the private network is entered before the
    // application object exists.
    QApplication app(argc, argv);
    TestArtNetComponents test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_artnetcomponents.moc"
