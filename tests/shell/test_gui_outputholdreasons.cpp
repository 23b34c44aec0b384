// The output's hold with every reason the program holds it for, each held and ended through the
// window the user drives it with: the Patch menu and the editor, the Device Manager's test mode,
// the simulation's clip recording, File > Open of another project. The reasons come from the
// hold's own list, and every reason's every way of ending (its end, a cancel, a failure, a
// refusal) is driven while another reason holds the output, beside sequences of holds and
// releases in different orders; a reason or a way without a driver (or a stated reason why the
// program has no such way) fails the test.
//
// A controller on loopback notes when each frame reached it (the kernel's stamp): nothing may
// reach it from the moment the first reason holds until the last is released, with no allowance
// for frames still on their way, and the show's own frame is back within 100 ms of the last
// release.
//
// Then the two ways a hold used to be let go behind the editor's back: a recording ended by New
// Patch, after which a patch opened in the editor reached the wire; and the editor's Add Group
// dialog, whose close let the output run with the editor still open. And the playlist editor's
// preview, which went on driving the outputs while a simulation clip recorded.

#include "liveshow.h"

#include "artnet/artnetrecordwindow.h"
#include "artnet/devicemanagerwindow.h"
#include "engine/render/outputhold.h"
#include "patcheditor/leditem.h"
#include "patcheditor/patchstartwindow.h"
#include "patcheditor/patchwindow.h"
#include "playlisteditor/playlistwindow.h"
#include "playlisteditor/timelineruler.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "scheduling/window/schedulingwindow.h"
#include "simulation/export/simulationexportdialog.h"
#include "simulation/export/simulationexportsession.h"
#include "simulation/realistic/simulationwindow.h"
#include "stampedwire.h"
#include "ownhome.h"

#include <QApplication>
#include <QComboBox>
#include <QUdpSocket>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTime>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

#include <cstring>
#include <functional>

using liveshow::Wire;
using Reason = ilo::OutputHold::Reason;
using testutil::namedChild;
using testutil::StampedWire;

namespace {

// An OSC message as a remote control sends it to the program's listener on 127.0.0.1:8000.
void sendOsc(const QString &address, float value)
{
    const auto padded = [](QByteArray text) {
        text.append('\0');
        while (text.size() % 4 != 0)
            text.append('\0');
        return text;
    };
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    QByteArray datagram = padded(address.toUtf8()) + padded(QByteArrayLiteral(",f"));
    for (int shift = 24; shift >= 0; shift -= 8)
        datagram.append(char((bits >> shift) & 0xff));
    QUdpSocket controller;
    controller.writeDatagram(datagram, QHostAddress::LocalHost, 8000);
}

constexpr int kOpenedLeds = 6; // the patch opened in the editor: universe 3, 18 channels
constexpr int kOpenedUniverse = 3;

// How long the show may take to be back on the wire after the last release.
constexpr qint64 kBackWithinNs = 100 * 1000000LL;
// How long each step of a sequence that leaves the output held is watched before the next.
constexpr int kDwellMs = 250;

// The ways a hold ends, in the order rows are made.
const QStringList kWays{QStringLiteral("end"), QStringLiteral("cancel"),
                        QStringLiteral("failure"), QStringLiteral("refusal")};

// One step of a sequence: '+' holds the reason through its window, '-' ends it by a way
// ("-R:cancel"; "end" when none is named), '~' holds and ends it inside one command (a way may
// be named), '!' tries to hold it in a way that holds nothing (a refused or failed start).
struct Step {
    char kind = '+';
    Reason reason = Reason::PatchEditor;
    QString way = QStringLiteral("end");
};

} // namespace

class TestGuiOutputHoldReasons : public QObject
{
    Q_OBJECT

    // What a way does to its reason's hold.
    enum class Effect {
        Ends,      // the reason is no longer held
        Stays,     // refused: the reason goes on holding
        NeverHeld, // a start that fails or is refused: the reason is not held
    };
    struct Way {
        std::function<void(MainWindow &)> run;
        Effect effect = Effect::Ends;
        // Other reasons the way ends with its own (a project opened closes the patch editor).
        QList<Reason> ends;
        // Reasons during which the user cannot give it.
        QList<Reason> blockedBy;
        // The reason ends by itself soon after its hold (a short clip): nothing is checked
        // between the hold and this way.
        bool endsByItself = false;
    };
    // How the user holds a reason and ends it. A pulse reason is held and ended inside one
    // command, each of its ways such a command; `blockedBy` names reasons during which the user
    // cannot reach its hold (the main window hides while a simulation clip records). The hold
    // is told the way the sequence will end it by.
    struct Driver {
        std::function<void(MainWindow &, const QString &plannedWay)> hold;
        bool pulse = false;
        QList<Reason> blockedBy;
        QMap<QString, Way> ways;
        // The ways of kWays the program does not have for this reason, and why.
        QMap<QString, QString> noWay;
    };

private slots:
    void initTestCase()
    {
        if (!m_network)
            QSKIP("needs a network namespace of its own");
        QVERIFY(m_files.isValid());
        m_drivers = drivers();
        // An encoder that never takes a frame: the clip's second frame finds the pipe full,
        // and the writer gives up on it after its stall limit.
        m_failingEncoder = QDir(m_files.path()).filePath(QStringLiteral("failing-encoder.sh"));
        QFile script(m_failingEncoder);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexec sleep 30\n");
        script.close();
        QVERIFY(QFile::setPermissions(m_failingEncoder, QFile::ReadOwner | QFile::WriteOwner
                                                            | QFile::ExeOwner));
        m_brokenFile = QDir(m_files.path()).filePath(QStringLiteral("broken.hpatch"));
        QFile broken(m_brokenFile);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("{ this is no patch");
    }

    void init()
    {
        // The program of the sequences stops playing once they are over.
        if (qstrcmp(QTest::currentTestFunction(), "theWireIsSilentExactlyWhileAReasonIsHeld") != 0)
            m_sequenceWindow.reset();
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
        m_wire = std::make_unique<Wire>();
        QVERIFY(m_wire->bound);
    }
    void cleanup()
    {
        // A failed sequence may leave the window in any state: the next one starts afresh.
        if (QTest::currentTestFailed())
            m_sequenceWindow.reset();
        m_seamScope.reset();
        m_wire.reset();
        m_canvas.reset();
    }

    void cleanupTestCase() { m_sequenceWindow.reset(); }

    // Every reason the hold knows is driven, and every way of kWays has a driver or a reason
    // why the program has no such way for it.
    void everyReasonAndWayHasADriver()
    {
        const QHash<Reason, Driver> all = drivers();
        for (const Reason reason : ilo::OutputHold::reasons()) {
            const QString name = ilo::OutputHold::nameOf(reason);
            QVERIFY2(all.contains(reason), qPrintable(name));
            const Driver &driver = all.value(reason);
            for (const QString &way : kWays)
                QVERIFY2(driver.ways.contains(way) != driver.noWay.contains(way),
                         qPrintable(name + QLatin1Char(':') + way));
            QVERIFY2(driver.ways.contains(QStringLiteral("end")), qPrintable(name));
        }
    }

    void theWireIsSilentExactlyWhileAReasonIsHeld_data()
    {
        QTest::addColumn<QString>("sequence");
        const QHash<Reason, Driver> all = drivers();
        QList<Reason> lasting;
        QList<Reason> pulses;
        for (const Reason reason : ilo::OutputHold::reasons()) {
            if (!all.contains(reason))
                continue;
            (all.value(reason).pulse ? pulses : lasting).append(reason);
        }
        const auto name = [](Reason r) { return ilo::OutputHold::nameOf(r); };
        const auto blocked = [](const QList<Reason> &blockers, const QSet<Reason> &held) {
            for (const Reason blocker : blockers) {
                if (held.contains(blocker))
                    return true;
            }
            return false;
        };
        // A sequence the user can give: each command is reachable while the others hold.
        const auto valid = [&](const QStringList &steps) {
            QSet<Reason> held;
            for (const QString &token : steps) {
                const Step step = parse(token);
                const Driver driver = all.value(step.reason);
                QSet<Reason> others = held;
                others.remove(step.reason);
                const Way way = driver.ways.value(step.way);
                if (step.kind == '+' && blocked(driver.blockedBy, others))
                    return false;
                if (step.kind != '+' && blocked(way.blockedBy, others))
                    return false;
                if ((step.kind == '~' || step.kind == '!') && blocked(driver.blockedBy, others))
                    return false;
                if (step.kind == '+') {
                    held.insert(step.reason);
                } else if (step.kind == '-' || step.kind == '~') {
                    if (way.effect == Effect::Ends)
                        held.remove(step.reason);
                    for (const Reason ended : way.ends)
                        held.remove(ended);
                }
            }
            return held.isEmpty();
        };
        QSet<QString> made;
        const auto row = [&](QStringList steps) {
            // "-R:end" is "-R".
            for (QString &step : steps) {
                if (step.endsWith(QStringLiteral(":end")))
                    step.chop(4);
            }
            const QString text = steps.join(QLatin1Char(' '));
            if (made.contains(text) || !valid(steps))
                return false;
            made.insert(text);
            QTest::newRow(qPrintable(text)) << text;
            return true;
        };
        const auto reachable = [&](Reason next, const QList<Reason> &held) {
            return !blocked(all.value(next).blockedBy, QSet<Reason>(held.cbegin(), held.cend()));
        };
        // A clip that ends by itself could end before the other reasons' steps: sequences of
        // several reasons abort it instead.
        const auto ending = [&](Reason r) {
            return QLatin1Char('-') + name(r)
                   + (all.value(r).ways.value(QStringLiteral("end")).endsByItself
                          ? QStringLiteral(":cancel")
                          : QString());
        };
        // Each reason on its own and each pair of reasons in both orders of release.
        for (const Reason a : std::as_const(lasting))
            row({QLatin1Char('+') + name(a), QLatin1Char('-') + name(a)});
        for (const Reason p : std::as_const(pulses))
            row({QLatin1Char('~') + name(p)});
        for (const Reason a : std::as_const(lasting)) {
            for (const Reason b : std::as_const(lasting)) {
                if (a == b || !reachable(b, {a}))
                    continue;
                row({QLatin1Char('+') + name(a), QLatin1Char('+') + name(b), ending(a),
                     ending(b)});
                row({QLatin1Char('+') + name(a), QLatin1Char('+') + name(b), ending(b),
                     ending(a)});
            }
            for (const Reason p : std::as_const(pulses)) {
                if (reachable(p, {a}))
                    row({QLatin1Char('+') + name(a), QLatin1Char('~') + name(p),
                         QLatin1Char('-') + name(a)});
            }
        }
        // Every way of every reason while another reason holds the output: the other held
        // first where its command allows, else after.
        for (const Reason r : ilo::OutputHold::reasons()) {
            const Driver driver = all.value(r);
            for (const QString &wayName : kWays) {
                if (!driver.ways.contains(wayName))
                    continue;
                const Way way = driver.ways.value(wayName);
                const QString ended = name(r) + QLatin1Char(':') + wayName;
                for (const Reason o : std::as_const(lasting)) {
                    if (o == r)
                        continue;
                    const QString holdO = QLatin1Char('+') + name(o);
                    const QString endO = ending(o);
                    QStringList middle;
                    if (driver.pulse) {
                        middle = {QLatin1Char('~') + ended};
                    } else if (way.effect == Effect::NeverHeld) {
                        middle = {QLatin1Char('!') + ended};
                    } else {
                        middle = {QLatin1Char('+') + name(r), QLatin1Char('-') + ended};
                        if (way.effect == Effect::Stays)
                            middle.append(ending(r));
                    }
                    if (!row(QStringList{holdO} + middle + QStringList{endO})
                        && !driver.pulse && way.effect != Effect::NeverHeld)
                        row(QStringList{middle.first(), holdO} + middle.mid(1)
                            + QStringList{endO});
                }
            }
        }
        // Every lasting reason at once, in the list's order, released in the same order and in
        // the reverse one (each hold given where its command can be reached).
        QStringList holds;
        QList<Reason> order;
        QList<Reason> rest = lasting;
        while (!rest.isEmpty()) {
            const auto next = std::find_if(rest.cbegin(), rest.cend(),
                                           [&](Reason r) { return reachable(r, order); });
            if (next == rest.cend())
                break;
            order.append(*next);
            holds.append(QLatin1Char('+') + name(*next));
            rest.removeOne(*next);
        }
        QStringList forward = holds;
        QStringList backward = holds;
        for (const Reason r : std::as_const(order))
            forward.append(ending(r));
        for (auto it = order.crbegin(); it != order.crend(); ++it)
            backward.append(ending(*it));
        row(forward);
        row(backward);
    }
    void theWireIsSilentExactlyWhileAReasonIsHeld()
    {
        QFETCH(QString, sequence);
        // One program plays every sequence, each in a new project of its own, as a user goes from
        // show to show: a sequence ends with no reason held, and the next starts from File > New.
        if (!m_sequenceWindow)
            m_sequenceWindow = std::make_unique<MainWindow>();
        MainWindow &window = *m_sequenceWindow;
        const QString folder = QDir(m_files.path()).filePath(QStringLiteral("Show%1").arg(m_run++));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(window.createNewProject(QStringLiteral("Show"), folder));
        liveshow::startShow(window, *m_wire);
        if (QTest::currentTestFailed())
            return;
        // From here on the stamped controller alone hears the show (one socket gets what is
        // sent to the address).
        m_wire.reset();
        StampedWire stamped(liveshow::controller());
        QVERIFY(stamped.bound());
        // Saved, so that another project opened over it is this show again.
        window.form()->actionSave->trigger();
        m_project = QDir(folder).filePath(QStringLiteral("Show.hproj"));
        QVERIFY(QFileInfo::exists(m_project));
        ilo::OutputHold *hold = window.outputHold();
        QVERIFY(hold);
        QVERIFY(!hold->isHeld());
        // The show's own frame, a steady colour, as the controller gets it.
        const auto showFrame = stamped.firstAfter(StampedWire::now(), [](const testutil::ArtDmx &dmx) {
            return dmx.universe == 0 && dmx.data.size() == 3 * liveshow::kShowLeds;
        });
        QVERIFY(showFrame);
        const QByteArray scene = showFrame->dmx.data;
        QVERIFY(scene.count('\0') < scene.size());
        const auto endSession = qScopeGuard([&] { endSimulationSession(); });

        // The moments the output was held and let go, noted while the gate is shut.
        struct Interval {
            qint64 from = 0;
            qint64 to = -1;
        };
        QList<Interval> held;
        const QMetaObject::Connection watch =
            connect(hold, &ilo::OutputHold::changed, this, [&] {
                const bool nowHeld = hold->isHeld();
                const bool wasHeld = !held.isEmpty() && held.last().to < 0;
                if (nowHeld && !wasHeld)
                    held.append({StampedWire::now(), -1});
                else if (!nowHeld && wasHeld)
                    held.last().to = StampedWire::now();
            });
        const auto stopWatching = qScopeGuard([&] { disconnect(watch); });

        const QStringList steps = sequence.split(QLatin1Char(' '));
        QSet<Reason> expected;
        for (int i = 0; i < steps.size(); ++i) {
            const QString &token = steps.at(i);
            const Step step = parse(token);
            const Driver driver = m_drivers.value(step.reason);
            const Way way = driver.ways.value(step.way);
            bool check = true;
            if (step.kind == '+') {
                driver.hold(window, plannedWay(steps, i));
                expected.insert(step.reason);
                // A reason that ends by itself is not looked at before its end.
                check = !driver.ways.value(plannedWay(steps, i)).endsByItself;
            } else if (step.kind == '!') {
                way.run(window);
            } else {
                // A reason another way took with it has nothing left to end.
                if (step.kind == '~' || expected.contains(step.reason))
                    way.run(window);
                if (way.effect == Effect::Ends)
                    expected.remove(step.reason);
                for (const Reason ended : way.ends)
                    expected.remove(ended);
            }
            if (QTest::currentTestFailed())
                return;
            if (!check)
                continue;
            if (!expected.isEmpty())
                QTest::qWait(kDwellMs); // a pass that would leak has time to
            QVERIFY2(hold->heldReasons() == expected, qPrintable(token));
        }
        QVERIFY(!hold->isHeld());
        QVERIFY(!held.isEmpty());
        // Nothing from the moment the first reason held until the last release; the show's
        // frame within 100 ms of each release.
        for (const Interval &interval : std::as_const(held)) {
            const QList<StampedWire::Frame> leaked = stamped.between(interval.from, interval.to);
            QString what;
            for (const StampedWire::Frame &frame : leaked.mid(0, 3))
                what += QStringLiteral(" [%1 ms after the hold, universe %2: %3]")
                            .arg((frame.ns - interval.from) / 1000000)
                            .arg(frame.dmx.universe)
                            .arg(QString::fromLatin1(frame.dmx.data.left(12).toHex(' ')));
            QVERIFY2(leaked.isEmpty(),
                     qPrintable(QStringLiteral("%1 ArtDmx while held:%2").arg(leaked.size()).arg(what)));
            const auto back = stamped.firstAfter(interval.to, [&](const testutil::ArtDmx &dmx) {
                return dmx.universe == 0 && dmx.data == scene;
            });
            QVERIFY2(back, "the show's frame did not come back");
            const auto first = stamped.firstAfter(interval.to, [](const testutil::ArtDmx &) {
                return true;
            });
            QVERIFY(first);
            QVERIFY2(first->dmx.data == scene,
                     qPrintable(QStringLiteral("the first frame after the release: %1")
                                    .arg(QString::fromLatin1(first->dmx.data.toHex(' ')))));
            QVERIFY2(back->ns - interval.to <= kBackWithinNs,
                     qPrintable(QStringLiteral("the show came back %1 ms after the release")
                                    .arg((back->ns - interval.to) / 1000000)));
        }
    }

    // A recording ended by Patch > New Patch > Create > Yes; then the editor's Open brings in a
    // patch ("Open Patch" > Open): nothing reaches the wire while the editor is open, however
    // often the output starts and stops meanwhile; Create Patch sends the opened patch.
    void aPatchOpenedInTheEditorAfterARecordingEndedStaysOffTheWire()
    {
        MainWindow window;
        const QString folder = QDir(m_files.path()).filePath(QStringLiteral("Rec%1").arg(m_run++));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(window.createNewProject(QStringLiteral("Rec"), folder));
        liveshow::startShow(window, *m_wire, QStringLiteral("Fade Pulse"));
        if (QTest::currentTestFailed())
            return;
        Core &core = window.core();
        // One patch edit of the show: live control keeps its scenes by group id, and the patch
        // opened later (the same group) comes back with them, animated.
        window.form()->actionPatch_Editor->trigger();
        QTest::mouseClick(namedChild<QPushButton>(*window.patchWindow(), "btn_CreateFixture"),
                          Qt::LeftButton);
        QTRY_VERIFY(!window.patchWindow()->isVisible());
        QVERIFY(m_wire->hears(0, 3 * liveshow::kShowLeds));
        startRecording(window);
        if (QTest::currentTestFailed())
            return;
        const QString opened = liveshow::writeOpenedPatch(
            core, QDir(m_files.path()).filePath(QStringLiteral("opened %1.hpatch").arg(m_run++)),
            kOpenedUniverse, kOpenedLeds);
        QVERIFY(!opened.isEmpty());

        window.form()->actionNew_Patch->trigger();
        PatchStartWindow *dialog = window.patchStartWindow();
        QVERIFY(dialog->isVisible());
        namedChild<QLineEdit>(*dialog, "txt_ProjectName")->setText(QStringLiteral("Next"));
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        QTest::mouseClick(namedChild<QPushButton>(*dialog, "btn_Create"), Qt::LeftButton);
        m_seam->messageAnswers.clear();
        QTRY_VERIFY_WITH_TIMEOUT(!core.recording.load(), testutil::kWireWaitMs);
        PatchWindow *editor = window.patchWindow();
        QVERIFY(editor->isVisible());
        QCOMPARE(m_wire->countAfterSettling(), 0);

        m_seam->fileAnswers.enqueue({opened});
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Open);
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_Open"), Qt::LeftButton);
        QTRY_VERIFY(m_seam->messageAnswers.isEmpty());
        QVERIFY(editor->isVisible());
        QCOMPARE(int(core.groups[0].corvanes[0]->fixtures[0]->leds.size()), kOpenedLeds);
        QCOMPARE(m_wire->countAfterSettling(2000), 0);

        // Create Patch: the opened patch plays its group's scenes, the group selected before
        // the editor's visit again.
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_CreateFixture"), Qt::LeftButton);
        QTRY_VERIFY(!editor->isVisible());
        QCOMPARE(core.groups[core.selectedGroupIndex.load()].id, core.groups[0].id);
        m_wire->drain();
        QVERIFY(m_wire->hears(kOpenedUniverse, 3 * kOpenedLeds));
    }

    // The editor's Add Group dialog, closed with Add, with the output started meanwhile (a
    // remote control's message): the editor still holds the output, and Create Patch lets it
    // go. The editor was opened while nothing animated, so the output was not running then.
    void theEditorsAddGroupDialogLeavesTheEditorsHold()
    {
        MainWindow window;
        liveshow::startShow(window, *m_wire, QStringLiteral("Fade Pulse"));
        if (QTest::currentTestFailed())
            return;
        // The second scene, empty: nothing animates and the output stops.
        QTest::mouseClick(window.sceneButtons()->buttonAt(1), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window.renderThread()->isRunning(), testutil::kWireWaitMs);
        window.form()->actionPatch_Editor->trigger();
        PatchWindow *editor = window.patchWindow();
        QVERIFY(editor->isVisible());
        QCOMPARE(m_wire->countAfterSettling(), 0);

        int heardWhileOpen = -1;
        bool added = false;
        QTimer::singleShot(0, editor, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // A remote control puts Simple Color on the shown scene: the output starts.
            sendOsc(QStringLiteral("/ilo/group/1/scene/2/side/0/type/29/parameters/speedFactor"),
                    1.0f);
            QTRY_VERIFY(window.renderThread()->isRunning());
            heardWhileOpen = m_wire->countAfterSettling();
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("groupNameEdit"));
            if (!edit)
                return;
            QTest::keyClicks(edit, QStringLiteral("Group 2"));
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (button->text() == QStringLiteral("Add")) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    added = true;
                }
            }
        });
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_AddGroup"), Qt::LeftButton);
        QVERIFY(added);
        QCOMPARE(heardWhileOpen, 0);
        QVERIFY(editor->isVisible());
        QCOMPARE(int(window.core().groups.size()), 2);
        QVERIFY(window.renderThread()->isRunning());
        QCOMPARE(m_wire->countAfterSettling(1500), 0);

        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_CreateFixture"), Qt::LeftButton);
        QTRY_VERIFY(!editor->isVisible());
        m_wire->drain();
        QVERIFY(m_wire->hears(0, 3 * liveshow::kShowLeds));
    }

    // The playlist editor's preview drives the outputs while it shows a group and its playhead
    // moves (a user scrubbing). A simulation clip recorded meanwhile holds the output: from the
    // clip's hold until its release nothing reaches the wire, however often the preview hands
    // its colours over, and the preview is on the wire within 100 ms of the release.
    void thePlaylistEditorsPreviewStaysOffTheWireWhileAClipRecords()
    {
        MainWindow window;
        liveshow::startShow(window, *m_wire);
        if (QTest::currentTestFailed())
            return;
        Core &core = window.core();
        const auto endSession = qScopeGuard([&] { endSimulationSession(); });
        // Scheduling > Playlist; Rainbow on the timeline from 0 s, the group displayed.
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tab_MidProfile"));
        QVERIFY(tabs);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        QPushButton *open = window.schedulingWindow()->playlistButton();
        QTRY_VERIFY(open->isVisible());
        QTest::mouseClick(open, Qt::LeftButton);
        PlaylistWindow *editor = window.playlistWindow();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        QVERIFY(!editor->placePresetOnTimeline(ilo::rootPresetId(QStringLiteral("Rainbow")), 0.0, 0)
                     .isNull());
        namedChild<QComboBox>(*editor, "cbox_Groups")->setCurrentText(core.groups[0].name);
        QTest::qWait(300); // the editor lays out the group's layout item
        double at = 0;
        QTimer scrub;
        connect(&scrub, &QTimer::timeout, editor, [&] {
            at = at >= 4.0 ? 0.0 : at + 0.1;
            editor->ruler()->setCursorPos(at);
        });
        scrub.start(40);
        int handOvers = 0;
        connect(window.renderThread(), &FrameRendererThread::playlistColorsPublished, this,
                [&handOvers] { ++handOvers; });

        // From here on the stamped controller alone hears the show.
        m_wire.reset();
        StampedWire stamped(liveshow::controller());
        QVERIFY(stamped.bound());
        // The preview drives the wire: the colours change as the playhead moves.
        const qint64 listen = StampedWire::now();
        QTest::qWait(1000);
        QSet<QByteArray> previewed;
        for (const StampedWire::Frame &frame : stamped.between(listen, StampedWire::now()))
            previewed.insert(frame.dmx.data);
        QVERIFY2(previewed.size() >= 3, qPrintable(QString::number(previewed.size())));

        ilo::OutputHold *hold = window.outputHold();
        qint64 heldFrom = 0;
        qint64 heldTo = 0;
        const QMetaObject::Connection watch =
            connect(hold, &ilo::OutputHold::changed, this, [&] {
                if (hold->isHeld() && !heldFrom)
                    heldFrom = StampedWire::now();
                else if (!hold->isHeld() && heldFrom && !heldTo)
                    heldTo = StampedWire::now();
            });
        const auto stopWatching = qScopeGuard([&] { disconnect(watch); });
        startClip(window, QStringLiteral("cancel"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(editor->isVisible());
        const int handOversBefore = handOvers;
        const int clipFramesBefore = m_session->clipFrameCount();
        QTest::qWait(1500);
        QVERIFY(editor->isVisible());
        // The preview went on handing its colours over through the clip, and the clip ran.
        QVERIFY2(handOvers > handOversBefore, qPrintable(QString::number(handOvers)));
        QVERIFY2(m_session->clipFrameCount() > clipFramesBefore,
                 qPrintable(QString::number(m_session->clipFrameCount())));
        // The playhead comes to rest before the clip ends.
        scrub.stop();
        QTest::qWait(300);
        abortClip(window, true);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!hold->isHeld());
        QVERIFY(heldFrom && heldTo);
        const QList<StampedWire::Frame> leaked = stamped.between(heldFrom, heldTo);
        QVERIFY2(leaked.isEmpty(),
                 qPrintable(QStringLiteral("%1 ArtDmx while the clip recorded, the first %2 ms "
                                           "after its hold")
                                .arg(leaked.size())
                                .arg(leaked.isEmpty() ? 0 : (leaked.first().ns - heldFrom) / 1000000)));
        const auto back = stamped.firstAfter(heldTo, [](const testutil::ArtDmx &dmx) {
            return dmx.universe == 0 && dmx.data.size() == 3 * liveshow::kShowLeds;
        });
        QVERIFY2(back, "the preview did not come back");
        QVERIFY2(back->ns - heldTo <= kBackWithinNs,
                 qPrintable(QStringLiteral("the preview came back %1 ms after the release")
                                .arg((back->ns - heldTo) / 1000000)));
    }

private:
    static Step parse(const QString &token)
    {
        Step step;
        step.kind = token.at(0).toLatin1();
        const QStringList parts = token.mid(1).split(QLatin1Char(':'));
        for (const Reason reason : ilo::OutputHold::reasons()) {
            if (ilo::OutputHold::nameOf(reason) == parts.first())
                step.reason = reason;
        }
        if (parts.size() > 1)
            step.way = parts.at(1);
        return step;
    }

    // The way the sequence ends the reason held at step `at` by.
    static QString plannedWay(const QStringList &steps, int at)
    {
        const Step held = parse(steps.at(at));
        for (int i = at + 1; i < steps.size(); ++i) {
            const Step step = parse(steps.at(i));
            if (step.kind == '-' && step.reason == held.reason)
                return step.way;
        }
        return QStringLiteral("end");
    }

    QHash<Reason, Driver> drivers()
    {
        QHash<Reason, Driver> all;

        // The patch editor: Patch > Patch Editor; its Create Patch, its close, Open Patch of a
        // file that is no patch (the editor never opens), New Patch answered No.
        Driver editor;
        editor.hold = [](MainWindow &window, const QString &) {
            window.form()->actionPatch_Editor->trigger();
            QVERIFY(window.patchWindow()->isVisible());
        };
        // The main window, and with it the Patch menu, is hidden while a clip records; the
        // editor's Create Patch is refused as busy then (the loop waits for the clip's grants,
        // which the waiting GUI thread gives), so the clip ends before the editor's visit does.
        editor.blockedBy = {Reason::SimulationClip};
        Way create;
        create.run = [](MainWindow &window) {
            PatchWindow *patch = window.patchWindow();
            QVERIFY(patch->isVisible());
            QTest::mouseClick(namedChild<QPushButton>(*patch, "btn_CreateFixture"), Qt::LeftButton);
            QTRY_VERIFY(!patch->isVisible());
        };
        create.blockedBy = {Reason::SimulationClip};
        editor.ways.insert(QStringLiteral("end"), create);
        Way close;
        close.run = [](MainWindow &window) {
            PatchWindow *patch = window.patchWindow();
            QVERIFY(patch->isVisible());
            QVERIFY(patch->close());
            QTRY_VERIFY(!patch->isVisible());
        };
        close.blockedBy = {Reason::SimulationClip};
        editor.ways.insert(QStringLiteral("cancel"), close);
        Way broken;
        broken.effect = Effect::NeverHeld;
        broken.run = [this](MainWindow &window) {
            QVERIFY(!window.patchWindow()->isVisible());
            m_seam->fileAnswers.enqueue({m_brokenFile});
            window.form()->actionOpen_Patch->trigger();
            m_seam->fileAnswers.clear();
            QVERIFY(!window.patchWindow()->isVisible());
        };
        broken.blockedBy = {Reason::SimulationClip};
        editor.ways.insert(QStringLiteral("failure"), broken);
        Way declined;
        declined.effect = Effect::Stays;
        declined.run = [this](MainWindow &window) {
            QVERIFY(window.patchWindow()->isVisible());
            window.form()->actionNew_Patch->trigger();
            PatchStartWindow *dialog = window.patchStartWindow();
            QVERIFY(dialog->isVisible());
            // "The current patch will be saved and closed. Are you sure?" No.
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::No);
            QTest::mouseClick(namedChild<QPushButton>(*dialog, "btn_Create"), Qt::LeftButton);
            QVERIFY(m_seam->messageAnswers.isEmpty());
            QTest::mouseClick(namedChild<QPushButton>(*dialog, "btn_Cancel"), Qt::LeftButton);
            QTRY_VERIFY(!dialog->isVisible());
            QVERIFY(window.patchWindow()->isVisible());
        };
        declined.blockedBy = {Reason::SimulationClip};
        editor.ways.insert(QStringLiteral("refusal"), declined);
        all.insert(Reason::PatchEditor, editor);

        // Test mode: Device Manager > Enable Test Mode; unticked; unticked and ticked again at
        // once (before its last blackouts are out); ticked with no device chosen.
        Driver test;
        test.hold = [](MainWindow &window, const QString &) { liveshow::clickTestMode(window, true); };
        Way off;
        off.run = [](MainWindow &window) { liveshow::clickTestMode(window, false); };
        test.ways.insert(QStringLiteral("end"), off);
        Way offAndOn;
        offAndOn.effect = Effect::Stays;
        offAndOn.run = [](MainWindow &window) {
            DeviceManagerWindow *manager = window.artNet()->deviceManager();
            auto *testMode = namedChild<QCheckBox>(*manager, "cBox_TestModeEnable");
            QVERIFY(testMode->isChecked());
            testMode->click();
            testMode->click();
            QVERIFY(testMode->isChecked());
        };
        test.ways.insert(QStringLiteral("cancel"), offAndOn);
        test.noWay.insert(QStringLiteral("failure"),
                          QStringLiteral("test mode ends only by its check box"));
        Way noDevice;
        noDevice.effect = Effect::NeverHeld;
        noDevice.run = [this](MainWindow &window) {
            liveshow::openDeviceManager(window);
            Core &core = window.core();
            const auto enableAll = [&core](bool on) {
                const QMutexLocker lock(&core.deviceTableMutex);
                for (ilo::DeviceManagerEntry &device : core.devices)
                    device.isEnabled = on;
            };
            enableAll(false);
            DeviceManagerWindow *manager = window.artNet()->deviceManager();
            manager->updateDevicesTableWidget();
            manager->updateAddedDevicesTableWidget();
            auto *testMode = namedChild<QCheckBox>(*manager, "cBox_TestModeEnable");
            QVERIFY(!testMode->isChecked());
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Ok); // "No device is selected."
            testMode->click();
            QVERIFY(m_seam->messageAnswers.isEmpty());
            QVERIFY(!testMode->isChecked());
            enableAll(true);
            manager->updateDevicesTableWidget();
            manager->updateAddedDevicesTableWidget();
        };
        test.ways.insert(QStringLiteral("refusal"), noDevice);
        all.insert(Reason::TestMode, test);

        // A simulation clip: Export > Record / Export, Record Clip; the clip recorded to its
        // end (a second long), aborted, its encoder failing, its abort answered No.
        Driver clip;
        clip.hold = [this](MainWindow &window, const QString &planned) {
            startClip(window, planned);
        };
        Way complete;
        complete.endsByItself = true;
        complete.run = [this](MainWindow &window) {
            QVERIFY(m_session);
            QTRY_VERIFY_WITH_TIMEOUT(!m_session->clipRecording(), testutil::kWireWaitMs);
            QVERIFY(!window.outputHold()->holds(Reason::SimulationClip));
        };
        clip.ways.insert(QStringLiteral("end"), complete);
        Way abort;
        abort.run = [this](MainWindow &window) { abortClip(window, true); };
        clip.ways.insert(QStringLiteral("cancel"), abort);
        Way encoderGone;
        encoderGone.endsByItself = true;
        encoderGone.run = [this](MainWindow &window) {
            QVERIFY(m_session);
            QTRY_VERIFY_WITH_TIMEOUT(!m_session->clipRecording(), testutil::kWireWaitMs);
            QVERIFY(!m_session->sessionActive());
            QVERIFY(!window.outputHold()->holds(Reason::SimulationClip));
        };
        clip.ways.insert(QStringLiteral("failure"), encoderGone);
        Way keepRecording;
        keepRecording.effect = Effect::Stays;
        keepRecording.run = [this](MainWindow &window) { abortClip(window, false); };
        clip.ways.insert(QStringLiteral("refusal"), keepRecording);
        all.insert(Reason::SimulationClip, clip);

        // Another project: File > Open of the saved show; the file dialog cancelled; a file
        // that is no project.
        Driver project;
        project.pulse = true;
        project.blockedBy = {Reason::SimulationClip};
        Way opened;
        opened.ends = {Reason::PatchEditor}; // the editor closes with the project it belongs to
        opened.run = [this](MainWindow &window) { openProject(window, m_project, true); };
        project.ways.insert(QStringLiteral("end"), opened);
        Way notChosen;
        notChosen.effect = Effect::NeverHeld;
        notChosen.run = [this](MainWindow &window) { openProject(window, QString(), false); };
        project.ways.insert(QStringLiteral("cancel"), notChosen);
        Way notAProject;
        notAProject.run = [this](MainWindow &window) {
            const QString file = QDir(m_files.path()).filePath(QStringLiteral("broken.hproj"));
            QFile broken(file);
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write("{ this is no project");
            broken.close();
            openProject(window, file, false);
        };
        project.ways.insert(QStringLiteral("failure"), notAProject);
        project.noWay.insert(QStringLiteral("refusal"),
                             QStringLiteral("File > Open asks nothing that refuses the open once "
                                            "the file is chosen (the save question is its cancel)"));
        all.insert(Reason::ProjectChange, project);
        return all;
    }

    // The simulation's Export > Record / Export and Record Clip: a clip of a second when the
    // sequence waits for its end, else of a minute; with an encoder that stops taking frames
    // when the sequence waits for that.
    void startClip(MainWindow &window, const QString &planned)
    {
        Core &core = window.core();
        if (!m_canvas) {
            // The simulation draws the LEDs where the editor's canvas has them.
            m_canvas = std::make_unique<QGraphicsScene>();
            auto *item = new LedItem(core.groups[0].corvanes[0]->fixtures[0].get(), {});
            item->setRect(QRectF(0, 0, 300, 30));
            m_canvas->addItem(item);
            window.patchWindow()->getLedItems().append({item, 0, 0, 0});
            m_canvasOf = &window;
        }
        QTest::mouseClick(window.simulationButton(), Qt::LeftButton);
        auto *simulation = qobject_cast<SimulationWindow *>(window.simulationWindow());
        QVERIFY(simulation);
        QVERIFY(QTest::qWaitForWindowExposed(simulation));
        simulation->recordMenuAction()->trigger();
        m_session = simulation->exportSession();
        m_session->setEncoderProgram(planned == QStringLiteral("failure") ? m_failingEncoder
                                                                          : QString());
        m_session->setStallLimit(planned == QStringLiteral("failure") ? 300 : 60000);
        SimulationExportDialog *dialog = m_session->dialog();
        dialog->keepAspectBox()->setChecked(false);
        dialog->widthField()->setText(QStringLiteral("160"));
        dialog->heightField()->setText(QStringLiteral("90"));
        dialog->durationField()->setTime(
            planned == QStringLiteral("end") ? QTime(0, 0, 1) : QTime(0, 1, 0));
        QTest::mouseClick(m_session->dialog()->recordClipButton(), Qt::LeftButton);
        QVERIFY(m_session->clipRecording() || planned == QStringLiteral("end"));
        QVERIFY(window.outputHold()->holds(Reason::SimulationClip)
                || planned == QStringLiteral("end"));
    }

    // The export dialog's Cancel during the clip, "Abort this clip?" answered: Yes aborts the
    // clip (the session goes on), No lets it record on.
    void abortClip(MainWindow &window, bool yes)
    {
        QVERIFY(m_session);
        QVERIFY(m_session->clipRecording());
        m_seam->messageAnswers.enqueue(yes ? ilo::DialogSeam::Yes : ilo::DialogSeam::No);
        QTest::mouseClick(m_session->dialog()->cancelAbortButton(), Qt::LeftButton);
        QVERIFY(m_seam->messageAnswers.isEmpty());
        if (yes)
            QTRY_VERIFY(!m_session->clipRecording());
        QCOMPARE(m_session->clipRecording(), !yes);
        QCOMPARE(window.outputHold()->holds(Reason::SimulationClip), !yes);
    }

    void endSimulationSession()
    {
        if (m_session && m_session->sessionActive()) {
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
            QTest::mouseClick(m_session->dialog()->cancelAbortButton(), Qt::LeftButton);
        }
        m_session = nullptr;
        if (m_canvasOf && m_canvasOf->patchWindow())
            m_canvasOf->patchWindow()->getLedItems().clear();
        m_canvasOf = nullptr;
    }

    // File > Open with `file` chosen in the file dialog (none: the dialog cancelled). Only a
    // project that opens replaces the show: it is this show again.
    void openProject(MainWindow &window, const QString &file, bool opens)
    {
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
        m_seam->fileAnswers.enqueue({file});
        window.form()->actionOpen->trigger();
        m_seam->messageAnswers.clear();
        m_seam->fileAnswers.clear();
        QCOMPARE(window.projectName(), QStringLiteral("Show"));
        if (opens && m_canvasOf == &window)
            m_canvasOf = nullptr; // the editor that held the canvas went with the project
    }

    // Record > Start Record into the test's folder; the recording has frames.
    void startRecording(MainWindow &window)
    {
        QTest::mouseClick(window.recordButton(), Qt::LeftButton);
        ArtNetRecordWindow *record = window.artNet()->recordWindow();
        QVERIFY(QTest::qWaitForWindowExposed(record));
        auto *fileName = namedChild<QLineEdit>(*record, "lEdit_FileName");
        fileName->selectAll();
        QTest::keyClicks(fileName, QStringLiteral("Take%1").arg(m_run++));
        m_seam->fileAnswers.enqueue({m_files.path()});
        QTest::mouseClick(namedChild<QToolButton>(*record, "tBtn_Location"), Qt::LeftButton);
        auto *start = namedChild<QPushButton>(*record, "btn_Record");
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(start->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(window.core().recordedFrames.load() >= 5, testutil::kWireWaitMs);
    }

    QTemporaryDir m_files;
    std::unique_ptr<MainWindow> m_sequenceWindow;
    int m_run = 0;
    QString m_project;
    QString m_failingEncoder;
    QString m_brokenFile;
    QHash<Reason, Driver> m_drivers;
    std::unique_ptr<QGraphicsScene> m_canvas;
    MainWindow *m_canvasOf = nullptr;
    SimulationExportSession *m_session = nullptr;
    std::unique_ptr<Wire> m_wire;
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
    QApplication::setQuitOnLastWindowClosed(false);
    TestGuiOutputHoldReasons test;
    test.m_network = network;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_outputholdreasons.moc"
