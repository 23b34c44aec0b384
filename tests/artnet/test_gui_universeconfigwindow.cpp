/*
 * These tests drive a real UniverseConfigWindow through its child widgets and check three things
 * together: the Corvane in the Core model, what the boxes show, and which signals the window
 * sends. Before each test, init() builds a fresh Core with the same two groups, opens the window
 * on it and adds two device addresses to the target combo. A test then loads one Corvane with
 * SetParams or several with SetMultiIpParams, attaches its signal spies, and edits. Message boxes
 * go to a scripted seam, so a test can read them instead of being held up by a dialog.
 */
#include "artnet/universeconfigwindow.h"
#include "core/core.h"
#include "namedchild.h"
#include "platform/scripteddialogseam.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

// The three addresses stand for the three ways a target maps to the combo: broadcast is entry 0,
// kDevice is among the entries init() adds, and kUnlisted matches no entry, so it is shown as a
// typed address under entry 1.
const QList<int> kBroadcast{255, 255, 255, 255};
const QList<int> kDevice{10, 0, 0, 20};
const QList<int> kUnlisted{192, 168, 5, 5};

// PortNo is derived from the same three parts, so a Corvane starts out consistent: Net 1, SubNet
// 2, Universe 3 gives 256 + 32 + 3 = 291. Tests that need a mismatch must set PortNo afterwards.
// The parts are narrowed without a range check, so pass values that fit.
std::unique_ptr<ilo::Corvane> corvane(const QString &name, QList<int> target, int net, int subNet,
                                      int universe)
{
    auto c = std::make_unique<ilo::Corvane>();
    c->name = name;
    c->targetIP = std::move(target);
    c->Net = quint8(net);
    c->subNet = quint8(subNet);
    c->universe = quint16(universe);
    c->PortNo = net * 256 + subNet * 16 + universe;
    return c;
}

// Two groups: "Stage" with three Corvanes (broadcast, a listed device, an unlisted address) and
// "Bar" with an empty slot and one broadcast Corvane.
void fillPatch(Core &core)
{
    ilo::Group stage;
    stage.name = "Stage";
    stage.corvanes.push_back(corvane("Front", kBroadcast, 1, 2, 3));
    stage.corvanes.push_back(corvane("Side", kDevice, 0, 0, 5));
    stage.corvanes.push_back(corvane("Back", kUnlisted, 2, 0, 0));
    ilo::Group bar;
    bar.name = "Bar";
    // The null slot comes first on purpose: the Bar Corvane that tests can edit is therefore at
    // index 1, and (1, 0) serves as the pair that names a slot without a Corvane.
    bar.corvanes.push_back(nullptr);
    bar.corvanes.push_back(corvane("Counter", kBroadcast, 0, 1, 0));
    core.groups.append(std::move(stage));
    core.groups.append(std::move(bar));
}

// Dereferences the slot without a null check, so it must not be called for (1, 0). Tests read
// through it after each edit instead of keeping a copy, which would miss the change.
const ilo::Corvane &at(const Core &core, int group, int index)
{
    return *core.groups.at(group).corvanes.at(std::size_t(index));
}

} // namespace

class TestUniverseConfigWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<Core> core;
    std::unique_ptr<UniverseConfigWindow> window;
    // Borrowed pointer to the seam that seamScope owns after init() has moved it there. It dangles
    // once cleanup() resets the scope, until the next init() replaces it.
    ilo::ScriptedDialogSeam *seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> seamScope;

    // Finds a widget by object name, so renaming a widget in the form breaks these tests at run
    // time, not when they are compiled.
    template <typename T>
    T *child(const char *name)
    {
        return testutil::namedChild<T>(*window, name);
    }
    QComboBox *combo() { return child<QComboBox>("cbox_TargetIP"); }
    QLineEdit *ipField() { return child<QLineEdit>("txt_IP"); }
    QSpinBox *portBox() { return child<QSpinBox>("sBox_PortNo"); }
    QSpinBox *netBox() { return child<QSpinBox>("sBox_Net"); }
    QSpinBox *subNetBox() { return child<QSpinBox>("sBox_SubNet"); }
    QSpinBox *universeBox() { return child<QSpinBox>("sBox_Universe"); }

    // Types key by key, as a user would, so the window reacts to every intermediate text and not
    // just to the final one. The field must be editable first: a read-only line edit ignores these
    // keys, which is why callers load the unlisted address beforehand.
    void typeAddress(const QString &text)
    {
        QLineEdit *field = ipField();
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

private slots:
    void init()
    {
        // The seam is installed before the window exists, so a message raised during construction
        // or loading would already be captured. The raw pointer has to be taken before the move
        // empties the unique_ptr.
        auto scripted = std::make_unique<ilo::ScriptedDialogSeam>();
        seam = scripted.get();
        seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(scripted));
        core = std::make_unique<Core>();
        fillPatch(*core);
        // The window is handed a plain pointer to the Core and does not own it, so the patch is
        // filled first and the Core must stay alive as long as the window does.
        window = std::make_unique<UniverseConfigWindow>(core.get());
        // The device entries as the main window's target list refresh adds them.
        combo()->addItems({"10.0.0.20", "10.0.0.21"});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        // The window goes first because it works on the Core, and the seam scope goes last so that
        // it is still in place while both are destroyed.
        window.reset();
        core.reset();
        seamScope.reset();
    }

    void formAtStart()
    {
        QCOMPARE(window->size(), QSize(231, 202));
        QCOMPARE(window->windowTitle(), QStringLiteral("UniverseConfigWindow"));
        // The port maximum agrees with the maxima of the three part boxes: 127 * 256 + 15 * 16 +
        // 15 = 32767.
        QCOMPARE(portBox()->maximum(), 32767);
        QCOMPARE(netBox()->maximum(), 127);
        QCOMPARE(subNetBox()->maximum(), 15);
        QCOMPARE(universeBox()->maximum(), 15);
        QVERIFY(child<QRadioButton>("rd_byPortNumber")->isChecked());
        QVERIFY(portBox()->isEnabled());
        QVERIFY(!netBox()->isEnabled());
        QVERIFY(netBox()->isVisible());
        QVERIFY(ipField()->isReadOnly());
        QCOMPARE(window->getTargetIPCbox(), combo());
    }

    void loadingShowsTheCorvane_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("readOnly");
        // Entries count from the fixed ones: 0 is broadcast, 1 is the typed address, 2 is the
        // separator, and the devices from init() follow as 3 and 4. Only entry 1 leaves the
        // address field editable.
        QTest::newRow("broadcast") << 0 << 0 << "255.255.255.255" << true;
        QTest::newRow("device entry") << 1 << 3 << "10.0.0.20" << true;
        QTest::newRow("typed address") << 2 << 1 << "192.168.5.5" << false;
    }
    void loadingShowsTheCorvane()
    {
        QFETCH(int, index);
        QFETCH(int, entry);
        QFETCH(QString, address);
        QFETCH(bool, readOnly);
        // Both spies are attached before SetParams, because the point is that loading fills the
        // widgets without reporting an edit.
        QSignalSpy settings(window.get(), &UniverseConfigWindow::settingsChanged);
        QSignalSpy targets(window.get(), &UniverseConfigWindow::TargetIPChanged);
        window->SetParams(0, -1, index);
        const ilo::Corvane &c = at(*core, 0, index);
        QCOMPARE(child<QLineEdit>("txt_CorvaneName")->text(), c.name);
        QCOMPARE(netBox()->value(), int(c.Net));
        QCOMPARE(subNetBox()->value(), int(c.subNet));
        QCOMPARE(universeBox()->value(), int(c.universe));
        QCOMPARE(portBox()->value(), c.PortNo);
        QCOMPARE(combo()->currentIndex(), entry);
        QCOMPARE(ipField()->text(), address);
        QCOMPARE(ipField()->isReadOnly(), readOnly);
        QCOMPARE(settings.count(), 0);
        QCOMPARE(targets.count(), 0);
        // Loading must leave both widgets able to signal; if either stayed blocked, the user's
        // next edit would be lost without any visible sign.
        QVERIFY(!combo()->signalsBlocked());
        QVERIFY(!ipField()->signalsBlocked());
    }

    void loadingRepairsAStalePortNumber()
    {
        core->groups.first().corvanes.at(0)->PortNo = 7; // out of step with Net 1, SubNet 2, Universe 3
        // The second Corvane puts port 5 into the box, so the 291 expected below can only come
        // from the load that follows.
        window->SetParams(0, -1, 1);                       // other values in the boxes first
        window->SetParams(0, -1, 0);
        QCOMPARE(at(*core, 0, 0).PortNo, 291);
        QCOMPARE(portBox()->value(), 291);
    }

    void portNumberSplits_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("net");
        QTest::addColumn<int>("subNet");
        QTest::addColumn<int>("universe");
        QTest::newRow("zero") << 0 << 0 << 0 << 0;
        QTest::newRow("highest") << 32767 << 127 << 15 << 15;
        // 4660 is 18 * 256 + 3 * 16 + 4, which gives three different parts and so shows up any two
        // that were swapped.
        QTest::newRow("0x1234") << 4660 << 18 << 3 << 4;
    }
    void portNumberSplits()
    {
        QFETCH(int, port);
        QFETCH(int, net);
        QFETCH(int, subNet);
        QFETCH(int, universe);
        // The middle argument has no counterpart in the patch; the window just hands it back in
        // its signals, which is why 4 turns up in the expected arguments below.
        window->SetParams(1, 4, 1);
        portBox()->setValue(7); // start away from every row's value
        // The spies come after the priming value of 7, so the counts below cover a single edit. A
        // spin box does not signal when it is set to the value it already has, hence the priming.
        QSignalSpy settings(window.get(), &UniverseConfigWindow::settingsChanged);
        QSignalSpy names(window.get(), &UniverseConfigWindow::UniverseNameChanged);
        portBox()->setValue(port);
        const ilo::Corvane &c = at(*core, 1, 1);
        QCOMPARE(int(c.Net), net);
        QCOMPARE(int(c.subNet), subNet);
        QCOMPARE(int(c.universe), universe);
        QCOMPARE(c.PortNo, port);
        // The disabled boxes follow the port box.
        QVERIFY(!netBox()->isEnabled());
        QCOMPARE(netBox()->value(), net);
        QCOMPARE(subNetBox()->value(), subNet);
        QCOMPARE(universeBox()->value(), universe);
        // One edit of the port box also rewrites three other boxes, yet it must be reported once;
        // a higher count would mean that the follow-up changes ran their own slots.
        QCOMPARE(settings.count(), 1);
        QCOMPARE(names.count(), 1);
        QCOMPARE(names.first(), (QList<QVariant>{1, 4, 1}));
    }

    void universeBoxMovesThePortNumber()
    {
        window->SetParams(0, -1, 0); // Net 1, SubNet 2, Universe 3
        QTest::mouseClick(child<QRadioButton>("rd_byUniverseNumber"), Qt::LeftButton);
        QVERIFY(universeBox()->isEnabled());
        QVERIFY(!portBox()->isEnabled());
        QSignalSpy settings(window.get(), &UniverseConfigWindow::settingsChanged);
        universeBox()->setValue(4);
        // Net 1 and SubNet 2 stay as loaded, so the new number is 256 + 32 + 4 = 292.
        QCOMPARE(at(*core, 0, 0).PortNo, 292);
        QCOMPARE(portBox()->value(), 292);
        QCOMPARE(int(at(*core, 0, 0).Net), 1);
        QCOMPARE(settings.count(), 1); // the port slot did not run again

        // Each box change recomputes the number from all three parts: Net 127 gives 32512 + 32 + 4
        // = 32548, then SubNet 15 gives 32512 + 240 + 4 = 32756.
        netBox()->setValue(127);
        subNetBox()->setValue(15);
        QCOMPARE(at(*core, 0, 0).PortNo, 127 * 256 + 15 * 16 + 4);
        QCOMPARE(portBox()->value(), at(*core, 0, 0).PortNo);
    }

    void nameIsStoredAsTyped()
    {
        window->SetParams(0, 2, 1);
        QSignalSpy names(window.get(), &UniverseConfigWindow::UniverseNameChanged);
        QSignalSpy settings(window.get(), &UniverseConfigWindow::settingsChanged);
        auto *field = child<QLineEdit>("txt_CorvaneName");
        field->setFocus();
        field->selectAll();
        // The first blank replaces the selected name and the rest is appended, so the six
        // characters make six edits, each with one name signal and one settings signal. The
        // surrounding blanks must survive in the model: trimming while the user types would
        // swallow the space between two words.
        QTest::keyClicks(field, " Left ");
        QCOMPARE(at(*core, 0, 1).name, QStringLiteral(" Left "));
        QCOMPARE(names.count(), 6);
        QCOMPARE(names.last(), (QList<QVariant>{0, 2, 1}));
        QCOMPARE(settings.count(), 6);
    }

    void typedAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<bool>("announced");
        QTest::newRow("complete") << "10.0.0.7" << QList<int>{10, 0, 0, 7} << true;
        QTest::newRow("with blanks") << "10 . 0 . 0 . 8" << QList<int>{10, 0, 0, 8} << true;
        // An incomplete text keeps the last complete address: the one before typing began, or
        // "10.0.0.30" and "1.2.3.4", complete on the way and announced.
        QTest::newRow("still typing") << "10.0.0" << kUnlisted << false;
        QTest::newRow("octet above 255") << "10.0.0.300" << QList<int>{10, 0, 0, 30} << true;
        QTest::newRow("letters") << "a.b.c.d" << kUnlisted << false;
        QTest::newRow("five parts") << "1.2.3.4.5" << QList<int>{1, 2, 3, 4} << true;
    }
    void typedAddress()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, stored);
        QFETCH(bool, announced);
        window->SetParams(0, -1, 2); // the unlisted address: editable field
        QVERIFY(!ipField()->isReadOnly());
        QSignalSpy targets(window.get(), &UniverseConfigWindow::TargetIPChanged);
        typeAddress(text);
        QCOMPARE(at(*core, 0, 2).targetIP, stored);
        QCOMPARE(targets.isEmpty(), !announced);
        if (announced)
            QCOMPARE(targets.last().at(3).value<QList<int>>(), stored);
        // An unfinished address is normal while typing, so it must not raise a message at any
        // keystroke.
        QVERIFY(seam->records.isEmpty());
    }

    void completingAnAddressAnnouncesItBeforeTheUndoStep()
    {
        window->SetParams(0, -1, 2);
        QStringList order;
        connect(window.get(), &UniverseConfigWindow::TargetIPChanged, this,
                [&order](int, int, int, const QList<int> &) { order << "target"; });
        connect(window.get(), &UniverseConfigWindow::settingsChanged, this,
                [&order] { order << "settings"; });
        typeAddress("10.0.0");
        QCOMPARE(at(*core, 0, 2).targetIP, kUnlisted);
        order.clear();
        // The dot yields "10.0.0.", which is still incomplete and brings only a settings signal.
        // The 7 completes the address, so the target signal has to come before that keystroke's
        // settings signal.
        QTest::keyClicks(ipField(), ".7");
        QCOMPARE(at(*core, 0, 2).targetIP, (QList<int>{10, 0, 0, 7}));
        QCOMPARE(order, (QStringList{"settings", "target", "settings"})); // "." then "7"
    }

    void choosingEntries_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QList<int>>("stored");
        QTest::newRow("broadcast") << 0 << "255.255.255.255" << true << kBroadcast;
        QTest::newRow("typing keeps the text") << 1 << "10.0.0.20" << false << kDevice;
        QTest::newRow("other device") << 4 << "10.0.0.21" << true << QList<int>{10, 0, 0, 21};
    }
    void choosingEntries()
    {
        QFETCH(int, entry);
        QFETCH(QString, shown);
        QFETCH(bool, readOnly);
        QFETCH(QList<int>, stored);
        // Starting at entry 3 makes every row a real change of index; choosing the current entry
        // again would send nothing.
        window->SetParams(0, -1, 1); // listed device 10.0.0.20, entry 3
        QSignalSpy targets(window.get(), &UniverseConfigWindow::TargetIPChanged);
        QSignalSpy settings(window.get(), &UniverseConfigWindow::settingsChanged);
        combo()->setCurrentIndex(entry);
        QCOMPARE(ipField()->text(), shown);
        QCOMPARE(ipField()->isReadOnly(), readOnly);
        QCOMPARE(at(*core, 0, 1).targetIP, stored);
        QCOMPARE(targets.count(), 1);
        QCOMPARE(targets.first(), (QList<QVariant>{0, -1, 1, QVariant::fromValue(stored)}));
        QCOMPARE(settings.count(), 1);
        QVERIFY(seam->records.isEmpty());
    }

    void choosingTypingWithAnIncompleteAddressWarns_data()
    {
        QTest::addColumn<bool>("projectLoading");
        QTest::newRow("user") << false;
        QTest::newRow("project loading") << true;
    }
    void choosingTypingWithAnIncompleteAddressWarns()
    {
        QFETCH(bool, projectLoading);
        window->SetParams(0, -1, 2);
        typeAddress("10.0");
        combo()->setCurrentIndex(0); // broadcast, so that "IP Address" can be chosen again
        QCOMPARE(at(*core, 0, 2).targetIP, kBroadcast);
        // Set from code because broadcast has made the field read-only and typed keys would be
        // ignored. The model still holds broadcast at this point, so the field and the model
        // disagree on purpose.
        ipField()->setText("10.0");  // an earlier, unfinished entry shown in the field
        // Set only now, after the preparation, so the flag affects just the switch to entry 1.
        // While a project loads, the bad text is still refused and the settings signal still sent,
        // but no message box appears.
        core->projectLoading = projectLoading;
        QSignalSpy targets(window.get(), &UniverseConfigWindow::TargetIPChanged);
        QSignalSpy settings(window.get(), &UniverseConfigWindow::settingsChanged);
        combo()->setCurrentIndex(1);
        QCOMPARE(at(*core, 0, 2).targetIP, kBroadcast); // kept
        QCOMPARE(targets.count(), 0);
        QCOMPARE(settings.count(), 1);
        const QList<ilo::DialogSeam::Message> messages = seam->messages();
        QCOMPARE(messages.size(), projectLoading ? 0 : 1);
        if (!projectLoading) {
            QCOMPARE(messages.first().title, QStringLiteral("Message"));
            QCOMPARE(messages.first().text, QStringLiteral("Invalid IP format!"));
        }
    }

    void multiIpWritesEveryTarget()
    {
        // The first pair is the one the window shows and edits. It is deliberately neither the
        // lowest index nor the last in the list, so the order checked below cannot come about by
        // chance.
        const QList<QPair<int, int>> pairs{{0, 2}, {0, 0}, {1, 1}};
        window->SetMultiIpParams(pairs);
        QVERIFY(window->isMultiIpMode());
        QVERIFY(!child<QLineEdit>("txt_CorvaneName")->isVisible());
        QVERIFY(!portBox()->isVisible());
        QVERIFY(!child<QRadioButton>("rd_byPortNumber")->isVisible());
        QVERIFY(combo()->isVisible());
        QVERIFY(ipField()->isVisible());
        QCOMPARE(ipField()->text(), QStringLiteral("192.168.5.5")); // the first pair's target

        QStringList order;
        connect(window.get(), &UniverseConfigWindow::TargetIPChanged, this,
                [&order](int g, int f, int c, const QList<int> &ip) {
                    order << QStringLiteral("%1/%2/%3 %4").arg(g).arg(f).arg(c).arg(
                        Core::IntIPtoQString(ip));
                });
        connect(window.get(), &UniverseConfigWindow::settingsChanged, this,
                [&order] { order << "settings"; });
        combo()->setCurrentIndex(0);
        for (const auto &pair : pairs)
            QCOMPARE(at(*core, pair.first, pair.second).targetIP, kBroadcast);
        // The other pairs are announced first and the edited one last, followed by one settings
        // signal for the whole change, not one per Corvane.
        QCOMPARE(order, (QStringList{"0/-1/0 255.255.255.255", "1/-1/1 255.255.255.255",
                                     "0/-1/2 255.255.255.255", "settings"}));
        QCOMPARE(at(*core, 0, 1).targetIP, kDevice); // not selected: untouched
    }

    void multiIpSkipsPairsWithoutACorvane()
    {
        // Two usable pairs surround an empty slot (1, 0) and a group that does not exist (7, 0).
        // The bad pairs must be passed over without ending the loop, or (0, 1) would never be
        // written.
        window->SetMultiIpParams({{0, 0}, {1, 0}, {7, 0}, {0, 1}});
        QSignalSpy targets(window.get(), &UniverseConfigWindow::TargetIPChanged);
        combo()->setCurrentIndex(4);
        QCOMPARE(targets.count(), 2); // (0, 1) and the edited (0, 0)
        QCOMPARE(at(*core, 0, 1).targetIP, (QList<int>{10, 0, 0, 21}));
        // Skipping also means that no Corvane is created to fill the empty slot.
        QVERIFY(!core->groups.at(1).corvanes.at(0));
    }

    void multiIpModeIgnoresTheAddressMode()
    {
        window->SetMultiIpParams({{0, 0}, {0, 1}});
        const bool portEnabled = portBox()->isEnabled();
        // In multi-target mode the port and part boxes are hidden, so the radio button must not
        // change their enabled state yet; the choice is remembered and takes effect on
        // clearMultiIpMode().
        child<QRadioButton>("rd_byUniverseNumber")->setChecked(true);
        QCOMPARE(portBox()->isEnabled(), portEnabled);
        window->clearMultiIpMode();
        QVERIFY(!window->isMultiIpMode());
        QVERIFY(portBox()->isVisible());
        QVERIFY(!portBox()->isEnabled()); // the mode chosen meanwhile applies again
        QVERIFY(netBox()->isEnabled());
    }

    void onePairIsNoMultiIpMode()
    {
        window->SetMultiIpParams({{0, 0}, {0, 1}});
        window->SetParams(0, -1, 0);
        window->SetMultiIpParams({{0, 1}});
        QVERIFY(!window->isMultiIpMode());
        QVERIFY(child<QLineEdit>("txt_CorvaneName")->isVisible());
        QCOMPARE(child<QLineEdit>("txt_CorvaneName")->text(), QStringLiteral("Front")); // nothing loaded
        QSignalSpy targets(window.get(), &UniverseConfigWindow::TargetIPChanged);
        combo()->setCurrentIndex(3);
        QCOMPARE(targets.count(), 1);
        QCOMPARE(at(*core, 0, 0).targetIP, kDevice);
    }

    void staleIndicesLeaveTheModelAlone_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("index");
        QTest::newRow("unset") << -1 << -1;
        QTest::newRow("group removed") << 5 << 0;
        QTest::newRow("corvane removed") << 0 << 3;
        QTest::newRow("empty slot") << 1 << 0;
    }
    void staleIndicesLeaveTheModelAlone()
    {
        QFETCH(int, group);
        QFETCH(int, index);
        window->SetParams(group, -1, index);
        QSignalSpy settings(window.get(), &UniverseConfigWindow::settingsChanged);
        QSignalSpy names(window.get(), &UniverseConfigWindow::UniverseNameChanged);
        QSignalSpy targets(window.get(), &UniverseConfigWindow::TargetIPChanged);
        portBox()->setValue(300);
        combo()->setCurrentIndex(3);
        auto *name = child<QLineEdit>("txt_CorvaneName");
        name->setFocus();
        QTest::keyClicks(name, "x");
        // The port, the combo and the one typed character each send a settings signal even though
        // no Corvane is found. The name and target signals carry indices for others to use, so
        // they stay silent.
        QCOMPARE(settings.count(), 3);
        QCOMPARE(names.count(), 0);
        QCOMPARE(targets.count(), 0);
        // Front is checked because it is where a wrong fallback to index 0 would write; its
        // original port, target and name must all be intact.
        QCOMPARE(at(*core, 0, 0).PortNo, 291);
        QCOMPARE(at(*core, 0, 0).targetIP, kBroadcast);
        QCOMPARE(at(*core, 0, 0).name, QStringLiteral("Front"));
    }

    void overlayCoversTheWindow()
    {
        window->setOverlayVisible(true);
        // A point near the bottom left corner of the 231 by 202 window. childAt() returns the
        // topmost visible child there, so it finds the overlay only if that reaches this far down.
        QWidget *overlay = window->childAt(5, 195);
        QVERIFY(overlay);
        QCOMPARE(overlay->geometry(), QRect(0, 0, 231, 202));
        QCOMPARE(window->childAt(100, 40), overlay); // above the combo
        window->setOverlayVisible(false);
        QVERIFY(!overlay->isVisible());
    }

    void clearingTheCombo()
    {
        window->clearTargetIPCboxes();
        // The two device entries from init() go, and the three fixed entries stay, since their
        // indices 0 to 2 have fixed meanings.
        QCOMPARE(combo()->count(), 3);
    }
};

QTEST_MAIN(TestUniverseConfigWindow)
#include "test_gui_universeconfigwindow.moc"
