// Playlist files under Xvfb with a temporary HOME: the exact bytes of a saved playlist against a
// golden file, a round trip through New and Open, malformed files, and the project operations
// (Save in a project, Save As, New, Open, the recent list) answered by the scripted dialog seam.

#include "playlisteditor/playlistwindow.h"
#include "playlisteditor/previewsceneitem.h"
#include "playlisteditor/timelineheader.h"

#include "live/groupsceneitem.h"
#include "platform/scripteddialogseam.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QTranslator>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonValue>

#include <memory>

using ilo::AnimationBlockParams;
using ilo::DialogSeam;
using ilo::ScriptedDialogSeam;

namespace {

// The ids are fixed rather than generated because goldenBytes() compares a saved playlist byte for
// byte, and the presetId of each block is part of those bytes. A new id on each run would make
// that comparison fail.
const QUuid imageId(QStringLiteral("{0A1B2C3D-0000-4000-8000-00000000000A}"));
const QUuid otherId(QStringLiteral("{0A1B2C3D-0000-4000-8000-00000000000B}"));
const QUuid audioId(QStringLiteral("{0A1B2C3D-0000-4000-8000-00000000000C}"));

// Holds a Core, a project folder string and the window that points at both, so each test starts
// from its own library and an empty timeline. The window keeps addresses of the other two members,
// so an Editor has to stay where it was built for as long as its window lives.
struct Editor {
    Core core;
    std::unique_ptr<PlaylistWindow> window;
    QString project;

    // Turns the names into groups in the given order, so with the default names Front is index 0
    // and Back is index 1; the block groupIndex values below rely on that. The catch-all group is
    // appended last, at index 2. With layoutItems each named group also gets a GroupSceneItem,
    // which the tests of placement and fit mode need.
    explicit Editor(bool layoutItems, const QStringList &names = {QStringLiteral("Front"),
                                                                  QStringLiteral("Back")})
    {
        // Two 10 by 10 squares in opposite corners: the second one runs from x 90 to 100 and y 50
        // to 60, so together they span exactly the 100 by 60 size that is passed to the layout
        // item.
        const QList<QPolygonF> leds{QPolygonF(QRectF(0, 0, 10, 10)),
                                    QPolygonF(QRectF(90, 50, 10, 10))};
        for (const QString &name : names) {
            Core::Group group;
            group.name = name;
            if (layoutItems)
                group.previewItem = new GroupSceneItem(leds, QSize(100, 60));
            core.groups.append(group);
        }
        // This group carries no layout item of its own. Its name is the untranslated one, which
        // groupFilterIsTranslatedButKeepsItsName() expects back from the window and from the saved
        // file.
        Core::Group all;
        all.name = QStringLiteral("All Groups");
        all.isAllGroups = true;
        core.groups.append(all);
        // Each preset is stored under the same id it carries. The blocks of addThreeBlocks() refer
        // to these three entries, so loading them adds nothing to the library, and the tests that
        // count presets can treat the size as a fixed starting point.
        auto image = std::make_unique<ilo::ImagePreset>();
        image->id = imageId;
        image->name = QStringLiteral("Sunrise");
        image->filePath = QStringLiteral("/media/sunrise.png");
        core.presetLibrary[imageId] = std::move(image);
        auto other = std::make_unique<ilo::ImagePreset>();
        other->id = otherId;
        other->name = QStringLiteral("Waves");
        other->filePath = QStringLiteral("/media/waves.png");
        core.presetLibrary[otherId] = std::move(other);
        auto audio = std::make_unique<ilo::AudioPreset>();
        audio->id = audioId;
        audio->name = QStringLiteral("Song");
        audio->isAudioSource = true;
        // Matches the 8000 ms of the audio block in addThreeBlocks(), so that block covers the
        // whole sound.
        audio->durationSec = 8.0;
        core.presetLibrary[audioId] = std::move(audio);
        window = std::make_unique<PlaylistWindow>(&core);
        // The window gets the address, not the text, so a test may assign e.project after
        // construction and the next save sees it. Both the presets and the groups have to be in
        // the core before the group box is filled on the next line.
        window->setProjectDirectoryPointer(&project);
        window->updateUIGroupCombobox();
    }

    ~Editor()
    {
        // The window has to go first. The project string is declared after it and would otherwise
        // be destroyed before it, while the window still holds its address. The layout items
        // follow, because the groups hold them by raw pointer and the constructor made them with
        // new.
        window.reset();
        for (Core::Group &group : core.groups)
            delete group.previewItem;
    }

    // Two groups, three blocks: effects, a trim, a name in font tags, an audio block.
    void addThreeBlocks()
    {
        QList<AnimationBlockParams> blocks;
        // Block a lies on Front, layer 0, from 1.5 s to 5.5 s, since TimeCode counts milliseconds
        // here. It sets in and out effects, filter, frame edits and a layer rectangle to values of
        // its own, so a field lost in the file shows up as a difference.
        AnimationBlockParams a;
        a.blockId = QUuid(QStringLiteral("{B0000000-0000-4000-8000-000000000001}"));
        a.presetId = imageId;
        // The tags are there on purpose: roundTripThroughNewAndOpen() expects the plain name
        // "Rain" once the block has been through a file.
        a.name = QStringLiteral("<font color='white'>Rain</font>");
        a.baseColor = QColor(255, 16, 32, 128);
        a.startTime = ilo::TimeCode(1500);
        a.duration = ilo::TimeCode(4000);
        a.groupIndex = 0;
        a.layerIndex = 0;
        a.inEffect = QStringLiteral("dissolve");
        a.inDurationSec = 0.25;
        a.outEffect = QStringLiteral("fade");
        a.outDurationSec = 1.5;
        a.filterParams.brightness = 12;
        a.filterParams.gamma = 1.1;
        a.frameEditParams.zoom = 2.0;
        a.frameEditParams.customColor = QColor(1, 2, 3);
        a.layerTransform.enabled = true;
        a.layerTransform.rect = QRectF(0.1, 0.2, 0.5, 0.25);
        blocks << a;
        // Block b begins at 5500 ms, the moment block a ends (1500 + 4000), but on the other group
        // and on layer 2. It is the one with a trim and a transition.
        AnimationBlockParams b;
        b.blockId = QUuid(QStringLiteral("{B0000000-0000-4000-8000-000000000002}"));
        b.presetId = otherId;
        b.name = QStringLiteral("Waves");
        b.baseColor = QColor(Qt::white);
        b.startTime = ilo::TimeCode(5500);
        b.duration = ilo::TimeCode(3000);
        b.trimStartSec = 0.75;
        b.groupIndex = 1;
        b.layerIndex = 2;
        b.transitionEffect = QStringLiteral("wipe");
        b.transitionDurationSec = 0.5;
        blocks << b;
        // Block c sets no start time and keeps the default. Its groupIndex of -1 means that it
        // belongs to no group, which audioBlockKeepsNoGroup() checks after the load.
        AnimationBlockParams c;
        c.blockId = QUuid(QStringLiteral("{B0000000-0000-4000-8000-000000000003}"));
        c.presetId = audioId;
        c.name = QStringLiteral("Song");
        c.baseColor = QColor(Qt::black);
        c.duration = ilo::TimeCode(8000);
        c.groupIndex = -1;
        c.layerIndex = 1;
        blocks << c;
        // Through the file, the way a user's playlist reaches the editor.
        QTemporaryDir dir;
        // The seed file holds nothing but the block list, so fit mode, shown group and placements
        // are left to what a load does when they are absent. The temporary folder disappears on
        // return; that is harmless because loadHpnPlaylist() does not make the file the current
        // playlist, as the save tests show by being asked for a name afterwards.
        QJsonArray array;
        for (const AnimationBlockParams &block : blocks)
            array.append(window->serializeAnimationBlock(block));
        const QString path = dir.filePath("seed.hpn");
        QFile file(path);
        // QVERIFY in a helper marks the running test as failed but returns from this helper alone.
        // The calling test carries on, so after a failure here its later checks may fail as well;
        // the first reported failure is the one to look at.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{"blocks", array}}).toJson());
        file.close();
        QVERIFY(window->loadHpnPlaylist(path));
    }
};

// An edit of the timeline: its first block starts a second later.
void moveFirstBlock(Editor &e)
{
    // Taken as a copy because the call below changes the very list it comes from. For the blocks
    // of addThreeBlocks() this is block a, whose start goes from 1.5 s to 2.5 s; duration, layer
    // and trim are handed back unchanged.
    const AnimationBlockParams block = e.window->settings().blocks.first();
    e.window->updateBlockInModel(block.blockId, block.startTime.toSeconds() + 1.0,
                                 block.duration.toSeconds(), block.layerIndex, block.trimStartSec);
    // Loading leaves the timeline unmodified, so without this state New and Open would drop the
    // blocks silently and the tests of the questions would have nothing to answer.
    QVERIFY(e.window->hasUnsavedTimeline());
}

// A file that cannot be opened reads as empty bytes instead of failing the test. recentEntries()
// relies on that: before the list has been written, empty bytes parse to a null document and so to
// an empty array.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncate matters where a test writes the same path again with less content. The file is closed,
// and so flushed, when the local object goes out of scope, which means a load right after this
// call sees all the bytes.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Reads the list from the documents folder, which lies below the temporary HOME set in main(). One
// process runs all the tests, so entries written by an earlier test can still be there; callers
// look for their own paths or overwrite the file first.
QJsonArray recentEntries()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                         + QStringLiteral("/IloV2/recentHPNProj.json");
    return QJsonDocument::fromJson(readAll(path)).array();
}

// A German table of one text, the group filter's first entry.
class AllGroupsInGerman : public QTranslator
{
public:
    // A QTranslator with no file loaded calls itself empty, and installTranslator() returns false
    // for an empty one. This one answers from code, so it has to say that it has content.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        // A null string tells Qt that there is no translation here, so any other text keeps its
        // source wording. Returning the source itself would hide translators installed earlier.
        return qstrcmp(source, "All Groups") == 0 ? QStringLiteral("Alle Gruppen") : QString();
    }
};

} // namespace

// The tests share no members. Each builds its own Editor, and those that expect dialogs install a
// ScriptedDialogSeam, queue the answers in the order the dialogs will come, and then read the
// recorded questions. What they do share is the temporary HOME of the process, and with it the
// recent list.
class TestPlaylistFiles : public QObject
{
    Q_OBJECT

private slots:
    void formConnectsWithoutWarnings();
    void goldenBytes();
    void roundTripThroughNewAndOpen();
    void audioBlockKeepsNoGroup();
    void cutFilesAreRefusedAndChangeNothing();
    void refusedLoadAddsNoPresets();
    void malformedValuesGiveDefaults_data();
    void malformedValuesGiveDefaults();
    void valuesOfAnotherKindAreRefused_data();
    void valuesOfAnotherKindAreRefused();
    void negativeTimesSurviveSaving();
    void outOfRangeLayersAreRefused_data();
    void outOfRangeLayersAreRefused();
    void loadProcessesNoEvents();
    void saveInProjectAsksForASafeName();
    void failedSaveIsReported();
    void savedPlaylistGetsItsSuffix_data();
    void savedPlaylistGetsItsSuffix();
    void newAndOpenAskBeforeDroppingBlocks();
    void recentListHasOneEntryPerPath();
    void recentListKeepsTheNewestUpToTheLimit();
    void groupFilterIsTranslatedButKeepsItsName();
};

// Every automatically connected slot of the editor has its widget: building the window warns
// about no "on_..._clicked()" without a matching signal.
void TestPlaylistFiles::formConnectsWithoutWarnings()
{
    // Has to come before the window is built, because the warning is printed while the form
    // connects its slots by name. It covers the current test function, so the other tests are not
    // affected.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal")));
    Editor e(false);
    QVERIFY(e.window);
}

void TestPlaylistFiles::goldenBytes()
{
    Editor e(false);
    e.addThreeBlocks();
    QTemporaryDir dir;
    const QString path = dir.filePath("golden.hpn");
    QVERIFY(e.window->saveHpnPlaylist(path));
    const QByteArray bytes = readAll(path);
    // The search gives an empty string when the file is not found, which the QVERIFY below turns
    // into a clear failure before any bytes are compared.
    const QString golden = QFINDTESTDATA("golden/two-groups-three-blocks.hpn");
    // With the variable set, the run replaces the golden file with the bytes just saved, so the
    // comparison below then holds by construction. Use it after an intended change of the format
    // and look at the difference it makes. The file has to exist already, because its path comes
    // from the search above.
    if (qEnvironmentVariableIsSet("ILO_WRITE_GOLDEN"))
        writeAll(QFileInfo(golden).absoluteFilePath(), bytes);
    QVERIFY(!golden.isEmpty());
    QCOMPARE(bytes, readAll(golden));
    QVERIFY(!bytes.contains('\r'));
    // A second save of the same state gives the same bytes, and so does a file with CR LF.
    QVERIFY(e.window->saveHpnPlaylist(path));
    QCOMPARE(readAll(path), bytes);
    // The check above has shown that the bytes hold no carriage return, so each line feed becomes
    // exactly one CR LF pair. Loading that file and saving it must bring back plain line feeds.
    QByteArray crlf = bytes;
    crlf.replace("\n", "\r\n");
    writeAll(path, crlf);
    QVERIFY(e.window->loadHpnPlaylist(path));
    QVERIFY(e.window->saveHpnPlaylist(path));
    QCOMPARE(readAll(path), bytes);
}

void TestPlaylistFiles::roundTripThroughNewAndOpen()
{
    // The ScopedDialogSeam on the next line takes ownership; the raw pointer stays for queueing
    // answers and reading records, and is valid until the scope ends. Both are declared before the
    // Editor, so the window is destroyed while the seam is still installed and a late dialog would
    // still reach it.
    ScriptedDialogSeam *seam = new ScriptedDialogSeam;
    ilo::ScopedDialogSeam scoped{std::unique_ptr<DialogSeam>(seam)};
    Editor e(true);
    e.window->resize(1126, 798);
    e.window->Show();
    QVERIFY(QTest::qWaitForWindowExposed(e.window.get()));
    // Being exposed does not yet mean that the layout has given the monitor its size. The frame
    // rectangles measured below depend on it, so the test waits until the width is a real one.
    QTRY_VERIFY(e.window->monitorItem()->rect().width() > 10);
    e.addThreeBlocks();
    // Placement of Back's layout item and fit mode, then save through Save As.
    auto *combo = e.window->findChild<QComboBox *>("cbox_Groups");
    // Back is shown before fit mode and placement are touched, so the file gets a selected group
    // other than the default entry and the restored selection can be told apart from a fresh
    // window.
    combo->setCurrentText(QStringLiteral("Back"));
    QTest::mouseClick(e.window->findChild<QPushButton *>("btn_fitToWindow"), Qt::LeftButton);
    auto *back = static_cast<GroupSceneItem *>(e.core.groups.at(1).previewItem);
    const QRectF frame = e.window->gsiFrameRectForGroup(QStringLiteral("Back"));
    // Half the frame in each direction, a quarter of its width in from the left and flush with the
    // top. In a frame 400 wide the item is 200 wide and starts 100 from the left edge.
    back->setGeometry(QRectF(0, 0, frame.width() / 2, frame.height() / 2));
    back->setPos(frame.left() + frame.width() / 4, frame.top());
    // Moving the item from code is no drag by the user, so the placement has to be recorded
    // explicitly. Only then does previewPlacements(), which is keyed by the group's id, hold the
    // value that is compared after Open.
    e.window->recordInteractivePreviewGsiNorms();
    const QRectF placement = e.window->previewPlacements().value(e.core.groups.at(1).id);
    QTemporaryDir dir;
    const QString path = dir.filePath("show.hpn");
    seam->fileAnswers.enqueue({path});
    QTest::mouseClick(e.window->findChild<QPushButton *>("btn_SaveAs"), Qt::LeftButton);
    QCOMPARE(e.window->currentPlaylistFile(), path);
    const QByteArray saved = readAll(path);
    // A copy, since New empties the window's list a few lines further down. These blocks have
    // already come through the seed file, so the comparison after Open is between two loaded
    // states.
    const QList<AnimationBlockParams> before = e.window->settings().blocks;

    // New: the timeline is emptied after the question (answered No: no save).
    seam->messageAnswers.enqueue(DialogSeam::No);
    QTest::mouseClick(e.window->findChild<QPushButton *>("btn_New"), Qt::LeftButton);
    QVERIFY(e.window->settings().blocks.isEmpty());
    QVERIFY(e.window->currentPlaylistFile().isEmpty());
    // The item is moved off its saved place and, below, another group is shown. Otherwise the
    // placement and group checks after Open could pass on values left over from before.
    back->setPos(frame.topLeft());
    e.window->recordInteractivePreviewGsiNorms();
    QTest::mouseClick(e.window->findChild<QPushButton *>("btn_fitToWindow"), Qt::LeftButton);
    combo->setCurrentText(QStringLiteral("All Groups"));

    // Open: the same blocks, placement, fit mode and shown group.
    seam->fileAnswers.enqueue({path});
    QTest::mouseClick(e.window->findChild<QPushButton *>("btn_Open"), Qt::LeftButton);
    QCOMPARE(e.window->currentPlaylistFile(), path);
    const QList<AnimationBlockParams> after = e.window->settings().blocks;
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i) {
        const AnimationBlockParams &a = before.at(i);
        const AnimationBlockParams &b = after.at(i);
        QCOMPARE(b.blockId, a.blockId);
        QCOMPARE(b.presetId, a.presetId);
        QCOMPARE(b.name, a.name);
        QCOMPARE(b.startTime.toTotalMilliseconds(), a.startTime.toTotalMilliseconds());
        QCOMPARE(b.duration.toTotalMilliseconds(), a.duration.toTotalMilliseconds());
        QCOMPARE(b.trimStartSec, a.trimStartSec);
        QCOMPARE(b.groupIndex, a.groupIndex);
        QCOMPARE(b.layerIndex, a.layerIndex);
        QCOMPARE(b.inEffect, a.inEffect);
        QCOMPARE(b.outEffect, a.outEffect);
        QCOMPARE(b.transitionEffect, a.transitionEffect);
        QCOMPARE(b.transitionDurationSec, a.transitionDurationSec);
        QCOMPARE(b.filterParams.gamma, a.filterParams.gamma);
        QCOMPARE(b.frameEditParams.zoom, a.frameEditParams.zoom);
        QCOMPARE(b.layerTransform.enabled, a.layerTransform.enabled);
        QCOMPARE(b.layerTransform.rect, a.layerTransform.rect);
    }
    // The loop above would also accept a tagged name on both sides, so the plain text is checked
    // here by itself; the rectangle is likewise compared with the values that addThreeBlocks()
    // set.
    QCOMPARE(after.at(0).name, QStringLiteral("Rain"));
    QCOMPARE(after.at(0).layerTransform.rect, QRectF(0.1, 0.2, 0.5, 0.25));
    QVERIFY(e.window->fitModeActive());
    QCOMPARE(combo->currentText(), QStringLiteral("Back"));
    QCOMPARE(e.window->previewPlacements().value(e.core.groups.at(1).id), placement);
    // The frame is measured again because its position may have changed with the load. The item's
    // position is worked out anew from the stored placement, hence a tolerance of 0.01 instead of
    // an exact match.
    const QRectF f = e.window->gsiFrameRectForGroup(QStringLiteral("Back"));
    QVERIFY(std::abs(back->pos().x() - (f.left() + f.width() / 4)) < 0.01);
    // Saving again writes the same bytes.
    QTest::mouseClick(e.window->findChild<QPushButton *>("btn_Save"), Qt::LeftButton);
    QCOMPARE(readAll(path), saved);
}

void TestPlaylistFiles::audioBlockKeepsNoGroup()
{
    // The second group has an empty name. A block saved without a group would end up at index 1 if
    // its missing group were looked up as an empty name, so this set of groups is what gives the
    // -1 below its meaning.
    Editor e(false, {QStringLiteral("Front"), QString()});
    e.addThreeBlocks();
    const QList<AnimationBlockParams> &blocks = e.window->settings().blocks;
    QCOMPARE(blocks.size(), 3);
    QCOMPARE(blocks.at(2).presetId, audioId);
    QCOMPARE(blocks.at(2).groupIndex, -1);
}

void TestPlaylistFiles::cutFilesAreRefusedAndChangeNothing()
{
    ScriptedDialogSeam *seam = new ScriptedDialogSeam;
    ilo::ScopedDialogSeam scoped{std::unique_ptr<DialogSeam>(seam)};
    Editor e(false);
    e.addThreeBlocks();
    QTemporaryDir dir;
    const QString full = dir.filePath("full.hpn");
    QVERIFY(e.window->saveHpnPlaylist(full));
    const QByteArray bytes = readAll(full);
    const QString cut = dir.filePath("cut.hpn");
    // A different playlist is open while the cut files are tried.
    const QString open = dir.filePath("open.hpn");
    // Block b alone, with fit mode on: block count and fit mode both differ from the three-block
    // file that is cut up, so a partly applied load would be noticed.
    QJsonObject one = e.window->serializeAnimationBlock(e.window->settings().blocks.at(1));
    writeAll(open, QJsonDocument(QJsonObject{{"blocks", QJsonArray{one}}, {"isFitMode", true}})
                       .toJson());
    QVERIFY(e.window->loadHpnPlaylist(open));
    QCOMPARE(e.window->settings().blocks.size(), 1);
    const bool fit = e.window->fitModeActive();
    const int presets = int(e.core.presetLibrary.size());
    // Clearing the records makes the message count start at zero, so it can be compared with the
    // number of refused files.
    seam->records.clear();
    // The trailing line break is left out of the count because a file that lacks just that is
    // still complete JSON and would load. With 1000 trimmed bytes n runs from 0, an empty file, to
    // 999, where the closing brace is missing.
    const int end = int(bytes.trimmed().size());
    for (int n = 0; n < end; ++n) {
        writeAll(cut, bytes.left(n));
        QVERIFY2(!e.window->loadHpnPlaylist(cut), qPrintable(QString::number(n)));
    }
    // One message for each refused file: as many as there were cuts, none doubled and none left
    // out.
    QCOMPARE(seam->messages().size(), end);
    QCOMPARE(seam->messages().first().title, QStringLiteral("Load Error"));
    QCOMPARE(seam->messages().first().text, QStringLiteral("The playlist could not be opened."));
    QVERIFY(seam->messages().first().informativeText.startsWith(
        "File: " + QDir::toNativeSeparators(cut) + "\nReason: "));
    QCOMPARE(e.window->settings().blocks.size(), 1);
    QCOMPARE(e.window->fitModeActive(), fit);
    QCOMPARE(int(e.core.presetLibrary.size()), presets);
    // A missing file: its own message, nothing changed.
    QVERIFY(!e.window->loadHpnPlaylist(dir.filePath("none.hpn")));
    QCOMPARE(seam->messages().last().title, QStringLiteral("Load Error"));
    QCOMPARE(e.window->settings().blocks.size(), 1);
    // JSON that is no playlist object does not empty the open playlist either.
    writeAll(cut, "[1, 2]");
    QVERIFY(!e.window->loadHpnPlaylist(cut));
    QVERIFY(seam->messages().last().informativeText.endsWith("The file holds no JSON object."));
    QCOMPARE(e.window->settings().blocks.size(), 1);
}

// A playlist whose first block brings a preset along and whose second block reads into an
// existing one: when a pause for the output is refused, the load is refused and the library
// gets none of the file's presets; with the pauses granted, all of them arrive.
void TestPlaylistFiles::refusedLoadAddsNoPresets()
{
    ScriptedDialogSeam *seam = new ScriptedDialogSeam;
    ilo::ScopedDialogSeam scoped{std::unique_ptr<DialogSeam>(seam)};
    Editor e(false);
    e.addThreeBlocks();
    // A fresh id cannot be in the library yet, so finding it there later proves that the load put
    // it there.
    const QUuid made = QUuid::createUuid();
    QJsonObject brought{{"blockId", QUuid::createUuid().toString()},
                        {"presetId", made.toString()},
                        {"layerIndex", 0},
                        {"time", QJsonObject{{"startSec", 20.0}, {"durationSec", 2.0}}},
                        {"executionParams",
                         QJsonObject{{"name", "Brought along"},
                                     {"specificSettings", QJsonObject{{"animType", 6}}}}}};
    const QJsonObject existing =
        e.window->serializeAnimationBlock(e.window->settings().blocks.at(0));
    QTemporaryDir dir;
    const QString path = dir.filePath("brings.hpn");
    writeAll(path, QJsonDocument(QJsonObject{{"blocks", QJsonArray{brought, existing}}}).toJson());

    const int presets = int(e.core.presetLibrary.size());
    // One pause is granted and the next refused. The hook runs the change at once and returns
    // true, or returns false without running it. The load therefore fails after a first change has
    // already gone through, and the library must still show no trace of the new preset.
    int granted = 1;
    e.window->setRenderPauseHook([&granted](const std::function<void()> &change) {
        if (granted <= 0)
            return false;
        --granted;
        change();
        return true;
    });
    QVERIFY(!e.window->loadHpnPlaylist(path));
    QCOMPARE(seam->messages().last().title, QStringLiteral("Load Error"));
    QCOMPARE(int(e.core.presetLibrary.size()), presets);
    QVERIFY(e.core.presetLibrary.find(made) == e.core.presetLibrary.end());
    QCOMPARE(e.window->settings().blocks.size(), 3);

    // The hook holds a reference to this counter, so raising it is enough to let the same file
    // load. The library grows by one, not two, because the second block's preset is already there,
    // and the file's two blocks replace the three instead of joining them.
    granted = 100;
    QVERIFY(e.window->loadHpnPlaylist(path));
    QCOMPARE(int(e.core.presetLibrary.size()), presets + 1);
    QVERIFY(e.core.presetLibrary.find(made) != e.core.presetLibrary.end());
    QCOMPARE(e.window->settings().blocks.size(), 2);
}

void TestPlaylistFiles::malformedValuesGiveDefaults_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("layer");
    QTest::addColumn<qint64>("startMs");
    QTest::addColumn<double>("inSeconds");
    QTest::addColumn<double>("zoom");
    const QByteArray preset = "\"presetId\": \"" + imageId.toString().toLatin1() + "\"";
    // Two blocks, of which the first has no presetId and is dropped. The expected layer is 0, the
    // default of the second block, and not the 2 of the dropped one.
    QTest::newRow("no presetId") << QByteArray("{\"blocks\": [{\"layerIndex\": 2}, {" + preset
                                               + "}]}")
                                 << 1 << 0 << qint64(0) << 1.0 << 1.0;
    // Given values are taken and missing ones filled in: 1.5 s becomes 1500 ms, and since the
    // effects hold no entry for the start, the in duration stays at its default of 1.0.
    QTest::newRow("values") << QByteArray("{\"blocks\": [{" + preset
                                          + ", \"layerIndex\": 3, \"time\": {\"startSec\": 1.5}, "
                                            "\"frameEdits\": {\"zoom\": 2}, \"effects\": "
                                            "{\"out\": \"fade\"}}]}")
                            << 1 << 3 << qint64(1500) << 1.0 << 2.0;
    // An id that does not parse drops the block, but the file itself still opens, with an empty
    // timeline. The remaining columns are placeholders, as the test returns once it has seen zero
    // blocks.
    QTest::newRow("bad uuid") << QByteArray("{\"blocks\": [{\"presetId\": \"{nonsense}\"}]}") << 0
                              << 0 << qint64(0) << 1.0 << 1.0;
}

void TestPlaylistFiles::malformedValuesGiveDefaults()
{
    QFETCH(QByteArray, json);
    QFETCH(int, blocks);
    QFETCH(int, layer);
    QFETCH(qint64, startMs);
    QFETCH(double, inSeconds);
    QFETCH(double, zoom);
    ScriptedDialogSeam *seam = new ScriptedDialogSeam;
    ilo::ScopedDialogSeam scoped{std::unique_ptr<DialogSeam>(seam)};
    Editor e(false);
    QTemporaryDir dir;
    const QString path = dir.filePath("odd.hpn");
    writeAll(path, json);
    QVERIFY(e.window->loadHpnPlaylist(path));
    // Missing or unusable ids are passed over silently; this is the difference from
    // valuesOfAnotherKindAreRefused(), where a value of the wrong JSON type refuses the whole
    // file.
    QVERIFY(seam->messages().isEmpty());
    QCOMPARE(e.window->settings().blocks.size(), blocks);
    QVERIFY(!e.window->fitModeActive());
    if (blocks == 0)
        return;
    const AnimationBlockParams &b = e.window->settings().blocks.last();
    QCOMPARE(b.layerIndex, layer);
    QCOMPARE(b.startTime.toTotalMilliseconds(), startMs);
    QCOMPARE(b.inDurationSec, inSeconds);
    QCOMPARE(b.frameEditParams.zoom, zoom);
    QCOMPARE(b.groupIndex, -1);
}

// A value of another kind where a playlist keeps its lists and its blocks' fields: the file is
// no playlist (the scheduled show would not play it either), the editor stays as it was, and
// the message names the file and the value.
void TestPlaylistFiles::valuesOfAnotherKindAreRefused_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("where");
    const QByteArray preset = "\"presetId\": \"" + imageId.toString().toLatin1() + "\"";
    // Both values are of the wrong kind here, and the message has to name the block list. The
    // expected texts include the quotation marks, so "blocks" does not match a message about a
    // field such as "blocks[1].time".
    QTest::newRow("blocks a string") << QByteArray("{\"blocks\": \"x\", \"groups\": 3}")
                                     << QStringLiteral("\"blocks\"");
    QTest::newRow("groups a number") << QByteArray("{\"blocks\": [], \"groups\": 3}")
                                     << QStringLiteral("\"groups\"");
    // The message counts blocks from one: the file has a single block, and it is called blocks[1].
    QTest::newRow("a layer as text") << QByteArray("{\"blocks\": [{" + preset
                                                   + ", \"layerIndex\": \"3\"}]}")
                                     << QStringLiteral("\"blocks[1].layerIndex\"");
    QTest::newRow("a time as a list") << QByteArray("{\"blocks\": [{" + preset
                                                    + ", \"time\": [1]}]}")
                                      << QStringLiteral("\"blocks[1].time\"");
    QTest::newRow("an effect as a number")
        << QByteArray("{\"blocks\": [{" + preset + ", \"effects\": {\"in\": 5}}]}")
        << QStringLiteral("\"blocks[1].effects.in\"");
    QTest::newRow("frame edits as a number")
        << QByteArray("{\"blocks\": [{" + preset + ", \"frameEdits\": 7}]}")
        << QStringLiteral("\"blocks[1].frameEdits\"");
    QTest::newRow("a group name as a number")
        << QByteArray("{\"blocks\": [{" + preset + ", \"groupName\": 4}]}")
        << QStringLiteral("\"blocks[1].groupName\"");
}

void TestPlaylistFiles::valuesOfAnotherKindAreRefused()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, where);
    ScriptedDialogSeam *seam = new ScriptedDialogSeam;
    ilo::ScopedDialogSeam scoped{std::unique_ptr<DialogSeam>(seam)};
    Editor e(false);
    QTemporaryDir dir;
    const QString kept = dir.filePath("kept.hpn");
    // A playlist with one block is opened first, so that the last check can tell an untouched
    // editor from one that was emptied by the refused file.
    writeAll(kept, "{\"blocks\": [{\"presetId\": \"" + imageId.toString().toLatin1() + "\"}]}");
    QVERIFY(e.window->loadHpnPlaylist(kept));
    QCOMPARE(e.window->settings().blocks.size(), 1);
    const QString path = dir.filePath("odd.hpn");
    writeAll(path, json);
    QVERIFY(!e.window->loadHpnPlaylist(path));
    QCOMPARE(seam->messages().size(), 1);
    const ilo::DialogSeam::Message told = seam->messages().first();
    QCOMPARE(told.title, QStringLiteral("Load Error"));
    QVERIFY2(told.informativeText.contains(QDir::toNativeSeparators(path))
                 && told.informativeText.contains(where),
             qPrintable(told.informativeText));
    QCOMPARE(e.window->settings().blocks.size(), 1);
}

// Open, save, open, save: the same bytes, and a negative start stays where it was (it once
// drifted by a millisecond on every save).
void TestPlaylistFiles::negativeTimesSurviveSaving()
{
    Editor e(false);
    QTemporaryDir dir;
    const QString path = dir.filePath("negative.hpn");
    // 2.001 has no exact binary form, so a conversion to milliseconds that cut off instead of
    // rounding could come out one short. Together with the negative start this covers both
    // directions in which a time could shift.
    writeAll(path, "{\"blocks\":[{\"presetId\":\"" + imageId.toString().toLatin1()
                       + "\",\"time\":{\"startSec\":-5,\"durationSec\":2.001}}]}");
    QVERIFY(e.window->loadHpnPlaylist(path));
    QCOMPARE(e.window->settings().blocks.first().startTime.toTotalMilliseconds(), qint64(-5000));
    const QString first = dir.filePath("first.hpn");
    QVERIFY(e.window->saveHpnPlaylist(first));
    QVERIFY(e.window->loadHpnPlaylist(first));
    const QString second = dir.filePath("second.hpn");
    QVERIFY(e.window->saveHpnPlaylist(second));
    QCOMPARE(readAll(second), readAll(first));
    const QJsonObject time = QJsonDocument::fromJson(readAll(second))
                                 .object()
                                 .value("blocks")
                                 .toArray()
                                 .first()
                                 .toObject()
                                 .value("time")
                                 .toObject();
    QCOMPARE(time.value("startSec").toDouble(), -5.0);
    QCOMPARE(time.value("durationSec").toDouble(), 2.001);
}

// A block on a layer the editor cannot have refuses the file with a message and changes
// nothing (a million layers once took over a minute and a gigabyte to lay out).
void TestPlaylistFiles::outOfRangeLayersAreRefused_data()
{
    // The text goes into the JSON as it stands, so each row is a number and not a string. 100 is
    // the first value past the allowed 0 to 99. 1e300 is valid JSON, but C++ defines no conversion
    // of such a double to int, so it has to be judged before any cast.
    QTest::addColumn<QByteArray>("layer");
    QTest::newRow("one past the last") << QByteArray("100");
    QTest::newRow("negative") << QByteArray("-1");
    QTest::newRow("fraction") << QByteArray("2.5");
    QTest::newRow("a million") << QByteArray("1000000");
    QTest::newRow("largest int") << QByteArray("2147483647");
    QTest::newRow("beyond int") << QByteArray("1e300");
}

void TestPlaylistFiles::outOfRangeLayersAreRefused()
{
    QFETCH(QByteArray, layer);
    ScriptedDialogSeam *seam = new ScriptedDialogSeam;
    ilo::ScopedDialogSeam scoped{std::unique_ptr<DialogSeam>(seam)};
    Editor e(false);
    e.addThreeBlocks();
    QTemporaryDir dir;
    // The state is compared through two saved files, one from before and one from after the
    // refusal, which covers whatever a playlist stores without listing the fields here. The track
    // count is not taken from the file, so it is checked separately.
    QVERIFY(e.window->saveHpnPlaylist(dir.filePath("before.hpn")));
    const int tracks = e.window->header()->getTrackCount();
    const QString path = dir.filePath("layers.hpn");
    writeAll(path, "{\"blocks\":[{\"presetId\":\"" + imageId.toString().toLatin1()
                       + "\",\"layerIndex\":" + layer + "}]}");
    seam->records.clear();
    // Set up before the load because it applies to a message still to come. It is also a check: Qt
    // Test fails the test if the warning does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("playlist not opened:.*layer"));
    QVERIFY(!e.window->loadHpnPlaylist(path));
    QCOMPARE(seam->messages().size(), 1);
    QCOMPARE(seam->messages().first().title, QStringLiteral("Load Error"));
    QVERIFY2(seam->messages().first().text.contains("layers 0 to 99"),
             qPrintable(seam->messages().first().text));
    QVERIFY(e.window->saveHpnPlaylist(dir.filePath("after.hpn")));
    QCOMPARE(readAll(dir.filePath("after.hpn")), readAll(dir.filePath("before.hpn")));
    QCOMPARE(e.window->header()->getTrackCount(), tracks);
}

void TestPlaylistFiles::loadProcessesNoEvents()
{
    Editor e(true);
    e.window->Show();
    QVERIFY(QTest::qWaitForWindowExposed(e.window.get()));
    QTemporaryDir dir;
    const QString path = dir.filePath("fit.hpn");
    // Fit mode and another shown group are the settings that give the view something to lay out
    // during the load, where running the event loop to settle the layout would be tempting.
    writeAll(path, "{\"isFitMode\": true, \"selectedGroupName\": \"Back\", \"blocks\": []}");
    bool ran = false;
    // A zero timer fires on the next pass of the event loop. If the load processed events, the
    // flag would be set before it returns; the wait at the end proves that the timer was really
    // armed.
    QTimer::singleShot(0, e.window.get(), [&ran] { ran = true; });
    QVERIFY(e.window->loadHpnPlaylist(path));
    QVERIFY(!ran);
    QVERIFY(e.window->fitModeActive());
    QCOMPARE(e.window->findChild<QComboBox *>("cbox_Groups")->currentText(),
             QStringLiteral("Back"));
    QTRY_VERIFY(ran);
}

void TestPlaylistFiles::saveInProjectAsksForASafeName()
{
    ScriptedDialogSeam *seam = new ScriptedDialogSeam;
    ilo::ScopedDialogSeam scoped{std::unique_ptr<DialogSeam>(seam)};
    Editor e(false);
    QTemporaryDir dir;
    e.project = dir.path();
    e.addThreeBlocks();
    const QString folder = dir.filePath("Playlists");

    // The spaces around the name are dropped: the file is Show.hpn. The Playlists folder does not
    // exist in the new project yet, so the save has to create it as well.
    seam->textAnswers.enqueue(QStringLiteral("  Show  "));
    QVERIFY(e.window->saveCurrentProject());
    QCOMPARE(e.window->currentPlaylistFile(), folder + "/Show.hpn");
    QVERIFY(QFile::exists(folder + "/Show.hpn"));
    // The next Save writes there without a question.
    const int asked = int(seam->records.size());
    QVERIFY(e.window->saveCurrentProject());
    QCOMPARE(int(seam->records.size()), asked);

    // A name that leaves the folder is refused with a message; nothing is written.
    e.window->resetTimelineToEmpty();
    e.addThreeBlocks();
    seam->textAnswers.enqueue(QStringLiteral("../../evil"));
    QVERIFY(!e.window->saveCurrentProject());
    QVERIFY(!QFile::exists(dir.filePath("evil.hpn")));
    QVERIFY(!QFile::exists(folder + "/evil.hpn"));
    QCOMPARE(seam->messages().last().icon, DialogSeam::Icon::Warning);
    QVERIFY(e.window->currentPlaylistFile().isEmpty());

    // "Show.HPN" keeps its suffix; the existing file is replaced only after Yes.
    const QByteArray before = readAll(folder + "/Show.hpn");
    // The timeline stays empty this time, so a save gives other bytes than the three blocks in the
    // file. That is how the check after Yes can tell that the file was really replaced.
    e.window->resetTimelineToEmpty();
    writeAll(folder + "/Show.HPN", before);
    seam->textAnswers.enqueue(QStringLiteral("Show.HPN"));
    seam->messageAnswers.enqueue(DialogSeam::No);
    QVERIFY(!e.window->saveCurrentProject());
    QCOMPARE(readAll(folder + "/Show.HPN"), before);
    seam->textAnswers.enqueue(QStringLiteral("Show.HPN"));
    seam->messageAnswers.enqueue(DialogSeam::Yes);
    QVERIFY(e.window->saveCurrentProject());
    QCOMPARE(e.window->currentPlaylistFile(), folder + "/Show.HPN");
    QVERIFY(readAll(folder + "/Show.HPN") != before);
    QVERIFY(!QFile::exists(folder + "/Show.HPN.hpn"));

    // Cancelled name dialog: false, nothing changes.
    e.window->resetTimelineToEmpty();
    // No text answer is queued, and the scripted dialog then behaves like one the user has
    // cancelled.
    QVERIFY(!e.window->saveCurrentProject());
    QVERIFY(e.window->currentPlaylistFile().isEmpty());
}

void TestPlaylistFiles::failedSaveIsReported()
{
    ScriptedDialogSeam *seam = new ScriptedDialogSeam;
    ilo::ScopedDialogSeam scoped{std::unique_ptr<DialogSeam>(seam)};
    Editor e(false);
    // This text stands for no open project, so saving asks with the file dialog instead of asking
    // for a name inside the project's folder.
    e.project = QStringLiteral("NaN");
    e.addThreeBlocks();
    QTemporaryDir dir;
    // The folder does not exist and the save does not create it, so writing fails after the dialog
    // has been answered. The failed path must become neither the current file nor the newest
    // recent entry.
    seam->fileAnswers.enqueue({dir.filePath("missing/folder/x.hpn")});
    QVERIFY(!e.window->saveCurrentProject());
    QCOMPARE(seam->records.first().kind, ScriptedDialogSeam::Record::Kind::SaveFile);
    QCOMPARE(seam->records.first().file.caption, QStringLiteral("Save Playlist As"));
    QCOMPARE(seam->messages().last().title, QStringLiteral("Save Error"));
    QVERIFY(e.window->currentPlaylistFile().isEmpty());
    QVERIFY(recentEntries().isEmpty()
            || recentEntries().at(0).toObject().value("path").toString()
                   != dir.filePath("missing/folder/x.hpn"));
}

void TestPlaylistFiles::savedPlaylistGetsItsSuffix_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("written"); // empty: nothing is written
    // Marks the rows in which no question is expected; the test then queues no answer.
    const int none = int(DialogSeam::NoButton);
    QTest::newRow("Save As, a bare name") << "btn_SaveAs" << "late" << false << none << "late.hpn";
    QTest::newRow("Save As, the suffix typed") << "btn_SaveAs" << "late.HPN" << false << none
                                               << "late.HPN";
    QTest::newRow("Save without a project, a bare name")
        << "btn_Save" << "late" << false << none << "late.hpn";
    QTest::newRow("Save As, a bare name whose playlist exists, replaced")
        << "btn_SaveAs" << "late" << true << int(DialogSeam::Yes) << "late.hpn";
    QTest::newRow("Save As, a bare name whose playlist exists, kept")
        << "btn_SaveAs" << "late" << true << int(DialogSeam::No) << "";
}

// A name typed into the save dialog without ".hpn" (the dialog adds no suffix of its own) is
// saved as a playlist that the Open dialogs list; a playlist of the completed name is replaced
// only after the question.
void TestPlaylistFiles::savedPlaylistGetsItsSuffix()
{
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(bool, existing);
    QFETCH(int, answer);
    QFETCH(QString, written);
    ScriptedDialogSeam *seam = new ScriptedDialogSeam;
    ilo::ScopedDialogSeam scoped{std::unique_ptr<DialogSeam>(seam)};
    Editor e(false);
    e.project = QStringLiteral("NaN");
    e.addThreeBlocks();
    QTemporaryDir dir;
    const QString completed = dir.filePath(QStringLiteral("late.hpn"));
    // The two bytes serve as a marker: if they are still there afterwards, the existing file was
    // not replaced.
    if (existing)
        writeAll(completed, QByteArrayLiteral("{}"));
    seam->fileAnswers.enqueue({dir.filePath(typed)});
    if (answer != int(DialogSeam::NoButton))
        seam->messageAnswers.enqueue(DialogSeam::Button(answer));
    QTest::mouseClick(e.window->findChild<QPushButton *>(button), Qt::LeftButton);

    QCOMPARE(seam->records.first().file.caption, QStringLiteral("Save Playlist As"));
    if (written.isEmpty()) {
        QCOMPARE(readAll(completed), QByteArrayLiteral("{}"));
        QVERIFY(e.window->currentPlaylistFile().isEmpty());
    } else {
        QCOMPARE(e.window->currentPlaylistFile(), dir.filePath(written));
        QVERIFY(readAll(dir.filePath(written)).contains("\"blocks\""));
    }
    // No file the Open dialogs would not list.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("late"))));
    // Hidden files are counted too, so a leftover temporary file would fail the test. One file is
    // right in each row: the saved playlist, or the existing one that was kept.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestPlaylistFiles::newAndOpenAskBeforeDroppingBlocks()
{
    ScriptedDialogSeam *seam = new ScriptedDialogSeam;
    ilo::ScopedDialogSeam scoped{std::unique_ptr<DialogSeam>(seam)};
    Editor e(false);
    // Blocks as the file holds them: dropping them loses nothing, so nothing is asked.
    e.addThreeBlocks();
    QVERIFY(e.window->confirmAndResetForNewProject(QString()));
    QVERIFY(e.window->settings().blocks.isEmpty());
    QVERIFY(seam->records.isEmpty());
    // A block moved since: New, Open and a new project ask first.
    e.addThreeBlocks();
    moveFirstBlock(e);
    seam->messageAnswers.enqueue(DialogSeam::Cancel);
    e.window->on_btn_New_clicked();
    QCOMPARE(seam->messages().last().title, QStringLiteral("New Playlist"));
    QCOMPARE(e.window->settings().blocks.size(), 3);
    seam->messageAnswers.enqueue(DialogSeam::Cancel);
    // The path does not exist, which shows that Cancel ends the operation before the file is
    // touched: the last message is still the question and not a load error.
    e.window->openProjectFile(QStringLiteral("/nonexistent.hpn"));
    QCOMPARE(seam->messages().last().title, QStringLiteral("Open Playlist"));
    QCOMPARE(e.window->settings().blocks.size(), 3);
    // No: the reset has one layer and the zoom at 100.
    seam->messageAnswers.enqueue(DialogSeam::No);
    // No drops the blocks without saving them, whereas Cancel above kept all three.
    e.window->on_btn_New_clicked();
    QVERIFY(e.window->settings().blocks.isEmpty());
    // An empty timeline: New and the new-project confirmation ask nothing.
    const int asked = int(seam->records.size());
    e.window->on_btn_New_clicked();
    QVERIFY(e.window->confirmAndResetForNewProject(QString()));
    QCOMPARE(int(seam->records.size()), asked);
    e.addThreeBlocks();
    moveFirstBlock(e);
    // Cancel gives false and keeps the blocks, so the caller must not go on with the new project;
    // Discard below gives true and leaves the timeline empty.
    seam->messageAnswers.enqueue(DialogSeam::Cancel);
    QVERIFY(!e.window->confirmAndResetForNewProject(QString()));
    QCOMPARE(seam->messages().last().title, QStringLiteral("New Project"));
    QCOMPARE(e.window->settings().blocks.size(), 3);
    seam->messageAnswers.enqueue(DialogSeam::Discard);
    QVERIFY(e.window->confirmAndResetForNewProject(QStringLiteral("New Patch Project")));
    QVERIFY(e.window->settings().blocks.isEmpty());
}

void TestPlaylistFiles::recentListHasOneEntryPerPath()
{
    Editor e(false);
    QTemporaryDir dir;
    const QString a = dir.filePath("a.hpn");
    const QString b = dir.filePath("b.list.hpn");
    e.window->updateRecentProjects(a);
    e.window->updateRecentProjects(b);
    // The third call moves a back to the front instead of adding it again. The order becomes a, b,
    // and the checks count these two paths rather than all entries, because other tests may have
    // added their own to the same file.
    e.window->updateRecentProjects(a);
    const QJsonArray entries = recentEntries();
    QStringList paths;
    for (const QJsonValue &v : entries)
        paths << v.toObject().value("path").toString();
    QCOMPARE(paths.count(a), 1);
    QCOMPARE(paths.first(), a); // newest first
    QCOMPARE(paths.count(b), 1);
    // The shown name ends at the first dot: "b.list.hpn" is listed as "b", not as "b.list".
    QCOMPARE(entries.at(paths.indexOf(b)).toObject().value("name").toString(),
             QStringLiteral("b"));
    QVERIFY(QDateTime::fromString(entries.at(0).toObject().value("lastModified").toString(),
                                  Qt::ISODate)
                .isValid());
}

// A file already at the limit loses its oldest entry when a new playlist is saved.
void TestPlaylistFiles::recentListKeepsTheNewestUpToTheLimit()
{
    Editor e(false);
    QTemporaryDir dir;
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                         + QStringLiteral("/IloV2/recentHPNProj.json");
    QDir().mkpath(QFileInfo(path).path());
    QJsonArray entries;
    const QDateTime newest(QDate(2025, 6, 1), QTime(12, 0));
    // Fills the list exactly to the limit, newest first: entry i is i seconds older than entry 0
    // and has its number as its name, so the last entry tells how many were cut off.
    for (int i = 0; i < PlaylistWindow::kRecentPlaylistsLimit; ++i)
        entries.append(QJsonObject{{"lastModified", newest.addSecs(-i).toString(Qt::ISODate)},
                                   {"name", QString::number(i)},
                                   {"path", dir.filePath(QStringLiteral("%1.hpn").arg(i))}});
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(entries).toJson());
    file.close();
    const QString added = dir.filePath("added.hpn");
    // The added playlist makes 1001 entries, one above the limit of 1000. The warning has to
    // appear, or Qt Test fails the test.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("keeping the newest 1000 of 1001"));
    e.window->updateRecentProjects(added);
    const QJsonArray stored = recentEntries();
    QCOMPARE(stored.size(), PlaylistWindow::kRecentPlaylistsLimit);
    QCOMPARE(stored.first().toObject().value("path").toString(), added);
    // The new entry takes the first place and 0 to 998 fill the other 999, so the oldest, 999, is
    // the one that is gone.
    QCOMPARE(stored.last().toObject().value("name").toString(), QStringLiteral("998"));
}

int main(int argc, char *argv[])
{
    // HOME has to be set before anything asks for the documents folder, so that the recent list is
    // not written to the real one. Declared first, the temporary folder outlives the application
    // and the tests.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QDir().mkpath(home.filePath(QStringLiteral("Documents")));
    QApplication app(argc, argv);
    TestPlaylistFiles test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_playlistfiles.moc"

// The group filter's first entry speaks the user's language, while the editor, the monitor and
// the playlist file go on calling it "All Groups": choosing it shows every group, a saved playlist
// names it as before, and opening such a file chooses it again.
void TestPlaylistFiles::groupFilterIsTranslatedButKeepsItsName()
{
    AllGroupsInGerman german;
    // Installed before the Editor is built, because the window fills the group box in its
    // constructor. The guard is declared before the Editor too, so the translator is removed after
    // the window is gone and before the translator itself is destroyed, even when a check returns
    // early.
    QCoreApplication::installTranslator(&german);
    auto removeTranslator = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
    Editor e(true);
    e.window->resize(1126, 798);
    e.window->Show();
    QVERIFY(QTest::qWaitForWindowExposed(e.window.get()));
    e.addThreeBlocks();
    auto *combo = e.window->findChild<QComboBox *>("cbox_Groups");
    QCOMPARE(combo->itemText(0), QStringLiteral("Alle Gruppen"));
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(e.window->shownGroupName(), QStringLiteral("All Groups"));

    // Going to Back first makes the next step a real change: setCurrentIndex() sends no signal
    // when the index stays the same, and the filter would then not be set by the choice under
    // test.
    combo->setCurrentIndex(combo->findText(QStringLiteral("Back")));
    QCOMPARE(e.window->monitorItem()->filterGroup(), QStringLiteral("Back"));
    combo->setCurrentIndex(0);
    QCOMPARE(e.window->monitorItem()->filterGroup(), QStringLiteral("All Groups"));

    QTemporaryDir dir;
    const QString path = dir.filePath("show.hpn");
    QVERIFY(e.window->saveHpnPlaylist(path));
    const QJsonObject saved = QJsonDocument::fromJson(readAll(path)).object();
    QCOMPARE(saved.value(QStringLiteral("selectedGroupName")).toString(),
             QStringLiteral("All Groups"));

    // Moved away from the first entry again, so index 0 after the load can come only from the name
    // stored in the file, matched although the box shows the German text.
    combo->setCurrentIndex(combo->findText(QStringLiteral("Back")));
    QVERIFY(e.window->loadHpnPlaylist(path));
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(e.window->monitorItem()->filterGroup(), QStringLiteral("All Groups"));
}
