/*
 * Exercises the helpers that find a Corvane by group and index, edit it under the core's parameter
 * mutex, and write its target and port address. The same data rows drive the lookup and the edit,
 * because both have to agree on which slots exist. Each case builds its own Core or Corvane, so
 * the order of the cases does not matter.
 */
#include "artnet/corvaneedit.h"

#include <QTest>

#include <future>

class TestCorvaneEdit : public QObject
{
    Q_OBJECT

    static void fill(Core &core)
    {
        ilo::Group group;
        group.corvanes.push_back(std::make_unique<ilo::Corvane>());
        // A null entry inside the list: index 1 is in range, yet the lookup has to report it as
        // not found.
        group.corvanes.push_back(nullptr);
        core.groups.append(std::move(group));
    }

private slots:
    void findsOnlyExistingCorvanes_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("found");
        QTest::newRow("first") << 0 << 0 << true;
        QTest::newRow("empty slot") << 0 << 1 << false;
        QTest::newRow("past the Corvanes") << 0 << 2 << false;
        QTest::newRow("negative Corvane") << 0 << -1 << false;
        QTest::newRow("past the groups") << 1 << 0 << false;
        QTest::newRow("negative group") << -1 << 0 << false;
    }
    void findsOnlyExistingCorvanes()
    {
        QFETCH(int, group);
        QFETCH(int, index);
        QFETCH(bool, found);
        Core core;
        fill(core);
        // Shows that the callback is skipped for a missing Corvane, which the return value alone
        // would not prove.
        bool called = false;
        QCOMPARE(ilo::findCorvane(core, group, index) != nullptr, found);
        QCOMPARE(ilo::editCorvane(core, group, index, [&called](ilo::Corvane &) { called = true; }),
                 found);
        QCOMPARE(called, found);
    }

    void editsHoldTheParameterLock()
    {
        Core core;
        fill(core);
        bool lockedDuringEdit = false;
        ilo::editCorvane(core, 0, 0, [&](ilo::Corvane &) {
            // A reader on another thread cannot take the lock while the edit runs.
            auto reader = std::async(std::launch::async, [&core] {
                const bool got = core.parameterMutex.tryLock();
                if (got)
                    core.parameterMutex.unlock();
                return got;
            });
            // Waiting here, inside the callback, keeps the reader's attempt within the time the
            // edit runs.
            lockedDuringEdit = !reader.get();
        });
        QVERIFY(lockedDuringEdit);
        QVERIFY(core.parameterMutex.tryLock());
        core.parameterMutex.unlock();
    }

    void targetIsOverwrittenInPlace()
    {
        ilo::Corvane corvane;
        // Makes this list the sole owner of its buffer, so that writing in place is possible and
        // the pointer comparison means something.
        corvane.targetIP.detach();
        const int *before = corvane.targetIP.constData();
        ilo::setCorvaneTarget(corvane, {10, 0, 0, 7});
        QCOMPARE(corvane.targetIP, (QList<int>{10, 0, 0, 7}));
        QCOMPARE(corvane.targetIP.constData(), before);
    }

    void sharedOrResizedTargetIsReplaced()
    {
        ilo::Corvane corvane;
        const QList<int> snapshot = corvane.targetIP; // shares the octets
        ilo::setCorvaneTarget(corvane, {10, 0, 0, 7});
        QCOMPARE(corvane.targetIP, (QList<int>{10, 0, 0, 7}));
        QCOMPARE(snapshot, (QList<int>{255, 255, 255, 255}));

        corvane.targetIP = {1, 2};
        ilo::setCorvaneTarget(corvane, {10, 0, 0, 8});
        QCOMPARE(corvane.targetIP, (QList<int>{10, 0, 0, 8}));
    }

    void portAddressIsMaskedAndNumbered()
    {
        ilo::Corvane corvane;
        // 18 * 256 + 3 * 16 + 4 = 4660.
        ilo::setCorvanePortAddress(corvane, 18, 3, 4);
        QCOMPARE(corvane.PortNo, 4660);
        // Net keeps 7 bits and the other two 4 bits each: 127 * 256 + 15 * 16 + 15 = 32767.
        ilo::setCorvanePortAddress(corvane, 255, 31, 31);
        QCOMPARE(int(corvane.Net), 127);
        QCOMPARE(int(corvane.subNet), 15);
        QCOMPARE(int(corvane.universe), 15);
        QCOMPARE(corvane.PortNo, 32767);
    }
};

QTEST_MAIN(TestCorvaneEdit)
#include "test_corvaneedit.moc"
