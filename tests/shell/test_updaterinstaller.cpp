// Installing the updater against a local download server: the whole chain (download, digest,
// unpacking, replacing the updater folder, starting the updater, asking to quit), and the
// refusals: a wrong digest, a package with a name outside its folder, no digest, no server, a
// package that unpacks too large, and a program folder that cannot be written. Also the
// "--apply-update" hand-over's folder replacement.

#include "shell/update/updaterinstaller.h"
#include "platform/writtenentries.h"

#include "httptestserver.h"
#include "privatenetwork.h"
#include "zipbytes.h"
#include "../common/filebytes.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QFileInfo>
#include <QIODevice>

#include <memory>

namespace {

// Runs the updater installation from the download to the started updater, using packages built in
// memory, a local server and folders below one temporary root. job() describes an installation,
// updateUpdaterThread carries it out on its own thread, and the tests judge it by its signals, its
// failure reason and the files left behind. The package's program is a small shell script that
// writes a marker file, which proves that it was really started. Refusal tests put an updater in
// place beforehand and check that it survives. ElevatedUpdateApplier, which tests folders for
// writing and copies the update, is also called directly.
const QByteArray kPackagePath = updateUpdaterThread::kPackagePath;

QByteArray sha256Hex(const QByteArray &bytes)
{
    // toHex() gives small letters, the form in which the tests pass the digest except where they
    // test capitals.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// An updater whose program leaves a marker file when it runs.
testutil::ZipEntries updaterEntries(const QString &marker)
{
    // Entries ending in "/" are folders and carry no data. The 4096 bytes of payload also put the
    // package above the limit of 1000 bytes used in refusals().
    return {{"updater/", {}},
            {"updater/update", "#!/bin/sh\necho started > '" + marker.toUtf8() + "'\n"},
            {"updater/data/", {}},
            {"updater/data/payload.bin", QByteArray(4096, 'p')}};
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Opening a file for writing does not create its folders, and the tests write into folders
    // that the installation would otherwise make. The file is closed on return, so its content is
    // on disk before the next step.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

// Shares one server and one root folder among the tests. The root is emptied before each test and
// data row, so a test has to write every file it wants to find there.
class TestUpdaterInstaller : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    HttpTestServer m_server;

    // Builds a job whose folders all lie below m_root, with the same endings that the hand-over at
    // start-up accepts. It creates none of them. Size limit and time-out keep their defaults
    // unless a test changes them, and an empty digest stands for a server that announced none.
    updateUpdaterThread::Job job(const QByteArray &sha) const
    {
        updateUpdaterThread::Job job;
        job.packageUrl = m_server.url(kPackagePath);
        job.expectedSha256 = sha;
        job.documentsFolder = m_root.filePath(QStringLiteral("Documents"));
        job.temporaryFolder = job.documentsFolder + QStringLiteral("/IloV2/UpdateTemp");
        job.programFolder = m_root.filePath(QStringLiteral("program"));
        job.updaterFolder = job.programFolder + QStringLiteral("/HalvoraIloUpdater");
        return job;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QVERIFY(m_server.listen());
    }
    void init()
    {
        // Removes the root folder itself as well; the mkpath() calls below bring it back together
        // with its two subfolders.
        QDir(m_root.path()).removeRecursively();
        QDir().mkpath(m_root.filePath(QStringLiteral("program")));
        QDir().mkpath(m_root.filePath(QStringLiteral("Documents")));
    }

    void wholeChain()
    {
        const QString marker = m_root.filePath(QStringLiteral("updater-ran"));
        const QByteArray package = testutil::zipBytes(updaterEntries(marker));
        m_server.setResource(kPackagePath, package, "v1");
        // The digest is passed in capitals here, so the comparison must not depend on case.
        const updateUpdaterThread::Job work = job(sha256Hex(package).toUpper());
        // What an earlier updater and the old release notes left behind.
        writeFile(work.updaterFolder + QStringLiteral("/stale.txt"), "old");
        // Release notes of an earlier update, which the run is expected to clear away.
        writeFile(work.documentsFolder + QStringLiteral("/IloV2/releaseNotes.txt"), "old notes");
        writeFile(work.documentsFolder + QStringLiteral("/IloV2/updater/leftover"), "x");
        // ... and what the program itself wrote there.
        writeFile(work.documentsFolder + QStringLiteral("/IloV2/updater/written"), "ours");
        // Only "written" is recorded as the program's own. The file "leftover" in the same folder
        // is not, and this record is what separates the one that is removed from the one that
        // stays.
        QVERIFY(ilo::recordWrittenEntries(work.documentsFolder + QStringLiteral("/IloV2/updater"),
                                          {QStringLiteral("written")}));

        updateUpdaterThread thread(work);
        // The spies are connected before start(), since the thread may emit its first progress at
        // once.
        QSignalSpy quit(&thread, &updateUpdaterThread::requestAppQuit);
        QSignalSpy elevation(&thread, &updateUpdaterThread::elevationFailed);
        QSignalSpy progress(&thread, &updateUpdaterThread::progressChanged);
        thread.start();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 30000);
        // Keeps the event loop turning for a moment after the thread has finished, so a signal
        // still on its way is counted.
        QTRY_COMPARE(quit.size(), 1);
        QCOMPARE(elevation.size(), 0);
        QVERIFY2(thread.failureReason().isEmpty(), qPrintable(thread.failureReason()));
        // Progress starts at 5 and has to reach 100 only in a run that goes through to the end.
        QCOMPARE(progress.first().at(0).toInt(), 5);
        QCOMPARE(progress.last().at(0).toInt(), 100);

        // The updater folder holds the package; what the program did not write there stays,
        // and of the folder left behind only what the program wrote goes.
        QVERIFY(QFile::exists(work.updaterFolder + QStringLiteral("/updater/data/payload.bin")));
        // The package is laid over the existing folder, so a file it does not contain survives.
        QCOMPARE(testutil::readAll(work.updaterFolder + QStringLiteral("/stale.txt")),
                 QByteArray("old"));
        // The downloaded archive is removed once it has been used.
        QVERIFY(!QFile::exists(work.temporaryFolder + QStringLiteral("/updater.zip")));
        QVERIFY(!QFile::exists(work.documentsFolder + QStringLiteral("/IloV2/releaseNotes.txt")));
        QVERIFY(!QFile::exists(work.documentsFolder + QStringLiteral("/IloV2/updater/written")));
        QCOMPARE(testutil::readAll(work.documentsFolder + QStringLiteral("/IloV2/updater/leftover")),
                 QByteArray("x"));
        // The updater ran on its own.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
    }

    // A file of the user's in the temporary folder stays, whether the update is handed over or
    // refused, and the run leaves nothing of its own there.
    void aFileInTheTemporaryFolderStays_data()
    {
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("handed over") << true;
        QTest::newRow("refused") << false;
    }
    void aFileInTheTemporaryFolderStays()
    {
        QFETCH(bool, handedOver);
        const QString marker = m_root.filePath(QStringLiteral("updater-ran"));
        const QByteArray package = testutil::zipBytes(updaterEntries(marker));
        m_server.setResource(kPackagePath, package, "v1");
        // The second digest is well formed but belongs to other bytes, so that run gets as far as
        // the download and is refused afterwards.
        const updateUpdaterThread::Job work =
            job(handedOver ? sha256Hex(package) : sha256Hex("another package"));
        writeFile(work.temporaryFolder + QStringLiteral("/notes.txt"), "the user's");

        updateUpdaterThread thread(work);
        QSignalSpy quit(&thread, &updateUpdaterThread::requestAppQuit);
        thread.start();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 30000);
        QTRY_COMPARE(quit.size(), handedOver ? 1 : 0);
        QCOMPARE(thread.failureReason().isEmpty(), handedOver);
        QFile kept(work.temporaryFolder + QStringLiteral("/notes.txt"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("the user's"));
        // Hidden entries are listed too, so a work folder or file with a leading dot would also be
        // noticed.
        QCOMPARE(QDir(work.temporaryFolder)
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("notes.txt")});
        // Only an accepted package starts the updater. Waiting for its marker also keeps the
        // script from still running when init() empties the root for the next test.
        if (handedOver)
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
    }

    // The write test of a folder leaves every file of the folder as it was, one of the name it
    // would have used too.
    void theWriteTestTouchesNoFile()
    {
        const QString folder = m_root.filePath(QStringLiteral("program"));
        // Occupies the very name the write test might pick, so a test that created and then
        // deleted a file of that name would destroy this one.
        writeFile(folder + QStringLiteral("/test_permission_file.tmp"), "the user's");
        QVERIFY(ElevatedUpdateApplier::IsDirWritable(folder));
        QFile kept(folder + QStringLiteral("/test_permission_file.tmp"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("the user's"));
        // The list must hold this one file and nothing else: the write test has to clear away its
        // own file.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("test_permission_file.tmp")});
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("package");
        QTest::addColumn<QByteArray>("digest");
        QTest::addColumn<bool>("serverSet");
        QTest::addColumn<qint64>("maxUnpacked");
        QTest::addColumn<QString>("reason");

        // The marker path does not matter, since no row lets this package get as far as being
        // started.
        const QByteArray good = testutil::zipBytes(updaterEntries(QStringLiteral("/nonexistent")));
        // The limit of 1 << 30 bytes, or 1 GiB, is far above the package size, so only the digest
        // can be the reason.
        QTest::newRow("wrong digest") << good << sha256Hex("something else") << true
                                      << qint64(1 << 30) << "does not match its SHA-256";
        QTest::newRow("no digest") << good << QByteArray() << true << qint64(1 << 30)
                                   << "announced no SHA-256";
        QTest::newRow("no server") << good << sha256Hex(good) << false << qint64(1 << 30)
                                   << "no download server";
        // The digest in this row is the right one for the package, so the digest check passes and
        // the refusal has to come from the entry's name.
        const QByteArray slip = testutil::zipBytes(
            {{"updater/", {}}, {"updater/update", "#!/bin/sh\n"}, {"../../escaped", "x"}});
        QTest::newRow("name outside the folder") << slip << sha256Hex(slip) << true
                                                 << qint64(1 << 30) << "unsafe path";
        // Digest and names are good; the payload alone unpacks to 4096 bytes, more than the 1000
        // permitted.
        QTest::newRow("unpacks too large") << good << sha256Hex(good) << true << qint64(1000)
                                           << "unpacks to more than";
    }
    void refusals()
    {
        QFETCH(QByteArray, package);
        QFETCH(QByteArray, digest);
        QFETCH(bool, serverSet);
        QFETCH(qint64, maxUnpacked);
        QFETCH(QString, reason);

        m_server.setResource(kPackagePath, package, "v1");
        m_server.requests.clear();
        updateUpdaterThread::Job work = job(digest);
        if (!serverSet)
            work.packageUrl = QUrl();
        work.maxUnpackedBytes = maxUnpacked;
        // Stands for an installed updater. It uses the same path as the program in the package, so
        // an unpacking that went ahead would overwrite it.
        writeFile(work.updaterFolder + QStringLiteral("/updater/update"), "kept");

        updateUpdaterThread thread(work);
        QSignalSpy quit(&thread, &updateUpdaterThread::requestAppQuit);
        thread.start();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 30000);
        // Delivers signals that are still queued, since a count of 0 means little before that.
        QCoreApplication::processEvents();
        QCOMPARE(quit.size(), 0);
        // Only a part of the message is compared, enough to tell which check refused the package.
        QVERIFY2(thread.failureReason().contains(reason), qPrintable(thread.failureReason()));
        // Without a server or a digest the refusal comes before any download; the other rows need
        // the package first.
        if (!serverSet || digest.isEmpty())
            QVERIFY(m_server.requests.isEmpty());
        // The installed updater is untouched and nothing lies outside the temporary folder.
        QFile kept(work.updaterFolder + QStringLiteral("/updater/update"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept"));
        // From the temporary folder, "../../escaped" leads to Documents/escaped; from the updater
        // folder it leads to the root. Both places are checked.
        QVERIFY(!QFile::exists(m_root.filePath(QStringLiteral("Documents/escaped"))));
        QVERIFY(!QFile::exists(m_root.filePath(QStringLiteral("escaped"))));
    }

    // A download that stalls is given up as soon as the program ends (the thread is asked to
    // stop), instead of holding the end until its transfer time-out; the installed updater
    // stays as it was.
    void stalledDownloadStopsWhenAsked()
    {
        const QByteArray package = testutil::zipBytes(updaterEntries(QStringLiteral("/x")));
        m_server.setResource(kPackagePath, package, "v1");
        m_server.queueFault(kPackagePath, HttpTestServer::Fault::stallAfter(0));
        // Cleared so that the wait below is ended by this download's request and not by an earlier
        // one.
        m_server.requests.clear();
        updateUpdaterThread::Job work = job(sha256Hex(package));
        // One hour, far beyond the test's own waits, so the transfer time-out cannot be what ends
        // the download.
        work.downloadTimeoutMs = 3600 * 1000;
        writeFile(work.updaterFolder + QStringLiteral("/updater/update"), "kept");

        auto thread = std::make_unique<updateUpdaterThread>(work);
        QSignalSpy quit(thread.get(), &updateUpdaterThread::requestAppQuit);
        thread->start();
        // The request has arrived, so the interruption meets a download in progress and not a
        // thread that is still starting.
        QTRY_VERIFY_WITH_TIMEOUT(!m_server.requests.isEmpty(), 10000);
        QVERIFY(!thread->isFinished());
        // Only sets a flag; the thread has to look at it while it waits for data.
        thread->requestInterruption();
        // wait() does not run this thread's event loop, so the worker must be able to stop without
        // any help from here. It returns false if the thread is still running after kEndWaitMs.
        QVERIFY2(thread->wait(updateUpdaterThread::kEndWaitMs),
                 "the stalled download kept the thread running");
        QVERIFY2(!thread->failureReason().isEmpty(), "an interrupted download was taken as done");
        // Destroys the thread object before the count, so a request to quit sent during its end
        // would be noticed too.
        thread.reset();
        QCoreApplication::processEvents();
        QCOMPARE(quit.size(), 0);
        QFile kept(work.updaterFolder + QStringLiteral("/updater/update"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept"));
    }

    // No elevation prompt here: a program folder that cannot be written stops the hand-over.
    void programFolderNotWritable()
    {
        const QByteArray package = testutil::zipBytes(updaterEntries(QStringLiteral("/x")));
        m_server.setResource(kPackagePath, package, "v1");
        updateUpdaterThread::Job work = job(sha256Hex(package));
        work.programFolder = QStringLiteral("/proc"); // not writable, not even for root
        // Placed in a folder that can be written, so a run that went on despite the unwritable
        // program folder would leave something to find.
        work.updaterFolder = m_root.filePath(QStringLiteral("untouched"));
        updateUpdaterThread thread(work);
        QSignalSpy quit(&thread, &updateUpdaterThread::requestAppQuit);
        QSignalSpy elevation(&thread, &updateUpdaterThread::elevationFailed);
        thread.start();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 30000);
        // The package itself is good, so the run comes as far as the hand-over and reports its end
        // through this signal, exactly once.
        QTRY_COMPARE(elevation.size(), 1);
        QCOMPARE(elevation.at(0).at(0).toString(),
                 QStringLiteral("Update could not be applied: administrator confirmation was "
                                "declined or the elevated relaunch failed."));
        QCOMPARE(quit.size(), 0);
        QVERIFY(!QFileInfo::exists(work.updaterFolder));
    }

    void folderOperations()
    {
        QVERIFY(ElevatedUpdateApplier::IsDirWritable(m_root.path()));
        QVERIFY(!ElevatedUpdateApplier::IsDirWritable(QStringLiteral("/proc")));
        QVERIFY(!QFile::exists(m_root.filePath(QStringLiteral("test_permission_file.tmp"))));
        // The pattern also finds names with something added after "test_permission_file", and
        // hidden files are included, so a variant of the name would not slip through.
        QCOMPARE(QDir(m_root.path()).entryList({QStringLiteral("test_permission_file*")},
                                               QDir::AllEntries | QDir::Hidden),
                 QStringList());

        const QString source = m_root.filePath(QStringLiteral("source"));
        const QString target = m_root.filePath(QStringLiteral("target"));
        const QString marker = m_root.filePath(QStringLiteral("applied"));
        writeFile(source + QStringLiteral("/updater/update"),
                  "#!/bin/sh\necho ok > '" + marker.toUtf8() + "'\n");
        writeFile(source + QStringLiteral("/.hidden"), "h");
        writeFile(source + QStringLiteral("/a/b/c.txt"), "c");
        writeFile(target + QStringLiteral("/old.txt"), "old");
        // A missing source folder is a failure and not an empty copy that succeeds.
        QVERIFY(!ElevatedUpdateApplier::CopyDirectoryRecursive(m_root.filePath("missing"), target));

        // Copies the source over the target and then starts the updater, whose marker is awaited
        // further down.
        QVERIFY(ElevatedUpdateApplier::ApplyAndLaunch(source, target));
        QVERIFY(QFile::exists(target + QStringLiteral("/a/b/c.txt")));
        // Hidden files are left out of the copy, although the source has one.
        QVERIFY(!QFile::exists(target + QStringLiteral("/.hidden")));
        // The target is merged into and not emptied first.
        QCOMPARE(testutil::readAll(target + QStringLiteral("/old.txt")), QByteArray("old"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);

        // Without an updater program nothing is started.
        QFile::remove(source + QStringLiteral("/updater/update"));
        // The target still holds the updater copied by the first call, and that copy must not be
        // taken as a substitute for the one missing in the source.
        QVERIFY(!ElevatedUpdateApplier::ApplyAndLaunch(source, target));
    }
};

// Written out because the network has to be set up before the application object exists. It needs
// no home folder of its own, since the jobs name their folders explicitly.
int main(int argc, char *argv[])
{
    privatenetwork::enter();
    QCoreApplication app(argc, argv);
    TestUpdaterInstaller test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_updaterinstaller.moc"
