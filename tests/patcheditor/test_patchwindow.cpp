// The patch editor window without gestures: a new window, loading documents and files into tree,
// canvas, layer list and LED list, the round trip of the document, the device choice, and the
// undo history's restore mode.

#include "editordocs.h"

#include "patcheditor/groupstreewidget.h"
#include "patcheditor/imageoverlayitem.h"
#include "patcheditor/layerslist.h"
#include "patcheditor/leditem.h"
#include "patcheditor/ledlistwidget.h"
#include "patcheditor/patchwindow.h"

#include "patch/patchfile.h"
#include "platform/scripteddialogseam.h"

#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <functional>

using namespace editortest;

namespace {

// The directory comes from ILO_SOURCE_DIR at compile time. It must be a string literal, since it
// is joined with the literal next to it.
QString corpus(const QString &name)
{
    return QStringLiteral(ILO_SOURCE_DIR "/tests/patch/corpus/current/") + name;
}

QStringList listTexts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

// QJsonObject keeps its keys sorted and the compact form adds no white space, so equal objects
// give equal bytes. The checks below use this to compare whole documents at once.
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

// Slots that need a window build a Core first and hand its address to PatchWindow, so the window
// is destroyed before the model it works on. Widgets are found by object name; renaming one in the
// editor makes findChild return null here. Most checks compare the model, the widgets and the JSON
// from buildPatchJson, so the three have to stay in step.
class TestPatchWindow : public QObject
{
    Q_OBJECT

private slots:
    void newWindow();
    void titleFollowsNameDeviceAndPath_data();
    void titleFollowsNameDeviceAndPath();
    void corpusFillsEveryPanel_data();
    void corpusFillsEveryPanel();
    void badCanvasEntriesAreSkipped();
    void ledListListsKineticRowsFirst();
    void fixtureTreeText_data();
    void fixtureTreeText();
    void deviceChoice_data();
    void deviceChoice();
    void restoreKeepsTheImageRegistry();
    void undoStepsRestoreEveryRecordedState();
    void loadingHoldsOffOtherLoadsAndUndo();
    void savedFileOpensAgain();
};

void TestPatchWindow::newWindow()
{
    Core core;
    PatchWindow window(&core);
    auto *tree = window.findChild<GroupsTreeWidget *>(QStringLiteral("groupsTree"));
    QVERIFY(tree);
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Group 1"));
    QCOMPARE(core.groups.size(), 1);
    QCOMPARE(core.groups.first().name, QStringLiteral("Group 1"));
    QCOMPARE(window.undoStack()->count(), 0);
    QVERIFY(!window.undoStack()->canUndo());
    QVERIFY(window.getLedItems().isEmpty());
    // The value the window reports as long as the patch has no file. After a patch has been opened
    // from disk, the same call gives its path.
    QCOMPARE(window.patchFilePathValue(), QStringLiteral("NaND"));
    window.updateWindowTitle();
    QCOMPARE(window.windowTitle(), QStringLiteral("Patch Editor \u2013 NewPatch (Art-Net)"));

    const auto [first, second] = window.getTargetIpCboxes();
    QVERIFY(first && second);
    QVERIFY(first != second);
    for (QComboBox *combo : {first, second}) {
        // Guards the look at row 2 below: item() returns null for a row that does not exist.
        QVERIFY(combo->count() >= 3);
        auto *model = qobject_cast<QStandardItemModel *>(combo->model());
        QVERIFY(model);
        // A row in the list that cannot be chosen. Both flags are checked, because an item can be
        // disabled and still be marked selectable.
        QVERIFY(!model->item(2)->isEnabled());
        QVERIFY(!model->item(2)->isSelectable());
        QVERIFY(model->item(0)->isEnabled());
    }

    // Commands that come with later changes are disabled, not silently inert.
    QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("btn_DistributeH"))->isEnabled()); // one item or none
    QVERIFY(window.findChild<QPushButton *>(QStringLiteral("btn_FlipX"))->isEnabled());
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("gBox_Tools"))->isEnabled());
    QVERIFY(window.findChild<QPushButton *>(QStringLiteral("btn_ZoomIn"))->isEnabled());
    QVERIFY(window.findChild<QPushButton *>(QStringLiteral("btn_FixLayersUp"))->isEnabled());
    QVERIFY(window.findChild<QPushButton *>(QStringLiteral("btn_AddImage"))->isEnabled());
    QVERIFY(window.findChild<QPushButton *>(QStringLiteral("btn_UpdateImage"))->isEnabled());
    QVERIFY(window.findChild<QPushButton *>(QStringLiteral("btn_AddGroup"))->isEnabled());

    auto *settings = window.findChild<QScrollArea *>(QStringLiteral("scrArea_CorvaneSettings"));
    QVERIFY(settings);
    // A new window has a group but no selected Corvane, so the settings are off and the tooltip
    // says how to turn them on.
    QVERIFY(!settings->isEnabled());
    QCOMPARE(settings->toolTip(), QStringLiteral("Select a corvane in the tree to edit its settings."));
}

void TestPatchWindow::titleFollowsNameDeviceAndPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("device");
    QTest::addColumn<QString>("title");
    // The name is trimmed, and if nothing is left the title falls back to "New Patch" with a
    // blank. That differs from "NewPatch", the project name a new Core starts with.
    QTest::newRow("blank name") << QStringLiteral("   ") << 0
                                << QStringLiteral("Patch Editor \u2013 New Patch (Art-Net)");
    QTest::newRow("named") << QStringLiteral(" Facade ") << 3
                           << QStringLiteral("Patch Editor \u2013 Facade (%1)")
                                  .arg(Core::deviceToString(3));
}

void TestPatchWindow::titleFollowsNameDeviceAndPath()
{
    QFETCH(QString, name);
    QFETCH(int, device);
    QFETCH(QString, title);
    Core core;
    // Name and device are set before the window is built, so the constructor has to pick them up;
    // the device box below must already show the right row.
    core.currentPatchProjectParams.projectName = name;
    core.currentPatchProjectParams.device = device;
    PatchWindow window(&core);
    window.updateWindowTitle();
    QCOMPARE(window.windowTitle(), title);
    auto *combo = window.findChild<QComboBox *>(QStringLiteral("cbox_Device"));
    // Rows of the box do not carry device numbers. kDeviceOrder turns a row into the device, so
    // code that reads currentIndex() must go through it.
    QCOMPARE(PatchWindow::kDeviceOrder[size_t(combo->currentIndex())], device);

    // Saving under a name adds the native absolute path.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.hpatch"));
    QVERIFY(window.savePatchAs(path));
    // updateWindowTitle is not called again here: savePatchAs has to refresh the title itself,
    // after it has taken over the path.
    QCOMPARE(window.windowTitle(), title + QStringLiteral("  -  ") + QDir::toNativeSeparators(path));
}

void TestPatchWindow::corpusFillsEveryPanel_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("built in code") << QStringLiteral("built_in_code.hpatch");
    QTest::newRow("minimal by hand") << QStringLiteral("minimal_by_hand.hpatch");
    QTest::newRow("lenient") << QStringLiteral("lenient_short_and_mistyped.hpatch");
}

void TestPatchWindow::corpusFillsEveryPanel()
{
    QFETCH(QString, file);
    Core core;
    PatchWindow window(&core);
    const ilo::PatchFileResult read = ilo::readPatchFile(corpus(file));
    QVERIFY2(read.ok(), qPrintable(read.error));
    QVERIFY(window.loadPatchDocument(read.document));

    auto *tree = window.findChild<GroupsTreeWidget *>(QStringLiteral("groupsTree"));
    auto *layers = window.findChild<LayersList *>(QStringLiteral("fixtureLayersList"));
    auto *leds = window.findChild<LedListWidget *>(QStringLiteral("ledList"));
    QVERIFY(!core.groups.isEmpty());
    QCOMPARE(tree->topLevelItemCount(), core.groups.size());
    for (int g = 0; g < core.groups.size(); ++g) {
        QCOMPARE(tree->topLevelItem(g)->text(0), core.groups.at(g).name);
        QCOMPARE(tree->topLevelItem(g)->childCount(), int(core.groups.at(g).corvanes.size()));
    }
    // The count comes from the file's own JSON and not from the window, so an entry dropped while
    // loading shows up in the comparison below.
    const int entries = read.document.value(QStringLiteral("sceneLayout"))
                            .toObject()
                            .value(QStringLiteral("ledItems"))
                            .toArray()
                            .size();
    QVERIFY(!window.getLedItems().isEmpty());
    QCOMPARE(window.getLedItems().size(), entries);
    QCOMPARE(layers->count(), window.getLedItems().size());
    for (int i = 0; i < layers->count(); ++i) {
        const PatchWindow::LedItemS &entry = window.getLedItems().at(i);
        // Compares pointers, not contents: the item must refer to the very fixture in core.groups
        // that its three indices name. A copy would look the same on the canvas but miss later
        // edits.
        QCOMPARE(entry.item->getTargetFixture(),
                 core.groups[entry.grpIndex].corvanes[size_t(entry.corvIndex)]
                     ->fixtures[size_t(entry.fixIndex)]
                     .get());
        // A layer row reads like the fixture's row in the tree.
        const Core::Fixture *fixture = entry.item->getTargetFixture();
        QCOMPARE(layers->item(i)->text(),
                 PatchWindow::formatFixtureTreeText(
                     fixture->fixtureName, int(fixture->leds.size() + fixture->kinetics.size())));
    }
    // Clicking the first group lists every LED and kinetic item of it.
    tree->setCurrentItem(tree->topLevelItem(0));
    // The click goes to the viewport, because that is where the rows are drawn and where
    // visualItemRect measures. The LED list is compared only after this click, not after the
    // change of the current item alone.
    const QRect row = tree->visualItemRect(tree->topLevelItem(0));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, row.center());
    int expected = 0;
    for (const auto &corvane : core.groups.first().corvanes) {
        for (const auto &fixture : corvane->fixtures)
            expected += fixture ? int(fixture->leds.size() + fixture->kinetics.size()) : 0;
    }
    // Without this, a file whose first group holds no elements would pass with zero rows against
    // zero.
    QVERIFY(expected > 0);
    QCOMPARE(leds->count(), expected);

    // What the editor writes, read back and written again, gives the same bytes.
    const QByteArray first = compact(window.buildPatchJson(true));
    // The file itself is not the reference, as one of them is short and mistyped and loading fills
    // it up. The editor's first output is, and from there loading and writing must change nothing.
    QVERIFY(window.loadPatchDocument(QJsonDocument::fromJson(first).object()));
    QCOMPARE(compact(window.buildPatchJson(true)), first);
}

void TestPatchWindow::badCanvasEntriesAreSkipped()
{
    Core core;
    PatchWindow window(&core);
    ilo::PatchDocument document = stageDocument(2);
    document.ledItems.append(itemAt(0, QPointF(0, 0)));
    ilo::PatchCanvasItem noGroup = itemAt(0, QPointF(10, 10));
    // Four entries go in: a good one, one with group -1, one with a fixture index past the end,
    // and another good one. A bad entry must cost only itself, so loading still succeeds and the
    // last one is placed.
    noGroup.grpIndex = -1;
    ilo::PatchCanvasItem pastTheEnd = itemAt(1, QPointF(20, 20));
    pastTheEnd.fixIndex = 1; // the Corvane holds one fixture
    document.ledItems << noGroup << pastTheEnd << itemAt(1, QPointF(200, 0));
    // ignoreMessage has to be set up before the load. It also makes the slot fail if the warning
    // never comes, so both texts, with group, Corvane and fixture index in that order, are checked
    // here.
    QTest::ignoreMessage(QtWarningMsg, "Skipping LedItem load due to invalid indices: -1 0 0");
    QTest::ignoreMessage(QtWarningMsg, "Skipping LedItem load due to invalid indices: 0 1 1");
    QVERIFY(window.loadPatchDocument(json(document)));
    QCOMPARE(window.getLedItems().size(), 2);
    // The last entry moves up to position 1 of the list but keeps its Corvane index of 1, so list
    // positions and document positions differ once something has been skipped.
    QCOMPARE(window.getLedItems().at(1).corvIndex, 1);
    QCOMPARE(window.getLedItems().at(1).item->pos(), QPointF(200, 0));
    auto *layers = window.findChild<LayersList *>(QStringLiteral("fixtureLayersList"));
    QCOMPARE(listTexts(layers),
             (QStringList{QStringLiteral("Bar 1 (3)"), QStringLiteral("Bar 2 (3)")}));
}

void TestPatchWindow::ledListListsKineticRowsFirst()
{
    Core core;
    PatchWindow window(&core);
    ilo::PatchDocument document = stageDocument(1);
    document.groups[0].corvanes[0]->universe = 7;
    document.groups[0].corvanes[0]->fixtures.push_back(ledBar(QStringLiteral("Mixed"), 2, 2));
    document.ledItems << itemAt(0, QPointF(0, 0));
    ilo::PatchCanvasItem mixed = itemAt(0, QPointF(300, 0));
    mixed.fixIndex = 1;
    document.ledItems << mixed;
    QVERIFY(window.loadPatchDocument(json(document)));

    auto *tree = window.findChild<GroupsTreeWidget *>(QStringLiteral("groupsTree"));
    auto *leds = window.findChild<LedListWidget *>(QStringLiteral("ledList"));
    // Rows inside a collapsed parent have no visible rectangle, so the clicks below would miss
    // them.
    tree->expandAll();
    QTreeWidgetItem *corvaneRow = tree->topLevelItem(0)->child(0);
    // The Corvane row counts LEDs only: 3 from the first bar and 2 from the mixed one. The fixture
    // row below counts LEDs and kinetics, 2 + 2 = 4, and the list shows 3 + 4 = 7 rows.
    QCOMPARE(corvaneRow->text(0), QStringLiteral("Out 1 (5) | P: 7"));
    QCOMPARE(corvaneRow->child(1)->text(0), QStringLiteral("Mixed (4)"));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      tree->visualItemRect(corvaneRow).center());
    const QStringList rows = listTexts(leds);
    QCOMPARE(rows.size(), 7);
    QVERIFY2(rows.at(0).startsWith(QStringLiteral("KIN 1: Cor:7 - Ch.Add:")), qPrintable(rows.at(0)));
    QVERIFY(rows.at(1).startsWith(QStringLiteral("KIN 2: Cor:7 - Ch.Add:")));
    // The number runs on over both kinds, so the first LED after two kinetic rows is LED 3. Its
    // address shows that it is the first LED of the first bar.
    QCOMPARE(rows.at(2), QStringLiteral("LED 3: Cor:7 - Ch.Add:0"));
    QCOMPARE(rows.at(3), QStringLiteral("LED 4: Cor:7 - Ch.Add:3"));

    // A fixture row lists only that fixture and highlights its canvas item.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      tree->visualItemRect(corvaneRow->child(1)).center());
    QCOMPARE(leds->count(), 4);
    QVERIFY(window.getLedItems().at(1).item->getSelectedItemState());
    QVERIFY(!window.getLedItems().at(0).item->getSelectedItemState());
    // Clicking an LED row marks that LED on its item.
    QTest::mouseClick(leds->viewport(), Qt::LeftButton, {},
                      leds->visualItemRect(leds->item(3)).center());
    // Row 3 of this fixture's list is leds[1], because the two kinetic rows come first and have to
    // be subtracted: 3 - 2 = 1. The result is a pointer into the fixture's own vector.
    QCOMPARE(window.getLedItems().at(1).item->getClickedLed(),
             &window.getLedItems().at(1).item->getTargetFixture()->leds[1]);
}

void TestPatchWindow::fixtureTreeText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("count") << "Bar (12)" << "Bar (5)";
    QTest::newRow("copy") << "Bar (copy 3)" << "Bar (5)";
    // A count at the end is taken off first and a copy mark after it, each once. Here both go; in
    // the next row the name ends in the copy mark, so only that goes and "(12)" stays as part of
    // the name.
    QTest::newRow("copy then count") << "Bar (copy) (12)" << "Bar (5)";
    QTest::newRow("count then copy") << "Bar (12) (copy)" << "Bar (12) (5)";
    QTest::newRow("upper case copy") << "Bar (COPY)" << "Bar (5)";
    // The bracket needs a blank before it to count as an added suffix, so a name such as "Bar(2)"
    // stays whole.
    QTest::newRow("no blank") << "Bar(2)" << "Bar(2) (5)";
}

void TestPatchWindow::fixtureTreeText()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QCOMPARE(PatchWindow::formatFixtureTreeText(name, 5), text);
}

void TestPatchWindow::deviceChoice_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("device");
    // The columns are the row in the box, the answer and the device expected afterwards. Row 7
    // stands for device 3 and row 3 for device 4; mixing up the two numberings would fail here.
    QTest::newRow("BALNO yes") << 7 << int(ilo::DialogSeam::Yes) << 3;
    QTest::newRow("IVRA yes") << 3 << int(ilo::DialogSeam::Yes) << 4;
    QTest::newRow("TOV8 no") << 2 << int(ilo::DialogSeam::No) << 0;
}

void TestPatchWindow::deviceChoice()
{
    QFETCH(int, row);
    QFETCH(int, answer);
    QFETCH(int, device);
    auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
    ilo::ScriptedDialogSeam *fake = seam.get();
    // The scope takes over the seam, and fake stays usable as long as the scope lives. It is
    // declared before the window, so dialogs of the window reach the script for its whole
    // lifetime.
    ilo::ScopedDialogSeam scope(std::move(seam));
    fake->messageAnswers << ilo::DialogSeam::Button(answer);

    Core core;
    PatchWindow window(&core);
    auto *combo = window.findChild<QComboBox *>(QStringLiteral("cbox_Device"));
    auto *save = window.findChild<QPushButton *>(QStringLiteral("btn_SaveDevice"));
    combo->setCurrentIndex(row);
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(core.currentPatchProjectParams.device, device);
    // After No, the box must go back to the row of device 0. Otherwise it would show a device the
    // patch does not use, and the second click below would ask again.
    QCOMPARE(PatchWindow::kDeviceOrder[size_t(combo->currentIndex())], device);
    QCOMPARE(fake->messages().size(), 1);
    QCOMPARE(fake->messages().first().title, QStringLiteral("Change Device"));
    QCOMPARE(window.undoStack()->count(), 0); // the device is no undo step

    // The same device again only says so.
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(fake->messages().last().text,
             QStringLiteral("The patch already uses %1.").arg(Core::deviceToString(device)));
}

void TestPatchWindow::restoreKeepsTheImageRegistry()
{
    Core core;
    PatchWindow window(&core);
    ilo::PatchDocument document = stageDocument(1);
    document.ledItems << itemAt(0, QPointF(0, 0));
    const QByteArray png = pngBytes(40, 30);
    document.overlayItems << overlay(7, QRectF(0, 0, 400, 300), QPointF(-500, 0), png);
    QVERIFY(window.loadPatchDocument(json(document)));
    QCOMPARE(window.getOverlayItems().size(), 1);
    QCOMPARE(window.getOverlayItems().first()->imageId(), quint64(7));
    // With true, the document carries the picture as Base64 of the PNG bytes it was loaded with.
    // These bytes are the reference after the undo.
    const QByteArray embedded = compact(window.buildPatchJson(true));
    QVERIFY(embedded.contains(png.toBase64()));

    auto *pattern = window.findChild<QPushButton *>(QStringLiteral("btn_HidePatternLines"));
    QTest::mouseClick(pattern, Qt::LeftButton);
    QCOMPARE(window.undoStack()->count(), 1);
    QCOMPARE(window.undoStack()->text(0), QStringLiteral("Toggle Pattern Lines"));
    QVERIFY(window.getLedItems().first().item->getHidePatternState());

    window.performUndo();
    QVERIFY(!window.getLedItems().first().item->getHidePatternState());
    QCOMPARE(window.getOverlayItems().size(), 1);
    // The item is fetched from the list again after the undo, and it must have both its id and its
    // 40 × 30 pixels. An entry that kept the id but lost the picture would fail here.
    ImageOverlayItem *restored = window.getOverlayItems().first();
    QCOMPARE(restored->imageId(), quint64(7));
    QCOMPARE(restored->getImage().size(), QSize(40, 30));
    // The restored item saves the very bytes it was loaded from.
    QCOMPARE(compact(window.buildPatchJson(true)), embedded);
    window.performRedo();
    QVERIFY(window.getLedItems().first().item->getHidePatternState());
    // Redo moves forward within the history and adds nothing to it: the index is back at 1, with
    // the one step still on the stack.
    QCOMPARE(window.undoStack()->index(), 1);
}

// The history records the text written straight from the model; it must be the very bytes of
// the JSON tree the editor saves, and every step back and forth must give its state again.
void TestPatchWindow::undoStepsRestoreEveryRecordedState()
{
    Core core;
    PatchWindow window(&core);
    const ilo::PatchFileResult read = ilo::readPatchFile(corpus(QStringLiteral("built_in_code.hpatch")));
    QVERIFY2(read.ok(), qPrintable(read.error));
    QVERIFY(window.loadPatchDocument(read.document));
    // The edits below address items 0 and 1 directly, so a smaller corpus file would not do.
    QVERIFY(window.getLedItems().size() >= 2);

    // A failed QCOMPARE returns from this lambda only, not from the slot around it. That is why
    // the loops ask currentTestFailed() after each call and stop there.
    const auto sameBytesBothWays = [&window] {
        QCOMPARE(window.buildPatchCompactText(false), compact(window.buildPatchJson(false)));
        QCOMPARE(window.buildPatchCompactText(true), compact(window.buildPatchJson(true)));
        QCOMPARE(window.currentPatchSnapshot(),
                 ilo::encodePatchSnapshot(window.buildPatchJson(false)));
    };
    QList<QByteArray> states{compact(window.buildPatchJson(false))};
    sameBytesBothWays();

    // Each edit must add exactly one undo step. Four change the model and then call commitUndoStep
    // themselves; the button click records its own step, and a second commit there would upset the
    // count.
    const QList<std::function<void()>> edits{
        [&] {
            window.getLedItems().at(0).item->moveByStep(10.0, -2.5);
            window.commitUndoStep(QStringLiteral("Move Items"));
        },
        [&] {
            window.getLedItems().at(1).item->setRotationAngle(33.25);
            window.commitUndoStep(QStringLiteral("Rotate Fixture"));
        },
        [&] {
            QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("btn_HidePatternLines")),
                              Qt::LeftButton);
        },
        [&] {
            // Quotes, a tab and characters beyond ASCII here, and a backslash in the next name,
            // make the directly written text prove that it escapes strings just as QJsonDocument
            // does.
            core.groups[0].corvanes[0]->fixtures[0]->fixtureName =
                QStringLiteral("Bar \"A\" \u00e9\t\u20ac");
            core.groups[0].corvanes[0]->name = QStringLiteral("Out \\ 1");
            window.commitUndoStep(QStringLiteral("Rename"));
        },
        [&] {
            window.getLedItems().at(0).item->setLocked(true);
            window.commitUndoStep(QStringLiteral("Lock"));
        },
    };
    for (const auto &edit : edits) {
        edit();
        states << compact(window.buildPatchJson(false));
        // An edit that changed nothing would let the undo and redo checks pass without restoring
        // anything.
        QVERIFY(states.last() != states.at(states.size() - 2));
        // states also holds the state before the first edit, so it is one longer than the stack:
        // five edits leave six states and five steps.
        QCOMPARE(window.undoStack()->count(), states.size() - 1);
        sameBytesBothWays();
        if (QTest::currentTestFailed())
            return;
    }
    // The last state is the current one, so the first undo must give the one before it: with six
    // states, i runs from 4 to 0. The index is signed, or i >= 0 would never end the loop.
    for (qsizetype i = states.size() - 2; i >= 0; --i) {
        window.performUndo();
        QCOMPARE(compact(window.buildPatchJson(false)), states.at(i));
        sameBytesBothWays();
        if (QTest::currentTestFailed())
            return;
    }
    for (qsizetype i = 1; i < states.size(); ++i) {
        window.performRedo();
        QCOMPARE(compact(window.buildPatchJson(false)), states.at(i));
        sameBytesBothWays();
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(window.undoStack()->index(), states.size() - 1);
}

void TestPatchWindow::loadingHoldsOffOtherLoadsAndUndo()
{
    Core core;
    PatchWindow window(&core);
    ilo::PatchDocument document = stageDocument(3);
    for (int i = 0; i < 3; ++i)
        document.ledItems << itemAt(i, QPointF(150 * i, 0));
    const QJsonObject object = json(document);
    int callsDuringLoad = 0;
    int refusedLoads = 0;
    window.refresh3DPreview = [&] {
        // The hook may also be called when no load is running. Without this return, the load below
        // would then really replace the patch.
        if (!window.isLoading())
            return;
        ++callsDuringLoad;
        // The inner document has one Corvane and the outer one three, so a nested load that got
        // through would show in the counts at the end. It has to return false, not wait or queue.
        if (!window.loadPatchDocument(json(stageDocument(1))))
            ++refusedLoads;
        window.performUndo();
    };
    QVERIFY(window.loadPatchDocument(object));
    // Makes sure the hook really ran during the load; with zero calls, the comparison of the two
    // counters would prove nothing.
    QVERIFY(callsDuringLoad > 0);
    QCOMPARE(refusedLoads, callsDuringLoad);
    QVERIFY(!window.isLoading());
    QCOMPARE(core.groups.first().corvanes.size(), size_t(3));
    QCOMPARE(window.getLedItems().size(), 3);
}

void TestPatchWindow::savedFileOpensAgain()
{
    auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
    ilo::ScriptedDialogSeam *fake = seam.get();
    ilo::ScopedDialogSeam scope(std::move(seam));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stage.hpatch"));

    Core core;
    PatchWindow window(&core);
    ilo::PatchDocument document = stageDocument(2);
    document.ledItems << itemAt(0, QPointF(0, 0)) << itemAt(1, QPointF(0, 100));
    document.overlayItems << overlay(3, QRectF(0, 0, 200, 100), QPointF(0, 300), pngBytes(20, 10));
    QVERIFY(window.loadPatchDocument(json(document)));
    QVERIFY(window.savePatchAs(path));
    // Taken after saving, so it is the state the file was written from, with the overlay picture
    // embedded.
    const QByteArray saved = compact(window.buildPatchJson(true));

    // A second model and window share nothing with the first, so what they show can only have come
    // from the file.
    Core other;
    PatchWindow second(&other);
    // A spy records only signals sent after it was created, so it has to exist before the file is
    // opened.
    QSignalSpy created(&second, &PatchWindow::CreatePatch);
    // The answer must be queued before openPatchProject runs, because the scripted dialog replies
    // from this list.
    fake->fileAnswers << QStringList{path};
    second.openPatchProject();
    QCOMPARE(fake->records.first().file.caption, QStringLiteral("Open Patch File"));
    QCOMPARE(fake->records.first().file.filter, QStringLiteral("HPatch Files (*.hpatch)"));
    QCOMPARE(created.size(), 1);
    // The first argument of the first emission: a list with the one group name of the opened
    // patch.
    QCOMPARE(created.first().first().value<QList<QString>>(), (QList<QString>{"Stage"}));
    QCOMPARE(compact(second.buildPatchJson(true)), saved);
    QCOMPARE(second.patchFilePathValue(), path);
    QCOMPARE(second.undoStack()->count(), 0);
}

QTEST_MAIN(TestPatchWindow)
#include "test_patchwindow.moc"
