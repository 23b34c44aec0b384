// Every group keeps its scenes, and the group the operator plays stays selected, across every
// path that rebuilds the groups: the editor's Create Patch, its close after a change, Open Patch
// from the menu and in the editor, New Patch followed by the editor's Open, a project opened, a
// new project and the autosaved patch; the paths the issue of a lost "All Groups" scene took
// also with a live recording running and with test mode switched on and off in the editor. Each
// group of the program's list (its tabs, "All Groups" among them) is the one played in turn.
// The show has two groups, and every group, "All Groups" included, plays a steady colour on its
// first scene; a controller on loopback checks that universes 0 and 1 carry the same bytes once
// the editor's hold is released, instead of the zeros of an empty scene.

#include "liveshow.h"

#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"

#include "loadautosavedpatch.h"
#include "artnet/artnetrecordwindow.h"
#include "artnet/devicemanagerwindow.h"
#include "patcheditor/patchstartwindow.h"
#include "shell/windows/optionswindow.h"
#include "ownhome.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

using liveshow::Wire;
using testutil::namedChild;

namespace {

constexpr int kGroupLeds = 10;

// Two groups, each with one fixture of ten LEDs: group 1 on universe 0, group 2 on universe 1.
ilo::PatchDocument twoGroupPatch(const QUuid &first, const QUuid &second)
{
    ilo::PatchDocument document;
    ilo::CurrentPatchProjectParams params;
    params.projectName = QStringLiteral("Two Groups");
    document.projectParams = params;
    const QList<QUuid> ids{first, second};
    for (int g = 0; g < 2; ++g) {
        ilo::Group group;
        group.id = ids.at(g);
        group.name = QStringLiteral("Group %1").arg(g + 1);
        auto corvane = std::make_unique<ilo::Corvane>();
        corvane->name = QStringLiteral("Out %1").arg(g + 1);
        corvane->targetIP = liveshow::kControllerIp;
        corvane->universe = quint16(g);
        corvane->PortNo = ilo::corvanePortAddress(*corvane);
        corvane->fixtures.push_back(editortest::ledBar(QStringLiteral("Bar %1").arg(g + 1), kGroupLeds));
        group.corvanes.push_back(std::move(corvane));
        document.groups.append(group);
    }
    return document;
}

bool allZero(const QByteArray &bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return c == 0; });
}

} // namespace

class TestGuiGroupAfterRebuild : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!m_network)
            QSKIP("needs a network namespace of its own");
        QVERIFY(m_files.isValid());
        // The program's list of groups for the show: its tabs once the show is built.
        init();
        {
            MainWindow window;
            const QString folder = QDir(m_files.path()).filePath(QStringLiteral("List"));
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(window.createNewProject(QStringLiteral("List"), folder));
            buildShow(window);
            QTabWidget *tabs = window.form()->tabWidget;
            for (int tab = 0; tab < tabs->count(); ++tab)
                m_groupTabs << tabs->tabText(tab);
        }
        cleanup();
        QVERIFY(!m_groupTabs.isEmpty());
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
        // A failed row may leave the program in any state: the next one starts afresh.
        if (QTest::currentTestFailed())
            m_window.reset();
        m_seamScope.reset();
        m_wire.reset();
    }
    void cleanupTestCase() { m_window.reset(); }

    // The program's list of groups, as its tabs name them.
    void theShowHasAllGroupsAndItsTwoGroups()
    {
        QCOMPARE(m_groupTabs, (QStringList{QStringLiteral("All Groups"), QStringLiteral("Group 1"),
                                           QStringLiteral("Group 2")}));
    }

    // Every path that rebuilds the groups, then (for those that leave the editor open) Create
    // Patch, with each group of the program's list played: every group keeps its scenes, the
    // played one stays selected and its colours stay on the wire. The paths of the lost "All
    // Groups" scene again with a recording running, and with test mode on and off in the editor.
    void everyGroupKeepsItsScenesAndPlaysOn_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("played");
        QTest::addColumn<QString>("meanwhile");
        const QList<QPair<QString, QString>> paths{
            {QStringLiteral("Patch Editor, Create Patch"), QStringLiteral("editor create")},
            {QStringLiteral("Patch Editor, a group added, editor closed"),
             QStringLiteral("editor add group close")},
            {QStringLiteral("Open Patch from the menu, Create Patch"), QStringLiteral("menu open")},
            {QStringLiteral("Open in the editor, Create Patch"), QStringLiteral("editor open")},
            {QStringLiteral("New Patch, Open in the editor, Create Patch"),
             QStringLiteral("new patch open")},
            {QStringLiteral("Load Last AutoSaved Patch, Create Patch"), QStringLiteral("autosaved")},
            {QStringLiteral("Open Project, then Patch Editor, Create Patch"),
             QStringLiteral("open project")},
            {QStringLiteral("New Project with the show, Patch Editor, Create Patch"),
             QStringLiteral("new project")},
        };
        // What else went on along the paths the lost scene was found on: a recording running
        // when the path begins (its first hold ends it), test mode on and off in the editor.
        const QSet<QString> withMore{QStringLiteral("editor create"), QStringLiteral("menu open"),
                                     QStringLiteral("new patch open")};
        for (const auto &[title, path] : paths) {
            for (const QString &played : std::as_const(m_groupTabs)) {
                QStringList meanwhile{QString()};
                if (withMore.contains(path))
                    meanwhile << QStringLiteral("recording and test mode");
                for (const QString &more : std::as_const(meanwhile)) {
                    const QString name = title + QStringLiteral(", ") + played
                                         + (more.isEmpty() ? QString() : QStringLiteral(", ") + more);
                    QTest::newRow(qPrintable(name)) << path << played << more;
                }
            }
        }
    }
    void everyGroupKeepsItsScenesAndPlaysOn()
    {
        QFETCH(QString, path);
        QFETCH(QString, played);
        QFETCH(QString, meanwhile);
        // One program plays every row, each in a new project of its own.
        if (!m_window)
            m_window = std::make_unique<MainWindow>();
        MainWindow &window = *m_window;
        const QString folder = QDir(m_files.path()).filePath(QStringLiteral("Show%1").arg(m_run++));
        QVERIFY(QDir().mkpath(folder));
        if (path == QStringLiteral("new project")) {
            // Another project first: File > New makes the one the show is built in.
            QVERIFY(window.createNewProject(QStringLiteral("Before"), folder));
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
            m_seam->fileAnswers.enqueue({m_files.path()});
            m_seam->textAnswers.enqueue(QStringLiteral("Fresh%1").arg(m_run++));
            window.form()->actionNew->trigger();
            m_seam->messageAnswers.clear();
            QVERIFY(window.projectName().startsWith(QStringLiteral("Fresh")));
        } else {
            QVERIFY(window.createNewProject(QStringLiteral("Show"), folder));
        }
        buildShow(window, played);
        if (QTest::currentTestFailed())
            return;
        Core &core = window.core();
        Ui::MainWindow *ui = window.form();
        PatchWindow *editor = window.patchWindow();
        const bool more = !meanwhile.isEmpty();
        if (more)
            startRecording(window);
        // What happens while the editor is open, before its Create Patch.
        const auto inTheEditor = [&] {
            if (more) {
                liveshow::clickTestMode(window, true);
                liveshow::clickTestMode(window, false);
            }
        };

        if (path == QStringLiteral("editor create") || path == QStringLiteral("open project")
            || path == QStringLiteral("new project")) {
            if (path == QStringLiteral("open project")) {
                // Saved and opened again: the project brings its selection back.
                ui->actionSave->trigger();
                const QString project =
                    QDir(folder).filePath(QStringLiteral("Show.hproj"));
                QVERIFY(QFileInfo::exists(project));
                QVERIFY(window.createNewProject(QStringLiteral("Between"),
                                                QDir(m_files.path()).filePath(QStringLiteral("Between%1").arg(m_run++))));
                m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
                m_seam->fileAnswers.enqueue({project});
                ui->actionOpen->trigger();
                m_seam->messageAnswers.clear();
                QCOMPARE(window.projectName(), QStringLiteral("Show"));
                QVERIFY(checkPlaying(window));
                editor = window.patchWindow();
            }
            ui->actionPatch_Editor->trigger();
            QVERIFY(editor->isVisible());
            inTheEditor();
            QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_CreateFixture"), Qt::LeftButton);
        } else if (path == QStringLiteral("editor add group close")) {
            ui->actionPatch_Editor->trigger();
            QVERIFY(editor->isVisible());
            addGroupInEditor(*editor, QStringLiteral("Group 3"));
            QCOMPARE(int(core.groups.size()), 3);
            editor->close();
        } else if (path == QStringLiteral("menu open") || path == QStringLiteral("editor open")
                   || path == QStringLiteral("new patch open")) {
            if (path == QStringLiteral("new patch open")) {
                // Patch > New Patch > Create > Yes: a new patch in a new editor.
                ui->actionNew_Patch->trigger();
                PatchStartWindow *start = window.patchStartWindow();
                QVERIFY(start->isVisible());
                namedChild<QLineEdit>(*start, "txt_ProjectName")->setText(QStringLiteral("Next"));
                m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
                QTest::mouseClick(namedChild<QPushButton>(*start, "btn_Create"), Qt::LeftButton);
                m_seam->messageAnswers.clear();
                editor = window.patchWindow();
                QVERIFY(editor->isVisible());
            }
            m_seam->fileAnswers.enqueue({m_patchPath});
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Open);
            if (path == QStringLiteral("menu open")) {
                ui->actionOpen_Patch->trigger();
            } else {
                if (!editor->isVisible())
                    ui->actionPatch_Editor->trigger();
                QVERIFY(editor->isVisible());
                QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_Open"), Qt::LeftButton);
            }
            m_seam->messageAnswers.clear();
            QVERIFY(editor->isVisible());
            inTheEditor();
            QCOMPARE(m_wire->countAfterSettling(), 0);
            QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_CreateFixture"), Qt::LeftButton);
        } else if (path == QStringLiteral("autosaved")) {
            const QString checkpoint = editor->autosaveFilePath();
            QVERIFY(!checkpoint.isEmpty());
            QVERIFY(QDir().mkpath(QFileInfo(checkpoint).absolutePath()));
            QFile::remove(checkpoint);
            QVERIFY(QFile::copy(m_patchPath, checkpoint));
            QVERIFY(editor->hasAutosaveCheckpoint());
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
            QVERIFY(testutil::clickLoadAutosavedPatch(window));
            QTRY_VERIFY(!window.findChild<OptionsWindow *>());
            QTRY_VERIFY(m_seam->messageAnswers.isEmpty());
            QTRY_VERIFY(editor->isVisible());
            QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_CreateFixture"), Qt::LeftButton);
        }
        QTRY_VERIFY(!window.patchWindow()->isVisible());
        QVERIFY(checkPlaying(window));
    }

private:
    // The show inside the open project: the two-group patch opened from the menu and created,
    // each tab of the program's list chosen in turn, its first scene, Simple Color; then the
    // tab named `played` chosen again. Noted: every group's scenes, which group plays, and the
    // bytes universes 0 and 1 carry.
    void buildShow(MainWindow &window, const QString &played = QString())
    {
        window.resize(1280, 736);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            QTest::qFail("the main window is not shown", __FILE__, __LINE__);
            return;
        }
        auto *enable = namedChild<QCheckBox>(*window.artNet()->adaptorWindow(), "cBox_ArtnetEnable");
        if (!enable->isChecked())
            enable->click();
        m_first = QUuid::createUuid();
        m_second = QUuid::createUuid();
        m_patchPath = QDir(m_files.path()).filePath(QStringLiteral("two %1.hpatch").arg(m_run++));
        if (!ilo::writePatchFile(m_patchPath, editortest::json(twoGroupPatch(m_first, m_second)),
                                 QJsonDocument::Indented)) {
            QTest::qFail("the patch was not written", __FILE__, __LINE__);
            return;
        }
        m_seam->fileAnswers.enqueue({m_patchPath});
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Open);
        window.form()->actionOpen_Patch->trigger();
        m_seam->messageAnswers.clear();
        PatchWindow *editor = window.patchWindow();
        if (!editor->isVisible()) {
            QTest::qFail("the opened patch is not in the editor", __FILE__, __LINE__);
            return;
        }
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_CreateFixture"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!editor->isVisible(), 5000);
        Core &core = window.core();
        if (core.groups.size() != 3 || core.groups[1].id != m_second) {
            QTest::qFail("the patch's two groups and All Groups are not live", __FILE__, __LINE__);
            return;
        }
        QTabWidget *tabs = window.form()->tabWidget;
        QStringList names;
        for (int tab = 0; tab < tabs->count(); ++tab)
            names << tabs->tabText(tab);
        const auto choose = [&](int tab) {
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
            return core.selectedGroupIndex.load() == window.tabIndexToGroupIndex(tab);
        };
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (!choose(tab)) {
                QTest::qFail("a tab did not select its group", __FILE__, __LINE__);
                return;
            }
            QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
            testutil::clickLibraryTile(window, ilo::rootPresetId(QStringLiteral("Simple Color")));
            if (QTest::currentTestFailed())
                return;
        }
        m_scenes = sceneNotes(core);
        const int tab = played.isEmpty() ? window.groupIndexToTabIndex(1) : int(names.indexOf(played));
        if (tab < 0 || !choose(tab)) {
            QTest::qFail("the played group's tab did not select it", __FILE__, __LINE__);
            return;
        }
        const ilo::Group &playing = core.groups.at(core.selectedGroupIndex.load());
        m_playedAll = playing.isAllGroups;
        m_playedId = playing.id;
        QTRY_VERIFY_WITH_TIMEOUT(window.renderThread()->isRunning(), 5000);
        QTest::qWait(100);
        m_wire->drain();
        for (int universe = 0; universe < 2; ++universe) {
            const std::optional<QByteArray> frame = m_wire->nextFrame(universe);
            if (!frame || frame->size() != 3 * kGroupLeds || allZero(*frame)) {
                QTest::qFail("the played group's colour is not on the wire", __FILE__, __LINE__);
                return;
            }
            m_frames[universe] = *frame;
        }
    }

    // Each group's scenes as the side's presets name them, by group id ("All Groups" by name).
    static QMap<QString, QStringList> sceneNotes(const Core &core)
    {
        QMap<QString, QStringList> notes;
        const QMutexLocker lock(&core.parameterMutex);
        for (const ilo::Group &group : core.groups) {
            QStringList scenes;
            for (const ilo::Scene_S &scene : group.scenes)
                scenes << scene.left.selectedPreset.toString() + QLatin1Char('|')
                              + scene.right.selectedPreset.toString();
            while (!scenes.isEmpty() && scenes.last() == QStringLiteral("{00000000-0000-0000-0000-000000000000}|{00000000-0000-0000-0000-000000000000}"))
                scenes.removeLast();
            notes.insert(group.isAllGroups ? QStringLiteral("All Groups") : group.id.toString(),
                         scenes);
        }
        return notes;
    }

    // Every group of the show has the scenes it had, the played group is selected and its tab
    // shown, and universes 0 and 1 carry its bytes, frame after frame.
    bool checkPlaying(MainWindow &window)
    {
        const Core &core = window.core();
        const QMap<QString, QStringList> scenes = sceneNotes(core);
        for (auto it = m_scenes.cbegin(); it != m_scenes.cend(); ++it) {
            if (scenes.value(it.key()) != it.value()) {
                qWarning().noquote() << "the scenes of" << it.key() << "are"
                                     << scenes.value(it.key()) << "instead of" << it.value();
                return false;
            }
        }
        // What a pass in flight sent before the rebuild goes first.
        QTest::qWait(150);
        m_wire->drain();
        for (int i = 0; i < 3; ++i) {
            for (int universe = 0; universe < 2; ++universe) {
                // The output is back at once: a wire left silent (the rig keeping an old frame)
                // for seconds is a fault, however busy the machine.
                const std::optional<QByteArray> frame = m_wire->nextFrame(universe, 10000);
                if (!frame || *frame != m_frames[universe]) {
                    qWarning().noquote() << "universe" << universe << "carries"
                                         << (frame ? frame->toHex(' ') : QByteArray("nothing"));
                    return false;
                }
            }
        }
        const int selected = core.selectedGroupIndex.load();
        if (selected < 0 || selected >= core.groups.size()
            || core.groups[selected].isAllGroups != m_playedAll
            || (!m_playedAll && core.groups[selected].id != m_playedId)) {
            qWarning().noquote() << "selected:" << selected
                                 << (selected >= 0 && selected < core.groups.size()
                                         ? core.groups[selected].name
                                         : QString());
            return false;
        }
        return window.form()->tabWidget->currentIndex() == window.groupIndexToTabIndex(selected);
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

    // The editor's Add Group, its name typed into the dialog and added.
    void addGroupInEditor(PatchWindow &editor, const QString &name)
    {
        bool typed = false;
        QTimer::singleShot(0, &editor, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("groupNameEdit"));
            if (!edit)
                return;
            QTest::keyClicks(edit, name);
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (button->text() == QStringLiteral("Add"))
                    QTest::mouseClick(button, Qt::LeftButton);
            }
            typed = true;
        });
        QTest::mouseClick(namedChild<QPushButton>(editor, "btn_AddGroup"), Qt::LeftButton);
        QVERIFY(typed);
    }

    QTemporaryDir m_files;
    std::unique_ptr<MainWindow> m_window;
    int m_run = 0;
    QUuid m_first;
    QUuid m_second;
    QString m_patchPath;
    QStringList m_groupTabs;
    QMap<QString, QStringList> m_scenes;
    bool m_playedAll = false;
    QUuid m_playedId;
    QByteArray m_frames[2];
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
    TestGuiGroupAfterRebuild test;
    test.m_network = network;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_groupafterrebuild.moc"
