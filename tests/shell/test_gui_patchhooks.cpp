// The hand-over between the patch editor and live control: rebuilding tabs, display items and
// scenes from the patch, releasing and restoring display items while the editor changes groups,
// the New Patch command with its question and the save of the outgoing patch, Open Patch inside a
// project (it says that the opened patch replaces the project's own, saves that one first and
// never writes the opened file; the opened patch takes the project's name), Open Patch outside a
// project (a changed patch is saved, given up or kept first), rows chosen in the editor leaving
// the project saved, the
// frame-rate advice after a patch edit, and a new user's first show from New Patch to ArtDmx on
// the wire.

#include "shell/mainwindow.h"
#include "librarytiles.h"

#include "ui_mainwindow.h"

#include "artdmxlistener.h"
#include "artnet/adddevicewindow.h"
#include "artnet/artnetadaptorwindow.h"
#include "artnet/devicemanagerwindow.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "live/animationblockitem.h"
#include "live/groupsceneitem.h"
#include "live/scenecarouselview.h"
#include "patcheditor/fixturewindow.h"
#include "patcheditor/groupstreewidget.h"
#include "patcheditor/patchstartwindow.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "playlisteditor/playlistwindow.h"
#include "privatenetwork.h"
#include "scheduling/window/schedulingwindow.h"
#include "shell/artnetcomponents.h"
#include "shell/windows/optionswindow.h"
#include "patch/patchcodec.h"
#include "patch/patchfile.h"
#include "patch/patchautosave.h"

#include "../common/failingdisk.h"
#include "../common/filesizelimit.h"
#include "../common/namedchild.h"
#include "loadautosavedpatch.h"
#include "../patcheditor/editordocs.h"
#include "ownhome.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMutexLocker>
#include <QNetworkDatagram>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUdpSocket>
#include <QTest>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QIODevice>
#include <QScopeGuard>
#include <QTimer>
#include <QUuid>
#include <QDateTime>

using testutil::namedChild;

namespace {

const QHostAddress kDevice(QStringLiteral("127.0.44.9"));
constexpr int kBalnoEntry = 7; // the device list's "BALNO", device code 3
const QString kQuestion =
    QStringLiteral("The current patch will be saved and closed.\nAre you sure you want to continue?");

std::unique_ptr<ilo::Corvane> corvaneWithLeds(int leds, quint16 firstAddress = 0)
{
    auto corvane = std::make_unique<ilo::Corvane>();
    corvane->targetIP = {10, 0, 0, 5};
    auto fixture = std::make_unique<ilo::Fixture>();
    for (int i = 0; i < leds; ++i) {
        ilo::LED led;
        led.position = {quint16(i), 0, 0};
        led.channels = {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue, 0, 0, 0};
        led.address = quint16(firstAddress + 3 * i);
        fixture->leds.push_back(led);
    }
    corvane->fixtures.push_back(std::move(fixture));
    return corvane;
}

// The open patch's name, device and channel limit.
QString patchParameters(Core &core)
{
    QMutexLocker lock(&core.parameterMutex);
    const ilo::CurrentPatchProjectParams &params = core.currentPatchProjectParams;
    return QStringLiteral("%1 | %2 | %3").arg(params.projectName).arg(params.device).arg(params.selectedChLimit);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList tabTexts(const QTabWidget *tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

void showWindow(MainWindow &window)
{
    window.resize(1280, 736);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// Listens where the device added by hand is; keeps nothing but what it is asked for.
struct DmxListener : testutil::ArtDmxListener {
    DmxListener() : ArtDmxListener(kDevice) {}
};

// The group names of the patch file at path.
QStringList groupNamesIn(const QString &path)
{
    const ilo::PatchFileResult file = ilo::readPatchFile(path);
    QStringList names;
    for (const ilo::Group &group : ilo::patchcodec::readDocument(file.document).groups)
        names << group.name;
    return names;
}

// The editor's own button (the LED settings panel inside it has a button of the same name).
QPushButton *editorButton(PatchWindow *editor, const char *name)
{
    for (QPushButton *button : editor->findChildren<QPushButton *>(QLatin1String(name))) {
        bool inLedSettings = false;
        for (QObject *up = button->parent(); up && up != editor; up = up->parent())
            inLedSettings = inLedSettings || up->inherits("LedSettingsWindow");
        if (!inLedSettings)
            return button;
    }
    return nullptr;
}

void clickTreeItem(QTreeWidget *tree, QTreeWidgetItem *item)
{
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

} // namespace

class TestGuiPatchHooks : public QObject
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

    void createPatchGivesNamedGroupsTabsItemsAndScenes()
    {
        MainWindow window;
        Core &core = window.core();
        QCOMPARE(core.groups.size(), 1); // the editor's "Group 1"
        core.groups[0].corvanes.push_back(corvaneWithLeds(4));
        ilo::Group second;
        second.corvanes.push_back(corvaneWithLeds(2));
        core.groups.append(second);
        core.groups.append(ilo::Group());
        // The second group comes back with its 25 scenes, its scene and its lock.
        ilo::GroupSceneBackup backup;
        backup.scenes.resize(25);
        const QUuid marker = QUuid::createUuid();
        backup.scenes[3].left.selectedPreset = marker;
        backup.currentScene = 4;
        backup.sceneIsExpanded = true;
        backup.valid = true;
        core.groupSceneBackups.insert(core.groups[1].id, backup);

        window.onCreatePatch({QStringLiteral("Front"), QStringLiteral("Side")});

        QCOMPARE(tabTexts(window.form()->tabWidget),
                 (QStringList{"All Groups", "Front", "Side"}));
        QCOMPARE(core.groups.size(), 4);
        QVERIFY(core.groups[3].isAllGroups);
        QCOMPARE(core.groups[0].name, QStringLiteral("Front"));
        QCOMPARE(core.groups[1].name, QStringLiteral("Side"));
        QCOMPARE(core.groups[0].scenes.size(), 20);
        QCOMPARE(core.groups[1].scenes.size(), 25);
        QCOMPARE(core.groups[1].scenes[3].left.selectedPreset, marker);
        QCOMPARE(core.groups[1].currentScene, 4);
        QVERIFY(core.groups[1].sceneIsExpanded);
        // The third group has no name in the list: no tab, no items, no scenes.
        QVERIFY(core.groups[2].scenes.isEmpty());
        QVERIFY(!core.groups[2].displayItem);
        QVERIFY(!core.groups[2].previewItem);

        // Every display item is linked into the render thread under its group id.
        ilo::LedTargetRegistry &targets = window.renderThread()->ledTargets();
        for (int i = 0; i < 2; ++i) {
            QVERIFY(core.groups[i].displayItem && core.groups[i].previewItem);
            const auto target = targets.target(core.groups[i].id);
            QVERIFY(target);
            QCOMPARE(target->ledCount(), i == 0 ? 4 : 2);
        }
        QVERIFY(!targets.target(core.groups[2].id));
        QCOMPARE(targets.target(core.groups[3].id)->ledCount(), 6);
        QCOMPARE(window.form()->tabWidget->currentIndex(), 0);
        QCOMPARE(core.selectedGroupIndex.load(), 3);
        // The playlist editor offers the new groups.
        auto *playlistGroups =
            namedChild<QComboBox>(*window.schedulingWindow()->getPlaylistWindow(), "cbox_Groups");
        QStringList offered;
        for (int i = 0; i < playlistGroups->count(); ++i)
            offered << playlistGroups->itemText(i);
        QCOMPARE(offered.mid(0, 3), (QStringList{"All Groups", "Front", "Side"}));

        // The editor releases every display item before a load; the links go with them.
        const QUuid first = core.groups[0].id;
        window.patchWindow()->groupRemovalHook(-1);
        QCOMPARE(core.groups.size(), 3);
        QVERIFY(!core.groups[0].displayItem && !core.groups[1].displayItem);
        QVERIFY(!targets.target(first));
        for (QGraphicsItem *item : window.carousel()->scene()->items())
            QVERIFY(item->type() != GroupSceneItem::Type);
        // A group index past the end changes nothing.
        window.patchWindow()->groupRemovalHook(3);

        // Closing the editor after a release rebuilds from the tree's names.
        window.patchWindow()->show();
        QVERIFY(window.patchWindow()->close());
        QCOMPARE(tabTexts(window.form()->tabWidget), (QStringList{"All Groups", "Group 1"}));
        QVERIFY(core.groups[0].displayItem);
        QVERIFY(targets.target(first));
        QCOMPARE(core.groups[0].scenes.size(), 20);
    }

    void closingTheEditorBringsAllGroupsBack()
    {
        MainWindow window;
        Core &core = window.core();
        core.groups[0].corvanes.push_back(corvaneWithLeds(3));
        window.onCreatePatch({QStringLiteral("Group 1")});
        QCOMPARE(core.allGroupsIndex(), 1);
        window.form()->actionPatch_Editor->trigger();
        QVERIFY(window.patchWindow()->isVisible());
        QCOMPARE(core.allGroupsIndex(), -1);
        QCOMPARE(tabTexts(window.form()->tabWidget), QStringList{"Group 1"});
        QVERIFY(window.patchWindow()->close());
        QCOMPARE(core.allGroupsIndex(), 1);
        QCOMPARE(tabTexts(window.form()->tabWidget), (QStringList{"All Groups", "Group 1"}));
    }

    // Patch > Open Patch that ends without a patch opened changes nothing in live control: the
    // "All Groups" tab stays the chosen one, and so does a group's tab. One that opens a patch
    // shows it in the editor, and live control gets it when the editor closes.
    void openPatchKeepsTheTabUntilAPatchOpens_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("allGroupsChosen");
        QTest::newRow("file dialog cancelled, All Groups") << QStringLiteral("cancel") << true;
        QTest::newRow("file dialog cancelled, a group") << QStringLiteral("cancel") << false;
        QTest::newRow("unreadable file, All Groups") << QStringLiteral("unreadable") << true;
        QTest::newRow("question cancelled in a project, All Groups")
            << QStringLiteral("project") << true;
        // Opened: the editor shows the opened patch, without the "All Groups" entry, which comes
        // back with live control when the editor closes.
        QTest::newRow("opened, All Groups") << QStringLiteral("open") << true;
    }
    void openPatchKeepsTheTabUntilAPatchOpens()
    {
        QFETCH(QString, ending);
        QFETCH(bool, allGroupsChosen);
        QTemporaryDir dir;
        MainWindow window;
        showWindow(window);
        Core &core = window.core();
        if (ending == QStringLiteral("project")) {
            const QString folder = QDir(dir.path()).filePath(QStringLiteral("Show"));
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(window.createNewProject(QStringLiteral("Show"), folder));
        }
        // The patch "Front" and "Side", handed to live control as the editor's Create Patch does.
        ilo::PatchDocument document = editortest::stageDocument(1, 3);
        document.groups[0].name = QStringLiteral("Front");
        ilo::Group side;
        side.name = QStringLiteral("Side");
        side.corvanes.push_back(corvaneWithLeds(2));
        document.groups.append(side);
        QVERIFY(window.patchWindow()->loadPatchDocument(editortest::json(document)));
        window.onCreatePatch(window.patchWindow()->getGroupNames());
        QTabWidget *tabs = window.form()->tabWidget;
        QCOMPARE(tabTexts(tabs), (QStringList{"All Groups", "Front", "Side"}));
        const int chosenTab = allGroupsChosen ? 0 : 2;
        tabs->tabBar()->setCurrentIndex(chosenTab);
        QCOMPARE(tabs->currentIndex(), chosenTab);
        const int chosenGroup = core.selectedGroupIndex.load();
        QCOMPARE(chosenGroup, allGroupsChosen ? core.allGroupsIndex() : 1);

        if (ending == QStringLiteral("cancel")) {
            m_seam->fileAnswers.enqueue(QStringList());
        } else if (ending == QStringLiteral("unreadable")) {
            const QString broken = QDir(dir.path()).filePath(QStringLiteral("broken.hpatch"));
            QFile file(broken);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a patch");
            file.close();
            m_seam->fileAnswers.enqueue({broken});
            // The open patch has never been saved: given up for the file.
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
        } else {
            const QString other = QDir(dir.path()).filePath(QStringLiteral("other.hpatch"));
            QVERIFY(ilo::writePatchFile(other, editortest::json(editortest::stageDocument(1, 5)),
                                        QJsonDocument::Indented));
            m_seam->fileAnswers.enqueue({other});
            m_seam->messageAnswers.enqueue(ending == QStringLiteral("project")
                                               ? ilo::DialogSeam::Cancel
                                               : ilo::DialogSeam::Discard);
        }
        window.form()->actionOpen_Patch->trigger();
        if (ending == QStringLiteral("open")) {
            PatchWindow *editor = window.patchWindow();
            QVERIFY(editor->isVisible());
            QCOMPARE(editor->getGroupNames(), QStringList{QStringLiteral("Stage")});
            QCOMPARE(core.allGroupsIndex(), -1);
            QCOMPARE(core.groups.size(), 1);
            QCOMPARE(core.groups[0].corvanes[0]->fixtures[0]->leds.size(), size_t(5));
            QVERIFY(editor->close());
            QCOMPARE(tabTexts(tabs), (QStringList{"All Groups", "Stage"}));
            QCOMPARE(core.groups[0].displayItem->ledCount(), 5);
            QVERIFY(!window.renderThread()->isPaused());
            return;
        }
        QVERIFY(!window.patchWindow()->isVisible());
        QCOMPARE(tabTexts(tabs), (QStringList{"All Groups", "Front", "Side"}));
        QCOMPARE(tabs->currentIndex(), chosenTab);
        QCOMPARE(core.selectedGroupIndex.load(),
                 allGroupsChosen ? core.allGroupsIndex() : chosenGroup);
        QVERIFY(!window.renderThread()->isPaused());
    }

    void frameRateAdviceAfterAPatchEdit_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("fps");
        QTest::newRow("Ivra, Apply") << 4 << 0 << true << 20;
        QTest::newRow("Ivra, Keep") << 4 << 1 << true << 33;
        QTest::newRow("Balno, Apply") << 3 << 0 << true << 20;
        // Plain Art-Net sends the universe's first 512 channels (44 fps on the wire): the
        // channels beyond them cost no time and bring no question.
        QTest::newRow("Art-Net sends one universe") << 0 << 0 << false << 33;
        QTest::newRow("Tov 6S") << 1 << 0 << false << 33;
        QTest::newRow("Tov 8") << 2 << 0 << false << 33;
        QTest::newRow("Cador") << 5 << 0 << false << 33;
    }
    void frameRateAdviceAfterAPatchEdit()
    {
        QFETCH(int, device);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(int, fps);
        MainWindow window;
        Core &core = window.core();
        core.currentPatchProjectParams.device = device;
        QCOMPARE(core.targetFPS.load(), 33);
        // One RGB LED at channel 1021: the universe uses 1024 channels.
        core.groups[0].corvanes.push_back(corvaneWithLeds(1, 1021));
        m_seam->choiceAnswers.enqueue(answer);

        // The editor's Create Patch ends a patch edit (its untitled patch asks for a file first).
        window.patchWindow()->show();
        QTest::mouseClick(namedChild<QPushButton>(*window.patchWindow(), "btn_CreateFixture"),
                          Qt::LeftButton);
        QList<ilo::DialogSeam::ChoiceMessage> choices;
        for (const auto &record : m_seam->records) {
            if (record.kind == ilo::ScriptedDialogSeam::Record::Kind::ChoiceMessage)
                choices << record.choice;
        }
        QCOMPARE(choices.size(), asked ? 1 : 0);
        QSpinBox *spin = window.artNet()->adaptorWindow()->getFPSpinbox();
        QCOMPARE(core.targetFPS.load(), fps);
        QCOMPARE(spin->value(), fps);
        if (!asked)
            return;
        const ilo::DialogSeam::ChoiceMessage &box = choices.first();
        QCOMPARE(box.title, QStringLiteral("High Channel Load"));
        QCOMPARE(box.buttonTexts, (QStringList{"Apply 20 FPS", "Keep 33 FPS"}));
        QCOMPARE(box.defaultIndex, 0);
        QVERIFY(box.text.contains(QStringLiteral(">20</span>")));
        QVERIFY(box.informativeText.contains(QStringLiteral("1024 ch")));
        QVERIFY(box.informativeText.contains(QStringLiteral("45056 &micro;s")));
        QVERIFY(box.informativeText.contains(QStringLiteral("22 FPS")));
        QVERIFY(box.informativeText.contains(QStringLiteral("10.0.0.5")));
    }

    void newPatchSavesTheOutgoingPatchFirst()
    {
        QTemporaryDir folder;
        MainWindow window;
        Core &core = window.core();
        core.groups[0].corvanes.push_back(corvaneWithLeds(3));
        window.onCreatePatch({QStringLiteral("Group 1")});
        PatchWindow *editor = window.patchWindow();
        const QUuid groupId = core.groups[0].id;

        // Cancel in the file dialog: nothing happens to the patch.
        startNewPatch(window, QStringList());
        QCOMPARE(m_seam->messages().first().text, kQuestion);
        QCOMPARE(window.patchWindow(), editor);
        QCOMPARE(core.groups[0].id, groupId);
        QCOMPARE(int(core.groups[0].corvanes.size()), 1);
        QCOMPARE(core.allGroupsIndex(), 1);
        QCOMPARE(fileRequests(), 1);

        // A save that fails stops too.
        startNewPatch(window, {QDir(folder.path()).filePath(QStringLiteral("missing/x.hpatch"))});
        QCOMPARE(window.patchWindow(), editor);
        QCOMPARE(int(core.groups[0].corvanes.size()), 1);
        QCOMPARE(fileRequests(), 2);

        // A good save: the old patch is on disk and the new one starts with one empty group.
        const QString file = QDir(folder.path()).filePath(QStringLiteral("old.hpatch"));
        QPointer<PatchWindow> old(editor);
        startNewPatch(window, {file});
        QVERIFY(QFile::exists(file));
        QVERIFY(!old);
        QVERIFY(window.patchWindow());
        QVERIFY(window.patchWindow()->isVisible());
        QCOMPARE(core.groups.size(), 1);
        QCOMPARE(core.groups[0].name, QStringLiteral("Group 1"));
        QVERIFY(core.groups[0].corvanes.empty());
        QCOMPARE(tabTexts(window.form()->tabWidget), QStringList{"Group 1"});
        QCOMPARE(core.currentPatchProjectParams.projectName, QStringLiteral("Next"));

        // The new patch has no Corvane: nothing to keep, no file dialog.
        startNewPatch(window, QStringList());
        QCOMPARE(fileRequests(), 3);
        QVERIFY(window.patchWindow()->isVisible());
    }

    void newPatchChoicesWaitForTheOutgoingSave()
    {
        QTemporaryDir folder;
        MainWindow window;
        Core &core = window.core();
        core.groups[0].corvanes.push_back(corvaneWithLeds(3));
        {
            QMutexLocker lock(&core.parameterMutex);
            core.currentPatchProjectParams.projectName = QStringLiteral("Old");
            core.currentPatchProjectParams.selectedChLimit = 512;
        }
        window.onCreatePatch({QStringLiteral("Group 1")});
        const QString open = QStringLiteral("Old | 0 | 512");

        // A Balno patch named "Next": the save dialog is cancelled, then a save fails. The open
        // patch keeps its name, device and channel limit, and is offered under its own name.
        startNewPatch(window, QStringList(), kBalnoEntry);
        QCOMPARE(patchParameters(core), open);
        QVERIFY(lastSaveRequest().directory.endsWith(QStringLiteral("/Old.hpatch")));
        startNewPatch(window, {QDir(folder.path()).filePath(QStringLiteral("missing/x.hpatch"))},
                      kBalnoEntry);
        QCOMPARE(patchParameters(core), open);

        // Saved: the file holds the outgoing patch as it was, the new patch has the choices.
        const QString file = QDir(folder.path()).filePath(QStringLiteral("old.hpatch"));
        startNewPatch(window, {file}, kBalnoEntry);
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QJsonObject params =
            QJsonDocument::fromJson(saved.readAll()).object().value("projectParams").toObject();
        QCOMPARE(params.value("projectName").toString(), QStringLiteral("Old"));
        QCOMPARE(params.value("device").toInt(), 0);
        QCOMPARE(params.value("selectedChLimit").toInt(), 512);
        QCOMPARE(patchParameters(core), QStringLiteral("Next | 3 | 4096"));
    }

    void theNewPatchEditorSavesTheProject()
    {
        QTemporaryDir dir;
        MainWindow window;
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("Show"));
        QVERIFY(QDir().mkpath(folder));
        window.createNewProject(QStringLiteral("Show"), folder);
        const QString project = QDir(folder).filePath(QStringLiteral("Show.hproj"));
        QVERIFY(QFile::exists(project));

        // New Patch saves the outgoing patch into the project and shows a new editor.
        startNewPatch(window, QStringList());
        PatchWindow *editor = window.patchWindow();
        QVERIFY(editor->isVisible());
        QCOMPARE(fileRequests(), 0);
        QVERIFY(QFile::remove(project));

        // The new editor's Save saves the project, as the first editor's does.
        QPushButton *save = nullptr;
        for (QPushButton *button : editor->findChildren<QPushButton *>(QStringLiteral("btn_Save"))) {
            bool inLedSettings = false;
            for (QObject *up = button->parent(); up && up != editor; up = up->parent())
                inLedSettings = inLedSettings || up->inherits("LedSettingsWindow");
            if (!inLedSettings)
                save = button;
        }
        QVERIFY(save && save->isVisible());
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(QFile::exists(project));
    }

    // New Patch and Load Last AutoSaved Patch inside a project whose folder can no longer be
    // written: a patch that the project's file holds as it is needs no save, so the next patch
    // comes all the same; a patch with edits is kept, and the failed save names file and reason.
    void anUnchangedPatchNeedsNoSaveBeforeItIsReplaced_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<bool>("edited");
        QTest::newRow("New Patch, read-only folder") << "new" << false << false;
        QTest::newRow("New Patch, full disk") << "new" << true << false;
        QTest::newRow("autosaved patch, read-only folder") << "autosaved" << false << false;
        QTest::newRow("autosaved patch, full disk") << "autosaved" << true << false;
        QTest::newRow("New Patch with edits, read-only folder") << "new" << false << true;
        QTest::newRow("autosaved patch with edits, full disk") << "autosaved" << true << true;
    }

    void anUnchangedPatchNeedsNoSaveBeforeItIsReplaced()
    {
        QFETCH(QString, way);
        QFETCH(bool, fullDisk);
        QFETCH(bool, edited);
        QTemporaryDir base;
        failingdisk::SmallDisk disk(QDir(base.path()).filePath(QStringLiteral("disk")), 8 << 20);
        if (!disk.mounted())
            QSKIP("no private mount namespace for a read-only or full disk");
        const QString folder = QDir(disk.path()).filePath(QStringLiteral("Show"));
        const QString projectPatch = QDir(folder).filePath(QStringLiteral("Show.hpatch"));

        MainWindow window;
        showWindow(window);
        QVERIFY(window.createNewProject(QStringLiteral("Show"), folder));
        Core &core = window.core();
        core.groups[0].corvanes.push_back(corvaneWithLeds(3));
        window.onCreatePatch({QStringLiteral("Group 1")});
        window.form()->actionSave->trigger();
        PatchWindow *editor = window.patchWindow();
        QVERIFY(!editor->hasUnsavedPatchChanges());
        // The checkpoint of an earlier edit: the group "Stage" with one bar of 5 LEDs.
        QVERIFY(ilo::writePatchFile(editor->autosaveFilePath(),
                                    editortest::json(editortest::stageDocument(1, 5)),
                                    QJsonDocument::Compact));
        if (edited) {
            core.groups[0].corvanes.push_back(corvaneWithLeds(2));
            QVERIFY(editor->hasUnsavedPatchChanges());
        }
        const QByteArray onDisk = readAll(projectPatch);
        QVERIFY(!onDisk.isEmpty());
        QVERIFY(fullDisk ? disk.fill() : disk.makeReadOnly());

        const int messages = int(m_seam->messages().size());
        QPointer<PatchWindow> outgoing(editor);
        if (way == QLatin1String("new"))
            startNewPatch(window, QStringList());
        else
            requestAutosavedPatch(window, ilo::DialogSeam::Yes, QStringList());

        QCOMPARE(readAll(projectPatch), onDisk);
        QCOMPARE(fileRequests(), 0);
        const auto failures = [&] {
            QStringList texts;
            for (const ilo::DialogSeam::Message &message : m_seam->messages().mid(messages)) {
                if (message.title == QStringLiteral("Save Patch"))
                    texts << message.text + QLatin1Char('\n') + message.informativeText;
            }
            return texts;
        };
        if (!edited) {
            QCOMPARE(failures(), QStringList());
            if (way == QLatin1String("new")) {
                QVERIFY(!outgoing);
                QVERIFY(core.groups[0].corvanes.empty());
            } else {
                QCOMPARE(window.patchWindow()->getGroupNames(), QStringList{QStringLiteral("Stage")});
            }
            QVERIFY(window.patchWindow()->isVisible());
            return;
        }
        // The edits are still open: the save that failed said which file and why.
        const QString reason = fullDisk ? QStringLiteral("No space left on device")
                                        : QStringLiteral("Read-only file system");
        QCOMPARE(failures(),
                 QStringList{QStringLiteral("The patch could not be saved.\nFile: %1\nReason: %2")
                                 .arg(QDir::toNativeSeparators(projectPatch), reason)});
        QCOMPARE(window.patchWindow(), editor);
        QCOMPARE(core.groups[0].name, QStringLiteral("Group 1"));
        QCOMPARE(int(core.groups[0].corvanes.size()), 2);
        QVERIFY(editor->hasUnsavedPatchChanges());
    }

    // After a run ended without closing (killed, a power cut) while the patch editor held edits,
    // the next run offers the checkpoint when the editor is first shown: also when the project
    // is opened first, which replaces the editor the run started with.
    void theRunAfterACrashOffersTheCheckpointOfTheOpenedProject()
    {
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("Show"));
        {
            MainWindow earlier;
            QVERIFY(earlier.createNewProject(QStringLiteral("Show"), folder));
        }
        const QString projectPatch = QDir(folder).filePath(QStringLiteral("Show.hpatch"));
        const QString marker = ilo::patchautosave::sessionMarkerPath();
        QVERIFY(!QFileInfo::exists(marker));
        // What the crashed run left: its checkpoint, newer than the patch file, and its marker.
        QVERIFY(ilo::writePatchFile(projectPatch + QStringLiteral(".autosave"),
                                    editortest::json(editortest::stageDocument(1, 5)),
                                    QJsonDocument::Compact));
        {
            QFile patch(projectPatch);
            QVERIFY(patch.open(QIODevice::ReadWrite));
            QVERIFY(patch.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                      QFileDevice::FileModificationTime));
        }
        QFile crashed(marker);
        QVERIFY(crashed.open(QIODevice::WriteOnly));
        crashed.write(QUuid::createUuid().toString(QUuid::WithoutBraces).toUtf8());
        crashed.close();

        MainWindow window;
        showWindow(window);
        // File > Open; the untitled start is given up when it is asked about.
        if (window.hasUnsavedChanges())
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
        m_seam->fileAnswers.enqueue({QDir(folder).filePath(QStringLiteral("Show.hproj"))});
        window.form()->actionOpen->trigger();
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("Halvora ILO - %1").arg(QDir::toNativeSeparators(folder)));
        QVERIFY(m_seam->messageAnswers.isEmpty());

        const auto offers = [this] {
            int n = 0;
            for (const ilo::DialogSeam::Message &message : m_seam->messages())
                n += message.title == QStringLiteral("Recover AutoSaved Patch") ? 1 : 0;
            return n;
        };
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        window.form()->actionPatch_Editor->trigger();
        QTRY_COMPARE(offers(), 1);
        QTRY_COMPARE(window.patchWindow()->getGroupNames(), QStringList{QStringLiteral("Stage")});

        // Once a run: the editor shown again asks nothing more.
        window.patchWindow()->close();
        window.form()->actionPatch_Editor->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(window.patchWindow()));
        QTest::qWait(50);
        QCOMPARE(offers(), 1);
    }

    // The crashed run's patch file was written again after its checkpoint, as the copy an
    // automatic start opens is written again when it opens and at the autosave's ticks (with the
    // patch live control had, not the editor's edits): the checkpoint is offered unless that file
    // holds the checkpoint's own patch.
    void aPatchFileWrittenAfterTheCheckpoint_data()
    {
        QTest::addColumn<bool>("same");
        QTest::addColumn<bool>("offered");
        QTest::newRow("another patch") << false << true;
        QTest::newRow("the checkpoint's patch") << true << false;
    }

    void aPatchFileWrittenAfterTheCheckpoint()
    {
        QFETCH(bool, same);
        QFETCH(bool, offered);
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("AutoSave"));
        {
            MainWindow earlier;
            QVERIFY(earlier.createNewProject(QStringLiteral("autosave"), folder));
        }
        const QString projectPatch = QDir(folder).filePath(QStringLiteral("autosave.hpatch"));
        const QString marker = ilo::patchautosave::sessionMarkerPath();
        QVERIFY(!QFileInfo::exists(marker));
        const QString checkpoint = projectPatch + QStringLiteral(".autosave");
        const QJsonObject edited = editortest::json(editortest::stageDocument(1, 5));
        QVERIFY(ilo::writePatchFile(checkpoint, edited, QJsonDocument::Compact));
        {
            QFile file(checkpoint);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-120),
                                     QFileDevice::FileModificationTime));
        }
        // Written after the checkpoint, the way a copy's documents are.
        const QJsonObject inFile =
            same ? edited : editortest::json(editortest::stageDocument(2, 3));
        QVERIFY(ilo::writePatchFile(projectPatch, inFile, QJsonDocument::Indented));
        QVERIFY(ilo::patchautosave::fileTime(projectPatch)
                > ilo::patchautosave::fileTime(checkpoint));
        QFile crashed(marker);
        QVERIFY(crashed.open(QIODevice::WriteOnly));
        crashed.write(QUuid::createUuid().toString(QUuid::WithoutBraces).toUtf8());
        crashed.close();

        MainWindow window;
        showWindow(window);
        if (window.hasUnsavedChanges())
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
        m_seam->fileAnswers.enqueue({QDir(folder).filePath(QStringLiteral("autosave.hproj"))});
        window.form()->actionOpen->trigger();
        QVERIFY(m_seam->messageAnswers.isEmpty());

        const auto offers = [this] {
            int n = 0;
            for (const ilo::DialogSeam::Message &message : m_seam->messages())
                n += message.title == QStringLiteral("Recover AutoSaved Patch") ? 1 : 0;
            return n;
        };
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        window.form()->actionPatch_Editor->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(window.patchWindow()));
        if (offered) {
            QTRY_COMPARE(offers(), 1);
            QTRY_COMPARE(window.patchWindow()->getGroupNames(),
                         QStringList{QStringLiteral("Stage")});
        } else {
            QTest::qWait(100);
            QCOMPARE(offers(), 0);
            m_seam->messageAnswers.clear();
        }
        window.patchWindow()->close();
    }

    // Choosing rows in the patch editor's tree is no change to the project: after a save,
    // clicking through groups, Corvanes and fixtures leaves nothing to save, in the editor and in
    // the project; a real edit is still one.
    void browsingThePatchLeavesTheProjectSaved()
    {
        QTemporaryDir dir;
        MainWindow window;
        showWindow(window);
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("Show"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(window.createNewProject(QStringLiteral("Show"), folder));
        window.form()->actionPatch_Editor->trigger();
        PatchWindow *editor = window.patchWindow();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        QVERIFY(editor->loadPatchDocument(editortest::json(editortest::stageDocument(3, 4))));
        window.form()->actionSave->trigger();
        QVERIFY(!window.hasUnsavedChanges());
        QVERIFY(!editor->hasUnsavedPatchChanges());

        auto *tree = editor->groupsTreeWidget();
        tree->expandAll();
        for (QTreeWidgetItem *row : {tree->itemAt(0), tree->itemAt(0, 2), tree->itemAt(0, 1, 0),
                                     tree->itemAt(0, 0)})
            clickTreeItem(tree, row);
        QVERIFY(!editor->hasUnsavedPatchChanges());
        QVERIFY(!window.hasUnsavedChanges());

        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_HidePatternLines"), Qt::LeftButton);
        QVERIFY(editor->hasUnsavedPatchChanges());
        QVERIFY(window.hasUnsavedChanges());
    }

    // Inside a project the patch's file is the project's .hpatch, however the project came to
    // be: Patch > Save Patch writes it without asking for a name, as the editor's Save does,
    // and the editor's title names it.
    void savePatchInsideAProjectWritesTheProjectsPatch_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("new project") << QStringLiteral("new");
        QTest::newRow("New Patch inside the project") << QStringLiteral("new patch");
        QTest::newRow("project saved as another") << QStringLiteral("save as");
        QTest::newRow("project opened") << QStringLiteral("open");
        QTest::newRow("project opened, saved as another") << QStringLiteral("open, save as");
    }
    void savePatchInsideAProjectWritesTheProjectsPatch()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        MainWindow window;
        showWindow(window);
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("Show"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(window.createNewProject(QStringLiteral("Show"), folder));
        QString projectPatch = QDir(folder).filePath(QStringLiteral("Show.hpatch"));
        if (how.startsWith(QStringLiteral("open")))
            QVERIFY(window.loadProject(QDir(folder).filePath(QStringLiteral("Show.hproj"))));
        if (how == QStringLiteral("new patch")) {
            startNewPatch(window, QStringList());
        } else if (how.endsWith(QStringLiteral("save as"))) {
            m_seam->fileAnswers.enqueue({dir.path()});
            m_seam->textAnswers.enqueue(QStringLiteral("Other"));
            window.form()->actionSave_As->trigger();
            projectPatch = QDir(dir.path()).filePath(QStringLiteral("Other/Other.hpatch"));
            QVERIFY(QFile::exists(projectPatch));
        }
        PatchWindow *editor = window.patchWindow();
        QCOMPARE(editor->patchFilePathValue(), projectPatch);
        QVERIFY2(editor->windowTitle().contains(QDir::toNativeSeparators(projectPatch)),
                 qPrintable(editor->windowTitle()));

        // The patch changes; Patch > Save Patch keeps it in the project's file.
        QVERIFY(editor->loadPatchDocument(editortest::json(editortest::stageDocument(2, 3))));
        QVERIFY(editor->hasUnsavedPatchChanges());
        const int asked = fileRequests();
        window.form()->actionSave_Patch->trigger();
        QCOMPARE(fileRequests(), asked);
        QCOMPARE(groupNamesIn(projectPatch), QStringList{QStringLiteral("Stage")});
        QVERIFY(!editor->hasUnsavedPatchChanges());
    }

    void openPatchInsideAProjectAsksAndSavesFirst_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("saveFails");
        QTest::newRow("unsaved edits") << true << false;
        QTest::newRow("no unsaved edits") << false << false;
        QTest::newRow("unsaved edits, their save fails") << true << true;
    }

    void openPatchInsideAProjectAsksAndSavesFirst()
    {
        QFETCH(bool, edited);
        QFETCH(bool, saveFails);
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("Show"));
        QVERIFY(QDir().mkpath(folder));
        const QString projectPatch = QDir(folder).filePath(QStringLiteral("Show.hpatch"));
        // The patch to open lies outside the project: the group "Stage" with a bar of 5 LEDs.
        const QString other = QDir(dir.path()).filePath(QStringLiteral("elsewhere/other.hpatch"));
        QVERIFY(QDir().mkpath(QFileInfo(other).absolutePath()));
        QVERIFY(ilo::writePatchFile(other, editortest::json(editortest::stageDocument(1, 5)),
                                    QJsonDocument::Indented));
        const QByteArray otherBytes = readAll(other);

        MainWindow window;
        showWindow(window);
        QVERIFY(window.createNewProject(QStringLiteral("Show"), folder));
        window.form()->actionPatch_Editor->trigger();
        PatchWindow *editor = window.patchWindow();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        const QByteArray savedPatch = readAll(projectPatch);
        const QStringList savedGroups = groupNamesIn(projectPatch);
        QVERIFY(!savedGroups.isEmpty());
        if (edited) {
            // An edit: the group "Side" is added.
            answerGroupNameDialog(QStringLiteral("Side"));
            QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_AddGroup"), Qt::LeftButton);
            QVERIFY(m_dialogAnswered);
        }
        const QStringList groups = editor->getGroupNames();
        QCOMPARE(groups, edited ? savedGroups + QStringList{QStringLiteral("Side")} : savedGroups);
        QCOMPARE(editor->hasUnsavedPatchChanges(), edited);
        const QString pathBefore = editor->patchFilePathValue();
        const QString written =
            QStringLiteral("Create Patch, Save Patch and saving the project write it into ")
            + QDir::toNativeSeparators(projectPatch)
            + QStringLiteral(". The file you open is not changed.");
        const QString earlierChanges = QStringLiteral(
            "The changes to the project's current patch are saved into the project first.\n")
            + written;

        // The editor's Open, cancelled at the question: nothing changes.
        const int asked = int(m_seam->messages().size());
        m_seam->fileAnswers.enqueue({other});
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Cancel);
        QTest::mouseClick(editorButton(editor, "btn_Open"), Qt::LeftButton);
        QCOMPARE(int(m_seam->messages().size()), asked + 1);
        const ilo::DialogSeam::Message question = m_seam->messages().last();
        QCOMPARE(question.title, QStringLiteral("Open Patch"));
        QCOMPARE(question.text, QStringLiteral("The patch \"other.hpatch\" replaces the patch of the "
                                               "project \"Show\"."));
        QCOMPARE(question.informativeText, edited ? earlierChanges : written);
        QCOMPARE(question.buttons, ilo::DialogSeam::Open | ilo::DialogSeam::Cancel);
        QCOMPARE(editor->getGroupNames(), groups);
        QCOMPARE(editor->patchFilePathValue(), pathBefore);
        QCOMPARE(editor->hasUnsavedPatchChanges(), edited);
        QCOMPARE(readAll(projectPatch), savedPatch);

        // Patch > Open Patch, accepted.
        const int messages = int(m_seam->messages().size());
        m_seam->fileAnswers.enqueue({other});
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Open);
        {
            std::optional<testutil::FileSizeLimit> noRoom;
            if (saveFails) {
                noRoom.emplace(64);
                QVERIFY(noRoom->active());
            }
            window.form()->actionOpen_Patch->trigger();
        }
        QCOMPARE(readAll(other), otherBytes);
        if (saveFails) {
            // The earlier patch could not be kept: it stays open, with its changes.
            QCOMPARE(int(m_seam->messages().size()), messages + 2);
            QCOMPARE(m_seam->messages().last().text, QStringLiteral("The patch could not be saved."));
            QCOMPARE(editor->getGroupNames(), groups);
            QCOMPARE(editor->patchFilePathValue(), pathBefore);
            QVERIFY(editor->hasUnsavedPatchChanges());
            QCOMPARE(readAll(projectPatch), savedPatch);
            return;
        }
        // The earlier patch was saved into the project first (when it had changes).
        QCOMPARE(int(m_seam->messages().size()), messages + 1);
        QCOMPARE(groupNamesIn(projectPatch), groups);
        if (!edited)
            QCOMPARE(readAll(projectPatch), savedPatch);
        // The opened patch is in the editor and in live control, as the project's patch.
        QCOMPARE(editor->getGroupNames(), QStringList{QStringLiteral("Stage")});
        QCOMPARE(window.core().groups[0].name, QStringLiteral("Stage"));
        QCOMPARE(editor->patchFilePathValue(), projectPatch);
        QVERIFY2(editor->windowTitle().contains(QDir::toNativeSeparators(projectPatch)),
                 qPrintable(editor->windowTitle()));
        QVERIFY(editor->hasUnsavedPatchChanges());

        // The editor's Save writes the project with the opened patch; the opened file stays as
        // it was, and so it does after Patch > Save Patch.
        QTest::mouseClick(editorButton(editor, "btn_Save"), Qt::LeftButton);
        QCOMPARE(groupNamesIn(projectPatch), QStringList{QStringLiteral("Stage")});
        QVERIFY(!editor->hasUnsavedPatchChanges());
        window.form()->actionSave_Patch->trigger();
        QCOMPARE(readAll(other), otherBytes);
        QCOMPARE(QDir(QFileInfo(other).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("other.hpatch")});

        // Opened again, the project has the opened patch.
        QVERIFY(window.loadProject(QDir(folder).filePath(QStringLiteral("Show.hproj"))));
        QCOMPARE(window.core().groups[0].name, QStringLiteral("Stage"));
        QCOMPARE(window.core().groups[0].corvanes[0]->fixtures[0]->leds.size(), size_t(5));
        QCOMPARE(window.patchWindow()->patchFilePathValue(), projectPatch);
        QCOMPARE(readAll(other), otherBytes);
    }

    // Open Patch outside a project, from the menu or the editor's Open: a patch with changes
    // that no file holds is saved, given up or kept first. Cancel, a cancelled Save As and a
    // save that fails change nothing; Save keeps the changes in the patch's file (or the one
    // chosen for an untitled patch) before the opened patch replaces it.
    void openPatchOutsideAProjectAsksFirst_data()
    {
        QTest::addColumn<bool>("titled");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveTo"); // the untitled patch's Save As: none, "kept" or a failing path
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<bool>("fromEditor");
        QTest::addColumn<bool>("opens");
        using B = ilo::DialogSeam::Button;
        QTest::newRow("saved patch, edited, Cancel") << true << true << int(B::Cancel) << QString() << false << false << false;
        QTest::newRow("saved patch, edited, box closed") << true << true << int(B::NoButton) << QString() << false << true << false;
        QTest::newRow("saved patch, edited, Discard") << true << true << int(B::Discard) << QString() << false << false << true;
        QTest::newRow("saved patch, edited, Save") << true << true << int(B::Save) << QString() << false << true << true;
        QTest::newRow("saved patch, edited, Save onto a full disk") << true << true << int(B::Save) << QString() << true << false << false;
        QTest::newRow("saved patch, no edits: no question") << true << false << int(B::NoButton) << QString() << false << false << true;
        QTest::newRow("untitled patch, Save, file dialog cancelled") << false << true << int(B::Save) << QString() << false << false << false;
        QTest::newRow("untitled patch, Save into a missing folder") << false << true << int(B::Save) << QStringLiteral("missing/x.hpatch") << false << true << false;
        QTest::newRow("untitled patch, Save") << false << true << int(B::Save) << QStringLiteral("kept.hpatch") << false << false << true;
        QTest::newRow("untitled patch, Discard") << false << true << int(B::Discard) << QString() << false << true << true;
    }

    void openPatchOutsideAProjectAsksFirst()
    {
        QFETCH(bool, titled);
        QFETCH(bool, edited);
        QFETCH(int, answer);
        QFETCH(QString, saveTo);
        QFETCH(bool, diskFull);
        QFETCH(bool, fromEditor);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        MainWindow window;
        showWindow(window);
        Core &core = window.core();
        core.groups[0].corvanes.push_back(corvaneWithLeds(3));
        window.onCreatePatch({QStringLiteral("Group 1")});
        PatchWindow *editor = window.patchWindow();
        // The patch to open: the group "Other" with a bar of 5 LEDs.
        ilo::PatchDocument otherDocument = editortest::stageDocument(1, 5);
        otherDocument.groups[0].name = QStringLiteral("Other");
        const QString other = QDir(dir.path()).filePath(QStringLiteral("other.hpatch"));
        QVERIFY(ilo::writePatchFile(other, editortest::json(otherDocument), QJsonDocument::Indented));
        const QByteArray otherBytes = readAll(other);

        const QString own = QDir(dir.path()).filePath(QStringLiteral("mine.hpatch"));
        if (titled) {
            m_seam->fileAnswers.enqueue({own});
            window.form()->actionSave_Patch->trigger();
            QCOMPARE(editor->patchFilePathValue(), own);
        }
        const QByteArray ownBefore = readAll(own);
        // An edit: the patch is now the group "Stage" with two bars.
        if (edited)
            QVERIFY(editor->loadPatchDocument(editortest::json(editortest::stageDocument(2, 3))));
        const QStringList groups = editor->getGroupNames();
        QCOMPARE(editor->hasUnsavedPatchChanges(), edited || !titled);
        const QString pathBefore = editor->patchFilePathValue();

        const int asked = int(m_seam->messages().size());
        const int saveDialogs = fileRequests();
        m_seam->fileAnswers.enqueue({other});
        if (answer != int(ilo::DialogSeam::NoButton))
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Button(answer));
        if (!titled && answer == int(ilo::DialogSeam::Save))
            m_seam->fileAnswers.enqueue(
                saveTo.isEmpty() ? QStringList() : QStringList{QDir(dir.path()).filePath(saveTo)});
        {
            std::optional<testutil::FileSizeLimit> noRoom;
            if (diskFull) {
                noRoom.emplace(64);
                QVERIFY(noRoom->active());
            }
            if (fromEditor) {
                editor->show();
                QVERIFY(QTest::qWaitForWindowExposed(editor));
                QTest::mouseClick(editorButton(editor, "btn_Open"), Qt::LeftButton);
            } else {
                window.form()->actionOpen_Patch->trigger();
            }
        }
        QCOMPARE(readAll(other), otherBytes);

        const bool askedNow = edited;
        QList<ilo::DialogSeam::Message> questions;
        for (const ilo::DialogSeam::Message &message : m_seam->messages().mid(asked)) {
            if (message.title == QStringLiteral("Open Patch"))
                questions << message;
        }
        QCOMPARE(questions.size(), askedNow ? 1 : 0);
        if (askedNow) {
            const ilo::DialogSeam::Message &question = questions.first();
            QCOMPARE(question.text, titled ? QStringLiteral("The patch \"mine.hpatch\" has changes that are not saved.")
                                           : QStringLiteral("The open patch has not been saved."));
            QCOMPARE(question.informativeText,
                     QStringLiteral("Do you want to save it before the patch \"other.hpatch\" replaces it?"));
            QCOMPARE(question.buttons,
                     ilo::DialogSeam::Save | ilo::DialogSeam::Discard | ilo::DialogSeam::Cancel);
        }
        // An untitled patch's Save asks where it goes.
        QCOMPARE(fileRequests() - saveDialogs,
                 !titled && answer == int(ilo::DialogSeam::Save) ? 1 : 0);
        const bool saveFailed = diskFull || saveTo.startsWith(QStringLiteral("missing"));
        if (saveFailed)
            QCOMPARE(m_seam->messages().last().text, QStringLiteral("The patch could not be saved."));

        if (!opens) {
            // Nothing changed: the patch, its file and its changes are as they were.
            QCOMPARE(editor->getGroupNames(), groups);
            QCOMPARE(editor->patchFilePathValue(), pathBefore);
            QVERIFY(editor->hasUnsavedPatchChanges());
            QCOMPARE(readAll(own), ownBefore);
            QCOMPARE(core.groups[0].name, groups.first());
            return;
        }
        QCOMPARE(editor->getGroupNames(), QStringList{QStringLiteral("Other")});
        QCOMPARE(editor->patchFilePathValue(), other);
        QVERIFY(!editor->hasUnsavedPatchChanges());
        if (answer == int(ilo::DialogSeam::Save)) {
            // The changes were kept before the patch was replaced.
            QCOMPARE(groupNamesIn(titled ? own : QDir(dir.path()).filePath(saveTo)), groups);
        } else if (titled) {
            QCOMPARE(readAll(own), ownBefore);
        }
    }

    // Open Patch inside a project: the question says what happens, and it happens. The opened
    // patch, which carried the name of the project it came from, takes the project's name; Create
    // Patch writes it into the project's patch file; the project opened again shows its own name
    // in the editor. A project whose patch file still names another project (saved so by an
    // earlier version) opens with its own name and saves it.
    void openPatchIntoAProjectTakesItsName()
    {
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("Show6"));
        QVERIFY(QDir().mkpath(folder));
        const QString projectFile = QDir(folder).filePath(QStringLiteral("Show6.hproj"));
        const QString projectPatch = QDir(folder).filePath(QStringLiteral("Show6.hpatch"));
        // The patch of the project "Show4".
        ilo::PatchDocument show4 = editortest::stageDocument(1, 5);
        ilo::CurrentPatchProjectParams params;
        params.projectName = QStringLiteral("Show4");
        show4.projectParams = params;
        const QString other = QDir(dir.path()).filePath(QStringLiteral("Show4/Show4.hpatch"));
        QVERIFY(QDir().mkpath(QFileInfo(other).absolutePath()));
        QVERIFY(ilo::writePatchFile(other, editortest::json(show4), QJsonDocument::Indented));
        const QByteArray otherBytes = readAll(other);
        const auto nameIn = [](const QString &path) {
            return QJsonDocument::fromJson(readAll(path)).object().value("projectParams").toObject()
                .value("projectName").toString();
        };
        QCOMPARE(nameIn(other), QStringLiteral("Show4"));

        MainWindow window;
        showWindow(window);
        QVERIFY(window.createNewProject(QStringLiteral("Show6"), folder));
        m_seam->fileAnswers.enqueue({other});
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Open);
        window.form()->actionOpen_Patch->trigger();
        const ilo::DialogSeam::Message question = m_seam->messages().last();
        QCOMPARE(question.text, QStringLiteral("The patch \"Show4.hpatch\" replaces the patch of the project \"Show6\"."));
        QVERIFY2(question.informativeText.startsWith(
                     QStringLiteral("Create Patch, Save Patch and saving the project write it into ")
                     + QDir::toNativeSeparators(projectPatch)),
                 qPrintable(question.informativeText));
        PatchWindow *editor = window.patchWindow();
        QVERIFY(editor->isVisible());
        QCOMPARE(patchParameters(window.core()).section(QStringLiteral(" | "), 0, 0),
                 QStringLiteral("Show6"));
        QVERIFY2(editor->windowTitle().startsWith(QStringLiteral("Patch Editor – Show6 (")),
                 qPrintable(editor->windowTitle()));
        QVERIFY2(!editor->windowTitle().contains(QStringLiteral("Show4/")), qPrintable(editor->windowTitle()));

        // Create Patch writes it into the project's patch file, under the project's name, as the
        // question said; the opened file stays as it was.
        QTest::mouseClick(editorButton(editor, "btn_CreateFixture"), Qt::LeftButton);
        QCOMPARE(groupNamesIn(projectPatch), QStringList{QStringLiteral("Stage")});
        QCOMPARE(nameIn(projectPatch), QStringLiteral("Show6"));
        QVERIFY(!editor->hasUnsavedPatchChanges());
        QCOMPARE(readAll(other), otherBytes);
        window.form()->actionSave->trigger();
        QCOMPARE(nameIn(projectPatch), QStringLiteral("Show6"));

        // In a later session the editor names the project.
        QVERIFY(window.loadProject(projectFile));
        QVERIFY2(window.patchWindow()->windowTitle().startsWith(QStringLiteral("Patch Editor – Show6 (")),
                 qPrintable(window.patchWindow()->windowTitle()));
        QVERIFY(!window.hasUnsavedChanges());

        // A patch file an earlier version saved with the other project's name: the project
        // opens under its own name, unchanged, and its next save writes that name.
        QJsonObject stale = QJsonDocument::fromJson(readAll(projectPatch)).object();
        QJsonObject staleParams = stale.value("projectParams").toObject();
        staleParams.insert("projectName", QStringLiteral("Show4"));
        stale.insert("projectParams", staleParams);
        QFile file(projectPatch);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(stale).toJson());
        file.close();
        QVERIFY(window.loadProject(projectFile));
        QVERIFY2(window.patchWindow()->windowTitle().startsWith(QStringLiteral("Patch Editor – Show6 (")),
                 qPrintable(window.patchWindow()->windowTitle()));
        QVERIFY(!window.hasUnsavedChanges());
        window.core().targetFPS.store(window.core().targetFPS.load() == 30 ? 25 : 30);
        window.form()->actionSave->trigger();
        QCOMPARE(nameIn(projectPatch), QStringLiteral("Show6"));
    }

    // File > Options, "Load Last AutoSaved Patch": the question comes over the Options window,
    // which stays open while it is up and after No; after Yes it goes.
    void optionsStayOpenUnderTheLoadQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("No") << int(ilo::DialogSeam::No) << true;
        QTest::newRow("Yes") << int(ilo::DialogSeam::Yes) << false;
    }
    void optionsStayOpenUnderTheLoadQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, staysOpen);
        MainWindow window;
        window.core().groups[0].corvanes.push_back(corvaneWithLeds(3));
        window.onCreatePatch({QStringLiteral("Group 1")});
        PatchWindow *editor = window.patchWindow();
        const QString checkpoint = editor->autosaveFilePath();
        QVERIFY(QDir().mkpath(QFileInfo(checkpoint).absolutePath()));
        QVERIFY(ilo::writePatchFile(checkpoint, editortest::json(editortest::stageDocument(1, 5)),
                                    QJsonDocument::Compact));
        QVERIFY(editor->hasAutosaveCheckpoint());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        bool asked = false;
        bool optionsShownWhileAsked = false;
        bool askedOverOptions = false;
        m_seam->whileAsked = [&](const ilo::DialogSeam::Message &message) {
            if (message.text != kQuestion)
                return;
            asked = true;
            auto *options = window.findChild<OptionsWindow *>();
            optionsShownWhileAsked = options && options->isVisible();
            askedOverOptions = options && message.parent == options;
        };
        auto forget = qScopeGuard([this] { m_seam->whileAsked = nullptr; });
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Button(answer));
        bool clicked = false;
        bool openAfterwards = false;
        QTimer::singleShot(0, &window, [&] {
            auto *dialog = window.findChild<OptionsWindow *>();
            if (!dialog)
                return;
            auto *load = namedChild<QPushButton>(*dialog, "loadAutosaveButton");
            QTest::mouseClick(load, Qt::LeftButton);
            clicked = true;
            QCoreApplication::processEvents();
            openAfterwards = dialog->isVisible();
            if (dialog->isVisible())
                dialog->reject();
        });
        window.optionsAction()->trigger();
        QVERIFY(clicked);
        QTRY_VERIFY(asked);
        QVERIFY(optionsShownWhileAsked);
        QVERIFY(askedOverOptions);
        QCOMPARE(openAfterwards, staysOpen);
    }

    void loadingTheAutosavedPatchAsksAndSavesFirst()
    {
        QTemporaryDir folder;
        MainWindow window;
        Core &core = window.core();
        core.groups[0].corvanes.push_back(corvaneWithLeds(3));
        window.onCreatePatch({QStringLiteral("Group 1")});
        PatchWindow *editor = window.patchWindow();
        // The untitled patch's checkpoint holds the group "Stage" with one bar of 5 LEDs.
        const QString checkpoint = editor->autosaveFilePath();
        QVERIFY(!checkpoint.isEmpty());
        QVERIFY(QDir().mkpath(QFileInfo(checkpoint).absolutePath()));
        QVERIFY(ilo::writePatchFile(checkpoint, editortest::json(editortest::stageDocument(1, 5)),
                                    QJsonDocument::Compact));
        QVERIFY(editor->hasAutosaveCheckpoint());
        const auto openPatch = [&core] {
            return QStringLiteral("%1, %2 LEDs")
                .arg(core.groups.value(0).name)
                .arg(core.groups.isEmpty() || core.groups[0].corvanes.empty()
                         ? 0
                         : int(core.groups[0].corvanes[0]->fixtures[0]->leds.size()));
        };

        // No: the open patch stays, nothing is saved.
        requestAutosavedPatch(window, ilo::DialogSeam::No, QStringList());
        QCOMPARE(openPatch(), QStringLiteral("Group 1, 3 LEDs"));
        QCOMPARE(fileRequests(), 0);
        const ilo::DialogSeam::Message question = m_seam->messages().last();
        QCOMPARE(question.title, QStringLiteral("Warning!"));
        QCOMPARE(question.buttons, ilo::DialogSeam::Yes | ilo::DialogSeam::No);
        QCOMPARE(question.defaultButton, ilo::DialogSeam::No);

        // Yes, then the save dialog is cancelled, then a save fails: the open patch stays.
        requestAutosavedPatch(window, ilo::DialogSeam::Yes, QStringList());
        QCOMPARE(openPatch(), QStringLiteral("Group 1, 3 LEDs"));
        QCOMPARE(fileRequests(), 1);
        requestAutosavedPatch(window, ilo::DialogSeam::Yes,
                              {QDir(folder.path()).filePath(QStringLiteral("missing/x.hpatch"))});
        QCOMPARE(openPatch(), QStringLiteral("Group 1, 3 LEDs"));
        QCOMPARE(window.patchWindow(), editor);

        // Yes and a file: the outgoing patch is kept there, then the checkpoint replaces it.
        const QString kept = QDir(folder.path()).filePath(QStringLiteral("kept.hpatch"));
        requestAutosavedPatch(window, ilo::DialogSeam::Yes, {kept});
        QFile file(kept);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("Group 1"));
        QCOMPARE(openPatch(), QStringLiteral("Stage, 5 LEDs"));
        QCOMPARE(editor->patchFilePathValue(), QStringLiteral("NaND"));
        QVERIFY(editor->isVisible());
    }

    void projectAndPatchCommandsWaitWhileThePatchLoads()
    {
        QTemporaryDir dir;
        MainWindow window;
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("Show"));
        QVERIFY(QDir().mkpath(folder));
        window.createNewProject(QStringLiteral("Show"), folder);
        const QString projectFile = QDir(folder).filePath(QStringLiteral("Show.hproj"));
        const QString projectPatch = QDir(folder).filePath(QStringLiteral("Show.hpatch"));
        const QByteArray patchBefore = readAll(projectPatch);
        QVERIFY(!patchBefore.isEmpty());
        // Three bars on the canvas: the load processes events between them.
        ilo::PatchDocument document = editortest::stageDocument(3);
        for (int i = 0; i < 3; ++i)
            document.ledItems << editortest::itemAt(i, QPointF(150 * i, 0));
        const QString stage = QDir(dir.path()).filePath(QStringLiteral("stage.hpatch"));
        QVERIFY(ilo::writePatchFile(stage, editortest::json(document), QJsonDocument::Indented));

        // The New Patch dialog is left open; its Create comes while the load runs.
        window.form()->actionNew_Patch->trigger();
        PatchStartWindow *dialog = window.patchStartWindow();
        QVERIFY(dialog->isVisible());
        QPointer<PatchWindow> editor = window.patchWindow();
        int commandsDuringLoad = 0;
        // Looks at every pass of the event loop until the load is under way.
        QTimer watcher;
        watcher.setInterval(0);
        QObject::connect(&watcher, &QTimer::timeout, &window, [&] {
            if (!editor || !editor->isLoading())
                return;
            watcher.stop();
            ++commandsDuringLoad;
            Ui::MainWindow *ui = window.form();
            ui->actionSave->trigger();
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
            QTest::mouseClick(namedChild<QPushButton>(*dialog, "btn_Create"), Qt::LeftButton);
            m_seam->fileAnswers.enqueue({projectFile});
            ui->actionOpen->trigger();
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
            m_seam->fileAnswers.enqueue({dir.path()});
            m_seam->textAnswers.enqueue(QStringLiteral("Other"));
            ui->actionNew->trigger();
        });
        m_seam->fileAnswers.enqueue({stage});
        // Inside the project: the opened patch becomes the project's.
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Open);
        watcher.start();
        window.form()->actionOpen_Patch->trigger();
        watcher.stop();
        QCOMPARE(commandsDuringLoad, 1);
        m_seam->messageAnswers.clear();
        m_seam->fileAnswers.clear();
        m_seam->textAnswers.clear();

        // Nothing was saved, opened, made or replaced meanwhile; the load went through.
        QCOMPARE(window.patchWindow(), editor.data());
        QCOMPARE(readAll(projectPatch), patchBefore);
        QCOMPARE(window.projectName(), QStringLiteral("Show"));
        QVERIFY(!QDir(QDir(dir.path()).filePath(QStringLiteral("Other"))).exists());
        int refusals = 0;
        for (const ilo::DialogSeam::Message &message : m_seam->messages())
            refusals += message.text.startsWith(QStringLiteral("The patch editor is still loading")) ? 1 : 0;
        QCOMPARE(refusals, 4);
        QVERIFY(!editor->isLoading());
        QCOMPARE(window.core().groups[0].name, QStringLiteral("Stage"));
        QCOMPARE(int(window.core().groups[0].corvanes.size()), 3);

        // Once loaded, File > Save writes the patch into the project.
        window.form()->actionSave->trigger();
        QVERIFY(readAll(projectPatch).contains("Stage"));
    }

    void savePatchAndOpenPatchFromTheMenu()
    {
        QTemporaryDir folder;
        const QString file = QDir(folder.path()).filePath(QStringLiteral("show.hpatch"));
        MainWindow window;
        Core &core = window.core();
        core.groups[0].corvanes.push_back(corvaneWithLeds(5));
        window.onCreatePatch({QStringLiteral("Group 1")});

        // Save Patch: the untitled patch asks where it goes.
        m_seam->fileAnswers.enqueue({file});
        window.form()->actionSave_Patch->trigger();
        QVERIFY(QFile::exists(file));
        QCOMPARE(window.patchWindow()->patchFilePathValue(), file);

        // A new, empty patch, then Open Patch brings the saved one back into live control.
        startNewPatch(window, QStringList());
        QVERIFY(core.groups[0].corvanes.empty());
        m_seam->fileAnswers.enqueue({file});
        window.form()->actionOpen_Patch->trigger();
        QVERIFY(window.patchWindow()->isVisible());
        QCOMPARE(int(core.groups[0].corvanes.size()), 1);
        QCOMPARE(core.groups[0].corvanes[0]->fixtures[0]->leds.size(), size_t(5));
        QCOMPARE(core.groups[0].scenes.size(), 20);
        QCOMPARE(core.groups[0].displayItem->ledCount(), 5);
        // While the editor is shown, the "All Groups" entry is out of the list.
        QCOMPARE(core.allGroupsIndex(), -1);
        QVERIFY(window.patchWindow()->close());
        QCOMPARE(core.allGroupsIndex(), 1);
    }

    void cancellingTheNewPatchDialogLetsOutputGoOn()
    {
        MainWindow window;
        window.form()->actionNew_Patch->trigger();
        PatchStartWindow *dialog = window.patchStartWindow();
        QVERIFY(dialog->isVisible());
        PatchWindow *editor = window.patchWindow();
        QTest::mouseClick(namedChild<QPushButton>(*dialog, "btn_Cancel"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(window.patchWindow(), editor);
        QVERIFY(!window.renderThread()->isPaused());
    }

    void aNewUsersFirstShowReachesTheWire()
    {
        if (!m_network)
            QSKIP("needs a network namespace of its own");
        DmxListener listener;
        QVERIFY(listener.bound);
        QTemporaryDir folder;
        MainWindow window;
        showWindow(window);
        Core &core = window.core();
        Ui::MainWindow *ui = window.form();

        // Art-Net output on, and the controller added by hand in the device manager.
        ui->actionArt_Net_Configuration->trigger();
        ArtNetAdaptorWindow *adaptor = window.artNet()->adaptorWindow();
        QTRY_VERIFY(adaptor->isVisible());
        auto *enable = namedChild<QCheckBox>(*adaptor, "cBox_ArtnetEnable");
        if (!enable->isChecked())
            enable->click();
        QVERIFY(core.artnetEnabled.load());
        adaptor->hide();
        ui->actionDevice_Manager->trigger();
        DeviceManagerWindow *manager = window.artNet()->deviceManager();
        QTRY_VERIFY(manager->isVisible());
        QTest::mouseClick(namedChild<QPushButton>(*manager, "btn_AddManualDevice"), Qt::LeftButton);
        AddDeviceWindow *add = manager->addDeviceDialog();
        QTRY_VERIFY(add->isVisible());
        QTest::keyClicks(namedChild<QLineEdit>(*add, "txt_DeviceName"), QStringLiteral("Bar"));
        QTest::keyClicks(namedChild<QLineEdit>(*add, "txt_IPAddress"), kDevice.toString());
        QTest::mouseClick(namedChild<QPushButton>(*add, "btn_Add"), Qt::LeftButton);
        QVERIFY(core.isDeviceOnline(kDevice.toString()));
        manager->hide();

        // New Patch: the start patch holds nothing, so no file is asked for.
        ui->actionNew_Patch->trigger();
        PatchStartWindow *dialog = window.patchStartWindow();
        QTRY_VERIFY(dialog->isVisible());
        auto *name = namedChild<QLineEdit>(*dialog, "txt_ProjectName");
        name->clear();
        QTest::keyClicks(name, QStringLiteral("First Show"));
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        QTest::mouseClick(namedChild<QPushButton>(*dialog, "btn_Create"), Qt::LeftButton);
        PatchWindow *editor = window.patchWindow();
        QTRY_VERIFY(editor->isVisible());
        QCOMPARE(fileRequests(), 0);

        // A fixture of 10 RGB LEDs, defined and added.
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_AddFixture"), Qt::LeftButton);
        FixtureWindow *fixtures = editor->fixtureDefinitionWindow();
        QTRY_VERIFY(fixtures->isVisible());
        auto *count = namedChild<QSpinBox>(*fixtures, "sbox_CountX");
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("10"));
        QCOMPARE(count->value(), 10);
        QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_Add"), Qt::LeftButton);
        QCOMPARE(int(core.groups[0].corvanes.size()), 1);
        QCOMPARE(core.groups[0].corvanes[0]->fixtures[0]->leds.size(), size_t(10));
        fixtures->hide();

        // Its Corvane sends to the device added by hand.
        QTreeWidget *tree = editor->groupsTreeWidget();
        clickTreeItem(tree, tree->topLevelItem(0)->child(0));
        QComboBox *target = editor->getTargetIpCboxes().second;
        const int entry = target->findText(kDevice.toString());
        QVERIFY(entry > 2);
        target->setCurrentIndex(entry);
        QCOMPARE(core.groups[0].corvanes[0]->targetIP, (QList<int>{127, 0, 44, 9}));

        // Create Patch: the editor asks where its untitled patch goes, then live control takes over.
        m_seam->fileAnswers.enqueue({QDir(folder.path()).filePath(QStringLiteral("first.hpatch"))});
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_CreateFixture"), Qt::LeftButton);
        QTRY_VERIFY(!editor->isVisible());
        QTabWidget *tabs = ui->tabWidget;
        QCOMPARE(tabTexts(tabs), (QStringList{"All Groups", "Group 1"}));
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        QCOMPARE(core.selectedGroupIndex.load(), 0);
        QCOMPARE(core.groups[0].scenes.size(), 20);
        QCOMPARE(core.groups[0].displayItem->ledCount(), 10);

        // A basic animation on the scene: white on the left side.
        const QUuid white = ilo::rootPresetId(QStringLiteral("Simple Color"));
        testutil::clickLibraryTile(window, white);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(window.renderThread()->isRunning());

        const auto frame = listener.next([](const testutil::ArtDmx &dmx) {
            return dmx.data.size() >= 30 && dmx.data.left(30) == QByteArray(30, char(255));
        });
        QVERIFY(frame);
        QCOMPARE(frame->universe, 0);
    }

    // The "All Groups" tab plays one scene over every group: each LED must sit where the patch
    // canvas shows it, as in its own group's tab, or the LEDs get the colours of other places.
    void allGroupsSamplesEveryLedWhereItLiesOnTheCanvas()
    {
        MainWindow window;
        showWindow(window);
        Core &core = window.core();
        Ui::MainWindow *ui = window.form();

        ui->actionNew_Patch->trigger();
        PatchStartWindow *dialog = window.patchStartWindow();
        QTRY_VERIFY(dialog->isVisible());
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        QTest::mouseClick(namedChild<QPushButton>(*dialog, "btn_Create"), Qt::LeftButton);
        PatchWindow *editor = window.patchWindow();
        QTRY_VERIFY(editor->isVisible());

        // A strip of 4 LEDs and a block of 2 x 2, the block moved to the right of the strip.
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_AddFixture"), Qt::LeftButton);
        FixtureWindow *fixtures = editor->fixtureDefinitionWindow();
        QTRY_VERIFY(fixtures->isVisible());
        auto *countX = namedChild<QSpinBox>(*fixtures, "sbox_CountX");
        auto *countY = namedChild<QSpinBox>(*fixtures, "sbox_CountY");
        countX->selectAll();
        QTest::keyClicks(countX, QStringLiteral("4"));
        QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_Add"), Qt::LeftButton);
        countX->selectAll();
        QTest::keyClicks(countX, QStringLiteral("2"));
        countY->selectAll();
        QTest::keyClicks(countY, QStringLiteral("2"));
        QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_Add"), Qt::LeftButton);
        fixtures->hide();
        QCOMPARE(int(core.groups[0].corvanes.size()), 1);
        QCOMPARE(int(core.groups[0].corvanes[0]->fixtures.size()), 2);
        auto *posX = namedChild<QDoubleSpinBox>(*editor, "spin_PosX");
        posX->setFocus();
        posX->selectAll();
        QTest::keyClicks(posX, QString::number(posX->value() + 200));
        QTest::keyClick(posX, Qt::Key_Return);

        QTemporaryDir folder;
        m_seam->fileAnswers.enqueue({QDir(folder.path()).filePath(QStringLiteral("walk.hpatch"))});
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_CreateFixture"), Qt::LeftButton);
        QTRY_VERIFY(!editor->isVisible());
        const int all = core.allGroupsIndex();
        QVERIFY(all > 0);
        GroupSceneItem *own = core.groups[0].displayItem;
        GroupSceneItem *entry = core.groups[all].displayItem;
        QVERIFY(own && entry);
        QCOMPARE(entry->ledCount(), 8);

        // Both items may be laid over the picture at other places and sizes: compare the LEDs
        // within the box that holds them all.
        const auto arrangement = [](const GroupSceneItem *item) {
            const QList<QPointF> p = item->sampleGeometryFor(QSize(640, 480)).framePositions;
            QRectF box;
            for (const QPointF &q : p)
                box = box.united(QRectF(q, QSizeF(1e-9, 1e-9)));
            QList<QPointF> out;
            for (const QPointF &q : p)
                out << QPointF((q.x() - box.left()) / std::max(box.width(), 1e-9),
                               (q.y() - box.top()) / std::max(box.height(), 1e-9));
            return out;
        };
        const QList<QPointF> expected = arrangement(own);
        const QList<QPointF> shown = arrangement(entry);
        QCOMPARE(shown.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QVERIFY2(std::abs(shown[i].x() - expected[i].x()) < 1e-3
                         && std::abs(shown[i].y() - expected[i].y()) < 1e-3,
                     qPrintable(QStringLiteral("LED %1 at (%2, %3), its group shows it at (%4, %5)")
                                    .arg(i).arg(shown[i].x()).arg(shown[i].y())
                                    .arg(expected[i].x()).arg(expected[i].y())));
        }
    }

private:
    // File > Options, "Load Last AutoSaved Patch"; `answer` answers the load question and
    // `files` (when not empty) the save dialog of an untitled patch.
    void requestAutosavedPatch(MainWindow &window, ilo::DialogSeam::Button answer,
                               const QStringList &files)
    {
        const auto questions = [this] {
            int n = 0;
            for (const ilo::DialogSeam::Message &message : m_seam->messages())
                n += message.text == kQuestion ? 1 : 0;
            return n;
        };
        const int asked = questions();
        m_seam->messageAnswers.enqueue(answer);
        if (!files.isEmpty())
            m_seam->fileAnswers.enqueue(files);
        QVERIFY(testutil::clickLoadAutosavedPatch(window));
        QTRY_COMPARE(questions(), asked + 1);
        QVERIFY(!window.findChild<OptionsWindow *>());
    }

    // New Patch from the menu, named "Next", confirmed; `files` answers the save dialog;
    // `deviceEntry` (when not negative) is chosen in the device list.
    void startNewPatch(MainWindow &window, const QStringList &files, int deviceEntry = -1)
    {
        window.form()->actionNew_Patch->trigger();
        PatchStartWindow *dialog = window.patchStartWindow();
        QVERIFY(dialog->isVisible());
        auto *name = namedChild<QLineEdit>(*dialog, "txt_ProjectName");
        name->setText(QStringLiteral("Next"));
        if (deviceEntry >= 0)
            namedChild<QComboBox>(*dialog, "cbox_Device")->setCurrentIndex(deviceEntry);
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        if (!files.isEmpty())
            m_seam->fileAnswers.enqueue(files);
        QTest::mouseClick(namedChild<QPushButton>(*dialog, "btn_Create"), Qt::LeftButton);
    }

    // Types name into the group name dialog of the next Add Group and adds it.
    void answerGroupNameDialog(const QString &name)
    {
        m_dialogAnswered = false;
        auto *poll = new QTimer(this);
        poll->setInterval(20);
        connect(poll, &QTimer::timeout, this, [this, poll, name] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog || dialog->windowTitle() != QStringLiteral("Add New Group"))
                return;
            poll->stop();
            poll->deleteLater();
            QTest::keyClicks(namedChild<QLineEdit>(*dialog, "groupNameEdit"), name);
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (button->text() == QStringLiteral("Add"))
                    QTest::mouseClick(button, Qt::LeftButton);
            }
            m_dialogAnswered = true;
        });
        poll->start();
    }

    ilo::DialogSeam::FileRequest lastSaveRequest() const
    {
        ilo::DialogSeam::FileRequest last;
        for (const auto &record : m_seam->records) {
            if (record.kind == ilo::ScriptedDialogSeam::Record::Kind::SaveFile)
                last = record.file;
        }
        return last;
    }

    int fileRequests() const
    {
        int n = 0;
        for (const auto &record : m_seam->records)
            n += record.kind == ilo::ScriptedDialogSeam::Record::Kind::SaveFile ? 1 : 0;
        return n;
    }

    bool m_dialogAnswered = false;
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;

public:
    bool m_network = false;
};

int main(int argc, char *argv[])
{
    // Before any thread exists: the read-only and full disks are this process's own.
    failingdisk::enterPrivateMounts();
    const bool network = privatenetwork::enter();
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    TestGuiPatchHooks test;
    test.m_network = network;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_patchhooks.moc"
