// The group the operator plays stays selected across every path that rebuilds the groups: the
// editor's Create Patch, its close after a change, Open Patch from the menu and in the editor, a
// project opened, a new project and the autosaved patch. The show has two groups; the second
// one plays a steady colour on universe 1 of a controller on loopback, and a listener there
// checks that the wire carries the same bytes once the editor's hold is released, instead of
// the zeros of "All Groups"' own empty scene.

#include "liveshow.h"

#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"

#include "loadautosavedpatch.h"
#include "shell/windows/optionswindow.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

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

    // Every path that rebuilds the groups, then (for those that leave the editor open) Create
    // Patch: the second group stays selected and its colour stays on the wire.
    void theSelectedGroupPlaysOnAfterTheRebuild_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("Patch Editor, Create Patch") << "editor create";
        QTest::newRow("Patch Editor, a group added, editor closed") << "editor add group close";
        QTest::newRow("Open Patch from the menu, Create Patch") << "menu open";
        QTest::newRow("Open in the editor, Create Patch") << "editor open";
        QTest::newRow("Load Last AutoSaved Patch, Create Patch") << "autosaved";
        QTest::newRow("Open Project, then Patch Editor, Create Patch") << "open project";
        QTest::newRow("New Project with the show, Patch Editor, Create Patch") << "new project";
    }
    void theSelectedGroupPlaysOnAfterTheRebuild()
    {
        QFETCH(QString, path);
        MainWindow window;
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
        buildShow(window);
        if (QTest::currentTestFailed())
            return;
        const QByteArray scene = m_scene;
        Core &core = window.core();
        Ui::MainWindow *ui = window.form();
        PatchWindow *editor = window.patchWindow();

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
                QVERIFY(checkSelectedAndPlaying(window, scene));
                editor = window.patchWindow();
            }
            ui->actionPatch_Editor->trigger();
            QVERIFY(editor->isVisible());
            QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_CreateFixture"), Qt::LeftButton);
        } else if (path == QStringLiteral("editor add group close")) {
            ui->actionPatch_Editor->trigger();
            QVERIFY(editor->isVisible());
            addGroupInEditor(*editor, QStringLiteral("Group 3"));
            QCOMPARE(int(core.groups.size()), 3);
            editor->close();
        } else if (path == QStringLiteral("menu open") || path == QStringLiteral("editor open")) {
            m_seam->fileAnswers.enqueue({m_patchPath});
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Open);
            if (path == QStringLiteral("menu open")) {
                ui->actionOpen_Patch->trigger();
            } else {
                ui->actionPatch_Editor->trigger();
                QVERIFY(editor->isVisible());
                QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_Open"), Qt::LeftButton);
            }
            QVERIFY(editor->isVisible());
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
        QVERIFY(checkSelectedAndPlaying(window, scene));
    }

private:
    // The show inside the open project: the two-group patch opened from the menu and created,
    // the second group's tab chosen, its first scene, Simple Color. m_scene: the bytes universe
    // 1 carries.
    void buildShow(MainWindow &window)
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
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                          tabs->tabBar()->tabRect(window.groupIndexToTabIndex(1)).center());
        if (core.selectedGroupIndex.load() != 1) {
            QTest::qFail("the second group's tab did not select it", __FILE__, __LINE__);
            return;
        }
        QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
        testutil::clickLibraryTile(window, ilo::rootPresetId(QStringLiteral("Simple Color")));
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(window.renderThread()->isRunning(), 5000);
        const std::optional<QByteArray> frame = m_wire->nextFrame(1);
        if (!frame || frame->size() != 3 * kGroupLeds || allZero(*frame)) {
            QTest::qFail("the second group's colour is not on the wire", __FILE__, __LINE__);
            return;
        }
        m_scene = *frame;
    }

    // The second group (by id) is selected and universe 1 carries its scene's bytes, frame
    // after frame.
    bool checkSelectedAndPlaying(MainWindow &window, const QByteArray &scene)
    {
        // What a pass in flight sent before the rebuild goes first.
        QTest::qWait(300);
        m_wire->drain();
        for (int i = 0; i < 5; ++i) {
            const std::optional<QByteArray> frame = m_wire->nextFrame(1);
            if (!frame || *frame != scene) {
                qWarning().noquote() << "universe 1 carries"
                                     << (frame ? frame->toHex(' ') : QByteArray("nothing"));
                return false;
            }
        }
        const Core &core = window.core();
        const int selected = core.selectedGroupIndex.load();
        if (selected < 0 || selected >= core.groups.size() || core.groups[selected].id != m_second) {
            qWarning().noquote() << "selected:" << selected
                                 << (selected >= 0 && selected < core.groups.size()
                                         ? core.groups[selected].name
                                         : QString());
            return false;
        }
        return window.form()->tabWidget->currentIndex() == window.groupIndexToTabIndex(selected);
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
    int m_run = 0;
    QUuid m_first;
    QUuid m_second;
    QString m_patchPath;
    QByteArray m_scene;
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
    TestGuiGroupAfterRebuild test;
    test.m_network = network;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_groupafterrebuild.moc"
