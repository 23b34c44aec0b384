#include "artnet/devicetable.h"
#include "artnet/networkadapterexplorer.h"
#include "artnet/portaddress.h"

#include "controllerfixture.h"
#include "core/core.h"
#include "discoverykit.h"
#include "packetlog/packetjournal.h"
#include "privatenetwork.h"
#include "remotenode.h"

#include <QApplication>
#include <QComboBox>
#include <QNetworkInterface>
#include <QPointer>
#include <QReadLocker>
#include <QSignalSpy>
#include <QTimer>
#include <QWidget>
#include <QScopeGuard>

#include <cstring>
#include <QTest>
#include <QMutexLocker>

using namespace discoverykit;

namespace {

bool g_adapters = false; // the test adapters below exist

// "lo" holds 127.0.0.1/8 and 10.99.0.1/24 (broadcast 10.99.0.255); "ilo0" holds 10.77.0.1/24
// and then 10.77.1.1/24.
bool makeTestAdapters()
{
    using privatenetwork::run;
    return run({"ip", "link", "add", "ilo0", "type", "veth", "peer", "name", "ilo1"})
           && run({"ip", "addr", "add", "10.77.0.1/24", "brd", "+", "dev", "ilo0"})
           && run({"ip", "addr", "add", "10.77.1.1/24", "brd", "+", "dev", "ilo0"})
           && run({"ip", "link", "set", "ilo0", "up"}) && run({"ip", "link", "set", "ilo1", "up"});
}

// The tests select by position in this list: index 0 is "lo", index 1 is "ilo0".
const QList<QString> kNames{QStringLiteral("lo"), QStringLiteral("ilo0")};

} // namespace

// Stands in for the adapter window and the device manager: holds an adapter combo and passes
// its index changes on from the window itself, as those windows do.
class StandInWindow : public QWidget
{
    Q_OBJECT
public:
    StandInWindow()
        : combo(new QComboBox(this))
    {
        // Signal to signal: a slot connected to the window sees the window as its sender, not the
        // combo. While the combo's signals are blocked, nothing is passed on either.
        connect(combo, &QComboBox::currentIndexChanged, this,
                &StandInWindow::adapterSelectionChanged);
    }
    // A child of the window, which deletes it; pointers to it end with the window.
    QComboBox *const combo;
signals:
    void adapterSelectionChanged(int index);
};

class TestArtNetAdapters : public ControllerFixture
{
    Q_OBJECT

    // Stand-ins for the adapter window and the device manager, each holding its combo.
    std::unique_ptr<StandInWindow> adapterWindow;
    std::unique_ptr<StandInWindow> deviceManager;
    // Borrowed from the two windows, so valid only between init() and cleanup().
    QComboBox *windowCombo = nullptr;
    QComboBox *managerCombo = nullptr;

    struct AdapterState {
        QString address;
        QString broadcast;
        int prefix;
    };
    AdapterState adapterState() const
    {
        // One read lock covers all three values, so they belong to the same adapter change; the
        // copies are made before the lock is released.
        const QReadLocker lock(&core->deviceLivenessLock);
        return {core->adapterAddress.toString(), core->adapterBroadcast.toString(),
                core->adapterPrefixLength};
    }
    void addNode()
    {
        Core::ArtPollReplyPackage node;
        node.reply.setIpAddress(QHostAddress("10.77.0.9").toIPv4Address());
        core->artPollReplies.assign(core->artPollReplies.entries() + QList<Core::ArtPollReplyPackage>{node});
    }
private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips every test of the class, so none has to check for the
        // adapters itself.
        if (!g_adapters)
            QSKIP("needs a network namespace of its own to create test adapters");
    }
    // Runs before each test function and before each data row, so no adapter choice carries over
    // from one row to the next.
    void init()
    {
        setUpController();
        adapterWindow = std::make_unique<StandInWindow>();
        deviceManager = std::make_unique<StandInWindow>();
        windowCombo = adapterWindow->combo;
        managerCombo = deviceManager->combo;
        controller->setAdapterCombos(windowCombo, managerCombo);
        // Both windows lead to the same slot, so a choice in either takes the same path through
        // the controller.
        for (StandInWindow *window : {adapterWindow.get(), deviceManager.get()})
            connect(window, &StandInWindow::adapterSelectionChanged, controller.get(),
                    &ArtNetController::onAdapterChanged);
        controller->initialArtNetProtocol();
        // With the timer stopped, the polls in the journal come from what a test does and not from
        // the passing of time. Clearing the recorder then drops whatever the start-up itself
        // logged.
        controller->artPollTimer()->stop();
        recorder->clear();
    }
    void cleanup()
    {
        // The controller holds pointers to both combos, so it goes before the windows that own
        // them. The reset of the controller in tearDownController() then finds it already null and
        // does nothing.
        controller.reset();
        adapterWindow.reset();
        deviceManager.reset();
        tearDownController();
    }

    // The first list fills both combos without their signals and applies the default adapter
    // as a restore: with no targets configured, the first adapter that is up, not a loopback
    // and has an IPv4 network ("ilo0").
    void listingFillsBothCombosQuietlyAndAppliesTheDefault()
    {
        // The spies watch the combos themselves, so even one index change sent while the lists are
        // filled would be counted.
        QSignalSpy windowSpy(windowCombo, &QComboBox::currentIndexChanged);
        QSignalSpy managerSpy(managerCombo, &QComboBox::currentIndexChanged);
        controller->startAdapterListing();
        const QList<QString> expected = NetworkAdapterExplorer::adapterNames();
        QVERIFY(expected.contains(QStringLiteral("ilo0")));
        QVERIFY(expected.contains(QStringLiteral("lo")));
        // The listing delivers its result later, through the event loop, so both the filled combo
        // and the end of the explorer are waited for before the items are compared.
        QTRY_COMPARE(windowCombo->count(), expected.size());
        QTRY_VERIFY(controller->adapterExplorer()->isFinished());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(windowCombo->itemText(i), expected.at(i));
            QCOMPARE(managerCombo->itemText(i), expected.at(i));
        }
        QCOMPARE(windowSpy.count(), 0);
        QCOMPARE(managerSpy.count(), 0);
        QCOMPARE(windowCombo->currentText(), QStringLiteral("ilo0"));
        QCOMPARE(managerCombo->currentText(), QStringLiteral("ilo0"));
        QCOMPARE(controller->currentAdapterName(), QStringLiteral("ilo0"));
        QCOMPARE(adapterState().address, QStringLiteral("10.77.0.1"));
        QCOMPARE(adapterState().prefix, 24);
        QVERIFY(!controller->adapterChosenByUser());
        QCOMPARE(core->artnetSocket->state(), QAbstractSocket::BoundState);
        QCOMPARE(pollTargets(), (QStringList{"10.77.0.255", "255.255.255.255"}));

        recorder->clear();
        controller->onRefreshClicked(); // lists again: the same adapter, nothing rebound
        QTRY_VERIFY(controller->adapterExplorer()->isFinished());
        QCOMPARE(windowCombo->count(), expected.size());
        QVERIFY(pollTargets().isEmpty());
    }

    // The adapter whose network holds the configured targets comes first; a remembered
    // operator's choice comes before both, found by name, else by its address, and falls back
    // when it is gone.
    void defaultAdapterFollowsTargetsAndTheRememberedChoice_data()
    {
        QTest::addColumn<QString>("corvaneTarget"); // "" for none
        QTest::addColumn<QString>("manualDevice");  // "" for none
        QTest::addColumn<QString>("rememberedName");
        QTest::addColumn<QString>("rememberedAddress");
        QTest::addColumn<QString>("applied");
        QTest::newRow("no targets") << "" << "" << "" << "" << "ilo0";
        QTest::newRow("Corvane on the loopback adapter's network")
            << "10.99.0.7" << "" << "" << "" << "lo";
        QTest::newRow("manual device on the loopback adapter's network")
            << "" << "10.99.0.8" << "" << "" << "lo";
        QTest::newRow("Corvane on the second network of ilo0")
            << "10.77.1.20" << "" << "" << "" << "ilo0";
        QTest::newRow("broadcast target holds nothing")
            << "255.255.255.255" << "" << "" << "" << "ilo0";
        QTest::newRow("remembered by name") << "10.77.0.5" << "" << "lo" << "10.99.0.1" << "lo";
        QTest::newRow("remembered, renamed: by address")
            << "" << "" << "eth7" << "10.99.0.1" << "lo";
        QTest::newRow("remembered adapter gone: targets decide")
            << "10.99.0.9" << "" << "eth7" << "192.168.4.4" << "lo";
        QTest::newRow("remembered adapter gone: first adapter up")
            << "" << "" << "eth7" << "192.168.4.4" << "ilo0";
    }
    void defaultAdapterFollowsTargetsAndTheRememberedChoice()
    {
        QFETCH(QString, corvaneTarget);
        QFETCH(QString, manualDevice);
        QFETCH(QString, rememberedName);
        QFETCH(QString, rememberedAddress);
        QFETCH(QString, applied);
        if (!corvaneTarget.isEmpty()) {
            Core::Group group;
            auto corvane = std::make_unique<Core::Corvane>();
            // Targets are kept as integers here, while a manual device below keeps its IP as text;
            // the controller has to consider both.
            corvane->targetIP = Core::QStringIPtoInt(corvaneTarget);
            group.corvanes.push_back(std::move(corvane));
            core->groups.append(group);
        }
        if (!manualDevice.isEmpty()) {
            Core::DeviceManagerEntry device;
            device.isAddedDev = true;
            device.ip = manualDevice;
            const QMutexLocker lock(&core->deviceTableMutex);
            core->devices.append(device);
        }
        // Must come before the list: the default is chosen while onAdaptersUpdated() runs.
        controller->setRememberedAdapter({rememberedName, rememberedAddress});
        QSignalSpy chosen(controller.get(), &ArtNetController::adapterChosenByOperator);
        // "ilo1" stands before "ilo0" and is up, but it was given no IPv4 address, so the rule for
        // the first adapter has to pass over it.
        controller->onAdaptersUpdated({QStringLiteral("lo"), QStringLiteral("ilo1"),
                                       QStringLiteral("ilo0")});
        QCOMPARE(controller->currentAdapterName(), applied);
        QCOMPARE(windowCombo->currentText(), applied);
        QCOMPARE(managerCombo->currentText(), applied);
        QVERIFY(!controller->adapterChosenByUser());
        QCOMPARE(chosen.count(), 0); // a default is not the operator's choice
    }

    // The operator's choice is handed out to be kept, with the adapter's address; a later list
    // keeps it, and a restart that remembers it takes it again.
    void operatorChoiceIsHandedOutAndTakenAgain()
    {
        QSignalSpy chosen(controller.get(), &ArtNetController::adapterChosenByOperator);
        controller->onAdaptersUpdated(kNames);
        QCOMPARE(controller->currentAdapterName(), QStringLiteral("ilo0"));
        // The index really changes, from 1 to 0, so the combo sends its signal and the controller
        // takes it as the operator's doing.
        managerCombo->setCurrentIndex(0); // "lo"
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().at(0).toString(), QStringLiteral("lo"));
        QCOMPARE(chosen.first().at(1).toString(), QStringLiteral("10.99.0.1"));
        QCOMPARE(controller->rememberedAdapter().name, QStringLiteral("lo"));
        // The order is reversed, so "lo" moves from index 0 to 1; the choice is kept by name, not
        // by position.
        controller->onAdaptersUpdated({QStringLiteral("ilo0"), QStringLiteral("lo")});
        QCOMPARE(controller->currentAdapterName(), QStringLiteral("lo"));

        // The next run.
        const ilo::RememberedAdapter kept = controller->rememberedAdapter();
        // What was remembered has been copied out, because the old controller goes before the new
        // one is built on the same Core. The connections from the windows went with the old
        // controller and are not made again, so the new one acts only on the direct calls below.
        controller.reset();
        controller = std::make_unique<ArtNetController>(*core);
        controller->setAdapterCombos(windowCombo, managerCombo);
        controller->setRememberedAdapter(kept);
        controller->onAdaptersUpdated(kNames);
        QCOMPARE(controller->currentAdapterName(), QStringLiteral("lo"));
        QCOMPARE(adapterState().address, QStringLiteral("10.99.0.1"));
        // A remembered choice that is taken again counts as a restore, not as a fresh choice by
        // the operator.
        QVERIFY(!controller->adapterChosenByUser());
    }

    void choiceAppliesAdapterAndMirrors_data()
    {
        QTest::addColumn<bool>("fromDeviceManager");
        QTest::newRow("device manager") << true;
        QTest::newRow("adapter window") << false;
    }
    void choiceAppliesAdapterAndMirrors()
    {
        QFETCH(bool, fromDeviceManager);
        // Starts on "lo", so that index 1 is a real change in both rows; without a pending name
        // the default would already be "ilo0".
        controller->setPendingAdapterName(QStringLiteral("lo"));
        controller->onAdaptersUpdated(kNames);
        recorder->clear();
        // Assigned in place: the controller keeps its pointer to the same object, and only the
        // count of scans starts at 0 again.
        scanTarget = FakeScanTarget();
        addNode();
        core->artnetEnabled = true;
        // Turns null when the socket is deleted, which shows below that the old socket was
        // destroyed and not just bound again.
        QPointer<QUdpSocket> oldSocket = core->artnetSocket;

        (fromDeviceManager ? managerCombo : windowCombo)->setCurrentIndex(1);

        QCOMPARE(windowCombo->currentIndex(), 1);
        QCOMPARE(managerCombo->currentIndex(), 1);
        const AdapterState state = adapterState();
        QCOMPARE(state.address, QStringLiteral("10.77.0.1")); // the first IPv4 entry only
        QCOMPARE(state.broadcast, QStringLiteral("10.77.0.255"));
        QCOMPARE(state.prefix, 24);
        QCOMPARE(controller->adapterIpText(), QStringLiteral("10.77.0.1"));
        QCOMPARE(controller->currentAdapterName(), QStringLiteral("ilo0"));
        QVERIFY(controller->adapterChosenByUser());
        QVERIFY(oldSocket.isNull());
        QCOMPARE(core->artnetSocket->state(), QAbstractSocket::BoundState);
        // The polls leave from the adapter's own address, not from the wildcard address.
        QCOMPARE(controller->pollSenderSocket()->localAddress(), QHostAddress("10.77.0.1"));
        // The node added above was found through the old adapter, so it must not outlast the
        // change.
        QVERIFY(core->artPollReplies.isEmpty());
        QCOMPARE(scanTarget.scans, 1);
        // Changing the adapter must not switch a running output off.
        QVERIFY(core->artnetEnabled);
        // One rebind, one immediate poll, then the usual interval.
        QCOMPARE(pollTargets(), (QStringList{"10.77.0.255", "255.255.255.255"}));
        QCOMPARE(controller->artPollTimer()->interval(), 1000);
    }

    void reselectingTheBoundAdapterDoesNothing()
    {
        controller->onAdaptersUpdated(kNames);
        managerCombo->setCurrentIndex(1);
        addNode();
        recorder->clear();
        QUdpSocket *socket = core->artnetSocket;

        // Called directly because a combo sends no signal when its index stays the same.
        controller->onAdapterChanged(1);
        QCOMPARE(core->artnetSocket, socket);
        QVERIFY(pollTargets().isEmpty());
        // The node is still listed; binding again would have emptied the list.
        QCOMPARE(core->artPollReplies.size(), 1);
    }

    void negativeIndexIsIgnored()
    {
        controller->onAdaptersUpdated(kNames);
        QUdpSocket *socket = core->artnetSocket;
        // -1 is the index a QComboBox reports when it has no current item, for example after being
        // cleared.
        controller->onAdapterChanged(-1);
        QCOMPARE(core->artnetSocket, socket);
        QVERIFY(!controller->adapterChosenByUser());
    }

    void loopbackAddressesAreSkipped()
    {
        controller->onAdaptersUpdated(kNames);
        managerCombo->setCurrentIndex(1);
        windowCombo->setCurrentIndex(0); // "lo": 127.0.0.1 first, then 10.99.0.1/24
        const AdapterState state = adapterState();
        // The address is passed over, not the adapter: "lo" stays usable through its second entry.
        QCOMPARE(state.address, QStringLiteral("10.99.0.1"));
        QCOMPARE(state.broadcast, QStringLiteral("10.99.0.255"));
        QCOMPARE(state.prefix, 24);
        QCOMPARE(managerCombo->currentIndex(), 0);
    }

    void vanishedAdapterFallsBackToDefaults()
    {
        // "gone0" is in the list but not on the system, as when an adapter is pulled between the
        // listing and the choice.
        controller->onAdaptersUpdated({QStringLiteral("lo"), QStringLiteral("gone0")});
        controller->onAdapterChanged(0);
        // Confirms a real adapter was applied first, so the -1 below is a change and not a
        // starting value.
        QCOMPARE(adapterState().prefix, 24);
        recorder->clear();
        windowCombo->setCurrentIndex(1);
        const AdapterState state = adapterState();
        QCOMPARE(state.address, QStringLiteral("0.0.0.0"));
        QCOMPARE(state.broadcast, QStringLiteral("255.255.255.255"));
        QCOMPARE(state.prefix, -1);
        QCOMPARE(controller->adapterIpText(), QStringLiteral("0.0.0.0"));
        QCOMPARE(pollTargets(), QStringList{"255.255.255.255"});
        QCOMPARE(core->artnetSocket->state(), QAbstractSocket::BoundState);
    }

    void pendingAdapterIsRestored_data()
    {
        QTest::addColumn<QString>("pending");
        QTest::addColumn<QString>("applied");
        QTest::newRow("second in the list") << "ilo0" << "ilo0";
        // The telling row: without a pending name the default would be "ilo0".
        QTest::newRow("first in the list") << "lo" << "lo";
        // Not listed: aMissingPendingAdapterStaysChosen.
    }
    void pendingAdapterIsRestored()
    {
        QFETCH(QString, pending);
        QFETCH(QString, applied);
        controller->setPendingAdapterName(pending);
        controller->onAdaptersUpdated(kNames);

        QCOMPARE(controller->currentAdapterName(), applied);
        QVERIFY(!controller->adapterChosenByUser());
        QCOMPARE(windowCombo->currentIndex(), managerCombo->currentIndex());
        QCOMPARE(windowCombo->currentText(), applied);
        // Two polls make one round, so the restored adapter was bound once, with no default bound
        // before it.
        QCOMPARE(pollTargets().size(), 2);

        recorder->clear();
        controller->onAdaptersUpdated(kNames); // the same list again: nothing to do
        QVERIFY(pollTargets().isEmpty());
    }

    // The project's adapter is not listed: it stays chosen (listed as missing, what a save
    // keeps), the output waits for it with its sockets bound for no adapter, and nothing is
    // bound again while it stays missing; the first list that shows it applies it.
    void aMissingPendingAdapterStaysChosen()
    {
        controller->setPendingAdapterName(QStringLiteral("ilo0"));
        controller->onAdaptersUpdated({QStringLiteral("lo")});
        QCOMPARE(controller->currentAdapterName(), QStringLiteral("ilo0"));
        QCOMPARE(controller->chosenAdapterName(), QStringLiteral("ilo0"));
        QCOMPARE(controller->missingAdapterName(), QStringLiteral("ilo0"));
        QVERIFY(!controller->adapterChosenByUser());
        // One listed adapter plus the entry added for the missing one, which comes last and is
        // selected.
        QCOMPARE(windowCombo->count(), 2);
        QCOMPARE(windowCombo->currentIndex(), 1);
        QCOMPARE(managerCombo->currentIndex(), 1);
        // The text shown carries a suffix, so the plain name has to be read through
        // adapterNameAt(); comparing the text with an adapter name would fail for this entry.
        QCOMPARE(ArtNetController::adapterNameAt(windowCombo, 1), QStringLiteral("ilo0"));
        QCOMPARE(windowCombo->currentText(), QStringLiteral("ilo0 (not present)"));
        QCOMPARE(core->networkWatch.report(0).missingAdapter, QStringLiteral("ilo0"));
        QCOMPARE(adapterState().address, QStringLiteral("0.0.0.0"));
        // The sockets are bound although there is no adapter address, so they exist while the
        // output waits.
        QCOMPARE(core->artnetSocket->state(), QAbstractSocket::BoundState);

        recorder->clear();
        controller->onAdaptersUpdated({QStringLiteral("lo")}); // still missing: nothing to do
        QVERIFY(pollTargets().isEmpty());
        QCOMPARE(controller->currentAdapterName(), QStringLiteral("ilo0"));

        controller->onAdaptersUpdated(kNames); // there: taken
        QCOMPARE(controller->currentAdapterName(), QStringLiteral("ilo0"));
        QVERIFY(controller->missingAdapterName().isEmpty());
        QVERIFY(core->networkWatch.report(0).missingAdapter.isEmpty());
        // Still two: the entry for the missing adapter gave way to the real one and did not stay
        // beside it.
        QCOMPARE(windowCombo->count(), 2);
        QCOMPARE(windowCombo->currentText(), QStringLiteral("ilo0"));
        QCOMPARE(adapterState().address, QStringLiteral("10.77.0.1"));
        QCOMPARE(pollTargets(), (QStringList{"10.77.0.255", "255.255.255.255"}));
    }

    void operatorChoiceOutlastsThePendingName()
    {
        controller->setPendingAdapterName(QStringLiteral("ilo0"));
        controller->onAdaptersUpdated(kNames);
        windowCombo->setCurrentIndex(0); // the operator picks "lo"
        QVERIFY(controller->adapterChosenByUser());
        recorder->clear();

        // A new list (other order) refills the combos; they show the bound adapter again.
        controller->onAdaptersUpdated({QStringLiteral("ilo0"), QStringLiteral("lo")});
        QCOMPARE(windowCombo->currentText(), QStringLiteral("lo"));
        QCOMPARE(managerCombo->currentText(), QStringLiteral("lo"));
        QCOMPARE(controller->currentAdapterName(), QStringLiteral("lo"));
        // The selected index went from 0 to 1 with the new order, yet nothing was polled, so
        // refilling the combos was not taken for a choice.
        QVERIFY(pollTargets().isEmpty());

        controller->setPendingAdapterName(QStringLiteral("ilo0")); // a project restore
        // The pending name takes back the operator's choice at once, while the adapter itself
        // changes only with the next list.
        QVERIFY(!controller->adapterChosenByUser());
        controller->onAdaptersUpdated({QStringLiteral("ilo0"), QStringLiteral("lo")});
        QCOMPARE(controller->currentAdapterName(), QStringLiteral("ilo0"));
    }

    void nodeOnAnotherHostAnswersTheAdapterBroadcast()
    {
        // The node is this same program started again; main() recognises the argument and runs the
        // node's loop instead of the tests.
        const QByteArray program = QCoreApplication::applicationFilePath().toLocal8Bit();
        const pid_t node = remotenode::start(program.constData());
        if (node == 0)
            QSKIP("could not start a node in a namespace of its own");
        // A failed check returns from the test early, and the guard still ends the node's process
        // and removes "ilo-va".
        const auto stopNode = qScopeGuard([node] { remotenode::stop(node); });

        controller->setPendingAdapterName(QStringLiteral("ilo-va"));
        // "ilo-va" exists only once the node was started, so the list is handed over after that.
        controller->onAdaptersUpdated({QStringLiteral("lo"), QStringLiteral("ilo-va")});
        QCOMPARE(adapterState().broadcast, QStringLiteral("10.88.0.255"));

        // Ticks go out until the far end is up and answers the directed broadcast.
        const auto found = [this] {
            return std::any_of(core->artPollReplies.cbegin(), core->artPollReplies.cend(),
                               [](const Core::ArtPollReplyPackage &p) {
                                   return p.reply.ipText() == QLatin1String("10.88.0.2");
                               });
        };
        // The comma expression sends a poll on each try and then looks for the node; the event
        // loop runs between the tries, so replies can come in. Sending once would not do, since a
        // poll that leaves before the far end listens is lost and the timer is stopped.
        QTRY_VERIFY_WITH_TIMEOUT((controller->sendArtNetPoll(), found()), 15000);
        // Several polls may have been answered by now; the replies of one node share a record.
        QCOMPARE(core->artPollReplies.size(), 1);
        QCOMPARE(core->artPollReplies.first().reply.shortName(), QStringLiteral("Remote"));
        QVERIFY(core->isDeviceOnline(QStringLiteral("10.88.0.2")));

        // The next tick also reaches it by unicast; its answers keep it a single record.
        recorder->clear();
        controller->sendArtNetPoll();
        QVERIFY(pollTargets().contains(QStringLiteral("10.88.0.2")));
        // Waits until the newest record is an incoming one, so an answer has arrived before the
        // records are counted again.
        QTRY_VERIFY(!recorder->records().isEmpty()
                    && recorder->records().last().direction == PacketLog::Direction::In);
        QCOMPARE(core->artPollReplies.size(), 1);
    }

    // A node on any IPv4 network of the chosen adapter is listed, whichever of the adapter's
    // entries the program took for its own address; a node on another adapter's network is not.
    // The rows come from the adapter's own address list.
    void nodesOnEveryNetworkOfTheAdapterAreListed_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<bool>("listed");
        const QNetworkInterface lo = QNetworkInterface::interfaceFromName(QStringLiteral("lo"));
        for (const QNetworkAddressEntry &entry : lo.addressEntries()) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            // Prefix 0 is handled apart because shifting a 32-bit value by 32 is undefined. For
            // /24 the shift is 8 and the mask 255.255.255.0.
            const quint32 mask = entry.prefixLength() == 0
                                     ? 0u
                                     : ~quint32(0) << (32 - entry.prefixLength());
            const QString node = QHostAddress((entry.ip().toIPv4Address() & mask) | 33).toString();
            QTest::newRow(qPrintable(entry.ip().toString())) << node << true;
        }
        // This is the address of "ilo0" itself, so the fake node can bind it on this host although
        // "lo" is the chosen adapter.
        QTest::newRow("another adapter's network") << "10.77.0.1" << false;
    }
    void nodesOnEveryNetworkOfTheAdapterAreListed()
    {
        QFETCH(QString, node);
        QFETCH(bool, listed);
        controller->setPendingAdapterName(QStringLiteral("lo"));
        controller->onAdaptersUpdated(kNames);
        QCOMPARE(controller->currentAdapterName(), QStringLiteral("lo"));
        QCOMPARE(adapterState().address, QStringLiteral("10.99.0.1"));

        FakeNode fake(node);
        QVERIFY(fake.isBound());
        // An Art-Net 4 node with two bound devices answers once for each, same universe.
        for (quint8 bind : {1, 2}) {
            ReplyFields fields;
            fields.reportedIp = node;
            fields.bindIndex = bind;
            fields.shortName = "Local";
            fake.reply(fields, QHostAddress(node).isLoopback() ? kProgramLoopback : kProgram);
        }
        // A node that every adapter accepts marks the end of what was sent.
        FakeNode marker(QStringLiteral("10.99.0.200"));
        // Sent last, so once it is listed the earlier replies have been dealt with. Without it, an
        // unlisted node could just be one whose reply had not been read yet.
        marker.reply(ReplyFields{});
        QTRY_VERIFY(std::any_of(core->artPollReplies.cbegin(), core->artPollReplies.cend(),
                                [](const Core::ArtPollReplyPackage &p) {
                                    return p.reply.ipText() == QLatin1String("10.99.0.200");
                                }));

        QStringList bindIndexes;
        for (const Core::DeviceManagerEntry &row : ilo::deviceRowsFromReplies(core->artPollReplies.entries())) {
            if (row.ip == node)
                bindIndexes.append(ilo::hexListText(row.bindIndex));
        }
        // Two rows in order of arrival show that the bind index keeps devices with the same IP
        // apart; merging them by IP would leave one.
        QCOMPARE(bindIndexes, listed ? (QStringList{"0X01", "0X02"}) : QStringList());
        QCOMPARE(core->isAddressOnSelectedSubnet(QHostAddress(node)), listed);
    }

    void emptyListEmptiesTheCombosOnly()
    {
        controller->onAdaptersUpdated(kNames);
        // The binding to "ilo0" must outlast the empty list, so a listing that finds nothing does
        // not cut a running output.
        windowCombo->setCurrentIndex(1);
        QUdpSocket *socket = core->artnetSocket;
        recorder->clear();
        controller->onAdaptersUpdated({});
        QCOMPARE(windowCombo->count(), 0);
        QCOMPARE(managerCombo->count(), 0);
        QCOMPARE(core->artnetSocket, socket);
        QCOMPARE(adapterState().address, QStringLiteral("10.77.0.1"));
        QVERIFY(pollTargets().isEmpty());
    }

};

int main(int argc, char **argv)
{
    // Comes before all else: the node already runs in a namespace of its own and must neither
    // enter another nor create the test adapters.
    if (argc > 1 && std::strcmp(argv[1], remotenode::kArgument) == 0)
        return remotenode::run();
    // A socket belongs to the network namespace it was created in, so the namespace is entered
    // before QApplication and the tests create any. If entering fails, && keeps makeTestAdapters()
    // from adding adapters to the host's own network.
    g_adapters = privatenetwork::enter() && makeTestAdapters();
    QApplication app(argc, argv);
    TestArtNetAdapters test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_artnetadapters.moc"
