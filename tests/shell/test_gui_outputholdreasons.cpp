// The output's hold with every reason the program holds it for, in sequences of holds and
// releases in different orders, each one driven through the window the user drives it with: the
// Patch menu and the editor's Create Patch, the Device Manager's test mode, the simulation's
// clip recording, File > Open of another project. A listener on loopback hears what reaches the
// show's controller: the wire is silent exactly while a reason is held, and a release lets the
// output go only when it was the last one. The reasons come from the hold's own list; a reason
// without a driver here fails the test.
//
// Then the two ways a hold used to be let go behind the editor's back: a recording ended by New
// Patch, after which a patch opened in the editor reached the wire; and the editor's Add Group
// dialog, whose close let the output run with the editor still open.

#include "liveshow.h"

#include "artnet/artnetrecordwindow.h"
#include "artnet/devicemanagerwindow.h"
#include "engine/render/outputhold.h"
#include "patcheditor/leditem.h"
#include "patcheditor/patchstartwindow.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "simulation/export/simulationexportdialog.h"
#include "simulation/export/simulationexportsession.h"
#include "simulation/realistic/simulationwindow.h"

#include <QApplication>
#include <QUdpSocket>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPushButton>
#include <QScopeGuard>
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

// One step of a sequence: '+' holds the reason through its window, '-' releases it, '~' holds
// and releases it inside one command.
struct Step {
    char kind = '+';
    Reason reason = Reason::PatchEditor;
};

} // namespace

class TestGuiOutputHoldReasons : public QObject
{
    Q_OBJECT

    // How the user holds and releases each reason. A pulse reason is held and released inside
    // one command; `blockedBy` names reasons during which the user cannot reach its command (the
    // main window hides while a simulation clip records).
    struct Driver {
        std::function<void(MainWindow &)> hold;
        std::function<void(MainWindow &)> release;
        bool pulse = false;
        QList<Reason> blockedBy;
        // Reasons during which its release cannot be given.
        QList<Reason> releaseBlockedBy;
        // The reasons a pulse takes with it (the editor closes with the project it belongs to).
        QList<Reason> ends;
    };

private slots:
    void initTestCase()
    {
        if (!m_network)
            QSKIP("needs a network namespace of its own");
        QVERIFY(m_files.isValid());
        m_drivers = drivers();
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

    void everyReasonHasADriver()
    {
        for (const Reason reason : ilo::OutputHold::reasons())
            QVERIFY2(drivers().contains(reason), qPrintable(ilo::OutputHold::nameOf(reason)));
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
        // A sequence the user can give: each command is reachable while the others hold.
        const auto valid = [&](const QStringList &steps) {
            QSet<Reason> held;
            for (const QString &token : steps) {
                const Step step = parse(token);
                const Driver driver = all.value(step.reason);
                QSet<Reason> others = held;
                others.remove(step.reason);
                const QList<Reason> &blockers =
                    step.kind == '-' ? driver.releaseBlockedBy : driver.blockedBy;
                for (const Reason blocker : blockers) {
                    if (others.contains(blocker))
                        return false;
                }
                if (step.kind == '+')
                    held.insert(step.reason);
                else if (step.kind == '-')
                    held.remove(step.reason);
                else
                    for (const Reason ended : driver.ends)
                        held.remove(ended);
            }
            return true;
        };
        const auto row = [&](const QStringList &steps) {
            if (!valid(steps))
                return;
            const QString text = steps.join(QLatin1Char(' '));
            QTest::newRow(qPrintable(text)) << text;
        };
        // Reachable: the hold's command can be given while the others are held.
        const auto reachable = [&](Reason next, const QList<Reason> &held) {
            for (const Reason blocker : all.value(next).blockedBy) {
                if (held.contains(blocker))
                    return false;
            }
            return true;
        };
        for (const Reason a : std::as_const(lasting))
            row({QLatin1Char('+') + name(a), QLatin1Char('-') + name(a)});
        for (const Reason p : std::as_const(pulses))
            row({QLatin1Char('~') + name(p)});
        for (const Reason a : std::as_const(lasting)) {
            for (const Reason b : std::as_const(lasting)) {
                if (a == b || !reachable(b, {a}))
                    continue;
                row({QLatin1Char('+') + name(a), QLatin1Char('+') + name(b),
                     QLatin1Char('-') + name(a), QLatin1Char('-') + name(b)});
                row({QLatin1Char('+') + name(a), QLatin1Char('+') + name(b),
                     QLatin1Char('-') + name(b), QLatin1Char('-') + name(a)});
            }
            for (const Reason p : std::as_const(pulses)) {
                if (reachable(p, {a}))
                    row({QLatin1Char('+') + name(a), QLatin1Char('~') + name(p),
                         QLatin1Char('-') + name(a)});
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
            forward.append(QLatin1Char('-') + name(r));
        for (auto it = order.crbegin(); it != order.crend(); ++it)
            backward.append(QLatin1Char('-') + name(*it));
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
        liveshow::startShow(window, *m_wire, QStringLiteral("Fade Pulse"));
        if (QTest::currentTestFailed())
            return;
        // Saved, so that another project opened over it is this show again.
        window.form()->actionSave->trigger();
        m_project = QDir(folder).filePath(QStringLiteral("Show.hproj"));
        QVERIFY(QFileInfo::exists(m_project));
        ilo::OutputHold *hold = window.outputHold();
        QVERIFY(hold);
        const auto endSession = qScopeGuard([&] { endSimulationSession(); });

        QSet<Reason> expected;
        for (const QString &token : sequence.split(QLatin1Char(' '))) {
            const Step step = parse(token);
            const Driver driver = m_drivers.value(step.reason);
            if (step.kind == '+') {
                driver.hold(window);
                expected.insert(step.reason);
            } else if (step.kind == '-') {
                // A reason a pulse took with it has nothing left to release.
                if (expected.contains(step.reason))
                    driver.release(window);
                expected.remove(step.reason);
            } else {
                driver.hold(window); // the pulse listens while it holds
                for (const Reason ended : driver.ends)
                    expected.remove(ended);
            }
            if (QTest::currentTestFailed())
                return;
            if (!expected.isEmpty()) {
                const int heard = m_wire->countAfterSettling();
                QVERIFY2(heard == 0, qPrintable(QStringLiteral("%1: %2 ArtDmx while held")
                                                    .arg(token).arg(heard)));
            } else {
                m_wire->drain();
                QVERIFY2(m_wire->hears(0, 3 * liveshow::kShowLeds), qPrintable(token));
            }
            QVERIFY2(hold->heldReasons() == expected, qPrintable(token));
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

private:
    static Step parse(const QString &token)
    {
        Step step;
        step.kind = token.at(0).toLatin1();
        const QString name = token.mid(1);
        for (const Reason reason : ilo::OutputHold::reasons()) {
            if (ilo::OutputHold::nameOf(reason) == name)
                step.reason = reason;
        }
        return step;
    }

    QHash<Reason, Driver> drivers()
    {
        QHash<Reason, Driver> all;
        Driver editor;
        editor.hold = [](MainWindow &window) {
            window.form()->actionPatch_Editor->trigger();
            QVERIFY(window.patchWindow()->isVisible());
        };
        editor.release = [](MainWindow &window) {
            PatchWindow *patch = window.patchWindow();
            QVERIFY(patch->isVisible());
            QTest::mouseClick(namedChild<QPushButton>(*patch, "btn_CreateFixture"), Qt::LeftButton);
            QTRY_VERIFY(!patch->isVisible());
        };
        // The main window, and with it the Patch menu, is hidden while a clip records; the
        // editor's Create Patch is refused as busy then (the loop answers the clip's grants and
        // reaches no safe point between them), so the clip ends before the editor's visit does.
        editor.blockedBy = {Reason::SimulationClip};
        editor.releaseBlockedBy = {Reason::SimulationClip};
        all.insert(Reason::PatchEditor, editor);

        Driver test;
        test.hold = [this](MainWindow &window) { clickTestMode(window, true); };
        test.release = [this](MainWindow &window) { clickTestMode(window, false); };
        all.insert(Reason::TestMode, test);

        Driver clip;
        clip.hold = [this](MainWindow &window) { startClip(window); };
        clip.release = [this](MainWindow &window) { abortClip(window); };
        all.insert(Reason::SimulationClip, clip);

        Driver project;
        project.pulse = true;
        project.blockedBy = {Reason::SimulationClip};
        project.ends = {Reason::PatchEditor};
        project.hold = [this](MainWindow &window) { openProjectListening(window); };
        all.insert(Reason::ProjectChange, project);
        return all;
    }

    // Device Manager > Enable Test Mode, with one device ticked (another address than the
    // show's controller).
    void clickTestMode(MainWindow &window, bool on)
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
        auto *testMode = namedChild<QCheckBox>(*manager, "cBox_TestModeEnable");
        QCOMPARE(testMode->isChecked(), !on);
        testMode->click();
        QCOMPARE(testMode->isChecked(), on);
        // Leaving test mode lets go once its last blackouts are sent.
        QTRY_COMPARE(window.outputHold()->holds(Reason::TestMode), on);
    }

    // The simulation's Export > Record / Export, a clip of a minute (aborted before its end).
    void startClip(MainWindow &window)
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
        SimulationExportDialog *dialog = m_session->dialog();
        dialog->keepAspectBox()->setChecked(false);
        dialog->widthField()->setText(QStringLiteral("160"));
        dialog->heightField()->setText(QStringLiteral("90"));
        dialog->durationField()->setTime(QTime(0, 1, 0));
        QTest::mouseClick(m_session->dialog()->recordClipButton(), Qt::LeftButton);
        QVERIFY(m_session->clipRecording());
        QVERIFY(window.outputHold()->holds(Reason::SimulationClip));
    }

    // The export dialog's Cancel during the clip: the clip is aborted (the session goes on).
    void abortClip(MainWindow &window)
    {
        QVERIFY(m_session);
        QVERIFY(m_session->clipRecording());
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes); // "Abort this clip?"
        QTest::mouseClick(m_session->dialog()->cancelAbortButton(), Qt::LeftButton);
        QTRY_VERIFY(!m_session->clipRecording());
        QVERIFY(!window.outputHold()->holds(Reason::SimulationClip));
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

    // File > Open of the saved show: while the project change holds the output (inside the
    // command, which processes no events) the wire is listened to without the event loop.
    void openProjectListening(MainWindow &window)
    {
        int heard = -1;
        const QMetaObject::Connection watch =
            connect(window.outputHold(), &ilo::OutputHold::changed, this, [&] {
                if (heard >= 0 || !window.outputHold()->holds(Reason::ProjectChange))
                    return;
                QThread::msleep(200); // a pass in flight
                while (m_wire->socket.hasPendingDatagrams())
                    m_wire->socket.receiveDatagram();
                heard = 0;
                QElapsedTimer timer;
                timer.start();
                while (timer.elapsed() < 600) {
                    if (!m_wire->socket.waitForReadyRead(50))
                        continue;
                    while (m_wire->socket.hasPendingDatagrams()) {
                        if (testutil::parseArtDmx(m_wire->socket.receiveDatagram().data()))
                            ++heard;
                    }
                }
            });
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
        m_seam->fileAnswers.enqueue({m_project});
        window.form()->actionOpen->trigger();
        m_seam->messageAnswers.clear();
        disconnect(watch);
        QCOMPARE(window.projectName(), QStringLiteral("Show"));
        QCOMPARE(heard, 0);
        // The show plays on in the opened project: its group's tab again.
        if (m_canvasOf == &window)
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
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
    QDir().mkpath(home.filePath(QStringLiteral("Documents")));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestGuiOutputHoldReasons test;
    test.m_network = network;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_outputholdreasons.moc"
