// The speed field table: which double of a type's settings the speed panel edits, chosen by the
// instance's own type number alone.

#include "core/params/animationparams.h"
#include "live/speedtarget.h"

#include <QTest>

// Each check goes through the two lookups, speedFieldName for the name and speedFactorField for
// the address. Both depend on the type number, so no scene or panel has to be built.
class SpeedFieldsTest : public QObject
{
    Q_OBJECT

private slots:
    void fieldByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("field");
        QTest::newRow("Candle Fire") << 5 << "animationSpeed";
        QTest::newRow("Vibrant Neon") << 39 << "animationSpeed";
        QTest::newRow("Vertical Swing") << 12 << "animationSpeed";
        QTest::newRow("Fade Pulse") << 4 << "speedFactor";
        QTest::newRow("Sliding Lines") << 30 << "speedFactor";
        QTest::newRow("Ring") << 41 << "speedFactor";
        QTest::newRow("Color Wipe") << 51 << "speedFactor";
        QTest::newRow("Organic Monochrome") << 117 << "speedFactor";
        QTest::newRow("Square") << 46 << "speedEx";
        QTest::newRow("Rotating Line") << 48 << "gSpeed";
        QTest::newRow("Starbust") << 49 << "gSpeed";
        // These types have no editable field, among them 200 and -1 as numbers far outside the
        // tested types. An empty name is the expected answer, and addRow puts the number into the
        // row title so that a failure tells which type it was.
        for (int none : {0, 1, 2, 3, 8, 16, 17, 20, 21, 25, 26, 27, 29, 43, 118, 119, 200, -1})
            QTest::addRow("none %d", none) << none << QString();
    }
    void fieldByType()
    {
        QFETCH(int, type);
        QFETCH(QString, field);
        QCOMPARE(QString::fromLatin1(speedFieldName(type)), field);
        ilo::AnimationParams params;
        params.type = ilo::AnimationType(type);
        double *address = speedFactorField(params);
        // Name and address must agree: a type with a field name yields a pointer, a type without
        // one yields null.
        QCOMPARE(address != nullptr, !field.isEmpty());
    }

    void addressesTheTypesOwnStruct()
    {
        // One params object serves all the types, and just its type changes between checks.
        // Comparing addresses instead of values shows that the pointer leads into this very
        // object, so a write through it changes these settings.
        ilo::AnimationParams params;
        params.type = 46;
        QCOMPARE(speedFactorField(params), &params.squareSettings.speedEx);
        params.type = 48;
        QCOMPARE(speedFactorField(params), &params.rotatingLineSettings.gSpeed);
        params.type = 49;
        QCOMPARE(speedFactorField(params), &params.starbustSettings.gSpeed);
        params.type = 36;
        QCOMPARE(speedFactorField(params), &params.torusSettings.animationSpeed);
        params.type = 95;
        QCOMPARE(speedFactorField(params), &params.tilesSettings.speedFactor);
        // Cross Lines has a speed factor of its own, but the panel leaves it alone.
        params.type = 8;
        QVERIFY(!speedFactorField(params));
    }
};

QTEST_MAIN(SpeedFieldsTest)
#include "test_speedfields.moc"
