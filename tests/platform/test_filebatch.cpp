// Documents replaced together, on real files in a temporary folder: when one move in fails after
// others went through, each outcome says what is on the disk. A file the batch made is taken back
// again (not written); a file it replaced keeps the new content, whole (written); a file after
// the failure was never moved in (not written) and nothing is left beside the targets.

#include "platform/safewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include "../common/filebytes.h"

namespace {

using testutil::readAll;
using testutil::writeAll;

using State = ilo::FileOutcome::State;

QString stateName(State state)
{
    switch (state) {
    case State::Written:
        return QStringLiteral("written");
    case State::Failed:
        return QStringLiteral("failed");
    case State::NotWritten:
        return QStringLiteral("not written");
    }
    return QString();
}

} // namespace

class TestFileBatch : public QObject
{
    Q_OBJECT

private slots:
    // Four files in the order they move in: "old" names one that is there before, the others
    // are new. The failing one finds a folder in its place when its turn comes.
    void laterMoveFails_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<int>("failing");
        QTest::addColumn<QStringList>("states");
        QTest::newRow("the last fails")
            << QStringList{"a", "old", "b", "c"} << QStringList{"old"} << 3
            << QStringList{"not written", "written", "not written", "failed"};
        QTest::newRow("the second fails")
            << QStringList{"a", "b", "old", "c"} << QStringList{"old"} << 1
            << QStringList{"not written", "failed", "not written", "not written"};
        QTest::newRow("the first fails")
            << QStringList{"a", "b", "c", "d"} << QStringList{} << 0
            << QStringList{"failed", "not written", "not written", "not written"};
        QTest::newRow("every earlier one replaced a file")
            << QStringList{"old", "older", "c"} << QStringList{"old", "older"} << 2
            << QStringList{"written", "written", "failed"};
    }

    void laterMoveFails()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, existing);
        QFETCH(int, failing);
        QFETCH(QStringList, states);
        QTemporaryDir folder;
        const QDir dir(folder.path());
        for (const QString &name : existing)
            QVERIFY(writeAll(dir.filePath(name), "before " + name.toUtf8()));

        ilo::FileBatch batch;
        for (const QString &name : names)
            QVERIFY(batch.add(dir.filePath(name), "new " + name.toUtf8()));
        QVERIFY(dir.mkdir(names.at(failing)));
        QVERIFY(!batch.commit());
        QVERIFY(batch.failed());

        const QList<ilo::FileOutcome> outcomes = batch.outcomes();
        QCOMPARE(outcomes.size(), names.size());
        QStringList got;
        for (const ilo::FileOutcome &outcome : outcomes)
            got << stateName(outcome.state);
        QCOMPARE(got, states);
        QCOMPARE(outcomes.at(failing).reason, ilo::systemErrorText(EISDIR));

        // The disk says what the outcomes say.
        for (int i = 0; i < names.size(); ++i) {
            const QString path = dir.filePath(names.at(i));
            QCOMPARE(outcomes.at(i).path, path);
            if (i == failing) {
                QVERIFY(QFileInfo(path).isDir());
            } else if (outcomes.at(i).state == State::Written) {
                QCOMPARE(readAll(path), "new " + names.at(i).toUtf8());
            } else if (existing.contains(names.at(i))) {
                QCOMPARE(readAll(path), "before " + names.at(i).toUtf8());
            } else {
                QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
            }
        }
        // Nothing waits beside the targets any more.
        const QStringList hidden =
            dir.entryList(QStringList{QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QLatin1String(", "))));
    }
};

QTEST_GUILESS_MAIN(TestFileBatch)
#include "test_filebatch.moc"
