// The recent projects list shared by every running copy of the program: one copy removes rows
// from the welcome window's list while another saves projects, which puts them in the same list
// file. Each is a process of its own, started together. Every project the saving copy recorded is
// in the list afterwards, every row the other removed is gone, and the list is one whole array.

#include "shell/project/projectfile.h"
#include "shell/welcome/recentprojects.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

// Writes a list file into a temporary folder, forks two children that change that file at the same
// time, and lets the parent read the result once both have ended. A child has its own copy of the
// memory, so what comes back is its exit status and what it left on the disk. The parent then
// works out the expected names with the same helper the children used and compares them with the
// list.
class TestRecentProjectsWriters : public QObject
{
    Q_OBJECT

private slots:
    void removedRowsGoAndSavedProjectsStay_data()
    {
        // The two counts are swapped between the data rows, so that each kind of change is the
        // larger load once.
        QTest::addColumn<int>("removals");
        QTest::addColumn<int>("saves");
        QTest::newRow("a few rows, many saves") << 20 << 120;
        QTest::newRow("many rows, a few saves") << 120 << 20;
    }

    void removedRowsGoAndSavedProjectsStay()
    {
        QFETCH(int, removals);
        QFETCH(int, saves);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString list = dir.filePath(QStringLiteral("IloV2/recent.json"));
        const QString folder = dir.filePath(QStringLiteral("Shows"));
        QVERIFY(QDir().mkpath(folder));
        // Gives names such as "row 3" and "saved 3". The different first words keep a saved
        // project from being taken for a removed one with the same number.
        const auto nameOf = [](const char *kind, int n) {
            return QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(n);
        };
        // The rows the welcome window shows, then removes one by one.
        const QDateTime start(QDate(2026, 3, 1), QTime(10, 0));
        QJsonArray shown;
        for (int n = 0; n < removals; ++n)
            ilo::project::recordRecentProject(shown, nameOf("row", n), folder, start.addSecs(60 * n));
        // Opening a QFile for writing does not create missing folders.
        QVERIFY(QDir().mkpath(QFileInfo(list).absolutePath()));
        {
            // The block closes the file before the fork, so both children start from the complete
            // list and the parent holds no unwritten bytes.
            QFile file(list);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QJsonDocument(shown).toJson());
        }

        QList<pid_t> children;
        for (int copy = 0; copy < 2; ++copy) {
            // Both processes go on from here: the child with 0 does its share of the work below,
            // the parent goes on to start the next one.
            const pid_t pid = fork();
            QVERIFY(pid >= 0);
            if (pid == 0) {
                bool written = true;
                if (copy == 0) {
                    for (int n = 0; n < removals; ++n) {
                        const QString file =
                            QDir(folder).filePath(nameOf("row", n) + QStringLiteral(".hproj"));
                        // The call stands left of &&, so the remaining rows are still removed
                        // after one failure, and that failure is kept.
                        written = RecentProjects::removeFromFile(list, file) && written;
                    }
                } else {
                    for (int n = 0; n < saves; ++n)
                        written = ilo::project::updateRecentProjectsFile(
                                      list, nameOf("saved", n), folder,
                                      start.addDays(1).addSecs(60 * n))
                                  && written;
                }
                // Ends the child at once without running destructors, so it neither deletes the
                // parent's temporary folder nor goes on into the checks.
                _exit(written ? 0 : 1);
            }
            children.append(pid);
        }
        for (const pid_t pid : std::as_const(children)) {
            int status = 0;
            QCOMPARE(waitpid(pid, &status, 0), pid);
            // A child ended by a signal has no exit status to compare.
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), 0);
        }

        QFile file(list);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QVERIFY(document.isArray());
        QSet<QString> listed;
        // Entries are compared by name without ".hproj", although the removal went by the full
        // path.
        for (const QJsonValue &entry : document.array())
            listed.insert(entry.toObject().value(QStringLiteral("fileName")).toString());
        QStringList missing, kept;
        for (int n = 0; n < saves; ++n)
            if (!listed.contains(nameOf("saved", n)))
                missing << nameOf("saved", n);
        for (int n = 0; n < removals; ++n)
            if (listed.contains(nameOf("row", n)))
                kept << nameOf("row", n);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 saved projects missing, first %2")
                                                   .arg(missing.size())
                                                   .arg(missing.value(0))));
        QVERIFY2(kept.isEmpty(), qPrintable(QStringLiteral("%1 removed rows listed, first %2")
                                                .arg(kept.size())
                                                .arg(kept.value(0))));
        // The set above hides duplicates, so the array itself is counted: with 120 saves, a
        // project listed twice would give 121.
        QCOMPARE(document.array().size(), saves);
        QVERIFY(!QFile::exists(list + QStringLiteral(".lock")));
    }
};

QTEST_GUILESS_MAIN(TestRecentProjectsWriters)

#include "test_recentprojectswriters.moc"
