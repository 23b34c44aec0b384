// The remote-control inbox as a flood fills it: each key keeps only its newest command, the
// commands come out in the order of their newest arrival, at most kMaxKeys keys wait however
// many arrive, and what was superseded or refused is counted.

#include "osc/oscinbox.h"

#include <QTest>

using ilo::osc::OscCommand;
using ilo::osc::OscInbox;

namespace {

OscCommand parameter(int group, int scene, int side, int type, const char *key, float value)
{
    OscCommand command;
    command.kind = OscCommand::AnimParam;
    command.gID = group;
    command.sID = scene;
    command.side = side;
    command.animID = type;
    command.key = QString::fromLatin1(key);
    command.value = value;
    return command;
}

OscCommand preset(int group, int scene, int side, const char *name)
{
    OscCommand command;
    command.kind = OscCommand::PresetSelect;
    command.gID = group;
    command.sID = scene;
    command.side = side;
    command.text = QString::fromLatin1(name);
    return command;
}

QStringList described(const QList<OscCommand> &commands)
{
    QStringList texts;
    for (const OscCommand &c : commands)
        texts << (c.kind == OscCommand::PresetSelect ? c.text
                                                      : c.key + QLatin1Char('=')
                                                            + QString::number(double(c.value)));
    return texts;
}

} // namespace

class TestOscInbox : public QObject
{
    Q_OBJECT

private slots:
    void theNewestOfEachKeyInOrderOfArrival()
    {
        OscInbox inbox;
        QVERIFY(inbox.offer(parameter(1, 1, 0, 4, "speedFactor", 1)));
        QVERIFY(inbox.offer(parameter(1, 1, 0, 4, "pulseIntensity", 2)));
        QVERIFY(inbox.offer(preset(1, 1, 1, "Evening")));
        QVERIFY(inbox.offer(parameter(1, 1, 0, 4, "speedFactor", 3))); // supersedes the first
        QVERIFY(inbox.offer(parameter(1, 1, 0, 5, "speedFactor", 4)));  // another type
        QVERIFY(inbox.offer(parameter(1, 2, 0, 4, "speedFactor", 5)));  // another scene
        QVERIFY(inbox.offer(parameter(1, 1, 1, 4, "speedFactor", 6)));  // another side
        QVERIFY(inbox.offer(parameter(2, 1, 0, 4, "speedFactor", 7)));  // another group
        QVERIFY(inbox.offer(preset(1, 1, 1, "Morning")));               // the side's newest name
        QCOMPARE(inbox.size(), 7);
        QCOMPARE(described(inbox.take()),
                 (QStringList{"pulseIntensity=2", "speedFactor=3", "speedFactor=4",
                              "speedFactor=5", "speedFactor=6", "speedFactor=7", "Morning"}));
        QVERIFY(inbox.isEmpty());
        QCOMPARE(inbox.counts().offered, quint64(9));
        QCOMPARE(inbox.counts().superseded, quint64(2));
        QCOMPARE(inbox.counts().taken, quint64(7));
        QVERIFY(inbox.take().isEmpty());
    }

    // A flood of new keys: kMaxKeys wait, the rest are refused and counted; after a take there
    // is room again.
    void aFloodOfKeysIsBounded()
    {
        OscInbox inbox;
        int refused = 0;
        for (int i = 0; i < 20000; ++i)
            refused += inbox.offer(parameter(1, 1 + i % 100, i % 2, i % 120, "speedFactor", float(i)))
                           ? 0
                           : 1;
        QCOMPARE(inbox.size(), OscInbox::kMaxKeys);
        QCOMPARE(quint64(refused), inbox.counts().refused);
        QCOMPARE(inbox.counts().dropped(), inbox.counts().refused + inbox.counts().superseded);
        QCOMPARE(inbox.counts().offered, quint64(20000));
        QCOMPARE(inbox.take().size(), OscInbox::kMaxKeys);
        QVERIFY(inbox.offer(parameter(9, 9, 0, 4, "speedFactor", 1)));
        QCOMPARE(inbox.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestOscInbox)
#include "test_oscinbox.moc"
