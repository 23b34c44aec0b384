/*
 * Checks a switch made of two overlapping check boxes, of which one is in front. Each row puts the
 * pair into the state opposite to the expected one, sets the clicked box as a click would have
 * left it, calls Core::changeEnableSwitchStyleSheet and compares the answer, both check marks and
 * the front box. A second test checks that calls with a missing or foreign box change no check
 * mark.
 */
#include "core/util/switchpair.h"

#include <QCheckBox>
#include <QTest>
#include <QWidget>

class TestSwitchPair : public QObject
{
    Q_OBJECT

private slots:
    void clicks_data();
    void clicks();
    void nullOrForeignSender();
};

namespace {

// The parent is declared first, since the boxes are created as its children, and it deletes them
// with itself.
struct Pair {
    QWidget parent;
    QCheckBox *enable = new QCheckBox(QStringLiteral("On"), &parent);
    QCheckBox *disable = new QCheckBox(QStringLiteral("Off"), &parent);
    QCheckBox *other = new QCheckBox(QStringLiteral("Other"), &parent);

    QObject *front() const
    {
        // The box raised last is the last of the overlapping pair among its siblings.
        const QObjectList children = parent.children();
        // Runs from the end, as raise() moves a widget to the end of its parent's children. Other
        // is skipped, being no part of the pair.
        for (qsizetype i = children.size() - 1; i >= 0; --i) {
            if (children[i] == enable || children[i] == disable)
                return children[i];
        }
        return nullptr;
    }
};

} // namespace

void TestSwitchPair::clicks_data()
{
    QTest::addColumn<bool>("clickEnable");     // which box was clicked
    QTest::addColumn<bool>("senderChecked");   // its new state
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("otherChecked");    // the state the other box is given
    QTest::addColumn<bool>("enableInFront");

    QTest::newRow("enable on") << true << true << true << false << true;
    // Switching "On" off gives false, checks "Off" and brings it to the front. In each row the
    // other box gets the opposite of the clicked one, and the answer equals enableInFront.
    QTest::newRow("enable off") << true << false << false << true << false;
    QTest::newRow("disable on") << false << true << false << false << false;
    QTest::newRow("disable off") << false << false << true << true << true;
}

void TestSwitchPair::clicks()
{
    QFETCH(bool, clickEnable);
    QFETCH(bool, senderChecked);
    QFETCH(bool, result);
    QFETCH(bool, otherChecked);
    QFETCH(bool, enableInFront);

    Pair pair;
    QCheckBox *clicked = clickEnable ? pair.enable : pair.disable;
    QCheckBox *other = clickEnable ? pair.disable : pair.enable;
    // Start from the opposite front box so that raising is visible.
    (enableInFront ? pair.disable : pair.enable)->raise();
    // Set to the opposite of what is expected, so that a call which leaves the other box alone
    // fails.
    other->setChecked(!otherChecked);
    clicked->setChecked(senderChecked);

    QCOMPARE(Core::changeEnableSwitchStyleSheet(clicked, pair.enable, pair.disable), result);
    QCOMPARE(other->isChecked(), otherChecked);
    QCOMPARE(clicked->isChecked(), senderChecked);
    QCOMPARE(pair.front(), static_cast<QObject *>(enableInFront ? pair.enable : pair.disable));
}

void TestSwitchPair::nullOrForeignSender()
{
    Pair pair;
    // Both boxes checked is a state no valid click leaves behind, so any change by the refused
    // calls would show.
    pair.enable->setChecked(true);
    pair.disable->setChecked(true);
    QVERIFY(!Core::changeEnableSwitchStyleSheet(nullptr, pair.enable, pair.disable));
    QVERIFY(!Core::changeEnableSwitchStyleSheet(pair.other, pair.enable, pair.disable));
    // The sender is valid and checked, which would give true with a complete pair; false shows
    // that the missing box makes the call refuse.
    QVERIFY(!Core::changeEnableSwitchStyleSheet(pair.enable, pair.enable, nullptr));
    QVERIFY(pair.enable->isChecked());
    QVERIFY(pair.disable->isChecked());
}

QTEST_MAIN(TestSwitchPair)
#include "test_switchpair.moc"
