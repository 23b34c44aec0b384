// The element generator: chain orders, Z order, positions, addresses, steps and the size rules.

#include "patcheditor/ledpatterncreation.h"

#include <QTest>

using ilo::Fixture;

namespace {

// Writes the x and y of the LEDs in list order, which is the order of the chain, so a whole wiring
// path compares as one string. The z position is left out; the layer check reads it separately.
QString cellsOf(const Fixture &f)
{
    QStringList cells;
    for (const ilo::LED &led : f.leds)
        cells << QStringLiteral("(%1,%2)").arg(std::get<0>(led.position)).arg(std::get<1>(led.position));
    return cells.join(QLatin1Char(' '));
}

// Sets the three counts and leaves the other fields at the Fixture defaults. The counts are
// narrowed to quint16, so an argument above 65535 would wrap before the generator sees it.
Fixture grid(int x, int y, int z = 1)
{
    Fixture f;
    f.countX = quint16(x);
    f.countY = quint16(y);
    f.countZ = quint16(z);
    return f;
}

} // namespace

class TestLedPatternCreation : public QObject
{
    Q_OBJECT

private slots:
    void chainOrders_data()
    {
        QTest::addColumn<int>("pattern");
        QTest::addColumn<QString>("cells");
        // Written out by hand from the order names: first corner, first line towards the
        // second corner, the following lines stepping away from it.
        const char *expected[16] = {
            "(0,1) (1,1) (2,1) (0,0) (1,0) (2,0)", "(0,1) (1,1) (2,1) (2,0) (1,0) (0,0)",
            "(0,1) (0,0) (1,1) (1,0) (2,1) (2,0)", "(0,1) (0,0) (1,0) (1,1) (2,1) (2,0)",
            "(2,1) (1,1) (0,1) (2,0) (1,0) (0,0)", "(2,1) (1,1) (0,1) (0,0) (1,0) (2,0)",
            "(2,1) (2,0) (1,1) (1,0) (0,1) (0,0)", "(2,1) (2,0) (1,0) (1,1) (0,1) (0,0)",
            "(0,0) (0,1) (1,0) (1,1) (2,0) (2,1)", "(0,0) (0,1) (1,1) (1,0) (2,0) (2,1)",
            "(0,0) (1,0) (2,0) (0,1) (1,1) (2,1)", "(0,0) (1,0) (2,0) (2,1) (1,1) (0,1)",
            "(2,0) (2,1) (1,0) (1,1) (0,0) (0,1)", "(2,0) (2,1) (1,1) (1,0) (0,0) (0,1)",
            "(2,0) (1,0) (0,0) (2,1) (1,1) (0,1)", "(2,0) (1,0) (0,0) (0,1) (1,1) (2,1)",
        };
        // The index is the ledPattern value itself. Values 0 to 3 start at the bottom left, 4 to 7
        // at the bottom right, 8 to 11 at the top left and 12 to 15 at the top right. Even values
        // run each line in the same direction, odd ones are serpentine: 10 starts its second row
        // at (0,1), 11 at (2,1).
        for (int p = 0; p < 16; ++p)
            QTest::addRow("pattern %d", p) << p << QString::fromLatin1(expected[p]);
    }

    void chainOrders()
    {
        QFETCH(int, pattern);
        QFETCH(QString, cells);
        // Unequal counts keep rows and columns apart; in a square grid, a mix-up of countX and
        // countY could pass unnoticed.
        Fixture f = grid(3, 2);
        f.ledPattern = pattern;
        LedPatternCreation(nullptr, &f).generateLEDStructure();
        QCOMPARE(cellsOf(f), cells);
        // Addresses follow the chain and not the grid: the default fixture uses three channels per
        // LED and starts at 0, so the addresses are 0, 3, 6 and so on in each pattern.
        for (size_t i = 0; i < f.leds.size(); ++i)
            QCOMPARE(int(f.leds[i].address), int(i) * 3);
        QVERIFY(f.kinetics.empty());
    }

    void zOrderRunsWholeLayersFromTheSameCorner()
    {
        Fixture f = grid(2, 2, 2);
        f.ledPattern = 11; // top left to top right, serpentine
        f.zPattern = 1;
        f.startDistZ = 5;
        f.offsetZ = 1;
        LedPatternCreation(nullptr, &f).generateLEDStructure();
        QCOMPARE(f.leds.size(), size_t(8));
        // The layers sit at 5 and 5 + 1 × (1 + 1) = 7, and zPattern 1 starts with the higher one.
        // The second layer begins at (0,0) again instead of going on from (0,1), where the first
        // one ended.
        const int zs[8] = {7, 7, 7, 7, 5, 5, 5, 5};
        const char *xy = "(0,0) (1,0) (1,1) (0,1) (0,0) (1,0) (1,1) (0,1)";
        QCOMPARE(cellsOf(f), QString::fromLatin1(xy));
        for (int i = 0; i < 8; ++i)
            QCOMPARE(int(std::get<2>(f.leds[size_t(i)].position)), zs[i]);
    }

    void positionsAddressesAndChannels()
    {
        Fixture single;
        LedPatternCreation(nullptr, &single).generateLEDStructure();
        QCOMPARE(single.leds.size(), size_t(1));
        QCOMPARE(single.leds[0].position, ilo::GridPosition(0, 0, 0));
        QCOMPARE(single.leds[0].channels, (std::array<int, 6>{1, 2, 3, 0, 0, 0}));
        QCOMPARE(int(single.leds[0].address), 0);

        Fixture f = grid(3, 1);
        f.ledPattern = 10;
        // A gap of 2 makes the column spacing 1 + 2 = 3, so x runs 0, 3, 6. Four channels in use
        // make the address step 4, so the addresses run 10, 14, 18; gaps in the grid take up no
        // addresses.
        f.offsetX = 2;
        f.cStartAdd = 10;
        f.ledChannels = {1, 2, 3, 4, 0, 0};
        LedPatternCreation(nullptr, &f).generateLEDStructure();
        QCOMPARE(int(f.leds[1].address), 14);
        QCOMPARE(int(f.leds[2].address), 18);
        QCOMPARE(int(std::get<0>(f.leds[1].position)), 3);
        QCOMPARE(int(std::get<0>(f.leds[2].position)), 6);
    }

    void steps_data()
    {
        QTest::addColumn<int>("fixtureType");
        QTest::addColumn<int>("step");
        // 16 bits take two channels and 8 bits take one, which makes 3. The third slot is also
        // marked Bits16, but its KineticNone keeps it from counting.
        QTest::newRow("kinetic 16 + 8 bit, unused 16 bit slot") << 1 << 3;
        // With no channel in use the step is 0, so the three LEDs are still generated and share
        // address 7.
        QTest::newRow("all None LED slots") << 0 << 0;
    }

    void steps()
    {
        QFETCH(int, fixtureType);
        QFETCH(int, step);
        Fixture f = grid(3, 1);
        f.cStartAdd = 7;
        f.fixtureType = fixtureType;
        f.ledChannels = {0, 0, 0, 0, 0, 0};
        f.kineticStructures[0] = {ilo::KineticRed, ilo::RolePan, ilo::Bits16};
        f.kineticStructures[1] = {ilo::KineticGreen, ilo::RoleTilt, ilo::Bits8};
        f.kineticStructures[2] = {ilo::KineticNone, ilo::RoleSwitch, ilo::Bits16};
        LedPatternCreation gen(nullptr, &f);
        QCOMPARE(gen.getNChannelValue(), step);
        gen.generateLEDStructure();
        // Just one of the two lists is filled, and fixtureType decides which. Checking n first
        // keeps the loop from passing on an empty list.
        const size_t n = fixtureType ? f.kinetics.size() : f.leds.size();
        QCOMPARE(n, size_t(3));
        for (size_t i = 0; i < n; ++i) {
            const int address = fixtureType ? f.kinetics[i].address : f.leds[i].address;
            QCOMPARE(address, 7 + int(i) * step);
        }
        if (fixtureType) {
            QVERIFY(f.leds.empty());
            QCOMPARE(f.kinetics[0].structures[0].bitRes, int(ilo::Bits16));
            QCOMPARE(f.kinetics[0].structures[1].role, int(ilo::RoleTilt));
        }
    }

    void switchingToKineticEmptiesTheLedList()
    {
        Fixture f = grid(2, 2);
        LedPatternCreation gen(nullptr, &f);
        gen.generateLEDStructure();
        QCOMPARE(f.leds.size(), size_t(4));
        // The same generator runs twice. It works through its pointer to f, so the new type takes
        // effect at the next call, which must also clear the four LEDs left from the first.
        f.fixtureType = 1;
        gen.generateLEDStructure();
        QVERIFY(f.leds.empty());
        QCOMPARE(f.kinetics.size(), size_t(4));
    }

    void patternOutsideTheTableGeneratesNothing()
    {
        Fixture f = grid(2, 2);
        // One past the last pattern, 15. The result is two empty lists, not a fallback to some
        // default order.
        f.ledPattern = 16;
        LedPatternCreation(nullptr, &f).generateLEDStructure();
        QVERIFY(f.leds.empty() && f.kinetics.empty());
    }

    void sizeRules_data()
    {
        QTest::addColumn<int>("countX");
        QTest::addColumn<int>("countY");
        QTest::addColumn<int>("countZ");
        QTest::addColumn<int>("offsetX");
        QTest::addColumn<int>("cStartAdd");
        QTest::addColumn<QString>("message");
        QTest::newRow("fits") << 100 << 100 << 1 << 0 << 0 << QString();
        // This size breaks the address rule too, since 79999 × 3 lies far above 65535, but the
        // element count is what gets reported.
        QTest::newRow("200 x 200 x 2")
            << 200 << 200 << 2 << 0 << 0
            << QStringLiteral("A fixture can hold at most 65536 elements; 200 × 200 × 2 gives 80000.");
        QTest::newRow("count above 32768")
            << 32769 << 1 << 1 << 0 << 0
            << QStringLiteral("Each count must lie between 1 and 32768.");
        // The last column would sit at 32767 × (1 + 2) = 98301. The last address is just as large,
        // so this row also fixes that the grid message comes before the address message.
        QTest::newRow("grid past 65535")
            << 32768 << 1 << 1 << 2 << 0
            << QStringLiteral("The fixture's grid reaches past position 65535; use smaller counts or gaps.");
        // The last LED starts at 21845 × 3 = 65535. The rule looks at the start address of the
        // last element, not at its last channel; one LED more gives 65538.
        QTest::newRow("last address 65535 fits") << 21846 << 1 << 1 << 0 << 0 << QString();
        QTest::newRow("addresses past 65535")
            << 21847 << 1 << 1 << 0 << 0
            << QStringLiteral("The fixture's addresses run past 65535 (the last element would start at 65538).");
    }

    void sizeRules()
    {
        QFETCH(int, countX);
        QFETCH(int, countY);
        QFETCH(int, countZ);
        QFETCH(int, offsetX);
        QFETCH(int, cStartAdd);
        QFETCH(QString, message);
        Fixture f = grid(countX, countY, countZ);
        f.offsetX = quint16(offsetX);
        f.cStartAdd = quint16(cStartAdd);
        // sizeProblem is static and returns a single message, with an empty string meaning that
        // the fixture fits.
        QCOMPARE(LedPatternCreation::sizeProblem(f), message);
    }
};

// No application object is created, which is enough here because these checks open no windows and
// need no event loop.
QTEST_APPLESS_MAIN(TestLedPatternCreation)
#include "test_ledpatterncreation.moc"
