// The location database: the lists of a small fixture database (sorting by UTF-16 code units,
// duplicate state names, file order of cities, countries without states), and the shipped
// resource (schema, order, every zone known to the time zone database, telling rows).

#include "scheduling/locationdatabase.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTest>
#include <QIODevice>
#include <QJsonObject>

using namespace ilo::scheduling;

namespace {

// The name goes through fromUtf8 because the fixtures hold letters beyond ASCII, such as
// "Ashkāsham". The key names are the ones the database reads, so a renamed key has to change here
// as well.
QJsonObject city(const char *name, double lat, double lon, const char *zone)
{
    return QJsonObject{{"name", QString::fromUtf8(name)}, {"latitude", lat}, {"longitude", lon},
                       {"timezone", zone}};
}

// The cities keep the order of the array given, which fixtureLists relies on when it checks for
// file order.
QJsonObject state(const char *name, const QJsonArray &cities)
{
    return QJsonObject{{"name", QString::fromUtf8(name)}, {"cities", cities}};
}

// Writes the fixture into the caller's temporary folder and returns its path, or an empty string
// if opening or writing fails. The file is closed when the function returns, so the database can
// read it in full. The folder goes away with dir, so the caller has to keep that alive while it
// reads.
QString writeFixture(const QTemporaryDir &dir, bool compressed)
{
    // Each country covers one rule. Afghanistan has its states out of order, Belarus has "Minsk"
    // twice with different cities, and Turkey has state names beyond ASCII. Monaco stands after
    // Turkey and has cities but no states, and Åland Islands has neither yet must still be listed.
    // Putting this data in order would take away what the sorting checks prove.
    const QJsonArray countries{
        QJsonObject{{"country", "Afghanistan"},
                    {"states", QJsonArray{state("Kabul", {city("Kabul", 34.52813, 69.17233, "Asia/Kabul")}),
                                          state("Badakhshan", {city("Ashkāsham", 36.68333, 71.53333, "Asia/Kabul"),
                                                               city("Fayzabad", 37.11664, 70.58002, "Asia/Kabul")})}},
                    {"cities_no_state", QJsonArray()}},
        QJsonObject{{"country", "Belarus"},
                    {"states", QJsonArray{state("Minsk", {city("Minsk", 53.9, 27.56667, "Europe/Minsk"),
                                                          city("Barysaw", 54.2279, 28.505, "Europe/Minsk")}),
                                          state("Brest", {city("Brest", 52.09755, 23.68775, "Europe/Minsk")}),
                                          state("Minsk", {city("Other", 53.0, 27.0, "Europe/Minsk")})}},
                    {"cities_no_state", QJsonArray()}},
        QJsonObject{{"country", "Turkey"},
                    {"states", QJsonArray{state("Zonguldak", {city("Ereğli", 41.27, 31.42, "Europe/Istanbul")}),
                                          state("İstanbul", {city("Adalar", 40.86913, 29.12064, "Europe/Istanbul")}),
                                          state("Adana", {city("Ceyhan", 37.02, 35.81, "Europe/Istanbul")}),
                                          state("Çorum", {city("Osmancık", 40.97, 34.8, "Europe/Istanbul")})}},
                    {"cities_no_state", QJsonArray()}},
        QJsonObject{{"country", "Monaco"},
                    {"states", QJsonArray()},
                    {"cities_no_state", QJsonArray{city("Monaco", 43.73, 7.42, "Europe/Monaco"),
                                                   city("Monte-Carlo", 43.74, 7.43, "Europe/Monaco")}}},
        QJsonObject{{"country", "Åland Islands"}, {"states", QJsonArray()}, {"cities_no_state", QJsonArray()}},
    };
    QByteArray bytes = QJsonDocument(countries).toJson(QJsonDocument::Compact);
    // qCompress puts the uncompressed length in four bytes before the zlib data, so this form is
    // not a plain zlib or gzip file. The suffix chosen below differs along with the content.
    if (compressed)
        bytes = qCompress(bytes, 9);
    const QString path = dir.filePath(compressed ? "db.json.qz" : "db.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace

// The fixture tests pin down exact lists on a few rows, while shippedDatabase checks rules that
// must hold over the whole resource. QTest runs the slots by itself and feeds fixtureLists once
// per row of fixtureLists_data.
class TestLocationDatabase : public QObject {
    Q_OBJECT
private slots:
    void fixtureLists_data();
    void fixtureLists();
    void unreadableOrForeignFiles();
    void shippedDatabase();
};

void TestLocationDatabase::fixtureLists_data()
{
    // Both rows go through the same checks, so the two storage forms have to give identical lists.
    QTest::addColumn<bool>("compressed");
    QTest::newRow("plain JSON") << false;
    QTest::newRow("qCompress form") << true;
}

void TestLocationDatabase::fixtureLists()
{
    QFETCH(bool, compressed);
    QTemporaryDir dir;
    const LocationDatabase db(writeFixture(dir, compressed));
    QVERIFY(db.isLoaded());
    // Monaco moves ahead of Turkey although the file has it after. Å is U+00C5, above every ASCII
    // letter, so Åland Islands comes last and not next to Afghanistan as a locale-aware sort could
    // place it.
    QCOMPARE(db.countries(), QStringList({"Afghanistan", "Belarus", "Monaco", "Turkey",
                                          QString::fromUtf8("Åland Islands")}));
    QCOMPARE(db.states("Afghanistan"), QStringList({"Badakhshan", "Kabul"}));
    // Sorted by UTF-16 code units: the letters beyond ASCII come last.
    QCOMPARE(db.states("Turkey"), QStringList({"Adana", "Zonguldak", QString::fromUtf8("Çorum"),
                                               QString::fromUtf8("İstanbul")}));
    // A name twice: listed twice; either lists the first state's cities.
    QCOMPARE(db.states("Belarus"), QStringList({"Brest", "Minsk", "Minsk"}));
    const QList<LocationCity> minsk = db.cities("Belarus", "Minsk");
    // Two cities means the first "Minsk" alone: merging both states would give 3, and taking the
    // second would give 1.
    QCOMPARE(minsk.size(), 2);
    QCOMPARE(minsk.at(1).name, QStringLiteral("Barysaw")); // file order, not sorted
    const QList<LocationCity> badakhshan = db.cities("Afghanistan", "Badakhshan");
    QCOMPARE(badakhshan.first().name, QString::fromUtf8("Ashkāsham"));
    QCOMPARE(badakhshan.first().latitude, 36.68333);
    QCOMPARE(badakhshan.first().longitude, 71.53333);
    QCOMPARE(badakhshan.first().timeZoneId, QByteArray("Asia/Kabul"));
    // The city also carries its JSON object, so its fields can be read by key as well as through
    // the typed members.
    QCOMPARE(badakhshan.first().object.value("name").toString(), QString::fromUtf8("Ashkāsham"));
    // A country without states: its cities under the no-state name.
    QVERIFY(db.states("Monaco").isEmpty());
    QCOMPARE(db.cities("Monaco", LocationDatabase::kNoState).size(), 2);
    // Unknown states and unknown countries give empty lists, so a caller can look up a name
    // without checking first that it exists.
    QVERIFY(db.cities("Monaco", "Nowhere").isEmpty());
    QVERIFY(db.states("Atlantis").isEmpty());
    QVERIFY(db.cities("Atlantis", "x").isEmpty());
}

void TestLocationDatabase::unreadableOrForeignFiles()
{
    QTemporaryDir dir;
    const LocationDatabase missing(dir.filePath("none.json"));
    QVERIFY(!missing.isLoaded());
    QVERIFY(missing.countries().isEmpty());
    QFile file(dir.filePath("object.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Valid JSON, but with an object at the top where the fixture has an array of countries. Such
    // a file must yield no countries.
    file.write("{\"country\":\"X\"}");
    file.close();
    const LocationDatabase object(file.fileName());
    QVERIFY(object.countries().isEmpty());
}

void TestLocationDatabase::shippedDatabase()
{
    const LocationDatabase &db = LocationDatabase::shipped();
    QVERIFY(db.isLoaded());
    const QStringList countries = db.countries();
    QVERIFY(countries.size() > 200);
    QCOMPARE(countries.first(), QStringLiteral("Afghanistan"));
    QVERIFY(countries.contains(QStringLiteral("Zimbabwe")));
    // Sorting a copy and comparing proves the order without a second list of names to maintain.
    // The set below then shows that no country occurs twice, since duplicates would make it
    // smaller than the list.
    QStringList sorted = countries;
    sortByUtf16(sorted);
    QCOMPARE(countries, sorted);
    QCOMPARE(QSet<QString>(countries.begin(), countries.end()).size(), countries.size());

    // Gathering the ids in a set means each zone is looked up once after the loops, not once for
    // each of the more than 100000 cities.
    QSet<QByteArray> zones;
    int cityCount = 0;
    for (const QString &country : countries) {
        QStringList states = db.states(country);
        if (states.isEmpty())
            states = {LocationDatabase::kNoState};
        for (const QString &state : std::as_const(states)) {
            for (const LocationCity &city : db.cities(country, state)) {
                ++cityCount;
                QVERIFY2(!city.name.isEmpty(), qPrintable(country));
                QVERIFY(city.latitude >= -90 && city.latitude <= 90);
                QVERIFY(city.longitude >= -180 && city.longitude <= 180);
                zones.insert(city.timeZoneId);
            }
        }
    }
    QVERIFY(cityCount > 100000);
    // The ids are checked against the time zone data Qt uses on the machine running the test, so
    // the outcome depends on that data too. The failure message is the id itself.
    for (const QByteArray &zone : std::as_const(zones))
        QVERIFY2(QTimeZone::isTimeZoneIdAvailable(zone) && QTimeZone(zone).isValid(), zone.constData());

    // Telling rows, their zones known independently.
    const auto zoneOf = [&db](const char *country, const char *state, const char *name) {
        for (const LocationCity &city : db.cities(QString::fromUtf8(country), QString::fromUtf8(state))) {
            if (city.name == QString::fromUtf8(name))
                return city.timeZoneId;
        }
        return QByteArray("(missing)");
    };
    QCOMPARE(zoneOf("Afghanistan", "Kabul", "Kabul"), QByteArray("Asia/Kabul"));
    QCOMPARE(zoneOf("United States", "New York", "New York City"), QByteArray("America/New_York"));
    QCOMPARE(zoneOf("United States", "Colorado", "Denver"), QByteArray("America/Denver"));
    QCOMPARE(zoneOf("United States", "California", "Los Angeles"), QByteArray("America/Los_Angeles"));
    QCOMPARE(zoneOf("Australia", "Western Australia", "Perth"), QByteArray("Australia/Perth"));
    QCOMPARE(zoneOf("Russian Federation", "Primorye", "Vladivostok"), QByteArray("Asia/Vladivostok"));
    QCOMPARE(zoneOf("Türkiye", "Istanbul", "Adalar"), QByteArray("Europe/Istanbul"));
}

// A main without a GUI application is enough here. The class is declared in a .cpp file, so the
// moc output has to be included after it.
QTEST_GUILESS_MAIN(TestLocationDatabase)
#include "test_locationdatabase.moc"
