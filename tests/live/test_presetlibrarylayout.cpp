// The preset libraries' tabs and tile order: the type-to-tab table, the root presets falling
// into the tabs, root presets before user presets, names compared without case, no tiles for
// live-screen presets, and the column count of a library.

#include "core/params/presets_media.h"
#include "core/params/rootpresets.h"
#include "live/presetlibrarylayout.h"

#include <QTest>

namespace {

// Adds a preset without setting isRoot; the ordering test relies on such presets being listed
// among the users.
void addUser(ilo::PresetLibrary &library, ilo::AnimationType type, const QString &name)
{
    std::unique_ptr<ilo::AnimationPreset> preset = ilo::createPreset(type);
    // A failure here leaves only this helper; the calling test is marked as failed but runs on.
    QVERIFY(preset);
    preset->id = QUuid::createUuid();
    preset->name = name;
    // The map key has to equal the preset's own id. It is copied out first because the next line
    // gives the preset away to the library.
    const QUuid id = preset->id;
    library[id] = std::move(preset);
}

// Throws for an id the library lacks, so an order that lists an unknown preset cannot pass
// unnoticed.
QString nameOf(const ilo::PresetLibrary &library, const QUuid &id)
{
    return library.at(id)->name;
}

} // namespace

class TestPresetLibraryLayout : public QObject
{
    Q_OBJECT

private slots:
    // Many rows sit on both sides of a border between tabs, such as 77 and 78, 85 and 86, 93 and
    // 94, or 117 and 118. Types 0, -3, 120 and 500 are expected in tab 1 as well, so a number out
    // of range still gets a tab.
    void typesFallIntoTheirTabs_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("category");
        const QList<QPair<int, int>> rows = {
            {1, 5},  {16, 5}, {17, 5},  {118, 5}, {119, 5}, {4, 0},   {6, 0},   {11, 0},
            {12, 0}, {29, 0}, {40, 0},  {42, 0},  {43, 0},  {44, 0},  {46, 0},  {48, 0},
            {52, 0}, {54, 0}, {60, 0},  {61, 3},  {77, 3},  {86, 3},  {93, 3},  {78, 2},
            {85, 2}, {94, 4}, {117, 4}, {2, 1},   {3, 1},   {41, 1},  {45, 1},  {47, 1},
            {53, 1}, {0, 1},  {-3, 1},  {120, 1}, {500, 1},
        };
        for (const auto &[type, category] : rows)
            QTest::addRow("type %d", type) << type << category;
    }

    void typesFallIntoTheirTabs()
    {
        QFETCH(int, type);
        QFETCH(int, category);
        QCOMPARE(ilo::presetCategoryFromType(type), category);
    }

    // The position in this list is the number presetCategoryFromType returns, so the names and the
    // type table must change together.
    void tabNames()
    {
        const QStringList expected = {"Basic", "2D Anim", "3D Anim", "Audio", "Kinetic",
                                      "Imported"};
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(ilo::presetCategoryName(i), expected.at(i));
        // One past the last tab gives an empty name.
        QVERIFY(ilo::presetCategoryName(6).isEmpty());
    }

    void rootPresetsFillTheTabs()
    {
        ilo::PresetLibrary library;
        QCOMPARE(ilo::addRootPresets(library), 113);
        // Indexed by tab number, so each root preset's category has to lie between 0 and 5.
        std::array<int, 6> counts{};
        for (const auto &[id, preset] : library)
            ++counts[size_t(ilo::presetCategoryFromType(preset->type))];
        // The six counts add up to the 113 presets added. No root preset falls into the last tab,
        // Imported.
        QCOMPARE(counts, (std::array<int, 6>{22, 34, 8, 25, 24, 0}));
        // Ids computed outside this program (Python's uuid.uuid5 with the DNS namespace).
        const QList<QPair<QString, QString>> known = {
            {"Bubbles", "db59894f-22ad-5075-a078-30887a708903"},
            {"Two Lines", "cfa9b525-773d-52ac-a57f-3db564d39a09"},
            {"Simple Color", "027b911c-f070-51c9-9130-07474c2d30c9"},
            {"Organic Monochrome", "bdd8276b-986c-5597-be80-ff6343b39d60"},
        };
        // Fixed ids catch a change in how ids are derived from names, which a comparison with
        // rootPresetId itself would miss.
        for (const auto &[name, id] : known) {
            const auto it = library.find(QUuid(id));
            QVERIFY2(it != library.end(), qPrintable(name));
            QCOMPARE(it->second->name, name);
            QVERIFY(it->second->isRoot);
        }
        // Type 41 belongs to tab 1, so the zero counted for Imported above does not cover it; this
        // loop does.
        for (const int type : {16, 17, 41, 118, 119}) {
            for (const auto &[id, preset] : library)
                QVERIFY(preset->type != type);
        }
    }

    // The user presets are added out of order and in mixed case, so neither insertion order nor a
    // case-sensitive sort gives the expected list.
    void rootsComeFirstAndNamesIgnoreCase()
    {
        ilo::PresetLibrary library;
        ilo::addRootPresets(library);
        addUser(library, 29, QStringLiteral("Zeta"));
        addUser(library, 29, QStringLiteral("alpha"));
        addUser(library, 29, QStringLiteral("AAA first"));
        // Type 17 gets no tile, so this name is missing from the expected users, while the type
        // 119 preset added next does appear.
        addUser(library, 17, QStringLiteral("Screen"));
        addUser(library, 119, QStringLiteral("Song"));
        const ilo::PresetTileOrder order = ilo::orderPresetTiles(library);
        QCOMPARE(order.roots.size(), 113);
        QStringList users;
        for (const QUuid &id : order.users)
            users.append(nameOf(library, id));
        // A case-sensitive comparison would put alpha last, after Song and Zeta.
        QCOMPARE(users, (QStringList{"AAA first", "alpha", "Song", "Zeta"}));
        QStringList roots;
        for (const QUuid &id : order.roots)
            roots.append(nameOf(library, id).toLower());
        // The names were lowered before this copy is sorted, so the check is for an order that
        // ignores case.
        QStringList sorted = roots;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(roots, sorted);
        QCOMPARE(ilo::presetCategoryFromType(119), int(ilo::CategoryImported));
    }

    void columnsFitTheViewport_data()
    {
        QTest::addColumn<int>("viewport");
        QTest::addColumn<double>("windowWidth");
        QTest::addColumn<int>("columns");
        QTest::newRow("design") << 325 << 1280.0 << 5;
        // Even a viewport too narrow for a single cell, or of width 0, gives one column and not
        // zero.
        QTest::newRow("narrower than a cell") << 30 << 1280.0 << 1;
        QTest::newRow("zero") << 0 << 1280.0 << 1;
        // 500 / 88 is about 5.7, and only whole columns count, so 5.
        QTest::newRow("1.5 times wider") << 500 << 1920.0 << 5; // cell 88
    }

    void columnsFitTheViewport()
    {
        QFETCH(int, viewport);
        QFETCH(double, windowWidth);
        QFETCH(int, columns);
        QCOMPARE(ilo::presetTileColumns(viewport, windowWidth), columns);
    }

    void mediaSuffixes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("png") << "/a/b/pic.png" << 16 << "pic";
        QTest::newRow("JPG capitals") << "/a/SHOT.JPG" << 16 << "SHOT";
        QTest::newRow("jpeg") << "x.jpeg" << 16 << "x";
        QTest::newRow("bmp") << "x.bmp" << 16 << "x";
        // The type comes from the last suffix, but the name ends at the first dot: show.final.mp4
        // is a video named show.
        QTest::newRow("mp4 two dots") << "/v/show.final.mp4" << 118 << "show";
        QTest::newRow("avi") << "a.avi" << 118 << "a";
        QTest::newRow("mov") << "a.MOV" << 118 << "a";
        QTest::newRow("mkv") << "a.mkv" << 118 << "a";
        QTest::newRow("webm") << "a.webm" << 118 << "a";
        QTest::newRow("gif") << "a.GIF" << 16 << "a";
        // Type 0 means the file is refused; the name is still worked out, since the two functions
        // do not depend on each other.
        QTest::newRow("swf refused") << "a.swf" << 0 << "a";
        QTest::newRow("sound refused") << "a.m4a" << 0 << "a";
        QTest::newRow("no suffix") << "/v/clip" << 0 << "clip";
    }

    void mediaSuffixes()
    {
        QFETCH(QString, file);
        QFETCH(int, type);
        QFETCH(QString, name);
        QCOMPARE(ilo::mediaSourceTypeForFile(file), type);
        QCOMPARE(ilo::mediaSourceName(file), name);
    }

    // Walks a grid of two columns: the first advance moves to column 1, the second wraps to row 1,
    // column 0.
    void cursorWrapsAndStartsRows()
    {
        ilo::TileCursor cursor;
        // Nothing has been placed in the row yet, so no empty row is left at the top.
        cursor.newRowIfStarted();
        QCOMPARE(cursor.row, 0);
        cursor.advance(2);
        QCOMPARE(cursor.column, 1);
        cursor.advance(2);
        QCOMPARE(cursor.row, 1);
        QCOMPARE(cursor.column, 0);
        cursor.advance(2);
        // The third advance left row 1 half filled, so this call moves on to row 2, column 0.
        cursor.newRowIfStarted();
        QCOMPARE(cursor.row, 2);
        QCOMPARE(cursor.column, 0);
    }
};

QTEST_GUILESS_MAIN(TestPresetLibraryLayout)
#include "test_presetlibrarylayout.moc"
