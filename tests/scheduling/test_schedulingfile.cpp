// The ".hpl" schedule file on real files in a temporary folder.

#include "scheduling/schedulingfile.h"

#include "filesizelimit.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonObject>

using ilo::Scheduling_S;

namespace {

// An unreadable file or invalid JSON gives an empty object, so the value comparisons that follow
// fail instead of crashing.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Returns true only if each byte was accepted. The file is closed on return, so the loader sees
// the full text.
bool writeJson(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

// The tests save a slot and inspect the JSON, load handwritten JSON into a slot, or do both in a
// round trip. Each has its own temporary folder, so none depends on files left by another.
class TestSchedulingFile : public QObject {
    Q_OBJECT
private slots:
    void defaultSlotDocument();
    void roundTrip();
    void olderAndCurrentKeys_data();
    void olderAndCurrentKeys();
    void missingKeysTakeDefaults();
    void shortActiveDays();
    void unreadableFilesLeaveSlot_data();
    void unreadableFilesLeaveSlot();
    void failedWriteKeepsOldFile();
    void schedulingsFolder();
    void typedNames_data();
    void typedNames();
};

void TestSchedulingFile::defaultSlotDocument()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.hpl"));
    QVERIFY(ilo::scheduling::saveHplFile(path, Scheduling_S()));
    const QJsonObject o = readJson(path);
    QCOMPARE(o.value("fileFormatVersion").toString(), QStringLiteral("1.0"));
    QCOMPARE(o.value("schedulingName").toString(), QStringLiteral("New Scheduling"));
    // The fallback given to toInt differs from the expected value, here 0 against -1, so a missing
    // key cannot pass as a match. The numeric and boolean checks below do the same.
    QCOMPARE(o.value("priority").toInt(0), -1);
    QCOMPARE(o.value("schedulingBlockColor").toString(), QStringLiteral("#3c3c3c"));
    QCOMPARE(o.value("schedulingColor").toString(), QStringLiteral("#e1873c"));
    QCOMPARE(o.value("targetGroupIndex").toInt(-5), 0);
    QVERIFY(o.value("schedulingActiveState").isBool());
    QCOMPARE(o.value("schedulingActiveState").toBool(true), false);
    // The playlist path is not part of the schedule file; roundTrip shows the other half, that
    // loading leaves the path alone.
    QVERIFY(!o.contains("playlistFilePath"));
    const QJsonObject s = o.value("schedule").toObject();
    QCOMPARE(s.value("activeDays").toArray(), QJsonArray({false, false, false, false, false, false, false}));
    QCOMPARE(s.value("manualStartTime").toString(), QStringLiteral("12:00:00"));
    QCOMPARE(s.value("manualEndTime").toString(), QStringLiteral("13:00:00"));
    QCOMPARE(s.value("startSolstice").toInt(-1), 2);
    QCOMPARE(s.value("endSolstice").toInt(-1), 1);
    QCOMPARE(s.value("timeZoneId").toString(), QString()); // no city, no zone
    // A default slot starts on the current day, written as year, month and day.
    QCOMPARE(s.value("startDate").toString(), QDate::currentDate().toString("yyyy-MM-dd"));
    // The number of keys is fixed as well, so a key added to or dropped from the schedule object
    // is noticed even if no line above reads it.
    QCOMPARE(s.keys().size(), 16);
}

void TestSchedulingFile::roundTrip()
{
    // Values such as priority 42, group 3 and active true differ from those of a default slot, so
    // a field that is not saved or not loaded shows up as a mismatch.
    Scheduling_S slot;
    slot.name = QStringLiteral("Gala ünlü");
    slot.priority = 42;
    slot.blockColor = QColor(1, 2, 3);
    slot.color = QColor(250, 128, 7);
    slot.targetGroupIndex = 3;
    slot.active = true;
    slot.playlistFilePath = QStringLiteral("/p/a.hpn");
    auto &s = slot.schedule;
    s.startDate = QDate(2025, 1, 2);
    s.endDate = QDate(2026, 3, 4);
    s.startSolstice = ilo::SchedulingSchedule::Sunset;
    s.endSolstice = ilo::SchedulingSchedule::Manual;
    // A negative and a positive offset, so that losing the sign on either way is noticed.
    s.startOffsetMinutes = -30;
    s.endOffsetMinutes = 45;
    s.manualStartTime = QTime(19, 5);
    // The end time lies before the start time, as for a show that runs past midnight. The file
    // must keep both as they are, without swapping or adjusting them.
    s.manualEndTime = QTime(1, 30);
    s.country = QStringLiteral("Türkiye");
    s.state = QStringLiteral("Istanbul");
    s.city = QStringLiteral("Kadıköy");
    s.latitude = 40.99;
    s.longitude = 29.03;
    s.timeZoneId = "Europe/Istanbul";
    s.playForever = true;
    // Alternating days, so an array shifted by one place would not compare equal.
    s.activeDays = {true, false, true, false, true, false, true};

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("b.hpl"));
    QVERIFY(ilo::scheduling::saveHplFile(path, slot));
    Scheduling_S back;
    // Differs from the path in the saved slot, so the check below can tell a kept value from one
    // that came through the file.
    back.playlistFilePath = QStringLiteral("/kept.hpn");
    QVERIFY(ilo::scheduling::loadHplFile(path, back, 0));
    QCOMPARE(back.name, slot.name);
    QCOMPARE(back.priority, 42);
    QCOMPARE(back.blockColor, slot.blockColor);
    QCOMPARE(back.color, slot.color);
    QCOMPARE(back.targetGroupIndex, 3);
    QCOMPARE(back.active, true);
    QCOMPARE(back.playlistFilePath, QStringLiteral("/kept.hpn")); // never in the file
    QCOMPARE(back.schedule.startDate, s.startDate);
    QCOMPARE(back.schedule.endDate, s.endDate);
    QCOMPARE(back.schedule.startSolstice, s.startSolstice);
    QCOMPARE(back.schedule.endSolstice, s.endSolstice);
    QCOMPARE(back.schedule.startOffsetMinutes, -30);
    QCOMPARE(back.schedule.endOffsetMinutes, 45);
    QCOMPARE(back.schedule.manualStartTime, s.manualStartTime);
    QCOMPARE(back.schedule.manualEndTime, s.manualEndTime);
    QCOMPARE(back.schedule.country, s.country);
    QCOMPARE(back.schedule.state, s.state);
    QCOMPARE(back.schedule.city, s.city);
    QCOMPARE(back.schedule.latitude, s.latitude);
    QCOMPARE(back.schedule.longitude, s.longitude);
    QCOMPARE(back.schedule.timeZoneId, s.timeZoneId);
    QCOMPARE(back.schedule.playForever, true);
    QVERIFY(back.schedule.activeDays == s.activeDays);
}

void TestSchedulingFile::olderAndCurrentKeys_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("blockColor");
    QTest::addColumn<bool>("active");
    // Files with only the older playlist keys still load, and their values land in the same slot
    // fields.
    QTest::newRow("older keys only")
        << QByteArray(R"({"playlistName":"Old","playlistColor":"#102030","playlistActiveState":true})")
        << "Old" << QColor(0x10, 0x20, 0x30) << true;
    // Each current key stands beside an older one with another value. The active state matters
    // most: a stored false must win over the older true and not be taken for a missing key. In
    // "#ff405060" the first pair is the alpha, so the colour is opaque and equals the three-part
    // one.
    QTest::newRow("current keys win")
        << QByteArray(R"({"playlistName":"Old","schedulingName":"New","playlistColor":"#102030",
                          "schedulingBlockColor":"#ff405060","playlistActiveState":true,
                          "schedulingActiveState":false})")
        << "New" << QColor(0x40, 0x50, 0x60) << false;
    // Eight digits are read as alpha, red, green, blue: 80 is the alpha and aa, bb, cc the colour.
    // The number 7 is no usable name, so the default name is taken.
    QTest::newRow("eight-digit colour and a name of the wrong type")
        << QByteArray(R"({"schedulingName":7,"schedulingBlockColor":"#80aabbcc"})")
        << "New Scheduling" << QColor(0xaa, 0xbb, 0xcc, 0x80) << false;
    QTest::newRow("named colour") << QByteArray(R"({"schedulingBlockColor":"red"})")
                                  << "New Scheduling" << QColor(Qt::red) << false;
}

void TestSchedulingFile::olderAndCurrentKeys()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, name);
    QFETCH(QColor, blockColor);
    QFETCH(bool, active);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("c.hpl"));
    QVERIFY(writeJson(path, json));
    Scheduling_S slot;
    QVERIFY(ilo::scheduling::loadHplFile(path, slot, 0));
    QCOMPARE(slot.name, name);
    QCOMPARE(slot.blockColor, blockColor);
    QCOMPARE(slot.active, active);
}

void TestSchedulingFile::missingKeysTakeDefaults()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("d.hpl"));
    QVERIFY(writeJson(path, "{}"));
    Scheduling_S slot;
    // Set before loading to show that missing keys overwrite what the slot held, rather than
    // leaving 77 and "Somewhere" in place.
    slot.priority = 77;
    slot.schedule.city = QStringLiteral("Somewhere");
    QVERIFY(ilo::scheduling::loadHplFile(path, slot, 4));
    // The index passed is 4, so the priority becomes 4 + 1 = 5.
    QCOMPARE(slot.priority, 5); // target slot index + 1
    // Defaults for missing keys are not those of a new slot. A new slot has the colours #3c3c3c
    // and #e1873c and the current day as start date, while here the colours, the start date and
    // the start time are invalid. Code that uses a loaded slot has to cope with that.
    QVERIFY(!slot.blockColor.isValid());
    QVERIFY(!slot.color.isValid());
    QCOMPARE(slot.name, QStringLiteral("New Scheduling"));
    QCOMPARE(slot.targetGroupIndex, 0);
    QVERIFY(!slot.schedule.startDate.isValid());
    QVERIFY(!slot.schedule.manualStartTime.isValid());
    QCOMPARE(int(slot.schedule.startSolstice), 0);
    QCOMPARE(slot.schedule.city, QString());
    QVERIFY(slot.schedule.timeZoneId.isEmpty());
}

void TestSchedulingFile::shortActiveDays()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("e.hpl"));
    QVERIFY(writeJson(path, R"({"schedule":{"activeDays":[true,false,true]}})"));
    Scheduling_S slot;
    // The three days in the file replace the first three: false, true, false becomes true, false,
    // true. The other four keep the slot's earlier values and are not reset, unlike the missing
    // keys in missingKeysTakeDefaults.
    slot.schedule.activeDays = {false, true, false, true, true, true, true};
    QVERIFY(ilo::scheduling::loadHplFile(path, slot, 0));
    const std::array<bool, 7> expected{true, false, true, true, true, true, true};
    QVERIFY(slot.schedule.activeDays == expected);
}

void TestSchedulingFile::unreadableFilesLeaveSlot_data()
{
    QTest::addColumn<QByteArray>("content");
    // Separates a file that is not there from one that is there but empty, since both rows have
    // the same empty content.
    QTest::addColumn<bool>("create");
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("not JSON") << QByteArray("{not json") << true;
    QTest::newRow("JSON array") << QByteArray("[1,2]") << true;
    QTest::newRow("empty file") << QByteArray() << true;
}

void TestSchedulingFile::unreadableFilesLeaveSlot()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, create);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.hpl"));
    if (create)
        QVERIFY(writeJson(path, content));
    Scheduling_S slot;
    slot.name = QStringLiteral("Keep");
    slot.priority = 9;
    // A failed load returns false before touching the slot. Had the defaults been applied, the
    // name would be "New Scheduling" and the priority 2 + 1 = 3.
    QVERIFY(!ilo::scheduling::loadHplFile(path, slot, 2));
    QCOMPARE(slot.name, QStringLiteral("Keep"));
    QCOMPARE(slot.priority, 9);
}

void TestSchedulingFile::failedWriteKeepsOldFile()
{
    QTemporaryDir dir;
    // Saving does not create missing folders; it reports failure.
    QVERIFY(!ilo::scheduling::saveHplFile(dir.filePath(QStringLiteral("no/such/folder/x.hpl")),
                                          Scheduling_S()));
    // A file where the folder should be.
    QVERIFY(writeJson(dir.filePath(QStringLiteral("plain")), "{}"));
    // A path that runs through a plain file cannot be opened by any user, so this case holds even
    // where folder permissions would not stop the test.
    QVERIFY(!ilo::scheduling::saveHplFile(dir.filePath(QStringLiteral("plain/x.hpl")),
                                          Scheduling_S()));
    const QString path = dir.filePath(QStringLiteral("g.hpl"));
    QVERIFY(writeJson(path, R"({"schedulingName":"Before"})"));
    {
        // Writing the new content fails (the file may not grow past 8 bytes), as root too.
        const testutil::FileSizeLimit limit(8);
        // Checked first because without a working limit the save would succeed, and the test would
        // say nothing about a failed write.
        QVERIFY(limit.active());
        QVERIFY(!ilo::scheduling::saveHplFile(path, Scheduling_S()));
    }
    // A writer that emptied the old file first would leave at most 8 bytes of broken JSON, and
    // readJson would then give no name at all. The old name proves that the previous content stays
    // until the new one is complete.
    QCOMPARE(readJson(path).value("schedulingName").toString(), QStringLiteral("Before"));
}

void TestSchedulingFile::schedulingsFolder()
{
    // Neither an empty path nor the text "NaN" counts as a project folder, and both give an empty
    // result instead of a folder relative to the working directory.
    QVERIFY(ilo::scheduling::ensureSchedulingsDir(QString()).isEmpty());
    QVERIFY(ilo::scheduling::ensureSchedulingsDir(QStringLiteral("NaN")).isEmpty());
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("deep/project"));
    // A project folder that is not there (removed since it was opened) is not made again.
    QVERIFY(ilo::scheduling::ensureSchedulingsDir(project).isEmpty());
    QVERIFY(!QFileInfo::exists(project));
    // With the project folder in place, the same call creates the subfolder and returns its path.
    QVERIFY(QDir().mkpath(project));
    const QString folder = ilo::scheduling::ensureSchedulingsDir(project);
    QCOMPARE(folder, project + QStringLiteral("/Schedulings"));
    QVERIFY(QFileInfo(folder).isDir());
    // The project path exists but is a file, so no folder can be made below it and the result is
    // empty.
    QVERIFY(writeJson(dir.filePath(QStringLiteral("file")), "x"));
    QVERIFY(ilo::scheduling::ensureSchedulingsDir(dir.filePath(QStringLiteral("file"))).isEmpty());
}

void TestSchedulingFile::typedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << "Evening" << "Evening.hpl";
    // The suffix is recognised whatever its case and kept as typed, so the name does not become
    // "Evening.HPL.hpl".
    QTest::newRow("already .HPL") << "Evening.HPL" << "Evening.HPL";
    QTest::newRow("trimmed") << "  Night  " << "Night.hpl";
    // Only the last part of a typed path is used, so typed text cannot lead to a file outside the
    // schedule folder.
    QTest::newRow("parent folder dropped") << "../../escape" << "escape.hpl";
    QTest::newRow("absolute path dropped") << "/etc/passwd" << "passwd.hpl";
    // Nothing usable as a file name remains, so the result is an empty path, the same as for blank
    // input.
    QTest::newRow("only dots") << ".." << "";
    QTest::newRow("empty") << "   " << "";
}

void TestSchedulingFile::typedNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, fileName);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Schedulings"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = ilo::scheduling::hplPathForTypedName(folder, typed);
    // An empty expected name means the typed text must be refused, and the checks below do not
    // apply to an empty path.
    if (fileName.isEmpty()) {
        QVERIFY2(path.isEmpty(), qPrintable(path));
        return;
    }
    QCOMPARE(QFileInfo(path).fileName(), fileName);
    // The right file name is not enough: the file must also lie directly in the given folder. Both
    // sides are made absolute so that they compare in the same form.
    QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder).absoluteFilePath());
}

// QColor is a plain value that works without a GUI application, so a main without one is enough
// here too.
QTEST_GUILESS_MAIN(TestSchedulingFile)
#include "test_schedulingfile.moc"
