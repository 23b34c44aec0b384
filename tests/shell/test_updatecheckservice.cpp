// The update check service against a local HTTP server: the request on the wire, the outcome
// of each kind of answer, time-outs, a manual check replacing a background one, the retry
// series, the disabled state without a server, the version order and the log's rotation.

#include "shell/update/updatecheckservice.h"

#include "httptestserver.h"
#include "privatenetwork.h"
#include "ownhome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QFileInfo>
#include <QIODevice>

using State = UpdateCheckService::State;
using Result = UpdateCheckService::Result;

namespace {

// Drives the update check service over real HTTP against a local server and judges it by three
// things: the checkFinished signal, the requests the server recorded and the lines in the log
// file. A test sets the normal answer with setResource() and puts faults in front of it with
// queueFault(), then points a fresh service at the server and waits on a signal spy. The server,
// the settings and the log file outlive a single test, so tests clear what they count before they
// start. The version order and the log rotation are tested through static functions, without a
// server.
const QByteArray kPath = "/halvora.php";

// Returns an empty text when the log cannot be opened, so a log that was never written looks the
// same as an empty one.
QString readLog()
{
    QFile file(UpdateCheckService::logFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QStringList logMessages()
{
    QStringList messages;
    // Skipping empty parts drops the piece after the last line break, so the size of the list is
    // the number of entries.
    for (const QString &line : readLog().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        messages << line.mid(21); // after "yyyy-MM-dd HH:mm:ss" and two blanks
    return messages;
}

} // namespace

// Holds one server for all tests, while each test builds its own service, so no running check,
// retry series or timer carries over from one test to the next.
class TestUpdateCheckService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy stores signal arguments as QVariant, which needs the type to be known to the
        // meta-type system before the first spy is used.
        qRegisterMetaType<UpdateCheckService::Result>();
        QVERIFY(m_server.listen());
    }
    // Runs before every test function and every data row, so the number and order of log lines
    // belong to that row alone.
    void init() { QFile::remove(UpdateCheckService::logFilePath()); }

    void versionOrder_data()
    {
        QTest::addColumn<QString>("versionA");
        QTest::addColumn<QString>("revisionA");
        QTest::addColumn<QString>("versionB");
        QTest::addColumn<QString>("revisionB");
        QTest::addColumn<int>("order");
        QTest::newRow("equal") << "3.1.0" << "039" << "3.1.0" << "039" << 0;
        // Missing parts at the end count as 0, so "3.1" is compared as 3.1.0.
        QTest::newRow("missing part is 0") << "3.1" << "039" << "3.1.0" << "039" << 0;
        // Parts compare as numbers: 10 is greater than 9, although "10" sorts before "9" as text.
        QTest::newRow("numeric parts") << "3.10.0" << "1" << "3.9.9" << "1" << 1;
        // The revision counts only when the versions are equal, so 999 cannot make up for 3.1
        // against 3.2.
        QTest::newRow("older") << "3.1.0" << "999" << "3.2" << "0" << -1;
        QTest::newRow("revision decides") << "3.1.0" << "039" << "3.1.0" << "041" << -1;
        QTest::newRow("leading zeros") << "3.1.0" << "039" << "3.1.0" << "39" << 0;
        // "x" and "R041" both count as 0, which makes the two sides 3.0.1 with revision 0. The
        // capital R matters because normalizedRevision() leaves it in place.
        QTest::newRow("not a number is 0") << "3.x.1" << "R041" << "3.0.1" << "0" << 0;
        // An empty part keeps its position: "3..1" is 3, 0, 1. Dropping it would give 3.1 instead.
        QTest::newRow("empty part is 0") << "3..1" << "1" << "3.0.1" << "1" << 0;
    }
    void versionOrder()
    {
        QFETCH(QString, versionA);
        QFETCH(QString, revisionA);
        QFETCH(QString, versionB);
        QFETCH(QString, revisionB);
        QFETCH(int, order);
        QCOMPARE(UpdateCheckService::compareVersions(versionA, revisionA, versionB, revisionB),
                 order);
        // Swapping the sides must flip the sign, which tests the opposite case of each row without
        // a row of its own.
        QCOMPARE(UpdateCheckService::compareVersions(versionB, revisionB, versionA, revisionA),
                 -order);
    }

    void answers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("error");

        // The answer is cleaned before use: the blanks around the version go and "r0.4.1" becomes
        // "041", giving "3.2.0-rv041". The unknown key "x" does no harm.
        QTest::newRow("update available")
            << QByteArray(R"({"version": " 3.2.0 ", "revision": "r0.4.1", "x": 1,)"
                          R"( "updater_sha256": "00ff"})") << 200
            << "3.1.0" << int(State::UpdateAvailable) << "3.2.0-rv041" << QString();
        // The shorter version compares as equal, but the log shows the server's own spelling,
        // "3.1-rv039".
        QTest::newRow("3.1 is 3.1.0") << QByteArray(R"({"version": "3.1", "revision": "039"})")
                                      << 200 << "3.1.0" << int(State::UpToDate) << "3.1-rv039"
                                      << QString();
        QTest::newRow("local is newer")
            << QByteArray(R"({"version": "3.0.9", "revision": "100"})") << 200 << "3.1.0"
            << int(State::LocalIsNewer) << "3.0.9-rv100" << QString();
        // With nothing to compare against, the state is Unknown and not Failed: the answer itself
        // was good, so there is no error and the latest version is still reported.
        QTest::newRow("no installed version")
            << QByteArray(R"({"version": "3.2.0", "revision": "1"})") << 200 << QString()
            << int(State::Unknown) << "3.2.0-rv1" << QString();
        // The revision must be a JSON string. The version read before it is kept, so the log shows
        // "3.2.0-rv" with an empty revision next to the error.
        QTest::newRow("revision is a number")
            << QByteArray(R"({"version": "3.2.0", "revision": 41})") << 200 << "3.1.0"
            << int(State::Failed) << "3.2.0-rv" << "unexpected answer: {\"version\": \"3.2.0\", "
                                            "\"revision\": 41}";
        QTest::newRow("html page") << QByteArray("<html>\n  <body>  busy </body>\n</html>") << 200
                                   << "3.1.0" << int(State::Failed) << "?"
                                   << "unexpected answer: <html> <body> busy </body> </html>";
        // "*" stands for any error text that is not empty; the wording for an HTTP error is not
        // fixed here.
        QTest::newRow("server error") << QByteArray() << 503 << "3.1.0" << int(State::Failed)
                                      << "?" << QString("*");
    }
    void answers()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, installed);
        QFETCH(int, state);
        QFETCH(QString, latest);
        QFETCH(QString, error);

        m_server.requests.clear();
        m_server.setResource(kPath, body, QByteArray());
        // The queued fault takes the place of the normal answer for the next request, so it is
        // queued only in rows that want another status.
        if (status != 200)
            m_server.queueFault(kPath, HttpTestServer::Fault::statusCode(status));
        UpdateCheckService service;
        service.setCheckUrl(m_server.url(kPath));
        // Left unset, the installed version appears as "?" in the log line.
        if (!installed.isEmpty())
            service.setInstalledVersion(installed, QStringLiteral("039"));
        // A spy sees only what is emitted after it was made, so it has to exist before checkNow().
        QSignalSpy finished(&service, &UpdateCheckService::checkFinished);

        service.checkNow(QStringLiteral("manual"), 20000);
        // The check is under way as soon as checkNow() returns, while its result arrives later
        // through the event loop.
        QVERIFY(service.isChecking());
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.size(), 1);
        const auto result = finished.at(0).at(0).value<Result>();
        QCOMPARE(finished.at(0).at(1).toString(), QStringLiteral("manual"));
        QCOMPARE(int(result.state), state);
        QCOMPARE(result.httpStatus, status);
        QVERIFY(!result.timedOut);
        if (error == QLatin1String("*"))
            QVERIFY(!result.errorText.isEmpty());
        else
            QCOMPARE(result.errorText, error);
        QVERIFY(!service.isChecking());
        // Only the first row announces a digest; in the others the field must stay empty, failed
        // answers included.
        QCOMPARE(result.updaterSha256,
                 QByteArray(QTest::currentDataTag() == QByteArray("update available") ? "00ff" : ""));

        // One POST with the program's headers and body.
        QCOMPARE(m_server.requests.size(), 1);
        const HttpTestServer::Request &request = m_server.requests.at(0);
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, kPath);
        QCOMPARE(request.headers.value("content-type"), QByteArray("application/json"));
        QCOMPARE(request.headers.value("user-agent"), QByteArray("HalvoraIlo/3.1"));
        // Compared byte by byte, so the indentation, the order of the keys and the final line
        // break are all part of the expected request.
        QCOMPARE(request.body,
                 QByteArray("{\n    \"hw_version\": \"check_latest\",\n    \"project\": \"ilo\"\n}\n"));

        // The result line.
        const QStringList log = logMessages();
        QCOMPARE(log.size(), 1);
        // Ends at "elapsed=" because the duration differs from run to run. The first row gives
        // "[manual] UPDATE-AVAILABLE  installed=3.1.0-rv039  latest=3.2.0-rv041  elapsed=".
        const QString expectedStart =
            QStringLiteral("[manual] %1  installed=%2  latest=%3  elapsed=")
                .arg(UpdateCheckService::stateName(State(state)),
                     installed.isEmpty() ? QStringLiteral("?") : installed + "-rv039", latest);
        QVERIFY2(log.at(0).startsWith(expectedStart), qPrintable(log.at(0)));
        QVERIFY(log.at(0).contains(QStringLiteral("ms  http=%1").arg(status)));
        // The error part appears exactly when the result carries an error text.
        QCOMPARE(log.at(0).contains(QStringLiteral("  error=\"")), !result.errorText.isEmpty());
    }

    void silentServerTimesOut()
    {
        m_server.setResource(kPath, "{}", QByteArray());
        m_server.queueFault(kPath, HttpTestServer::Fault::stallAfter(0));
        UpdateCheckService service;
        service.setCheckUrl(m_server.url(kPath));
        QSignalSpy finished(&service, &UpdateCheckService::checkFinished);
        // The check's own limit of 300 ms has to end it; the 10 seconds below only bound the test.
        service.checkNow(QStringLiteral("periodic"), 300);
        QVERIFY(finished.wait(10000));
        const auto result = finished.at(0).at(0).value<Result>();
        QCOMPARE(result.state, State::Failed);
        QVERIFY(result.timedOut);
        QVERIFY(result.elapsedMs >= 300);
        // The message names the time that really passed and not the limit: a check ended after 304
        // ms says "no answer within 304 ms (timeout)".
        QCOMPARE(result.errorText,
                 QStringLiteral("no answer within %1 ms (timeout)").arg(result.elapsedMs));
    }

    // A manual check replaces a running background check, which reports nothing; background
    // checks and a second manual check are dropped while one runs.
    void manualReplacesBackground()
    {
        m_server.setResource(kPath, R"({"version": "3.1.0", "revision": "039"})", QByteArray());
        // Only one fault is queued, so the first request hangs and the second gets the good answer
        // set above.
        m_server.queueFault(kPath, HttpTestServer::Fault::stallAfter(0));
        UpdateCheckService service;
        service.setCheckUrl(m_server.url(kPath));
        service.setInstalledVersion(QStringLiteral("3.1.0"), QStringLiteral("039"));
        QSignalSpy finished(&service, &UpdateCheckService::checkFinished);

        m_server.requests.clear();
        // Waiting for this request before going on makes sure that the background check uses up
        // the fault; otherwise the manual check could be the one that hangs.
        service.checkNow(QStringLiteral("periodic"), 20000);
        // The background check reached the server, which keeps it waiting.
        QTRY_COMPARE(m_server.requests.size(), 1);
        // The four calls follow each other without the event loop running, so their order is
        // fixed: the retry is dropped, the manual check takes over, and the last two meet a
        // running manual check.
        service.checkNow(QStringLiteral("retry"), 20000);
        service.checkNow(QStringLiteral("manual"), 20000);
        service.checkNow(QStringLiteral("manual"), 20000);
        service.checkNow(QStringLiteral("periodic"), 20000);
        QVERIFY(finished.wait(10000));
        // Leaves time for a late signal from the cancelled check, which would raise the count
        // above 1.
        QTest::qWait(100);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(1).toString(), QStringLiteral("manual"));
        QCOMPARE(finished.at(0).at(0).value<Result>().state, State::UpToDate);
        const QStringList log = logMessages();
        // The first four lines come from the calls themselves. The fifth is the result line,
        // tested separately because it contains a duration.
        QCOMPARE(log.mid(0, 4),
                 QStringList({QStringLiteral("[retry] skipped, [periodic] still running"),
                              QStringLiteral("[periodic] cancelled, replaced by [manual]"),
                              QStringLiteral("[manual] skipped, [manual] still running"),
                              QStringLiteral("[periodic] skipped, [manual] still running")}));
        QVERIFY(log.at(4).startsWith(QStringLiteral("[manual] UP-TO-DATE")));
    }

    // After a failed start-up check: four retries, each armed by the failure before it, then
    // only the periodic check; a later failure arms nothing. A success ends a series at once.
    void retrySeries()
    {
        m_server.setResource(kPath, R"({"version": "3.1.0", "revision": "039"})", QByteArray());
        // One fault for each of the four delays below, so every retry of the series fails.
        for (int i = 0; i < 4; ++i)
            m_server.queueFault(kPath, HttpTestServer::Fault::statusCode(503));
        UpdateCheckService service;
        service.setCheckUrl(m_server.url(kPath));
        service.setRetryDelaysMs({20, 40, 60, 80});
        QSignalSpy finished(&service, &UpdateCheckService::checkFinished);

        service.scheduleRetries();
        QVERIFY(service.isRetrying());
        QVERIFY(service.isRetryArmed());
        // The series carries itself: after scheduleRetries() no check is started by hand, so four
        // results mean that each failure armed the next attempt.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 4, 10000);
        QTRY_VERIFY(!service.isRetrying());
        QVERIFY(!service.isRetryArmed());
        for (const QList<QVariant> &args : finished)
            QCOMPARE(args.at(1).toString(), QStringLiteral("retry"));
        const QStringList log = logMessages();
        // The delay is logged in whole seconds, so 20 ms reads as 0 s.
        QCOMPARE(log.first(), QStringLiteral("[retry] next attempt in 0 s"));
        QCOMPARE(log.last(), QStringLiteral(
                                 "[retry] all retries failed; periodic check continues every 6 h"));

        // The series is over, so this failure must not start another one.
        m_server.queueFault(kPath, HttpTestServer::Fault::statusCode(503));
        service.checkNow(QStringLiteral("periodic"), 20000);
        QTRY_COMPARE(finished.size(), 5);
        QVERIFY(!service.isRetryArmed());

        // A new series ended by a successful manual check.
        service.setRetryDelaysMs({60000});
        // The delay of 60 seconds is far longer than the wait below, so the sixth result can come
        // only from the manual check.
        service.scheduleRetries();
        QVERIFY(service.isRetryArmed());
        // No fault is left in the queue, so the good answer comes through. No installed version
        // was set, and an answer without that comparison still ends the series.
        service.checkNow(QStringLiteral("manual"), 20000);
        QTRY_COMPARE(finished.size(), 6);
        QVERIFY(!service.isRetryArmed());
        QVERIFY(!service.isRetrying());
    }

    void periodicChecks()
    {
        m_server.setResource(kPath, R"({"version": "3.1.0", "revision": "039"})", QByteArray());
        UpdateCheckService service;
        service.setCheckUrl(m_server.url(kPath));
        service.setPeriodicIntervalMs(50);
        QSignalSpy finished(&service, &UpdateCheckService::checkFinished);
        service.startPeriodicChecks();
        QVERIFY(service.isPeriodicRunning());
        // Two results show that the timer repeats. The test asks for at least two because, at 50
        // ms, more may arrive before the condition is looked at.
        QTRY_VERIFY_WITH_TIMEOUT(finished.size() >= 2, 10000);
        QCOMPARE(finished.at(0).at(1).toString(), QStringLiteral("periodic"));
    }

    // Without a configured server nothing is sent: the check fails as disabled at once.
    void withoutServerNothingIsSent()
    {
        // The service falls back to this setting when no address is set on it, so a leftover value
        // would defeat the test.
        QSettings().remove(QLatin1String(UpdateCheckService::kCheckUrlSetting));
        m_server.requests.clear();
        UpdateCheckService service;
        QVERIFY(service.checkUrl().isEmpty());
        QSignalSpy finished(&service, &UpdateCheckService::checkFinished);
        service.checkNow(QStringLiteral("manual"), 20000);
        // Counted without waiting: the signal is emitted inside checkNow() itself, so callers must
        // be ready for a result before that call returns.
        QCOMPARE(finished.size(), 1);
        const auto result = finished.at(0).at(0).value<Result>();
        QCOMPARE(result.state, State::Failed);
        QVERIFY(result.errorText.startsWith(QStringLiteral("disabled")));
        QVERIFY(!service.isChecking());
        QVERIFY(m_server.requests.isEmpty());

        // The setting names the server.
        QSettings().setValue(QLatin1String(UpdateCheckService::kCheckUrlSetting),
                             m_server.url(kPath).toString());
        // A new service picks the address up from the settings without setCheckUrl().
        QCOMPARE(UpdateCheckService().checkUrl(), m_server.url(kPath));
        // Leaves the settings without an address, as they were at the start.
        QSettings().remove(QLatin1String(UpdateCheckService::kCheckUrlSetting));
    }

    void logRotation()
    {
        const QString path = UpdateCheckService::logFilePath();
        // The test writes the log file itself, and opening a file does not create its folder.
        QDir().mkpath(QFileInfo(path).absolutePath());
        const auto fill = [&](qint64 size) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray(size, 'x'));
        };
        QFile::remove(path + ".old");
        // A log of exactly the limit is still appended to. The size is looked at before writing,
        // so the file may end up longer than the limit by the new line.
        fill(UpdateCheckService::kMaxLogBytes);
        UpdateCheckService::log(QStringLiteral("kept"));
        QVERIFY(!QFile::exists(path + ".old"));
        QVERIFY(QFileInfo(path).size() > UpdateCheckService::kMaxLogBytes);

        // One byte above the limit is enough to rotate.
        fill(UpdateCheckService::kMaxLogBytes + 1);
        {
            // Only one old copy is kept, and a rename with QFile does not replace an existing
            // file, so this case needs testing. The inner block closes the file before log() moves
            // things.
            QFile old(path + ".old");
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("older copy");
        }
        UpdateCheckService::log(QStringLiteral("fresh"));
        // The size shows that the full log took the place of the few bytes of "older copy".
        QCOMPARE(QFileInfo(path + ".old").size(), UpdateCheckService::kMaxLogBytes + 1);
        QCOMPARE(logMessages(), QStringList{QStringLiteral("fresh")});
    }

private:
    // Listens from initTestCase() on and is shared by all tests, so recorded requests pile up
    // until a test clears them.
    HttpTestServer m_server;
};

// Written out instead of using a QTEST macro because the network and the home folder have to be
// set up before the application object exists. The home object stays in scope until the tests are
// done. The organization and application names are set before the tests because a plain
// QSettings() finds its storage by them.
int main(int argc, char *argv[])
{
    privatenetwork::enter();
    testutil::OwnHome home({QStringLiteral("Documents")});
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Halvora"));
    QCoreApplication::setApplicationName(QStringLiteral("ILO"));
    TestUpdateCheckService test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_updatecheckservice.moc"
