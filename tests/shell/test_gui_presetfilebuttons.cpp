// A user preset made with "Add to List" on a scene side, edited there as a derived preset after
// scenes were added and removed, saved through the side's Save button and opened again through
// its Open button. Also the confirmation, another preset's file, a failed write (one message
// each), no rewrite of a changed derived preset's file when the window closes with No, and an
// Open over a preset with unsaved changes (asked first). Dialogs answer through the seam.

#include "shell/mainwindow.h"

#include "core/params/rootpresets.h"
#include "live/animationblockitem.h"
#include "live/scenebuttoncontainer.h"
#include "patcheditor/patchwindow.h"
#include "platform/dialogseam.h"
#include "presets/settingsjson.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QIODevice>

#include "filesizelimit.h"
#include "patchedwindow.h"

#include <optional>

namespace {

// Messages are recorded; file dialogs and names answer from queues; "Confirm Save" answers as
// told.
class ScriptedSeam : public ilo::DialogSeam
{
public:
    Button message(const Message &request) override
    {
        messages.append(request.title == QStringLiteral("Confirm Save")
                            ? request.title + QStringLiteral(": ") + request.text
                            : request.text);
        if (request.title == QStringLiteral("Confirm Save"))
            return confirm ? Yes : No;
        if (request.title == QStringLiteral("Open Animation") && (request.buttons & Discard)) {
            questions.append(request);
            return openAnswer;
        }
        // Closing the main window: leave without saving the project.
        if (request.text == QStringLiteral("Do you want to save changes?"))
            return No;
        return Ok;
    }
    std::optional<QString> textInput(const TextRequest &) override
    {
        if (names.isEmpty())
            return std::nullopt;
        return names.takeFirst();
    }
    QString openFileName(const FileRequest &request) override
    {
        messages.append(request.caption + QStringLiteral(" | ") + request.filter);
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    QStringList openFileNames(const FileRequest &) override { return {}; }
    QString saveFileName(const FileRequest &request) override
    {
        messages.append(request.caption + QStringLiteral(" | ") + request.filter);
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    QString existingDirectory(const FileRequest &) override { return {}; }

    QStringList messages;
    QStringList names;
    QStringList files;
    bool confirm = false;
    // The question of an Open over a changed preset.
    QList<Message> questions;
    Button openAnswer = Cancel;
};

void patchOneGroup(MainWindow &window)
{
    testutil::patchRgbRow(window, {127, 0, 44, 3}, 2);
}

AnimationBlockItem *tileOf(const MainWindow &window, const QUuid &id, bool left)
{
    for (const MainWindow::TilePair &pair : window.tilePairs()) {
        AnimationBlockItem *tile = left ? pair.first : pair.second;
        if (tile->getPresetId() == id)
            return tile;
    }
    return nullptr;
}

void clickTile(MainWindow &window, const QUuid &id, bool left)
{
    AnimationBlockItem *tile = tileOf(window, id, left);
    QVERIFY(tile);
    QTabWidget *library = left ? window.leftLibrary() : window.rightLibrary();
    for (int i = 0; i < library->count(); ++i) {
        if (library->widget(i)->isAncestorOf(tile)) {
            QTest::mouseClick(library->tabBar(), Qt::LeftButton, {},
                              library->tabBar()->tabRect(i).center());
            break;
        }
    }
    QTRY_VERIFY(tile->isVisible());
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
}

QPushButton *button(MainWindow &window, const char *name)
{
    auto *found = window.findChild<QPushButton *>(QString::fromLatin1(name));
    Q_ASSERT(found);
    return found;
}

void clickScene(MainWindow &window, int index)
{
    QPushButton *scene = window.sceneButtons()->buttonAt(index);
    QVERIFY(scene);
    QTest::mouseClick(scene, Qt::LeftButton);
}

// What a side's settings editor does: writes the colour under the parameter lock, after the
// operator clicked into the editor.
void editLeftColour(MainWindow &window, int scene, const QUuid &id, const QColor &colour)
{
    auto *area = window.findChild<QScrollArea *>(QStringLiteral("scrArea_LeftAnimationWindow"));
    QVERIFY(area);
    QTRY_VERIFY(area->isVisible());
    QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(window.derivedEditPending(0));
    QVERIFY(!window.derivedEditPending(1));
    Core &core = window.core();
    QMutexLocker lock(&core.parameterMutex);
    ilo::PanelData &side = core.groups[0].scenes[scene].left;
    QVERIFY(side.instances.contains(id));
    side.instances[id].animationParams.simpleColorSettings.color = colour;
}

QJsonObject fileSettings(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("settings"))
        .toObject();
}

QColor presetColour(const Core &core, const QUuid &id)
{
    return dynamic_cast<const ilo::SimpleColorPreset &>(*core.presetLibrary.at(id)).settings.color;
}

} // namespace

class TestPresetFileButtons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        auto seam = std::make_unique<ScriptedSeam>();
        m_seam = seam.get();
        m_scope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
    }

    void addEditSaveAndOpenGiveTheSameSettings()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        auto window = std::make_unique<MainWindow>();
        window->resize(1280, 736);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        patchOneGroup(*window);
        Core &core = window->core();
        auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        QVERIFY(tabs);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        const QUuid groupId = core.groups[0].id;

        // Without a preset on the side, Save and Save As say so.
        clickScene(*window, 2);
        QTest::mouseClick(button(*window, "btn_SaveAnimationLeft"), Qt::LeftButton);
        QTest::mouseClick(button(*window, "btn_SaveAsAnimation_Right"), Qt::LeftButton);
        QCOMPARE(m_seam->messages, QStringList({"Please select an animation to save.",
                                                "Please select an animation to save."}));
        m_seam->messages.clear();

        // A blue wash on scene 2's left side becomes a preset of its own through "Add to List".
        const QUuid white = ilo::rootPresetId(QStringLiteral("Simple Color"));
        clickTile(*window, white, true);
        core.groups[0].scenes[2].left.instances[white].animationParams.simpleColorSettings.color
            = Qt::blue;
        m_seam->names = QStringList{QStringLiteral("Blue wash")};
        QTest::mouseClick(button(*window, "btn_AddToList_Left"), Qt::LeftButton);
        const QUuid wash = core.groups[0].scenes[2].left.selectedPreset;
        QVERIFY(!wash.isNull() && wash != white);
        QCOMPARE(window->derivedBinding(0).presetId, wash);
        QCOMPARE(window->derivedBinding(0).scene, 2);

        // Scene 5 shows it on the right; a root on a side binds nothing.
        clickScene(*window, 5);
        clickTile(*window, wash, false);
        QCOMPARE(core.groups[0].scenes[5].right.selectedPreset, wash);
        QCOMPARE(window->derivedBinding(1).presetId, wash);
        clickTile(*window, white, true);
        QVERIFY(!window->derivedBinding(0).isBound());

        // Scenes are added and the first one removed: scene 2 is now scene 1, scene 5 scene 4.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(button(*window, "btn_AddScene"), Qt::LeftButton);
        QCOMPARE(core.groups[0].scenes.size(), 23);
        clickScene(*window, 0);
        QTest::mouseClick(button(*window, "btn_RemoveScene"), Qt::LeftButton);
        QCOMPARE(core.groups[0].scenes.size(), 22);
        QCOMPARE(core.groups[0].scenes[1].left.selectedPreset, wash);
        QCOMPARE(core.groups[0].scenes[4].right.selectedPreset, wash);
        clickScene(*window, 1);
        QCOMPARE(window->derivedBinding(0).presetId, wash);
        QCOMPARE(window->derivedBinding(0).groupId, groupId);
        QCOMPARE(window->derivedBinding(0).scene, 1);

        // The wash is edited to red on the left and saved with the left Save button: it has no
        // file yet, so Save asks for one; ".hnm" is added.
        editLeftColour(*window, 1, wash, Qt::red);
        const QString path = folder.filePath(QStringLiteral("wash.hnm"));
        m_seam->files = QStringList{folder.filePath(QStringLiteral("wash"))};
        QTest::mouseClick(button(*window, "btn_SaveAnimationLeft"), Qt::LeftButton);
        QCOMPARE(m_seam->messages,
                 QStringList({"Save Animation As | Halvora Ilo Animation (*.hnm)",
                              "Animation saved successfully."}));
        m_seam->messages.clear();
        QVERIFY(!window->derivedEditPending(0));
        QCOMPARE(presetColour(core, wash), QColor(Qt::red));
        QCOMPARE(core.groups[0].scenes[4].right.instances[wash].animationParams
                     .simpleColorSettings.color,
                 QColor(Qt::red));
        QVERIFY(window->changedDerivedPresets().contains(wash));
        QCOMPARE(core.presetLibrary.at(wash)->filePath, path);
        const QJsonObject saved = ilo::animationSettingsJson(core.presetLibrary.at(wash).get());
        QCOMPARE(fileSettings(path), saved);

        // Opened again through the right side's Open button: the same settings.
        m_seam->files = QStringList{path};
        QTest::mouseClick(button(*window, "btn_OpenAnimation_Right"), Qt::LeftButton);
        QCOMPARE(m_seam->messages,
                 QStringList({"Open Animation | Halvora Ilo Animation (*.hnm *.hanim)",
                              "Animation loaded successfully."}));
        m_seam->messages.clear();
        QCOMPARE(ilo::animationSettingsJson(core.presetLibrary.at(wash).get()), saved);
        QCOMPARE(core.presetLibrary.at(wash)->name, QStringLiteral("Blue wash"));
        QVERIFY(tileOf(*window, wash, true));

        // Save now overwrites the file, after a confirmation; No keeps the file as it is.
        editLeftColour(*window, 1, wash, Qt::green);
        QTest::mouseClick(button(*window, "btn_SaveAnimationLeft"), Qt::LeftButton);
        QCOMPARE(m_seam->messages,
                 QStringList({"Confirm Save: This will overwrite the existing file. Are you sure?"}));
        QCOMPARE(fileSettings(path), saved);
        m_seam->messages.clear();
        m_seam->confirm = true;
        QTest::mouseClick(button(*window, "btn_SaveAnimationLeft"), Qt::LeftButton);
        m_seam->confirm = false;
        QCOMPARE(m_seam->messages.last(), QStringLiteral("Animation saved successfully."));
        m_seam->messages.clear();
        const QJsonObject green = ilo::animationSettingsJson(core.presetLibrary.at(wash).get());
        QVERIFY(green != saved);
        QCOMPARE(fileSettings(path), green);

        // Save As onto another preset's file is refused (case ignored) and that file stays.
        clickScene(*window, 6);
        clickTile(*window, white, true);
        m_seam->names = QStringList{QStringLiteral("Other")};
        QTest::mouseClick(button(*window, "btn_AddToList_Left"), Qt::LeftButton);
        const QUuid other = core.groups[0].scenes[6].left.selectedPreset;
        QVERIFY(!other.isNull() && other != wash && other != white);
        m_seam->messages.clear();
        m_seam->files = QStringList{folder.filePath(QStringLiteral("WASH.HNM"))};
        QTest::mouseClick(button(*window, "btn_SaveAsAnimationLeft"), Qt::LeftButton);
        // One message: the file is another animation's (no second box about a failed save).
        QCOMPARE(m_seam->messages.size(), 2);
        QVERIFY(m_seam->messages.at(1).contains(QStringLiteral("Blue wash")));
        QCOMPARE(fileSettings(path), green);
        QVERIFY(core.presetLibrary.at(other)->filePath.isEmpty());

        // A write that fails is reported and the preset keeps its (empty) file path.
        m_seam->messages.clear();
        m_seam->files = QStringList{folder.filePath(QStringLiteral("gone/other"))};
        QTest::mouseClick(button(*window, "btn_SaveAsAnimationLeft"), Qt::LeftButton);
        QCOMPARE(m_seam->messages.last(), QStringLiteral("The animation could not be saved."));
        QVERIFY(core.presetLibrary.at(other)->filePath.isEmpty());

        // An edit still pending when the window closes with No (leave without saving) reaches
        // no file: the wash's file keeps what it held.
        clickScene(*window, 1);
        QCOMPARE(window->derivedBinding(0).presetId, wash);
        editLeftColour(*window, 1, wash, Qt::magenta);
        QVERIFY(window->close());
        QCOMPARE(fileSettings(path), green);
    }

    // Open of a preset's file while the preset has changes no file of it holds: the question
    // comes first. Save keeps the changes in its file, Discard gives them up for the file's
    // settings, Cancel (or the box closed) and a save that fails change nothing. What the preset
    // ends with is what every scene side that shows it shows.
    void openOverAChangedPresetAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<QString>("ends"); // "edits": the changed settings, "file": the file's
        QTest::addColumn<bool>("fileChanged");
        using B = ilo::DialogSeam::Button;
        QTest::newRow("Cancel") << int(B::Cancel) << false << "edits" << false;
        QTest::newRow("box closed") << int(B::NoButton) << false << "edits" << false;
        QTest::newRow("Discard") << int(B::Discard) << false << "file" << false;
        QTest::newRow("Save") << int(B::Save) << false << "edits" << true;
        QTest::newRow("Save onto a full disk") << int(B::Save) << true << "edits" << false;
    }

    void openOverAChangedPresetAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, saveFails);
        QFETCH(QString, ends);
        QFETCH(bool, fileChanged);
        QTemporaryDir folder;
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        patchOneGroup(window);
        Core &core = window.core();
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());

        // A wash kept with Add to List on scene 1's left side, shown on scene 3's right too,
        // edited to red and saved with the left Save (asked where).
        clickScene(window, 1);
        clickTile(window, ilo::rootPresetId(QStringLiteral("Simple Color")), true);
        m_seam->names = QStringList{QStringLiteral("Wash")};
        QTest::mouseClick(button(window, "btn_AddToList_Left"), Qt::LeftButton);
        const QUuid wash = core.groups[0].scenes[1].left.selectedPreset;
        QVERIFY(!wash.isNull());
        clickScene(window, 3);
        clickTile(window, wash, false);
        clickScene(window, 1);
        editLeftColour(window, 1, wash, Qt::red);
        const QString path = folder.filePath(QStringLiteral("wash.hnm"));
        m_seam->files = QStringList{path};
        QTest::mouseClick(button(window, "btn_SaveAnimationLeft"), Qt::LeftButton);
        const QByteArray saved = [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QVERIFY(!saved.isEmpty());

        // Edited to green on the side, not saved; then its file is opened with the right Open.
        editLeftColour(window, 1, wash, Qt::green);
        m_seam->messages.clear();
        m_seam->questions.clear();
        m_seam->openAnswer = ilo::DialogSeam::Button(answer);
        m_seam->files = QStringList{path};
        {
            std::optional<testutil::FileSizeLimit> noRoom;
            if (saveFails) {
                noRoom.emplace(64);
                QVERIFY(noRoom->active());
            }
            QTest::mouseClick(button(window, "btn_OpenAnimation_Right"), Qt::LeftButton);
        }
        QCOMPARE(m_seam->questions.size(), 1);
        const ilo::DialogSeam::Message &question = m_seam->questions.first();
        QCOMPARE(question.text,
                 QStringLiteral("The animation \"Wash\" has changes that are not saved in a file."));
        QCOMPARE(question.informativeText,
                 QStringLiteral("The file \"wash.hnm\" replaces them. Do you want to save them first?"));
        QCOMPARE(question.buttons,
                 ilo::DialogSeam::Save | ilo::DialogSeam::Discard | ilo::DialogSeam::Cancel);
        if (saveFails)
            QVERIFY(m_seam->messages.contains(QStringLiteral("The animation could not be saved.")));
        const bool opened = answer == int(ilo::DialogSeam::Discard)
                            || (answer == int(ilo::DialogSeam::Save) && !saveFails);
        QCOMPARE(m_seam->messages.contains(QStringLiteral("Animation loaded successfully.")), opened);

        const QColor expected = ends == QLatin1String("edits") ? QColor(Qt::green) : QColor(Qt::red);
        QCOMPARE(presetColour(core, wash), expected);
        QCOMPARE(core.groups[0].scenes[1].left.instances[wash].animationParams.simpleColorSettings.color,
                 expected);
        QCOMPARE(core.groups[0].scenes[3].right.instances[wash].animationParams.simpleColorSettings.color,
                 expected);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll() != saved, fileChanged);
        if (fileChanged)
            QCOMPARE(fileSettings(path), ilo::animationSettingsJson(core.presetLibrary.at(wash).get()));
        // Closing with No (leave without saving) writes back nothing, not even the edits that
        // stayed.
        const QByteArray beforeClosing = [&path] {
            QFile kept(path);
            return kept.open(QIODevice::ReadOnly) ? kept.readAll() : QByteArray();
        }();
        QVERIFY(window.close());
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), beforeClosing);
    }

    void openRefusesABrokenFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("broken.hnm"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not json");
        file.close();
        MainWindow window;
        const size_t count = window.core().presetLibrary.size();
        m_seam->messages.clear();
        m_seam->files = QStringList{path};
        QTest::mouseClick(button(window, "btn_OpenAnimation_Left"), Qt::LeftButton);
        // The dialog, then one message about the file (no second box).
        QCOMPARE(m_seam->messages.size(), 2);
        QCOMPARE(m_seam->messages.last(), QStringLiteral("The animation could not be opened."));
        QCOMPARE(window.core().presetLibrary.size(), count);
        // A cancelled dialog does nothing.
        m_seam->messages.clear();
        QTest::mouseClick(button(window, "btn_OpenAnimation_Left"), Qt::LeftButton);
        QCOMPARE(m_seam->messages.size(), 1);
    }

private:
    ScriptedSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_scope;
};

QTEST_MAIN(TestPresetFileButtons)
#include "test_gui_presetfilebuttons.moc"
