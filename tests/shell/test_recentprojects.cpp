// The recent-projects file as the welcome window uses it: ordering by build time, rows only for
// projects that still exist, deleting exactly one project (by folder and name, also when other
// entries were skipped), and the new-project checks (a short folder such as "/srv" is real).

#include "shell/welcome/recentprojects.h"

#include "shell/project/projectfile.h"

#include "filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

namespace {

// A null time still writes the key, with an empty string as its value, so the "missing" entry in
// ordering() has a lastBuildTime that holds no date rather than no lastBuildTime at all.
QJsonObject entry(const QString &name, const QString &folder, const QString &time)
{
    return QJsonObject{{"fileName", name}, {"location", folder}, {"lastBuildTime", time}};
}

// Writes the bytes unchanged, so a test can also store broken JSON. The file is closed when the
// function returns, and the content can then be read back by path. QVERIFY returns from this
// helper alone: if the open fails, the test is marked as failed but the calling slot carries on.
void writeJson(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The result has one name per element, in list order. An element that is not an object gives an
// empty string, because toObject() then returns an empty object; readingAndVisibleRows() relies on
// this to see where the number 42 ends up.
QStringList names(const QJsonArray &list)
{
    QStringList out;
    for (const QJsonValue &value : list)
        out << value.toObject().value("fileName").toString();
    return out;
}

} // namespace

// Qt Test runs the private slots as separate tests, and a slot ending in _data fills the table for
// the slot it is named after. Tests that need files make their own temporary folder, so they share
// no state and do not depend on running order.
class TestRecentProjects : public QObject
{
    Q_OBJECT

private slots:
    void ordering()
    {
        // Traced by insertion: b; a b; bad a b; bad a b c; bad missing a b c; then d at the end.
        // The c step shows that an equal time goes after the entry already there, and the missing
        // step that a second unusable time goes behind the first.
        QJsonArray list;
        RecentProjects::insertInOrder(list, entry("b", "/x", "02.01.2025 10:00"));
        RecentProjects::insertInOrder(list, entry("a", "/x", "01.01.2025 10:00"));
        RecentProjects::insertInOrder(list, entry("bad", "/x", "yesterday"));
        RecentProjects::insertInOrder(list, entry("c", "/x", "02.01.2025 10:00"));
        RecentProjects::insertInOrder(list, entry("missing", "/x", QString()));
        RecentProjects::insertInOrder(list, entry("d", "/x", "31.12.2025 23:59"));
        // Oldest first; unusable times first in file order; equal times keep their order.
        QCOMPARE(names(list), (QStringList{"bad", "missing", "a", "b", "c", "d"}));
        // The whole list sorted at once gives the same order.
        const QJsonArray file{entry("b", "/x", "02.01.2025 10:00"), entry("a", "/x", "01.01.2025 10:00"),
                              entry("bad", "/x", "yesterday"), entry("c", "/x", "02.01.2025 10:00"),
                              entry("missing", "/x", QString()), entry("d", "/x", "31.12.2025 23:59")};
        QCOMPARE(names(RecentProjects::inOrder(file)), names(list));
    }

    // Each entry's time is read once, however the file is ordered (newest first is the worst
    // case for inserting one by one).
    void readingReadsEachTimeOnce()
    {
        QTemporaryDir dir;
        const QString recent = dir.filePath("recent.json");
        writeJson(recent, QJsonDocument(QJsonArray{entry("d", "/x", "04.01.2025 10:00"),
                                                   entry("c", "/x", "03.01.2025 10:00"),
                                                   entry("b", "/x", "02.01.2025 10:00"),
                                                   entry("a", "/x", "01.01.2025 10:00")})
                              .toJson());
        int reads = 0;
        // The counter wraps RecentProjects::buildTime and returns its result unchanged, so the
        // order is the usual one while the calls are counted. Four entries must give four calls;
        // looking up times again during comparisons would give more.
        const QJsonArray ordered = RecentProjects::read(recent, [&reads](const QJsonObject &e) {
            ++reads;
            return RecentProjects::buildTime(e);
        });
        QCOMPARE(names(ordered), (QStringList{"a", "b", "c", "d"}));
        QCOMPARE(reads, 4);
    }

    // A file longer than the limit (an older program never trimmed it) reads as its newest
    // entries.
    void readingKeepsTheNewestUpToTheLimit()
    {
        QTemporaryDir dir;
        const QString recent = dir.filePath("recent.json");
        const int limit = ilo::project::kRecentProjectsLimit;
        // Times are written to the minute, so entries have to lie at least a minute apart to be
        // distinct. Entry 0 gets 00:01, entry 1 gets 00:02, and "oldest" keeps 00:00, which makes
        // it the one entry too many.
        const QDateTime base(QDate(2025, 1, 1), QTime(0, 0));
        QJsonArray file;
        for (int i = 0; i < limit; ++i)
            file.append(entry(QString::number(i), "/x",
                              base.addSecs(60 * (i + 1)).toString("dd.MM.yyyy hh:mm")));
        // Placed in the middle of the file so that cutting the list at either end, without looking
        // at the times, would leave it in and fail the test.
        file.insert(limit / 2, entry("oldest", "/x", base.toString("dd.MM.yyyy hh:mm")));
        writeJson(recent, QJsonDocument(file).toJson());
        // Has to be set up before read() is called, and the test fails if the warning never comes.
        // The pattern spells out 1000, so it must change together with kRecentProjectsLimit.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("only the newest 1000 are kept"));
        const QJsonArray ordered = RecentProjects::read(recent);
        QCOMPARE(ordered.size(), limit);
        QCOMPARE(names(ordered).first(), QString("0"));
        QVERIFY(!names(ordered).contains("oldest"));
    }

    void readingAndVisibleRows()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("shows");
        QVERIFY(QDir().mkpath(folder));
        // "gone" gets no file here. The dot in "my.show" checks that .hproj is appended to the
        // whole name: treating ".show" as a suffix to replace would look for my.hproj.
        for (const char *name : {"old", "new", "my.show"})
            writeJson(QDir(folder).filePath(QString::fromLatin1(name) + ".hproj"), "{}");
        const QString recent = dir.filePath("recent.json");
        const QJsonArray file{entry("new", folder, "05.05.2025 12:00"),
                              entry("gone", folder, "06.05.2025 12:00"),
                              entry("old", folder, "01.05.2025 08:00"),
                              QJsonValue(42),
                              entry("my.show", folder, "03.05.2025 09:30")};
        writeJson(recent, QJsonDocument(file).toJson());
        const QJsonArray ordered = RecentProjects::read(recent);
        QCOMPARE(ordered.size(), 5);
        // The number 42 is kept in the list and counts towards its size. It has no usable time, so
        // it sorts first and shows up as the empty name.
        QCOMPARE(names(ordered), (QStringList{"", "old", "my.show", "new", "gone"}));
        // Newest first, without the project whose file is gone (it stays in the list).
        QCOMPARE(RecentProjects::visibleProjectFiles(ordered),
                 (QStringList{QDir(folder).filePath("new.hproj"), QDir(folder).filePath("my.show.hproj"),
                              QDir(folder).filePath("old.hproj")}));
    }

    void unreadableFilesGiveAnEmptyList()
    {
        // Three different causes, a file that does not exist, a top-level object instead of an
        // array, and JSON that does not parse, give the same empty list, so a caller cannot tell
        // them apart from the result.
        QTemporaryDir dir;
        QVERIFY(RecentProjects::read(dir.filePath("none.json")).isEmpty());
        writeJson(dir.filePath("object.json"), "{\"fileName\": \"x\"}");
        QVERIFY(RecentProjects::read(dir.filePath("object.json")).isEmpty());
        writeJson(dir.filePath("broken.json"), "[{");
        QVERIFY(RecentProjects::read(dir.filePath("broken.json")).isEmpty());
    }

    void deletingRemovesExactlyThatProject()
    {
        QTemporaryDir dir;
        // Both folders get a show.hproj, so matching by name alone would remove two entries
        // instead of one.
        const QString a = dir.filePath("a"), b = dir.filePath("b");
        QVERIFY(QDir().mkpath(a) && QDir().mkpath(b));
        writeJson(QDir(a).filePath("show.hproj"), "{}");
        writeJson(QDir(b).filePath("show.hproj"), "{}");
        writeJson(QDir(a).filePath("other.hproj"), "{}");
        const QString recent = dir.filePath("recent.json");
        // The newest entry's project is gone, so the rows are shifted against the list.
        writeJson(recent, QJsonDocument(QJsonArray{entry("show", a, "01.01.2025 10:00"),
                                                   entry("show", b, "02.01.2025 10:00"),
                                                   entry("other", a, "03.01.2025 10:00"),
                                                   entry("vanished", a, "04.01.2025 10:00")})
                              .toJson());
        QJsonArray list = RecentProjects::read(recent);
        // The rows are other in a, show in b, show in a. Row 1 is therefore show in b, whereas
        // counting one back from the newest end of the list, where "vanished" still stands, would
        // hit "other".
        const QStringList rows = RecentProjects::visibleProjectFiles(list);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(1), QDir(b).filePath("show.hproj"));
        // Deleting the second row removes the project in b, not a neighbour.
        QCOMPARE(RecentProjects::removeProject(list, rows.at(1)), 1);
        QVERIFY(RecentProjects::write(recent, list));
        // Read back from disk to check what was stored. The three entries left are show in a,
        // other and vanished: an entry without a project file survives the rewrite.
        const QJsonArray stored = RecentProjects::read(recent);
        QCOMPARE(stored.size(), 3);
        for (const QJsonValue &value : stored)
            QVERIFY(!(value.toObject().value("fileName") == "show"
                      && value.toObject().value("location") == b));
        QCOMPARE(RecentProjects::visibleProjectFiles(stored),
                 (QStringList{QDir(a).filePath("other.hproj"), QDir(a).filePath("show.hproj")}));
        // The same folder written differently still matches.
        QCOMPARE(RecentProjects::removeProject(list, a + "/./other.hproj"), 1);
        // A missing file is not created by a rewrite.
        QVERIFY(!RecentProjects::write(dir.filePath("none.json"), list));
        QVERIFY(!QFile::exists(dir.filePath("none.json")));
    }

    // A rewrite that cannot be written whole (files may not grow past one byte, as on a full
    // disk, for root too) keeps the list byte for byte, says so in the log and leaves nothing
    // beside it.
    void aFailedRewriteKeepsTheList()
    {
        QTemporaryDir dir;
        const QString recent = dir.filePath("recent.json");
        writeJson(recent, QJsonDocument(QJsonArray{entry("show", dir.path(), "01.01.2025 10:00"),
                                                   entry("other", dir.path(), "02.01.2025 10:00")})
                              .toJson());
        QFile file(recent);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        // Closed so that the same object can be opened again below; QFile refuses to open while it
        // is already open.
        file.close();
        // Hidden files are listed too, so a leftover temporary file with a leading dot would show
        // up in the comparison at the end.
        const QStringList entries = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        QJsonArray list = RecentProjects::read(recent);
        // No show.hproj exists in this folder, so removal goes by the entry's folder and name and
        // does not need the file. The list now differs from the stored one, and a rewrite that got
        // through would change the bytes.
        QCOMPARE(RecentProjects::removeProject(list, dir.filePath("show.hproj")), 1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot rewrite .*recent\\.json"));
        {
            // The inner block ends the life of the limit object before the file and the folder are
            // checked.
            const testutil::FileSizeLimit limit(1);
            QVERIFY(limit.active());
            QVERIFY(!RecentProjects::write(recent, list));
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), entries);
    }

    void newProjectChecks_data()
    {
        // The column names must match the QFETCH names in newProjectChecks(), and the values of a
        // row follow the column order. Errors are stored as int, so the enum need not be known to
        // Qt's meta-type system.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        const auto none = int(RecentProjects::NewProjectError::None);
        const auto badName = int(RecentProjects::NewProjectError::InvalidName);
        const auto empty = int(RecentProjects::NewProjectError::EmptyFolder);
        const auto missing = int(RecentProjects::NewProjectError::FolderNotFound);
        QTest::newRow("good") << "Show" << "/tmp" << none << "";
        // Surrounding spaces do not count towards the length: " ab " passes as two characters,
        // while " a " is refused although it is three characters long with its spaces.
        QTest::newRow("two characters") << " ab " << "/tmp" << none << "";
        QTest::newRow("one character") << " a " << "/tmp" << badName << "Invalid Project Name!";
        QTest::newRow("path in name") << "../evil" << "/tmp" << badName << "Invalid Project Name!";
        QTest::newRow("slash in name") << "a/b" << "/tmp" << badName << "Invalid Project Name!";
        // Two characters long, so the length rule alone would let it through.
        QTest::newRow("dots") << ".." << "/tmp" << badName << "Invalid Project Name!";
        // A folder of nothing but spaces is reported as empty, not as missing.
        QTest::newRow("empty folder") << "Show" << "   " << empty << "Empty Directory!";
        QTest::newRow("missing folder") << "Show" << "/no/such/folder" << missing << "Directory is not found!";
        QTest::newRow("short real folder") << "Show" << "/tmp" << none << "";
    }

    void newProjectChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, folder);
        QFETCH(int, error);
        QFETCH(QString, text);
        const auto result = RecentProjects::checkNewProject(name, folder);
        QCOMPARE(int(result), error);
        QCOMPARE(RecentProjects::errorText(result), text);
    }

    void folderDialogAnswers()
    {
        // Length plays no part, as even the one-character root is accepted. A null string is what
        // QFileDialog returns when the user cancels, and it is refused.
        QVERIFY(RecentProjects::acceptFolderDialogAnswer("/srv"));
        QVERIFY(RecentProjects::acceptFolderDialogAnswer("/mnt"));
        QVERIFY(RecentProjects::acceptFolderDialogAnswer("/"));
        QVERIFY(!RecentProjects::acceptFolderDialogAnswer(QString()));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed, but code called from here must
// not create widgets. The moc file is included below because the Q_OBJECT class is defined in a
// source file.
QTEST_GUILESS_MAIN(TestRecentProjects)
#include "test_recentprojects.moc"
