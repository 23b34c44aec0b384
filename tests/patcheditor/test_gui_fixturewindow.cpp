// The fixture definition window under a real display: the checks of Add in their order, the
// minimum arc radius, the address pattern, edit mode and the layout preview.

#include "live/view3d/scenecarouselview3d.h"
#include "live/view3d/universal3drenderer.h"
#include "patcheditor/fixturepreviewwindow.h"
#include "forms/roomfortexts.h"
#include "patcheditor/fixturewindow.h"
#include "patcheditor/groupstreewidget.h"

#include "core/core.h"
#include "platform/scripteddialogseam.h"

#include "../common/editorfixture.h"
#include "../common/namedchild.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using testutil::namedChild;

class TestGuiFixtureWindow : public QObject, private testutil::EditorFixture<FixtureWindow>
{
    Q_OBJECT

private slots:
    void init()
    {
        makeEditor();
        m_core->currentPatchProjectParams.selectedChLimit = 512;
        m_tree = std::make_unique<GroupsTreeWidget>();
        m_tree->addGroup(QStringLiteral("Stage"));
        m_tree->addCorvane(0, QStringLiteral("Out 1 | P: 0"));
        m_window->setGroupsTreeWidget(m_tree.get());
        QVERIFY(showEditor());
    }

    void cleanup()
    {
        closeEditor();
        m_tree.reset();
    }

    // The form's number fields as the shown window has them: range, first value and step.
    void numberFieldRangesAndDefaults_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        const auto row = [](const char *name, int minimum, int maximum, int value) {
            QTest::newRow(name) << QString::fromLatin1(name) << minimum << maximum << value;
        };
        row("sbox_CountX", 1, 1000000, 1);
        row("sbox_CountY", 1, 1000000, 1);
        row("sbox_CountZ", 1, 100000, 1);
        row("sbox_OffsetX", 0, 100000, 0);
        row("sbox_OffsetY", 0, 100000, 0);
        row("sbox_OffsetZ", 0, 1000000, 0);
        row("sbox_StartDistZ", 0, 1000000, 0);
        row("sbox_CStartAdd", 0, 4096, 0);
        row("sbox_Radius", 0, 1000000, 50); // the form's 1; a rectangle lets it go to 0
        row("sbox_StartAngle", 1, 359, 1);
        row("sbox_EndAngle", 1, 359, 180);
    }
    void numberFieldRangesAndDefaults()
    {
        QFETCH(QString, name);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        auto *box = namedChild<QSpinBox>(*m_window, name.toLatin1().constData());
        QVERIFY(box);
        QCOMPARE(box->minimum(), minimum);
        QCOMPARE(box->maximum(), maximum);
        QCOMPARE(box->value(), value);
        QCOMPARE(box->singleStep(), 1);
    }

    void checksRunInOrder_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank name") << "name" << "Fixture name cannot be left blank!";
        QTest::newRow("no group") << "group" << "A fixture cannot be created without a group!";
        QTest::newRow("channel 2 None") << "channel" << "You cannot deselect an existing channel.";
        QTest::newRow("start address over limit")
            << "start" << "Channel Start Address cannot be greater than Channel Limit!";
        QTest::newRow("count over 32768") << "count" << "Each count must lie between 1 and 32768.";
        QTest::newRow("gap over 65535")
            << "gap" << "Offsets and the start distance of Z must lie between 0 and 65535.";
        QTest::newRow("200 x 200 x 2")
            << "elements" << "A fixture can hold at most 65536 elements; 200 × 200 × 2 gives 80000.";
        QTest::newRow("addresses past 65535")
            << "addresses"
            << "The fixture's addresses run past 65535 (the last element would start at 89997).";
    }

    void checksRunInOrder()
    {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        QSignalSpy added(m_window.get(), &FixtureWindow::addEvent_triggered);
        if (setup == QLatin1String("name")) {
            auto *name = namedChild<QLineEdit>(*m_window, "txt_FixtureName");
            name->selectAll();
            QTest::keyClick(name, Qt::Key_Delete);
            // A later failure must not hide the first one.
            namedChild<QSpinBox>(*m_window, "sbox_CStartAdd")->setValue(600);
        } else if (setup == QLatin1String("group")) {
            m_tree->clear();
            m_window->RefreshTargetCombos();
        } else if (setup == QLatin1String("channel")) {
            namedChild<QComboBox>(*m_window, "cbox_LightingCh1")->setCurrentIndex(0);
        } else if (setup == QLatin1String("start")) {
            namedChild<QSpinBox>(*m_window, "sbox_CStartAdd")->setValue(513);
        } else if (setup == QLatin1String("count")) {
            namedChild<QSpinBox>(*m_window, "sbox_CountY")->setValue(40000);
        } else if (setup == QLatin1String("gap")) {
            namedChild<QSpinBox>(*m_window, "sbox_OffsetZ")->setValue(70000);
        } else if (setup == QLatin1String("elements")) {
            namedChild<QSpinBox>(*m_window, "sbox_CountX")->setValue(200);
            namedChild<QSpinBox>(*m_window, "sbox_CountY")->setValue(200);
            namedChild<QSpinBox>(*m_window, "sbox_CountZ")->setValue(2);
        } else if (setup == QLatin1String("addresses")) {
            namedChild<QSpinBox>(*m_window, "sbox_CountX")->setValue(30000);
        }
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_Add"), Qt::LeftButton);
        QCOMPARE(added.count(), 0);
        QCOMPARE(m_seam->messages().size(), 1);
        QCOMPARE(m_seam->messages().first().text, message);
    }

    void startAddressEqualToTheLimitPasses()
    {
        QSignalSpy added(m_window.get(), &FixtureWindow::addEvent_triggered);
        namedChild<QSpinBox>(*m_window, "sbox_CStartAdd")->setValue(512);
        namedChild<QSpinBox>(*m_window, "sbox_CountX")->setValue(4);
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_Add"), Qt::LeftButton);
        QCOMPARE(added.count(), 1);
        const auto fixture = added.first().first().value<ilo::Fixture>();
        QCOMPARE(fixture.leds.size(), size_t(4));
        QCOMPARE(int(fixture.leds[3].address), 512 + 9);
        QCOMPARE(fixture.groupName, QStringLiteral("Stage"));
        QCOMPARE(fixture.fixtureName, QStringLiteral("New Fixture"));
        QCOMPARE(int(fixture.maxChannelCount), 512);
        QVERIFY(m_seam->messages().isEmpty());
    }

    void minimumRadius()
    {
        auto *radius = namedChild<QSpinBox>(*m_window, "sbox_Radius");
        QTest::mouseClick(namedChild<QRadioButton>(*m_window, "rd_Arc"), Qt::LeftButton);
        namedChild<QSpinBox>(*m_window, "sbox_CountX")->setValue(10);
        namedChild<QSpinBox>(*m_window, "sbox_StartAngle")->setValue(1);
        namedChild<QSpinBox>(*m_window, "sbox_EndAngle")->setValue(181);
        QCOMPARE(radius->minimum(), 76);
        // Raised to 77 by the sweep of 179 degrees, then down with the minimum of the wider
        // sweep: the rule set that radius, nobody chose it.
        QCOMPARE(radius->value(), 76);
        // Equal angles are a whole circle: 10 LEDs 24 apart round 360 degrees need 38, below
        // the default radius of 50, which comes back.
        namedChild<QSpinBox>(*m_window, "sbox_EndAngle")->setValue(1);
        QCOMPARE(radius->minimum(), 38);
        QCOMPARE(radius->value(), 50);
        // An end below the start goes round through 360: 300 to 60 is a sweep of 120 degrees.
        namedChild<QSpinBox>(*m_window, "sbox_StartAngle")->setValue(300);
        namedChild<QSpinBox>(*m_window, "sbox_EndAngle")->setValue(60);
        QCOMPARE(radius->minimum(), 115);
        QCOMPARE(radius->value(), 115);
        QTest::mouseClick(namedChild<QRadioButton>(*m_window, "rd_Rect"), Qt::LeftButton);
        QCOMPARE(radius->minimum(), 0);
    }

    // An angle or a count typed digit by digit passes through narrow sweeps and small counts on
    // its way (a sweep of 2 degrees while "359" is typed): the radius ends at the minimum of what
    // was typed, not at the largest minimum of the steps; a radius the user typed stays.
    void typedAnglesLeaveTheMinimumRadius_data()
    {
        QTest::addColumn<QString>("typedRadius");
        QTest::addColumn<int>("expected");
        QTest::newRow("radius left to the rule") << QString() << 92;
        QTest::newRow("radius typed before") << QStringLiteral("300") << 300;
    }
    void typedAnglesLeaveTheMinimumRadius()
    {
        QFETCH(QString, typedRadius);
        QFETCH(int, expected);
        const auto type = [](QSpinBox *box, const QString &text) {
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, text);
            QTest::keyClick(box, Qt::Key_Tab);
        };
        auto *radius = namedChild<QSpinBox>(*m_window, "sbox_Radius");
        QTest::mouseClick(namedChild<QRadioButton>(*m_window, "rd_Arc"), Qt::LeftButton);
        type(namedChild<QSpinBox>(*m_window, "sbox_CountX"), QStringLiteral("24"));
        if (!typedRadius.isEmpty())
            type(radius, typedRadius);
        type(namedChild<QSpinBox>(*m_window, "sbox_EndAngle"), QStringLiteral("359"));
        QCOMPARE(namedChild<QSpinBox>(*m_window, "sbox_EndAngle")->value(), 359);
        // 24 LEDs over 358 degrees: 24 x 24 / 6.248 = 92.
        QCOMPARE(radius->minimum(), 92);
        QCOMPARE(radius->value(), expected);
        QCOMPARE(int(m_window->getFixtureParams().arcRadius), expected);
    }

    // The minimum of an arc only raises a radius below it: an arc fixture opens with its stored
    // radius, whatever the fixture opened before it, and a larger radius survives edits.
    void arcRadiusIsKeptUnlessBelowTheMinimum_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("above the minimum") << 500.0 << 500;
        QTest::newRow("just above") << 77.0 << 77;
        QTest::newRow("below the minimum") << 10.0 << 76;
    }
    void arcRadiusIsKeptUnlessBelowTheMinimum()
    {
        QFETCH(double, stored);
        QFETCH(int, shown);
        auto *radius = namedChild<QSpinBox>(*m_window, "sbox_Radius");
        ilo::Fixture wide;
        wide.countX = 100;
        wide.shapeType = 1;
        wide.arcStartAngle = 1;
        wide.arcEndAngle = 181;
        wide.arcRadius = 2000;
        m_window->openInEditMode(wide, 0, 0, 0);
        QCOMPARE(radius->value(), 2000);
        m_window->close();

        ilo::Fixture arc = wide;
        arc.countX = 10; // minimum 76 for this sweep
        arc.arcRadius = stored;
        m_window->openInEditMode(arc, 0, 0, 1);
        QCOMPARE(radius->minimum(), 76);
        QCOMPARE(radius->value(), shown);
        QCOMPARE(int(m_window->getUpdatedFixtureData().arcRadius), shown);

        // A larger count raises the minimum; the radius moves only when it falls below.
        namedChild<QSpinBox>(*m_window, "sbox_CountX")->setValue(12);
        QCOMPARE(radius->minimum(), 92);
        QCOMPARE(radius->value(), std::max(shown, 92));
    }

    void patternFromIndexAndSerpentine()
    {
        namedChild<QComboBox>(*m_window, "cbox_XYpattern")->setCurrentIndex(3);
        QCOMPARE(m_window->getFixtureParams().ledPattern, 6);
        QTest::mouseClick(namedChild<QCheckBox>(*m_window, "chbox_WithSerpentine"), Qt::LeftButton);
        QCOMPARE(m_window->getFixtureParams().ledPattern, 7);
        namedChild<QComboBox>(*m_window, "cbox_XYpattern")->setCurrentIndex(0);
        QCOMPARE(m_window->getFixtureParams().ledPattern, 1);
    }

    void channelCountLocksTheRest()
    {
        namedChild<QComboBox>(*m_window, "cbox_LightingCh3")->setCurrentIndex(4);
        namedChild<QComboBox>(*m_window, "cbox_LedChannel")->setCurrentIndex(3);
        QCOMPARE(m_window->getFixtureParams().ledChannels, (std::array<int, 6>{1, 2, 3, 4, 0, 0}));
        QVERIFY(!namedChild<QComboBox>(*m_window, "cbox_LightingCh4")->isEnabled());
        QVERIFY(namedChild<QComboBox>(*m_window, "cbox_LightingCh3")->isEnabled());
    }

    void applyChangesTwiceGivesTwoUpdates()
    {
        QSignalSpy updated(m_window.get(), &FixtureWindow::updateEvent_triggered);
        QSignalSpy added(m_window.get(), &FixtureWindow::addEvent_triggered);
        ilo::Fixture existing;
        existing.fixtureName = QStringLiteral("Bar");
        existing.countX = 5;
        existing.ledPattern = 22; // outside the table: opens as pattern 0
        m_window->openInEditMode(existing, 0, 0, 2);
        auto *apply = namedChild<QPushButton>(*m_window, "btn_Add");
        // A row without room for it on one line breaks the text; the words stay the same.
        QCOMPARE(apply->text().replace(QLatin1Char('\n'), QLatin1Char(' ')), QStringLiteral("Apply Changes"));
        QVERIFY(apply->width() >= ilo::forms::neededWidth(apply));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Edit Fixture"));
        // The row at the bottom holds only buttons that do something: no "Update" beside Apply
        // Changes that a user could press and lose the edit.
        QStringList row;
        for (const QPushButton *button : m_window->findChildren<QPushButton *>()) {
            if (button->isVisible() && button->y() >= apply->y() - 5)
                row << button->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
        }
        row.sort();
        QCOMPARE(row, QStringList({"Apply Changes", "Save && Close"}));
        QTest::mouseClick(apply, Qt::LeftButton);
        QTest::mouseClick(apply, Qt::LeftButton);
        QCOMPARE(updated.count(), 2);
        QCOMPARE(added.count(), 0);
        for (const QList<QVariant> &args : updated) {
            QCOMPARE(args.at(0).toInt(), 0);
            QCOMPARE(args.at(2).toInt(), 2);
            const auto fixture = args.at(3).value<ilo::Fixture>();
            QCOMPARE(fixture.leds.size(), size_t(5));
            QCOMPARE(fixture.ledPattern, 0);
        }
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_AddnClose"), Qt::LeftButton);
        QCOMPARE(updated.count(), 3);
        QVERIFY(!m_window->isVisible());
        QVERIFY(!m_window->isEditMode());
        QCOMPARE(namedChild<QPushButton>(*m_window, "btn_AddnClose")->text(), QStringLiteral("Add && Close"));
    }

    void previewReadsOkOverlapOrNoLayout()
    {
        QTest::mouseClick(namedChild<QRadioButton>(*m_window, "rd_Arc"), Qt::LeftButton);
        namedChild<QSpinBox>(*m_window, "sbox_CountX")->setValue(10);
        namedChild<QSpinBox>(*m_window, "sbox_EndAngle")->setValue(181);
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_Preview"), Qt::LeftButton);
        FixturePreviewWindow *preview = m_window->preview();
        QVERIFY(preview && preview->isVisible());
        QTRY_VERIFY(preview->infoLine().endsWith(QStringLiteral("(OK)")));
        // The arc is the one the boxes show: from 1 to 181 degrees, with the radius the minimum
        // of 10 LEDs over those 180 degrees.
        QVERIFY2(preview->infoLine().startsWith(
                     QStringLiteral("Items: 10    X: 10  Y: 1  Z: 1    Arc: 180.0deg  R: 76")),
                 qPrintable(preview->infoLine()));
        QCOMPARE(preview->layout2D()->layoutPoints().size(), 10);
        QCOMPARE(preview->points3D()->getRenderer()->ledModel().size(), 10);

        // Items closer than their own size.
        ilo::Fixture dense = m_window->getFixtureParams();
        dense.resizeFactor = 10;
        preview->setFixture(dense);
        QTRY_VERIFY(preview->infoLine().endsWith(QStringLiteral("(OVERLAP)")));

        // A fixture too large to generate shows no layout.
        namedChild<QSpinBox>(*m_window, "sbox_CountY")->setValue(40000);
        QTRY_COMPARE(preview->layout2D()->layoutPoints().size(), 0);
        QVERIFY(preview->infoLine().startsWith(QStringLiteral("Items: 0")));
        const QImage shot = preview->layout2D()->grab().toImage();
        QVERIFY(!shot.isNull());

        m_window->close();
        QVERIFY(!preview->isVisible());
    }

private:
    std::unique_ptr<GroupsTreeWidget> m_tree;
};

QTEST_MAIN(TestGuiFixtureWindow)
#include "test_gui_fixturewindow.moc"
