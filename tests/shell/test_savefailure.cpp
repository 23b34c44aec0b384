// The message of a failed project save against what is really on the disk: a save whose
// documents were all written beside their targets, where one move in fails after others went
// through. Every file the message lists as written holds the new bytes; every file it lists as
// not written holds what it held before, or is not there when it was not there before.

#include "platform/safewrite.h"
#include "shell/project/savefailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include "../common/filebytes.h"

namespace {

using testutil::readAll;
using testutil::writeAll;

// The paths the message lists, by what it says of them.
struct Listed {
    QStringList failed;
    QStringList notWritten;
    QStringList written;
};

Listed listedIn(const QString &details)
{
    Listed listed;
    QStringList *section = nullptr;
    for (const QString &line : details.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Not written: "))) {
            listed.failed << QDir::fromNativeSeparators(line.mid(13));
            section = nullptr;
        } else if (line.startsWith(QLatin1String("Not written either"))) {
            section = &listed.notWritten;
        } else if (line == QLatin1String("Written before the failure:")) {
            section = &listed.written;
        } else if (line.isEmpty() || line.startsWith(QLatin1String("Reason: "))
                   || line.startsWith(QLatin1String("No file"))) {
            section = nullptr;
        } else if (section) {
            *section << QDir::fromNativeSeparators(line);
        }
    }
    return listed;
}

} // namespace

class TestSaveFailure : public QObject
{
    Q_OBJECT

private slots:
    // The save's files in the order they move in: the patch replaces a file, the rest are new.
    void laterMoveFailsListsOnlyWhatIsInPlace_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QStringList>("notWritten");
        QTest::newRow("the project file, last")
            << "Show.hproj" << QStringList{"Show.hpatch"}
            << QStringList{"Animations/Wash.hanim", "Animations/Chase.hanim"};
        QTest::newRow("a preset file, between")
            << "Animations/Chase.hanim" << QStringList{"Show.hpatch"}
            << QStringList{"Animations/Wash.hanim", "Show.hproj"};
    }

    void laterMoveFailsListsOnlyWhatIsInPlace()
    {
        QFETCH(QString, failing);
        QFETCH(QStringList, written);
        QFETCH(QStringList, notWritten);
        QTemporaryDir base;
        const QDir folder(base.filePath(QStringLiteral("Show")));
        QVERIFY(writeAll(folder.filePath(QStringLiteral("Show.hpatch")), "old patch"));
        QVERIFY(folder.mkpath(QStringLiteral("Animations")));
        const QStringList order{"Show.hpatch", "Animations/Wash.hanim", "Animations/Chase.hanim",
                                "Show.hproj"};
        QHash<QString, QByteArray> before;
        for (const QString &name : order)
            before.insert(name, readAll(folder.filePath(name)));

        const ilo::project::NewEntryWatch watch(folder.path());
        ilo::FileBatch batch;
        for (const QString &name : order)
            QVERIFY(batch.add(folder.filePath(name), "new " + name.toUtf8()));
        // Its place is taken by a folder once it waits beside it: its move fails.
        QVERIFY(folder.mkdir(failing));

        ilo::project::SaveFailure failure;
        failure.folder = folder.path();
        QVERIFY(!ilo::project::commitProjectFiles(batch, watch, &failure));
        const QString details = ilo::project::saveFailureDetails(failure);
        const Listed listed = listedIn(details);

        QCOMPARE(listed.failed, QStringList{folder.filePath(failing)});
        QVERIFY2(details.contains(ilo::systemErrorText(EISDIR)), qPrintable(details));
        QStringList expectWritten;
        for (const QString &name : written)
            expectWritten << folder.filePath(name);
        QCOMPARE(listed.written, expectWritten);
        QStringList expectNotWritten;
        for (const QString &name : notWritten)
            expectNotWritten << folder.filePath(name);
        QStringList sorted = listed.notWritten;
        sorted.sort();
        expectNotWritten.sort();
        QCOMPARE(sorted, expectNotWritten);

        // The disk says the same.
        for (const QString &name : order) {
            const QString path = folder.filePath(name);
            if (listed.written.contains(path)) {
                QCOMPARE(readAll(path), "new " + name.toUtf8());
            } else {
                QCOMPARE(QFileInfo(path).isFile(), !before.value(name).isEmpty());
                QCOMPARE(readAll(path), before.value(name));
            }
        }
        // Nothing is left beside the targets.
        const QStringList left = QDir(folder.filePath(QStringLiteral("Animations")))
                                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1String(", "))));
        const QStringList top =
            folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(top, (QStringList{"Animations", "Show.hpatch"}));
    }

    // What appears in the project folder while a save fails and is not the save's (a render
    // that finished meanwhile, a file another program wrote) stays; what the save made goes.
    void aFailedSaveTakesAwayOnlyWhatItMade()
    {
        QTemporaryDir base;
        const QDir folder(base.filePath(QStringLiteral("Show")));
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        const ilo::project::NewEntryWatch watch(folder.path());
        QVERIFY(folder.mkpath(QStringLiteral("Animations")));
        QVERIFY(folder.mkpath(QStringLiteral("Exports")));
        // The save's own (a preset file, what a write of the project file left) and others'.
        for (const char *name : {"Animations/Wave.hanim", ".Show.hproj.a1B2c3", "Show.hpx",
                                 "Exports/Show.mp4", ".notes"})
            QVERIFY(writeAll(folder.filePath(QLatin1String(name)), "meanwhile"));
        ilo::FileBatch batch;
        QVERIFY(batch.add(folder.filePath(QStringLiteral("Show.hpatch")), "new patch"));
        batch.addFailure(folder.filePath(QStringLiteral("Show.hproj")), QStringLiteral("no room"));

        ilo::project::SaveFailure failure;
        failure.folder = folder.path();
        QVERIFY(!ilo::project::commitProjectFiles(batch, watch, &failure));
        QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name),
                 (QStringList{".notes", "Exports", "Show.hpx"}));
        QCOMPARE(readAll(folder.filePath(QStringLiteral("Show.hpx"))), QByteArray("meanwhile"));
        QCOMPARE(readAll(folder.filePath(QStringLiteral("Exports/Show.mp4"))),
                 QByteArray("meanwhile"));
    }
};

QTEST_GUILESS_MAIN(TestSaveFailure)
#include "test_savefailure.moc"
