/*
 * Checks the table of built-in root presets against the catalogue's list of names: how a name
 * becomes a preset id, a type number and an icon path, and how a library is filled from either
 * source. The helper rebuilds the catalogue list from the table, and the tests feed it to
 * addRootPresets or compare it with the shared list. Ids, types and counts are written out as
 * literals, so a change in the table or in the id scheme shows up as a failure. Each test that
 * needs a library builds its own, because addRootPresets adds nothing to one that already has an
 * entry.
 */
#include <QTest>
#include <QHash>
#include <QSet>

#include "core/core.h"
#include "core/params/catalogue.h"

#include <QImage>

namespace {

// The catalogue list: "Add Source Button", then types 2-15, 18-77, 86-93, 78-85, 94-117.
QList<QString> catalogueList()
{
    QHash<int, QString> byType;
    for (const ilo::RootPresetEntry &entry : ilo::rootPresetEntries())
        byType.insert(entry.type, entry.name);
    // Set by hand whatever the table holds for 41, because the list needs a name in that slot; a
    // type absent from the hash would come out as an empty string.
    byType.insert(41, QStringLiteral("Ring"));
    QList<QString> names = {QStringLiteral("Add Source Button")};
    // Order matters here: 86-93 comes before 78-85, and the comparison with the shared list is
    // position by position. The ranges give 14 + 60 + 8 + 8 + 24 = 114 names, 115 with the leading
    // tile.
    const QList<QPair<int, int>> ranges = {{2, 15}, {18, 77}, {86, 93}, {78, 85}, {94, 117}};
    for (const auto &range : ranges) {
        for (int type = range.first; type <= range.second; ++type)
            names.append(byType.value(type));
    }
    return names;
}

} // namespace

class TestRootPresets : public QObject
{
    Q_OBJECT
private slots:
    void idsMatchAnIndependentComputation_data()
    {
        // Computed with Python: uuid.uuid5(uuid.NAMESPACE_DNS, "Halvora_RootAnim_v1_" + name).
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        QTest::newRow("Bouncing Balls") << "Bouncing Balls" << "20101a3f-7454-5dc9-a256-0f9c91472c27";
        QTest::newRow("Starbubbles Tunnel")
            << "Starbubbles Tunnel" << "dea2f1e0-09af-5b57-bbed-4e8cd32e971b";
        QTest::newRow("Fade Pulse") << "Fade Pulse" << "7c2cf606-8eb1-5a98-be0f-eda5e1075818";
        QTest::newRow("Two Lines") << "Two Lines" << "cfa9b525-773d-52ac-a57f-3db564d39a09";
        QTest::newRow("Bio-Neural Network")
            << "Bio-Neural Network" << "0256a01c-d282-5eef-a50a-25df4483956d";
        QTest::newRow("Organic Monochrome")
            << "Organic Monochrome" << "bdd8276b-986c-5597-be80-ff6343b39d60";
    }
    void idsMatchAnIndependentComputation()
    {
        QFETCH(QString, name);
        QFETCH(QString, id);
        const QUuid computed = ilo::rootPresetId(name);
        QCOMPARE(computed, QUuid(id));
        // A name-based SHA-1 UUID carries version 5 and the DCE variant, so the same name gives
        // the same id on every run.
        QCOMPARE(computed.version(), QUuid::Sha1);
        QCOMPARE(computed.variant(), QUuid::DCE);
    }

    void buildsOneRootPresetPerProceduralType()
    {
        Core::PresetLibrary library;
        // Of the 115 names passed in, the source tile and Ring (41) yield no preset, which leaves
        // 113.
        QCOMPARE(ilo::addRootPresets(catalogueList(), library), 113);
        QCOMPARE(int(library.size()), 113);

        // Collecting the types in a set shows that no two presets share one: a repeated type would
        // leave fewer than 113.
        QSet<int> types;
        for (const auto &[id, preset] : library) {
            QVERIFY(preset);
            QCOMPARE(preset->id, id);
            QVERIFY(preset->isRoot);
            QCOMPARE(id, ilo::rootPresetId(preset->name));
            QVERIFY(preset->type != 41);
            QVERIFY(ilo::hasProceduralPreset(preset->type));
            types.insert(preset->type);
        }
        QCOMPARE(types.size(), 113);

        const auto balls = library.find(QUuid(QStringLiteral("20101a3f-7454-5dc9-a256-0f9c91472c27")));
        QVERIFY(balls != library.end());
        QCOMPARE(balls->second->name, QStringLiteral("Bouncing Balls"));
        QCOMPARE(balls->second->type, 2);

        const auto tunnel = library.find(ilo::rootPresetId(QStringLiteral("Starbubbles Tunnel")));
        QVERIFY(tunnel != library.end());
        QCOMPARE(tunnel->second->type, 33);
    }

    void tableAndCatalogueWalkAgree()
    {
        Core::PresetLibrary fromTable;
        Core::PresetLibrary fromList;
        QCOMPARE(ilo::addRootPresets(fromTable), 113);
        QCOMPARE(ilo::addRootPresets(catalogueList(), fromList), 113);
        auto a = fromTable.begin();
        auto b = fromList.begin();
        // Only a is tested against its end, so b relies on the equal counts checked above. Walking
        // in step also needs both libraries to iterate in the same order.
        for (; a != fromTable.end(); ++a, ++b) {
            QCOMPARE(a->first, b->first);
            QCOMPARE(a->second->name, b->second->name);
            QCOMPARE(a->second->type, b->second->type);
        }
    }

    void rootPresetsHaveDefaultSettings()
    {
        Core::PresetLibrary library;
        ilo::addRootPresets(library);
        const auto torus = library.find(ilo::rootPresetId(QStringLiteral("Torus")));
        QVERIFY(torus != library.end());
        // The pointer form of dynamic_cast gives null for another preset class, so a wrong type
        // fails the next check instead of throwing.
        const auto *typed = dynamic_cast<const Core::TorusPreset *>(torus->second.get());
        QVERIFY(typed);
        QVERIFY(typed->settings == Core::TorusSettings());
    }

    void nonEmptyLibraryGetsNothing()
    {
        Core::PresetLibrary library;
        auto user = std::make_unique<Core::BallPreset>();
        user->id = QUuid::createUuid();
        // Copied before the move, since user is null once the library owns the preset.
        const QUuid id = user->id;
        library.emplace(id, std::move(user));
        QCOMPARE(ilo::addRootPresets(catalogueList(), library), 0);
        QCOMPARE(int(library.size()), 1);
    }

    void namesResolveToTypes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::newRow("display") << "Bouncing Balls" << 2;
        QTest::newRow("two lines") << "Two Lines" << 47;
        // Several names may share one type: both Two Lines and Two Swings give 47, and the
        // misspelt names below resolve as well.
        QTest::newRow("two swings") << "Two Swings" << 47;
        QTest::newRow("starfields") << "Starfields Tunnel" << 33;
        QTest::newRow("starbubbles") << "Starbubbles Tunnel" << 33;
        QTest::newRow("starbubbles typo") << "Starbubbles Tunel" << 33;
        QTest::newRow("fade puls") << "Fade Puls" << 4;
        QTest::newRow("brightness") << "Brightness Pulse" << 4;
        QTest::newRow("bouncing things") << "Bouncing Things" << 50;
        QTest::newRow("ring") << "Ring" << 41;
        QTest::newRow("tile") << "Add Source Button" << 1;
        // Matching is case-sensitive, and a name that is not recognised, the empty one included,
        // falls back to 1, the same value as the source tile.
        QTest::newRow("lower case") << "two lines" << 1;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("image") << "Image" << 1;
    }
    void namesResolveToTypes()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QCOMPARE(ilo::presetTypeFromName(name), type);
    }

    void everyTableNameResolvesToItsType()
    {
        for (const ilo::RootPresetEntry &entry : ilo::rootPresetEntries()) {
            QCOMPARE(ilo::presetTypeFromName(entry.name), entry.type);
            // The icon name can differ from the preset name, as with type 33, whose preset is
            // Starbubbles Tunnel and whose icon is Starfields Tunnel; both must lead back to the
            // same type.
            QCOMPARE(ilo::presetTypeFromName(entry.iconName), entry.type);
        }
    }

    void tableFollowsTheSharedCatalogueList()
    {
        const QList<QString> &shared = ilo::catalogueAnimationNames();
        if (shared.isEmpty())
            QSKIP("the shared catalogue list is empty in this build");
        QCOMPARE(shared, catalogueList());
    }

    void iconsAreBuiltIn()
    {
        int icons = 0;
        // Runs past both ends of the catalogue's 2-117, so an icon given to a type just outside it
        // would upset the count.
        for (int type = 0; type < 120; ++type) {
            const QString path = ilo::presetTypeIconPath(type);
            if (path.isEmpty())
                continue;
            ++icons;
            // Loading the image, not just comparing the path, catches a resource that is missing
            // or cannot be decoded.
            QVERIFY2(!QImage(path).isNull(), qPrintable(path));
        }
        QCOMPARE(icons, 113);
        QCOMPARE(ilo::presetTypeIconPath(4), QStringLiteral(":/icons/animationIcons/Brightness Pulse.png"));
        QCOMPARE(ilo::presetTypeIconPath(47), QStringLiteral(":/icons/animationIcons/Two Swings.png"));
        QCOMPARE(ilo::presetTypeIconPath(33), QStringLiteral(":/icons/animationIcons/Starfields Tunnel.png"));
        QCOMPARE(ilo::presetTypeIconPath(41), QString());
        QCOMPARE(ilo::presetTypeIconPath(16), QString());
    }
};

// Runs with a QCoreApplication and no GUI, which is enough for QImage; QPixmap would need a
// QGuiApplication.
QTEST_GUILESS_MAIN(TestRootPresets)
#include "test_rootpresets.moc"
