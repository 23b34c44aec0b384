// A project's life through the File menu: New, Save, Open again with the same groups, scenes,
// presets, overlay geometry, scheduling slots and manual devices; an older document restoring
// the same state; a kept preset removed through the window archived into "Animations/Removed"
// by the next save and gone after opening again; a scene side showing the live screen kept
// through Save and Open without a message; a save into a read-only folder reported with
// the previous files intact; a broken project file reported without losing the open project;
// Save As and New onto a full disk leaving nothing behind; a new project opens its first scene a
// moment after it was made, its group's overlay hidden until then; an audio file on a playlist
// still plays its file after File > Save and after the project is opened again; a preset file
// opened twice saved with the project, each copy in a file of its own; every failed save keeping
// a copy of its own.

#include "artnet/artnetadaptorwindow.h"
#include "artnet/devicemanagerwindow.h"
#include "capture/livescreensource.h"
#include "core/core.h"
#include "core/params/presets.h"
#include "core/params/rootpresets.h"
#include "live/animationblockitem.h"
#include "live/scenesides.h"
#include "live/groupsceneitem.h"
#include "live/scenecarouselview.h"
#include "live/videosceneitem.h"
#include "patcheditor/patchwindow.h"
#include "platform/dialogseam.h"
#include "playlisteditor/animationimportdialog.h"
#include "playlisteditor/playlistwindow.h"
#include "scheduling/window/schedulingwindow.h"
#include "shell/artnetcomponents.h"
#include "shell/mainwindow.h"
#include "shell/recentplaylists/recentprojectslist.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QMenuBar>
#include <QMutexLocker>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonObject>
#include <QJsonValue>
#include <QTimer>

#include "failingdisk.h"
#include "wavfile.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

class ScriptedSeam : public ilo::DialogSeam
{
public:
    Button message(const Message &request) override
    {
        messages.append(request.text);
        details.append(request.informativeText);
        if (request.buttons & Discard)
            return answers.isEmpty() ? Discard : answers.takeFirst();
        if (request.buttons & Yes)
            return yesNoAnswers.isEmpty() ? Yes : yesNoAnswers.takeFirst();
        return Ok;
    }
    std::optional<QString> textInput(const TextRequest &request) override
    {
        labels.append(request.label);
        if (names.isEmpty())
            return std::nullopt;
        return names.takeFirst();
    }
    QString openFileName(const FileRequest &request) override
    {
        captions.append(request.caption + QStringLiteral(" | ") + request.filter);
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    // The user picks one file where several may be picked.
    QStringList openFileNames(const FileRequest &request) override
    {
        const QString file = openFileName(request);
        return file.isEmpty() ? QStringList() : QStringList{file};
    }
    QString saveFileName(const FileRequest &request) override
    {
        captions.append(request.caption + QStringLiteral(" | ") + request.filter);
        return saveFiles.isEmpty() ? QString() : saveFiles.takeFirst();
    }
    QString existingDirectory(const FileRequest &request) override
    {
        captions.append(request.caption);
        return folders.isEmpty() ? QString() : folders.takeFirst();
    }

    QStringList messages;
    QStringList details; // the informative text of each message
    QStringList labels;
    QStringList captions;
    QStringList names;
    QStringList files;
    QStringList saveFiles;
    QStringList folders;
    QList<Button> answers;
    QList<Button> yesNoAnswers; // for Yes/No questions; Yes when empty
};

bool g_ownMountNamespace = false;

// Makes a folder read-only for this process: a read-only bind mount when running as root
// (permissions do not stop root), otherwise by its permissions.
bool makeReadOnly(const QString &path)
{
    if (geteuid() == 0) {
        if (!g_ownMountNamespace)
            return false;
        const QByteArray p = QFile::encodeName(path);
        if (mount(p.constData(), p.constData(), nullptr, MS_BIND, nullptr) != 0)
            return false;
        if (mount(nullptr, p.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr)
            != 0) {
            umount(p.constData());
            return false;
        }
        return true;
    }
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
}

void makeWritable(const QString &path)
{
    if (geteuid() == 0)
        umount(QFile::encodeName(path).constData());
    else
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject readJson(const QString &path)
{
    return QJsonDocument::fromJson(readAll(path)).object();
}

// The folder a failure message names as holding the copy of the project; empty when none.
QString copyFolderTold(const QString &told)
{
    const QString lead = QStringLiteral("A copy of it was saved in ");
    for (const QString &line : told.split('\n')) {
        if (line.startsWith(lead))
            return QDir::fromNativeSeparators(line.mid(lead.size()));
    }
    return QString();
}

QAction *action(MainWindow &window, const char *name)
{
    auto *found = window.findChild<QAction *>(QString::fromLatin1(name));
    Q_ASSERT(found);
    return found;
}

// Chooses a File menu entry the way a user does: opens the menu and activates the entry.
void chooseFileMenuEntry(MainWindow &window, QAction *action)
{
    auto *menu = window.findChild<QMenu *>(QStringLiteral("menuFile"));
    QVERIFY(menu);
    QVERIFY(action->isEnabled());
    QVERIFY(menu->actions().contains(action));
    QTimer::singleShot(0, menu, [menu, action] {
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    menu->exec(window.mapToGlobal(QPoint(0, 0)));
}

// A state document without what differs between two opens of the same project by design: the
// id of the "All Groups" entry, which is made anew each time.
QJsonObject comparable(QJsonObject state)
{
    QJsonArray groups = state.value("groups").toArray();
    for (int i = 0; i < groups.size(); ++i) {
        QJsonObject group = groups.at(i).toObject();
        if (group.value("isAllGroups").toBool())
            group.remove("groupId");
        groups.replace(i, group);
    }
    state.insert("groups", groups);
    return state;
}

QString firstDifference(const QJsonValue &a, const QJsonValue &b, const QString &path = "")
{
    if (a == b)
        return {};
    // Overlay positions pass through the normalised form: equal up to rounding.
    if (a.isDouble() && b.isDouble()
        && std::abs(a.toDouble() - b.toDouble()) <= 1e-9 * std::max(1.0, std::abs(a.toDouble())))
        return {};
    if (a.isObject() && b.isObject()) {
        const QJsonObject x = a.toObject();
        const QJsonObject y = b.toObject();
        QStringList keys = x.keys() + y.keys();
        keys.removeDuplicates();
        for (const QString &key : keys) {
            const QString d = firstDifference(x.value(key), y.value(key), path + "/" + key);
            if (!d.isEmpty())
                return d;
        }
    }
    if (a.isArray() && b.isArray()) {
        const QJsonArray x = a.toArray();
        const QJsonArray y = b.toArray();
        for (int i = 0; i < std::max(x.size(), y.size()); ++i) {
            const QString d = firstDifference(x.at(i), y.at(i), path + "/" + QString::number(i));
            if (!d.isEmpty())
                return d;
        }
    }
    return path + ": " + QJsonDocument(QJsonArray{a}).toJson(QJsonDocument::Compact) + " vs "
           + QJsonDocument(QJsonArray{b}).toJson(QJsonDocument::Compact);
}

void addLeds(ilo::Group &group, int count)
{
    auto corvane = std::make_unique<ilo::Corvane>();
    corvane->name = group.name + " out";
    auto fixture = std::make_unique<ilo::Fixture>();
    for (int i = 0; i < count; ++i) {
        ilo::LED led;
        led.position = {quint16(i), 0, 0};
        led.channels = {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue, 0, 0, 0};
        led.address = quint16(3 * i);
        fixture->leds.push_back(led);
    }
    corvane->fixtures.push_back(std::move(fixture));
    group.corvanes.push_back(std::move(corvane));
}

AnimationBlockItem *leftTileOf(const MainWindow &window, const QUuid &id)
{
    for (const MainWindow::TilePair &pair : window.tilePairs()) {
        if (pair.first->getPresetId() == id)
            return pair.first;
    }
    return nullptr;
}

AnimationBlockItem *rightTileOf(const MainWindow &window, const QUuid &id)
{
    for (const MainWindow::TilePair &pair : window.tilePairs()) {
        if (pair.second->getPresetId() == id)
            return pair.second;
    }
    return nullptr;
}

// Shows the side's library tab that holds the preset's tile and clicks the tile.
void clickTile(MainWindow &window, const QUuid &id, bool left)
{
    AnimationBlockItem *tile = left ? leftTileOf(window, id) : rightTileOf(window, id);
    QVERIFY(tile);
    QTabWidget *library = left ? window.leftLibrary() : window.rightLibrary();
    for (int i = 0; i < library->count(); ++i) {
        if (library->widget(i)->isAncestorOf(tile))
            QTest::mouseClick(library->tabBar(), Qt::LeftButton, {}, library->tabBar()->tabRect(i).center());
    }
    QTRY_VERIFY(tile->isVisible());
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
}

void clickLeftTile(MainWindow &window, const QUuid &id)
{
    clickTile(window, id, true);
}

} // namespace

class TestProject : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
    ScriptedSeam *m_seam = nullptr;

    QString documents() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }

    // File > New through the menu into parent/name.
    void newProject(MainWindow &window, const QString &parent, const QString &name)
    {
        m_seam->answers = {ilo::DialogSeam::Discard};
        m_seam->folders = {parent};
        m_seam->names = {name};
        chooseFileMenuEntry(window, action(window, "actionNew"));
        QCOMPARE(window.projectName(), name);
    }

    // File > New into parent/"Show", its group given two LEDs, and that group's tab chosen.
    void newProjectWithLedGroup(MainWindow &window, const QString &parent)
    {
        newProject(window, parent, QStringLiteral("Show"));
        if (QTest::currentTestFailed())
            return;
        Core &core = window.core();
        {
            QMutexLocker lock(&core.parameterMutex);
            addLeds(core.groups[0], 2);
        }
        emit window.patchWindow()->CreatePatch({core.groups[0].name});
        auto *groups = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        QVERIFY(groups && groups->count() > 1);
        QTest::mouseClick(groups->tabBar(), Qt::LeftButton, {}, groups->tabBar()->tabRect(1).center());
    }

    void openProject(MainWindow &window, const QString &file)
    {
        m_seam->files = {file};
        chooseFileMenuEntry(window, action(window, "actionOpen"));
    }

    // Two groups with LEDs, three presets on scene sides, overlay geometry, schedules and a
    // manual device.
    void buildState(MainWindow &window, QList<QUuid> &presets)
    {
        Core &core = window.core();
        QList<ilo::AnimationType> types;
        for (const auto &[id, preset] : core.presetLibrary) {
            if (preset->isRoot && ilo::hasProceduralPreset(preset->type)
                && !types.contains(preset->type))
                types.append(preset->type);
        }
        QVERIFY(types.size() >= 3);
        for (int i = 0; i < 3; ++i) {
            auto preset = ilo::createPreset(types.at(i));
            preset->id = QUuid::createUuid();
            preset->name = i == 2 ? QStringLiteral("Fire / Ice") : QStringLiteral("Preset %1").arg(i);
            presets.append(preset->id);
            core.presetLibrary.emplace(preset->id, std::move(preset));
        }

        QList<ilo::Group> real;
        for (const ilo::Group &group : std::as_const(core.groups)) {
            if (!group.isAllGroups)
                real.append(group);
        }
        QCOMPARE(real.size(), 1);
        ilo::Group second;
        second.name = QStringLiteral("Group 2");
        {
            QMutexLocker lock(&core.parameterMutex);
            const int allIndex = core.allGroupsIndex();
            core.groups.insert(allIndex >= 0 ? allIndex : core.groups.size(), second);
            for (ilo::Group &group : core.groups) {
                if (!group.isAllGroups)
                    addLeds(group, group.name == "Group 2" ? 3 : 2);
            }
        }
        emit window.patchWindow()->CreatePatch({QStringLiteral("Group 1"), QStringLiteral("Group 2")});
        QCOMPARE(core.groups.size(), 3);

        QMutexLocker lock(&core.parameterMutex);
        const auto instance = [&core](const QUuid &id, int brightness) {
            ilo::AnimationInstanceData data;
            data.animationParams.type = core.presetLibrary.at(id)->type;
            data.filterParams.brightness = brightness;
            data.filterParams.contrast = 1.25;
            data.frameEditParams.zoom = 1.5;
            data.frameEditParams.customColor = QColor(10, 20, 30);
            return data;
        };
        for (ilo::Group &group : core.groups) {
            if (group.isAllGroups)
                continue;
            const bool first = group.name == "Group 1";
            ilo::Scene_S &scene = group.scenes[first ? 0 : 3];
            scene.left.selectedPreset = presets.at(first ? 0 : 2);
            scene.left.instances.insert(scene.left.selectedPreset,
                                        instance(scene.left.selectedPreset, first ? 5 : 9));
            scene.right.selectedPreset = presets.at(1);
            scene.right.instances.insert(presets.at(1), instance(presets.at(1), -4));
            group.loopEnable = !first;
            group.currentScene = first ? 0 : 3;
            if (!first && group.displayItem) {
                group.displayItem->setGeometry(QRectF(0, 0, 120, 60));
                group.displayItem->setPos(QPointF(40, 30));
                group.displayItem->setRotation(12);
                group.displayItem->setScale(1.5);
            }
        }
        lock.unlock();

        core.schedulings[0].priority = 1;
        core.schedulings[0].name = QStringLiteral("Evening");
        core.schedulings[0].targetGroupIndex = 1;
        core.schedulings[0].active = true;
        core.schedulings[0].schedule.startDate = QDate(2026, 12, 1);
        core.schedulings[0].schedule.activeDays = {true, true, false, false, false, true, true};
        core.schedulings[5].priority = 2;
        core.schedulings[5].playlistFilePath = QStringLiteral("/shows/late.hpn");
        core.targetFPS.store(30);
        core.artnetChannelMode.store(2);
        {
            QMutexLocker devices(&core.deviceTableMutex);
            ilo::DeviceManagerEntry manual;
            manual.isAddedDev = true;
            manual.ip = QStringLiteral("10.99.0.77");
            manual.universeNumber = 3;
            manual.port = 6454;
            manual.ch_Lenght = 512;
            manual.name = QStringLiteral("Node");
            core.devices.append(manual);
        }
    }

private slots:
    void init()
    {
        auto seam = std::make_unique<ScriptedSeam>();
        m_seam = seam.get();
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
    }
    void cleanup()
    {
        m_seamScope.reset();
        m_seam = nullptr;
    }

    void newSaveOpenRoundTrip()
    {
        QTemporaryDir dir;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // File > New asks for a folder and a name and saves the empty project at once.
        newProject(window, dir.path(), QStringLiteral("Show"));
        const QString folder = QDir(dir.path()).filePath("Show");
        QCOMPARE(window.projectFolder(), folder);
        for (const char *entry : {"Show.hproj", "Show.hpatch", "Animations", "Playlists",
                                  "Schedulings"})
            QVERIFY2(QFileInfo::exists(QDir(folder).filePath(entry)), entry);
        QCOMPARE(window.windowTitle(), "Halvora ILO - " + QDir::toNativeSeparators(folder));
        QVERIFY(m_seam->labels.contains("Enter a name for the new project:"));

        QList<QUuid> presets;
        buildState(window, presets);
        if (QTest::currentTestFailed())
            return;

        // File > Save writes into the project folder.
        chooseFileMenuEntry(window, action(window, "actionSave"));
        const QString projectFile = QDir(folder).filePath("Show.hproj");
        const QJsonObject project = readJson(projectFile);
        QCOMPARE(project.value("projectName").toString(), QString("Show"));
        QCOMPARE(project.value("patch").toString(), QString("Show.hpatch"));
        QVERIFY(project.value("animationFolderScan").toBool());
        const QJsonArray index = project.value("animationIndex").toArray();
        QCOMPARE(index.size(), 3);
        for (const QJsonValue &value : index) {
            const QJsonObject entry = value.toObject();
            QCOMPARE(entry.value("id").toString().size(), 36);
            QVERIFY(presets.contains(QUuid::fromString("{" + entry.value("id").toString() + "}")));
            QVERIFY(entry.value("file").toString().startsWith("Animations/"));
            QVERIFY(QFileInfo::exists(QDir(folder).filePath(entry.value("file").toString())));
        }
        QVERIFY(QFileInfo::exists(QDir(folder).filePath("Animations/Fire_Ice.hanim")));
        QCOMPARE(QDir(QDir(folder).filePath("Animations"))
                     .entryList({"*.hanim"}, QDir::Files)
                     .size(),
                 3);
        const QJsonObject state = project.value("coreState").toObject();
        QCOMPARE(state.value("schedulings").toArray().size(), 150);
        QCOMPARE(state.value("manualDevices").toArray().size(), 1);
        const QJsonArray groups = state.value("groups").toArray();
        QCOMPARE(groups.size(), 3);
        for (const QJsonValue &group : groups) {
            QCOMPARE(group.toObject().value("groupId").toString().size(), 38);
            const QJsonArray scenes = group.toObject().value("scenes").toArray();
            QVERIFY(scenes.size() >= 20);
            for (const QJsonValue &scene : scenes) {
                const QString left = scene.toObject().value("left").toString();
                QVERIFY(left.isEmpty() || left.size() == 36);
            }
        }
        const QByteArray patch = readAll(QDir(folder).filePath("Show.hpatch"));
        QVERIFY(patch.contains("Group 2"));
        // The recent-projects list names the project once.
        const QJsonArray recent = QJsonDocument::fromJson(
            readAll(documents() + "//IloV2//recent.json")).array();
        int entries = 0;
        for (const QJsonValue &value : recent) {
            if (value.toObject().value("location").toString() == folder
                && value.toObject().value("fileName").toString() == "Show")
                ++entries;
        }
        QCOMPARE(entries, 1);

        const QJsonObject before = comparable(window.captureCoreStateForProject());

        // Another project in between empties the model.
        newProject(window, dir.path(), QStringLiteral("Other"));
        QCOMPARE(window.core().groups.size(), 2);
        for (const QUuid &id : presets)
            QVERIFY(window.core().presetLibrary.find(id) == window.core().presetLibrary.end());

        // File > Open brings everything back.
        openProject(window, projectFile);
        QCOMPARE(window.projectFolder(), folder);
        QCOMPARE(window.projectName(), QString("Show"));
        // Slot 6 holds a playlist: the strip shows its block again.
        QCOMPARE(window.schedulingWindow()->visibleSchedulingCount(), 6);
        QCOMPARE(window.windowTitle(), "Halvora ILO - " + QDir::toNativeSeparators(folder));
        for (const QUuid &id : presets)
            QVERIFY(window.core().presetLibrary.find(id) != window.core().presetLibrary.end());
        QTRY_VERIFY(!window.anyGsiNormalizedPending());
        const QJsonObject after = comparable(window.captureCoreStateForProject());
        QVERIFY2(firstDifference(before, after).isEmpty(),
                 qPrintable(firstDifference(before, after)));

        // An older document (older key names, no folder-scan key) restores the same state.
        QJsonObject older = project;
        older.remove("animationFolderScan");
        older.remove("fileFormatVersion");
        QJsonObject olderState = older.value("coreState").toObject();
        olderState.insert("playFromPlaylist", olderState.take("playFromScheduling"));
        QJsonArray olderSlots;
        for (const QJsonValue &value : olderState.take("schedulings").toArray()) {
            QJsonObject slot = value.toObject();
            slot.insert("playlistColor", slot.take("schedulingBlockColor"));
            slot.insert("hpnFilePath", slot.take("playlistFilePath"));
            slot.insert("playlistActiveState", slot.take("schedulingActiveState"));
            olderSlots.append(slot);
        }
        olderState.insert("playlists", olderSlots);
        older.insert("coreState", olderState);
        const QString olderFile = QDir(folder).filePath("Older.hproj");
        {
            QFile file(olderFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QJsonDocument(older).toJson());
        }
        newProject(window, dir.path(), QStringLiteral("Other"));
        openProject(window, olderFile);
        QCOMPARE(window.projectName(), QString("Older"));
        QTRY_VERIFY(!window.anyGsiNormalizedPending());
        const QJsonObject fromOlder = comparable(window.captureCoreStateForProject());
        QVERIFY2(firstDifference(before, fromOlder).isEmpty(),
                 qPrintable(firstDifference(before, fromOlder)));
    }

    // A kept preset removed from the library through the window: the next File > Save moves its
    // file into "Animations/Removed", and the project opened again does not bring it back.
    // Opening a project shows its Art-Net output state in both "Enable Art-Net" boxes, the
    // adapter window's and the device manager's, whatever they showed before.
    void openedProjectSetsBothEnableArtNetBoxes_data()
    {
        QTest::addColumn<bool>("savedOn");
        QTest::newRow("saved with output on") << true;
        QTest::newRow("saved with output off") << false;
    }
    void openedProjectSetsBothEnableArtNetBoxes()
    {
        QFETCH(bool, savedOn);
        QTemporaryDir dir;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCheckBox *adaptorBox = window.artNet()->adaptorWindow()->getArtNetEnableCbox();
        auto *managerBox = window.artNet()->deviceManager()->findChild<QCheckBox *>(
            QStringLiteral("cBox_ArtnetEnable"));
        QVERIFY(managerBox);

        newProject(window, dir.path(), QStringLiteral("Show"));
        if (adaptorBox->isChecked() != savedOn)
            adaptorBox->click();
        QCOMPARE(managerBox->isChecked(), savedOn);
        chooseFileMenuEntry(window, action(window, "actionSave"));
        const QString projectFile = QDir(dir.path()).filePath("Show/Show.hproj");
        QCOMPARE(readJson(projectFile).value("coreState").toObject().value("artnet_state").toBool(),
                 savedOn);

        // Another project in between, its output switched the other way in the device manager.
        newProject(window, dir.path(), QStringLiteral("Other"));
        if (managerBox->isChecked() == savedOn)
            managerBox->click();
        QCOMPARE(adaptorBox->isChecked(), !savedOn);
        QCOMPARE(window.core().artnetEnabled.load(), !savedOn);

        openProject(window, projectFile);
        QCOMPARE(window.projectName(), QStringLiteral("Show"));
        QCOMPARE(window.core().artnetEnabled.load(), savedOn);
        QCOMPARE(adaptorBox->isChecked(), savedOn);
        QCOMPARE(managerBox->isChecked(), savedOn);
    }

    void removedPresetStaysRemovedAfterSaveAndOpen()
    {
        QTemporaryDir dir;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        newProjectWithLedGroup(window, dir.path());
        if (QTest::currentTestFailed())
            return;
        const QString folder = QDir(dir.path()).filePath("Show");
        Core &core = window.core();

        // A root preset on the left side, kept under a name of its own.
        clickLeftTile(window, ilo::rootPresetId(QStringLiteral("Simple Color")));
        if (QTest::currentTestFailed())
            return;
        m_seam->names = {QStringLiteral("Harbour Wash")};
        auto *keep = window.findChild<QPushButton *>(QStringLiteral("btn_AddToList_Left"));
        auto *remove = window.findChild<QPushButton *>(QStringLiteral("btn_RemoveFromList_Left"));
        QVERIFY(keep && remove);
        QTest::mouseClick(keep, Qt::LeftButton);
        QUuid kept;
        for (const auto &[id, preset] : core.presetLibrary) {
            if (preset->name == QLatin1String("Harbour Wash"))
                kept = id;
        }
        QVERIFY(!kept.isNull());
        chooseFileMenuEntry(window, action(window, "actionSave"));
        const QString file = QDir(folder).filePath("Animations/Harbour_Wash.hanim");
        QVERIFY(QFileInfo::exists(file));

        // Removed from the library, then saved: the file goes into "Removed".
        ilo::Group *group = ilo::selectedGroup(core);
        QVERIFY(group && ilo::currentScene(*group));
        QCOMPARE(ilo::currentScene(*group)->left.selectedPreset, kept);
        QTest::mouseClick(remove, Qt::LeftButton);
        QVERIFY(core.presetLibrary.find(kept) == core.presetLibrary.end());
        QVERIFY(!leftTileOf(window, kept));
        chooseFileMenuEntry(window, action(window, "actionSave"));
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(QFileInfo::exists(QDir(folder).filePath("Animations/Removed/Harbour_Wash.hanim")));

        // Opened again, the project has no such preset.
        const QString projectFile = QDir(folder).filePath("Show.hproj");
        newProject(window, dir.path(), QStringLiteral("Other"));
        openProject(window, projectFile);
        QCOMPARE(window.projectFolder(), folder);
        QVERIFY(core.presetLibrary.find(kept) == core.presetLibrary.end());
        for (const auto &[id, preset] : core.presetLibrary)
            QVERIFY2(preset->name != QLatin1String("Harbour Wash"), qPrintable(id.toString()));
        QVERIFY(!leftTileOf(window, kept));
    }

    // A root preset saved with the side's Save As, that file opened again with the side's Open
    // and the opened copy's Transition changed in its settings window: File > Save writes the
    // project (the copy owns its file, the root preset that wrote it first does not), and the
    // project opened again shows the edited copy.
    void presetFileOpenedFromTheProjectIsSaved_data()
    {
        QTest::addColumn<bool>("intoProject");
        QTest::newRow("saved into the project's Animations folder") << true;
        QTest::newRow("saved into a folder of its own") << false;
    }

    void presetFileOpenedFromTheProjectIsSaved()
    {
        QFETCH(bool, intoProject);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        newProjectWithLedGroup(window, dir.path());
        if (QTest::currentTestFailed())
            return;
        const QString folder = QDir(dir.path()).filePath("Show");
        Core &core = window.core();

        // Fade Pulse on the left side, saved as Glow3 (".hnm" added).
        const QUuid fade = ilo::rootPresetId(QStringLiteral("Fade Pulse"));
        clickLeftTile(window, fade);
        if (QTest::currentTestFailed())
            return;
        const QString target = intoProject ? QDir(folder).filePath("Animations")
                                           : elsewhere.path();
        const QString file = QDir(target).filePath("Glow3.hnm");
        m_seam->messages.clear();
        m_seam->saveFiles = {QDir(target).filePath("Glow3")};
        auto *saveAs = window.findChild<QPushButton *>(QStringLiteral("btn_SaveAsAnimationLeft"));
        auto *open = window.findChild<QPushButton *>(QStringLiteral("btn_OpenAnimation_Left"));
        QVERIFY(saveAs && open);
        QTest::mouseClick(saveAs, Qt::LeftButton);
        QCOMPARE(m_seam->messages, QStringList{"Animation saved successfully."});
        QVERIFY(QFileInfo::exists(file));

        // Opened on the left side: a copy of its own with a new tile.
        m_seam->messages.clear();
        m_seam->files = {file};
        QTest::mouseClick(open, Qt::LeftButton);
        QCOMPARE(m_seam->messages, QStringList{"Animation loaded successfully."});
        QUuid copy;
        for (const auto &[id, preset] : core.presetLibrary) {
            if (!preset->isRoot && preset->filePath == file)
                copy = id;
        }
        QVERIFY(!copy.isNull() && copy != fade);
        clickLeftTile(window, copy);
        if (QTest::currentTestFailed())
            return;
        ilo::Group *group = ilo::selectedGroup(core);
        QVERIFY(group && ilo::currentScene(*group));
        QCOMPARE(ilo::currentScene(*group)->left.selectedPreset, copy);

        // Its Transition changed as a user does: typed into the box of its settings window.
        auto *area = window.findChild<QScrollArea *>(QStringLiteral("scrArea_LeftAnimationWindow"));
        QVERIFY(area);
        QDoubleSpinBox *transition = nullptr;
        QTRY_VERIFY((transition = area->findChild<QDoubleSpinBox *>(
                         QStringLiteral("transitionDuration")))
                    && transition->isVisible());
        QTest::mouseClick(transition, Qt::LeftButton, {}, QPoint(4, transition->height() / 2));
        transition->selectAll();
        QTest::keyClicks(transition,
                         transition->locale().toString(2.5, 'f', transition->decimals()));
        QTest::keyClick(transition, Qt::Key_Return);
        QCOMPARE(transition->value(), 2.5);
        QVERIFY(window.hasUnsavedChanges());

        // File > Save writes the whole project without a message.
        m_seam->messages.clear();
        m_seam->details.clear();
        chooseFileMenuEntry(window, action(window, "actionSave"));
        QVERIFY2(m_seam->messages.isEmpty(),
                 qPrintable(m_seam->messages.join(" | ") + " " + m_seam->details.join(" | ")));
        QVERIFY(!window.hasUnsavedChanges());
        const auto transitionOf = [&core](const QUuid &id) {
            const auto it = core.presetLibrary.find(id);
            return it == core.presetLibrary.end()
                       ? -1.0
                       : dynamic_cast<const ilo::BrightnessPulsePreset &>(*it->second)
                             .settings.transitionDuration;
        };
        QCOMPARE(transitionOf(copy), 2.5);
        const QString projectFile = QDir(folder).filePath("Show.hproj");
        QString indexed;
        for (const QJsonValue &entry : readJson(projectFile).value("animationIndex").toArray()) {
            if (QUuid::fromString("{" + entry.toObject().value("id").toString() + "}") == copy)
                indexed = entry.toObject().value("file").toString();
        }
        QVERIFY(indexed.startsWith("Animations/"));
        if (intoProject)
            QCOMPARE(indexed, QStringLiteral("Animations/Glow3.hnm"));
        // The root preset keeps its settings.
        QCOMPARE(transitionOf(fade), 0.15);

        // Opened again, the project shows the edited copy on the left side.
        newProject(window, dir.path(), QStringLiteral("Other"));
        QCOMPARE(transitionOf(copy), -1.0);
        openProject(window, projectFile);
        QCOMPARE(window.projectFolder(), folder);
        QCOMPARE(transitionOf(copy), 2.5);
        QCOMPARE(core.presetLibrary.at(copy)->filePath, QDir(folder).filePath(indexed));
        QCOMPARE(transitionOf(fade), 0.15);
        group = ilo::selectedGroup(core);
        QVERIFY(group && ilo::currentScene(*group));
        const ilo::PanelData &left = ilo::currentScene(*group)->left;
        QCOMPARE(left.selectedPreset, copy);
        QCOMPARE(left.instances.value(copy).animationParams.brightnessPulseSettings
                     .transitionDuration,
                 2.5);
    }

    // The file a root preset was saved to, opened twice (on both sides, or twice on one side):
    // two user presets with the same file. File > Save writes the project, again and again:
    // one of them keeps the file, the other gets a file of its own, and the project opened
    // again shows both.
    void sameFileOpenedTwiceIsSaved_data()
    {
        QTest::addColumn<bool>("intoProject");
        QTest::addColumn<bool>("secondOnTheRight");
        QTest::newRow("on both sides, the project's Animations folder") << true << true;
        QTest::newRow("twice on the left side, the project's Animations folder") << true << false;
        QTest::newRow("on both sides, a folder of its own") << false << true;
    }

    void sameFileOpenedTwiceIsSaved()
    {
        QFETCH(bool, intoProject);
        QFETCH(bool, secondOnTheRight);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        newProjectWithLedGroup(window, dir.path());
        if (QTest::currentTestFailed())
            return;
        const QString folder = QDir(dir.path()).filePath("Show");
        const QString animations = QDir(folder).filePath("Animations");
        Core &core = window.core();

        // Fade Pulse on the left side, saved as Glow3.hnm with the side's Save As.
        const QUuid fade = ilo::rootPresetId(QStringLiteral("Fade Pulse"));
        clickLeftTile(window, fade);
        if (QTest::currentTestFailed())
            return;
        const QString target = intoProject ? animations : elsewhere.path();
        const QString file = QDir(target).filePath("Glow3.hnm");
        m_seam->messages.clear();
        m_seam->saveFiles = {QDir(target).filePath("Glow3")};
        QTest::mouseClick(window.findChild<QPushButton *>("btn_SaveAsAnimationLeft"),
                          Qt::LeftButton);
        QCOMPARE(m_seam->messages, QStringList{"Animation saved successfully."});

        // Opened with the left Open, then with the right (or the left) one: two copies.
        for (const char *button : {"btn_OpenAnimation_Left",
                                   secondOnTheRight ? "btn_OpenAnimation_Right"
                                                    : "btn_OpenAnimation_Left"}) {
            m_seam->files = {file};
            QTest::mouseClick(window.findChild<QPushButton *>(button), Qt::LeftButton);
        }
        QList<QUuid> copies;
        for (const auto &[id, preset] : core.presetLibrary) {
            if (!preset->isRoot && preset->filePath == file)
                copies.append(id);
        }
        QCOMPARE(copies.size(), 2);
        clickTile(window, copies[0], true);
        clickTile(window, copies[1], !secondOnTheRight);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(window.hasUnsavedChanges());

        // File > Save writes the project without a message, and so does the next one.
        const QString projectFile = QDir(folder).filePath("Show.hproj");
        for (int save = 0; save < 2; ++save) {
            if (save == 1)
                core.targetFPS.store(core.targetFPS.load() == 30 ? 25 : 30);
            QVERIFY(window.hasUnsavedChanges());
            m_seam->messages.clear();
            m_seam->details.clear();
            chooseFileMenuEntry(window, action(window, "actionSave"));
            QVERIFY2(m_seam->messages.isEmpty(),
                     qPrintable(m_seam->messages.join(" | ") + " " + m_seam->details.join(" | ")));
            QVERIFY(!window.hasUnsavedChanges());
            QCOMPARE(readJson(projectFile).value("coreState").toObject().value("targetFPS").toInt(),
                     core.targetFPS.load());
        }

        // Each copy has a file of its own in the project, holding its id; inside the project
        // one of them kept the file it was opened from.
        QHash<QUuid, QString> indexed;
        for (const QJsonValue &entry : readJson(projectFile).value("animationIndex").toArray()) {
            indexed.insert(QUuid::fromString("{" + entry.toObject().value("id").toString() + "}"),
                           entry.toObject().value("file").toString());
        }
        QStringList files;
        for (const QUuid &copy : copies) {
            const QString written = indexed.value(copy);
            QVERIFY2(written.startsWith("Animations/"), qPrintable(written));
            files << written;
            const QString path = QDir(folder).filePath(written);
            QCOMPARE(core.presetLibrary.at(copy)->filePath, path);
            QCOMPARE(QUuid::fromString(readJson(path).value("presetId").toString()), copy);
        }
        QVERIFY(files[0].compare(files[1], Qt::CaseInsensitive) != 0);
        QCOMPARE(files.contains(QStringLiteral("Animations/Glow3.hnm")), intoProject);

        // Opened again, the project has both.
        newProject(window, dir.path(), QStringLiteral("Other"));
        openProject(window, projectFile);
        QCOMPARE(window.projectFolder(), folder);
        for (int i = 0; i < copies.size(); ++i) {
            QVERIFY(core.presetLibrary.count(copies[i]));
            QCOMPARE(core.presetLibrary.at(copies[i])->filePath, QDir(folder).filePath(files[i]));
        }
        QVERIFY(!window.hasUnsavedChanges());
    }

    // A scene side that shows the live screen keeps it through File > Save and File > Open, and
    // the project opens without a message about the file the save wrote for it (nor about the
    // one an earlier version left in "Animations"); the next save writes no second copy.
    void liveScreenSideSurvivesSaveAndOpen()
    {
        QTemporaryDir dir;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        newProjectWithLedGroup(window, dir.path());
        if (QTest::currentTestFailed())
            return;
        const QString folder = QDir(dir.path()).filePath("Show");
        Core &core = window.core();

        // The capture button beside the carousel puts the live screen on the left side; a second
        // click stops the grabbing, the side keeps showing the source.
        auto *capture = window.findChild<QPushButton *>(QStringLiteral("btn_Capture"));
        QVERIFY(capture);
        ilo::LiveScreenSource *source = ilo::LiveScreenSource::instance();
        QTest::mouseClick(capture, Qt::LeftButton);
        QVERIFY(source->isActive());
        QTest::mouseClick(capture, Qt::LeftButton);
        QVERIFY(!source->isActive());
        const QUuid live = ilo::LiveScreenPreset::fixedId();
        ilo::Group *group = ilo::selectedGroup(core);
        QVERIFY(group && ilo::currentScene(*group));
        QCOMPARE(ilo::currentScene(*group)->left.selectedPreset, live);
        chooseFileMenuEntry(window, action(window, "actionSave"));
        const QStringList written = QDir(QDir(folder).filePath("Animations")).entryList({"*.hanim"}, QDir::Files);

        const QString projectFile = QDir(folder).filePath("Show.hproj");
        newProject(window, dir.path(), QStringLiteral("Other"));
        QVERIFY(core.presetLibrary.find(live) == core.presetLibrary.end());
        m_seam->messages.clear();
        openProject(window, projectFile);
        QCOMPARE(window.projectFolder(), folder);
        QVERIFY2(m_seam->messages.isEmpty(), qPrintable(m_seam->messages.join(" | ")));
        const auto found = core.presetLibrary.find(live);
        QVERIFY(found != core.presetLibrary.end() && found->second);
        QCOMPARE(int(found->second->type), int(ilo::LiveScreenPreset::kType));
        group = ilo::selectedGroup(core);
        QVERIFY(group && ilo::currentScene(*group));
        QCOMPARE(ilo::currentScene(*group)->left.selectedPreset, live);
        source->stop();

        // Saved again: the same files, no second copy of the live screen's.
        chooseFileMenuEntry(window, action(window, "actionSave"));
        QCOMPARE(QDir(QDir(folder).filePath("Animations")).entryList({"*.hanim"}, QDir::Files), written);
        newProject(window, dir.path(), QStringLiteral("Other"));
        m_seam->messages.clear();
        openProject(window, projectFile);
        QVERIFY2(m_seam->messages.isEmpty(), qPrintable(m_seam->messages.join(" | ")));
        QVERIFY(core.presetLibrary.find(live) != core.presetLibrary.end());
        source->stop();

        // A project whose index does not list the file: the folder scan finds it.
        QJsonObject project = readJson(projectFile);
        QJsonArray index;
        for (const QJsonValue &entry : project.value("animationIndex").toArray()) {
            if (QUuid::fromString("{" + entry.toObject().value("id").toString() + "}") != live)
                index.append(entry);
        }
        QVERIFY(index.size() < project.value("animationIndex").toArray().size());
        project.insert("animationIndex", index);
        const QString unlisted = QDir(folder).filePath("Unlisted.hproj");
        {
            QFile file(unlisted);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QJsonDocument(project).toJson());
        }
        newProject(window, dir.path(), QStringLiteral("Other"));
        m_seam->messages.clear();
        openProject(window, unlisted);
        QCOMPARE(window.projectName(), QStringLiteral("Unlisted"));
        QVERIFY2(m_seam->messages.isEmpty(), qPrintable(m_seam->messages.join(" | ")));
        QVERIFY(core.presetLibrary.find(live) != core.presetLibrary.end());
        source->stop();
    }

    void failedSaveIsReportedAndKeepsTheFiles()
    {
        QTemporaryDir dir;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        newProject(window, dir.path(), QStringLiteral("Locked"));
        const QString folder = window.projectFolder();
        const QString projectFile = QDir(folder).filePath("Locked.hproj");
        const QString patchFile = QDir(folder).filePath("Locked.hpatch");
        const QByteArray previous = readAll(projectFile);
        const QByteArray previousPatch = readAll(patchFile);
        QVERIFY(!previous.isEmpty());
        const QString title = window.windowTitle();
        const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden
                                                           | QDir::NoDotAndDotDot);

        window.core().targetFPS.store(12);
        const QString autoStart = documents() + "/IloV2/AutoSave/autosave.hproj";
        const QByteArray autoStartBefore = readAll(autoStart);
        if (!makeReadOnly(folder))
            QSKIP("this machine cannot make a folder read-only for the test");
        m_seam->messages.clear();
        m_seam->details.clear();
        chooseFileMenuEntry(window, action(window, "actionSave"));
        makeWritable(folder);
        // One message: the files that were not written, the system's reason and the copy that
        // holds the changes now (not the autosave, which an automatic start plays).
        QCOMPARE(m_seam->messages, QStringList{"The project could not be saved."});
        const QString details = m_seam->details.first();
        QVERIFY2(details.contains("Not written: " + QDir::toNativeSeparators(patchFile))
                     || details.contains(QDir::toNativeSeparators(patchFile)),
                 qPrintable(details));
        QVERIFY2(details.contains(QDir::toNativeSeparators(projectFile)), qPrintable(details));
        QVERIFY2(details.contains(QString::fromLocal8Bit(strerror(geteuid() == 0 ? EROFS : EACCES))),
                 qPrintable(details));
        const QString copy = copyFolderTold(details);
        QCOMPARE(QFileInfo(copy).absolutePath(), documents() + "/IloV2/FailedSaveCopy");
        QCOMPARE(readJson(copy + "/Locked.hproj").value("coreState").toObject()
                     .value("targetFPS").toInt(),
                 12);
        QCOMPARE(readAll(autoStart), autoStartBefore);
        QCOMPARE(readAll(projectFile), previous);
        QCOMPARE(readAll(patchFile), previousPatch);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 entries);
        QCOMPARE(window.windowTitle(), title);
        QVERIFY(window.hasUnsavedChanges());
        // Writable again, the same menu entry saves.
        m_seam->messages.clear();
        m_seam->details.clear();
        chooseFileMenuEntry(window, action(window, "actionSave"));
        QVERIFY2(m_seam->messages.isEmpty(), qPrintable(m_seam->messages.join(" | ")));
        QCOMPARE(readJson(projectFile).value("coreState").toObject().value("targetFPS").toInt(),
                 12);
    }

    // Every save that fails keeps a copy of the project of its own, in a folder named after the
    // project and the time, which the message names: a second failure, in the same project or
    // in another, never replaces the copy an earlier message told about.
    void everyFailedSaveKeepsItsCopy()
    {
        QTemporaryDir dir;
        failingdisk::SmallDisk disk(dir.filePath("disk"), 4 << 20);
        if (!disk.mounted())
            QSKIP("no private mount namespace for a read-only disk");
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString root = documents() + "/IloV2/FailedSaveCopy";
        struct Copy {
            QString folder;
            QString project;
            int fps = 0;
        };
        QList<Copy> copies;
        for (const QString &name : {QStringLiteral("First"), QStringLiteral("Second")}) {
            QVERIFY(disk.makeWritable());
            newProject(window, disk.path(), name);
            QVERIFY(disk.makeReadOnly());
            for (int attempt = 0; attempt < 2; ++attempt) {
                const int fps = 11 + int(copies.size());
                window.core().targetFPS.store(fps);
                m_seam->messages.clear();
                m_seam->details.clear();
                chooseFileMenuEntry(window, action(window, "actionSave"));
                QCOMPARE(m_seam->messages, QStringList{"The project could not be saved."});
                const QString folder = copyFolderTold(m_seam->details.first());
                QVERIFY2(!folder.isEmpty(), qPrintable(m_seam->details.first()));
                QCOMPARE(QFileInfo(folder).absolutePath(), root);
                QVERIFY2(QFileInfo(folder).fileName().startsWith(name + " "), qPrintable(folder));
                for (const Copy &earlier : std::as_const(copies))
                    QVERIFY(earlier.folder != folder);
                copies.append({folder, name, fps});
            }
        }
        QVERIFY(disk.makeWritable());
        // Each copy holds what its save was about.
        for (const Copy &copy : std::as_const(copies)) {
            QCOMPARE(readJson(copy.folder + "/" + copy.project + ".hproj").value("coreState")
                         .toObject().value("targetFPS").toInt(),
                     copy.fps);
        }
    }

    // Save As and New onto a disk that is full: nothing is left where the project would have
    // gone, the open project stays (Save As) or comes back (New), and one message says why.
    void fullDiskLeavesNothingHalfWritten_data()
    {
        QTest::addColumn<bool>("newProject");
        QTest::newRow("File > Save As") << false;
        QTest::newRow("File > New") << true;
    }

    void fullDiskLeavesNothingHalfWritten()
    {
        QFETCH(bool, newProject);
        QTemporaryDir dir;
        failingdisk::SmallDisk disk(dir.filePath("disk"), 1 << 20);
        if (!disk.mounted())
            QSKIP("no private mount namespace for a full disk");
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        this->newProject(window, dir.path(), QStringLiteral("Kept"));
        const QString folder = window.projectFolder();
        QList<QUuid> presets;
        buildState(window, presets);
        if (QTest::currentTestFailed())
            return;
        chooseFileMenuEntry(window, action(window, "actionSave"));
        const QByteArray saved = readAll(QDir(folder).filePath("Kept.hproj"));
        window.core().targetFPS.store(17);
        QVERIFY(disk.fill());

        m_seam->messages.clear();
        m_seam->details.clear();
        m_seam->folders = {disk.path()};
        m_seam->names = {"Copy"};
        m_seam->answers = {ilo::DialogSeam::Discard};
        chooseFileMenuEntry(window, action(window, newProject ? "actionNew" : "actionSave_As"));

        const QString target = QDir(disk.path()).filePath("Copy");
        QVERIFY2(!QFileInfo::exists(target), qPrintable(QDir(target).entryList().join(", ")));
        QCOMPARE(QDir(disk.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{".filler"});
        // New asked first whether to save the open project (Discard).
        const int question =
            m_seam->messages.indexOf("Do you want to save changes to the current project?");
        QCOMPARE(question >= 0, newProject);
        if (newProject) {
            m_seam->messages.removeAt(question);
            m_seam->details.removeAt(question);
        }
        QCOMPARE(m_seam->messages.size(), 1);
        QCOMPARE(m_seam->messages.first(), newProject
                                               ? QStringLiteral("The new project could not be created.")
                                               : QStringLiteral("The project could not be saved."));
        const QString details = m_seam->details.first();
        QVERIFY2(details.contains(QDir::toNativeSeparators(target)), qPrintable(details));
        QVERIFY2(details.contains(QString::fromLocal8Bit(strerror(ENOSPC))), qPrintable(details));
        // The project that was open is open: as it was (Save As), or as last saved (New).
        QCOMPARE(window.projectFolder(), folder);
        QCOMPARE(window.projectName(), QStringLiteral("Kept"));
        QCOMPARE(window.windowTitle(), "Halvora ILO - " + QDir::toNativeSeparators(folder));
        QCOMPARE(window.core().targetFPS.load(), newProject ? 30 : 17);
        for (const QUuid &id : presets)
            QVERIFY(window.core().presetLibrary.find(id) != window.core().presetLibrary.end());
        QCOMPARE(readAll(QDir(folder).filePath("Kept.hproj")), saved);
        if (newProject)
            QVERIFY2(details.contains(QDir::toNativeSeparators(QDir(folder).filePath("Kept.hproj"))),
                     qPrintable(details));
        else
            QVERIFY(window.hasUnsavedChanges());
    }

    void newProjectIsUnchangedOnceItsFirstSceneOpens()
    {
        // File > New saves the project; opening its first scene a moment later is part of
        // making it, so Open right afterwards asks no save question.
        QTemporaryDir dir;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        newProject(window, dir.path(), QStringLiteral("Fresh"));
        QVERIFY(!window.hasUnsavedChanges());
        QTRY_VERIFY(window.core().groups.isEmpty() || window.core().groups[0].sceneIsExpanded);
        QTest::qWait(200);
        QVERIFY(!window.hasUnsavedChanges());
    }

    // Where each group's scene was expanded, as a state document tells it.
    static QString expandedScenes(const QJsonObject &state)
    {
        QJsonArray flags;
        for (const QJsonValue &group : state.value("groups").toArray())
            flags.append(group.toObject().value("sceneIsExpanded"));
        return QString::fromUtf8(QJsonDocument(flags).toJson(QJsonDocument::Compact));
    }

    void firstSceneOpeningKeepsTheSavedFile_data()
    {
        QTest::addColumn<bool>("openAnother");
        QTest::newRow("saved before it opens") << false;
        QTest::newRow("another project opened before it opens") << true;
    }

    // A new project's first scene opens a moment after File > New. A save or an Open in that
    // moment leaves the open project holding what its file holds once the moment has passed.
    void firstSceneOpeningKeepsTheSavedFile()
    {
        QFETCH(bool, openAnother);
        QTemporaryDir dir;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QString projectFile;
        if (openAnother) {
            // A project saved with its first group's scene not expanded.
            newProject(window, dir.path(), QStringLiteral("Kept"));
            QTRY_VERIFY(window.core().groups[0].sceneIsExpanded);
            projectFile = QDir(window.projectFolder()).filePath("Kept.hproj");
            QJsonObject project = readJson(projectFile);
            QJsonObject state = project.value("coreState").toObject();
            QJsonArray groups = state.value("groups").toArray();
            QVERIFY(groups.size() >= 2);
            QJsonObject first = groups.at(0).toObject();
            first.insert("sceneIsExpanded", false);
            groups.replace(0, first);
            state.insert("groups", groups);
            project.insert("coreState", state);
            QFile file(projectFile);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QJsonDocument(project).toJson());
            file.close();
            newProject(window, dir.path(), QStringLiteral("Other"));
            openProject(window, projectFile);
            QCOMPARE(window.projectName(), QString("Kept"));
        } else {
            newProject(window, dir.path(), QStringLiteral("Fresh"));
            chooseFileMenuEntry(window, action(window, "actionSave"));
            projectFile = QDir(window.projectFolder()).filePath("Fresh.hproj");
        }
        // The moment the first scene takes to open.
        QTest::qWait(400);
        QVERIFY(!window.hasUnsavedChanges());
        QCOMPARE(expandedScenes(window.captureCoreStateForProject()),
                 expandedScenes(readJson(projectFile).value("coreState").toObject()));
    }

    void brokenProjectFileIsReported()
    {
        QTemporaryDir dir;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        newProject(window, dir.path(), QStringLiteral("Kept"));
        const QString folder = window.projectFolder();
        const QString broken = QDir(dir.path()).filePath("Broken.hproj");
        {
            QFile file(broken);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{ \"animationIndex\": [ ");
        }
        m_seam->messages.clear();
        m_seam->details.clear();
        openProject(window, broken);
        QVERIFY2(m_seam->messages == QStringList{"The project could not be opened."},
                 qPrintable(m_seam->messages.join(QStringLiteral(" | "))));
        QVERIFY(m_seam->details.first().contains(QDir::toNativeSeparators(broken)));
        // The open project stays, so a later save cannot empty the broken file.
        QCOMPARE(window.projectFolder(), folder);
        QCOMPARE(window.projectName(), QString("Kept"));
        QCOMPARE(readAll(broken), QByteArray("{ \"animationIndex\": [ "));

        // Cancelled dialogs change nothing.
        m_seam->folders.clear();
        chooseFileMenuEntry(window, action(window, "actionSave_As"));
        m_seam->files.clear();
        chooseFileMenuEntry(window, action(window, "actionOpen"));
        QCOMPARE(window.projectName(), QString("Kept"));
        // A name that would climb out of the chosen folder is refused.
        m_seam->folders = {dir.path()};
        m_seam->names = {"../Escape"};
        m_seam->messages.clear();
        m_seam->details.clear();
        chooseFileMenuEntry(window, action(window, "actionSave_As"));
        QCOMPARE(window.projectName(), QString("Kept"));
        QVERIFY(!QFileInfo::exists(QDir(dir.path()).filePath("../Escape")));
        QCOMPARE(m_seam->messages.size(), 1);
    }

    void newProjectOpensItsFirstSceneAMomentLater()
    {
        QTemporaryDir dir;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("Fresh"));
        QVERIFY(window.createNewProject(QStringLiteral("Fresh"), folder));
        Core &core = window.core();
        // The new group's own overlay is out of sight; the first scene is current.
        GroupSceneItem *overlay = core.groups[0].displayItem;
        QVERIFY(overlay);
        QVERIFY(!overlay->isVisible());
        QCOMPARE(core.groups[0].currentScene, 0);
        QCOMPARE(window.carousel()->getCurrentWindowIndex(), 0);
        QVERIFY(!core.groups[0].sceneIsExpanded);

        // A moment later the scene is open and the group remembers it.
        QTRY_VERIFY(core.groups[0].sceneIsExpanded);
        VideoSceneItem *scene = window.carousel()->getCurrentVideoItem();
        QVERIFY(scene && scene->isExpanded());
        // Only the shown group's overlay is visible, on the opened scene.
        const int shown = core.selectedGroupIndex.load();
        QVERIFY(shown >= 0 && shown < core.groups.size());
        for (int g = 0; g < core.groups.size(); ++g) {
            if (GroupSceneItem *item = core.groups[g].displayItem)
                QCOMPARE(item->isVisible(), g == shown);
        }
    }

    // A block of a user preset on a playlist, saved; the preset then removed from the library
    // with the side's "Remove from List" and the playlist saved again: the block's settings in
    // the file are still the preset's, and the playlist opened again brings the preset back.
    void playlistBlockKeepsItsSettingsWhenItsPresetIsRemoved()
    {
        QTemporaryDir dir;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        newProjectWithLedGroup(window, dir.path());
        if (QTest::currentTestFailed())
            return;
        const QString folder = window.projectFolder();
        Core &core = window.core();

        // Fade Pulse with a Transition of its own, kept as "Glow".
        clickLeftTile(window, ilo::rootPresetId(QStringLiteral("Fade Pulse")));
        if (QTest::currentTestFailed())
            return;
        auto *area = window.findChild<QScrollArea *>(QStringLiteral("scrArea_LeftAnimationWindow"));
        QVERIFY(area);
        QDoubleSpinBox *transition = nullptr;
        QTRY_VERIFY((transition = area->findChild<QDoubleSpinBox *>(
                         QStringLiteral("transitionDuration")))
                    && transition->isVisible());
        QTest::mouseClick(transition, Qt::LeftButton, {}, QPoint(4, transition->height() / 2));
        transition->selectAll();
        QTest::keyClicks(transition,
                         transition->locale().toString(2.5, 'f', transition->decimals()));
        QTest::keyClick(transition, Qt::Key_Return);
        m_seam->names = {QStringLiteral("Glow")};
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("btn_AddToList_Left")),
                          Qt::LeftButton);
        QUuid glow;
        for (const auto &[id, preset] : core.presetLibrary) {
            if (preset->name == QLatin1String("Glow"))
                glow = id;
        }
        QVERIFY(!glow.isNull());

        // On the playlist, saved.
        auto *middle = window.findChild<QTabWidget *>(QStringLiteral("tab_MidProfile"));
        QVERIFY(middle);
        for (int i = 0; i < middle->count(); ++i) {
            if (middle->tabText(i) == QLatin1String("Scheduling"))
                QTest::mouseClick(middle->tabBar(), Qt::LeftButton, {},
                                  middle->tabBar()->tabRect(i).center());
        }
        QTRY_VERIFY(window.playlistButton()->isVisible());
        QTest::mouseClick(window.playlistButton(), Qt::LeftButton);
        PlaylistWindow *editor = window.playlistWindow();
        QTRY_VERIFY(editor->isVisible());
        // Brought in with "Import Sources", then a double click puts it on the timeline.
        if (!editor->sourceTile(glow)) {
            auto *poll = new QTimer(this);
            poll->setInterval(10);
            connect(poll, &QTimer::timeout, poll, [poll] {
                auto *dialog =
                    qobject_cast<AnimationImportDialog *>(QApplication::activeModalWidget());
                if (!dialog || !dialog->isVisible())
                    return;
                poll->stop();
                poll->deleteLater();
                QTest::keyClick(dialog, Qt::Key_A, Qt::ControlModifier);
                QTest::mouseClick(dialog->findChild<QPushButton *>(
                                      QStringLiteral("btnImportSelected")),
                                  Qt::LeftButton);
            });
            poll->start();
            QTest::mouseClick(editor->sourceTile(
                                  QUuid(QStringLiteral("{22222222-2222-2222-2222-222222222222}"))),
                              Qt::LeftButton);
        }
        AnimationBlockItem *tile = editor->sourceTile(glow);
        QVERIFY(tile);
        QTest::mouseDClick(tile, Qt::LeftButton);
        QCOMPARE(editor->settings().blocks.size(), 1);
        auto *save = editor->findChild<QPushButton *>(QStringLiteral("btn_Save"));
        QVERIFY(save);
        m_seam->names = {QStringLiteral("Evening")};
        QTest::mouseClick(save, Qt::LeftButton);
        const QString playlist = QDir(folder).filePath(QStringLiteral("Playlists/Evening.hpn"));
        const auto blockSettings = [&playlist] {
            const QJsonArray blocks = readJson(playlist).value("blocks").toArray();
            return blocks.isEmpty() ? QJsonObject()
                                    : blocks.at(0).toObject().value("executionParams").toObject()
                                          .value("specificSettings").toObject();
        };
        const QJsonObject saved = blockSettings();
        QCOMPARE(saved.value("animType").toInt(), 4);
        QCOMPARE(saved.value("transitionDuration").toDouble(), 2.5);

        // Removed from the library, then the playlist saved again: the block keeps them.
        editor->hide();
        ilo::Group *group = ilo::selectedGroup(core);
        QVERIFY(group && ilo::currentScene(*group));
        QCOMPARE(ilo::currentScene(*group)->left.selectedPreset, glow);
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("btn_RemoveFromList_Left")),
                          Qt::LeftButton);
        QVERIFY(core.presetLibrary.find(glow) == core.presetLibrary.end());
        QCOMPARE(editor->settings().blocks.size(), 1);
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(blockSettings(), saved);

        // Opened again: the block's preset comes back from the file with its settings, and a
        // save of the opened playlist still writes them.
        editor->openProjectFile(playlist);
        QTRY_COMPARE(editor->settings().blocks.size(), 1);
        const auto back = core.presetLibrary.find(glow);
        QVERIFY(back != core.presetLibrary.end());
        QCOMPARE(dynamic_cast<const ilo::BrightnessPulsePreset &>(*back->second)
                     .settings.transitionDuration,
                 2.5);
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(blockSettings(), saved);
    }

    // An audio file placed on a playlist through the editor's "Add Source", then File > Save of
    // the project: the source still plays its audio file, the playlist saved afterwards names
    // that file, and the project and the playlist opened again play it too.
    void audioSourceKeepsItsFileThroughProjectSave()
    {
        QTemporaryDir dir;
        const QString wav = dir.filePath(QStringLiteral("tone.wav"));
        QVERIFY(wavfile::writeFloatStereo(wav, 44100, [](int i, int) {
            return float(0.5 * std::sin(i * 0.05));
        }));
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        newProject(window, dir.path(), QStringLiteral("Show"));
        const QString folder = window.projectFolder();
        Core &core = window.core();

        // Scheduling page > Playlist opens the editor.
        auto *middle = window.findChild<QTabWidget *>(QStringLiteral("tab_MidProfile"));
        QVERIFY(middle);
        int page = -1;
        for (int i = 0; i < middle->count(); ++i) {
            if (middle->tabText(i) == QLatin1String("Scheduling"))
                page = i;
        }
        QVERIFY(page >= 0);
        QTest::mouseClick(middle->tabBar(), Qt::LeftButton, {},
                          middle->tabBar()->tabRect(page).center());
        QTRY_VERIFY(window.playlistButton()->isVisible());
        QTest::mouseClick(window.playlistButton(), Qt::LeftButton);
        PlaylistWindow *editor = window.playlistWindow();
        QTRY_VERIFY(editor->isVisible());

        // "Add Source" with the WAV, then a double click puts it on the timeline.
        const QUuid addSource(QStringLiteral("{11111111-1111-1111-1111-111111111111}"));
        m_seam->files = {wav};
        QTest::mouseClick(editor->sourceTile(addSource), Qt::LeftButton);
        AnimationBlockItem *tile = editor->sourcePanelTiles().last();
        const QUuid id = tile->getPresetId();
        QVERIFY(core.presetLibrary.find(id) != core.presetLibrary.end());
        QCOMPARE(core.presetLibrary.at(id)->filePath, wav);
        QTest::mouseDClick(tile, Qt::LeftButton);
        QCOMPARE(editor->settings().blocks.size(), 1);

        // The editor's Save names the playlist inside the project.
        auto *save = editor->findChild<QPushButton *>(QStringLiteral("btn_Save"));
        QVERIFY(save);
        m_seam->names = {QStringLiteral("Evening")};
        QTest::mouseClick(save, Qt::LeftButton);
        const QString playlist = QDir(folder).filePath(QStringLiteral("Playlists/Evening.hpn"));
        QVERIFY(QFileInfo::exists(playlist));

        // File > Save of the project leaves the source on its audio file.
        chooseFileMenuEntry(window, action(window, "actionSave"));
        QCOMPARE(core.presetLibrary.at(id)->filePath, wav);
        QVERIFY(!editor->hasUnsavedTimeline());

        // The playlist saved again names the audio file.
        QTest::mouseClick(save, Qt::LeftButton);
        const auto audioKeys = [&playlist] {
            const QJsonArray blocks = readJson(playlist).value("blocks").toArray();
            return blocks.isEmpty() ? QJsonObject()
                                    : blocks.at(0).toObject().value("executionParams").toObject()
                                          .value("specificSettings").toObject();
        };
        QCOMPARE(audioKeys().value("audioFile").toString(), wav);
        QCOMPARE(audioKeys().value("presetFilePath").toString(), wav);

        // Another project in between, then the project and its playlist opened again.
        newProject(window, dir.path(), QStringLiteral("Other"));
        QVERIFY(core.presetLibrary.find(id) == core.presetLibrary.end());
        openProject(window, QDir(folder).filePath(QStringLiteral("Show.hproj")));
        QCOMPARE(window.projectFolder(), folder);
        auto *recent = editor->findChild<RecentProjectsList *>(QStringLiteral("list_Playlists"));
        QVERIFY(recent);
        recent->refreshList();
        int row = -1;
        for (int i = 0; i < recent->count(); ++i) {
            if (recent->item(i)->data(Qt::UserRole).toString() == playlist)
                row = i;
        }
        QVERIFY(row >= 0);
        auto *entry = qobject_cast<RecentProjectItemWidget *>(recent->itemWidget(recent->item(row)));
        QVERIFY(entry);
        QTest::mouseClick(entry->findChild<QPushButton *>(QStringLiteral("openButton")),
                          Qt::LeftButton);
        QTRY_COMPARE(editor->settings().blocks.size(), 1);
        const QUuid opened = editor->settings().blocks.at(0).presetId;
        QCOMPARE(opened, id);
        const auto *audio = dynamic_cast<const Core::AudioPreset *>(core.presetLibrary.at(opened).get());
        QVERIFY(audio);
        QCOMPARE(audio->filePath, wav);
        QCOMPARE(audio->settings.audioFilePath, wav);
        QVERIFY(!audio->waveform.isEmpty());
        editor->hide();
    }

    // File > Open of another project while the playlist editor holds a playlist of this one: its
    // sources go with the project that closes, so the timeline goes with them. Unsaved, it is
    // saved, given up or kept (nothing opened) first; the playlist file is never written from
    // a timeline whose sources are gone.
    void openingAnotherProjectTakesThePlaylistTimelineAlong_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("answer");
        QTest::newRow("saved timeline") << false << int(ilo::DialogSeam::NoButton);
        QTest::newRow("unsaved timeline, Save") << true << int(ilo::DialogSeam::Save);
        QTest::newRow("unsaved timeline, Discard") << true << int(ilo::DialogSeam::Discard);
        QTest::newRow("unsaved timeline, Cancel") << true << int(ilo::DialogSeam::Cancel);
    }

    void openingAnotherProjectTakesThePlaylistTimelineAlong()
    {
        QFETCH(bool, edited);
        QFETCH(int, answer);
        QTemporaryDir dir;
        const QString wav = dir.filePath(QStringLiteral("tone.wav"));
        QVERIFY(wavfile::writeFloatStereo(wav, 44100, [](int i, int) {
            return float(0.5 * std::sin(i * 0.05));
        }));
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        newProject(window, dir.path(), QStringLiteral("Other"));
        const QString other = window.projectFolder() + QStringLiteral("/Other.hproj");
        newProject(window, dir.path(), QStringLiteral("Show"));
        const QString folder = window.projectFolder();

        // Scheduling page > Playlist; the WAV added as a source and put on the timeline twice,
        // the playlist saved as "Evening" in between.
        auto *middle = window.findChild<QTabWidget *>(QStringLiteral("tab_MidProfile"));
        QVERIFY(middle);
        for (int i = 0; i < middle->count(); ++i) {
            if (middle->tabText(i) == QLatin1String("Scheduling"))
                QTest::mouseClick(middle->tabBar(), Qt::LeftButton, {},
                                  middle->tabBar()->tabRect(i).center());
        }
        QTRY_VERIFY(window.playlistButton()->isVisible());
        QTest::mouseClick(window.playlistButton(), Qt::LeftButton);
        PlaylistWindow *editor = window.playlistWindow();
        QTRY_VERIFY(editor->isVisible());
        const QUuid addSource(QStringLiteral("{11111111-1111-1111-1111-111111111111}"));
        m_seam->files = {wav};
        QTest::mouseClick(editor->sourceTile(addSource), Qt::LeftButton);
        AnimationBlockItem *tile = editor->sourcePanelTiles().last();
        QTest::mouseDClick(tile, Qt::LeftButton);
        QCOMPARE(editor->settings().blocks.size(), 1);
        auto *save = editor->findChild<QPushButton *>(QStringLiteral("btn_Save"));
        QVERIFY(save);
        m_seam->names = {QStringLiteral("Evening")};
        QTest::mouseClick(save, Qt::LeftButton);
        const QString playlist = QDir(folder).filePath(QStringLiteral("Playlists/Evening.hpn"));
        const auto blocksIn = [&playlist] {
            return readJson(playlist).value(QStringLiteral("blocks")).toArray();
        };
        QCOMPARE(blocksIn().size(), 1);
        if (edited)
            QTest::mouseDClick(tile, Qt::LeftButton);
        const int blocks = edited ? 2 : 1;
        QCOMPARE(editor->settings().blocks.size(), blocks);
        QCOMPARE(editor->hasUnsavedTimeline(), edited);
        QVERIFY(window.saveProject());
        const QByteArray saved = readAll(playlist);

        m_seam->messages.clear();
        if (answer != int(ilo::DialogSeam::NoButton))
            m_seam->answers = {ilo::DialogSeam::Button(answer)};
        openProject(window, other);
        const bool opened = answer != int(ilo::DialogSeam::Cancel);
        QCOMPARE(window.projectName(), opened ? QStringLiteral("Other") : QStringLiteral("Show"));
        QCOMPARE(m_seam->messages.size(), edited ? 1 : 0);
        if (!opened) {
            QCOMPARE(editor->settings().blocks.size(), blocks);
            QVERIFY(editor->hasUnsavedTimeline());
            QCOMPARE(readAll(playlist), saved);
            return;
        }
        QCOMPARE(editor->settings().blocks.size(), 0);
        QVERIFY(!editor->hasUnsavedTimeline());
        QCOMPARE(blocksIn().size(), answer == int(ilo::DialogSeam::Save) ? 2 : 1);
        const QByteArray kept = readAll(playlist);
        for (const QJsonValue &block : blocksIn()) {
            const QJsonObject settings = block.toObject()
                                             .value(QStringLiteral("executionParams")).toObject()
                                             .value(QStringLiteral("specificSettings")).toObject();
            QCOMPARE(settings.value(QStringLiteral("audioFile")).toString(), wav);
        }

        // The editor's Save afterwards writes no file of the other project's playlist.
        m_seam->names.clear();
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(readAll(playlist), kept);
        editor->hide();
    }

    void saveAsOntoAnotherProjectAsksFirst_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("No: the other project stays") << false;
        QTest::newRow("Yes: saved over it") << true;
    }

    void saveAsOntoAnotherProjectAsksFirst()
    {
        QFETCH(bool, replace);
        QTemporaryDir dir;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        newProject(window, dir.path(), QStringLiteral("Other"));
        const QString otherProject = QDir(dir.path()).filePath("Other/Other.hproj");
        QVERIFY(QFileInfo::exists(otherProject));
        newProject(window, dir.path(), QStringLiteral("Mine"));
        const QString mineFolder = window.projectFolder();
        // Something only "Mine" holds, so a replaced "Other" is told apart from the old one.
        window.core().groups[0].name = QStringLiteral("Only In Mine");
        QVERIFY(window.saveProject());
        const QByteArray otherBefore = readAll(otherProject);
        const QByteArray otherPatchBefore = readAll(QDir(dir.path()).filePath("Other/Other.hpatch"));

        // Save As onto its own place is a plain save: nothing to ask.
        m_seam->messages.clear();
        m_seam->folders = {dir.path()};
        m_seam->names = {QStringLiteral("Mine")};
        chooseFileMenuEntry(window, action(window, "actionSave_As"));
        QVERIFY2(m_seam->messages.isEmpty(), qPrintable(m_seam->messages.join(" | ")));
        QCOMPARE(window.projectName(), QString("Mine"));

        m_seam->messages.clear();
        m_seam->yesNoAnswers = {replace ? ilo::DialogSeam::Yes : ilo::DialogSeam::No};
        m_seam->folders = {dir.path()};
        m_seam->names = {QStringLiteral("Other")};
        chooseFileMenuEntry(window, action(window, "actionSave_As"));
        QVERIFY2(m_seam->messages.size() == 1
                     && m_seam->messages.first().contains("already holds a project named Other"),
                 qPrintable(m_seam->messages.join(" | ")));
        if (replace) {
            QCOMPARE(window.projectName(), QString("Other"));
            QVERIFY(readAll(otherProject) != otherBefore);
            QVERIFY(readAll(QDir(dir.path()).filePath("Other/Other.hpatch")).contains("Only In Mine"));
        } else {
            QCOMPARE(window.projectName(), QString("Mine"));
            QCOMPARE(window.projectFolder(), mineFolder);
            QCOMPARE(readAll(otherProject), otherBefore);
            QCOMPARE(readAll(QDir(dir.path()).filePath("Other/Other.hpatch")), otherPatchBefore);
        }
    }

    void newProjectAsksBeforeReplacing()
    {
        QTemporaryDir dir;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        newProject(window, dir.path(), QStringLiteral("Twice"));
        m_seam->messages.clear();
        m_seam->details.clear();
        newProject(window, dir.path(), QStringLiteral("Twice"));
        bool asked = false;
        for (const QString &text : std::as_const(m_seam->messages))
            asked = asked || text.contains("already holds a project named Twice");
        QVERIFY2(asked, qPrintable(m_seam->messages.join(" | ")));
    }
};

int main(int argc, char *argv[])
{
    // A mount namespace of our own, made while the process has one thread, lets the read-only
    // test bind-mount a folder read-only when running as root.
    if (geteuid() == 0)
        g_ownMountNamespace = failingdisk::enterPrivateMounts();
    QApplication app(argc, argv);
    TestProject test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_project.moc"
