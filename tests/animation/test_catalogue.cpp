/*
 * Checks that the animation catalogue's lookups agree with one another: type number to name and
 * back, to tab, to icon path, and the ordered list of names. Expected values are mostly written
 * out as literals, and proceduralTypes() supplies the numbers that several tests walk. main() has
 * two modes: normally it runs the tests, but with the flag it races threads through the name
 * lookups and reports by exit code and output. The last test starts the same executable in that
 * second mode and reads the report.
 */
#include <QTest>
#include <QAtomicInt>

#include "core/core.h"

#include <QProcess>
#include <QSemaphore>
#include <QSet>
#include <QThread>

#include <cstdio>

namespace {

using ilo::AnimationTab;

// Run with this argument, the test executable only makes the first lookups from threads.
constexpr const char *kFirstUseFlag = "--first-use-from-threads";

// Together with proceduralTypes() this covers 0 to 119 without overlap, 6 numbers here and 114
// there, so a number taken out of one must be added to the other.
const QList<Core::AnimationType> kNotProcedural{0, 1, 16, 17, 118, 119};

QList<Core::AnimationType> proceduralTypes()
{
    QList<Core::AnimationType> types;
    for (Core::AnimationType t = 2; t <= 117; ++t) {
        if (t != 16 && t != 17)
            types.append(t);
    }
    return types;
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT
private slots:
    // Going from number to name and back fails for a missing name and also for a name shared by
    // two types, since one name leads back to one number only.
    void everyProceduralTypeRoundTrips()
    {
        const QList<Core::AnimationType> types = proceduralTypes();
        QCOMPARE(types.size(), 114);
        QSet<QString> names;
        for (Core::AnimationType t : types) {
            const QString name = Core::animationNameFromType(t);
            QVERIFY2(!name.isEmpty(), qPrintable(QString::number(t)));
            QCOMPARE(Core::animationTypeFromName(name), t);
            names.insert(name);
        }
        QCOMPARE(names.size(), 114);
    }

    // Spellings such as Starbust and Hallow Rectangle are expected exactly as they stand:
    // unknownNamesGiveTheTile() requires that the corrected forms are not recognised.
    void displayNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("2") << 2 << "Bouncing Balls";
        QTest::newRow("4") << 4 << "Fade Pulse";
        QTest::newRow("14") << 14 << "Fractal Dreamspace";
        QTest::newRow("33") << 33 << "Starfields Tunnel";
        QTest::newRow("38") << 38 << "Vibrant CloudSpace";
        QTest::newRow("40") << 40 << "Hallow Rectangle";
        QTest::newRow("41") << 41 << "Ring";
        QTest::newRow("47") << 47 << "Two Lines";
        QTest::newRow("49") << 49 << "Starbust";
        QTest::newRow("50") << 50 << "Bouncing Shapes";
        QTest::newRow("76") << 76 << "Chroma Flow";
        QTest::newRow("77") << 77 << "Hive";
        QTest::newRow("83") << 83 << "Bio-Neural Network";
        QTest::newRow("93") << 93 << "Circular EQ";
        QTest::newRow("111") << 111 << "Kaleido Scope";
        QTest::newRow("117") << 117 << "Organic Monochrome";
    }
    void displayNames()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QCOMPARE(Core::animationNameFromType(type), name);
    }

    void typesWithoutName_data()
    {
        QTest::addColumn<int>("type");
        // The values lie in the gaps, just past both ends and far outside; the lowest int is there
        // because subtracting from it would overflow.
        for (int t : {0, 1, 16, 17, 118, 119, 120, -1, 1000, std::numeric_limits<int>::min()})
            QTest::newRow(qPrintable(QString::number(t))) << t;
    }
    void typesWithoutName()
    {
        QFETCH(int, type);
        const QString name = Core::animationNameFromType(type);
        QVERIFY(name.isEmpty());
        // isEmpty() is true for a null string as well, so this second check is what demands an
        // empty string that is not null.
        QVERIFY(!name.isNull());
        QCOMPARE(Core::animationIconResourcePath(type), QString());
    }

    // Several names may lead to one number, while the opposite lookup gives a single name: Fade
    // Puls and Brightness Pulse both give 4, but 4 gives Fade Pulse.
    void acceptedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::newRow("tile") << "Add Source Button" << 1;
        QTest::newRow("Fade Puls") << "Fade Puls" << 4;
        QTest::newRow("Brightness Pulse") << "Brightness Pulse" << 4;
        QTest::newRow("Starfields Tunnel") << "Starfields Tunnel" << 33;
        QTest::newRow("Starbubbles Tunnel") << "Starbubbles Tunnel" << 33;
        QTest::newRow("Starbubbles Tunel") << "Starbubbles Tunel" << 33;
        QTest::newRow("Two Lines") << "Two Lines" << 47;
        QTest::newRow("Two Swings") << "Two Swings" << 47;
        QTest::newRow("Bouncing Things") << "Bouncing Things" << 50;
        QTest::newRow("Bouncing Shapes") << "Bouncing Shapes" << 50;
        QTest::newRow("Ring") << "Ring" << 41;
    }
    void acceptedNames()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QCOMPARE(Core::animationTypeFromName(name), type);
    }

    // The lookup has no separate failure value: 1 is the answer both for an unknown name and for
    // Add Source Button, so the number alone does not tell them apart.
    void unknownNamesGiveTheTile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("null") << QString();
        QTest::newRow("Image") << "Image";
        QTest::newRow("Video") << "Video";
        QTest::newRow("lower case") << "two lines";
        QTest::newRow("upper case") << "TWO SWINGS";
        QTest::newRow("trailing space") << "Two Lines ";
        QTest::newRow("leading space") << " Hive";
        QTest::newRow("part of a name") << "Bouncing";
        QTest::newRow("corrected spelling") << "Hollow Rectangle";
        QTest::newRow("corrected spelling 2") << "Starburst";
    }
    void unknownNamesGiveTheTile()
    {
        QFETCH(QString, name);
        QCOMPARE(Core::animationTypeFromName(name), 1);
    }

    void nameTableHasNoMediaTypes()
    {
        // No accepted name maps to 0, 16, 17, 118 or 119: every name the table holds is a
        // display name, an older name or the tile.
        const QStringList older{"Fade Puls", "Brightness Pulse", "Starbubbles Tunnel",
                                "Starbubbles Tunel", "Two Swings", "Bouncing Things"};
        QSet<QString> accepted{"Add Source Button"};
        for (Core::AnimationType t : proceduralTypes())
            accepted.insert(Core::animationNameFromType(t));
        for (const QString &name : older)
            accepted.insert(name);
        // 1 tile, 114 display names and 6 older names make 121, which holds only while no older
        // name equals a display name.
        QCOMPARE(accepted.size(), 121);
        for (const QString &name : std::as_const(accepted)) {
            const Core::AnimationType t = Core::animationTypeFromName(name);
            QVERIFY2(!kNotProcedural.contains(t) || t == 1, qPrintable(name));
        }
    }

    void tabs()
    {
        QCOMPARE(Core::animationTabName(AnimationTab::Basic), QStringLiteral("Basic"));
        QCOMPARE(Core::animationTabName(AnimationTab::Anim2D), QStringLiteral("2D Anim"));
        QCOMPARE(Core::animationTabName(AnimationTab::Anim3D), QStringLiteral("3D Anim"));
        QCOMPARE(Core::animationTabName(AnimationTab::Audio), QStringLiteral("Audio"));
        QCOMPARE(Core::animationTabName(AnimationTab::Kinetic), QStringLiteral("Kinetic"));
        QCOMPARE(Core::animationTabName(AnimationTab::Imported), QStringLiteral("Imported"));

        const QSet<int> basic{4, 6, 11, 12, 29, 40, 42, 43, 44, 46, 48, 49, 50, 51, 52,
                              54, 55, 56, 57, 58, 59, 60};
        // The walk starts below 0 and ends past 119 to pin the default: numbers that no branch
        // claims, such as -2, 0 and 119, belong to the 2D tab.
        for (int t = -2; t <= 121; ++t) {
            AnimationTab expected = AnimationTab::Anim2D;
            if (t == 1 || t == 16 || t == 17 || t == 118)
                expected = AnimationTab::Imported;
            else if (basic.contains(t))
                expected = AnimationTab::Basic;
            else if (t >= 78 && t <= 85)
                expected = AnimationTab::Anim3D;
            else if ((t >= 61 && t <= 77) || (t >= 86 && t <= 93))
                expected = AnimationTab::Audio;
            else if (t >= 94 && t <= 117)
                expected = AnimationTab::Kinetic;
            QVERIFY2(Core::animationTabFromType(t) == expected, qPrintable(QString::number(t)));
            // Both predicates must follow from the tab. For 80 the tab is Anim3D, so the audio
            // answer is false and the volume answer true.
            QCOMPARE(Core::isAudioAnimationType(t), expected == AnimationTab::Audio);
            QCOMPARE(Core::isVolumeAnimationType(t),
                     expected == AnimationTab::Anim3D || expected == AnimationTab::Kinetic);
        }
    }

    void icons_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("path");
        QTest::newRow("4 uses its older name") << 4 << ":/icons/animationIcons/Brightness Pulse.png";
        QTest::newRow("47 uses its older name") << 47 << ":/icons/animationIcons/Two Swings.png";
        QTest::newRow("display name") << 2 << ":/icons/animationIcons/Bouncing Balls.png";
        QTest::newRow("last type") << 117 << ":/icons/animationIcons/Organic Monochrome.png";
        QTest::newRow("ring has none") << 41 << "";
        QTest::newRow("image has none") << 16 << "";
        QTest::newRow("tile has none") << 1 << "";
    }
    void icons()
    {
        QFETCH(int, type);
        QFETCH(QString, path);
        QCOMPARE(Core::animationIconResourcePath(type), path);
    }

    void catalogueList()
    {
        // Held by reference, not copied, because the last check compares its address with that of
        // a second call's result.
        const QList<QString> &names = ilo::catalogueAnimationNames();
        QCOMPARE(names.size(), 115);
        QCOMPARE(names.first(), QStringLiteral("Add Source Button"));

        QList<QString> expected{"Add Source Button"};
        // The list is not in numeric order: 86 to 93 comes before 78 to 85. The ranges hold 14,
        // 60, 8, 8 and 24 numbers, 114 in all, and the tile makes 115.
        const QList<QPair<int, int>> ranges{{2, 15}, {18, 77}, {86, 93}, {78, 85}, {94, 117}};
        for (const auto &range : ranges) {
            // Type 33 stands here under its older name, unlike in displayNames(), and a check
            // below confirms that the display name is absent.
            for (int t = range.first; t <= range.second; ++t)
                expected.append(t == 33 ? QStringLiteral("Starbubbles Tunnel")
                                        : Core::animationNameFromType(t));
        }
        QCOMPARE(names, expected);
        QCOMPARE(names.at(1), QStringLiteral("Bouncing Balls"));
        // Index 75 is the first entry after the jump: the tile is 0, types 2 to 15 take 1 to 14,
        // types 18 to 77 take 15 to 74, so 75 is type 86.
        QCOMPARE(names.at(75), QStringLiteral("Bar Chart"));
        QCOMPARE(names.last(), QStringLiteral("Organic Monochrome"));
        QVERIFY(!names.contains(QStringLiteral("Starfields Tunnel")));
        for (const QString &name : names)
            QVERIFY2(Core::animationTypeFromName(name) != 1 || name == "Add Source Button",
                     qPrintable(name));
        QCOMPARE(&ilo::catalogueAnimationNames(), &names);
    }

    // The name table is built on first use: the first uses must come from several threads at
    // once, so they run in a fresh process of this test where nothing has built the table yet.
    void firstUseFromSeveralThreads()
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kFirstUseFlag)});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
        // The text carries the thread count, so it has to change together with kThreads; trimming
        // removes the line end.
        QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("8 threads agreed"));
    }
};

// Eight threads make the first lookups of the name table together; 0 when all of them agree.
int firstUseFromThreads()
{
    QList<QThread *> threads;
    QAtomicInt failures = 0;
    // Two semaphores form a start gate: each thread gives one permit to ready, and the main thread
    // opens go only after collecting all eight. Without the gate an early thread could build the
    // table before the others ran.
    QSemaphore ready;
    QSemaphore go;
    constexpr int kThreads = 8;
    for (int i = 0; i < kThreads; ++i) {
        threads.append(QThread::create([&] {
            ready.release();
            go.acquire(); // all threads start their first lookup together
            for (Core::AnimationType t : proceduralTypes()) {
                if (Core::animationTypeFromName(Core::animationNameFromType(t)) != t)
                    failures.fetchAndAddRelaxed(1);
            }
        }));
    }
    for (QThread *thread : threads)
        thread->start();
    ready.acquire(kThreads);
    go.release(kThreads);
    bool finished = true;
    for (QThread *thread : threads) {
        // wait() stands to the left of && so that it still runs for each thread after an earlier
        // one has timed out; the other order would skip it.
        finished = thread->wait(30000) && finished;
        delete thread;
    }
    if (!finished || failures.loadRelaxed() != 0) {
        fprintf(stderr, "%d failed lookups\n", failures.loadRelaxed());
        return 1;
    }
    printf("%d threads agreed\n", kThreads);
    return 0;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], kFirstUseFlag) == 0)
        return firstUseFromThreads();
    TestCatalogue test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_catalogue.moc"
