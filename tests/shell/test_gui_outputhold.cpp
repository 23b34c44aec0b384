// The live output while the patch commands and the Device Manager's test mode ask, go ahead or
// are cancelled, and a live recording of it. A listener on loopback counts the ArtDmx that reach
// the patch's controller; the dialog seam holds each file dialog and question open while the
// test listens. Nothing is held while a question is up, so a recording goes on through it
// without a gap; a command that goes ahead ends a running recording first and the Record window
// says why; while the patch editor is open nothing is sent, a patch opened in it included.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "artdmxlistener.h"
#include "artnet/artnetadaptorwindow.h"
#include "artnet/artnetrecordwindow.h"
#include "artnet/devicemanagerwindow.h"
#include "core/core.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "librarytiles.h"
#include "live/scenebuttoncontainer.h"
#include "patch/patchfile.h"
#include "patcheditor/leditem.h"
#include "patcheditor/patchstartwindow.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "shell/artnetcomponents.h"
#include "simulation/export/simulationexportdialog.h"
#include "simulation/export/simulationexportsession.h"
#include "simulation/realistic/simulationwindow.h"

#include "../common/namedchild.h"
#include "../patcheditor/editordocs.h"
#include "loadautosavedpatch.h"
#include "ledrows.h"
#include "ownhome.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>

using testutil::namedChild;

namespace {

const QHostAddress kController(QStringLiteral("127.0.46.7"));
const QList<int> kControllerIp{127, 0, 46, 7};
// How long the test listens while a dialog is up or the editor is open.
constexpr int kListenMs = 800;
constexpr int kShowLeds = 10;   // the show: universe 0, 30 channels
constexpr int kOpenedLeds = 6;  // the patch opened over it: universe 3, 18 channels
constexpr int kOpenedUniverse = 3;

// The patch's controller: every ArtDmx that reaches it.
class Wire : public testutil::ArtDmxListener
{
public:
    Wire() : ArtDmxListener(kController) {}
    // Nothing is sent from now on: what a pass in flight still sent is let through first.
    int countAfterSettling()
    {
        QTest::qWait(200);
        drain();
        return countFor(kListenMs);
    }
    // Whether an ArtDmx of `universe` carrying `length` channels arrives.
    bool hears(int universe, int length)
    {
        return ArtDmxListener::hears([&](const testutil::ArtDmx &dmx) {
            return dmx.universe == universe && dmx.data.size() == length;
        });
    }
    // The ArtDmx that arrive until one has come and `done` holds, or until `ms` have passed.
    int countUntil(const std::function<bool()> &done, int ms = testutil::kWireWaitMs)
    {
        int count = 0;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            while (socket.hasPendingDatagrams()) {
                if (testutil::parseArtDmx(socket.receiveDatagram().data()))
                    ++count;
            }
            if (count > 0 && done())
                break;
            QTest::qWait(10);
        }
        return count;
    }
};

std::unique_ptr<ilo::Corvane> rowOfLeds(int universe, int leds)
{
    auto corvane = testutil::rgbRow(kControllerIp, leds, universe);
    corvane->name = QStringLiteral("U%1").arg(universe);
    return corvane;
}

// The ArtDmx records of a whole-output file; -1 when it does not end with a whole record.
qint64 wholeRecordsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? testutil::wholeArtDmxRecords(file.readAll()) : -1;
}

// What the wire and the recording did while one dialog was up.
struct WhileAsked {
    QString asked;
    int artDmx = 0;
    qint64 framesBefore = 0;
    qint64 framesAfter = 0;
};

} // namespace

class TestGuiOutputHold : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!m_network)
            QSKIP("needs a network namespace of its own");
        QVERIFY(m_files.isValid());
    }

    void init()
    {
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
        m_wire = std::make_unique<Wire>();
        QVERIFY(m_wire->bound);
    }
    void cleanup()
    {
        m_seamScope.reset();
        m_wire.reset();
    }

    // A command's file dialog, question or dialog is up: the output goes on, and so does the
    // recording, which still runs when the command is cancelled.
    void aQuestionLeavesTheOutputAndTheRecordingRunning_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("ending");
        QTest::newRow("Open Patch, file dialog cancelled") << "Open Patch" << "file dialog";
        QTest::newRow("Open Patch, save question cancelled") << "Open Patch" << "question";
        QTest::newRow("Open Patch, conversion of an older patch declined")
            << "Open Patch" << "conversion";
        QTest::newRow("New Patch, dialog cancelled") << "New Patch" << "dialog";
        QTest::newRow("New Patch, save dialog cancelled") << "New Patch" << "file dialog";
        QTest::newRow("Load Last AutoSaved Patch, question answered No")
            << "Load Last AutoSaved Patch" << "question";
        QTest::newRow("Load Last AutoSaved Patch, save dialog cancelled")
            << "Load Last AutoSaved Patch" << "file dialog";
        QTest::newRow("New Project, folder dialog cancelled") << "New Project" << "file dialog";
        QTest::newRow("Open Project, file dialog cancelled") << "Open Project" << "file dialog";
    }
    void aQuestionLeavesTheOutputAndTheRecordingRunning()
    {
        QFETCH(QString, command);
        QFETCH(QString, ending);
        MainWindow window;
        startShow(window);
        if (QTest::currentTestFailed())
            return;
        Core &core = window.core();
        QString file;
        startRecording(window, file);
        if (QTest::currentTestFailed())
            return;
        QPushButton *record = recordButton(window);

        QList<WhileAsked> heard;
        const auto listen = [&](const QString &asked) {
            WhileAsked now;
            now.asked = asked;
            now.framesBefore = core.recordedFrames.load();
            m_wire->drain();
            // The wire carries frames and the recording takes them while the dialog is up.
            now.artDmx = m_wire->countUntil(
                [&] { return core.recordedFrames.load() > now.framesBefore; });
            now.framesAfter = core.recordedFrames.load();
            heard.append(now);
        };
        m_seam->whileFileAsked = [&](const ilo::DialogSeam::FileRequest &request) {
            listen(request.caption);
        };
        m_seam->whileAsked = [&](const ilo::DialogSeam::Message &message) {
            listen(message.title);
        };

        if (command == QStringLiteral("Open Patch")) {
            if (ending == QStringLiteral("file dialog")) {
                m_seam->fileAnswers.enqueue(QStringList());
            } else if (ending == QStringLiteral("conversion")) {
                // A patch of the older layout: the open patch is given up for it, then the
                // conversion is declined.
                const QString older = QDir(m_files.path()).filePath(QStringLiteral("older.hpatch"));
                QFile file(older);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(R"({"corePatchData": [{"groupName": "Old", "fixtures": []}]})");
                file.close();
                m_seam->fileAnswers.enqueue({older});
                m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
                m_seam->messageAnswers.enqueue(ilo::DialogSeam::No);
            } else {
                m_seam->fileAnswers.enqueue({openedPatch(core)});
                m_seam->messageAnswers.enqueue(ilo::DialogSeam::Cancel);
            }
            window.form()->actionOpen_Patch->trigger();
        } else if (command == QStringLiteral("New Patch")) {
            window.form()->actionNew_Patch->trigger();
            PatchStartWindow *dialog = window.patchStartWindow();
            QVERIFY(dialog->isVisible());
            if (ending == QStringLiteral("dialog")) {
                listen(dialog->windowTitle());
                QTest::mouseClick(namedChild<QPushButton>(*dialog, "btn_Cancel"), Qt::LeftButton);
            } else {
                namedChild<QLineEdit>(*dialog, "txt_ProjectName")->setText(QStringLiteral("Next"));
                m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
                m_seam->fileAnswers.enqueue(QStringList()); // the outgoing patch's Save As
                QTest::mouseClick(namedChild<QPushButton>(*dialog, "btn_Create"), Qt::LeftButton);
            }
            QVERIFY(!dialog->isVisible());
        } else if (command.endsWith(QStringLiteral("Project"))) {
            // The open project's changes are given up; then the place (or the file) is asked for.
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
            m_seam->fileAnswers.enqueue(QStringList());
            (command == QStringLiteral("New Project") ? window.form()->actionNew
                                                      : window.form()->actionOpen)
                ->trigger();
            m_seam->messageAnswers.clear();
        } else {
            writeCheckpoint(window);
            if (ending == QStringLiteral("question")) {
                m_seam->messageAnswers.enqueue(ilo::DialogSeam::No);
            } else {
                m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
                m_seam->fileAnswers.enqueue(QStringList());
            }
            requestAutosavedPatch(window);
        }
        m_seam->whileFileAsked = nullptr;
        m_seam->whileAsked = nullptr;
        if (QTest::currentTestFailed())
            return;

        // Every dialog the command showed: the wire carried frames and the recording took them.
        QVERIFY(!heard.isEmpty());
        for (const WhileAsked &asked : std::as_const(heard)) {
            QVERIFY2(asked.artDmx > 0, qPrintable(asked.asked));
            QVERIFY2(asked.framesAfter > asked.framesBefore, qPrintable(asked.asked));
        }
        if (ending == QStringLiteral("conversion")) {
            const auto conversion = std::find_if(heard.cbegin(), heard.cend(), [](const WhileAsked &a) {
                return a.asked == QStringLiteral("Legacy Project Format Detected");
            });
            QVERIFY(conversion != heard.cend());
        }
        // Nothing changed: the patch, the editor, the output and the recording go on.
        QVERIFY(!window.patchWindow()->isVisible());
        QCOMPARE(int(core.groups[0].corvanes.size()), 1);
        QVERIFY(record->isChecked());
        QVERIFY(core.recording.load());
        const qint64 frames = core.recordedFrames.load();
        QTRY_VERIFY_WITH_TIMEOUT(core.recordedFrames.load() >= frames + 5, testutil::kWireWaitMs);
        QVERIFY(m_wire->countUntil([] { return true; }) > 0);
        QCOMPARE(stopMessages().size(), 0);

        // Stopped by hand, the file holds the frames the window counts.
        QTest::mouseClick(record, Qt::LeftButton);
        ArtNetRecordWindow *recordWindow = window.artNet()->recordWindow();
        QTRY_VERIFY_WITH_TIMEOUT(!recordWindow->isFinishingFiles(), testutil::kWireWaitMs);
        QCOMPARE(wholeRecordsOf(file), core.recordedFrames.load());
        QCOMPARE(stopMessages().size(), 0);
    }

    // A command that holds the output goes ahead while a recording runs: the recording ends
    // first, whole, and the Record window says what ended it; then nothing is sent.
    void aCommandThatHoldsTheOutputEndsTheRecordingFirst_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Patch Editor") << "Patch Editor";
        QTest::newRow("Open Patch") << "Open Patch";
        QTest::newRow("New Patch") << "New Patch";
        QTest::newRow("Load Last AutoSaved Patch") << "Load Last AutoSaved Patch";
        QTest::newRow("Enable Test Mode") << "Enable Test Mode";
        QTest::newRow("New Project") << "New Project";
        QTest::newRow("Open Project") << "Open Project";
        QTest::newRow("Record Simulation") << "Record Simulation";
        QTest::newRow("Playlist") << "Playlist";
    }
    void aCommandThatHoldsTheOutputEndsTheRecordingFirst()
    {
        QFETCH(QString, command);
        MainWindow window;
        // The project to open: another one, made in this run.
        const QString otherFolder = QDir(m_files.path()).filePath(QStringLiteral("Other%1").arg(m_run++));
        if (command == QStringLiteral("Open Project")) {
            QVERIFY(QDir().mkpath(otherFolder));
            QVERIFY(window.createNewProject(QStringLiteral("Other"), otherFolder));
        }
        startShow(window);
        if (QTest::currentTestFailed())
            return;
        Core &core = window.core();
        QString file;
        startRecording(window, file);
        if (QTest::currentTestFailed())
            return;
        QPushButton *record = recordButton(window);
        Ui::MainWindow *ui = window.form();
        const QString kept = QDir(m_files.path()).filePath(QStringLiteral("kept %1.hpatch").arg(m_run++));
        SimulationExportSession *session = nullptr;
        std::unique_ptr<QGraphicsScene> canvas;
        const auto forgetCanvas = qScopeGuard([&] {
            if (canvas && window.patchWindow())
                window.patchWindow()->getLedItems().clear();
        });

        if (command == QStringLiteral("Patch Editor")) {
            ui->actionPatch_Editor->trigger();
        } else if (command == QStringLiteral("Open Patch")) {
            m_seam->fileAnswers.enqueue({openedPatch(core)});
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
            ui->actionOpen_Patch->trigger();
        } else if (command == QStringLiteral("New Patch")) {
            ui->actionNew_Patch->trigger();
            PatchStartWindow *dialog = window.patchStartWindow();
            QVERIFY(dialog->isVisible());
            namedChild<QLineEdit>(*dialog, "txt_ProjectName")->setText(QStringLiteral("Next"));
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
            m_seam->fileAnswers.enqueue({kept});
            QTest::mouseClick(namedChild<QPushButton>(*dialog, "btn_Create"), Qt::LeftButton);
        } else if (command == QStringLiteral("Load Last AutoSaved Patch")) {
            writeCheckpoint(window);
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
            m_seam->fileAnswers.enqueue({kept});
            requestAutosavedPatch(window);
        } else if (command == QStringLiteral("New Project")) {
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
            m_seam->fileAnswers.enqueue({m_files.path()});
            m_seam->textAnswers.enqueue(QStringLiteral("Fresh%1").arg(m_run++));
            ui->actionNew->trigger();
            m_seam->messageAnswers.clear();
        } else if (command == QStringLiteral("Open Project")) {
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
            m_seam->fileAnswers.enqueue({QDir(otherFolder).filePath(QStringLiteral("Other.hproj"))});
            ui->actionOpen->trigger();
            m_seam->messageAnswers.clear();
            QCOMPARE(window.projectName(), QStringLiteral("Other"));
        } else if (command == QStringLiteral("Playlist")) {
            // The scheduling page's Playlist button opens the playlist editor, which shows
            // "All Groups": it hands nothing to the outputs.
            window.playlistButton()->click();
            QTRY_VERIFY(window.schedulingWindow()->getPlaylistWindow()->isVisible());
        } else if (command == QStringLiteral("Record Simulation")) {
            // The simulation draws the LEDs where the editor's canvas has them.
            canvas = std::make_unique<QGraphicsScene>();
            auto *item = new LedItem(core.groups[0].corvanes[0]->fixtures[0].get(), {});
            item->setRect(QRectF(0, 0, 300, 30));
            canvas->addItem(item);
            window.patchWindow()->getLedItems().append({item, 0, 0, 0});
            // Its Export > Record / Export, a clip of one second.
            QTest::mouseClick(window.simulationButton(), Qt::LeftButton);
            auto *simulation = qobject_cast<SimulationWindow *>(window.simulationWindow());
            QVERIFY(simulation);
            QVERIFY(QTest::qWaitForWindowExposed(simulation));
            simulation->recordMenuAction()->trigger();
            session = simulation->exportSession();
            // A small video: what the clip pictures is not what this row looks at.
            session->dialog()->keepAspectBox()->setChecked(false);
            session->dialog()->widthField()->setText(QStringLiteral("160"));
            session->dialog()->heightField()->setText(QStringLiteral("90"));
            session->dialog()->durationField()->setTime(QTime(0, 0, 1));
            QTest::mouseClick(session->dialog()->recordClipButton(), Qt::LeftButton);
            QVERIFY(session->clipRecording());
        } else {
            ui->actionDevice_Manager->trigger();
            DeviceManagerWindow *manager = window.artNet()->deviceManager();
            QTRY_VERIFY(manager->isVisible());
            ilo::DeviceManagerEntry device;
            device.isAddedDev = true;
            device.isEnabled = true;
            device.port = 6454;
            device.ch_Lenght = 512;
            device.name = QStringLiteral("Bench");
            device.ip = QStringLiteral("127.0.46.8");
            {
                const QMutexLocker lock(&core.deviceTableMutex);
                core.devices = {device};
            }
            manager->updateDevicesTableWidget();
            manager->updateAddedDevicesTableWidget();
            auto *testMode = namedChild<QCheckBox>(*manager, "cBox_TestModeEnable");
            testMode->click();
            QVERIFY(testMode->isChecked());
        }
        if (QTest::currentTestFailed())
            return;

        // The recording has ended, with whole frames, and says why.
        QTRY_VERIFY_WITH_TIMEOUT(!record->isChecked(), testutil::kWireWaitMs);
        QVERIFY(!core.recording.load());
        ArtNetRecordWindow *recordWindow = window.artNet()->recordWindow();
        QTRY_VERIFY_WITH_TIMEOUT(!recordWindow->isFinishingFiles(), testutil::kWireWaitMs);
        QTRY_COMPARE(stopMessages().size(), 1);
        const qint64 frames = core.recordedFrames.load();
        QVERIFY(frames > 0);
        QCOMPARE(wholeRecordsOf(file), frames);
        const ilo::DialogSeam::Message told = stopMessages().first();
        QCOMPARE(told.parent, static_cast<QWidget *>(recordWindow));
        QVERIFY2(told.text.startsWith(
                     QStringLiteral("The recording stopped because \"%1\" holds the output.").arg(command)),
                 qPrintable(told.text));
        QVERIFY2(told.text.contains(QStringLiteral("The %1 whole frames recorded before are kept.").arg(frames)),
                 qPrintable(told.text));
        QCOMPARE(namedChild<QLabel>(*recordWindow, "lbl_Frames")->text(),
                 QStringLiteral("Frames: %1").arg(frames));
        if (session) {
            // The clip ends; the session is given up.
            QTRY_VERIFY_WITH_TIMEOUT(!session->clipRecording(), testutil::kWireWaitMs);
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
            QTest::mouseClick(session->dialog()->cancelAbortButton(), Qt::LeftButton);
            QVERIFY(!session->sessionActive());
            QCOMPARE(core.recordedFrames.load(), frames);
            return;
        }
        // The output holds: nothing more reaches the controller.
        QCOMPARE(m_wire->countAfterSettling(), 0);
        QCOMPARE(core.recordedFrames.load(), frames);
    }

    // While the patch editor is open nothing is sent: not the patch opened into it, not after a
    // Save Patch or a New Patch cancelled over it. Create Patch or closing it lets the output go.
    void theOutputHoldsWhileTheEditorIsOpen_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("Open Patch from the menu") << "menu open";
        QTest::newRow("Open in the editor") << "editor open";
        QTest::newRow("Save Patch") << "save";
        QTest::newRow("New Patch cancelled") << "new cancelled";
    }
    void theOutputHoldsWhileTheEditorIsOpen()
    {
        QFETCH(QString, action);
        MainWindow window;
        startShow(window);
        if (QTest::currentTestFailed())
            return;
        Core &core = window.core();
        Ui::MainWindow *ui = window.form();
        PatchWindow *editor = window.patchWindow();
        const bool opens = action.endsWith(QStringLiteral("open"));
        if (action != QStringLiteral("menu open")) {
            ui->actionPatch_Editor->trigger();
            QVERIFY(editor->isVisible());
            QCOMPARE(m_wire->countAfterSettling(), 0);
        }

        if (opens) {
            m_seam->fileAnswers.enqueue({openedPatch(core)});
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
            if (action == QStringLiteral("menu open"))
                ui->actionOpen_Patch->trigger();
            else
                QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_Open"), Qt::LeftButton);
            QCOMPARE(int(core.groups[0].corvanes[0]->fixtures[0]->leds.size()), kOpenedLeds);
        } else if (action == QStringLiteral("save")) {
            m_seam->fileAnswers.enqueue(
                {QDir(m_files.path()).filePath(QStringLiteral("saved %1.hpatch").arg(m_run++))});
            ui->actionSave_Patch->trigger();
        } else {
            ui->actionNew_Patch->trigger();
            PatchStartWindow *dialog = window.patchStartWindow();
            QVERIFY(dialog->isVisible());
            QTest::mouseClick(namedChild<QPushButton>(*dialog, "btn_Cancel"), Qt::LeftButton);
            QCOMPARE(window.patchWindow(), editor);
        }
        QVERIFY(editor->isVisible());
        QCOMPARE(core.allGroupsIndex(), -1);
        QCOMPARE(m_wire->countAfterSettling(), 0);

        // Create Patch: live control sends what the editor shows.
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_CreateFixture"), Qt::LeftButton);
        QTRY_VERIFY(!editor->isVisible());
        m_wire->drain();
        QVERIFY(opens ? m_wire->hears(kOpenedUniverse, 3 * kOpenedLeds) : m_wire->hears(0, 3 * kShowLeds));
    }

private:
    // The show: one group with ten LEDs on universe 0 of the controller, Fade Pulse on its
    // first scene, Art-Net on; the output reaches the wire.
    void startShow(MainWindow &window)
    {
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *enable = namedChild<QCheckBox>(*window.artNet()->adaptorWindow(), "cBox_ArtnetEnable");
        if (!enable->isChecked())
            enable->click();
        Core &core = window.core();
        core.groups[0].corvanes.push_back(rowOfLeds(0, kShowLeds));
        window.onCreatePatch({QStringLiteral("Group 1")});
        QTabWidget *tabs = window.form()->tabWidget;
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
        testutil::clickLibraryTile(window, ilo::rootPresetId(QStringLiteral("Fade Pulse")));
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(window.renderThread()->isRunning());
        QVERIFY(m_wire->hears(0, 3 * kShowLeds));
    }

    QPushButton *recordButton(MainWindow &window)
    {
        return namedChild<QPushButton>(*window.artNet()->recordWindow(), "btn_Record");
    }

    // Record > Start Record into the test's folder, manual length; the recording has frames.
    void startRecording(MainWindow &window, QString &file)
    {
        QTest::mouseClick(window.recordButton(), Qt::LeftButton);
        ArtNetRecordWindow *record = window.artNet()->recordWindow();
        QVERIFY(QTest::qWaitForWindowExposed(record));
        const QString name = QStringLiteral("Take%1").arg(m_run++);
        auto *fileName = namedChild<QLineEdit>(*record, "lEdit_FileName");
        fileName->selectAll();
        QTest::keyClicks(fileName, name);
        m_seam->fileAnswers.enqueue({m_files.path()});
        QTest::mouseClick(namedChild<QToolButton>(*record, "tBtn_Location"), Qt::LeftButton);
        QPushButton *start = recordButton(window);
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(start->isChecked());
        Core &core = window.core();
        QTRY_VERIFY_WITH_TIMEOUT(core.recordedFrames.load() >= 5, testutil::kWireWaitMs);
        m_stopsBefore = stopMessages().size();
        file = QDir(m_files.path()).filePath(name + QStringLiteral(".hpx"));
    }

    // A patch file whose group is the show's (its scenes come back with it) and whose six LEDs
    // go to universe 3 of the same controller.
    QString openedPatch(const Core &core)
    {
        ilo::PatchDocument document = editortest::stageDocument(1, kOpenedLeds);
        document.groups[0].id = core.groups[0].id;
        ilo::Corvane &corvane = *document.groups[0].corvanes[0];
        corvane.targetIP = kControllerIp;
        corvane.universe = kOpenedUniverse;
        corvane.PortNo = ilo::corvanePortAddress(corvane);
        const QString path =
            QDir(m_files.path()).filePath(QStringLiteral("opened %1.hpatch").arg(m_run++));
        if (!ilo::writePatchFile(path, editortest::json(document), QJsonDocument::Indented))
            QTest::qFail("the patch to open was not written", __FILE__, __LINE__);
        return path;
    }

    // The untitled patch's autosave checkpoint: the patch to open.
    void writeCheckpoint(MainWindow &window)
    {
        const QString checkpoint = window.patchWindow()->autosaveFilePath();
        QVERIFY(!checkpoint.isEmpty());
        QVERIFY(QDir().mkpath(QFileInfo(checkpoint).absolutePath()));
        QFile::remove(checkpoint);
        QVERIFY(QFile::copy(openedPatch(window.core()), checkpoint));
        QVERIFY(window.patchWindow()->hasAutosaveCheckpoint());
    }

    // File > Options, "Load Last AutoSaved Patch" (the answers are queued by the caller).
    void requestAutosavedPatch(MainWindow &window)
    {
        QVERIFY(testutil::clickLoadAutosavedPatch(window));
        QTRY_VERIFY(!window.findChild<OptionsWindow *>());
        // The load runs once the options dialog has closed.
        QTRY_VERIFY(m_seam->messageAnswers.isEmpty());
    }

    // The "Recording Stopped" messages since the recording started.
    QList<ilo::DialogSeam::Message> stopMessages() const
    {
        QList<ilo::DialogSeam::Message> stops;
        const QList<ilo::DialogSeam::Message> all = m_seam->messages();
        for (qsizetype i = m_stopsBefore; i < all.size(); ++i) {
            if (all.at(i).title == QStringLiteral("Recording Stopped"))
                stops.append(all.at(i));
        }
        return stops;
    }

    QTemporaryDir m_files;
    int m_run = 0;
    qsizetype m_stopsBefore = 0;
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
    TestGuiOutputHold test;
    test.m_network = network;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_outputhold.moc"
