// The shell's small records: the update check result with its log line and revision rules, and
// the version texts every window shows, all taken from one version constant.

#include "shell/shellversion.h"
#include "shell/update/updatecheckresult.h"

#include <QTest>

using UpdateCheck::Result;
using UpdateCheck::State;

// Checks the plain records of the update check and the version texts by exact string comparison.
// Data rows feed stateName() and normalizedRevision(), while logLine() gets Result values filled
// in by hand, so these tests need no server and no event loop. They share no state and can run in
// any order. The expected strings spell out double blanks, quotes and units, so a change to the
// log format or to the version constant has to be made here too.
class TestShellRecords : public QObject
{
    Q_OBJECT

private slots:
    void defaultResult()
    {
        const Result result;
        QCOMPARE(int(result.state), 0);
        QVERIFY(result.remoteVersion.isEmpty());
        QVERIFY(result.remoteRevision.isEmpty());
        QVERIFY(result.errorText.isEmpty());
        QCOMPARE(result.httpStatus, 0);
        QCOMPARE(result.elapsedMs, qint64(0));
        QVERIFY(!result.timedOut);
        // An empty remoteVersion is written as "latest=?", whereas the "?" after "installed=" is
        // the caller's own text. An empty errorText leaves out the error part altogether.
        QCOMPARE(UpdateCheck::logLine(QStringLiteral("startup"), result, QStringLiteral("?")),
                 QStringLiteral("[startup] UNKNOWN  installed=?  latest=?  elapsed=0ms  http=0"));
    }

    void stateNames_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "UNKNOWN";
        QTest::newRow("1") << 1 << "UP-TO-DATE";
        QTest::newRow("2") << 2 << "UPDATE-AVAILABLE";
        QTest::newRow("3") << 3 << "LOCAL-IS-NEWER";
        QTest::newRow("4") << 4 << "FAILED";
        // A number that belongs to no state falls back to the name of state 0.
        QTest::newRow("outside") << 9 << "UNKNOWN";
    }

    void stateNames()
    {
        QFETCH(int, state);
        QFETCH(QString, name);
        QCOMPARE(UpdateCheck::stateName(State(state)), name);
    }

    void revisions_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("normalized");
        QTest::newRow("r039") << "r039" << "039";
        QTest::newRow("dotted") << "0.3.9" << "039";
        // The leading "r" and the dots both go: "r0.4.1" becomes "0.4.1", then "041".
        QTest::newRow("r0.4.1") << "r0.4.1" << "041";
        // Only the small "r" is taken as a prefix.
        QTest::newRow("capital R stays") << "R041" << "R041";
        QTest::newRow("blanks") << " r039 " << "039";
    }

    void revisions()
    {
        QFETCH(QString, raw);
        QFETCH(QString, normalized);
        QCOMPARE(UpdateCheck::normalizedRevision(raw), normalized);
    }

    void logLines()
    {
        Result result;
        result.state = State::UpToDate;
        result.remoteVersion = QStringLiteral("3.1.0");
        result.remoteRevision = QStringLiteral("039");
        result.elapsedMs = 412;
        result.httpStatus = 200;
        QCOMPARE(UpdateCheck::logLine(QStringLiteral("periodic"), result,
                                      QStringLiteral("3.1.0-rv039")),
                 QStringLiteral("[periodic] UP-TO-DATE  installed=3.1.0-rv039  "
                                "latest=3.1.0-rv039  elapsed=412ms  http=200"));

        // A reply that is no answer: its error follows in quotes; a "%5" from the server is
        // written as it came.
        Result failed;
        failed.state = State::Failed;
        // With chained QString::arg() calls, a "%5" inserted early would be taken as a placeholder
        // by a later call. The revision stays empty here, which gives "%5-rv".
        failed.remoteVersion = QStringLiteral("%5");
        failed.httpStatus = 200;
        failed.elapsedMs = 7;
        // Blanks, tabs and line breaks shrink to one blank and the ends are trimmed, so a page
        // from the server cannot break the log line in two.
        failed.errorText = UpdateCheck::unexpectedAnswerText("  <html>\n\n  oops\t </html> ");
        QCOMPARE(UpdateCheck::logLine(QStringLiteral("manual"), failed, QStringLiteral("?")),
                 QStringLiteral("[manual] FAILED  installed=?  latest=%5-rv  elapsed=7ms  http=200"
                                "  error=\"unexpected answer: <html> oops </html>\""));
        // Only the first 160 bytes of a body are quoted.
        const QString longError = UpdateCheck::unexpectedAnswerText(QByteArray(500, 'x'));
        // The prefix does not count towards the limit: of 500 bytes, 160 remain after it.
        QCOMPARE(longError, QStringLiteral("unexpected answer: ") + QString(160, QLatin1Char('x')));
    }

    void versionTexts()
    {
        QCOMPARE(UpdateCheck::formatVersion(QStringLiteral("3.1.0"), QStringLiteral("039")),
                 QStringLiteral("3.1.0-rv039"));
        QCOMPARE(ShellVersion::versionWithRevision(), QStringLiteral("3.1.0-rv039"));
        QCOMPARE(ShellVersion::welcomeText(), QStringLiteral("version: 3.1.0-rv039"));
        QCOMPARE(ShellVersion::aboutText(), QStringLiteral("Version: 3.1.0-rv039"));
        QCOMPARE(ShellVersion::releaseNotesHeading(), QStringLiteral("Release Notes: v3.1.0-rv039"));
    }
};

QTEST_GUILESS_MAIN(TestShellRecords)
#include "test_shellrecords.moc"
