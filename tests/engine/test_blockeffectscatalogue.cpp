/*
 * Checks the list of effects, their icons and display names, and the text form in which an effect
 * and its seconds are dragged. Expected values are written out in full, so the order, the ids and
 * the exact icon file names act as a contract. The folder tests fill their own temporary
 * directories, while the icon tests read compiled-in resources. Slots with a _data partner run
 * once per row and fetch that row's columns by name.
 */
#include "engine/playlist/blockeffects.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

using namespace BlockEffects;

class TestBlockEffectsCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void catalogueHoldsTheTwelveEffectsInNameOrder();
    void knownIconsLoadFromResources();
    void emptyFolderGivesTheKnownEffectsWithoutIcons();
    void iconFilesMapToIds();
    void displayNames_data();
    void displayNames();
    void unknownIconIsTheFxTile();
    void dragTextRoundTrip();
    void parseDragText_data();
    void parseDragText();
};

void TestBlockEffectsCatalogue::catalogueHoldsTheTwelveEffectsInNameOrder()
{
    // Held by reference, because the last check compares the address with that of a second call.
    const QList<EffectInfo> &list = catalogue();
    QStringList ids;
    for (const EffectInfo &e : list)
        ids << e.id;
    // Sorted by id; the fixed positions used in these tests (0, 6 and 7) depend on this order.
    QCOMPARE(ids, QStringList({"blur", "checkerboard", "circle_expand", "crossfade", "diamond_wipe",
                               "dissolve", "horizontal_strips", "page_curl", "pixelate", "slide",
                               "spin", "swirl"}));
    QCOMPARE(list[6].name, QStringLiteral("Horizontal Strips"));
    // Icon file names are spelled differently from the ids, so a path cannot be built from an id;
    // it has to match the resource name exactly.
    QCOMPARE(list[0].iconPath, QStringLiteral(":/icons/Efekt/Bulur.png"));
    QCOMPARE(list[6].iconPath, QStringLiteral(":/icons/Efekt/Horizantal Strips.png"));
    // Equal addresses mean that both calls hand out one shared list rather than a fresh one.
    QCOMPARE(&catalogue(), &list);
}

void TestBlockEffectsCatalogue::knownIconsLoadFromResources()
{
    for (const EffectInfo &e : catalogue()) {
        const QPixmap pixmap = icon(e.id);
        QVERIFY2(!pixmap.isNull(), qPrintable(e.id));
        QCOMPARE(pixmap.size(), QSize(56, 56));
        // An unknown id also yields a 56 x 56 pixmap, so the checks above would pass on the
        // fallback too; this one proves that the effect's own picture was loaded.
        QVERIFY(pixmap.toImage() != icon(QStringLiteral("wipe")).toImage());
    }
}

void TestBlockEffectsCatalogue::emptyFolderGivesTheKnownEffectsWithoutIcons()
{
    QTemporaryDir dir;
    // With no pictures to list, the folder scan falls back to the twelve known effects, but leaves
    // their icon paths empty.
    const QList<EffectInfo> list = catalogueFromFolder(dir.path());
    QCOMPARE(list.size(), 12);
    QCOMPARE(list[7].id, QStringLiteral("page_curl"));
    QCOMPARE(list[7].name, QStringLiteral("Page Curl"));
    QVERIFY(list[7].iconPath.isEmpty());
    // A folder that does not exist counts as an empty one.
    QCOMPARE(catalogueFromFolder(dir.filePath("missing")).size(), 12);
}

void TestBlockEffectsCatalogue::iconFilesMapToIds()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // The names cover upper case, dashes, spaces, alternative spellings, an unknown effect and two
    // files for one id. The format is passed to save explicitly.
    for (const char *name : {"Circle-Expand.PNG", "Horizantal Strips.png", "Bulur.png",
                             "neon_fade.png", "circle.jpg", "Mosaic.bmp"})
        QVERIFY(picture.save(dir.filePath(QString::fromLatin1(name)),
                             QString::fromLatin1(name).endsWith(".jpg") ? "JPG"
                             : QString::fromLatin1(name).endsWith(".bmp") ? "BMP" : "PNG"));
    // Opening for writing creates the file, which must not become an entry because it is no
    // picture.
    QFile text(dir.filePath("readme.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));

    // Once the folder holds pictures, only those are listed: six files give five entries, not
    // twelve, because two share circle_expand.
    const QList<EffectInfo> list = catalogueFromFolder(dir.path());
    QStringList entries;
    for (const EffectInfo &e : list)
        entries << e.id + "=" + e.name + "@" + QFileInfo(e.iconPath).fileName();
    // "Circle-Expand.PNG" sorts before "circle.jpg", so it wins the circle_expand entry.
    QCOMPARE(entries, QStringList({"blur=Blur@Bulur.png",
                                   "circle_expand=Circle Expand@Circle-Expand.PNG",
                                   "horizontal_strips=Horizontal Strips@Horizantal Strips.png",
                                   "neonfade=Neon Fade@neon_fade.png",
                                   "pixelate=Pixelate@Mosaic.bmp"}));
}

void TestBlockEffectsCatalogue::displayNames_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("page_curl") << "page_curl" << "Page Curl";
    QTest::newRow("unknown") << "wipe" << "Wipe";
    // A run of separators becomes one space, and underscore and dash count alike.
    QTest::newRow("unknown with separators") << "neon__fade-in" << "Neon Fade In";
    QTest::newRow("alias is not an id") << "fade" << "Fade";
}

void TestBlockEffectsCatalogue::displayNames()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QCOMPARE(displayName(id), name);
}

void TestBlockEffectsCatalogue::unknownIconIsTheFxTile()
{
    const QImage tile = icon(QStringLiteral("wipe")).toImage();
    QCOMPARE(tile.size(), QSize(56, 56));
    // QColor built from a QRgb drops the alpha, so this compares colour only. Opposite corners
    // show the same grey background.
    QCOMPARE(QColor(tile.pixel(0, 0)), QColor(45, 45, 45));
    QCOMPARE(QColor(tile.pixel(55, 55)), QColor(45, 45, 45));
}

void TestBlockEffectsCatalogue::dragTextRoundTrip()
{
    QCOMPARE(makeDragText("blur", 1.0), QStringLiteral("EFFECT|blur|1.000"));
    // Seconds are written with three decimals, rounded: 2.3456 becomes 2.346.
    QCOMPARE(makeDragText("spin", 2.3456), QStringLiteral("EFFECT|spin|2.346"));
    QString id;
    double seconds = 0.0;
    // The namespace is needed: inside this class the plain name finds the test slot parseDragText,
    // which takes no arguments.
    QVERIFY(BlockEffects::parseDragText(makeDragText("page_curl", 0.75), id, seconds));
    QCOMPARE(id, QStringLiteral("page_curl"));
    QCOMPARE(seconds, 0.75);
}

void TestBlockEffectsCatalogue::parseDragText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("id");
    QTest::addColumn<double>("seconds");
    // Missing, zero, unreadable, negative and infinite seconds still give a valid drag, with 1.0
    // as the duration.
    QTest::newRow("no seconds") << "EFFECT|spin" << true << "spin" << 1.0;
    QTest::newRow("zero seconds") << "EFFECT|spin|0" << true << "spin" << 1.0;
    QTest::newRow("bad seconds") << "EFFECT|spin|abc" << true << "spin" << 1.0;
    QTest::newRow("negative seconds") << "EFFECT|spin|-2" << true << "spin" << 1.0;
    // Qt reads "inf" as a valid number, so a successful conversion alone is not enough to accept
    // it.
    QTest::newRow("infinite seconds") << "EFFECT|spin|inf" << true << "spin" << 1.0;
    QTest::newRow("extra parts") << "EFFECT|swirl|2.5|x" << true << "swirl" << 2.5;
    // Rejected rows expect the values the outputs start with, so neither a part of the text nor
    // its 2 seconds may be left behind.
    QTest::newRow("empty id") << "EFFECT||2" << false << "" << 0.0;
    QTest::newRow("lower case") << "effect|spin|2" << false << "" << 0.0;
    QTest::newRow("prefix only") << "EFFECT|" << false << "" << 0.0;
    QTest::newRow("other text") << "PRESET|spin" << false << "" << 0.0;
}

void TestBlockEffectsCatalogue::parseDragText()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, id);
    QFETCH(double, seconds);
    QString parsedId;
    double parsedSeconds = 0.0;
    QCOMPARE(BlockEffects::parseDragText(text, parsedId, parsedSeconds), ok);
    QCOMPARE(parsedId, id);
    QCOMPARE(parsedSeconds, seconds);
}

QTEST_MAIN(TestBlockEffectsCatalogue)
#include "test_blockeffectscatalogue.moc"
