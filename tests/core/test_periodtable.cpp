/*
 * Checks how a CSV table of animation periods is read and searched for, and how a preset's period
 * and duration come out of it. Text cases go through readText into two maps, by id and by name,
 * which one line can fill independently. File cases call loadPeriodTable, which also drops
 * whatever the maps held before. The later tests pass such maps and a preset library to
 * periodFramesForPreset, then check the step from frames to milliseconds.
 */
#include <QTest>
#include <QFile>
#include <QIODevice>
#include <QMap>

#include "core/core.h"

#include <QBuffer>
#include <QTemporaryDir>

namespace {

// The reader takes the first non-empty line as the header, so a test row without this in front
// would be swallowed.
const char kHeader[] = "AnimationID,AnimationName,Period\r\n";

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(content) == content.size();
}

// setData has to come before open, as QBuffer ignores it on an open device. A failed QVERIFY
// returns from this helper only: the calling test goes on with its maps unchanged, though already
// marked as failed.
void readText(const QByteArray &text, QMap<QUuid, int> &byId, QMap<QString, int> &byName)
{
    QBuffer buffer;
    buffer.setData(text);
    QVERIFY(buffer.open(QIODevice::ReadOnly | QIODevice::Text));
    ilo::readPeriodTable(buffer, byId, byName);
}

template<class P>
QUuid addPreset(ilo::PresetLibrary &library, const QString &name, const QUuid &id)
{
    auto preset = std::make_unique<P>();
    preset->id = id;
    preset->name = name;
    library.emplace(id, std::move(preset));
    return id;
}

} // namespace

class TestPeriodTable : public QObject
{
    Q_OBJECT
private slots:
    // An empty expected id or name means the line must leave the map of that kind empty.
    void linesOfTheTable_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("period");
        const QString id = QStringLiteral("20101a3f-7454-5dc9-a256-0f9c91472c27");
        QTest::newRow("plain") << QByteArray("20101a3f-7454-5dc9-a256-0f9c91472c27,Bouncing Balls,600")
                               << id << "Bouncing Balls" << 600;
        // The id ends at the first comma and the period starts after the last, so the name may
        // hold commas itself.
        QTest::newRow("comma in name")
            << QByteArray("20101a3f-7454-5dc9-a256-0f9c91472c27,Name, with comma,120") << id
            << "Name, with comma" << 120;
        QTest::newRow("padded") << QByteArray("  20101a3f-7454-5dc9-a256-0f9c91472c27 ,  Flow  , 378  ")
                                << id << "Flow" << 378;
        QTest::newRow("bad id keeps the name")
            << QByteArray("not-a-uuid,Flow,378") << QString() << "Flow" << 378;
        // QUuid itself would parse the braced form, so the reader has to turn it down on its own.
        QTest::newRow("braced id counts as absent")
            << QByteArray("{20101a3f-7454-5dc9-a256-0f9c91472c27},Flow,378") << QString() << "Flow"
            << 378;
        QTest::newRow("empty name keeps the id")
            << QByteArray("20101a3f-7454-5dc9-a256-0f9c91472c27, ,90") << id << QString() << 90;
    }
    void linesOfTheTable()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(int, period);
        QMap<QUuid, int> byId;
        QMap<QString, int> byName;
        readText(QByteArray(kHeader) + line + "\r\n", byId, byName);
        if (id.isEmpty()) {
            QVERIFY(byId.isEmpty());
        } else {
            QCOMPARE(byId.size(), 1);
            QCOMPARE(byId.value(QUuid(id)), period);
        }
        if (name.isEmpty()) {
            QVERIFY(byName.isEmpty());
        } else {
            QCOMPARE(byName.size(), 1);
            QCOMPARE(byName.value(name), period);
        }
    }

    // A period must be a whole decimal number above zero that fits an int: 99999999999 is past
    // 2147483647, and 0x20 is not read as 32. A line also needs two commas.
    void malformedLinesAddNothing_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("dynamic") << QByteArray("20101a3f-7454-5dc9-a256-0f9c91472c27,Balls,Dynamic");
        QTest::newRow("kaotic") << QByteArray("20101a3f-7454-5dc9-a256-0f9c91472c27,Balls,Kaotic");
        QTest::newRow("zero") << QByteArray("20101a3f-7454-5dc9-a256-0f9c91472c27,Balls,0");
        QTest::newRow("negative") << QByteArray("20101a3f-7454-5dc9-a256-0f9c91472c27,Balls,-5");
        QTest::newRow("fraction") << QByteArray("20101a3f-7454-5dc9-a256-0f9c91472c27,Balls,12.5");
        QTest::newRow("hex") << QByteArray("20101a3f-7454-5dc9-a256-0f9c91472c27,Balls,0x20");
        QTest::newRow("too large") << QByteArray("20101a3f-7454-5dc9-a256-0f9c91472c27,Balls,99999999999");
        QTest::newRow("empty period") << QByteArray("20101a3f-7454-5dc9-a256-0f9c91472c27,Balls,");
        QTest::newRow("one comma") << QByteArray("Balls,600");
        QTest::newRow("no comma") << QByteArray("Balls 600");
    }
    void malformedLinesAddNothing()
    {
        QFETCH(QByteArray, line);
        QMap<QUuid, int> byId;
        QMap<QString, int> byName;
        // The closing line's id, x, is no UUID, so that line adds to byName only; an entry in byId
        // could come just from the line under test.
        readText(QByteArray(kHeader) + line + "\r\n" + "x,Flow,378\r\n", byId, byName);
        QVERIFY(byId.isEmpty());
        QCOMPARE(byName.size(), 1); // the line after a broken one is still read
        QCOMPARE(byName.value(QStringLiteral("Flow")), 378);
    }

    void headerBlankLinesAndLaterEntries()
    {
        QMap<QUuid, int> byId;
        QMap<QString, int> byName;
        // The first non-empty line is the header whatever it says; line ends may be LF or CRLF.
        readText("\n\n  x,Header,10  \n\r\nx,Flow,378\nx,Flow,100\r\n\n", byId, byName);
        // Flow stands in the table twice, and the later 100 replaces the 378 instead of adding an
        // entry.
        QCOMPARE(byName.size(), 1);
        QCOMPARE(byName.value(QStringLiteral("Flow")), 100);
        QVERIFY(!byName.contains(QStringLiteral("Header")));
    }

    // A path that cannot be opened is passed over, but one that opens ends the search even without
    // rows: the built-in table, third in the list, is not consulted.
    void firstFileThatOpensStopsTheSearch()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString missing = dir.filePath(QStringLiteral("missing.csv"));
        const QString headerOnly = dir.filePath(QStringLiteral("header.csv"));
        QVERIFY(writeFile(headerOnly, kHeader));

        QMap<QUuid, int> byId = {{QUuid::createUuid(), 5}};
        QMap<QString, int> byName = {{QStringLiteral("stale"), 5}};
        const QString used = ilo::loadPeriodTable(
            {missing, headerOnly, QStringLiteral(":/manual_animation_periods.csv")}, byId, byName);
        QCOMPARE(used, headerOnly);
        QVERIFY(byId.isEmpty());
        QVERIFY(byName.isEmpty());
    }

    void noFileLeavesTheTablesEmpty()
    {
        QTemporaryDir dir;
        QMap<QUuid, int> byId = {{QUuid::createUuid(), 5}};
        QMap<QString, int> byName = {{QStringLiteral("stale"), 5}};
        // Has to be set before the call that warns; the test also fails if the warning does not
        // come.
        QTest::ignoreMessage(QtWarningMsg,
                             "Animation period table (manual_animation_periods.csv) could not be loaded.");
        QCOMPARE(ilo::loadPeriodTable({dir.filePath(QStringLiteral("none.csv"))}, byId, byName),
                 QString());
        QVERIFY(byId.isEmpty());
        QVERIFY(byName.isEmpty());
    }

    // The order is the precedence, as loadPeriodTable stops at the first path that opens: the
    // given folder, three folders up, then the built-in resource.
    void searchPaths()
    {
        const QStringList paths = ilo::periodTableSearchPaths(QStringLiteral("/opt/ilo"));
        QCOMPARE(paths,
                 QStringList({QStringLiteral("/opt/ilo/manual_animation_periods.csv"),
                              QStringLiteral("/opt/ilo/../../../manual_animation_periods.csv"),
                              QStringLiteral(":/manual_animation_periods.csv")}));
    }

    void shippedTableIsBuiltInAndKeyedByRootIds()
    {
        QMap<QUuid, int> byId;
        QMap<QString, int> byName;
        QCOMPARE(ilo::loadPeriodTable({QStringLiteral(":/manual_animation_periods.csv")}, byId, byName),
                 QStringLiteral(":/manual_animation_periods.csv"));
        QCOMPARE(byId.size(), 102);
        QCOMPARE(byName.size(), 102);

        ilo::PresetLibrary library;
        QCOMPARE(ilo::addRootPresets(library), 113);
        int matched = 0;
        for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
            // The id is worked out from the row's name and looked up in byId, which ties the two
            // columns together. A missing id would give 0, which no row can hold, so that fails
            // too.
            const QUuid id = ilo::rootPresetId(it.key());
            QVERIFY2(library.count(id) == 1, qPrintable(it.key()));
            QCOMPARE(byId.value(id), it.value());
            ++matched;
        }
        QCOMPARE(matched, 102);
        QCOMPARE(byName.value(QStringLiteral("Starbubbles Tunnel")), 600);
        QCOMPARE(byName.value(QStringLiteral("Vibrant Neon")), 1410);
        QCOMPARE(byName.value(QStringLiteral("Sliding Lines")), 18);
        QVERIFY(!byName.contains(QStringLiteral("Color Wipe")));

        // Unlisted animations get the default period; listed ones their own.
        const QUuid colorWipe = ilo::rootPresetId(QStringLiteral("Color Wipe"));
        QCOMPARE(ilo::periodFramesForPreset(colorWipe, byId, byName, library), 600);
        const QUuid candle = ilo::rootPresetId(QStringLiteral("Candle Fire"));
        QCOMPARE(ilo::periodFramesForPreset(candle, byId, byName, library), 25);
    }

    // Follows the lookup order: the preset's own id in byId, the id standing for its type, its
    // name in byName, then 600 for a library preset listed nowhere. An id that is null, or in
    // neither byId nor the library, gives 0.
    void periodOfAPreset()
    {
        ilo::PresetLibrary library;
        // Orders before the id of My Balls (80... against 90...), so this preset, the first of its
        // type by id, stands for the type.
        const QUuid root(QStringLiteral("{80000000-0000-4000-8000-000000000000}"));
        addPreset<ilo::BallPreset>(library, QStringLiteral("Bouncing Balls"), root);
        const QUuid derived = addPreset<ilo::BallPreset>(
            library, QStringLiteral("My Balls"), QUuid(QStringLiteral("{90000000-0000-4000-8000-000000000000}")));
        const QUuid named = addPreset<ilo::FlowPreset>(
            library, QStringLiteral("Flow"), QUuid(QStringLiteral("{a0000000-0000-4000-8000-000000000000}")));
        const QUuid unknown = addPreset<ilo::PlasmaPreset>(
            library, QStringLiteral("Plasma"), QUuid(QStringLiteral("{b0000000-0000-4000-8000-000000000000}")));
        const QUuid own = QUuid(QStringLiteral("{c0000000-0000-4000-8000-000000000000}"));

        const QMap<QUuid, int> byId = {{root, 240}, {own, 77}};
        // My Balls is listed by name too, so the 240 expected for it proves the order of the
        // lookups.
        const QMap<QString, int> byName = {{QStringLiteral("Flow"), 378}, {QStringLiteral("My Balls"), 5}};

        QCOMPARE(ilo::periodFramesForPreset(QUuid(), byId, byName, library), 0);
        QCOMPARE(ilo::periodFramesForPreset(own, byId, byName, library), 77); // not in the library
        QCOMPARE(ilo::periodFramesForPreset(QUuid::createUuid(), byId, byName, library), 0);
        QCOMPARE(ilo::periodFramesForPreset(root, byId, byName, library), 240);
        // The type's representative outranks the preset's own name.
        QCOMPARE(ilo::periodFramesForPreset(derived, byId, byName, library), 240);
        QCOMPARE(ilo::periodFramesForPreset(named, byId, byName, library), 378);
        QCOMPARE(ilo::periodFramesForPreset(unknown, byId, byName, library), 600);
    }

    // Duration is frames times periods at 60 frames a second: 60 * 3 = 180 frames, or 3000 ms. A
    // factor below 1 counts as 1, and is raised before multiplying: -4 * -2 = 8 would give 133.3
    // ms instead of 16.67.
    void framesToMs_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("periods");
        QTest::addColumn<double>("ms");
        QTest::newRow("one period") << 600 << 1 << 10000.0;
        QTest::newRow("nothing") << 0 << 0 << 16.666666666666668;
        QTest::newRow("negative") << -4 << -2 << 16.666666666666668;
        QTest::newRow("three periods") << 60 << 3 << 3000.0;
        // The product, 4e18, is far beyond int, so it has to be formed in a wider type.
        QTest::newRow("large") << 2000000000 << 2000000000 << 4e18 * (1000.0 / 60.0);
    }
    void framesToMs()
    {
        QFETCH(int, frames);
        QFETCH(int, periods);
        QFETCH(double, ms);
        QCOMPARE(Core::periodTableFramesToMs(frames, periods), ms);
    }
};

QTEST_GUILESS_MAIN(TestPeriodTable)
#include "test_periodtable.moc"
