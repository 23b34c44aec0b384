// The files of removed presets on a project save, with real files in a temporary project: moved
// into "Animations/Removed", a name taken there gets the save's date and time, files a saved
// preset uses stay, files of other folders wait for a save into their own folder, and a move
// that fails is logged and tried again at the next save.

#include "shell/project/projectfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QIODevice>
#include <QSet>

namespace {

// Makes the parent folders first, so a test can write into "Removed" before anything else has
// created it. A failed check returns from this helper only; the calling test is marked failed but
// runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// A file that cannot be opened reads as empty, so comparing with non-empty bytes also proves that
// the file is there.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test puts small files into a project folder, passes their paths as the pending set, and
// checks both the disk and the returned set, which holds the paths still waiting. That returned
// set is handed in again as the pending set of the next call, as successive saves would do. The
// temporary folder is shared by all the tests, so whatever one of them creates must be gone before
// the next.
class TestRemovedPresetFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_animations;
    QString m_removed;
    // A fixed time makes the name after a clash predictable: here the added part is
    // "_20250314_093000".
    const QDateTime m_now{QDate(2025, 3, 14), QTime(9, 30, 0)};

    QString animation(const QString &name) const { return QDir(m_animations).filePath(name); }
    QString removed(const QString &name) const { return QDir(m_removed).filePath(name); }

private slots:
    // Qt Test runs this before each test function. "Removed" is not created here, because one test
    // checks that it stays absent and another puts a plain file in its place.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_animations = m_dir.filePath(QStringLiteral("Show/Animations"));
        m_removed = QDir(m_animations).filePath(QStringLiteral("Removed"));
        QVERIFY(QDir().mkpath(m_animations));
    }
    // Takes away "Show" only; a test that writes elsewhere in the temporary folder has to clean up
    // there itself.
    void cleanup() { QVERIFY(QDir(m_dir.filePath(QStringLiteral("Show"))).removeRecursively()); }

    void filesMoveIntoRemovedAndClashesGetTheSaveTime()
    {
        writeFile(animation(QStringLiteral("Wave.hanim")), "wave now");
        writeFile(removed(QStringLiteral("Wave.hanim")), "wave before");
        writeFile(animation(QStringLiteral("Fire.hanim")), "fire");
        writeFile(animation(QStringLiteral("Kept.hanim")), "kept");
        // One path for each case: Wave meets a taken name, Fire a free one, Kept is in use again,
        // and Gone has no file on the disk.
        const QSet<QString> pending{animation(QStringLiteral("Wave.hanim")),
                                    animation(QStringLiteral("Fire.hanim")),
                                    animation(QStringLiteral("Kept.hanim")),
                                    animation(QStringLiteral("Gone.hanim"))};

        // The name in use is given as "kept.hanim" while the file is "Kept.hanim", so the match
        // must not depend on case.
        const QSet<QString> left = ilo::project::archiveRemovedPresetFiles(
            m_animations, {QStringLiteral("kept.hanim")}, pending, m_now);

        // Kept and Gone are not moved, yet they do not stay pending either.
        QVERIFY(left.isEmpty());
        QCOMPARE(readFile(removed(QStringLiteral("Wave.hanim"))), QByteArray("wave before"));
        QCOMPARE(readFile(removed(QStringLiteral("Wave_20250314_093000.hanim"))),
                 QByteArray("wave now"));
        QCOMPARE(readFile(removed(QStringLiteral("Fire.hanim"))), QByteArray("fire"));
        QVERIFY(!QFileInfo::exists(animation(QStringLiteral("Wave.hanim"))));
        QVERIFY(!QFileInfo::exists(animation(QStringLiteral("Fire.hanim"))));
        // A preset saved now uses that name: the file stays.
        QCOMPARE(readFile(animation(QStringLiteral("Kept.hanim"))), QByteArray("kept"));
        // The earlier Wave, the renamed Wave and Fire make three; Kept and Gone add nothing.
        QCOMPARE(QDir(m_removed).entryList(QDir::Files).size(), 3);
    }

    void aSecondClashInTheSameSecondIsNotOverwritten()
    {
        writeFile(removed(QStringLiteral("Wave.hanim")), "first");
        writeFile(removed(QStringLiteral("Wave_20250314_093000.hanim")), "second");
        // Both the plain name and the one with the time are taken, so a counter starting at 2
        // follows the time.
        QCOMPARE(ilo::project::removedFileTarget(m_removed, QStringLiteral("Wave.hanim"), m_now),
                 removed(QStringLiteral("Wave_20250314_093000_2.hanim")));
        QCOMPARE(ilo::project::removedFileTarget(m_removed, QStringLiteral("Free.hanim"), m_now),
                 removed(QStringLiteral("Free.hanim")));
    }

    void filesOfOtherFoldersWaitForTheirOwnSave()
    {
        const QString other = m_dir.filePath(QStringLiteral("Other/Animations/Wave.hanim"));
        writeFile(other, "other project");
        const QSet<QString> left =
            ilo::project::archiveRemovedPresetFiles(m_animations, {}, {other}, m_now);
        // The path comes back unchanged, still to be dealt with.
        QCOMPARE(left, QSet<QString>{other});
        QCOMPARE(readFile(other), QByteArray("other project"));
        // With nothing to move, the folder is not created.
        QVERIFY(!QFileInfo::exists(m_removed));

        // Saved into its own folder, it moves.
        const QString otherAnimations = QFileInfo(other).absolutePath();
        // The set left by the first call is the input here; now the file lies in the folder being
        // saved, so nothing remains.
        QVERIFY(ilo::project::archiveRemovedPresetFiles(otherAnimations, {}, left, m_now).isEmpty());
        QVERIFY(QFileInfo::exists(QDir(otherAnimations).filePath(QStringLiteral("Removed/Wave.hanim"))));
        // Lies outside "Show", so cleanup() would leave it for later tests.
        QVERIFY(QDir(m_dir.filePath(QStringLiteral("Other"))).removeRecursively());
    }

    void aFailedMoveIsLoggedAndTriedAgain()
    {
        // "Removed" is taken by a plain file: nothing can be moved into it.
        writeFile(m_removed, "not a folder");
        const QString wave = animation(QStringLiteral("Wave.hanim"));
        writeFile(wave, "wave");
        // Has to be set up before the call that logs. The test also fails if the warning never
        // comes, and the open middle of the pattern allows for the changing temporary path.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "^The removed animation file could not be moved: .*Wave\\.hanim$")));
        const QSet<QString> left = ilo::project::archiveRemovedPresetFiles(m_animations, {}, {wave}, m_now);
        QCOMPARE(left, QSet<QString>{wave});
        QCOMPARE(readFile(wave), QByteArray("wave"));

        // The next save, with the folder free, moves it.
        QVERIFY(QFile::remove(m_removed));
        // The folder is made by the call itself once the plain file no longer holds its name.
        QVERIFY(ilo::project::archiveRemovedPresetFiles(m_animations, {}, left, m_now).isEmpty());
        QCOMPARE(readFile(removed(QStringLiteral("Wave.hanim"))), QByteArray("wave"));
    }
};

QTEST_GUILESS_MAIN(TestRemovedPresetFiles)
#include "test_removedpresetfiles.moc"
