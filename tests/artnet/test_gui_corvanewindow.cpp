/*
 * Drives a CorvaneWindow through its own widgets and checks its layout, its number conversions and
 * the corvanes it hands out. init() gives each test a fresh window, a tree of two groups and a
 * scripted dialog seam. The outcome of a click on Add reaches a test by two ways: the
 * corvanesAdded signal is collected in additions, and questions and errors are read from
 * seam->messages(). Where a question is expected, its answer is queued before the click, because
 * the click runs the whole exchange. Port numbers follow net * 256 + subnet * 16 + universe, so
 * 1/2/3 is port 291.
 */
#include "artnet/corvanewindow.h"
#include "artnet/newcorvanes.h"
#include "namedchild.h"
#include "platform/scripteddialogseam.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolTip>
#include <QTreeWidget>
#include <QTest>

#include <memory>

namespace {

// One corvanesAdded emission as the test received it. The index starts at -1, so an entry that was
// not filled in cannot pass for group 0.
struct Addition {
    int groupIndex = -1;
    QList<Core::Corvane> corvanes;
};

} // namespace

// Qt Test calls init() before and cleanup() after each test function and each of its data rows, so
// a row cannot see values that an earlier row left in the window.
class TestCorvaneWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<Core> core;
    // Has no parent widget, so this pointer owns it. The window is handed the raw pointer with
    // each updateGroupsComboBox() call.
    std::unique_ptr<QTreeWidget> tree;
    std::unique_ptr<CorvaneWindow> window;
    // Does not own the seam: init() moves ownership into seamScope, so this pointer is good from
    // init() until cleanup() resets seamScope.
    ilo::ScriptedDialogSeam *seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> seamScope;
    // Filled by the lambda that init() connects, in order of emission. A test that looks at a
    // second Add clears it first, so that its size counts the new emissions alone.
    QList<Addition> additions;

    template <typename T>
    T *child(const char *name)
    {
        // Looks below the current window, so it can be used only between init() and cleanup().
        return testutil::namedChild<T>(*window, name);
    }
    // The widgets the window adds in code carry no object names; they are found by their place.
    template <typename T>
    QList<T *> unnamed(const char *groupBox)
    {
        QList<T *> found;
        // Children come back in the order they were put into the group box, which is what gives
        // "the first" and "the second" nameless widget a meaning. Adding another nameless widget
        // of the same type ahead of them shifts the indexes used below.
        for (T *widget : child<QGroupBox>(groupBox)->findChildren<T *>(
                 QString(), Qt::FindDirectChildrenOnly)) {
            if (widget->objectName().isEmpty())
                found << widget;
        }
        return found;
    }
    // value() gives a null pointer instead of asserting when the widget is missing. formAtStart()
    // checks the three port boxes for null; the other tests use them directly.
    QSpinBox *singlePort() { return unnamed<QSpinBox>("gbox_SingleU").value(0); }
    QSpinBox *startPort() { return unnamed<QSpinBox>("gbox_MultipleU").value(0); }
    // The end box is the second nameless spin box of the group, after the start box.
    QSpinBox *endPort() { return unnamed<QSpinBox>("gbox_MultipleU").value(1); }
    // "By universe" comes before "By Port No"; formAtStart() pins the second one by its text.
    QRadioButton *rangeByUniverse() { return unnamed<QRadioButton>("gbox_MultipleU").value(0); }
    QRadioButton *rangeByPort() { return unnamed<QRadioButton>("gbox_MultipleU").value(1); }

    // The row the window adds under "Single Addition" when the two addition modes do not fit
    // side by side in the font at hand (the second then stands under the first); 0 otherwise.
    int modeRow()
    {
        // The result is a distance in pixels that the layout tests add to each expected y and
        // height. With the second button 24 pixels lower, for instance, the window is expected to
        // be 462 + 24 = 486 high.
        const QRect single = child<QRadioButton>("rd_singleAdd")->geometry();
        const QRect multiple = child<QRadioButton>("rd_multipAdd")->geometry();
        if (multiple.y() == single.y())
            return 0;
        return multiple.y() - single.y();
    }

    // A real mouse click, so the button has to be shown and enabled to react. The signal is
    // delivered within the click, so additions and seam->messages() are up to date when this
    // returns.
    void clickAdd() { QTest::mouseClick(child<QPushButton>("btn_AddnClose"), Qt::LeftButton); }
    void chooseRange(int start, int end)
    {
        // Selects the mode first, then fills the port boxes. It leaves the choice between ports
        // and universes alone and so relies on "By Port No" being checked, as it is at the start.
        QTest::mouseClick(child<QRadioButton>("rd_multipAdd"), Qt::LeftButton);
        startPort()->setValue(start);
        endPort()->setValue(end);
    }
    QStringList messageTexts() const
    {
        // Gathers the texts so that a test can compare the whole list at once; an extra message
        // then fails it as well as a wrong one.
        QStringList texts;
        for (const auto &message : seam->messages())
            texts << message.text;
        return texts;
    }

private slots:
    void init()
    {
        auto scripted = std::make_unique<ilo::ScriptedDialogSeam>();
        // The raw pointer has to be taken before the move on the next line, which leaves scripted
        // empty.
        seam = scripted.get();
        seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(scripted));
        core = std::make_unique<Core>();
        tree = std::make_unique<QTreeWidget>();
        // Stage becomes group 0 and Bar group 1. Each gets a child item, which must not be counted
        // as a group: formAtStart() expects two entries.
        for (const char *name : {"Stage", "Bar"}) {
            // The tree owns the group and the group owns its child, so resetting the tree frees
            // them.
            auto *group = new QTreeWidgetItem(tree.get(), QStringList{QString::fromLatin1(name)});
            new QTreeWidgetItem(group, QStringList{"Corvane 1"});
        }
        window = std::make_unique<CorvaneWindow>(core.get());
        // Connected before the test clicks anything. The corvanes arrive by reference and are
        // copied into additions, so they outlive the emission.
        connect(window.get(), &CorvaneWindow::corvanesAdded, this,
                [this](int group, const QList<Core::Corvane> &corvs) {
                    additions.append({group, corvs});
                });
        window->getTargetIPCbox()->addItems({"10.0.0.20", "10.0.0.21"});
        window->updateGroupsComboBox(tree.get());
        window->show();
        // Geometry, focus and visibility are checked on a window that is really on screen. If this
        // fails, Qt Test does not run the test function.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        // The window goes before the core, because it was built on a plain pointer to it. The seam
        // goes last, after the objects that could still ask it something.
        window.reset();
        tree.reset();
        core.reset();
        seamScope.reset();
        additions.clear();
    }

    void formAtStart()
    {
        // Side by side as the form has them, or one under the other without overlapping.
        const int row = modeRow();
        // With row at 0 the buttons share a line and there is nothing to check here. Otherwise the
        // second must start at the same x and at least one button height lower.
        if (row != 0) {
            QCOMPARE(child<QRadioButton>("rd_multipAdd")->x(), child<QRadioButton>("rd_singleAdd")->x());
            QVERIFY(row >= child<QRadioButton>("rd_singleAdd")->height());
        }
        // At a width of 262 the multiple addition group, placed at x 270 below, lies beyond the
        // right edge. It is out of sight by position, not hidden.
        QCOMPARE(window->size(), QSize(262, 462 + row));
        // Equal limits mean the operator cannot resize the window.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->windowTitle(), QStringLiteral("Corvane Window"));
        QVERIFY(child<QRadioButton>("rd_singleAdd")->isChecked());
        QCOMPARE(child<QGroupBox>("gbox_SingleU")->geometry(), QRect(10, 240 + row, 241, 130));
        QCOMPARE(child<QGroupBox>("gbox_MultipleU")->geometry(), QRect(270, 240 + row, 241, 220));
        QCOMPARE(child<QPushButton>("btn_AddnClose")->y(), 423 + row);
        QCOMPARE(child<QLineEdit>("txt_Name")->text(), QStringLiteral("New Corvane"));
        QCOMPARE(child<QLineEdit>("txt_IP")->text(), QStringLiteral("255.255.255.255"));
        QVERIFY(child<QLineEdit>("txt_IP")->isReadOnly());
        QVERIFY(singlePort() && startPort() && endPort());
        // The highest port is the highest address: 127 * 256 + 15 * 16 + 15 = 32767, which agrees
        // with the limits of the net and universe boxes.
        QCOMPARE(singlePort()->maximum(), 32767);
        QCOMPARE(child<QSpinBox>("sbox_SnglNet")->maximum(), 127);
        QCOMPARE(child<QSpinBox>("sbox_MltpNetE")->maximum(), 127);
        QCOMPARE(child<QSpinBox>("sbox_SnglUniverse")->maximum(), 15);
        QVERIFY(rangeByPort()->isChecked());
        QCOMPARE(rangeByPort()->text(), QStringLiteral("By Port No"));
        QCOMPARE(child<QComboBox>("cbox_TargetGroup")->count(), 2);
        QCOMPARE(child<QComboBox>("cbox_TargetGroup")->itemText(1), QStringLiteral("Bar"));
        // The item data holds the group's index in the tree; it is what comes out as the group
        // index of an addition.
        QCOMPARE(child<QComboBox>("cbox_TargetGroup")->itemData(1).toInt(), 1);
    }

    // Typing past a box's range is refused and says the range; nothing is changed silently.
    void outOfRangeNumbersAreRefusedWithTheRange_data()
    {
        // "port" stands for the single port box, which has no object name to look it up by. The
        // kept column is the value left after the typing.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("message");
        // Keys are judged one at a time. In the universe box the first 9 fits and 99 would pass
        // 15, so 9 stays; in the net box 99 fits and 999 does not; in the port box 9999 fits and
        // 99999 does not.
        QTest::newRow("universe") << "sbox_SnglUniverse" << "99999" << 9
                                  << "Universe goes from 0 to 15.";
        QTest::newRow("net") << "sbox_SnglNet" << "999" << 99 << "Net goes from 0 to 127.";
        QTest::newRow("port no") << "port" << "99999" << 9999 << "Port No goes from 0 to 32767.";
    }
    void outOfRangeNumbersAreRefusedWithTheRange()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, kept);
        QFETCH(QString, message);
        QSpinBox *spin = box == QLatin1String("port") ? singlePort()
                                                      : child<QSpinBox>(qPrintable(box));
        QCOMPARE(spin->toolTip(), message);
        // With the old value selected, the first digit replaces it. Without that the digits would
        // join the number already there and the kept values would differ.
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, typed);
        QCOMPARE(spin->value(), kept);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), message);
        // The tooltip belongs to the whole application, not to this window, so it is dismissed
        // here rather than left for the next row.
        QToolTip::hideText();
    }

    void layoutFollowsTheAdditionMode()
    {
        // Changing the mode swaps the x positions of the two groups, 10 and 270, and makes the
        // window 508 - 462 = 46 pixels taller. The Add button moves down by the same 46, from 423
        // to 469.
        QTest::mouseClick(child<QRadioButton>("rd_multipAdd"), Qt::LeftButton);
        const int row = modeRow();
        QCOMPARE(window->size(), QSize(262, 508 + row));
        QCOMPARE(child<QGroupBox>("gbox_SingleU")->x(), 270);
        QCOMPARE(child<QGroupBox>("gbox_MultipleU")->x(), 10);
        QCOMPARE(child<QPushButton>("btn_AddnClose")->y(), 469 + row);
        // isVisible() is also true for a widget that lies outside the window's area, so the groups
        // are checked by x and the boxes within a group by visibility.
        QVERIFY(startPort()->isVisible());
        QVERIFY(!child<QSpinBox>("sbox_MltpNetS")->isVisible());

        QTest::mouseClick(rangeByUniverse(), Qt::LeftButton);
        QVERIFY(!startPort()->isVisible());
        QVERIFY(!endPort()->isVisible());
        // All six boxes are checked because the two ends of the range have separate widgets; the
        // name is passed on so that a failure tells which one.
        for (const char *name : {"sbox_MltpUniverseS", "sbox_MltpSubnetS", "sbox_MltpNetS",
                                 "sbox_MltpUniverseE", "sbox_MltpSubnetE", "sbox_MltpNetE"})
            QVERIFY2(child<QSpinBox>(name)->isVisible(), name);
        QVERIFY(child<QLabel>("lbl_SnglUniverse_3")->isVisible());

        // The way back restores the starting size, so the extra height does not add up over
        // repeated changes.
        QTest::mouseClick(child<QRadioButton>("rd_singleAdd"), Qt::LeftButton);
        QCOMPARE(window->size(), QSize(262, 462 + row));
        QCOMPARE(child<QGroupBox>("gbox_SingleU")->x(), 10);
    }

    void portBoxesMirrorTheirAddress_data()
    {
        QTest::addColumn<QString>("prefix"); // which address: Sngl, Mltp...S, Mltp...E
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("net");
        QTest::addColumn<int>("subNet");
        QTest::addColumn<int>("universe");
        // Worked out: 291 = 1 * 256 + 2 * 16 + 3, 4660 = 18 * 256 + 3 * 16 + 4, and 17 = 0 * 256 +
        // 1 * 16 + 1. The second row has the three address parts at their limits.
        QTest::newRow("single 291") << "single" << 291 << 1 << 2 << 3;
        QTest::newRow("single highest") << "single" << 32767 << 127 << 15 << 15;
        QTest::newRow("start 0x1234") << "start" << 4660 << 18 << 3 << 4;
        QTest::newRow("end 17") << "end" << 17 << 0 << 1 << 1;
    }
    void portBoxesMirrorTheirAddress()
    {
        QFETCH(QString, prefix);
        QFETCH(int, port);
        QFETCH(int, net);
        QFETCH(int, subNet);
        QFETCH(int, universe);
        QSpinBox *portBox = prefix == "single" ? singlePort()
            : prefix == "start"                ? startPort()
                                               : endPort();
        // The order net, subnet, universe matters, since box(0), box(1) and box(2) below count on
        // it.
        const QStringList names = prefix == "single"
            ? QStringList{"sbox_SnglNet", "sbox_SnglSubnet", "sbox_SnglUniverse"}
            : prefix == "start"
            ? QStringList{"sbox_MltpNetS", "sbox_MltpSubnetS", "sbox_MltpUniverseS"}
            : QStringList{"sbox_MltpNetE", "sbox_MltpSubnetE", "sbox_MltpUniverseE"};
        // child() takes a C string known in advance; these names are picked at run time, so the
        // window is searched directly.
        auto box = [this, &names](int i) {
            return window->findChild<QSpinBox *>(names.at(i));
        };
        // First direction: the port number is split over the three address boxes.
        portBox->setValue(port);
        QCOMPARE(box(0)->value(), net);
        QCOMPARE(box(1)->value(), subNet);
        QCOMPARE(box(2)->value(), universe);

        // Second direction. Going through 0 clears the address boxes too, so the port can only
        // come back from the three values set next. For 291 it passes through 3 and 35 on its way.
        portBox->setValue(0);
        box(2)->setValue(universe);
        box(1)->setValue(subNet);
        box(0)->setValue(net);
        QCOMPARE(portBox->value(), port);
    }

    // The window keeps its values for the next opening: an Add that would give a group a
    // second Corvane at an address it already sends to asks first, with No as its default.
    void repeatedAddressAsksFirst_data()
    {
        // The button travels as an int and is turned back into a Button when it is queued.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("added");
        QTest::newRow("no") << int(ilo::DialogSeam::No) << false;
        QTest::newRow("yes") << int(ilo::DialogSeam::Yes) << true;
    }
    void repeatedAddressAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, added);
        // The window's group list comes from the tree, the existing corvanes from the core. The
        // core gets two groups as well, so index 1 means the same group in both.
        core->groups.clear();
        core->groups.append(Core::Group{});
        core->groups.append(Core::Group{});
        // Port 291 at the broadcast address, which is also the window's starting target. Only the
        // net, subnet and universe boxes are then needed to hit the same address.
        core->groups[1].corvanes.push_back(std::make_unique<Core::Corvane>(
            ilo::makeNewCorvane(291, QStringLiteral("Bar 1"), {255, 255, 255, 255})));
        child<QSpinBox>("sbox_SnglNet")->setValue(1);
        child<QSpinBox>("sbox_SnglSubnet")->setValue(2);
        child<QSpinBox>("sbox_SnglUniverse")->setValue(3);
        window->setSelectedGroup(1);
        // Has to be queued before the click, since the question is asked and answered inside it.
        seam->messageAnswers.enqueue(ilo::DialogSeam::Button(answer));
        clickAdd();
        QCOMPARE(seam->messages().size(), 1);
        QCOMPARE(seam->messages().first().defaultButton, ilo::DialogSeam::No);
        QVERIFY2(seam->messages().first().text.contains(QStringLiteral("291")),
                 qPrintable(seam->messages().first().text));
        // No leaves the window open with nothing added; Yes adds and closes it.
        QCOMPARE(additions.size(), added ? 1 : 0);
        QCOMPARE(window->isVisible(), !added);

        // Another group, or another address, is added without a question.
        window->show();
        // The window is shown again because the "yes" row closed it, and the list is emptied so
        // that the count below is that of the second Add.
        additions.clear();
        window->setSelectedGroup(0);
        clickAdd();
        QCOMPARE(additions.size(), 1);
        // Messages pile up over a test, so a count still at 1 means the second Add asked nothing.
        QCOMPARE(seam->messages().size(), 1);
    }

    void singleAddition()
    {
        child<QSpinBox>("sbox_SnglNet")->setValue(1);
        child<QSpinBox>("sbox_SnglSubnet")->setValue(2);
        child<QSpinBox>("sbox_SnglUniverse")->setValue(3);
        window->setSelectedGroup(1);
        clickAdd();
        QCOMPARE(additions.size(), 1);
        QCOMPARE(additions.first().groupIndex, 1);
        QCOMPARE(additions.first().corvanes.size(), 1);
        // Refers into additions, so it may be used only as long as that list is not changed.
        const Core::Corvane &c = additions.first().corvanes.first();
        QCOMPARE(c.PortNo, 291);
        QCOMPARE(int(c.Net), 1);
        QCOMPARE(int(c.subNet), 2);
        QCOMPARE(int(c.universe), 3);
        QCOMPARE(c.name, QStringLiteral("New Corvane"));
        // The outer parentheses keep the macro from taking the commas between the braces as
        // separators of its arguments.
        QCOMPARE(c.targetIP, (QList<int>{255, 255, 255, 255}));
        QVERIFY(c.fixtures.empty());
        QVERIFY(!window->isVisible());
        QVERIFY(seam->records.isEmpty());

        // Reopened, it shows what it had.
        window->show();
        // Closing by Add hides the window without resetting it: address and group are still those
        // of the last addition.
        QCOMPARE(singlePort()->value(), 291);
        QCOMPARE(child<QComboBox>("cbox_TargetGroup")->currentData().toInt(), 1);
    }

    void rangeAddition_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("count");
        // Both ends count: 17 - 14 + 1 = 4. The ports 14 and 15 lie in subnet 0, 16 and 17 in
        // subnet 1, so the universe has to wrap from 15 to 0.
        QTest::newRow("over a SubNet boundary") << 14 << 17 << 4;
        QTest::newRow("start equals end") << 300 << 300 << 1;
        // The largest range added without a question, 1511 - 1000 + 1 = 512. largeRangeAsksFirst()
        // covers the next size, 513.
        QTest::newRow("512 asks nothing") << 1000 << 1511 << 512;
        QTest::newRow("last ports") << 32766 << 32767 << 2;
    }
    void rangeAddition()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, count);
        chooseRange(start, end);
        clickAdd();
        QVERIFY(seam->records.isEmpty());
        QCOMPARE(additions.size(), 1);
        const QList<Core::Corvane> &corvs = additions.first().corvanes;
        QCOMPARE(corvs.size(), count);
        // Ports must rise by one without gaps, and each address part is recomputed from the port:
        // 16, for example, gives net 0, subnet 1, universe 0.
        for (int i = 0; i < count; ++i) {
            const int port = start + i;
            QCOMPARE(corvs.at(i).PortNo, port);
            QCOMPARE(int(corvs.at(i).Net), (port >> 8) & 0x7F);
            QCOMPARE(int(corvs.at(i).subNet), (port >> 4) & 0xF);
            QCOMPARE(int(corvs.at(i).universe), port & 0xF);
        }
        QVERIFY(!window->isVisible());
    }

    void rangeGivenByUniverseBoxes()
    {
        QTest::mouseClick(child<QRadioButton>("rd_multipAdd"), Qt::LeftButton);
        QTest::mouseClick(rangeByUniverse(), Qt::LeftButton);
        // The boxes not set here stay at 0, so the start is 0/0/14 = port 14 and the end 0/1/1 =
        // port 17, the same four ports as in the subnet boundary row above.
        child<QSpinBox>("sbox_MltpUniverseS")->setValue(14);
        child<QSpinBox>("sbox_MltpSubnetE")->setValue(1);
        child<QSpinBox>("sbox_MltpUniverseE")->setValue(1);
        clickAdd();
        QCOMPARE(additions.size(), 1);
        QCOMPARE(additions.first().corvanes.size(), 4);
        QCOMPARE(additions.first().corvanes.last().PortNo, 17);
    }

    void largeRangeAsksFirst_data()
    {
        // The added column is the number of corvanes expected, with 0 for a refused question.
        // Ports 0 to 512 make 513.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("added");
        QTest::newRow("yes") << int(ilo::DialogSeam::Yes) << 513;
        QTest::newRow("no") << int(ilo::DialogSeam::No) << 0;
    }
    void largeRangeAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(int, added);
        seam->messageAnswers.enqueue(ilo::DialogSeam::Button(answer));
        chooseRange(0, 512);
        clickAdd();
        const QList<ilo::DialogSeam::Message> messages = seam->messages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().title, QStringLiteral("Warning"));
        QCOMPARE(messages.first().text,
                 QStringLiteral("You are about to add 513 Corvanes.\nThis might take a moment. "
                                "Continue?"));
        QCOMPARE(messages.first().buttons, ilo::DialogSeam::Yes | ilo::DialogSeam::No);
        QCOMPARE(messages.first().parent, window.get());
        // However many corvanes a range has, they come in one emission; a refused range makes
        // none.
        QCOMPARE(additions.size(), added ? 1 : 0);
        if (added)
            QCOMPARE(additions.first().corvanes.size(), added);
        QCOMPARE(window->isVisible(), added == 0);
    }

    void refusedAdditions_data()
    {
        // Index into the target list: 0 is the broadcast address and 1 the entry whose address can
        // be typed.
        QTest::addColumn<int>("targetEntry");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("noGroups");
        QTest::addColumn<QString>("message");
        QTest::newRow("no group") << 0 << "" << 0 << 0 << true << "Please select a valid group.";
        QTest::newRow("incomplete address")
            << 1 << "10.0.0" << 0 << 0 << false << "Invalid IP Address format.";
        QTest::newRow("octet above 255")
            << 1 << "10.0.0.300" << 0 << 0 << false << "Invalid IP Address format.";
        QTest::newRow("end below start")
            << 0 << "" << 18 << 17 << false << "Start address cannot be greater than end address.";
    }
    void refusedAdditions()
    {
        QFETCH(int, targetEntry);
        QFETCH(QString, typed);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(bool, noGroups);
        QFETCH(QString, message);
        // It is an emptied tree that takes the groups away. Passing nullptr would not do:
        // groupListKeepsTheChoice() shows that the list then stays as it is.
        if (noGroups) {
            tree->clear();
            window->updateGroupsComboBox(tree.get());
        }
        // The entry comes before the text, because choosing an entry can rewrite the address
        // field.
        child<QComboBox>("cbox_TargetIp")->setCurrentIndex(targetEntry);
        if (!typed.isEmpty())
            child<QLineEdit>("txt_IP")->setText(typed);
        // Equal numbers mark a row that is not about ranges; it stays in single addition mode.
        if (start != end)
            chooseRange(start, end);
        clickAdd();
        QCOMPARE(messageTexts(), QStringList{message});
        const auto sent = seam->messages().first();
        QCOMPARE(sent.title, QStringLiteral("Error"));
        QCOMPARE(sent.icon, ilo::DialogSeam::Icon::Warning);
        QCOMPARE(sent.parent, window.get());
        // A refusal adds nothing and keeps the window open, so the operator can correct the input.
        QVERIFY(additions.isEmpty());
        QVERIFY(window->isVisible());
    }

    void targetAndName_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("target");
        QTest::addColumn<QString>("storedName");
        // Entry 4 is the second address from init(). The blanks around the name are dropped before
        // it is stored.
        QTest::newRow("device entry") << 4 << "" << "  Left wall " << QList<int>{10, 0, 0, 21}
                                      << "Left wall";
        // Blanks around the dots of a typed address are accepted. A name of nothing but blanks
        // falls back to "New Corvane".
        QTest::newRow("typed address") << 1 << "10 . 0 . 0 . 7" << "   " << QList<int>{10, 0, 0, 7}
                                       << "New Corvane";
        QTest::newRow("broadcast") << 0 << "" << "Bar" << QList<int>{255, 255, 255, 255} << "Bar";
    }
    void targetAndName()
    {
        QFETCH(int, entry);
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(QList<int>, target);
        QFETCH(QString, storedName);
        auto *nameField = child<QLineEdit>("txt_Name");
        nameField->setFocus();
        nameField->selectAll();
        QTest::keyClicks(nameField, name);
        // Chosen before anything is typed: in entry 1 the field takes keys, in the others it is
        // read-only.
        child<QComboBox>("cbox_TargetIp")->setCurrentIndex(entry);
        if (!typed.isEmpty()) {
            QLineEdit *ip = child<QLineEdit>("txt_IP");
            ip->setFocus();
            ip->selectAll();
            QTest::keyClicks(ip, typed);
        }
        // Three corvanes, so the loop below also shows that the target and the name reach each one
        // of a range.
        chooseRange(20, 22);
        clickAdd();
        QCOMPARE(additions.size(), 1);
        for (const Core::Corvane &c : additions.first().corvanes) {
            QCOMPARE(c.targetIP, target);
            QCOMPARE(c.name, storedName);
        }
    }

    void manualEntryOffersAnEditableAddress()
    {
        auto *combo = child<QComboBox>("cbox_TargetIp");
        auto *ip = child<QLineEdit>("txt_IP");
        // Coming from the broadcast entry, manual entry starts at 0.0.0.0. Coming from a device
        // entry, as further down, it keeps that device's address as a starting point.
        combo->setCurrentIndex(1);
        QCOMPARE(ip->text(), QStringLiteral("0.0.0.0"));
        QVERIFY(!ip->isReadOnly());

        combo->setCurrentIndex(3);
        QCOMPARE(ip->text(), QStringLiteral("10.0.0.20"));
        QVERIFY(ip->isReadOnly());
        combo->setCurrentIndex(1);
        QCOMPARE(ip->text(), QStringLiteral("10.0.0.20"));
        QVERIFY(!ip->isReadOnly());

        combo->setCurrentIndex(0);
        QCOMPARE(ip->text(), QStringLiteral("255.255.255.255"));
        QVERIFY(ip->isReadOnly());
    }

    void groupListKeepsTheChoice()
    {
        auto *groups = child<QComboBox>("cbox_TargetGroup");
        window->setSelectedGroup(1);
        QCOMPARE(groups->currentText(), QStringLiteral("Bar"));
        window->setSelectedGroup(9); // unknown: stays
        QCOMPARE(groups->currentData().toInt(), 1);

        // The choice is kept by index across a refill, so a group added at the end leaves Bar
        // selected.
        new QTreeWidgetItem(tree.get(), QStringList{"Roof"});
        window->updateGroupsComboBox(tree.get());
        QCOMPARE(groups->count(), 3);
        QCOMPARE(groups->currentData().toInt(), 1);

        // The higher index goes first; taking 1 first would move Roof from 2 to 1.
        // takeTopLevelItem() hands the item to the caller, hence the delete.
        delete tree->takeTopLevelItem(2);
        delete tree->takeTopLevelItem(1);
        window->updateGroupsComboBox(tree.get());
        QCOMPARE(groups->count(), 1);
        QCOMPARE(groups->currentData().toInt(), 0); // the kept index is gone: first entry

        // Without a tree the list is left alone rather than emptied.
        window->updateGroupsComboBox(nullptr);
        QCOMPARE(groups->count(), 1);
    }

    void clearingTheTargetCombo()
    {
        // The list held five entries: the two device addresses from init() go and the window's own
        // three stay.
        window->clearTargetIPCboxes();
        QCOMPARE(window->getTargetIPCbox()->count(), 3);
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestCorvaneWindow)
#include "test_gui_corvanewindow.moc"
