/*
 * Covers the helpers behind choosing a target address and adding Corvanes. Text is parsed into
 * four octets or refused as a whole; the combo helpers rely on three fixed entries standing before
 * the device addresses; the range and name helpers turn a span of port numbers and a typed name
 * into new Corvanes. The helpers are called directly, without a window or a Core.
 */
#include "artnet/newcorvanes.h"
#include "artnet/targetipcombo.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

class TestTargetIp : public QObject
{
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QList<int>>("octets");
        QTest::newRow("broadcast") << "255.255.255.255" << true << QList<int>{255, 255, 255, 255};
        QTest::newRow("device") << "192.168.1.20" << true << QList<int>{192, 168, 1, 20};
        QTest::newRow("blanks ignored") << " 10 . 0 . 0 . 7 " << true << QList<int>{10, 0, 0, 7};
        QTest::newRow("all zero") << "0.0.0.0" << true << QList<int>{0, 0, 0, 0};
        QTest::newRow("three parts") << "10.0.0" << false << QList<int>{};
        // The trailing dot does leave a fourth part, but an empty one, which must not be read as
        // 0.
        QTest::newRow("trailing dot") << "10.0.0." << false << QList<int>{};
        QTest::newRow("five parts") << "1.2.3.4.5" << false << QList<int>{};
        QTest::newRow("octet above 255") << "10.0.0.300" << false << QList<int>{};
        QTest::newRow("letters") << "a.b.c.d" << false << QList<int>{};
        QTest::newRow("sign") << "10.0.0.-1" << false << QList<int>{};
        // The separator is an ordinary combo text, so it can reach the parser and has to be
        // refused like any other non-address.
        QTest::newRow("separator entry") << "-----------------" << false << QList<int>{};
        QTest::newRow("empty") << "" << false << QList<int>{};
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QList<int>, octets);
        const auto parsed = ilo::parseTargetIp(text);
        QCOMPARE(parsed.has_value(), accepted);
        if (accepted)
            QCOMPARE(*parsed, octets);
    }

    void separatorCannotBeChosen()
    {
        QComboBox combo;
        combo.addItems({"BroadCast", "IP Address", "-----------------", "10.0.0.20"});
        ilo::disableTargetIpSeparator(&combo);
        // A plain QComboBox uses a QStandardItemModel by default, and this cast relies on that to
        // look at the flags of single items.
        auto *model = qobject_cast<QStandardItemModel *>(combo.model());
        QVERIFY(model);
        QVERIFY(!model->item(2)->isEnabled());
        QVERIFY(!model->item(2)->isSelectable());
        QVERIFY(model->item(3)->isEnabled());

        QComboBox shortCombo; // fewer entries: nothing to disable, nothing breaks
        shortCombo.addItem("BroadCast");
        ilo::disableTargetIpSeparator(&shortCombo);
        ilo::disableTargetIpSeparator(nullptr);
    }

    void clearingKeepsFixedEntriesSilently_data()
    {
        QTest::addColumn<bool>("blockedBefore");
        QTest::newRow("unblocked") << false;
        QTest::newRow("blocked") << true;
    }
    void clearingKeepsFixedEntriesSilently()
    {
        QFETCH(bool, blockedBefore);
        QComboBox combo;
        combo.addItems({"BroadCast", "IP Address", "-----------------", "10.0.0.20", "10.0.0.21"});
        // The selected entry is one of those about to be removed, so the current index is bound to
        // change; without blocking, the combo would signal it.
        combo.setCurrentIndex(4);
        combo.blockSignals(blockedBefore);
        QSignalSpy changed(&combo, &QComboBox::currentIndexChanged);
        ilo::clearDeviceTargetEntries(&combo);
        QCOMPARE(combo.count(), 3);
        QCOMPARE(combo.itemText(2), QStringLiteral("-----------------"));
        QCOMPARE(changed.count(), 0);
        // The earlier blocking state must be restored, not simply switched off, or a caller that
        // had blocked the combo itself would find it signalling again.
        QCOMPARE(combo.signalsBlocked(), blockedBefore);
    }

    void rangeInPortOrder()
    {
        const QList<int> target{10, 0, 0, 7};
        const QList<ilo::Corvane> corvanes = ilo::makeCorvaneRange(14, 17, "Bar", target);
        QCOMPARE(corvanes.size(), 4);
        // The range crosses a SubNet border: port 15 is the last universe of SubNet 0, and port 16
        // becomes SubNet 1, Universe 0.
        const int expected[4][4] = {{0, 0, 14, 14}, {0, 0, 15, 15}, {0, 1, 0, 16}, {0, 1, 1, 17}};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(int(corvanes[i].Net), expected[i][0]);
            QCOMPARE(int(corvanes[i].subNet), expected[i][1]);
            QCOMPARE(int(corvanes[i].universe), expected[i][2]);
            QCOMPARE(corvanes[i].PortNo, expected[i][3]);
            QCOMPARE(corvanes[i].name, QStringLiteral("Bar"));
            QCOMPARE(corvanes[i].targetIP, target);
            QVERIFY(corvanes[i].fixtures.empty());
        }
        // Both ends are included, so equal ends give one Corvane, and a reversed range gives none.
        QCOMPARE(ilo::makeCorvaneRange(5, 5, "x", target).size(), 1);
        QVERIFY(ilo::makeCorvaneRange(6, 5, "x", target).isEmpty());
        const ilo::Corvane top = ilo::makeNewCorvane(32767, "x", target);
        QCOMPARE(int(top.Net), 127);
        QCOMPARE(int(top.subNet), 15);
        QCOMPARE(int(top.universe), 15);
    }

    void name_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("blanks only") << "   " << "New Corvane";
        QTest::newRow("empty") << "" << "New Corvane";
        // Blanks and tabs are removed only at the ends; the space inside the name stays.
        QTest::newRow("surrounded") << "  Left wall \t" << "Left wall";
    }
    void name()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QCOMPARE(ilo::newCorvaneName(typed), name);
    }
};

QTEST_MAIN(TestTargetIp)
#include "test_targetip.moc"
