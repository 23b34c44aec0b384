// Adding, editing and removing fixtures and LEDs in the patch editor, driven through the fixture
// window's buttons: the new Corvane and box of a first fixture, the channel-limit question whose
// preview matches what is created (new Corvanes from address 0, clear of other groups' universes
// on a node they reach, a broadcast reaching every node; a piece in a new Corvane edited, undone,
// saved and reopened), Cancel, the
// target group by position, LED deletion, removals that rebuild the layer list, the tree's texts
// where they show, and a refused render pause that changes nothing.

#include "editordocs.h"
#include "treeactions.h"

#include "patcheditor/fixturewindow.h"
#include "patcheditor/groupstreewidget.h"
#include "patcheditor/itemproxies.h"
#include "patcheditor/leditem.h"
#include "patcheditor/ledsettingswindow.h"
#include "patcheditor/patchwindow.h"

#include "platform/scripteddialogseam.h"

#include "../common/editorfixture.h"
#include "../common/filebytes.h"
#include "../common/namedchild.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QHostAddress>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QJsonDocument>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUndoStack>

using namespace editortest;
using testutil::namedChild;

class TestGuiPatchStructure : public QObject, private testutil::EditorFixture<PatchWindow>
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(openEditor());
    }

    void cleanup()
    {
        closeEditor();
    }

    void firstFixtureCreatesTheCorvane()
    {
        FixtureWindow *fixtures = openFixtureWindow();
        setCounts(fixtures, 10, 4);
        namedChild<QSpinBox>(*fixtures, "sbox_OffsetX")->setValue(1);
        clickAdd(fixtures);

        QCOMPARE(m_core->groups.size(), 1);
        const Core::Group &group = m_core->groups[0];
        QCOMPARE(int(group.corvanes.size()), 1);
        QCOMPARE(group.corvanes[0]->name, QStringLiteral("Corvane"));
        QCOMPARE(group.corvanes[0]->targetIP, (QList<int>{255, 255, 255, 255}));
        QCOMPARE(m_window->groupsTreeWidget()->topLevelItem(0)->child(0)->text(0),
                 QStringLiteral("Corvane (40) | P: 0"));
        QCOMPARE(int(group.corvanes[0]->fixtures.size()), 1);
        QCOMPARE(group.corvanes[0]->fixtures[0]->leds.size(), size_t(40));
        QCOMPARE(m_window->getLedItems().size(), 1);
        LedItem *item = m_window->getLedItems().first().item;
        QCOMPARE(item->getRect(), QRectF(0, 0, 285, 60));
        QCOMPARE(item->getXDim(), 19);
        QCOMPARE(item->getYDim(), 4);
        QCOMPARE(namedChild<QDoubleSpinBox>(*m_window, "spin_Width")->value(), 300.0);
        QCOMPARE(namedChild<QDoubleSpinBox>(*m_window, "spin_Height")->value(), 120.0);
        QCOMPARE(m_window->undoStack()->count(), 1);
        QCOMPARE(m_window->undoStack()->text(0), QStringLiteral("Add Fixture"));
        QVERIFY(m_seam->records.isEmpty());
    }

    void overflowCreatesWhatThePreviewShowed()
    {
        ilo::PatchDocument document = stageDocument(1, 0);
        document.groups[0].corvanes[0]->name = QStringLiteral("N");
        document.groups[0].corvanes[0]->targetIP = {10, 99, 0, 7};
        QVERIFY(m_window->loadPatchDocument(json(document)));
        m_window->corvaneChannelLimitHook = [] { return 512; };
        const QByteArray before = m_window->currentPatchSnapshot();
        m_seam->choiceAnswers.enqueue(1);

        FixtureWindow *fixtures = openFixtureWindow();
        setCounts(fixtures, 400, 1);
        clickAdd(fixtures);

        QCOMPARE(m_seam->records.size(), 1);
        const ilo::DialogSeam::ChoiceMessage &question = m_seam->records.first().choice;
        QCOMPARE(question.title, QStringLiteral("Corvane Channel Limit"));
        QCOMPARE(question.buttonTexts.first(), QStringLiteral("Add to the same Corvane (1200 ch)"));
        QVERIFY(question.text.contains(QStringLiteral("<b>512</b>")));
        const QString &info = question.informativeText;
        QCOMPARE(info.count(QStringLiteral("&nbsp;170 px&nbsp;")), 2);
        QCOMPARE(info.count(QStringLiteral("&nbsp;60 px&nbsp;")), 1);
        // Channels as a node counts them: from 1.
        QCOMPARE(info.count(QStringLiteral("&nbsp;ch 1 - 510<")), 2);
        QVERIFY(info.contains(QStringLiteral("&nbsp;ch 1 - 180<")));
        QVERIFY(info.contains(QStringLiteral("N - overflow</td><td style=\"color:#8C8C8C;\">&nbsp;0 / 0 / 2&nbsp;")));

        const Core::Group &group = m_core->groups[0];
        QCOMPARE(int(group.corvanes.size()), 3);
        const QStringList names{QStringLiteral("N"), QStringLiteral("N - overflow"),
                                QStringLiteral("N - overflow")};
        const int ledCounts[3] = {170, 170, 60};
        for (int i = 0; i < 3; ++i) {
            const Core::Corvane &corvane = *group.corvanes[size_t(i)];
            QCOMPARE(corvane.name, names[i]);
            QCOMPARE(int(corvane.universe), i);
            QCOMPARE(corvane.targetIP, (QList<int>{10, 99, 0, 7}));
            const Core::Fixture &placed = *corvane.fixtures.back();
            QCOMPARE(int(placed.leds.size()), ledCounts[i]);
            QCOMPARE(int(placed.leds.front().address), 0);
            QVERIFY(ilo::corvaneChannelUsage(&corvane) <= 512);
        }
        // The settings panel shows the last new Corvane; its row carries the device count.
        QCOMPARE(m_window->groupsTreeWidget()->topLevelItem(0)->child(2)->text(0),
                 QStringLiteral("N - overflow (60) | P: 2"));
        QCOMPARE(m_window->getLedItems().size(), 3); // the document's empty fixture has no item
        QCOMPARE(m_window->undoStack()->count(), 1);
        QCOMPARE(m_window->undoStack()->text(0), QStringLiteral("Add Fixture"));
        m_window->performUndo();
        QCOMPARE(m_window->currentPatchSnapshot(), before);
    }

    // A Corvane full with 170 pixels; the fixture window proposes channel start address 510 for a
    // 32 x 32 matrix, and the overflow goes to new Corvanes. The first of them carries its
    // pixels from channel 1, as the preview promised, like every later one: in the model and in
    // the saved patch.
    void wholeFixtureInANewCorvaneStartsAtChannelOne()
    {
        ilo::PatchDocument document = stageDocument(1, 170);
        document.groups[0].corvanes[0]->name = QStringLiteral("N");
        QVERIFY(m_window->loadPatchDocument(json(document)));
        m_window->corvaneChannelLimitHook = [] { return 512; };
        FixtureWindow *fixtures = openFixtureWindow();
        QCOMPARE(namedChild<QSpinBox>(*fixtures, "sbox_CStartAdd")->value(), 510);
        setCounts(fixtures, 32, 32);
        m_seam->choiceAnswers.enqueue(1);
        clickAdd(fixtures);
        fixtures->close();

        QCOMPARE(m_seam->records.size(), 1);
        const QString &preview = m_seam->records.first().choice.informativeText;
        QCOMPARE(preview.count(QStringLiteral("&nbsp;170 px&nbsp;</td><td style=\"color:#FFFFFF; "
                                              "text-align:right;\">&nbsp;ch 1 - 510<")),
                 6);
        QVERIFY(preview.contains(QStringLiteral("&nbsp;4 px&nbsp;</td><td style=\"color:#FFFFFF; "
                                                "text-align:right;\">&nbsp;ch 1 - 12<")));
        const Core::Group &group = m_core->groups[0];
        QCOMPARE(int(group.corvanes.size()), 8);
        QCOMPARE(Core::corvaneChannelCount(group.corvanes[0].get()), 510);
        const QJsonArray saved = m_window->buildPatchJson(true)
                                     .value(QStringLiteral("corePatchData")).toArray()
                                     .at(0).toObject().value(QStringLiteral("corvanes")).toArray();
        QCOMPARE(saved.size(), 8);
        for (int i = 1; i < 8; ++i) {
            const Core::Corvane &corvane = *group.corvanes[size_t(i)];
            QCOMPARE(int(corvane.universe), i);
            QCOMPARE(int(corvane.fixtures.size()), 1);
            const int pixels = i < 7 ? 170 : 4;
            QCOMPARE(int(corvane.fixtures[0]->leds.size()), pixels);
            QCOMPARE(int(corvane.fixtures[0]->leds.front().address), 0);
            QCOMPARE(Core::corvaneChannelCount(&corvane), 3 * pixels);
            const QJsonArray leds = saved.at(i).toObject().value(QStringLiteral("fixtures")).toArray()
                                        .at(0).toObject().value(QStringLiteral("leds")).toArray();
            QCOMPARE(leds.size(), pixels);
            QCOMPARE(leds.first().toObject().value(QStringLiteral("address")).toInt(), 0);
            QCOMPARE(leds.last().toObject().value(QStringLiteral("address")).toInt(), 3 * pixels - 3);
        }
        QCOMPARE(m_window->undoStack()->count(), 1);
    }

    // A fixture, or the rest of one, that the overflow put into a new Corvane is a fixture of its
    // own there, from channel 1. Edit Fixture on it (the tree's Edit), applied unchanged or with
    // a new name, keeps its LEDs where they are; a new channel layout makes them again from
    // channel 1. Undo, redo, the saved patch and an edit after reopening agree.
    void editedOverflowPieceKeepsChannelOne_data()
    {
        QTest::addColumn<int>("usedLeds"); // RGB LEDs already in the target Corvane
        QTest::addColumn<int>("stripLeds"); // the strip added
        QTest::addColumn<QString>("newName"); // typed into the name field; empty: left alone
        QTest::addColumn<int>("channels"); // LED channels chosen in the edit
        QTest::addColumn<int>("pieceLeds"); // LEDs of the piece in the new Corvane afterwards
        // 170 LEDs fill the universe: the whole strip goes on, proposed at channel 511.
        QTest::newRow("whole strip, applied unchanged") << 170 << 10 << QString() << 3 << 10;
        QTest::newRow("whole strip, renamed") << 170 << 10 << QStringLiteral("Moved") << 3 << 10;
        QTest::newRow("whole strip, four channels") << 170 << 10 << QString() << 4 << 10;
        // 100 LEDs leave room for 70: the other 130 go on, proposed at channel 301.
        QTest::newRow("rest of a cut, applied unchanged") << 100 << 200 << QString() << 3 << 130;
        QTest::newRow("rest of a cut, renamed") << 100 << 200 << QStringLiteral("Rest") << 3 << 130;
    }
    void editedOverflowPieceKeepsChannelOne()
    {
        QFETCH(int, usedLeds);
        QFETCH(int, stripLeds);
        QFETCH(QString, newName);
        QFETCH(int, channels);
        QFETCH(int, pieceLeds);
        QVERIFY(m_window->loadPatchDocument(json(stageDocument(1, usedLeds))));
        m_window->corvaneChannelLimitHook = [] { return 512; };
        FixtureWindow *fixtures = openFixtureWindow();
        QCOMPARE(namedChild<QSpinBox>(*fixtures, "sbox_CStartAdd")->value(), 3 * usedLeds);
        setCounts(fixtures, stripLeds, 1);
        m_seam->choiceAnswers.enqueue(1); // move the overflow to a new Corvane
        clickAdd(fixtures);
        fixtures->close();
        QCOMPARE(int(m_core->groups[0].corvanes.size()), 2);
        // The piece in the new Corvane as its LEDs and its own start address read, and what
        // they read when it starts at channel 1 with `stride` channels per LED.
        const auto pieceReads = [this] {
            const Core::Corvane &corvane = *m_core->groups[0].corvanes[1];
            const Core::Fixture &f = *corvane.fixtures.back();
            return QStringLiteral("%1 LEDs, start %2, addresses %3 - %4, %5 channels")
                .arg(f.leds.size())
                .arg(f.cStartAdd)
                .arg(f.leds.empty() ? -1 : int(f.leds.front().address))
                .arg(f.leds.empty() ? -1 : int(f.leds.back().address))
                .arg(Core::corvaneChannelCount(&corvane));
        };
        const auto fromChannelOne = [](int leds, int stride) {
            return QStringLiteral("%1 LEDs, start 0, addresses 0 - %2, %3 channels")
                .arg(leds)
                .arg(stride * (leds - 1))
                .arg(stride * leds);
        };
        QCOMPARE(pieceReads(), fromChannelOne(pieceLeds, 3));
        const QByteArray beforeEdit = m_window->currentPatchSnapshot();

        editThroughTheTree(0, 1, int(m_core->groups[0].corvanes[1]->fixtures.size()) - 1);
        fixtures = m_window->fixtureDefinitionWindow();
        QVERIFY(fixtures->isEditMode());
        QCOMPARE(namedChild<QSpinBox>(*fixtures, "sbox_CStartAdd")->value(), 0);
        if (!newName.isEmpty()) {
            auto *name = namedChild<QLineEdit>(*fixtures, "txt_FixtureName");
            name->selectAll();
            QTest::keyClicks(name, newName);
        }
        if (channels == 4) {
            namedChild<QComboBox>(*fixtures, "cbox_LedChannel")->setCurrentIndex(3);
            namedChild<QComboBox>(*fixtures, "cbox_LightingCh3")->setCurrentIndex(ilo::ChannelWhite);
        }
        QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_AddnClose"), Qt::LeftButton);
        QVERIFY(!fixtures->isVisible());
        QCOMPARE(pieceReads(), fromChannelOne(pieceLeds, channels));
        if (!newName.isEmpty())
            QCOMPARE(m_core->groups[0].corvanes[1]->fixtures.back()->fixtureName, newName);
        const QByteArray afterEdit = m_window->currentPatchSnapshot();

        if (afterEdit != beforeEdit) {
            QCOMPARE(m_window->undoStack()->text(m_window->undoStack()->count() - 1),
                     QStringLiteral("Edit Fixture"));
            m_window->performUndo();
            QCOMPARE(m_window->currentPatchSnapshot(), beforeEdit);
            QCOMPARE(pieceReads(), fromChannelOne(pieceLeds, 3));
            m_window->performRedo();
            QCOMPARE(m_window->currentPatchSnapshot(), afterEdit);
        }
        QCOMPARE(pieceReads(), fromChannelOne(pieceLeds, channels));

        // Saved and opened again, the piece reads the same, and a second edit keeps it so.
        QTemporaryDir dir;
        const QString file = QDir(dir.path()).filePath(QStringLiteral("cut.hpatch"));
        QVERIFY(m_window->savePatchAs(file));
        const QJsonArray savedLeds = QJsonDocument::fromJson(testutil::readAll(file))
                                         .object().value(QStringLiteral("corePatchData")).toArray()
                                         .at(0).toObject().value(QStringLiteral("corvanes")).toArray()
                                         .at(1).toObject().value(QStringLiteral("fixtures")).toArray()
                                         .last().toObject().value(QStringLiteral("leds")).toArray();
        QCOMPARE(savedLeds.size(), pieceLeds);
        QCOMPARE(savedLeds.first().toObject().value(QStringLiteral("address")).toInt(), 0);
        QVERIFY(m_window->loadPatchDocument(json(stageDocument(1, 1))));
        QVERIFY(m_window->openPatchFile(file));
        QCOMPARE(pieceReads(), fromChannelOne(pieceLeds, channels));
        editThroughTheTree(0, 1, int(m_core->groups[0].corvanes[1]->fixtures.size()) - 1);
        QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_AddnClose"), Qt::LeftButton);
        QCOMPARE(pieceReads(), fromChannelOne(pieceLeds, channels));
    }

    // The overflow Corvane takes the next universe that neither its own group uses nor another
    // group sends to a node the source reaches (the node would merge the two universes): the same
    // target IP, or a broadcast on either side (255.255.255.255, or the subnet broadcast of the
    // adapter Art-Net uses), which every node hears. The preview names the universe that is then
    // made, and the saved patch holds it.
    void overflowKeepsClearOfOtherGroupsOnTheSameTarget_data()
    {
        QTest::addColumn<QList<int>>("sourceTarget");
        QTest::addColumn<QList<int>>("otherTarget");
        QTest::addColumn<int>("overflowUniverse");
        const QList<int> node{10, 99, 0, 7};
        QTest::newRow("other group on the same target") << node << QList<int>{10, 99, 0, 7} << 3;
        QTest::newRow("other group on another target") << node << QList<int>{10, 99, 0, 8} << 2;
        QTest::newRow("other group to broadcast") << node << QList<int>{255, 255, 255, 255} << 3;
        QTest::newRow("other group to the adapter's broadcast")
            << node << QList<int>{10, 99, 0, 255} << 3;
        QTest::newRow("broadcast beside another target")
            << QList<int>{255, 255, 255, 255} << QList<int>{10, 99, 0, 8} << 3;
        QTest::newRow("the adapter's broadcast beside another target")
            << QList<int>{10, 99, 0, 255} << QList<int>{10, 99, 0, 8} << 3;
        // The last address of a subnet the adapter is not in is a node like any other.
        QTest::newRow("other group on another subnet's last address")
            << node << QList<int>{10, 98, 0, 255} << 2;
    }
    void overflowKeepsClearOfOtherGroupsOnTheSameTarget()
    {
        QFETCH(QList<int>, sourceTarget);
        QFETCH(QList<int>, otherTarget);
        QFETCH(int, overflowUniverse);
        // Art-Net goes out on an adapter in 10.99.0.0/24.
        m_core->setSelectedAdapter(QHostAddress(QStringLiteral("10.99.0.1")),
                                   QHostAddress(QStringLiteral("10.99.0.255")), 24);
        // Group 1's Corvane on universe 1 holds a matrix of 8 x 8 (192 channels); another
        // group's Corvane holds a 40-pixel strip on universe 2.
        ilo::PatchDocument document = stageDocument(1, 64);
        ilo::Corvane &matrix = *document.groups[0].corvanes[0];
        matrix.name = QStringLiteral("Matrix");
        matrix.universe = 1;
        matrix.PortNo = 1;
        matrix.targetIP = sourceTarget;
        ilo::Group back;
        back.name = QStringLiteral("Back");
        auto strip = std::make_unique<ilo::Corvane>();
        strip->name = QStringLiteral("Strip");
        strip->universe = 2;
        strip->PortNo = 2;
        strip->targetIP = otherTarget;
        strip->fixtures.push_back(ledBar(QStringLiteral("Strip"), 40));
        back.corvanes.push_back(std::move(strip));
        document.groups.append(back);
        QVERIFY(m_window->loadPatchDocument(json(document)));
        m_window->corvaneChannelLimitHook = [] { return 512; };

        FixtureWindow *fixtures = openFixtureWindow();
        namedChild<QComboBox>(*fixtures, "cbox_TargetGroup")->setCurrentIndex(0);
        setCounts(fixtures, 150, 1); // 450 channels: 106 pixels stay, 44 go on
        m_seam->choiceAnswers.enqueue(1);
        clickAdd(fixtures);
        fixtures->close();

        QCOMPARE(m_seam->records.size(), 1);
        const QString &preview = m_seam->records.first().choice.informativeText;
        QVERIFY2(preview.contains(QStringLiteral("Matrix - overflow</td><td style=\"color:#8C8C8C;\">"
                                                 "&nbsp;0 / 0 / %1&nbsp;")
                                      .arg(overflowUniverse)),
                 qPrintable(preview));
        const Core::Group &group = m_core->groups[0];
        QCOMPARE(int(group.corvanes.size()), 2);
        const Core::Corvane &overflow = *group.corvanes[1];
        QCOMPARE(int(overflow.universe), overflowUniverse);
        QCOMPARE(overflow.PortNo, overflowUniverse);
        QCOMPARE(overflow.targetIP, sourceTarget);
        QCOMPARE(int(overflow.fixtures[0]->leds.size()), 44);
        QCOMPARE(int(m_core->groups[1].corvanes[0]->universe), 2);

        const QJsonArray saved = m_window->buildPatchJson(true).value(QStringLiteral("corePatchData")).toArray();
        QCOMPARE(saved.at(0).toObject().value(QStringLiteral("corvanes")).toArray().at(1).toObject()
                     .value(QStringLiteral("universe")).toInt(),
                 overflowUniverse);
        QCOMPARE(saved.at(1).toObject().value(QStringLiteral("corvanes")).toArray().at(0).toObject()
                     .value(QStringLiteral("universe")).toInt(),
                 2);
    }

    // The fixture window proposes the first channel after those the target Corvane's fixtures
    // use, so a second fixture does not overlap the first.
    void startAddressFollowsTheTargetCorvane()
    {
        FixtureWindow *fixtures = openFixtureWindow();
        auto *start = namedChild<QSpinBox>(*fixtures, "sbox_CStartAdd");
        QCOMPARE(start->value(), 0);
        setCounts(fixtures, 10, 1);
        clickAdd(fixtures);
        QCOMPARE(start->value(), 30);
        clickAdd(fixtures);
        const Core::Corvane &corvane = *m_core->groups[0].corvanes[0];
        QCOMPARE(int(corvane.fixtures.size()), 2);
        QCOMPARE(int(corvane.fixtures[1]->cStartAdd), 30);
        QCOMPARE(int(corvane.fixtures[1]->leds.front().address), 30);
        QCOMPARE(Core::corvaneChannelCount(&corvane), 60);
        QCOMPARE(start->value(), 60);
        fixtures->close();

        // Each Corvane of a loaded patch proposes its own next channel.
        ilo::PatchDocument document = stageDocument(2, 5);
        document.groups[0].corvanes[1]->fixtures[0] = ledBar(QStringLiteral("Long"), 20);
        QVERIFY(m_window->loadPatchDocument(json(document)));
        fixtures = openFixtureWindow();
        auto *target = namedChild<QComboBox>(*fixtures, "cbox_TargetCorvane");
        target->setCurrentIndex(1);
        QCOMPARE(start->value(), 60);
        target->setCurrentIndex(0);
        QCOMPARE(start->value(), 15);
        // Editing a fixture shows its own start address, not a proposal.
        fixtures->close();
        m_window->onFixtureEditRequested(0, 1, 0);
        QVERIFY(fixtures->isEditMode());
        QCOMPARE(start->value(), 0);
    }

    // Plain Art-Net nodes hold 512 channels per universe: above that the question comes
    // whatever the option says (also for the first fixture of a group), so the user can slice;
    // the other devices keep the option. The question's header names the universe as the limit
    // where the option cannot lift it (plain Art-Net with the option at 512 or above), and
    // sends the user to the option everywhere else.
    void plainArtNetAsksAboveOneUniverse_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("existingCorvane");
        QTest::addColumn<int>("askedLimit"); // 0: no question
        QTest::addColumn<bool>("universeHeader"); // the header names the universe, not Options
        QTest::newRow("Art-Net, default option") << 0 << 1024 << true << 512 << true;
        QTest::newRow("Art-Net, first fixture") << 0 << 1024 << false << 512 << true;
        QTest::newRow("Art-Net, option at one universe") << 0 << 512 << true << 512 << true;
        QTest::newRow("Art-Net, lower option") << 0 << 300 << true << 300 << false;
        QTest::newRow("Balno, option at one universe") << 3 << 512 << true << 512 << false;
        QTest::newRow("Balno keeps the option") << 3 << 1024 << true << 0 << false;
        QTest::newRow("dialect keeps the option") << 1 << 1024 << true << 0 << false;
        QTest::newRow("dialect, first fixture") << 1 << 300 << false << 0 << false;
    }
    void plainArtNetAsksAboveOneUniverse()
    {
        QFETCH(int, device);
        QFETCH(int, option);
        QFETCH(bool, existingCorvane);
        QFETCH(int, askedLimit);
        QFETCH(bool, universeHeader);
        if (existingCorvane) {
            ilo::PatchDocument document = stageDocument(1, 0);
            document.projectParams->device = device;
            QVERIFY(m_window->loadPatchDocument(json(document)));
        }
        m_core->currentPatchProjectParams.device = device;
        m_window->corvaneChannelLimitHook = [option] { return option; };
        m_seam->choiceAnswers.enqueue(1); // slice

        FixtureWindow *fixtures = openFixtureWindow();
        setCounts(fixtures, 200, 1); // 600 channels
        clickAdd(fixtures);

        const Core::Group &group = m_core->groups[0];
        if (askedLimit == 0) {
            QVERIFY(m_seam->records.isEmpty());
            QCOMPARE(int(group.corvanes.size()), 1);
            QCOMPARE(ilo::corvaneChannelUsage(group.corvanes[0].get()), 600);
            return;
        }
        QCOMPARE(m_seam->records.size(), 1);
        const ilo::DialogSeam::ChoiceMessage &question = m_seam->records.first().choice;
        QCOMPARE(question.title, QStringLiteral("Corvane Channel Limit"));
        QVERIFY(question.text.contains(QStringLiteral("<b>%1</b>").arg(askedLimit)));
        const bool pointsToOptions = question.text.contains(QStringLiteral("You can change it under"));
        const bool namesUniverse = question.text.contains(
            QStringLiteral("Plain Art-Net carries at most <b>%1</b> channels").arg(askedLimit));
        QVERIFY2(pointsToOptions != universeHeader && namesUniverse == universeHeader,
                 qPrintable(question.text));
        const int ledsPerCorvane = askedLimit / 3;
        QCOMPARE(int(group.corvanes.size()), (200 + ledsPerCorvane - 1) / ledsPerCorvane);
        int leds = 0;
        for (const auto &corvane : group.corvanes) {
            QVERIFY(ilo::corvaneChannelUsage(corvane.get()) <= askedLimit);
            QVERIFY(Core::corvaneChannelCount(corvane.get()) <= askedLimit);
            leds += int(corvane->fixtures.back()->leds.size());
        }
        QCOMPARE(leds, 200);
        QCOMPARE(m_window->undoStack()->count(), 1);
    }

    // Two conventions, each labelled: the fixture window's start address and the LED list's
    // "Ch.Add" count DMX addresses from 0, as stored; the channel-limit preview counts channels
    // from 1, as a node shows them (channel = address + 1).
    void addressesAndChannelsKeepTheirConventions()
    {
        m_window->corvaneChannelLimitHook = [] { return 512; };
        FixtureWindow *fixtures = openFixtureWindow();
        auto *start = namedChild<QSpinBox>(*fixtures, "sbox_CStartAdd");
        QCOMPARE(start->value(), 0);
        setCounts(fixtures, 100, 1); // 300 channels
        clickAdd(fixtures);
        QCOMPARE(ledListRows(0, 0, 0).first(), QStringLiteral("LED 1: Cor:0 - Ch.Add:0"));
        QCOMPARE(ledListRows(0, 0, 0).last(), QStringLiteral("LED 100: Cor:0 - Ch.Add:297"));
        // The next free address, as the list counts it.
        QCOMPARE(start->value(), 300);

        // 300 more channels: 70 LEDs stay (addresses 300 - 509, channels 301 - 510), 30 go to a
        // new Corvane (addresses 0 - 89, channels 1 - 90).
        m_seam->choiceAnswers.enqueue(1);
        clickAdd(fixtures);
        QCOMPARE(m_seam->records.size(), 1);
        const QString &preview = m_seam->records.first().choice.informativeText;
        QVERIFY2(preview.contains(QStringLiteral("&nbsp;70 px&nbsp;</td><td style=\"color:#FFFFFF; "
                                                 "text-align:right;\">&nbsp;ch 301 - 510<")),
                 qPrintable(preview));
        QVERIFY(preview.contains(QStringLiteral("&nbsp;30 px&nbsp;</td><td style=\"color:#FFFFFF; "
                                                "text-align:right;\">&nbsp;ch 1 - 90<")));
        const QStringList kept = ledListRows(0, 0, 1);
        QCOMPARE(kept.size(), 70);
        QCOMPARE(kept.first(), QStringLiteral("LED 1: Cor:0 - Ch.Add:300"));
        QCOMPARE(kept.last(), QStringLiteral("LED 70: Cor:0 - Ch.Add:507")); // its blue: 509
        const QStringList moved = ledListRows(0, 1, 0);
        QCOMPARE(moved.size(), 30);
        QCOMPARE(moved.first(), QStringLiteral("LED 1: Cor:1 - Ch.Add:0"));
        QCOMPARE(moved.last(), QStringLiteral("LED 30: Cor:1 - Ch.Add:87")); // its blue: 89
        fixtures->close();
    }

    void cancelLeavesThePatchAlone()
    {
        ilo::PatchDocument document = stageDocument(1, 100);
        QVERIFY(m_window->loadPatchDocument(json(document)));
        m_window->corvaneChannelLimitHook = [] { return 512; };
        const QByteArray before = m_window->currentPatchSnapshot();
        m_seam->choiceAnswers.enqueue(2);
        FixtureWindow *fixtures = openFixtureWindow();
        setCounts(fixtures, 100, 1);
        QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_AddnClose"), Qt::LeftButton);
        QCOMPARE(m_seam->records.size(), 1);
        QCOMPARE(m_window->currentPatchSnapshot(), before);
        QCOMPARE(m_window->undoStack()->count(), 0);
        QCOMPARE(m_window->getLedItems().size(), 0);
        QTRY_VERIFY(fixtures->isVisible()); // shown again for another try
        QCOMPARE(namedChild<QSpinBox>(*fixtures, "sbox_CountX")->value(), 100);
    }

    void targetGroupIsFoundByPosition()
    {
        // Two groups carrying the same name: the chosen entry decides, not the text.
        m_window->groupsTreeWidget()->addGroup(QStringLiteral("Group 1"));
        QCOMPARE(m_core->groups.size(), 2);
        FixtureWindow *fixtures = openFixtureWindow();
        namedChild<QComboBox>(*fixtures, "cbox_TargetGroup")->setCurrentIndex(1);
        clickAdd(fixtures);
        QVERIFY(m_core->groups[0].corvanes.empty());
        QCOMPARE(int(m_core->groups[1].corvanes.size()), 1);
        QCOMPARE(m_window->getLedItems().first().grpIndex, 1);
    }

    void deletingAnLedKeepsTheOtherAddresses()
    {
        QVERIFY(m_window->loadPatchDocument(json(stageDocument(1, 3))));
        const Core::Fixture &fixture = *m_core->groups[0].corvanes[0]->fixtures[0];
        QCOMPARE(int(fixture.leds[2].address), 6);
        m_window->onLedRemoveRequested(0, 0, 0, 0);
        QCOMPARE(fixture.leds.size(), size_t(2));
        QCOMPARE(int(fixture.leds[0].address), 3);
        QCOMPARE(int(fixture.leds[1].address), 6);
        QCOMPARE(m_window->undoStack()->text(0), QStringLiteral("Delete LED"));
        m_window->onLedRemoveRequested(0, 0, 0, 7); // out of range: nothing
        QCOMPARE(fixture.leds.size(), size_t(2));
        QCOMPARE(m_window->undoStack()->count(), 1);
    }

    void removalsRebuildTheLayerList()
    {
        ilo::PatchDocument document = stageDocument(3);
        for (int i = 0; i < 3; ++i)
            document.ledItems << itemAt(i, QPointF(0, 100 * i));
        QVERIFY(m_window->loadPatchDocument(json(document)));
        auto *layers = namedChild<QListWidget>(*m_window, "fixtureLayersList");
        QCOMPARE(layers->count(), 3);

        m_window->forceRemoveFixture(0, 1, 0);
        QCOMPARE(layers->count(), 2);
        QCOMPARE(layers->item(1)->data(Qt::UserRole).toMap().value(QStringLiteral("corvIndex")).toInt(), 2);
        QCOMPARE(m_window->undoStack()->text(0), QStringLiteral("Remove Fixture"));

        // The canvas delete of a selection: deferred, then found by item.
        LedItem *first = m_window->getLedItems().at(0).item;
        LedItem *last = m_window->getLedItems().at(1).item;
        first->setSelected(true);
        last->setSelected(true);
        m_window->handleFixtureDeleteRequested(last);
        QCOMPARE(m_window->getLedItems().size(), 2); // not yet
        QTRY_COMPARE(m_window->getLedItems().size(), 0);
        QCOMPARE(layers->count(), 0);
        QCOMPARE(m_window->undoStack()->count(), 2);
        QCOMPARE(m_window->undoStack()->text(1), QStringLiteral("Remove Fixtures"));
        QVERIFY(m_core->groups[0].corvanes[0]->fixtures.empty());
        QVERIFY(m_core->groups[0].corvanes[2]->fixtures.empty());
    }

    void editReplacesTheFixtureInPlace()
    {
        QVERIFY(m_window->loadPatchDocument(json(stageDocument(2))));
        m_window->onFixtureEditRequested(0, 1, 0);
        FixtureWindow *fixtures = m_window->fixtureDefinitionWindow();
        QVERIFY(fixtures->isVisible());
        QVERIFY(fixtures->isEditMode());
        setCounts(fixtures, 6, 2);
        QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_AddnClose"), Qt::LeftButton);
        QCOMPARE(m_core->groups[0].corvanes[1]->fixtures[0]->leds.size(), size_t(12));
        QCOMPARE(m_core->groups[0].corvanes[0]->fixtures[0]->leds.size(), size_t(3));
        QCOMPARE(m_window->undoStack()->text(0), QStringLiteral("Edit Fixture"));
        QVERIFY(!fixtures->isVisible());
    }

    // Editing a fixture of the Corvane the settings panel shows reloads the panel from the
    // model.
    void editReloadsTheCorvanePanel()
    {
        QVERIFY(m_window->loadPatchDocument(json(stageDocument(2))));
        m_window->onCorvaneItemClicked(0, 1, 0);
        auto *name = namedChild<QLineEdit>(*m_window, "txt_CorvaneName");
        QCOMPARE(name->text(), QStringLiteral("Out 2"));
        m_core->groups[0].corvanes[1]->name = QStringLiteral("Renamed");
        m_core->groups[0].corvanes[1]->universe = 9;
        m_window->onFixtureEditRequested(0, 1, 0);
        FixtureWindow *fixtures = m_window->fixtureDefinitionWindow();
        setCounts(fixtures, 4, 1);
        QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_AddnClose"), Qt::LeftButton);
        QCOMPARE(m_window->undoStack()->text(0), QStringLiteral("Edit Fixture"));
        QCOMPARE(name->text(), QStringLiteral("Renamed"));
        QCOMPARE(namedChild<QSpinBox>(*m_window, "sBox_Universe")->value(), 9);
    }

    // The Z layer list names every layer of the fixture it shows, as it does right after the
    // fixture was added: after the fixture was edited (the tree's Edit, then Save & Close), and
    // for a copy of it pasted on the canvas. The items keep the cells the add gave them, and the
    // LED list shows the edited fixture's LEDs.
    void zLayerListShowsEveryLayer_data()
    {
        QTest::addColumn<int>("layers");
        QTest::newRow("one layer") << 1;
        QTest::newRow("three layers") << 3;
    }
    void zLayerListShowsEveryLayer()
    {
        QFETCH(int, layers);
        auto *zList = namedChild<QListWidget>(*m_window, "list_ZLayers");
        const auto rows = [zList] {
            QStringList texts;
            for (int i = 0; i < zList->count(); ++i)
                texts << zList->item(i)->text();
            return texts;
        };
        QStringList everyLayer;
        for (int i = 0; i < layers; ++i)
            everyLayer << QStringLiteral("Z %1").arg(i);
        const auto cells = [](const LedItem *item) {
            return std::make_tuple(item->getXDim(), item->getYDim(), item->getZDim());
        };
        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        const auto clickRow = [tree](int fixture) {
            tree->expandAll();
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                              tree->visualItemRect(tree->itemAt(0, 0, fixture)).center());
        };

        FixtureWindow *fixtures = openFixtureWindow();
        setCounts(fixtures, 4, 2);
        namedChild<QSpinBox>(*fixtures, "sbox_CountZ")->setValue(layers);
        clickAdd(fixtures);
        fixtures->close();
        QCOMPARE(rows(), everyLayer);
        LedItem *item = m_window->getLedItems().first().item;
        QCOMPARE(cells(item), std::make_tuple(4, 2, layers));

        clickRow(0);
        QCOMPARE(rows(), everyLayer);
        editThroughTheTree(0, 0, 0);
        namedChild<QSpinBox>(*fixtures, "sbox_CountX")->setValue(6);
        QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_AddnClose"), Qt::LeftButton);
        QCOMPARE(m_window->undoStack()->text(m_window->undoStack()->index() - 1),
                 QStringLiteral("Edit Fixture"));
        QCOMPARE(rows(), everyLayer);
        QCOMPARE(cells(item), std::make_tuple(6, 2, layers));
        // The LED list shows the edited fixture's LEDs, not those it had.
        auto *leds = m_window->findChild<QListWidget *>(QStringLiteral("ledList"));
        QCOMPARE(leds->count(), 6 * 2 * layers);
        QCOMPARE(int(item->getTargetFixture()->leds.size()), 6 * 2 * layers);

        item->setSelected(true);
        QTest::keyClick(m_window.get(), Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(m_window.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_window->getLedItems().size(), 2);
        QCOMPARE(cells(m_window->getLedItems().last().item), std::make_tuple(6, 2, layers));
        clickRow(1);
        QCOMPARE(rows(), everyLayer);
    }

    // The Fixture window reads the same every time it opens for the same purpose: the add texts
    // from the first Add Fixture on, whether it was closed by its title bar or by Add & Close
    // before, and the edit texts for every edit.
    void fixtureWindowReadsTheSameOnEveryOpening()
    {
        QVERIFY(m_window->loadPatchDocument(json(stageDocument(1))));
        FixtureWindow *fixtures = m_window->fixtureDefinitionWindow();
        const auto texts = [fixtures] {
            const auto shown = [fixtures](const char *name) {
                return namedChild<QPushButton>(*fixtures, name)->text().replace(QLatin1Char('\n'),
                                                                                QLatin1Char(' '));
            };
            return QStringList{fixtures->windowTitle(), shown("btn_Add"), shown("btn_AddnClose")};
        };
        const QStringList adding{QStringLiteral("Add New Fixture"), QStringLiteral("Add"),
                                 QStringLiteral("Add && Close")};
        const QStringList editing{QStringLiteral("Edit Fixture"), QStringLiteral("Apply Changes"),
                                  QStringLiteral("Save && Close")};
        const auto closeByTitleBar = [fixtures] {
            fixtures->close();
            QVERIFY(!fixtures->isVisible());
        };

        openFixtureWindow();
        QCOMPARE(texts(), adding);
        closeByTitleBar();
        openFixtureWindow();
        QCOMPARE(texts(), adding);
        QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_AddnClose"), Qt::LeftButton);
        QVERIFY(!fixtures->isVisible());
        openFixtureWindow();
        QCOMPARE(texts(), adding);
        closeByTitleBar();

        editThroughTheTree(0, 0, 0);
        QCOMPARE(texts(), editing);
        closeByTitleBar();
        openFixtureWindow();
        QCOMPARE(texts(), adding);
        closeByTitleBar();
        editThroughTheTree(0, 0, 0);
        QCOMPARE(texts(), editing);
        QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_AddnClose"), Qt::LeftButton);
        QVERIFY(!fixtures->isVisible());
        editThroughTheTree(0, 0, 0);
        QCOMPARE(texts(), editing);
        closeByTitleBar();
        openFixtureWindow();
        QCOMPARE(texts(), adding);
    }

    // Each canvas item's click and copy carriers go with the item.
    void signalCarriersGoWithTheirItems()
    {
        ilo::PatchDocument document = stageDocument(3);
        for (int i = 0; i < 3; ++i)
            document.ledItems << itemAt(i, QPointF(0, 100 * i));
        QVERIFY(m_window->loadPatchDocument(json(document)));
        const auto carriers = [this] {
            return std::pair(m_window->findChildren<ClickProxy *>().size(),
                             m_window->findChildren<CopyPasteProxy *>().size());
        };
        QCOMPARE(carriers(), std::pair(qsizetype(3), qsizetype(3)));
        m_window->forceRemoveFixture(0, 1, 0);
        QCOMPARE(carriers(), std::pair(qsizetype(2), qsizetype(2)));
        QVERIFY(m_window->loadPatchDocument(json(document))); // replaces every item
        QCOMPARE(carriers(), std::pair(qsizetype(3), qsizetype(3)));
        QVERIFY(m_window->loadPatchDocument(json(stageDocument(1))));
        QCOMPARE(carriers(), std::pair(qsizetype(0), qsizetype(0)));
    }

    // Every Corvane row reads alike, "name (LEDs) | P: port": one whose name was typed in its
    // settings panel next to ones loaded with the patch, after undo and redo, and after the
    // patch is read again.
    void everyCorvaneRowShowsItsCount()
    {
        ilo::PatchDocument document = stageDocument(3, 4);
        QVERIFY(m_window->loadPatchDocument(json(document)));
        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        const auto rows = [tree] {
            QStringList texts;
            for (int c = 0; c < tree->topLevelItem(0)->childCount(); ++c)
                texts.append(tree->itemAt(0, c)->text(0));
            return texts;
        };
        const QStringList loaded{"Out 1 (4) | P: 0", "Out 2 (4) | P: 1", "Out 3 (4) | P: 2"};
        QCOMPARE(rows(), loaded);
        tree->expandAll();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree->visualItemRect(tree->itemAt(0, 1)).center());
        auto *name = namedChild<QLineEdit>(*m_window, "txt_CorvaneName");
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("NodeB"));
        const QStringList renamed{"Out 1 (4) | P: 0", "NodeB (4) | P: 1", "Out 3 (4) | P: 2"};
        QCOMPARE(rows(), renamed);
        m_window->performUndo();
        QCOMPARE(rows().at(0), QStringLiteral("Out 1 (4) | P: 0"));
        QCOMPARE(rows().at(2), QStringLiteral("Out 3 (4) | P: 2"));
        m_window->performRedo();
        QCOMPARE(rows(), renamed);
        QVERIFY(m_window->loadPatchDocument(json(document)));
        QCOMPARE(rows(), loaded);
    }

    // A Corvane's row shows the number of its LEDs in the tree; the number follows every change
    // a user makes: fixtures added and removed, an LED deleted, undo, redo.
    void corvaneRowCountFollowsEveryChange()
    {
        ilo::PatchDocument document = stageDocument(1, 0);
        document.groups[0].corvanes[0]->fixtures.clear();
        QVERIFY(m_window->loadPatchDocument(json(document)));
        m_window->corvaneChannelLimitHook = [] { return 1024; };
        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        tree->expandAll();
        QTreeWidgetItem *row = tree->itemAt(0, 0);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree->visualItemRect(row).center());
        auto *name = namedChild<QLineEdit>(*m_window, "txt_CorvaneName");
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Strip B"));
        const auto rowText = [tree] { return tree->itemAt(0, 0)->text(0); };
        QCOMPARE(rowText(), QStringLiteral("Strip B (0) | P: 0"));

        FixtureWindow *fixtures = openFixtureWindow();
        setCounts(fixtures, 10, 1);
        clickAdd(fixtures);
        QCOMPARE(rowText(), QStringLiteral("Strip B (10) | P: 0"));
        setCounts(fixtures, 160, 1); // 510 channels in all: no question
        clickAdd(fixtures);
        QVERIFY(m_seam->records.isEmpty());
        QCOMPARE(rowText(), QStringLiteral("Strip B (170) | P: 0"));
        fixtures->close();

        // The first strip goes through the Remove Fixture window.
        QTimer::singleShot(0, m_window.get(), [] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(namedChild<QComboBox>(*dialog, "cbox_RemoveFixture")->currentText(),
                     QStringLiteral("New Fixture (10)"));
            QTest::mouseClick(namedChild<QPushButton>(*dialog, "btn_Remove"), Qt::LeftButton);
        });
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_RemoveFixture"), Qt::LeftButton);
        QCOMPARE(int(m_core->groups[0].corvanes[0]->fixtures.size()), 1);
        QCOMPARE(rowText(), QStringLiteral("Strip B (160) | P: 0"));

        // One LED of the other, from the LED list and the LED settings panel.
        tree->expandAll();
        QTreeWidgetItem *strip = tree->itemAt(0, 0, 0);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree->visualItemRect(strip).center());
        auto *leds = m_window->findChild<QListWidget *>(QStringLiteral("ledList"));
        QCOMPARE(leds->count(), 160);
        QTest::mouseClick(leds->viewport(), Qt::LeftButton, Qt::NoModifier,
                          leds->visualItemRect(leds->item(0)).center());
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_RemoveLed"), Qt::LeftButton);
        QCOMPARE(m_core->groups[0].corvanes[0]->fixtures[0]->leds.size(), size_t(159));
        QCOMPARE(rowText(), QStringLiteral("Strip B (159) | P: 0"));

        m_window->performUndo();
        QCOMPARE(rowText(), QStringLiteral("Strip B (160) | P: 0"));
        m_window->performUndo();
        QCOMPARE(rowText(), QStringLiteral("Strip B (170) | P: 0"));
        m_window->performRedo();
        QCOMPARE(rowText(), QStringLiteral("Strip B (160) | P: 0"));
        // Read again, the row shows the count it has in the patch.
        QVERIFY(m_window->loadPatchDocument(json(document)));
        QCOMPARE(rowText(), QStringLiteral("Out 1 (0) | P: 0"));
    }

    // The label beside "Target:" names the clicked tree row as the row reads now: a name typed in
    // the Corvane panel, LEDs added and LEDs deleted show there at once.
    void targetLabelReadsAsItsRow()
    {
        ilo::PatchDocument document = stageDocument(1, 0);
        document.groups[0].corvanes[0]->fixtures.clear();
        QVERIFY(m_window->loadPatchDocument(json(document)));
        m_window->corvaneChannelLimitHook = [] { return 1024; };
        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        auto *target = namedChild<QLabel>(*m_window, "lbl_ClckdCorvane");
        tree->expandAll();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree->visualItemRect(tree->itemAt(0, 0)).center());
        QCOMPARE(target->text(), tree->itemAt(0, 0)->text(0));
        auto *name = namedChild<QLineEdit>(*m_window, "txt_CorvaneName");
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Strip B"));
        QCOMPARE(target->text(), QStringLiteral("Strip B (0) | P: 0"));

        FixtureWindow *fixtures = openFixtureWindow();
        setCounts(fixtures, 10, 1);
        clickAdd(fixtures);
        fixtures->close();
        // The LED list shows the new fixture's LEDs: the label names its row.
        QCOMPARE(target->text(), QStringLiteral("New Fixture (10)"));
        QCOMPARE(tree->itemAt(0, 0)->text(0), QStringLiteral("Strip B (10) | P: 0"));

        // The fixture's row, then one of its LEDs deleted from the LED list.
        tree->expandAll();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree->visualItemRect(tree->itemAt(0, 0, 0)).center());
        QCOMPARE(target->text(), QStringLiteral("New Fixture (10)"));
        auto *leds = m_window->findChild<QListWidget *>(QStringLiteral("ledList"));
        QTest::mouseClick(leds->viewport(), Qt::LeftButton, Qt::NoModifier,
                          leds->visualItemRect(leds->item(0)).center());
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_RemoveLed"), Qt::LeftButton);
        QCOMPARE(target->text(), QStringLiteral("New Fixture (9)"));
        // Undo shows the row the editor selects again, as it reads then.
        m_window->performUndo();
        QCOMPARE(target->text(), QStringLiteral("New Fixture (10)"));
    }

    // Every way LEDs reach the Corvane whose row the label beside "Target:" names keeps the
    // label as the row reads now, the row as the patch counts; LEDs that land outside it (Auto
    // Spill, an overflow piece) are named where the LED list shows them; undo and redo name the
    // row the editor selects again, as it reads then.
    void targetLabelFollowsEveryWayLedsArrive_data()
    {
        QTest::addColumn<QString>("way");
        for (const char *way : {"canvas paste", "tree paste", "Ctrl+drag duplicate", "tree drag",
                                "LED moved in", "Auto Spill", "overflow", "Apply Changes",
                                "Save & Close"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }
    void targetLabelFollowsEveryWayLedsArrive()
    {
        QFETCH(QString, way);
        ilo::PatchDocument document = stageDocument(3, 4);
        for (int i = 0; i < 3; ++i)
            document.ledItems << itemAt(i, QPointF(0, 100 * i));
        // Bar 2 takes no more LEDs: one moved into it spills.
        document.groups[0].corvanes[1]->fixtures[0]->maxChannelCount = 12;
        QVERIFY(m_window->loadPatchDocument(json(document)));
        m_window->corvaneChannelLimitHook = [] { return 1024; };
        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        auto *target = namedChild<QLabel>(*m_window, "lbl_ClckdCorvane");
        const auto click = [tree](QTreeWidgetItem *row) {
            tree->expandAll();
            tree->scrollToItem(row);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                              tree->visualItemRect(row).center());
        };
        // Every Corvane row shows the patch's count.
        const auto rowsCountAsThePatch = [this, tree] {
            const Core::Group &group = m_core->groups[0];
            for (int c = 0; c < int(group.corvanes.size()); ++c) {
                const QString row = tree->itemAt(0, c)->text(0);
                int leds = 0;
                for (const auto &fixture : group.corvanes[size_t(c)]->fixtures)
                    leds += int(fixture->leds.size());
                QCOMPARE(row, QStringLiteral("%1 (%2) | P: %3")
                                  .arg(group.corvanes[size_t(c)]->name)
                                  .arg(leds)
                                  .arg(group.corvanes[size_t(c)]->PortNo));
            }
        };
        QTreeWidgetItem *strip = tree->itemAt(0, 0);
        click(strip);
        auto *name = namedChild<QLineEdit>(*m_window, "txt_CorvaneName");
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Strip B"));
        QCOMPARE(target->text(), QStringLiteral("Strip B (4) | P: 0"));
        const int steps = m_window->undoStack()->count();
        QTreeWidgetItem *labelled = strip;
        QString labelledBefore = target->text();

        LedSettingsWindow *panel = m_window->ledSettings();
        const auto moveLed = [panel](int corvane, int intoCorvane) {
            panel->setClickedLedIndexes(0, 0, corvane, 0);
            namedChild<QComboBox>(*panel, "cbox_CurrCorvane")->setCurrentIndex(intoCorvane);
            QTest::mouseClick(namedChild<QPushButton>(*panel, "btn_Save"), Qt::LeftButton);
        };
        if (way == QLatin1String("canvas paste")) {
            m_window->getLedItems().at(2).item->setSelected(true);
            QTest::keyClick(m_window.get(), Qt::Key_C, Qt::ControlModifier);
            click(strip);
            QTest::keyClick(m_window.get(), Qt::Key_V, Qt::ControlModifier);
        } else if (way == QLatin1String("tree paste")) {
            click(tree->itemAt(0, 2, 0));
            QTest::keyClick(tree, Qt::Key_C, Qt::ControlModifier);
            click(strip);
            QTest::keyClick(tree, Qt::Key_V, Qt::ControlModifier);
        } else if (way == QLatin1String("Ctrl+drag duplicate")) {
            LedItem *source = m_window->getLedItems().first().item;
            LedItem *copy = source->onDuplicateRequested(source);
            QVERIFY(copy);
            source->onDuplicateFinished(source, copy);
        } else if (way == QLatin1String("tree drag")) {
            emit tree->fixturesMoveRequested({tree->itemAt(0, 2, 0)}, strip, 1);
        } else if (way == QLatin1String("LED moved in")) {
            moveLed(2, 0);
        } else if (way == QLatin1String("Auto Spill")) {
            // Out of the labelled Corvane into the full Bar 2, which spills it.
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
            moveLed(0, 1);
        } else if (way == QLatin1String("overflow")) {
            m_window->corvaneChannelLimitHook = [] { return 30; };
            m_seam->choiceAnswers.enqueue(1);
            FixtureWindow *fixtures = openFixtureWindow();
            namedChild<QComboBox>(*fixtures, "cbox_TargetCorvane")->setCurrentIndex(0);
            setCounts(fixtures, 8, 1);
            clickAdd(fixtures);
            fixtures->close();
        } else {
            // The label names the edited fixture's row.
            labelled = tree->itemAt(0, 2, 0);
            click(labelled);
            QCOMPARE(target->text(), QStringLiteral("Bar 3 (4)"));
            labelledBefore = target->text();
            editThroughTheTree(0, 2, 0);
            FixtureWindow *fixtures = m_window->fixtureDefinitionWindow();
            setCounts(fixtures, 9, 1);
            QTest::mouseClick(namedChild<QPushButton>(
                                  *fixtures, way == QLatin1String("Apply Changes") ? "btn_Add"
                                                                                     : "btn_AddnClose"),
                              Qt::LeftButton);
            fixtures->close();
        }
        QCOMPARE(m_window->undoStack()->count(), steps + 1);
        QVERIFY(tree->itemAt(0, 0) == strip);
        rowsCountAsThePatch();
        // The spilled LED and the overflow piece are listed in their new Corvane, outside the
        // labelled one, and an LED moved in is listed with its fixture: the label names the row
        // the list shows.
        if (way == QLatin1String("LED moved in"))
            labelled = tree->itemAt(0, 0, 0);
        if (way == QLatin1String("Auto Spill") || way == QLatin1String("overflow")) {
            QTreeWidgetItem *last = tree->itemAt(0, tree->topLevelItem(0)->childCount() - 1);
            QVERIFY(last && last != strip && last->childCount() > 0);
            labelled = last->child(last->childCount() - 1);
        }
        QCOMPARE(target->text(), labelled->text(0));
        QVERIFY(target->text() != labelledBefore);

        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 0)
                m_window->performUndo();
            else
                m_window->performRedo();
            rowsCountAsThePatch();
            QVERIFY(tree->currentItem());
            QCOMPARE(target->text(), tree->currentItem()->text(0));
        }
    }

    // LEDs added while another group's row is named beside "Target:": the LED list shows the
    // new LEDs, and the label names their row, as the row reads now, not the row clicked before.
    void targetLabelNamesTheRowTheLedListShows_data()
    {
        QTest::addColumn<QString>("way");
        for (const char *way : {"Add", "Add & Close", "Add into a collapsed tree", "overflow",
                                "LED moved in"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }
    void targetLabelNamesTheRowTheLedListShows()
    {
        QFETCH(QString, way);
        ilo::PatchDocument document = stageDocument(2, 4);
        ilo::Group truss;
        truss.name = QStringLiteral("Truss");
        auto corvane = std::make_unique<ilo::Corvane>();
        corvane->name = QStringLiteral("Out T");
        corvane->universe = 5;
        corvane->PortNo = ilo::corvanePortAddress(*corvane);
        corvane->fixtures.push_back(ledBar(QStringLiteral("Bar T"), 4));
        truss.corvanes.push_back(std::move(corvane));
        document.groups.append(truss);
        for (int i = 0; i < 2; ++i)
            document.ledItems << itemAt(i, QPointF(0, 100 * i));
        QVERIFY(m_window->loadPatchDocument(json(document)));
        m_window->corvaneChannelLimitHook = [] { return 1024; };
        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        auto *target = namedChild<QLabel>(*m_window, "lbl_ClckdCorvane");
        auto *leds = m_window->findChild<QListWidget *>(QStringLiteral("ledList"));
        QVERIFY(leds);
        const auto click = [tree](QTreeWidgetItem *row) {
            tree->expandAll();
            tree->scrollToItem(row);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                              tree->visualItemRect(row).center());
        };
        // The row of the other group is the one the label names before the LEDs arrive.
        click(tree->itemAt(1));
        QCOMPARE(target->text(), QStringLiteral("Truss"));
        const auto addIntoOut2 = [&](int count, const char *button) {
            FixtureWindow *fixtures = openFixtureWindow();
            namedChild<QComboBox>(*fixtures, "cbox_TargetGroup")->setCurrentIndex(0);
            namedChild<QComboBox>(*fixtures, "cbox_TargetCorvane")->setCurrentIndex(1);
            setCounts(fixtures, count, 1);
            QTest::mouseClick(namedChild<QPushButton>(*fixtures, button), Qt::LeftButton);
            fixtures->close();
        };

        QTreeWidgetItem *listed = nullptr; // the row whose LEDs the list shows afterwards
        if (way == QLatin1String("Add")) {
            addIntoOut2(6, "btn_Add");
            listed = tree->itemAt(0, 1, 1);
        } else if (way == QLatin1String("Add & Close")) {
            addIntoOut2(6, "btn_AddnClose");
            listed = tree->itemAt(0, 1, 1);
        } else if (way == QLatin1String("Add into a collapsed tree")) {
            tree->collapseAll();
            addIntoOut2(6, "btn_Add");
            listed = tree->itemAt(0, 1, 1);
        } else if (way == QLatin1String("overflow")) {
            m_window->corvaneChannelLimitHook = [] { return 30; };
            m_seam->choiceAnswers.enqueue(1);
            addIntoOut2(8, "btn_Add");
            // The piece in the new Corvane is shown last.
            QCOMPARE(int(m_core->groups[0].corvanes.size()), 3);
            listed = tree->itemAt(0, 2, 0);
        } else if (way == QLatin1String("LED moved in")) {
            LedSettingsWindow *panel = m_window->ledSettings();
            panel->setClickedLedIndexes(0, 0, 1, 0);
            namedChild<QComboBox>(*panel, "cbox_CurrCorvane")->setCurrentIndex(0);
            QTest::mouseClick(namedChild<QPushButton>(*panel, "btn_Save"), Qt::LeftButton);
            QCOMPARE(m_core->groups[0].corvanes[0]->fixtures[0]->leds.size(), size_t(5));
            listed = tree->itemAt(0, 0, 0);
        }
        QVERIFY(listed);
        QVERIFY(leds->count() > 0);
        QCOMPARE(target->text(), listed->text(0));
        // LEDs added afterwards to the named row's Corvane show in the label as its row reads.
        const auto [g, c, f] = GroupsTreeWidget::positionOf(listed);
        Q_UNUSED(f);
        FixtureWindow *fixtures = openFixtureWindow();
        namedChild<QComboBox>(*fixtures, "cbox_TargetGroup")->setCurrentIndex(g);
        namedChild<QComboBox>(*fixtures, "cbox_TargetCorvane")->setCurrentIndex(c);
        setCounts(fixtures, 2, 1);
        clickAdd(fixtures);
        fixtures->close();
        QTreeWidgetItem *added = tree->itemAt(g, c, tree->itemAt(g, c)->childCount() - 1);
        QCOMPARE(target->text(), added->text(0));
    }

    // The fixture layer list names each fixture as the tree does, with its number of devices
    // as it is now.
    void layerListCountsFollowTheTree()
    {
        ilo::PatchDocument document = stageDocument(2, 10);
        document.ledItems << itemAt(0, QPointF(0, 0)) << itemAt(1, QPointF(0, 100));
        QVERIFY(m_window->loadPatchDocument(json(document)));
        auto *layers = namedChild<QListWidget>(*m_window, "fixtureLayersList");
        QCOMPARE(layers->item(0)->text(), QStringLiteral("Bar 1 (10)"));
        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        tree->expandAll();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree->visualItemRect(tree->itemAt(0, 0, 0)).center());
        auto *leds = m_window->findChild<QListWidget *>(QStringLiteral("ledList"));
        QTest::mouseClick(leds->viewport(), Qt::LeftButton, Qt::NoModifier,
                          leds->visualItemRect(leds->item(0)).center());
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_RemoveLed"), Qt::LeftButton);
        QCOMPARE(tree->itemAt(0, 0, 0)->text(0), QStringLiteral("Bar 1 (9)"));
        QCOMPARE(layers->item(0)->text(), QStringLiteral("Bar 1 (9)"));
        QCOMPARE(layers->item(1)->text(), QStringLiteral("Bar 2 (10)"));
    }

    // Each Corvane row keeps its own name and count through undo and redo whatever rows came or
    // went before it: the text belongs to the Corvane, not to the row's position.
    void countedRowStaysWithItsCorvane()
    {
        QVERIFY(m_window->loadPatchDocument(json(stageDocument(3, 2))));
        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        const auto click = [tree](int corvane) {
            tree->expandAll();
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                              tree->visualItemRect(tree->itemAt(0, corvane)).center());
        };
        const auto rows = [tree] {
            QStringList texts;
            for (int i = 0; i < tree->topLevelItem(0)->childCount(); ++i)
                texts << tree->itemAt(0, i)->text(0);
            return texts;
        };
        click(2);
        auto *name = namedChild<QLineEdit>(*m_window, "txt_CorvaneName");
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Strip C"));
        QCOMPARE(rows(), (QStringList{"Out 1 (2) | P: 0", "Out 2 (2) | P: 1", "Strip C (2) | P: 2"}));

        // The first Corvane is shown in the panel, then removed.
        click(0);
        const QStringList beforeRemoval = rows();
        QCOMPARE(beforeRemoval.last(), QStringLiteral("Strip C (2) | P: 2"));
        QCOMPARE(beforeRemoval.at(1), QStringLiteral("Out 2 (2) | P: 1"));
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_RemoveCorvane"), Qt::LeftButton);
        QCOMPARE(int(m_core->groups[0].corvanes.size()), 2);
        QCOMPARE(rows(), (QStringList{"Out 2 (2) | P: 1", "Strip C (2) | P: 2"}));

        m_window->performUndo();
        QCOMPARE(rows(), beforeRemoval);
        m_window->performRedo();
        QCOMPARE(rows(), (QStringList{"Out 2 (2) | P: 1", "Strip C (2) | P: 2"}));
        m_window->performUndo();
        QCOMPARE(rows(), beforeRemoval);
    }

    // Clicking through the tree only shows what is clicked: rows of Corvanes, fixtures and LEDs
    // leave the patch saved (the chosen row is no change to keep) and add no undo step.
    void clickingRowsLeavesThePatchSaved()
    {
        QVERIFY(m_window->loadPatchDocument(json(stageDocument(3, 2))));
        QTemporaryDir dir;
        const QString file = QDir(dir.path()).filePath(QStringLiteral("rows.hpatch"));
        QVERIFY(m_window->savePatchAs(file));
        QVERIFY(!m_window->hasUnsavedPatchChanges());
        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        const auto click = [tree](QTreeWidgetItem *row) {
            tree->expandAll();
            tree->scrollToItem(row);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                              tree->visualItemRect(row).center());
        };
        for (int corvane : {2, 0, 1}) {
            click(tree->itemAt(0, corvane));
            QCOMPARE(namedChild<QLineEdit>(*m_window, "txt_CorvaneName")->text(),
                     QStringLiteral("Out %1").arg(corvane + 1));
        }
        click(tree->itemAt(0, 2, 0));
        auto *leds = m_window->findChild<QListWidget *>(QStringLiteral("ledList"));
        QTest::mouseClick(leds->viewport(), Qt::LeftButton, Qt::NoModifier,
                          leds->visualItemRect(leds->item(1)).center());
        QVERIFY(!m_window->hasUnsavedPatchChanges());
        QCOMPARE(m_window->undoStack()->count(), 0);
        // A real change still counts, and undoing it leaves the patch as saved again.
        namedChild<QPushButton>(*m_window, "btn_HidePatternLines")->click();
        QVERIFY(m_window->hasUnsavedPatchChanges());
        m_window->performUndo();
        QVERIFY(!m_window->hasUnsavedPatchChanges());
    }

    void refusedPauseChangesNothing()
    {
        QVERIFY(m_window->loadPatchDocument(json(stageDocument(2))));
        const QByteArray before = m_window->currentPatchSnapshot();
        int requests = 0;
        m_window->rendererPauseHook = [&](bool pause) {
            ++requests;
            return !pause; // the render thread never parks
        };
        FixtureWindow *fixtures = openFixtureWindow();
        clickAdd(fixtures);
        m_window->forceRemoveFixture(0, 0, 0);
        m_window->onLedRemoveRequested(0, 0, 0, 0);
        QCOMPARE(m_window->currentPatchSnapshot(), before);
        QCOMPARE(m_window->undoStack()->count(), 0);
        QCOMPARE(requests, 6); // each refused pause is still released
        QCOMPARE(m_seam->messages().size(), 3);
        QCOMPARE(m_seam->messages().first().text,
                 QStringLiteral("The patch was not changed: the output did not pause in time."));
    }

private:
    FixtureWindow *openFixtureWindow()
    {
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_AddFixture"), Qt::LeftButton);
        FixtureWindow *fixtures = m_window->fixtureDefinitionWindow();
        [&] { QVERIFY(fixtures && fixtures->isVisible()); }();
        return fixtures;
    }

    // Right-click on the fixture's tree row and "Edit", as a user opens a fixture to edit.
    void editThroughTheTree(int group, int corvane, int fixture)
    {
        editortest::editThroughTheTree(*m_window, group, corvane, fixture);
    }

    static void setCounts(FixtureWindow *fixtures, int x, int y)
    {
        namedChild<QSpinBox>(*fixtures, "sbox_CountX")->setValue(x);
        namedChild<QSpinBox>(*fixtures, "sbox_CountY")->setValue(y);
    }

    static void clickAdd(FixtureWindow *fixtures)
    {
        QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_Add"), Qt::LeftButton);
    }

    // The LED list's rows for one fixture, as the tree's click shows them.
    QStringList ledListRows(int group, int corvane, int fixture)
    {
        m_window->onCorvaneItemClicked(group, corvane, fixture);
        auto *list = m_window->findChild<QListWidget *>(QStringLiteral("ledList"));
        QStringList rows;
        for (int i = 0; list && i < list->count(); ++i)
            rows << list->item(i)->text();
        return rows;
    }

};

QTEST_MAIN(TestGuiPatchStructure)
#include "test_gui_patchstructure.moc"
