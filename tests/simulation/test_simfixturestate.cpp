// The realistic simulation's fixture state: the settings object, what counts as "modified",
// restoring a stored document, and the debounced atomic file.

#include "core/core.h"
#include "fixtures/ledfixturelibrary.h"
#include "simulation/realistic/simclustermodel.h"
#include "simulation/realistic/simfixturestatestore.h"
#include "simulation/realistic/simsettingsjson.h"

#include "filesizelimit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A missing file or content that is no JSON object both give an empty object, so a later value()
// lookup yields 0 or an empty string and the comparison fails there.
QJsonObject readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The default selection as the library returns it from resolve(), so that the documents built by
// hand below carry a resolved selection.
LedFixtureSelection resolvedDefault()
{
    return LedFixtureLibrary::instance().resolve(LedFixtureLibrary::defaultSelection()).selection;
}

} // namespace

// The slots come in three groups: the JSON form of the settings, the state document that
// SimClusterModel writes and reads, and SimFixtureStateStore with real files. Models, stores and
// temporary folders are local to each slot. In the store tests the order of the locals matters,
// because a store may still call its provider while it is destroyed.
class TestSimFixtureState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void settingsRoundTrip();
    void fromJsonKeepsTheBaseForBadKeys();
    void nearlyEqual_data();
    void nearlyEqual();
    void sceneAndInstallationValuesNeverModify();
    void documentRoundTrip();
    void unmodifiedRestoresDefaultsButKeepsTheOtherSix();
    void washSmoothIsClamped();
    void burstWritesOnce();
    void unwritableFolderKeepsTheOldFile();
    void failedSaveIsLoggedAndLeavesWhatWasThere();
    void patchChangeFlushesTheOldPatch();
};

void TestSimFixtureState::initTestCase()
{
    // Qt then hands out test locations for its writable standard paths, so this has to come before
    // the first store is built.
    QStandardPaths::setTestModeEnabled(true);
    // Stored settings outlive the process, so they are emptied before the first test.
    QSettings(QStringLiteral("Halvora"), QStringLiteral("HalvoraILO")).clear();
}

void TestSimFixtureState::settingsRoundTrip()
{
    LedSimSettings s;
    s.linear = true;
    s.opticalMode = 2;
    s.diffuser = QStringLiteral("flat_opal");
    s.internalWhite = QStringLiteral("luma");
    s.bitDepth = 16;
    s.luminanceNits = 1234.5;
    s.aimDirDeg = 180;
    s.feedMode = 1;
    s.shutterMs = 3.5;
    const QJsonObject o = SimSettingsJson::toJson(s);
    // Pins the number of keys: a setting added to or dropped from toJson() fails here until the
    // count is adjusted.
    QCOMPARE(o.size(), 27);
    // JSON has one number type, so the integer 16 reports as a double; the check rules out a
    // string.
    QVERIFY(o.value("bitDepth").isDouble());
    QCOMPARE(o.value("diffuser").toString(), QStringLiteral("flat_opal"));
    const LedSimSettings back = SimSettingsJson::fromJson(o, LedSimSettings(), true);
    // fixtureSettingsDiffer() ignores the scene and installation values, so aimDirDeg, feedMode
    // and shutterMs need comparisons of their own.
    QVERIFY(!SimSettingsJson::fixtureSettingsDiffer(s, back));
    QCOMPARE(back.aimDirDeg, 180.0);
    QCOMPARE(back.feedMode, 1);
    QCOMPARE(back.shutterMs, 3.5);

    // Without the fixture part only the six other fields are read.
    const LedSimSettings partial = SimSettingsJson::fromJson(o, LedSimSettings(), false);
    // The object holds linear = true and 1234.5 nits, yet both fields must keep the values of the
    // base passed in, false and 5000.
    QVERIFY(!partial.linear);
    QCOMPARE(partial.luminanceNits, 5000.0);
    QCOMPARE(partial.aimDirDeg, 180.0);
    QCOMPARE(partial.shutterMs, 3.5);
}

void TestSimFixtureState::fromJsonKeepsTheBaseForBadKeys()
{
    QJsonObject o;
    o.insert("bitDepth", 12.5);       // not a whole number
    o.insert("ledsPerPixel", 1e12);   // outside int
    o.insert("gamma", "2.4");         // not a number
    o.insert("linear", 1);            // not a bool
    o.insert("diffuser", 3);          // not a string
    LedSimSettings base;
    // Only two fields of the base are set. The 2.2, false and "generic" expected for the other
    // three are the defaults of LedSimSettings.
    base.bitDepth = 12;
    base.ledsPerPixel = 4;
    const LedSimSettings s = SimSettingsJson::fromJson(o, base, true);
    QCOMPARE(s.bitDepth, 12);
    QCOMPARE(s.ledsPerPixel, 4);
    QCOMPARE(s.gamma, 2.2);
    QVERIFY(!s.linear);
    QCOMPARE(s.diffuser, QStringLiteral("generic"));
}

// The rows pin a tolerance of about one millionth. Around 1000 it scales with the value: a
// difference of 0.0009 passes and 0.0011 fails. Around 0.5 it no longer shrinks with the value:
// 0.0000009 still passes, where a purely relative millionth would allow only 0.0000005.
void TestSimFixtureState::nearlyEqual_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("1000 vs 1000.0009") << 1000.0 << 1000.0009 << true;
    QTest::newRow("1000 vs 1000.0011") << 1000.0 << 1000.0011 << false;
    QTest::newRow("0.5 vs 0.5000009") << 0.5 << 0.5000009 << true;
    QTest::newRow("0.5 vs 0.5000011") << 0.5 << 0.5000011 << false;
    // A purely relative tolerance would be zero here, so this row guards against a strict "less
    // than" that rejects equal zeros.
    QTest::newRow("0 vs 0") << 0.0 << 0.0 << true;
}

void TestSimFixtureState::nearlyEqual()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, equal);
    QCOMPARE(SimSettingsJson::nearlyEqual(a, b), equal);
}

void TestSimFixtureState::sceneAndInstallationValuesNeverModify()
{
    const LedSimSettings a;
    LedSimSettings b;
    // These are the six values that describe the scene or the installation rather than the
    // fixture; changing them all at once must not count as a modification.
    b.aimDirDeg = 90;
    b.feedMode = 2;
    b.ageHours = 30000;
    b.ambientC = -10;
    b.cameraWbK = 3000;
    b.shutterMs = 20;
    QVERIFY(!SimSettingsJson::fixtureSettingsDiffer(a, b));
    // One fixture value on top of the six flips the answer, which shows that the check above did
    // not pass merely because the function returns false for everything.
    b.binningPct = 0.5;
    QVERIFY(SimSettingsJson::fixtureSettingsDiffer(a, b));
}

void TestSimFixtureState::documentRoundTrip()
{
    SimClusterModel model;
    QList<SimLedGroupInfo> groups(2);
    groups[0].id = QUuid::createUuid();
    groups[0].name = QStringLiteral("Front");
    groups[0].ledCount = 3;
    groups[1].id = QUuid::createUuid();
    groups[1].name = QStringLiteral("Roof");
    groups[1].ledCount = 2;
    model.setLedGroups(groups, {});
    // The index and the id must name the same group; the model has both as plain members, so the
    // test sets them together.
    model.activeCluster = 1;
    model.activeClusterId = groups[1].id;
    model.currentSettings.gamma = 1.0;
    model.fixtureModified = true;
    // Cluster 1 is active, so the edit belongs to it alone: after the restore it has gamma 1.0,
    // core size 25 and halo spread 4.5, while cluster 0 still has gamma 2.2.
    model.storeControlsToGroups({25.0, 4.5, 60.0});
    model.mainEngine.setSettings(model.currentSettings);

    const QJsonObject document = model.stateJson(true);
    QCOMPARE(document.value("version").toInt(), 1);
    QCOMPARE(document.value("groups").toArray().size(), 2);
    QCOMPARE(document.value("activeGroupId").toString(), groups[1].id.toString(QUuid::WithBraces));

    SimClusterModel restored;
    // The second model has had no group list yet, so its two clusters can come only from the
    // document. The base passed in has gamma 2.2, so 1.0 must be a stored value too.
    const SimClusterModel::LoadedState loaded = restored.loadState(document, LedSimSettings());
    QVERIFY(loaded.refreshLimit);
    QCOMPARE(loaded.settings.gamma, 1.0);
    QCOMPARE(restored.activeClusterId, groups[1].id);
    QCOMPARE(int(restored.clusters().size()), 2);
    QCOMPARE(restored.cluster(1)->name, QStringLiteral("Roof"));
    QCOMPARE(restored.cluster(1)->settings.gamma, 1.0);
    QCOMPARE(restored.cluster(1)->coreSizePct, 25.0);
    QCOMPARE(restored.cluster(1)->haloSpreadPx, 4.5);
    QCOMPARE(restored.cluster(0)->settings.gamma, 2.2);
    QCOMPARE(restored.cluster(0)->ledCount, 0); // ranges come with the next group list
    // The next group list keeps the stored fixture of the edited cluster.
    restored.setLedGroups(groups, {});
    // The list carries the same ids in the same order, so the restored active id has to lead back
    // to index 1.
    QCOMPARE(restored.activeCluster, 1);
    QCOMPARE(restored.cluster(1)->settings.gamma, 1.0);

    // Saved in the all-clusters mode: no active id.
    model.activeCluster = -1;
    model.activeClusterId = QUuid();
    // The key is left out altogether rather than written with a null id.
    QVERIFY(!model.stateJson(false).contains("activeGroupId"));
}

void TestSimFixtureState::unmodifiedRestoresDefaultsButKeepsTheOtherSix()
{
    LedSimSettings stored;
    stored.luminanceNits = 800;
    stored.gamma = 1.0;
    stored.aimDirDeg = 90;
    stored.feedMode = 2;
    stored.ageHours = 5000;
    stored.ambientC = 35;
    stored.cameraWbK = 4000;
    stored.shutterMs = 8;
    QJsonObject document;
    // This flag decides the outcome: with false, the stored fixture settings give way to the
    // library's defaults, and only the six other values are taken from the document.
    document.insert("modified", false);
    document.insert("selection", resolvedDefault().toJson());
    document.insert("settings", SimSettingsJson::toJson(stored));

    SimClusterModel model;
    const LedSimSettings s = model.loadState(document, LedSimSettings()).settings;
    // The expected values are computed from the library instead of written out, so the test still
    // holds when the default fixture's data changes.
    const LedSimSettings defaults = LedSimEngine::defaultSettings(
        LedFixtureLibrary::instance().resolve(LedFixtureLibrary::defaultSelection()),
        LedSimSettings());
    QVERIFY(!SimSettingsJson::fixtureSettingsDiffer(s, defaults));
    QCOMPARE(s.aimDirDeg, 90.0);
    QCOMPARE(s.feedMode, 2);
    QCOMPARE(s.ageHours, 5000.0);
    QCOMPARE(s.ambientC, 35.0);
    QCOMPARE(s.cameraWbK, 4000.0);
    QCOMPARE(s.shutterMs, 8.0);
    QVERIFY(!model.fixtureModified);
    QVERIFY(model.clusters().empty()); // no "groups": no clusters
}

void TestSimFixtureState::washSmoothIsClamped()
{
    QJsonObject settings = SimSettingsJson::toJson(LedSimSettings());
    // 3 is a proper number and passes the type check that bad keys fail, so it is the range limit
    // that must bring it down to 1.0.
    settings.insert("washSmooth", 3);
    QJsonObject document;
    // With false the stored fixture settings would be dropped for the defaults, as in the test
    // above, and the 3 would never reach the limit.
    document.insert("modified", true);
    document.insert("selection", resolvedDefault().toJson());
    document.insert("settings", settings);
    SimClusterModel model;
    QCOMPARE(model.loadState(document, LedSimSettings()).settings.washSmooth, 1.0);
}

void TestSimFixtureState::burstWritesOnce()
{
    QTemporaryDir dir;
    Core core;
    core.projectFolder = dir.path();
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Patch")));
    // Counts the provider's calls. It is declared before the store, so it is destroyed after it
    // and the captured reference stays valid for the store's whole life.
    int version = 0;
    SimFixtureStateStore store(&core, [&version]() {
        QJsonObject o;
        o.insert("burst", ++version);
        return o;
    });
    store.load();
    QCOMPARE(store.loadedPath(), dir.filePath(QStringLiteral("Patch/simulation_fixture.json")));
    QVERIFY(!store.savePending()); // loading never schedules a save

    QSignalSpy saved(&store, &SimFixtureStateStore::saved);
    for (int i = 0; i < 5; ++i)
        store.scheduleSave();
    // The debounced save needs a running event loop, which this macro provides while it waits. The
    // five calls above were made without returning to the loop, so they fall into one burst.
    QTRY_COMPARE(saved.count(), 1);
    QCOMPARE(saved.at(0).at(0).toBool(), true);
    // The value 1 shows that the provider itself ran once for five requests, not just that one
    // file was written.
    QCOMPARE(readFile(store.loadedPath()).value("burst").toInt(), 1);
    QVERIFY(!store.savePending());

    // The per-user copy holds the last state too, and serves a patch without a file.
    Core other;
    // This store only loads and never schedules a save, so it gets no provider. Its Core has no
    // project folder set, hence the empty path below.
    SimFixtureStateStore fresh(&other, {});
    QCOMPARE(fresh.load().value("burst").toInt(), 1);
    QVERIFY(fresh.loadedPath().isEmpty());
}

void TestSimFixtureState::unwritableFolderKeepsTheOldFile()
{
    QTemporaryDir dir;
    // The "state" folder does not exist yet, so the first write also has to create it.
    const QString path = dir.filePath(QStringLiteral("state/simulation_fixture.json"));
    QVERIFY(SimFixtureStateStore::writeFileAtomically(path, "old"));
    QString error;
    {
        // The new content cannot be written (files may not grow past one byte), as root too.
        const testutil::FileSizeLimit limit(1);
        // Without this check, a limit that could not be set would let the write succeed and blame
        // the wrong code. The limit ends with the block.
        QVERIFY(limit.active());
        QVERIFY(!SimFixtureStateStore::writeFileAtomically(path, "new", &error));
    }
    QVERIFY(!error.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The old bytes survive only if the new content is not written straight into the target file.
    QCOMPARE(file.readAll(), QByteArray("old"));
}

void TestSimFixtureState::failedSaveIsLoggedAndLeavesWhatWasThere()
{
    // The patch folder's place is taken by a file: the folder cannot be made.
    QTemporaryDir dir;
    Core core;
    core.projectFolder = dir.path();
    const QString blocker = dir.filePath(QStringLiteral("Patch"));
    {
        // The inner block closes the file, so "keep" is on disk before the store tries to use the
        // path.
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    SimFixtureStateStore store(&core, []() { return QJsonObject{{"x", 1}}; });
    store.load();
    QSignalSpy saved(&store, &SimFixtureStateStore::saved);
    // Has to be registered before save(). It also serves as a check, since Qt Test fails the test
    // when an announced message never comes.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("fixture state could not be written")));
    QVERIFY(!store.save());
    // The signal is emitted for a failed save as well, with false as its argument. save() works at
    // once, so no waiting is needed.
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.at(0).at(0).toBool(), false);
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("keep"));
}

void TestSimFixtureState::patchChangeFlushesTheOldPatch()
{
    QTemporaryDir first, second;
    Core core;
    core.projectFolder = first.path();
    QVERIFY(QDir(first.path()).mkdir(QStringLiteral("Patch")));
    QVERIFY(QDir(second.path()).mkdir(QStringLiteral("Patch")));
    SimFixtureStateStore store(&core, []() {
        QJsonObject o;
        o.insert("from", QStringLiteral("first"));
        return o;
    });
    store.load();
    // Kept now, because the store moves to the second patch further down.
    const QString firstPath = store.loadedPath();
    // The event loop does not run from here to patchChanged(), so the save is still pending when
    // the folder changes.
    store.scheduleSave();
    core.projectFolder = second.path();
    // Flushes the pending state to the path that was loaded, not to the one the project folder now
    // gives; otherwise the first patch's fixture would land in the second.
    QVERIFY(store.patchChanged());
    QVERIFY(!store.savePending());
    QCOMPARE(readFile(firstPath).value("from").toString(), QStringLiteral("first"));
    QVERIFY(!QFile::exists(second.filePath(QStringLiteral("Patch/simulation_fixture.json"))));
    // Loading ties the store to the new folder, after which patchChanged() has nothing more to
    // report.
    store.load();
    QVERIFY(!store.patchChanged());

    // The destructor flushes a pending save.
    {
        SimFixtureStateStore last(&core, []() {
            QJsonObject o;
            o.insert("from", QStringLiteral("second"));
            return o;
        });
        last.load();
        // The block ends before any event loop runs, so only the destructor can have written the
        // file read below.
        last.scheduleSave();
    }
    QCOMPARE(readFile(second.filePath(QStringLiteral("Patch/simulation_fixture.json")))
                 .value("from")
                 .toString(),
             QStringLiteral("second"));
}

// Supplies main() with an application object, which the event loop in burstWritesOnce depends on.
QTEST_MAIN(TestSimFixtureState)
#include "test_simfixturestate.moc"
