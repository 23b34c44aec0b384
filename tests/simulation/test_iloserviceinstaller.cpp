/*
 * Tests IloServiceInstaller end to end against a local HTTP server: download, resume,
 * verification, extraction, the swap into place and the update check. Before each test or data
 * row, init() empties the install root and starts a new server holding a good package with a
 * matching manifest. A test then bends one thing, such as a queued server fault, a partial file on
 * disk or an odd archive, and runs the installer through runInstall(). It judges the outcome by
 * the finished signal, the requests the server recorded and the files left under the root. The
 * root must lie in the test home that main() prepares, because init() deletes it.
 */
#include "httptestserver.h"
#include "nightcycletestenv.h"
#include "servicepackage.h"

#include "simulation/nightcycle/iloserviceinstaller.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace servicepackage;

namespace {

// Both paths come from the installer itself, so the server offers its resources exactly where the
// installer will ask for them.
const QByteArray kManifestPath = IloServiceInstaller::kVersionPath;
const QByteArray kPackagePath = IloServiceInstaller::kPackagePath;

// Shortens the waits so that retries and timeouts happen within a test run. The 400 ms idle limit
// is what ends the stalled transfer in stalledOrCutTransferResumes(), while cancelDuringDownload()
// raises it again so that it stays out of the way.
ilo::NightCycleTuning fastTuning()
{
    ilo::NightCycleTuning tuning;
    tuning.downloadRetryStepMs = 20;
    tuning.downloadIdleMs = 400;
    tuning.startWatchdogMs = 10000;
    tuning.needFreeBytes = 1;
    tuning.swapRemovePauseMs = 1;
    return tuning;
}

QString root()
{
    return IloServiceInstaller::preferredInstallRoot();
}

QString partPath()
{
    // Where the installer keeps an unfinished download. Tests plant a file here to make it resume,
    // and check that it is gone after a success, a refused package or a cancel. The resume state
    // lies beside it under the same name plus ".json".
    return QDir(root()).filePath(QStringLiteral("Downloads/IloAIService.zip.part"));
}

// Creates missing parent folders first, so a test can plant a deep path in one call. A failed
// QVERIFY leaves only this helper: the test is marked as failed, but the caller runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A file that cannot be opened reads as empty, the same as an empty file. Comparing the result
// with non-empty expected text therefore also proves that the file exists.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs one installation and returns (success, error).
QPair<bool, QString> runInstall(IloServiceInstaller &installer)
{
    // The spy has to exist before start(), or a finished signal emitted from within start() would
    // be missed. qWaitFor tests its condition before it waits, so such an early signal ends the
    // wait at once.
    QSignalSpy finished(&installer, &IloServiceInstaller::finished);
    installer.start();
    if (!QTest::qWaitFor([&] { return finished.size() >= 1; }, 30000))
        return {false, QStringLiteral("<no finished signal>")};
    // The signal carries the success flag first and the error text second. After 30 seconds
    // without a signal the caller gets a failure with a recognisable text instead of a test that
    // hangs.
    return {finished.at(0).at(0).toBool(), finished.at(0).at(1).toString()};
}

} // namespace

// The private slots are the tests, run by Qt Test in the order of declaration. A slot ending in
// _data fills the table for the slot of the same name, which then runs once for each row, with
// init() before every run.
class TestIloServiceInstaller : public QObject
{
    Q_OBJECT

    HttpTestServer *m_server = nullptr;
    // The bytes now served as the package. Tests cut partial files from it and compare recorded
    // lengths and hashes with it, so it must change together with the server's resource, which
    // serve() takes care of.
    QByteArray m_package;

    // Publishes a package and a manifest made from the same bytes, so that size and SHA-256 agree.
    // Tests with a malformed archive go through here too: their download passes verification, and
    // the refusal comes from the archive's content.
    void serve(const QByteArray &package, const QByteArray &etag = "\"v1\"")
    {
        m_package = package;
        m_server->setResource(kPackagePath, package, etag);
        m_server->setResource(kManifestPath, manifest(package), QByteArray());
    }

private slots:
    void initTestCase()
    {
        // Guards the recursive delete in init(). If the root were empty or outside the test home,
        // this check fails and Qt Test runs none of the test functions, so no real installation is
        // deleted.
        QVERIFY(!root().isEmpty());
        QVERIFY(root().startsWith(nightcycletest::home().path()));
    }

    void init()
    {
        // Removing the whole root drops the installed service, partial downloads, staging and
        // set-aside folders alike. Without it an installed service from one test would make the
        // next run end at once without a download.
        QDir(root()).removeRecursively();
        delete m_server;
        // A new server has no recorded requests and no queued faults, so tests can count requests
        // from zero. Its address may differ from the last one, which is why the setting is written
        // after listen().
        m_server = new HttpTestServer(this);
        QVERIFY(m_server->listen());
        // The default QSettings object finds its file by the organization and application names
        // set in main(). Tests that change this setting need no clean-up, as the next init()
        // overwrites it.
        QSettings().setValue(QLatin1String(IloServiceInstaller::kServerSetting),
                             m_server->url().toString());
        // The default state is an installable package with the ETag "v1", quotes included. Tests
        // that need another archive or ETag call serve() again.
        serve(zipBytes(goodEntries()));
    }

    void contentRange_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("total");
        // The last byte position is not returned: "bytes 100-199/200" gives start 100 and total
        // 200.
        QTest::newRow("full") << QByteArray("bytes 100-199/200") << true << qint64(100) << qint64(200);
        // Surrounding blanks are accepted, and a total of "*" is reported as -1, which keeps an
        // unknown length apart from a real one.
        QTest::newRow("unknown total") << QByteArray(" bytes 5-9/* ") << true << qint64(5) << qint64(-1);
        QTest::newRow("no unit") << QByteArray("100-199/200") << false << qint64(0) << qint64(0);
        // Here the slash stands before the dash, so there is no range in front of the total. The
        // parser must refuse this and not cut the numbers out at the wrong places.
        QTest::newRow("slash first") << QByteArray("bytes 1/2-3") << false << qint64(0) << qint64(0);
        QTest::newRow("not a number") << QByteArray("bytes x-9/10") << false << qint64(0) << qint64(0);
    }
    void contentRange()
    {
        QFETCH(QByteArray, header);
        QFETCH(bool, parses);
        QFETCH(qint64, start);
        QFETCH(qint64, total);
        qint64 gotStart = 0;
        qint64 gotTotal = 0;
        QCOMPARE(parseContentRange(header, &gotStart, &gotTotal), parses);
        // The outputs count only after a successful parse. For a refused header the test makes no
        // demand on what they hold.
        if (parses) {
            QCOMPARE(gotStart, start);
            QCOMPARE(gotTotal, total);
        }
    }

    void serverSetting_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("configured");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("plain http elsewhere") << QStringLiteral("http://downloads.example.com") << false;
        QTest::newRow("https") << QStringLiteral("https://downloads.example.com/base/") << true;
        QTest::newRow("loopback http") << QStringLiteral("http://127.0.0.1:8080") << true;
        QTest::newRow("localhost http") << QStringLiteral("http://localhost:8080") << true;
        QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1") << false;
    }
    void serverSetting()
    {
        QFETCH(QString, value);
        QFETCH(bool, configured);
        QSettings().setValue(QLatin1String(IloServiceInstaller::kServerSetting), value);
        QCOMPARE(IloServiceInstaller::isServerConfigured(), configured);
        // The base address has a path and a trailing slash. The joined URL must keep "base" and
        // have a single slash before "UpdateFiles", so neither the path is replaced nor the slash
        // doubled.
        if (value.startsWith(QLatin1String("https")))
            QCOMPARE(IloServiceInstaller::packageUrl().toString(),
                     QStringLiteral("https://downloads.example.com/base/UpdateFiles/ilo/Day2NightAIModel/IloAIService.zip"));
    }

    // Without a server nothing is asked of the network and nothing is installed.
    void emptyServerDisablesDownloads()
    {
        QSettings().setValue(QLatin1String(IloServiceInstaller::kServerSetting), QString());
        IloServiceInstaller installer(nullptr, fastTuning());
        const auto result = runInstall(installer);
        QVERIFY(!result.first);
        QVERIFY(result.second.startsWith(QLatin1String("AI service not set up")));
        // The message says where the setting goes: the settings file, its section and key.
        const QString settingsFile = QDir::toNativeSeparators(QSettings().fileName());
        QVERIFY(!settingsFile.isEmpty());
        // The line breaks on both sides demand that the settings file stands on a line of its own
        // in the message, in the native path form.
        QVERIFY2(result.second.contains(QLatin1Char('\n') + settingsFile + QLatin1Char('\n')),
                 qPrintable(result.second));
        QVERIFY(result.second.contains(QLatin1String("as the key \"serviceServer\" in the section [nightCycle]")));
        QVERIFY(result.second.contains(QLatin1String("ILOAI_SERVICE_EXE")));
        int answers = 0;
        // With no server set, the callback must run before checkForUpdate() returns: the count is
        // compared straight after the call, with no event loop in between. The answer is "no
        // update" with an empty text, not an error.
        installer.checkForUpdate([&](bool update, const QString &text) {
            ++answers;
            QVERIFY(!update);
            QVERIFY(text.isEmpty());
        });
        QCOMPARE(answers, 1);
        // Gives a request that had been queued by mistake the chance to reach the server before
        // the request list is checked for being empty.
        QCoreApplication::processEvents();
        QVERIFY(m_server->requests.isEmpty());
        QVERIFY(!QFileInfo::exists(partPath()));
    }

    void installsAndChecksForUpdates()
    {
        IloServiceInstaller installer(nullptr, fastTuning());
        QSignalSpy progress(&installer, &IloServiceInstaller::progress);
        const auto result = runInstall(installer);
        QVERIFY2(result.first, qPrintable(result.second));
        QVERIFY(!installer.isBusy());
        QVERIFY(IloServiceInstaller::isInstalled());
        QCOMPARE(IloServiceInstaller::serviceDir(), QDir(root()).filePath(QStringLiteral("IloAIService")));
        const QFileInfo program(QDir(IloServiceInstaller::serviceDir()).filePath(QStringLiteral("IloAIService")));
        // The program has to be runnable after extraction, so its permission bits matter as well
        // as its bytes.
        QVERIFY(program.isExecutable());
        QCOMPARE(readFile(program.filePath()), QByteArray("#!/bin/sh\nexit 0\n"));
        QVERIFY(!QFileInfo::exists(partPath()));
        QVERIFY(!QFileInfo::exists(QDir(root()).filePath(QStringLiteral(".IloAIService.staging"))));
        const QJsonObject info = QJsonDocument::fromJson(readFile(IloServiceInstaller::packageInfoPath())).object();
        // The ETag is stored with its quotes, as the server sent it. ETag and length are what a
        // later update check compares when the server has no manifest.
        QCOMPARE(info.value("etag").toString(), QStringLiteral("\"v1\""));
        QCOMPARE(info.value("length").toInteger(), qint64(m_package.size()));
        QCOMPARE(info.value("version").toString(), QStringLiteral("1.0"));
        QCOMPARE(info.value("sha256").toString().toLatin1(), sha256Hex(m_package));
        const auto packageRequests = m_server->requestsFor(kPackagePath);
        QCOMPARE(packageRequests.size(), 1);
        QCOMPARE(packageRequests.at(0).headers.value("user-agent"), QByteArray("HalvoraILO/NightCycle"));
        // With no partial file on disk the first request must ask for the whole package, so it may
        // not carry a Range header.
        QVERIFY(!packageRequests.at(0).headers.contains("range"));
        QCOMPARE(progress.last().at(0).toString(), QStringLiteral("extract"));
        QCOMPARE(progress.last().at(2).toString(), QStringLiteral("AI service installed."));

        // Same version on the server: no update; another version: an update.
        QList<QPair<bool, QString>> answers;
        // The answer comes through the event loop here, so QTRY_COMPARE waits for the list to
        // grow. Each further check appends one entry, and its index is the number of the check.
        installer.checkForUpdate([&](bool update, const QString &text) { answers << qMakePair(update, text); });
        QTRY_COMPARE(answers.size(), 1);
        QCOMPARE(answers.at(0), qMakePair(false, QString()));
        // Version 0.9 is lower than the installed 1.0 and still counts as an update: a differing
        // manifest is enough, and no higher version is asked for.
        QByteArray big = manifest(m_package, QStringLiteral("0.9"));
        QJsonObject bigManifest = QJsonDocument::fromJson(big).object();
        // The text of the answer is the manifest's size in units of 1048576 bytes: 5 * 1048576 =
        // 5242880 bytes gives "5 MB". The package itself is far from needed here, as the check
        // does not download it.
        bigManifest.insert("size", 5.0 * 1048576);
        m_server->setResource(kManifestPath, QJsonDocument(bigManifest).toJson(), QByteArray());
        installer.checkForUpdate([&](bool update, const QString &text) { answers << qMakePair(update, text); });
        QTRY_COMPARE(answers.size(), 2);
        QCOMPARE(answers.at(1), qMakePair(true, QStringLiteral("5 MB")));
        // No manifest: the package headers decide (same ETag, same length: none).
        m_server->removeResource(kManifestPath);
        installer.checkForUpdate([&](bool update, const QString &text) { answers << qMakePair(update, text); });
        QTRY_COMPARE(answers.size(), 3);
        QCOMPARE(answers.at(2), qMakePair(false, QString()));
        // One byte more and a new ETag make the headers differ from the stored ones. The package
        // is so small that its size comes out as "0 MB", and the update is reported all the same.
        m_server->setResource(kPackagePath, m_package + "x", "\"v2\"");
        installer.checkForUpdate([&](bool update, const QString &text) { answers << qMakePair(update, text); });
        QTRY_COMPARE(answers.size(), 4);
        QCOMPARE(answers.at(3), qMakePair(true, QStringLiteral("0 MB")));
        // Without a manifest the check asks for the headers alone, so looking for an update never
        // costs a package download.
        QCOMPARE(m_server->requestsFor(kPackagePath).last().method, QByteArray("HEAD"));

        // Installed: a new run ends at once with success.
        const int before = m_server->requests.size();
        // The changed package is still on the server at this point. start() nevertheless sends
        // nothing, because an installed service satisfies it; an update first has to remove the
        // service files, as takesOverAnEarlierVersionsFolder() does.
        QVERIFY(runInstall(installer).first);
        QCOMPARE(m_server->requests.size(), before);
    }

    void resumesAPartialDownload_data()
    {
        QTest::addColumn<QByteArray>("storedEtag");
        QTest::addColumn<int>("expectedStatus");
        QTest::newRow("same package: 206 from the end of the file") << QByteArray("\"v1\"") << 206;
        QTest::newRow("package changed: If-Range misses, 200 restarts") << QByteArray("\"v0\"") << 200;
    }
    void resumesAPartialDownload()
    {
        QFETCH(QByteArray, storedEtag);
        QFETCH(int, expectedStatus);
        // Two fifths of the package, rounded down: for 10000 bytes the partial file has 4000, and
        // the request must say "bytes=4000-".
        const qint64 have = m_package.size() * 2 / 5;
        // For the changed package the partial file is filled with 'z'. If those bytes were kept in
        // front of the new ones, the SHA-256 would not match, so a successful install proves that
        // they were dropped.
        writeFile(partPath(), storedEtag == "\"v1\"" ? m_package.left(have) : QByteArray(have, 'z'));
        writeFile(partPath() + QStringLiteral(".json"),
                  QJsonDocument(QJsonObject{{"etag", QString::fromLatin1(storedEtag)}, {"total", 0}}).toJson());
        IloServiceInstaller installer(nullptr, fastTuning());
        const auto result = runInstall(installer);
        QVERIFY2(result.first, qPrintable(result.second));
        const auto requests = m_server->requestsFor(kPackagePath);
        // One request is enough in both rows. With a 200 the body already is the whole package, so
        // the installer writes it from the start and does not ask again.
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).headers.value("range"), "bytes=" + QByteArray::number(have) + '-');
        QCOMPARE(requests.at(0).headers.value("if-range"), storedEtag);
        QCOMPARE(requests.at(0).status, expectedStatus);
        QVERIFY(IloServiceInstaller::isInstalled());
    }

    void wrongRangeStartRestartsFromZero()
    {
        // The server answers this resume with a range that starts elsewhere. Appending it would
        // corrupt the file, so the installer must compare the start of the range with the 1000
        // bytes it has, then ask again without a Range header.
        writeFile(partPath(), m_package.left(1000));
        m_server->queueFault(kPackagePath, HttpTestServer::Fault::wrongRangeStart());
        IloServiceInstaller installer(nullptr, fastTuning());
        const auto result = runInstall(installer);
        QVERIFY2(result.first, qPrintable(result.second));
        const auto requests = m_server->requestsFor(kPackagePath);
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).headers.value("range"), QByteArray("bytes=1000-"));
        QVERIFY(!requests.at(1).headers.contains("range"));
        QCOMPARE(requests.at(1).status, 200);
    }

    void completePartialFileAnswered416()
    {
        // The whole package is already on disk, so a resume asks for bytes past the end and gets
        // 416. That counts as a finished download: the file goes on to verification and is
        // installed without a second request.
        writeFile(partPath(), m_package);
        IloServiceInstaller installer(nullptr, fastTuning());
        const auto result = runInstall(installer);
        QVERIFY2(result.first, qPrintable(result.second));
        QCOMPARE(m_server->requestsFor(kPackagePath).size(), 1);
        QCOMPARE(m_server->requestsFor(kPackagePath).at(0).status, 416);
    }

    void serverErrorsAreRetried_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<bool>("succeeds");
        // The limit is six attempts in all. Five failures leave the sixth to succeed, and six use
        // them up, so both rows end with six requests: qMin(5 + 1, 6) and qMin(6 + 1, 6).
        QTest::newRow("five 503, then 200") << 5 << true;
        QTest::newRow("six 503") << 6 << false;
    }
    void serverErrorsAreRetried()
    {
        QFETCH(int, failures);
        QFETCH(bool, succeeds);
        for (int i = 0; i < failures; ++i)
            m_server->queueFault(kPackagePath, HttpTestServer::Fault::statusCode(503));
        IloServiceInstaller installer(nullptr, fastTuning());
        QSignalSpy progress(&installer, &IloServiceInstaller::progress);
        const auto result = runInstall(installer);
        QCOMPARE(result.first, succeeds);
        QCOMPARE(m_server->requestsFor(kPackagePath).size(), qMin(failures + 1, 6));
        if (!succeeds) {
            QVERIFY2(result.second.startsWith(QLatin1String("The download server returned an error (HTTP 503).")),
                     qPrintable(result.second));
            QVERIFY(!IloServiceInstaller::isInstalled());
        }
        // The retry notice is looked for in all progress signals, as later ones follow it. It must
        // appear in the successful row too, where finished carries no trace of the failures.
        bool sawRetry = false;
        for (const auto &args : progress)
            sawRetry |= args.at(2).toString().startsWith(QLatin1String("Connection problem (server error 503). Retrying in"));
        QVERIFY(sawRetry);
    }

    // A transfer that stalls is aborted and resumed from the bytes already written; a cut
    // connection likewise.
    void stalledOrCutTransferResumes_data()
    {
        QTest::addColumn<bool>("stall");
        QTest::newRow("stall") << true;
        QTest::newRow("cut") << false;
    }
    void stalledOrCutTransferResumes()
    {
        QFETCH(bool, stall);
        // Both faults deliver 4096 bytes and then differ: a stall leaves the connection open, so
        // only the idle limit can end it, while a cut closes it. The next request must continue at
        // exactly byte 4096.
        m_server->queueFault(kPackagePath, stall ? HttpTestServer::Fault::stallAfter(4096)
                                                 : HttpTestServer::Fault::cutAfter(4096));
        IloServiceInstaller installer(nullptr, fastTuning());
        const auto result = runInstall(installer);
        QVERIFY2(result.first, qPrintable(result.second));
        const auto requests = m_server->requestsFor(kPackagePath);
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(1).headers.value("range"), QByteArray("bytes=4096-"));
        // The resumed bytes are those of the first response: its ETag guards the resume.
        QCOMPARE(requests.at(1).headers.value("if-range"), QByteArray("\"v1\""));
        QCOMPARE(requests.at(1).status, 206);
    }

    void refusesWithoutAMatchingManifest_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("detail");
        // A package whose hash cannot be checked is refused just like one whose hash is wrong. The
        // rows differ only in the detail after the common first sentence.
        QTest::newRow("no manifest") << "missing" << "the package manifest is missing or gives no SHA-256";
        QTest::newRow("no hash") << "nohash" << "the package manifest is missing or gives no SHA-256";
        QTest::newRow("wrong hash") << "wrong" << "checksum (SHA-256) mismatch";
        QTest::newRow("stale manifest") << "stale" << "the package manifest does not describe this download";
    }
    void refusesWithoutAMatchingManifest()
    {
        QFETCH(QString, kind);
        QFETCH(QString, detail);
        // Each case starts from the correct manifest and changes one field, so the refusal can be
        // traced to that field. The package itself stays intact.
        QJsonObject object = QJsonDocument::fromJson(manifest(m_package)).object();
        if (kind == QLatin1String("missing"))
            m_server->removeResource(kManifestPath);
        if (kind == QLatin1String("nohash"))
            object.remove("sha256");
        if (kind == QLatin1String("wrong"))
            object.insert("sha256", QString::fromLatin1(sha256Hex("something else")));
        // A size that is 10 bytes off shows that the manifest belongs to another package. This is
        // reported as such and not as a checksum mismatch, although the hash in it still fits.
        if (kind == QLatin1String("stale"))
            object.insert("size", double(m_package.size() + 10));
        if (kind != QLatin1String("missing"))
            m_server->setResource(kManifestPath, QJsonDocument(object).toJson(), QByteArray());
        IloServiceInstaller installer(nullptr, fastTuning());
        const auto result = runInstall(installer);
        QVERIFY(!result.first);
        QVERIFY2(result.second.startsWith(QLatin1String("The downloaded AI service package is damaged or incomplete")),
                 qPrintable(result.second));
        QVERIFY2(result.second.contains(detail), qPrintable(result.second));
        QVERIFY(!IloServiceInstaller::isInstalled());
        QVERIFY(!QFileInfo::exists(QDir(root()).filePath(QStringLiteral("IloAIService"))));
        // The refused download has to go. If it stayed, the next run would resume from the same
        // bytes and be refused again.
        QVERIFY(!QFileInfo::exists(partPath()));
    }

    void refusesUnsafeEntries_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("escapee");
        // The relative entries climb out of the staging folder, which lies directly in the root,
        // so a file that escaped would turn up as "x" in the root.
        QTest::newRow("../x") << QByteArray("../x") << QStringLiteral("x");
        QTest::newRow("/abs") << QByteArray("/tmp/ilo-zip-slip-abs") << QStringLiteral("/tmp/ilo-zip-slip-abs");
        QTest::newRow("a/../../x") << QByteArray("a/../../x") << QStringLiteral("x");
        // Backslashes are ordinary name characters on Unix but separators on Windows. The entry
        // must be refused on either, not only where it would really climb.
        QTest::newRow("backslashes") << QByteArray("a\\..\\..\\x") << QStringLiteral("x");
    }
    void refusesUnsafeEntries()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, escapee);
        const QString outside = QDir::isAbsolutePath(escapee) ? escapee : QDir(root()).filePath(escapee);
        // The absolute target lies outside the root, where init() does not clean up. A leftover
        // from an earlier run would look like an escaped file.
        QFile::remove(outside);
        Entries entries = goodEntries();
        // The bad entry comes before otherwise good ones, so the archive would be installable
        // without it. One such entry must refuse the whole archive, not just be skipped.
        entries.prepend({entry, QByteArray("escaped")});
        serve(zipBytes(entries));
        IloServiceInstaller installer(nullptr, fastTuning());
        const auto result = runInstall(installer);
        QVERIFY(!result.first);
        QVERIFY2(result.second.contains(QLatin1String("The archive contains an unsafe path: ")),
                 qPrintable(result.second));
        QVERIFY(!QFileInfo::exists(outside));
        QVERIFY(!IloServiceInstaller::isInstalled());
        QVERIFY(!QFileInfo::exists(QDir(root()).filePath(QStringLiteral(".IloAIService.staging"))));
    }

    void refusesIncompletePayloads_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("start");
        // The program is there but "_internal/" holds no file, which is reported as an incomplete
        // package after extraction. An archive without the program is reported as damaged, with
        // the missing name in the text.
        QTest::newRow("empty _internal") << "empty" << "The archive was extracted but the package is incomplete";
        QTest::newRow("no program") << "noexe" << "The downloaded AI service package is damaged";
    }
    void refusesIncompletePayloads()
    {
        QFETCH(QString, kind);
        QFETCH(QString, start);
        Entries entries;
        if (kind == QLatin1String("empty"))
            entries = {{"IloAIService/IloAIService", "program"}, {"IloAIService/_internal/", {}}};
        else
            entries = {{"IloAIService/_internal/a.txt", "a"}};
        serve(zipBytes(entries));
        IloServiceInstaller installer(nullptr, fastTuning());
        const auto result = runInstall(installer);
        QVERIFY(!result.first);
        QVERIFY2(result.second.startsWith(start), qPrintable(result.second));
        if (kind == QLatin1String("noexe"))
            QVERIFY(result.second.contains(QLatin1String("IloAIService/IloAIService is missing from the archive")));
        QVERIFY(!IloServiceInstaller::isInstalled());
    }

    void swapKeepsTheOldServiceOnFailure()
    {
        QTemporaryDir dir;
        const QString destination = dir.filePath(QStringLiteral("IloAIService"));
        writeFile(QDir(destination).filePath(QStringLiteral("IloAIService")), "old");
        // The source does not exist, so the move must fail. The old folder has to be back under
        // its own name afterwards, and the folder list shows that no set-aside copy remains beside
        // it.
        const QString error = IloServiceInstaller::swapServiceFolder(dir.filePath(QStringLiteral("missing")), destination);
        QVERIFY(error.startsWith(QLatin1String("Could not move the AI service into place:")));
        QCOMPARE(readFile(QDir(destination).filePath(QStringLiteral("IloAIService"))), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("IloAIService")});

        const QString source = dir.filePath(QStringLiteral("new"));
        writeFile(QDir(source).filePath(QStringLiteral("IloAIService")), "new");
        // An empty string means success. The same destination is replaced this time, again with no
        // second folder left behind.
        QCOMPARE(IloServiceInstaller::swapServiceFolder(source, destination), QString());
        QCOMPARE(readFile(QDir(destination).filePath(QStringLiteral("IloAIService"))), QByteArray("new"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("IloAIService")});
    }

    // The new folder cannot be registered (its package_info.json place is taken by a folder):
    // the previous service is moved back, nothing is left set aside. Folders a broken earlier
    // update set aside are deleted when an installation starts.
    void failedRegistrationKeepsTheOldService()
    {
        const QString service = QDir(root()).filePath(QStringLiteral("IloAIService"));
        writeFile(QDir(service).filePath(QStringLiteral("IloAIService")), "old");
        writeFile(QDir(service).filePath(QStringLiteral("_internal/runtime.txt")), "old runtime");
        const QString stale = QDir(root()).filePath(QStringLiteral("IloAIService.old-17"));
        writeFile(QDir(stale).filePath(QStringLiteral("IloAIService")), "older");
        // Program and runtime are present, but without package_info.json the service does not
        // count as installed. The run below depends on this: otherwise it would end at once with
        // success.
        QVERIFY(!IloServiceInstaller::isInstalled());
        Entries entries = goodEntries();
        // This entry makes package_info.json a folder inside the new service, so the file of that
        // name cannot be written. The failure comes late, after the old service has already been
        // set aside.
        entries.append({QByteArray("IloAIService/package_info.json/blocked"), QByteArray("x")});
        serve(zipBytes(entries), "\"v2\"");

        IloServiceInstaller installer(nullptr, fastTuning());
        const auto result = runInstall(installer);
        QVERIFY(!result.first);
        QVERIFY2(result.second.startsWith(QLatin1String("The AI service was extracted but could not be registered:")),
                 qPrintable(result.second));
        QCOMPARE(readFile(QDir(service).filePath(QStringLiteral("IloAIService"))), QByteArray("old"));
        QCOMPARE(readFile(QDir(service).filePath(QStringLiteral("_internal/runtime.txt"))), QByteArray("old runtime"));
        // The pattern would also match "IloAIService.old-17" and any folder set aside in this run,
        // so a single name in the list proves that both kinds are gone.
        const QStringList folders = QDir(root()).entryList({QStringLiteral("IloAIService*")},
                                                           QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(folders, QStringList{QStringLiteral("IloAIService")});
    }

    // A service folder an earlier version installed holds no list of what the program wrote
    // there. An update takes it over: the old package's files go without copies of them being
    // kept, and the files the user put there stay, byte for byte.
    void takesOverAnEarlierVersionsFolder_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("an installed service, updated") << true;
        QTest::newRow("an install that was never registered") << false;
    }

    void takesOverAnEarlierVersionsFolder()
    {
        QFETCH(bool, installed);
        const QString service = QDir(root()).filePath(QStringLiteral("IloAIService"));
        writeFile(QDir(service).filePath(QStringLiteral("IloAIService")), "old program");
        writeFile(QDir(service).filePath(QStringLiteral("_internal/runtime.bin")), "old runtime");
        writeFile(QDir(service).filePath(QStringLiteral("_internal/gone.bin")), "old only");
        // An empty JSON object is enough to make the folder count as installed; the file's
        // presence matters here, not its content.
        if (installed)
            writeFile(QDir(service).filePath(QStringLiteral("package_info.json")), "{}");
        // A file the user put into the runtime folder after the earlier version installed it
        // (a registered install tells it from the package's by that).
        const QString usersRuntimeFile = QDir(service).filePath(QStringLiteral("_internal/lib/my settings.ini"));
        if (installed) {
            // The pause puts a clear gap between package_info.json and the user's file, since
            // being written later is what marks that file as the user's. In the unregistered row
            // there is no such mark, so the file is not created.
            QTest::qWait(50);
            writeFile(usersRuntimeFile, "the user's, among the runtime");
        }
        writeFile(QDir(service).filePath(QStringLiteral("notes.txt")), "the user's notes");
        writeFile(QDir(service).filePath(QStringLiteral("My models/a.txt")), "the user's model");
        QCOMPARE(IloServiceInstaller::isInstalled(), installed);
        // A registered service has to be removed first, or the run below would find it installed
        // and do nothing. An unregistered folder goes straight to the installer, which must sort
        // out the old files itself.
        if (installed) {
            // What the update does before it installs the new package.
            QVERIFY(IloServiceInstaller::removeServiceFiles(IloServiceInstaller::serviceDir()));
            QVERIFY(!IloServiceInstaller::isInstalled());
            QCOMPARE(readFile(QDir(service).filePath(QStringLiteral("notes.txt"))),
                     QByteArray("the user's notes"));
            QCOMPARE(readFile(usersRuntimeFile), QByteArray("the user's, among the runtime"));
            QVERIFY(!QFileInfo::exists(QDir(service).filePath(QStringLiteral("_internal/runtime.bin"))));
        }
        IloServiceInstaller installer(nullptr, fastTuning());
        const auto result = runInstall(installer);
        QVERIFY2(result.first, qPrintable(result.second));
        QVERIFY(IloServiceInstaller::isInstalled());
        QCOMPARE(readFile(QDir(service).filePath(QStringLiteral("notes.txt"))),
                 QByteArray("the user's notes"));
        QCOMPARE(readFile(QDir(service).filePath(QStringLiteral("My models/a.txt"))),
                 QByteArray("the user's model"));
        QCOMPARE(readFile(QDir(service).filePath(QStringLiteral("IloAIService"))),
                 QByteArray("#!/bin/sh\nexit 0\n"));
        // The complete file list catches what single checks would miss: "_internal/gone.bin"
        // belongs to the old package only and must be absent in both rows. Hidden files are
        // included, as ".ilo-written" would not be listed otherwise.
        QStringList files;
        QDirIterator it(service, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(service).relativeFilePath(it.next());
        files.sort();
        QStringList expected{QStringLiteral(".ilo-written"), QStringLiteral("IloAIService"),
                             QStringLiteral("My models/a.txt"), QStringLiteral("_internal/runtime.bin"),
                             QStringLiteral("notes.txt"), QStringLiteral("package_info.json")};
        if (installed) {
            expected << QStringLiteral("_internal/lib/my settings.ini");
            // The list found on disk is sorted, so the expected one needs the same order:
            // "_internal/lib/my settings.ini" belongs before "_internal/runtime.bin", not at the
            // end.
            expected.sort();
            QCOMPARE(readFile(usersRuntimeFile), QByteArray("the user's, among the runtime"));
        }
        QCOMPARE(files, expected);
        // The leading wildcard and the Hidden flag also bring in ".IloAIService.staging", so
        // neither a staging folder nor a set-aside copy of the old service may remain.
        QCOMPARE(QDir(root()).entryList({QStringLiteral("*IloAIService*")},
                                        QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("IloAIService")});
    }

    void cancelDuringDownload()
    {
        m_server->queueFault(kPackagePath, HttpTestServer::Fault::stallAfter(100));
        ilo::NightCycleTuning tuning = fastTuning();
        // With the usual 400 ms the idle limit could abort the stalled transfer and start a retry
        // before cancel() is called. A minute keeps the first transfer open for the whole test.
        tuning.downloadIdleMs = 60000;
        IloServiceInstaller installer(nullptr, tuning);
        QSignalSpy finished(&installer, &IloServiceInstaller::finished);
        installer.start();
        // Waiting until the server has seen the request makes sure that cancel() meets a running
        // transfer and not one still about to start.
        QTRY_COMPARE(m_server->requestsFor(kPackagePath).size(), 1);
        QVERIFY(installer.isBusy());
        installer.cancel();
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(1).toString(), QStringLiteral("Cancelled"));
        // A cancel discards the partial file, unlike a stall or a cut connection, where the bytes
        // are kept for the resume.
        QVERIFY(!QFileInfo::exists(partPath()));
        QVERIFY(!installer.isBusy());
    }
};

int main(int argc, char *argv[])
{
    // The test environment is set up before the application object and before anything reads a
    // path or a setting. initTestCase() later checks that the install root really falls inside it.
    nightcycletest::prepare();
    QCoreApplication app(argc, argv);
    // These names select the settings file that QSettings() opens in both the tests and the
    // installer, so they must be set before the tests run.
    QCoreApplication::setOrganizationName(QStringLiteral("Halvora"));
    QCoreApplication::setApplicationName(QStringLiteral("ILO"));
    TestIloServiceInstaller test;
    // qExec() returns the number of failed tests, so the exit code is zero only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "test_iloserviceinstaller.moc"
