// A scene side's edit is a change of the project whatever the side is bound to and whichever of
// its fields was edited. For every way a preset comes onto a side (a built-in tile, a user preset
// kept from a side with "Add to List", a preset file opened into the library, the "(Auto-saved)"
// copy a save makes of an edited built-in preset) and every kind of field a side's panels edit
// (each kind of control the settings window table builds, found by building every window of the
// table, and the colour, filter, frame edit and speed panels), one field is changed as a user
// does, after a save, in a project that was opened (not made in this run). Then File > New, File
// > Open, File > Exit and the window's X each ask; Cancel keeps the window, the project and the
// edit and writes nothing; No before New and Open writes none of the project's files; and No
// before Exit or the X (one window per binding kind and closing command) closes without writing
// any of them. A save between the fields keeps the scene the user chose. And the speed slider
// over a kept preset is an edit of that preset: File > Save writes it into the preset's file.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"
#include "ui_sceneprofilewindow.h"

#include "core/core.h"
#include "core/params/presets.h"
#include "live/animationblockitem.h"
#include "live/scenebuttoncontainer.h"
#include "live/scenecarouselview.h"
#include "live/videosceneitem.h"
#include "live/scenesides.h"
#include "live/speedwindow.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "settingswindows/panels/colortargets.h"
#include "settingswindows/panels/enhancementwindow.h"
#include "settingswindows/panels/frameeditwindow.h"
#include "settingswindows/panels/sceneprofilewindow.h"
#include "settingswindows/windowtables.h"

#include "../common/filebytes.h"
#include "../common/folderentries.h"
#include "ledrows.h"
#include "ownhome.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMutexLocker>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using Button = ilo::DialogSeam::Button;

const QString kCloseQuestion = QStringLiteral("Do you want to save changes?");
const QString kReplaceQuestion =
    QStringLiteral("Do you want to save changes to the current project?");

// How a preset comes onto a side.
enum class Binding { BuiltIn, Kept, OpenedFile, AutoSaved };

QString bindingName(Binding binding)
{
    switch (binding) {
    case Binding::BuiltIn: return QStringLiteral("built-in tile");
    case Binding::Kept: return QStringLiteral("kept with Add to List");
    case Binding::OpenedFile: return QStringLiteral("opened from a preset file");
    case Binding::AutoSaved: return QStringLiteral("auto-saved copy of an edited built-in");
    }
    return QString();
}

// One kind of field of a side: where its control is and which preset type shows it.
struct FieldKind {
    QString name;
    ilo::AnimationType type = 0;
    QUuid preset; // the built-in preset shown
    QString panel;   // "settings", "colour", "filter", "frame edit", "speed"
    QString control; // the control's object name
};

// Every file below folder with the MD5 of its bytes.
QStringList folderDigest(const QString &folder)
{
    return testutil::entriesBelow(folder, [](const QString &path) {
        return QFileInfo(path).isDir()
                   ? QStringLiteral("folder")
                   : QString::fromLatin1(QCryptographicHash::hash(testutil::readAll(path),
                                                                  QCryptographicHash::Md5)
                                             .toHex());
    });
}

// How many kinds controlKind() tells apart.
constexpr int kControlKinds = 5;

// The kind of a settings window's control, or empty when the widget is none of the kinds.
QString controlKind(const QWidget *widget)
{
    if (qobject_cast<const QDoubleSpinBox *>(widget))
        return QStringLiteral("double spin box");
    if (qobject_cast<const QSpinBox *>(widget))
        return QStringLiteral("spin box");
    if (qobject_cast<const QCheckBox *>(widget))
        return QStringLiteral("check box");
    if (qobject_cast<const QComboBox *>(widget))
        return QStringLiteral("combo box");
    if (qobject_cast<const QSlider *>(widget))
        return QStringLiteral("slider");
    return QString();
}

// Every kind of control the settings window table builds, each with the first built-in preset
// (in table order) whose window has such a control, enabled, under a field's name. Only the
// types a side's editor opens are taken. Once every kind has its preset, later windows can add
// nothing, so none is built.
QList<FieldKind> settingsFieldKinds(const ilo::PresetLibrary &library)
{
    QList<FieldKind> kinds;
    for (const ilo::settingswindows::SettingsWindowEntry &entry :
         ilo::settingswindows::settingsWindowTable()) {
        if (!ilo::hasProceduralPreset(entry.type) || entry.type < 2 || entry.type > 117)
            continue;
        for (const auto &[id, preset] : library) {
            if (kinds.size() == kControlKinds)
                return kinds;
            if (!preset || !preset->isRoot || preset->type != entry.type)
                continue;
            // The window over the preset's own settings, as a side shows it.
            ilo::AnimationParams params;
            Core::copyPresetSettingsToParams(preset.get(), params);
            params.type = entry.type;
            std::unique_ptr<QMainWindow> window(
                entry.create(&params, nullptr, QStringLiteral("probe"), nullptr));
            if (!window)
                continue;
            for (QWidget *child : window->findChildren<QWidget *>()) {
                const QString kind = controlKind(child);
                if (kind.isEmpty() || child->objectName().isEmpty() || !child->isEnabled())
                    continue;
                bool known = false;
                for (const FieldKind &have : std::as_const(kinds))
                    known = known || have.name == kind;
                if (!known)
                    kinds.append({kind, entry.type, id, QStringLiteral("settings"),
                                  child->objectName()});
            }
        }
    }
    return kinds;
}

QAction *action(MainWindow &window, const char *name)
{
    auto *found = window.findChild<QAction *>(QString::fromLatin1(name));
    Q_ASSERT(found);
    return found;
}

// Triggers a File menu entry, as choosing it in the menu does.
void chooseFileMenuEntry(MainWindow &window, QAction *entry)
{
    auto *menu = window.findChild<QMenu *>(QStringLiteral("menuFile"));
    QVERIFY(menu);
    QVERIFY(menu->actions().contains(entry));
    QVERIFY(entry->isEnabled());
    entry->trigger();
}

void clickTab(QTabWidget *tabs, int index)
{
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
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
    QVERIFY2(tile, qPrintable(id.toString()));
    QTabWidget *library = left ? window.leftLibrary() : window.rightLibrary();
    for (int i = 0; i < library->count(); ++i) {
        if (library->widget(i)->isAncestorOf(tile))
            clickTab(library, i);
    }
    QTRY_VERIFY(tile->isVisible());
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
}

void addLeds(ilo::Group &group)
{
    group.corvanes.push_back(testutil::rgbRow({127, 0, 44, 3}, 2));
}

// Changes the control's value by one step as a user does (a key or a click on it); returns
// what the control shows afterwards, as text.
QString editControl(QWidget *control)
{
    control->setFocus();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(control)) {
        if (auto *d = qobject_cast<QDoubleSpinBox *>(control))
            QTest::keyClick(control, d->value() < d->maximum() ? Qt::Key_Up : Qt::Key_Down);
        else if (auto *i = qobject_cast<QSpinBox *>(control))
            QTest::keyClick(control, i->value() < i->maximum() ? Qt::Key_Up : Qt::Key_Down);
        return spin->text();
    }
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        return box->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    }
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        QTest::keyClick(combo, combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down
                                                                         : Qt::Key_Up);
        return QString::number(combo->currentIndex());
    }
    if (auto *slider = qobject_cast<QSlider *>(control)) {
        const int before = slider->value();
        QTest::keyClick(slider, before < slider->maximum() ? Qt::Key_PageUp : Qt::Key_PageDown);
        if (slider->value() == before)
            QTest::keyClick(slider, before < slider->maximum() ? Qt::Key_Right : Qt::Key_Left);
        return QString::number(slider->value());
    }
    return QString();
}

QString shownValue(QWidget *control)
{
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(control))
        return spin->text();
    if (auto *box = qobject_cast<QCheckBox *>(control))
        return box->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return QString::number(combo->currentIndex());
    if (auto *slider = qobject_cast<QSlider *>(control))
        return QString::number(slider->value());
    return QString();
}

} // namespace

class TestUnsavedSideEdits : public QObject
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

    void everySideEditAsksBeforeItIsLost_data()
    {
        QTest::addColumn<int>("binding");
        QTest::addColumn<QString>("closing"); // the command answered No at the end
        for (const Binding binding :
             {Binding::BuiltIn, Binding::Kept, Binding::OpenedFile, Binding::AutoSaved}) {
            for (const char *closing : {"File > Exit", "the window's X"})
                QTest::newRow(qPrintable(bindingName(binding) + QStringLiteral(", ")
                                         + QLatin1String(closing)))
                    << int(binding) << QString::fromLatin1(closing);
        }
    }

    void everySideEditAsksBeforeItIsLost()
    {
        QFETCH(int, binding);
        QFETCH(QString, closing);
        const auto kind = Binding(binding);
        QTemporaryDir shows;
        QTemporaryDir elsewhere;
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Core &core = window.core();

        // A project made, saved and opened again, so it is not one made in this run.
        const QString folder = QDir(shows.path()).filePath(QStringLiteral("Show"));
        const QString project = QDir(folder).filePath(QStringLiteral("Show.hproj"));
        newProject(window, shows.path(), QStringLiteral("Show"));
        {
            QMutexLocker lock(&core.parameterMutex);
            addLeds(core.groups[0]);
        }
        emit window.patchWindow()->CreatePatch({core.groups[0].name});
        chooseFileMenuEntry(window, action(window, "actionSave"));
        QVERIFY(QFileInfo::exists(project));
        newProject(window, shows.path(), QStringLiteral("Other"));
        m_seam->fileAnswers.enqueue({project});
        chooseFileMenuEntry(window, action(window, "actionOpen"));
        QCOMPARE(window.projectFolder(), folder);
        QTRY_VERIFY_WITH_TIMEOUT(!window.hasUnsavedChanges(), 10000);
        QTabWidget *groups = window.form()->tabWidget;
        QTRY_VERIFY(groups->count() >= 2);
        clickTab(groups, 1);
        QCOMPARE(core.selectedGroupIndex.load(), 0);

        // Every kind of field: the settings window table's controls, then the side's panels
        // over a built-in preset with colours.
        QList<FieldKind> fields = settingsFieldKinds(core.presetLibrary);
        QVERIFY(fields.size() >= 5);
        const FieldKind *coloured = nullptr;
        for (const FieldKind &field : std::as_const(fields)) {
            ilo::AnimationParams params;
            Core::copyPresetSettingsToParams(core.presetLibrary.at(field.preset).get(), params);
            params.type = field.type;
            if (!coloured && !ilo::settingswindows::colorSlotsOf(params).isEmpty())
                coloured = &field;
        }
        QVERIFY(coloured);
        const ilo::AnimationType type = coloured->type;
        const QUuid preset = coloured->preset;
        fields.append({QStringLiteral("colour"), type, preset, QStringLiteral("colour"),
                       QStringLiteral("sbox_RedCh")});
        fields.append({QStringLiteral("filter slider"), type, preset, QStringLiteral("filter"),
                       QStringLiteral("sld_Brightness")});
        fields.append({QStringLiteral("frame edit slider"), type, preset,
                       QStringLiteral("frame edit"), QStringLiteral("sliderZoom")});
        fields.append({QStringLiteral("speed slider"), type, preset, QStringLiteral("speed"),
                       QString()});

        const int sceneCount = window.sceneButtons()->getSceneCount();
        QVERIFY(sceneCount >= 1);
        QWidget *lastControl = nullptr;
        QString lastShown;
        for (int f = 0; f < fields.size(); ++f) {
            const FieldKind &field = fields.at(f);
            // Each field on a scene side of its own, so no earlier edit is carried along.
            const bool left = (f / sceneCount) % 2 == 0;
            const int scene = f % sceneCount;
            const QString what = field.name + QStringLiteral(" (type ")
                                 + QString::number(field.type) + QStringLiteral(") on ")
                                 + bindingName(kind);
            QTest::mouseClick(window.sceneButtons()->buttonAt(scene), Qt::LeftButton);
            QCOMPARE(core.groups[0].currentScene, scene);
            // The carousel has come to rest on the scene and opened it.
            QTRY_VERIFY(window.carousel()->getCurrentWindowIndex() == scene
                        && window.carousel()->getCurrentVideoItem()
                        && window.carousel()->getCurrentVideoItem()->isExpanded()
                        && !window.carousel()->isSnapping()
                        && !window.carousel()->isExpandAnimating());
            QCOMPARE(core.groups[0].currentScene, scene);
            placePreset(window, kind, field, left, elsewhere.path(), f);
            if (QTest::currentTestFailed())
                return;
            chooseFileMenuEntry(window, action(window, "actionSave"));
            QVERIFY2(!window.hasUnsavedChanges(), qPrintable(what));
            // The save (and a scene restore of the load that was still pending) keeps the
            // scene the user chose.
            QCOMPARE(core.groups[0].currentScene, scene);

            QWidget *control = controlOf(window, field, left);
            QVERIFY2(control && control->isEnabled(), qPrintable(what));
            const QString before = shownValue(control);
            const QString shown = editField(window, field, left, control);
            QVERIFY2(shown != before, qPrintable(what + QStringLiteral(": ") + before));
            QVERIFY2(window.hasUnsavedChanges(), qPrintable(what));

            const QStringList files = folderDigest(folder);
            for (const char *command : {"File > New", "File > Open", "File > Exit",
                                        "the window's X"}) {
                const QString step = what + QStringLiteral(", ") + QLatin1String(command);
                // Cancel: nothing ends, nothing is written, and the edit is still a change.
                askAndAnswer(window, QLatin1String(command), Button::Cancel, step);
                if (QTest::currentTestFailed())
                    return;
                QVERIFY2(window.isVisible(), qPrintable(step));
                QCOMPARE(window.projectFolder(), folder);
                QCOMPARE(shownValue(control), shown);
                QVERIFY2(window.hasUnsavedChanges(), qPrintable(step));
                QCOMPARE(folderDigest(folder), files);
                if (QLatin1String(command) == QLatin1String("File > New")
                    || QLatin1String(command) == QLatin1String("File > Open")) {
                    // No, and the next dialog cancelled: the project's files stay as they were.
                    askAndAnswer(window, QLatin1String(command), Button::Discard, step);
                    if (QTest::currentTestFailed())
                        return;
                    QCOMPARE(folderDigest(folder), files);
                }
            }
            lastControl = control;
            lastShown = shown;
        }

        // No before the closing command: the window goes, and no file of the project changed.
        QVERIFY(lastControl && window.hasUnsavedChanges());
        const QStringList files = folderDigest(folder);
        askAndAnswer(window, closing, Button::No, closing);
        QTRY_VERIFY(!window.isVisible());
        QCOMPARE(folderDigest(folder), files);
    }

    // The speed slider over a preset kept with Add to List: File > Save carries the new speed
    // into the preset's file, as the side's other editors do.
    void aKeptPresetsSpeedGoesIntoItsFile()
    {
        QTemporaryDir shows;
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Core &core = window.core();
        newProject(window, shows.path(), QStringLiteral("Show"));
        {
            QMutexLocker lock(&core.parameterMutex);
            addLeds(core.groups[0]);
        }
        emit window.patchWindow()->CreatePatch({core.groups[0].name});
        QTabWidget *groups = window.form()->tabWidget;
        QTRY_VERIFY(groups->count() >= 2);
        clickTab(groups, 1);
        QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
        QUuid root;
        for (const auto &[id, preset] : core.presetLibrary) {
            if (preset->isRoot && preset->name == QLatin1String("Fade Pulse"))
                root = id;
        }
        QVERIFY(!root.isNull());
        clickTile(window, root, true);
        if (QTest::currentTestFailed())
            return;
        m_seam->textAnswers.enqueue(QStringLiteral("Kept Pulse"));
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("btn_AddToList_Left")),
                          Qt::LeftButton);
        const ilo::Scene_S *scene = ilo::currentScene(*ilo::selectedGroup(core));
        QVERIFY(scene);
        const QUuid kept = scene->left.selectedPreset;
        QVERIFY(kept != root);
        chooseFileMenuEntry(window, action(window, "actionSave"));
        const QString file = core.presetLibrary.at(kept)->filePath;
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
        const auto speedIn = [&file] {
            return QJsonDocument::fromJson(testutil::readAll(file))
                .object()
                .value(QStringLiteral("settings"))
                .toObject()
                .value(QStringLiteral("speedFactor"))
                .toDouble(-1);
        };
        QCOMPARE(speedIn(), 1.0);

        const FieldKind speed{QStringLiteral("speed slider"), 4, root, QStringLiteral("speed"),
                              QString()};
        QWidget *slider = controlOf(window, speed, true);
        QVERIFY(slider && slider->isEnabled());
        editField(window, speed, true, slider);
        QVERIFY(window.hasUnsavedChanges());
        chooseFileMenuEntry(window, action(window, "actionSave"));
        QVERIFY(!window.hasUnsavedChanges());
        QVERIFY2(speedIn() > 1.0, qPrintable(QString::number(speedIn())));
    }

private:
    // File > New through the menu into parent/name.
    void newProject(MainWindow &window, const QString &parent, const QString &name)
    {
        m_seam->messageAnswers.enqueue(Button::Discard);
        m_seam->fileAnswers.enqueue({parent});
        m_seam->textAnswers.enqueue(name);
        chooseFileMenuEntry(window, action(window, "actionNew"));
        QCOMPARE(window.projectName(), name);
        m_seam->messageAnswers.clear();
        m_seam->fileAnswers.clear();
        m_seam->textAnswers.clear();
    }

    // Puts a preset of the field's type on the shown scene's side, bound as `kind`.
    void placePreset(MainWindow &window, Binding kind, const FieldKind &field, bool left,
                     const QString &elsewhere, int index)
    {
        Core &core = window.core();
        const QUuid root = field.preset;
        QVERIFY(!root.isNull());
        clickTile(window, root, left);
        if (QTest::currentTestFailed())
            return;
        const auto sideName = [left](const char *leftName, const char *rightName) {
            return QString::fromLatin1(left ? leftName : rightName);
        };
        const auto selected = [&core, left] {
            const ilo::Group *group = ilo::selectedGroup(core);
            const ilo::Scene_S *scene = group ? ilo::currentScene(*group) : nullptr;
            return scene ? (left ? scene->left : scene->right).selectedPreset : QUuid();
        };
        QCOMPARE(selected(), root);
        switch (kind) {
        case Binding::BuiltIn:
            return;
        case Binding::Kept: {
            m_seam->textAnswers.enqueue(QStringLiteral("Kept %1").arg(index));
            QTest::mouseClick(window.findChild<QPushButton *>(
                                  sideName("btn_AddToList_Left", "btn_AddToList_Right")),
                              Qt::LeftButton);
            QVERIFY(selected() != root);
            QVERIFY(!core.presetLibrary.at(selected())->isRoot);
            return;
        }
        case Binding::OpenedFile: {
            const QString file = QDir(elsewhere).filePath(QStringLiteral("Preset%1.hnm").arg(index));
            m_seam->fileAnswers.enqueue({file});
            QTest::mouseClick(window.findChild<QPushButton *>(sideName(
                                  "btn_SaveAsAnimationLeft", "btn_SaveAsAnimation_Right")),
                              Qt::LeftButton);
            QVERIFY2(QFileInfo::exists(file), qPrintable(file));
            m_seam->fileAnswers.enqueue({file});
            QTest::mouseClick(window.findChild<QPushButton *>(
                                  sideName("btn_OpenAnimation_Left", "btn_OpenAnimation_Right")),
                              Qt::LeftButton);
            QUuid opened;
            for (const auto &[id, preset] : core.presetLibrary) {
                if (!preset->isRoot && preset->filePath == file)
                    opened = id;
            }
            QVERIFY(!opened.isNull());
            // The opened preset shows on the side (its tile chosen when it does not yet).
            if (selected() != opened)
                clickTile(window, opened, left);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(selected(), opened);
            return;
        }
        case Binding::AutoSaved: {
            QWidget *control = controlOf(window, field, left);
            QVERIFY2(control, qPrintable(field.name));
            const QString before = shownValue(control);
            editField(window, field, left, control);
            QVERIFY2(shownValue(control) != before, qPrintable(field.name));
            QVERIFY2(window.hasUnsavedChanges(), qPrintable(field.name));
            m_seam->records.clear();
            chooseFileMenuEntry(window, action(window, "actionSave"));
            const QUuid copy = selected();
            QStringList told;
            for (const ilo::DialogSeam::Message &message : m_seam->messages())
                told << message.text;
            QVERIFY2(copy != root, qPrintable(field.name + QStringLiteral(": ")
                                              + told.join(QStringLiteral(" | "))));
            QVERIFY(core.presetLibrary.at(copy)->name.endsWith(QLatin1String(" (Auto-saved)")));
            return;
        }
        }
    }

    // Edits the field's control by a step, as editControl does; the speed moves in tenths, so
    // its slider goes on until the factor it shows moves. Returns what the control shows.
    QString editField(MainWindow &window, const FieldKind &field, bool left, QWidget *control)
    {
        QString shown = editControl(control);
        if (field.panel != QLatin1String("speed"))
            return shown;
        auto *factor = window.speedWindow()->findChild<QLabel *>(
            left ? QStringLiteral("lbl_SpeedValLeft") : QStringLiteral("lbl_SpeedValRight"));
        if (!factor)
            return shown;
        const QString before = factor->text();
        for (int step = 0; step < 20 && factor->text() == before; ++step)
            shown = editControl(control);
        return shown;
    }

    // The control of the field on the side, its panel shown.
    QWidget *controlOf(MainWindow &window, const FieldKind &field, bool left)
    {
        QTabWidget *tabs =
            left ? window.form()->tab_FrameEdits_Left : window.form()->tab_FrameEdits_Right;
        if (field.panel == QLatin1String("settings"))
            return window.sideEditor(left)
                       ? window.sideEditor(left)->findChild<QWidget *>(field.control)
                       : nullptr;
        if (field.panel == QLatin1String("colour")) {
            clickTab(tabs, 0);
            return window.colorPanel(left)->form()->sbox_RedCh;
        }
        if (field.panel == QLatin1String("filter")) {
            clickTab(tabs, 1);
            return window.enhancementPanel(left)->findChild<QWidget *>(field.control);
        }
        if (field.panel == QLatin1String("frame edit")) {
            clickTab(tabs, 2);
            return window.frameEditPanel(left)->findChild<QWidget *>(field.control);
        }
        return window.speedWindow()->findChild<QSlider *>(left ? QStringLiteral("sld_SpeedLeft")
                                                               : QStringLiteral("sld_SpeedRight"));
    }

    // Runs the command with `answer` queued for the save question, and checks that the question
    // was asked once (and nothing that follows it was answered).
    void askAndAnswer(MainWindow &window, const QString &command, Button answer,
                      const QString &step)
    {
        m_seam->records.clear();
        m_seam->messageAnswers.clear();
        m_seam->fileAnswers.clear();
        m_seam->textAnswers.clear();
        m_seam->messageAnswers.enqueue(answer);
        const bool closes = command == QLatin1String("File > Exit")
                            || command == QLatin1String("the window's X");
        if (command == QLatin1String("File > New"))
            chooseFileMenuEntry(window, action(window, "actionNew"));
        else if (command == QLatin1String("File > Open"))
            chooseFileMenuEntry(window, action(window, "actionOpen"));
        else if (command == QLatin1String("File > Exit"))
            chooseFileMenuEntry(window, action(window, "actionExit"));
        else
            window.close();
        QStringList asked;
        for (const ilo::DialogSeam::Message &message : m_seam->messages()) {
            if (message.text == kCloseQuestion || message.text == kReplaceQuestion)
                asked << message.text;
        }
        QVERIFY2(asked == QStringList{closes ? kCloseQuestion : kReplaceQuestion},
                 qPrintable(step + QStringLiteral(": asked ") + asked.join(QStringLiteral(" | "))));
    }

    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
};

int main(int argc, char *argv[])
{
    // A home of its own: no other test's documents, lists or AutoSave copy in the way.
    testutil::OwnHome home({QStringLiteral("Documents/IloV2")});
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestUnsavedSideEdits test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_unsavedsideedits.moc"
