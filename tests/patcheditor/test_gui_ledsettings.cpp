// The LED settings panel inside the patch editor: Update in place, a move into a full Corvane
// with "Corvane Full" answered No (nothing written) and Yes (Auto Spill at the next free address
// with the target's IP, clear of other groups' universes on a node that IP reaches, a broadcast
// reaching every node, the LED from address 0), a
// plain Art-Net Corvane full at one universe, the spilled fixture on the canvas, the heading and
// address following the LED, the clicked place checked against the patch, an empty target list,
// and a refused render pause.

#include "editordocs.h"

#include "patcheditor/groupstreewidget.h"
#include "patcheditor/leditem.h"
#include "patcheditor/ledsettingswindow.h"
#include "patcheditor/patchwindow.h"

#include "platform/scripteddialogseam.h"

#include "../common/editorfixture.h"
#include "../common/markingtranslator.h"
#include "../common/namedchild.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGraphicsView>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

using namespace editortest;
using testutil::namedChild;

namespace {

// Corvane 0 "Full" at 0/0/15 (three RGB LEDs, its fixture allows 9 channels), Corvane 1 at
// 0/0/3 with two RGB LEDs at addresses 0 and 3.
ilo::PatchDocument twoCorvanes()
{
    ilo::PatchDocument document = stageDocument(2, 3);
    ilo::Corvane &full = *document.groups[0].corvanes[0];
    full.name = QStringLiteral("Full");
    full.universe = 15;
    full.PortNo = 15;
    full.targetIP = {10, 99, 0, 7};
    full.fixtures[0]->maxChannelCount = 9;
    ilo::Corvane &other = *document.groups[0].corvanes[1];
    other.universe = 3;
    other.PortNo = 3;
    other.fixtures[0] = ledBar(QStringLiteral("Small"), 2);
    document.ledItems << itemAt(0, QPointF(0, 0)) << itemAt(1, QPointF(0, 100));
    return document;
}

} // namespace

class TestGuiLedSettings : public QObject, private testutil::EditorFixture<PatchWindow>
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(openEditor());
        QVERIFY(m_window->loadPatchDocument(json(twoCorvanes())));
        m_panel = m_window->ledSettings();
        QVERIFY(m_panel->isVisible());
    }

    void cleanup()
    {
        closeEditor();
    }

    void updateInPlace()
    {
        QSignalSpy changed(m_panel, &LedSettingsWindow::ledParamsChanged);
        m_panel->setClickedLedIndexes(0, 0, 1, 1);
        QCOMPARE(namedChild<QSpinBox>(*m_panel, "sbox_CurrentAdd")->value(), 3);
        const ilo::LED loaded = small().leds[1];
        save();
        QCOMPARE(changed.count(), 1);
        QVERIFY(changed.first().at(1).value<LedPlace>().isNone());
        QCOMPARE(small().leds.size(), size_t(2));
        QCOMPARE(small().leds[1].address, loaded.address);
        QCOMPARE(small().leds[1].position, loaded.position);
        QCOMPARE(small().leds[1].channels, loaded.channels);
        const int steps = m_window->undoStack()->count();

        namedChild<QSpinBox>(*m_panel, "sbox_CurrentAdd")->setValue(20);
        namedChild<QComboBox>(*m_panel, "cbox_LedCh")->setCurrentIndex(1); // two channels
        save();
        const ilo::LED &led = small().leds[1];
        QCOMPARE(int(led.address), 20);
        QCOMPARE(led.channels, (std::array<int, 6>{1, 2, 0, 0, 0, 0}));
        QCOMPARE(int(small().leds[0].address), 0);
        QCOMPARE(m_window->undoStack()->count(), steps + 1);
        QCOMPARE(m_window->undoStack()->text(steps), QStringLiteral("Edit LED"));
    }

    void corvaneFullNoChangesNothing()
    {
        const QByteArray before = m_window->currentPatchSnapshot();
        QSignalSpy changed(m_panel, &LedSettingsWindow::ledParamsChanged);
        m_panel->setClickedLedIndexes(0, 0, 1, 0);
        namedChild<QSpinBox>(*m_panel, "sbox_CurrentAdd")->setValue(40);
        namedChild<QSpinBox>(*m_panel, "sbox_LedPosX")->setValue(7);
        namedChild<QComboBox>(*m_panel, "cbox_CurrCorvane")->setCurrentIndex(0);
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::No);
        save();
        QCOMPARE(m_seam->messages().size(), 1);
        QCOMPARE(m_seam->messages().first().title, QStringLiteral("Corvane Full"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(m_window->currentPatchSnapshot(), before);
        QCOMPARE(int(small().leds[0].address), 0);
        QCOMPARE(m_window->undoStack()->count(), 0);
    }

    void autoSpillTakesTheNextFreeAddressAndTheTargetIp()
    {
        QSignalSpy changed(m_panel, &LedSettingsWindow::ledParamsChanged);
        m_panel->setClickedLedIndexes(0, 0, 1, 0);
        namedChild<QComboBox>(*m_panel, "cbox_CurrCorvane")->setCurrentIndex(0);
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        save();
        const Core::Group &group = m_core->groups[0];
        QCOMPARE(int(group.corvanes.size()), 3);
        const Core::Corvane &spill = *group.corvanes[2];
        QCOMPARE(std::make_tuple(int(spill.Net), int(spill.subNet), int(spill.universe)),
                 std::make_tuple(0, 1, 0));
        QCOMPARE(spill.PortNo, 16);
        QCOMPARE(spill.targetIP, (QList<int>{10, 99, 0, 7}));
        // Named after the Corvane it spilled from, as an overflow Corvane is.
        QCOMPARE(spill.name, QStringLiteral("Full - overflow"));
        QVERIFY(m_window->groupsTreeWidget()->itemAt(0, 2)->text(0).startsWith(
            QStringLiteral("Full - overflow ")));
        QCOMPARE(spill.fixtures[0]->fixtureName, QStringLiteral("Bar 1 (Auto Spill)"));
        QCOMPARE(spill.fixtures[0]->leds.size(), size_t(1));
        QCOMPARE(small().leds.size(), size_t(1));
        QCOMPARE(int(small().leds[0].address), 3);
        QCOMPARE(m_window->groupsTreeWidget()->itemAt(0, 2, 0)->text(0).startsWith(QStringLiteral("Bar 1 (Auto Spill)")), true);
        QCOMPARE(changed.count(), 1);
        const LedPlace to = changed.first().at(1).value<LedPlace>();
        QCOMPARE(to, (LedPlace{0, 0, 2, 0}));
        QCOMPARE(m_window->undoStack()->count(), 1);
        QCOMPARE(m_window->undoStack()->text(0), QStringLiteral("Edit LED"));
    }

    // The fixture Auto Spill makes is on the canvas and in the layer list like any fixture the
    // editor makes: the user sees its LED in the view, selects it from its layer row and deletes
    // it with the Delete key. Undo and redo, and a save and reopen, keep it there.
    void spilledFixtureIsOnTheCanvas()
    {
        m_panel->setClickedLedIndexes(0, 0, 1, 0);
        namedChild<QComboBox>(*m_panel, "cbox_CurrCorvane")->setCurrentIndex(0);
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        save();
        QCOMPARE(int(m_core->groups[0].corvanes.size()), 3);
        const Core::Fixture *spilled = m_core->groups[0].corvanes[2]->fixtures[0].get();
        LedItem *item = canvasItemOf(0, 2, 0);
        QVERIFY(item);
        QCOMPARE(item->getTargetFixture(), spilled);
        QVERIFY(item->isVisible());
        auto *view = namedChild<QGraphicsView>(*m_window, "graphicsView");
        QCOMPARE(item->scene(), view->scene());
        QVERIFY(view->viewport()->rect().intersects(
            view->mapFromScene(item->sceneBoundingRect()).boundingRect()));
        QCOMPARE(item->getVisibleItems().size(), 1);
        auto *layers = namedChild<QListWidget>(*m_window, "fixtureLayersList");
        QCOMPARE(layers->count(), 3);
        QListWidgetItem *row = layerRowOf(0, 2, 0);
        QVERIFY(row);
        QCOMPARE(row->text(), QStringLiteral("Bar 1 (Auto Spill) (1)"));
        QCOMPARE(m_window->undoStack()->count(), 1);

        // Undo takes it away with its Corvane, redo brings it back.
        m_window->performUndo();
        QCOMPARE(int(m_core->groups[0].corvanes.size()), 2);
        QVERIFY(!canvasItemOf(0, 2, 0));
        QCOMPARE(layers->count(), 2);
        m_window->performRedo();
        QVERIFY(canvasItemOf(0, 2, 0));
        QCOMPARE(layers->count(), 3);

        // Saved and opened again, it is still on the canvas.
        QTemporaryDir dir;
        const QString file = QDir(dir.path()).filePath(QStringLiteral("spill.hpatch"));
        QVERIFY(m_window->savePatchAs(file));
        QVERIFY(m_window->loadPatchDocument(json(twoCorvanes())));
        QVERIFY(m_window->openPatchFile(file));
        QCOMPARE(int(m_core->groups[0].corvanes.size()), 3);
        QVERIFY(canvasItemOf(0, 2, 0));

        // Its layer row selects it; Delete removes it.
        row = layerRowOf(0, 2, 0);
        QVERIFY(row);
        layers->scrollToItem(row);
        QTest::mouseClick(layers->viewport(), Qt::LeftButton, Qt::NoModifier,
                          layers->visualItemRect(row).center());
        QVERIFY(canvasItemOf(0, 2, 0)->isSelected());
        QTest::keyClick(m_window.get(), Qt::Key_Delete);
        QTRY_VERIFY(m_core->groups[0].corvanes[2]->fixtures.empty());
        QVERIFY(!canvasItemOf(0, 2, 0));
    }

    // The heading names the LED's group, fixture and Corvane inside its box, whatever the
    // names: two lines at most, a long name shortened in its middle, the whole heading in its
    // tool tip (Japanese names cut the heading off at the box's right edge).
    void headingFitsItsBox_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("corvane");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("shown"); // "whole", "shortened" or "fits"
        QTest::newRow("short") << "Group 1" << "Full" << "Bar 1" << "whole";
        QTest::newRow("default names") << "Group 1" << "New Corvane" << "New Fixture" << "fits";
        QTest::newRow("japanese") << QString::fromUtf8("グループ 1") << QString::fromUtf8("新規 Corvane")
                                  << QString::fromUtf8("新規灯体") << "fits";
        QTest::newRow("long") << "Facade north wing, upper balcony"
                              << "Universe feeding the balcony rail west"
                              << "Balcony rail pixel tube, segment 12 of 40" << "shortened";
    }
    void headingFitsItsBox()
    {
        QFETCH(QString, group);
        QFETCH(QString, corvane);
        QFETCH(QString, fixture);
        QFETCH(QString, shown);
        ilo::PatchDocument document = twoCorvanes();
        document.groups[0].name = group;
        document.groups[0].corvanes[0]->name = corvane;
        document.groups[0].corvanes[0]->fixtures[0]->fixtureName = fixture;
        QVERIFY(m_window->loadPatchDocument(json(document)));
        clickLed(0, 0, 0, 0);
        auto *heading = namedChild<QLabel>(*m_panel, "lbl_LedID");
        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        const QString full = QStringLiteral("Gr: %1, Fx: %2, Cor: %3")
                                 .arg(tree->itemAt(0)->text(0), tree->itemAt(0, 0, 0)->text(0),
                                      tree->itemAt(0, 0)->text(0));
        QVERIFY(full.contains(fixture));
        QCOMPARE(heading->toolTip(), full);
        const QFontMetrics metrics(heading->font());
        const QRect needed = metrics.boundingRect(QRect(0, 0, heading->width(), 10000),
                                                  Qt::TextWordWrap, heading->text());
        QVERIFY2(needed.width() <= heading->width() && needed.height() <= heading->height(),
                 qPrintable(QStringLiteral("\"%1\" needs %2 x %3 in %4 x %5")
                                .arg(heading->text()).arg(needed.width()).arg(needed.height())
                                .arg(heading->width()).arg(heading->height())));
        QVERIFY(heading->geometry().bottom() < heading->parentWidget()->height());
        if (shown == QLatin1String("whole"))
            QCOMPARE(heading->text(), full);
        else if (shown == QLatin1String("shortened"))
            QVERIFY(heading->text().contains(QChar(0x2026)));

        // The Corvane renamed in its panel: the heading reads the new name, and its tool tip
        // still holds the whole heading.
        tree->expandAll();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree->visualItemRect(tree->itemAt(0, 0)).center());
        auto *name = namedChild<QLineEdit>(*m_window, "txt_CorvaneName");
        name->end(false);
        QTest::keyClicks(name, QStringLiteral(" B"));
        const QString renamed = QStringLiteral("Gr: %1, Fx: %2, Cor: %3")
                                    .arg(tree->itemAt(0)->text(0), tree->itemAt(0, 0, 0)->text(0),
                                         tree->itemAt(0, 0)->text(0));
        QVERIFY(renamed.contains(corvane + QStringLiteral(" B")));
        QCOMPARE(heading->toolTip(), renamed);
        if (shown == QLatin1String("whole"))
            QCOMPARE(heading->text(), renamed);
    }

    // The panel's heading and "Current Address:" read as the patch does. An LED moved into
    // another fixture is shown there, so a second Update edits that LED and not the one that
    // took its old place; a renamed Corvane shows in the heading at once; undo shows the values
    // it restores, and an undo that takes the LED away leaves no LED, as does opening a patch.
    void panelFollowsItsLed()
    {
        auto *heading = namedChild<QLabel>(*m_panel, "lbl_LedID");
        auto *address = namedChild<QSpinBox>(*m_panel, "sbox_CurrentAdd");
        auto *update = namedChild<QPushButton>(*m_panel, "btn_Save");
        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        const auto headingOf = [tree](int c, int f) {
            return QStringLiteral("Gr: %1, Fx: %2, Cor: %3")
                .arg(tree->itemAt(0)->text(0), tree->itemAt(0, c, f)->text(0),
                     tree->itemAt(0, c)->text(0));
        };
        clickLed(0, 0, 0, 0); // Bar 1's first LED
        QCOMPARE(heading->text(), headingOf(0, 0));
        const ilo::LED nextInBar = bar().leds[1];

        // Moved into "Small" at address 6.
        namedChild<QComboBox>(*m_panel, "cbox_CurrCorvane")->setCurrentIndex(1);
        address->setValue(6);
        save();
        QCOMPARE(small().leds.size(), size_t(3));
        QCOMPARE(int(small().leds[2].address), 6);
        QCOMPARE(bar().leds.size(), size_t(2));
        QCOMPARE(heading->text(), headingOf(1, 0));
        QVERIFY(heading->text().contains(QStringLiteral("Small (3)")));
        QCOMPARE(address->value(), 6);
        QCOMPARE(m_panel->clickedPlace(), (LedPlace{0, 0, 1, 2}));

        // A second Update edits the moved LED; the LED now first in Bar 1 stays as it was.
        address->setValue(9);
        save();
        QCOMPARE(int(small().leds[2].address), 9);
        QCOMPARE(bar().leds[0].address, nextInBar.address);
        QCOMPARE(bar().leds[0].position, nextInBar.position);

        // The Corvane renamed in its panel: the heading reads the new row text.
        tree->expandAll();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree->visualItemRect(tree->itemAt(0, 1)).center());
        auto *name = namedChild<QLineEdit>(*m_window, "txt_CorvaneName");
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Side"));
        QVERIFY(tree->itemAt(0, 1)->text(0).startsWith(QStringLiteral("Side")));
        QCOMPARE(heading->text(), headingOf(1, 0));

        // Undo: the name, then the address 9 (the panel shows 6 again), then the move (the LED
        // is back in Bar 1: the panel has no LED).
        m_window->performUndo();
        QCOMPARE(heading->text(), headingOf(1, 0));
        QCOMPARE(namedChild<QComboBox>(*m_panel, "cbox_CurrCorvane")->currentText(),
                 tree->itemAt(0, 1)->text(0));
        m_window->performUndo();
        QCOMPARE(int(small().leds[2].address), 6);
        QCOMPARE(address->value(), 6);
        QCOMPARE(heading->text(), headingOf(1, 0));
        QVERIFY(update->isEnabled());
        m_window->performUndo();
        QCOMPARE(small().leds.size(), size_t(2));
        QCOMPARE(heading->text(), QString());
        QVERIFY(!update->isEnabled());

        // A patch opened in the editor: no LED in the panel, and Update writes nothing.
        clickLed(0, 1, 0, 1);
        QCOMPARE(heading->text(), headingOf(1, 0));
        QVERIFY(m_window->loadPatchDocument(json(twoCorvanes())));
        QCOMPARE(heading->text(), QString());
        QVERIFY(!update->isEnabled());
        const QByteArray opened = m_window->currentPatchSnapshot();
        save();
        QCOMPARE(m_window->currentPatchSnapshot(), opened);
    }

    // The spill Corvane passes over a universe that another group sends to a node the target
    // reaches (the node would merge the two): the same target, or a broadcast on either side
    // (255.255.255.255, or the subnet broadcast of the adapter Art-Net uses). On another target
    // that universe stays free for it.
    void autoSpillKeepsClearOfOtherGroups_data()
    {
        QTest::addColumn<QList<int>>("sourceTarget");
        QTest::addColumn<QList<int>>("otherTarget");
        QTest::addColumn<int>("spillUniverse"); // in SubNet 1
        const QList<int> node{10, 99, 0, 7};
        QTest::newRow("other group on the same target") << node << QList<int>{10, 99, 0, 7} << 1;
        QTest::newRow("other group on another target") << node << QList<int>{10, 99, 0, 8} << 0;
        QTest::newRow("other group to broadcast") << node << QList<int>{255, 255, 255, 255} << 1;
        QTest::newRow("other group to the adapter's broadcast")
            << node << QList<int>{10, 99, 0, 255} << 1;
        QTest::newRow("broadcast beside another target")
            << QList<int>{255, 255, 255, 255} << QList<int>{10, 99, 0, 8} << 1;
    }
    void autoSpillKeepsClearOfOtherGroups()
    {
        QFETCH(QList<int>, sourceTarget);
        QFETCH(QList<int>, otherTarget);
        QFETCH(int, spillUniverse);
        // Art-Net goes out on an adapter in 10.99.0.0/24.
        m_core->setSelectedAdapter(QHostAddress(QStringLiteral("10.99.0.1")),
                                   QHostAddress(QStringLiteral("10.99.0.255")), 24);
        ilo::PatchDocument document = twoCorvanes();
        document.groups[0].corvanes[0]->targetIP = sourceTarget; // "Full"
        ilo::Group back;
        back.name = QStringLiteral("Back");
        auto taken = std::make_unique<ilo::Corvane>();
        taken->name = QStringLiteral("Wall");
        taken->subNet = 1; // 0/1/0, the universe after "Full"
        taken->PortNo = ilo::corvanePortAddress(*taken);
        taken->targetIP = otherTarget;
        taken->fixtures.push_back(ledBar(QStringLiteral("Wall bar"), 4));
        back.corvanes.push_back(std::move(taken));
        document.groups.append(back);
        QVERIFY(m_window->loadPatchDocument(json(document)));

        m_panel->setClickedLedIndexes(0, 0, 1, 0);
        namedChild<QComboBox>(*m_panel, "cbox_CurrCorvane")->setCurrentIndex(0);
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        save();
        const Core::Group &group = m_core->groups[0];
        QCOMPARE(int(group.corvanes.size()), 3);
        const Core::Corvane &spill = *group.corvanes[2];
        QCOMPARE(std::make_tuple(int(spill.Net), int(spill.subNet), int(spill.universe)),
                 std::make_tuple(0, 1, spillUniverse));
        QCOMPARE(spill.targetIP, sourceTarget);
        // The other group keeps its universe.
        QCOMPARE(int(m_core->groups[1].corvanes[0]->subNet), 1);
        QCOMPARE(int(m_core->groups[1].corvanes[0]->universe), 0);
    }

    // Plain Art-Net nodes take one universe of 512 channels: an LED moved into a Corvane whose
    // LEDs fill it asks "Corvane Full" however high the fixture's own limit lies. The device
    // dialects keep the fixture's limit.
    void corvaneFullAtOneUniverseOnPlainArtNet_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<bool>("asked");
        QTest::newRow("plain Art-Net") << int(ilo::DeviceArtNet) << true;
        QTest::newRow("Balno keeps the fixture's limit") << int(ilo::DeviceBalno) << false;
    }
    void corvaneFullAtOneUniverseOnPlainArtNet()
    {
        QFETCH(int, device);
        QFETCH(bool, asked);
        ilo::PatchDocument document = stageDocument(2, 3);
        document.projectParams->device = device;
        ilo::Corvane &full = *document.groups[0].corvanes[0];
        full.fixtures[0] = ledBar(QStringLiteral("Strip"), 170); // 510 channels
        full.fixtures[0]->maxChannelCount = 4096;
        QVERIFY(m_window->loadPatchDocument(json(document)));
        QCOMPARE(m_core->currentPatchProjectParams.device, device);

        m_panel->setClickedLedIndexes(0, 0, 1, 0);
        namedChild<QComboBox>(*m_panel, "cbox_CurrCorvane")->setCurrentIndex(0);
        namedChild<QSpinBox>(*m_panel, "sbox_CurrentAdd")->setValue(510);
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        save();
        const Core::Group &group = m_core->groups[0];
        if (!asked) {
            QVERIFY(m_seam->messages().isEmpty());
            QCOMPARE(group.corvanes[0]->fixtures[0]->leds.size(), size_t(171));
            return;
        }
        QCOMPARE(m_seam->messages().size(), 1);
        QCOMPARE(m_seam->messages().first().title, QStringLiteral("Corvane Full"));
        QCOMPARE(group.corvanes[0]->fixtures[0]->leds.size(), size_t(170));
        QCOMPARE(int(group.corvanes.size()), 3);
        QCOMPARE(group.corvanes[2]->fixtures[0]->leds.size(), size_t(1));
        // The address chosen for the full Corvane does not follow the LED into its own: the new
        // universe carries it from channel 1, whole.
        QCOMPARE(int(group.corvanes[2]->fixtures[0]->leds[0].address), 0);
        QVERIFY(ilo::unsentChannels(m_core->groups, device).isEmpty());
    }

    // The spill fixture's name is stored in English, whatever the language, and its tree row
    // shows the ending in the language shown; the undo label stays English.
    void autoSpillNameIsStoredInEnglishAndShownInTheLanguage()
    {
        testutil::MarkingTranslator marking;
        QVERIFY(QCoreApplication::installTranslator(&marking));
        m_panel->setClickedLedIndexes(0, 0, 1, 0);
        namedChild<QComboBox>(*m_panel, "cbox_CurrCorvane")->setCurrentIndex(0);
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        save();
        const QString row = m_window->groupsTreeWidget()->itemAt(0, 2, 0)->text(0);
        QCoreApplication::removeTranslator(&marking);
        const Core::Group &group = m_core->groups[0];
        QCOMPARE(int(group.corvanes.size()), 3);
        QCOMPARE(group.corvanes[2]->fixtures[0]->fixtureName, QStringLiteral("Bar 1 (Auto Spill)"));
        QVERIFY2(row.startsWith(QStringLiteral("Bar 1# (Auto Spill)")), qPrintable(row));
        QCOMPARE(m_window->undoStack()->text(0), QStringLiteral("Edit LED"));
    }

    void placeIsCheckedAgainstThePatch()
    {
        QSignalSpy changed(m_panel, &LedSettingsWindow::ledParamsChanged);
        m_panel->setClickedLedIndexes(0, 0, 1, 1);
        m_window->onLedRemoveRequested(0, 0, 1, 0); // the clicked LED's index now lies past the end
        const QByteArray before = m_window->currentPatchSnapshot();
        save();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(m_window->currentPatchSnapshot(), before);

        // Remove LED with no LED: the editor ignores it.
        m_panel->setClickedLedIndexes(-1, -1, -1, -1);
        QTest::mouseClick(namedChild<QPushButton>(*m_panel, "btn_RemoveLed"), Qt::LeftButton);
        QCOMPARE(m_window->currentPatchSnapshot(), before);
    }

    void emptyTargetListDisablesUpdate()
    {
        m_window->groupsTreeWidget()->addGroup(QStringLiteral("Empty"));
        m_panel->setClickedLedIndexes(0, 0, 1, 0);
        auto *update = namedChild<QPushButton>(*m_panel, "btn_Save");
        QVERIFY(update->isEnabled());
        namedChild<QComboBox>(*m_panel, "cbox_CurrGroup")->setCurrentIndex(1);
        QVERIFY(!update->isEnabled());
        namedChild<QComboBox>(*m_panel, "cbox_CurrGroup")->setCurrentIndex(0);
        QVERIFY(update->isEnabled());
    }

    void refusedPauseChangesNothing()
    {
        m_window->rendererPauseHook = [](bool pause) { return !pause; };
        const QByteArray before = m_window->currentPatchSnapshot();
        m_panel->setClickedLedIndexes(0, 0, 1, 0);
        namedChild<QSpinBox>(*m_panel, "sbox_CurrentAdd")->setValue(30);
        save();
        QCOMPARE(m_window->currentPatchSnapshot(), before);
        QCOMPARE(m_window->undoStack()->count(), 0);
    }

private:
    // A click on the fixture's tree row, then on the LED's row of the LED list, as a user loads
    // an LED into the panel.
    void clickLed(int group, int corvane, int fixture, int led)
    {
        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        tree->expandAll();
        QTreeWidgetItem *row = tree->itemAt(group, corvane, fixture);
        QVERIFY(row);
        tree->scrollToItem(row);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree->visualItemRect(row).center());
        auto *leds = m_window->findChild<QListWidget *>(QStringLiteral("ledList"));
        QVERIFY(leds && led < leds->count());
        leds->scrollToItem(leds->item(led));
        QTest::mouseClick(leds->viewport(), Qt::LeftButton, Qt::NoModifier,
                          leds->visualItemRect(leds->item(led)).center());
        QCOMPARE(m_panel->clickedPlace(), (LedPlace{group, fixture, corvane, led}));
    }
    LedItem *canvasItemOf(int group, int corvane, int fixture) const
    {
        for (const PatchWindow::LedItemS &entry : m_window->getLedItems()) {
            if (entry.grpIndex == group && entry.corvIndex == corvane && entry.fixIndex == fixture)
                return entry.item;
        }
        return nullptr;
    }
    QListWidgetItem *layerRowOf(int group, int corvane, int fixture) const
    {
        auto *layers = namedChild<QListWidget>(*m_window, "fixtureLayersList");
        for (int i = 0; i < layers->count(); ++i) {
            const QVariantMap place = layers->item(i)->data(Qt::UserRole).toMap();
            if (place.value(QStringLiteral("grpIndex")).toInt() == group
                && place.value(QStringLiteral("corvIndex")).toInt() == corvane
                && place.value(QStringLiteral("fixIndex")).toInt() == fixture)
                return layers->item(i);
        }
        return nullptr;
    }
    void save() { QTest::mouseClick(namedChild<QPushButton>(*m_panel, "btn_Save"), Qt::LeftButton); }
    const Core::Fixture &small() const { return *m_core->groups[0].corvanes[1]->fixtures[0]; }
    const Core::Fixture &bar() const { return *m_core->groups[0].corvanes[0]->fixtures[0]; }

    LedSettingsWindow *m_panel = nullptr;
};

QTEST_MAIN(TestGuiLedSettings)
#include "test_gui_ledsettings.moc"
