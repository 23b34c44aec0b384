// Building a show in the live window the way an operator does: the patch brings a group, its tab
// is chosen, a scene is added and picked, presets go on the left and right side through the tile
// libraries, the fader and the automatic fade move between them, and what the render thread
// samples reaches a listener on the loopback as ArtDmx. Also the tile libraries themselves (tabs,
// order, highlight, icons), the "All Groups" entry and the display controls.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "artdmxlistener.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "live/animationblockitem.h"
#include "live/groupsceneitem.h"
#include "live/scenebuttoncontainer.h"
#include "live/scenecarouselview.h"
#include "live/scenedisplaycontrols.h"
#include "live/videosceneitem.h"
#include "live/thumbnailservice.h"
#include "live/scenesides.h"
#include "patcheditor/patchwindow.h"
#include "platform/dialogseam.h"
#include "privatenetwork.h"
#include "patchedwindow.h"
#include "ownhome.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QTest>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>

namespace {

const QHostAddress kDevice(QStringLiteral("127.0.44.2"));

// Every message is recorded and dismissed; file dialogs answer from a queue.
class RecordingSeam : public ilo::DialogSeam
{
public:
    RecordingSeam(QStringList *messages, QStringList *texts)
        : m_messages(messages), m_texts(texts)
    {
    }
    Button message(const Message &request) override
    {
        m_messages->append(request.text);
        return Ok;
    }
    // Answers with the next queued text (records the offered one); cancels without one.
    std::optional<QString> textInput(const TextRequest &request) override
    {
        m_messages->append(request.title + QStringLiteral(": ") + request.text);
        if (m_texts->isEmpty())
            return std::nullopt;
        return m_texts->takeFirst();
    }
    QString openFileName(const FileRequest &request) override
    {
        m_messages->append(request.caption);
        return m_texts->isEmpty() ? QString() : m_texts->takeFirst();
    }
    QStringList openFileNames(const FileRequest &) override { return {}; }
    QString saveFileName(const FileRequest &) override { return {}; }
    QString existingDirectory(const FileRequest &) override { return {}; }

private:
    QStringList *m_messages;
    QStringList *m_texts;
};

// Listens where the patch's device is; keeps the newest ArtDmx data.
struct DmxListener : testutil::ArtDmxListener {
    DmxListener() : ArtDmxListener(kDevice) {}
};

bool allWhite(const QByteArray &data, int leds)
{
    if (data.size() < 3 * leds)
        return false;
    for (int i = 0; i < 3 * leds; ++i) {
        if (quint8(data[i]) != 255)
            return false;
    }
    return true;
}

// Gives the patch editor's first group a row of RGB LEDs sending to the listener's address and
// lets the patch announce its groups, as creating a patch does.
void patchOneGroup(MainWindow &window, int ledCount)
{
    testutil::patchRgbRow(window, {127, 0, 44, 2}, ledCount);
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

// Shows the tab that holds the tile and clicks it.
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

void showAt(MainWindow &window, const QSize &size)
{
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.size(), size);
}

} // namespace

class TestSceneSidesWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_seam = std::make_unique<ilo::ScopedDialogSeam>(
            std::make_unique<RecordingSeam>(&m_messages, &m_texts));
    }
    void init()
    {
        m_messages.clear();
        m_texts.clear();
    }

    void buildAShowAndFadeBetweenTheSides()
    {
        DmxListener listener;
        QVERIFY(listener.bound);
        MainWindow window;
        showAt(window, QSize(1280, 736));
        Core &core = window.core();
        core.artnetEnabled = true;
        core.setManualDeviceIps({kDevice.toString()});
        constexpr int kLeds = 6;
        patchOneGroup(window, kLeds);

        // The patch gave a tab per group after the "All Groups" tab, and 20 scenes.
        QTabWidget *tabs = window.form()->tabWidget;
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("All Groups"));
        QCOMPARE(tabs->tabText(1), core.groups[0].name);
        QVERIFY(core.groups.last().isAllGroups);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        QCOMPARE(core.selectedGroupIndex.load(), 0);
        ilo::Group &group = core.groups[0];
        QCOMPARE(group.scenes.size(), 20);
        QCOMPARE(window.carousel()->getTotalItemCount(), 20);
        QVERIFY(window.carousel()->getActiveGroupItem() == group.displayItem);
        QVERIFY(!window.renderThread()->isRunning());

        // A scene is added and the operator picks the third scene by its button.
        QTest::mouseClick(window.form()->btn_AddScene, Qt::LeftButton);
        QCOMPARE(group.scenes.size(), 21);
        QCOMPARE(window.carousel()->getTotalItemCount(), 21);
        QCOMPARE(group.currentScene, 20);
        QPushButton *third = window.sceneButtons()->buttonAt(2);
        QVERIFY(third);
        QTest::mouseClick(third, Qt::LeftButton);
        QCOMPARE(group.currentScene, 2);
        QCOMPARE(window.carousel()->getCurrentWindowIndex(), 2);

        // White on the left, a rainbow on the right.
        const QUuid white = ilo::rootPresetId(QStringLiteral("Simple Color"));
        const QUuid rainbow = ilo::rootPresetId(QStringLiteral("Rainbow"));
        clickTile(window, white, true);
        QCOMPARE(group.scenes[2].left.selectedPreset, white);
        QVERIFY(tileOf(window, white, true)->isClicked());
        QVERIFY(!tileOf(window, white, false)->isClicked());
        QTRY_VERIFY(window.renderThread()->isRunning());
        clickTile(window, rainbow, false);
        QCOMPARE(group.scenes[2].right.selectedPreset, rainbow);
        QVERIFY(m_messages.isEmpty());

        // Fader at the left: every LED white on the wire and on the overlay.
        QCOMPARE(window.form()->horizontalSlider->value(), 0);
        std::optional<QByteArray> left =
            listener.nextData([](const QByteArray &d) { return allWhite(d, kLeds); });
        QVERIFY(left);
        QTRY_VERIFY(group.displayItem->getLedColors().size() == kLeds
                    && group.displayItem->getLedColors().at(0) == QColor(255, 255, 255));

        // Fader at the right: the rainbow's colours.
        window.form()->horizontalSlider->setFocus();
        QTest::keyClick(window.form()->horizontalSlider, Qt::Key_End);
        QCOMPARE(core.crossfaderValue.load(), 100);
        listener.drain();
        std::optional<QByteArray> right = listener.nextData(
            [](const QByteArray &d) { return d.size() >= 3 * kLeds && !allWhite(d, kLeds); });
        QVERIFY(right);
        QTRY_VERIFY(group.displayItem->getLedColors().size() == kLeds
                    && group.displayItem->getLedColors().at(0) != QColor(255, 255, 255));

        // The automatic fade starts upwards: at the right end already, it ends at once and
        // turns; the next fade runs back to the left, one step per frame, and ends there.
        QTest::mouseClick(window.form()->checkBox, Qt::LeftButton);
        QTRY_VERIFY(!window.form()->checkBox->isChecked());
        QCOMPARE(window.form()->horizontalSlider->value(), 100);
        QTest::mouseClick(window.form()->checkBox, Qt::LeftButton);
        QVERIFY(core.autoFadeRunning.load());
        QTRY_COMPARE_WITH_TIMEOUT(window.form()->horizontalSlider->value(), 0, 20000);
        QTRY_VERIFY(!window.form()->checkBox->isChecked());
        QVERIFY(!core.autoFadeRunning.load());
        listener.drain();
        QByteArray last;
        QVERIFY2(listener.nextData([&last](const QByteArray &d) {
            last = d;
            return allWhite(d, kLeds);
        }),
                 last.left(3 * kLeds).toHex().constData());

        // The same tile again takes the white off the left side; its entry stays.
        clickTile(window, white, true);
        QVERIFY(group.scenes[2].left.selectedPreset.isNull());
        QVERIFY(group.scenes[2].left.instances.contains(white));
        QVERIFY(!tileOf(window, white, true)->isClicked());
        listener.drain();
        QVERIFY(listener.nextData([](const QByteArray &d) {
            return d.size() >= 3 * kLeds && std::all_of(d.begin(), d.begin() + 3 * kLeds,
                                                        [](char c) { return c == 0; });
        }));

        // A scene without presets: choosing it stops the render thread.
        QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
        QCOMPARE(group.currentScene, 0);
        QTRY_VERIFY(!window.renderThread()->isRunning());
        // And back: it starts again.
        QTest::mouseClick(window.sceneButtons()->buttonAt(2), Qt::LeftButton);
        QTRY_VERIFY(window.renderThread()->isRunning());
        QVERIFY(m_messages.isEmpty());
    }

    void tilesAreOrderedAndHighlighted()
    {
        MainWindow window;
        showAt(window, QSize(1280, 736));
        QCOMPARE(int(window.core().presetLibrary.size()), 113);
        // One pair per preset plus the "Add Source" pair.
        QCOMPARE(window.tilePairs().size(), 114);
        QTabWidget *left = window.leftLibrary();
        QCOMPARE(left->count(), 6);
        const QStringList names = {"Basic", "2D Anim", "3D Anim", "Audio", "Kinetic",
                                   "Imported"};
        const QList<int> counts = {22, 34, 8, 25, 24, 1};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(left->tabText(i), names.at(i));
            QCOMPARE(window.rightLibrary()->tabText(i), names.at(i));
            QCOMPARE(left->widget(i)->findChildren<AnimationBlockItem *>().size(), counts.at(i));
        }
        QCOMPARE(window.tilePairs().first().first->text(), QStringLiteral("Add Source"));
        QCOMPARE(window.tilePairs().first().first->getAnimType(), 1);
        QCOMPARE(window.tilePairs().first().first->size(), QSize(56, 56));

        // A user preset comes after a separator in its tab; a tab without one has none.
        Core &core = window.core();
        auto user = ilo::createPreset(29);
        user->id = QUuid::createUuid();
        user->name = QStringLiteral("aaa mine");
        const QUuid userId = user->id;
        core.presetLibrary[userId] = std::move(user);
        window.displayAnimationButtons();
        QCOMPARE(window.tilePairs().size(), 115);
        QCOMPARE(window.tilePairs().last().first->getPresetId(), userId);
        QCOMPARE(left->widget(0)->findChildren<QLabel *>(QStringLiteral("presetSeparator"))
                     .size(), 1);
        QCOMPARE(left->widget(1)->findChildren<QLabel *>(QStringLiteral("presetSeparator"))
                     .size(), 0);

        // Icons: a null pixmap changes nothing, a real one both tiles of the preset.
        AnimationBlockItem *l = tileOf(window, userId, true);
        AnimationBlockItem *r = tileOf(window, userId, false);
        const qint64 before = l->icon().cacheKey();
        window.updateAnimationButtonIcon(userId, QPixmap());
        QCOMPARE(l->icon().cacheKey(), before);
        QPixmap red(8, 8);
        red.fill(Qt::red);
        window.updateAnimationButtonIcon(userId, red);
        QCOMPARE(l->icon().toImage().pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(r->icon().toImage().pixelColor(0, 0), QColor(Qt::red));

        // Without a selected group a click only says what is missing.
        QVERIFY(window.core().groups.isEmpty() || !window.core().groups[0].displayItem);
        core.selectedGroupIndex = -1;
        QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
        QCOMPARE(m_messages, QStringList{"Please select a Group and a Scene first."});
    }

    void tileClickThatRebuildsKeepsTheTileAlive()
    {
        // A rebuild from inside a tile's own click handler: the old tiles go only afterwards.
        MainWindow window;
        showAt(window, QSize(1280, 736));
        AnimationBlockItem *tile = window.tilePairs().at(3).first;
        QPointer<AnimationBlockItem> guard(tile);
        // A renamed preset: the tiles are built anew (the same library keeps its tiles).
        connect(tile, &AnimationBlockItem::mouseClicked, &window, [&window](const QUuid &id) {
            window.core().presetLibrary.at(id)->name += QStringLiteral(" 2");
            window.displayAnimationButtons();
        });
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        QVERIFY(!window.tilePairs().contains(MainWindow::TilePair(tile, tile)));
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(window.tilePairs().size(), 114);
    }

    void sameLibraryKeepsItsTilesAndFollowsTheScene()
    {
        // Choosing another group or scene asks for the tiles again: with the library unchanged
        // they stay the same widgets, and only the marks follow the scene's presets.
        MainWindow window;
        showAt(window, QSize(1280, 736));
        const QList<MainWindow::TilePair> before = window.tilePairs();
        const int passes = window.animationLayoutPasses();
        const QUuid white = ilo::rootPresetId(QStringLiteral("Simple Color"));
        const QUuid rainbow = ilo::rootPresetId(QStringLiteral("Rainbow"));
        ilo::Group group;
        group.name = QStringLiteral("Tiles");
        group.scenes.resize(2);
        group.currentScene = 0;
        group.scenes[0].left.selectedPreset = white;
        group.scenes[1].right.selectedPreset = rainbow;
        window.core().groups.prepend(group);
        window.core().selectedGroupIndex = 0;
        window.displayAnimationButtons();
        QCOMPARE(window.animationLayoutPasses(), passes);
        QCOMPARE(window.tilePairs(), before);
        QVERIFY(tileOf(window, white, true)->isClicked());
        QVERIFY(!tileOf(window, white, false)->isClicked());
        QVERIFY(!tileOf(window, rainbow, false)->isClicked());

        window.core().groups[0].currentScene = 1;
        window.displayAnimationButtons();
        QCOMPARE(window.tilePairs(), before);
        QVERIFY(!tileOf(window, white, true)->isClicked());
        QVERIFY(tileOf(window, rainbow, false)->isClicked());
        const int clicked = int(std::count_if(before.cbegin(), before.cend(), [](const auto &p) {
            return p.first->isClicked() || p.second->isClicked();
        }));
        QCOMPARE(clicked, 1);

        // A new name, a new preset or a changed icon lays the tiles out anew: the renamed
        // preset gets new tiles, the others keep theirs (each tile is styled as it is made).
        const QPointer<AnimationBlockItem> oldWhite = tileOf(window, white, true);
        AnimationBlockItem *const oldRainbow = tileOf(window, rainbow, false);
        window.core().presetLibrary.at(white)->name = QStringLiteral("Plain White");
        window.displayAnimationButtons();
        QCOMPARE(window.animationLayoutPasses(), passes + 1);
        QCOMPARE(tileOf(window, white, true)->text(), QStringLiteral("Plain White"));
        QVERIFY(tileOf(window, white, true) != oldWhite);
        QCOMPARE(tileOf(window, rainbow, false), oldRainbow);
        QCOMPARE(window.tilePairs().size(), before.size());
        QVERIFY(tileOf(window, rainbow, false)->isClicked());
        // The renamed preset's old tiles leave the library.
        QTRY_VERIFY(oldWhite.isNull());
        window.core().groups.removeFirst();
        window.core().selectedGroupIndex = -1;
    }

    void allGroupsEntryComesAndGoes()
    {
        MainWindow window;
        showAt(window, QSize(1280, 736));
        patchOneGroup(window, 4);
        Core &core = window.core();
        QCOMPARE(core.groups.size(), 2);
        const int all = ilo::allGroupsEntryIndex(core.groups);
        QCOMPARE(all, 1);
        QCOMPARE(core.selectedGroupIndex.load(), all); // tab 0 is selected
        QCOMPARE(core.groups[all].scenes.size(), 20);
        QCOMPARE(core.groups[all].displayItem->ledCount(), 4);
        QCOMPARE(window.tabIndexToGroupIndex(0), all);
        QCOMPARE(window.tabIndexToGroupIndex(1), 0);

        // Its scenes survive removal and come back with it.
        core.groups[all].scenes[5].left.selectedPreset = QUuid::createUuid();
        window.removeAllGroupsEntry(true);
        QCOMPARE(core.groups.size(), 1);
        QCOMPARE(window.form()->tabWidget->count(), 1);
        QCOMPARE(core.selectedGroupIndex.load(), 0);
        QCOMPARE(window.carousel()->getActiveGroupItem(), core.groups[0].displayItem);
        window.appendAllGroupsEntry();
        QCOMPARE(window.form()->tabWidget->count(), 2);
        QVERIFY(!core.groups.last().scenes[5].left.selectedPreset.isNull());

        // Choosing the shown group again keeps its overlay (it sat on a tile that goes).
        GroupSceneItem *overlay = core.groups[0].displayItem;
        QCOMPARE(window.carousel()->getActiveGroupItem(), overlay);
        QVERIFY(overlay->parentItem());
        window.onGroupTabChanged(0);
        window.onGroupTabChanged(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the old tiles go
        QCOMPARE(core.groups[0].displayItem, overlay);
        QCOMPARE(window.carousel()->getActiveGroupItem(), overlay);
        QVERIFY(overlay->parentItem());
        QCOMPARE(overlay->ledCount(), 4);
    }

    void displayControls()
    {
        MainWindow window;
        showAt(window, QSize(1280, 736));
        patchOneGroup(window, 4);
        Core &core = window.core();
        Ui::MainWindow *ui = window.form();

        // Fit to window: the first click keeps the grey look, then they alternate.
        QTest::mouseClick(ui->btn_fitToWindow, Qt::LeftButton);
        QCOMPARE(ui->btn_fitToWindow->styleSheet(), ilo::fitToWindowStyle(false));
        QTest::mouseClick(ui->btn_fitToWindow, Qt::LeftButton);
        QCOMPARE(ui->btn_fitToWindow->styleSheet(), ilo::fitToWindowStyle(true));
        QTest::mouseClick(ui->btn_fitToWindow, Qt::LeftButton);
        QCOMPARE(ui->btn_fitToWindow->styleSheet(), ilo::fitToWindowStyle(false));

        // The transition combo reaches Core.
        ui->comboBox->setCurrentIndex(5);
        QCOMPARE(core.crossfadeEffect.load(), 5);

        // A snapshot taken at one carousel size and applied at double width doubles x.
        ilo::Group &group = core.groups[0];
        GroupSceneItem *item = group.displayItem;
        QVERIFY(item);
        window.carousel()->setActiveGroupItem(nullptr);
        item->setParentItem(nullptr);
        item->setPos(40, 30);
        item->setGeometry(QRectF(0, 0, 100, 50));
        const QSize before = window.carousel()->size();
        window.captureGsiGeometrySnapshot(group);
        QVERIFY(window.hasGsiGeometrySnapshot(group.id));
        window.carousel()->resize(before.width() * 2, before.height());
        window.applyGsiGeometrySnapshot(group);
        QCOMPARE(group.displayPos, QPointF(80, 30));
        QCOMPARE(item->pos(), QPointF(80, 30));
        QCOMPARE(item->getGeometry().width(), 200.0);
        QCOMPARE(group.displayRect.width(), 200.0);
    }

    void addToListAndRemove()
    {
        MainWindow window;
        showAt(window, QSize(1280, 736));
        patchOneGroup(window, 2);
        QTabWidget *tabs = window.form()->tabWidget;
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        Core &core = window.core();
        ilo::Group &group = core.groups[0];
        Ui::MainWindow *ui = window.form();

        // Nothing on the side yet.
        QTest::mouseClick(ui->btn_AddToList_Left, Qt::LeftButton);
        QCOMPARE(m_messages, QStringList{"Select an animation to add to the list."});
        m_messages.clear();

        // An edited root preset becomes a named preset; the side moves to it.
        const QUuid white = ilo::rootPresetId(QStringLiteral("Simple Color"));
        clickTile(window, white, true);
        ilo::Scene_S &scene = group.scenes[group.currentScene];
        scene.left.instances[white].animationParams.simpleColorSettings.color = Qt::blue;
        m_texts = QStringList{QStringLiteral("  Blue wash  ")};
        QTest::mouseClick(ui->btn_AddToList_Left, Qt::LeftButton);
        QCOMPARE(m_messages, QStringList{"Animation Name: Simple Color (Custom)"});
        const QUuid kept = scene.left.selectedPreset;
        QVERIFY(kept != white);
        QCOMPARE(core.presetLibrary.at(kept)->name, QStringLiteral("Blue wash"));
        QVERIFY(tileOf(window, kept, true));
        QVERIFY(tileOf(window, kept, true)->isClicked());
        QVERIFY(!scene.left.instances.contains(white));
        // Its thumbnail is rendered on the pool and reaches both tiles and the icon cache.
        QTRY_COMPARE_WITH_TIMEOUT(tileOf(window, kept, true)->getIcon().size(), QSize(112, 112),
                                  20000);
        QTRY_COMPARE(tileOf(window, kept, false)->getIcon().size(), QSize(112, 112));
        const QString keptIcon = core.presetLibrary.at(kept)->iconPath;
        QCOMPARE(keptIcon, ThumbnailService::iconCachePath(kept));
        QVERIFY(keptIcon.startsWith(QDir::homePath()));
        const QImage keptPicture(keptIcon);
        QCOMPARE(keptPicture.size(), QSize(112, 112));
        QVERIFY(qBlue(keptPicture.pixel(56, 56)) > 200 && qRed(keptPicture.pixel(56, 56)) < 60);

        // A cancelled name adds nothing.
        m_messages.clear();
        const size_t count = core.presetLibrary.size();
        QTest::mouseClick(ui->btn_AddToList_Left, Qt::LeftButton);
        QCOMPARE(core.presetLibrary.size(), count);

        // Root presets stay; the user preset goes from the library and every side.
        scene.right.selectedPreset = QUuid();
        clickTile(window, white, false);
        m_messages.clear();
        QTest::mouseClick(ui->btn_RemoveFromList_Right, Qt::LeftButton);
        QCOMPARE(m_messages, QStringList{"Root animations cannot be removed."});
        group.scenes[5].right.selectedPreset = kept;
        group.scenes[5].right.instances.insert(kept, scene.left.instances.value(kept));
        m_messages.clear();
        QTest::mouseClick(ui->btn_RemoveFromList_Left, Qt::LeftButton);
        QVERIFY(m_messages.isEmpty());
        QVERIFY(core.presetLibrary.find(kept) == core.presetLibrary.end());
        QVERIFY(scene.left.selectedPreset.isNull());
        QVERIFY(group.scenes[5].right.selectedPreset.isNull());
        QVERIFY(!tileOf(window, kept, true));
        QVERIFY(!QFile::exists(keptIcon));
        QTest::mouseClick(ui->btn_RemoveFromList_Left, Qt::LeftButton);
        QCOMPARE(m_messages, QStringList{"Please select an animation to remove."});
    }

    void addSourceTileAddsImages()
    {
        MainWindow window;
        showAt(window, QSize(1280, 736));
        patchOneGroup(window, 2);
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("stage.left.PNG"));
        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(png, "PNG"));
        AnimationBlockItem *add = window.tilePairs().first().second;
        const size_t before = window.core().presetLibrary.size();

        m_texts = QStringList{dir.filePath(QStringLiteral("clip.swf"))};
        clickTile(window, QUuid(), false);
        QCOMPARE(m_messages, (QStringList{"Open Media Source", "Unsupported file format: .swf"}));
        QCOMPARE(window.core().presetLibrary.size(), before);

        m_messages.clear();
        m_texts = QStringList{png};
        add = window.tilePairs().first().second;
        QTest::mouseClick(add, Qt::LeftButton, {}, add->rect().center());
        QCOMPARE(m_messages,
                 (QStringList{"Open Media Source", "Source 'stage.left.PNG' added successfully."}));
        QCOMPARE(window.core().presetLibrary.size(), before + 1);
        const MainWindow::TilePair last = window.tilePairs().last();
        QCOMPARE(last.first->text(), QStringLiteral("stage"));
        QCOMPARE(last.first->getAnimType(), 16);
        QVERIFY(window.leftLibrary()->widget(5)->isAncestorOf(last.first));
        // At once a small icon in the cache; then the pool's 112 x 112 thumbnail on both tiles.
        const QUuid source = last.first->getPresetId();
        const QString icon = ThumbnailService::iconCachePath(source);
        QCOMPARE(window.core().presetLibrary.at(source)->iconPath, icon);
        QTRY_COMPARE_WITH_TIMEOUT(last.first->getIcon().size(), QSize(112, 112), 20000);
        QTRY_COMPARE(last.second->getIcon().size(), QSize(112, 112));
        QTRY_COMPARE(QImage(icon).size(), QSize(112, 112));
        QCOMPARE(QColor(last.second->getIcon().toImage().pixel(56, 56)), QColor(Qt::red));
    }

    void sceneLimitAndRemoval()
    {
        MainWindow window;
        showAt(window, QSize(1280, 736));
        patchOneGroup(window, 2);
        QTabWidget *tabs = window.form()->tabWidget;
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        ilo::Group &group = window.core().groups[0];
        window.addScenes(95);
        QCOMPARE(group.scenes.size(), 100);
        QCOMPARE(window.carousel()->getTotalItemCount(), 100);
        QVERIFY(m_messages.isEmpty());
        QTest::mouseClick(window.form()->btn_AddScene, Qt::LeftButton);
        QCOMPARE(m_messages, QStringList{"Maximum 100 scenes allowed for performance reasons."});
        QCOMPARE(group.scenes.size(), 100);
        QTest::mouseClick(window.form()->btn_RemoveScene, Qt::LeftButton);
        QCOMPARE(group.scenes.size(), 99);
        QCOMPARE(window.carousel()->getTotalItemCount(), 99);
        QVERIFY(group.currentScene >= 0 && group.currentScene < 99);
    }

private:
    QStringList m_messages;
    QStringList m_texts;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seam;
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    // Icons and settings go to a temporary home.
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    TestSceneSidesWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_scenesides.moc"
