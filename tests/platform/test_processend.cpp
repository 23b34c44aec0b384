// The end of a run that cannot wait for a thread, seen from outside: a child run of this test
// that ends itself at once, or whose teardown hangs past its deadline, ends with the run's exit
// code (EXIT_FAILURE before the event loop has given one), says why on the error stream and keeps
// what it wrote before.

#include "platform/processend.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

const char *const kChildOption = "--end-this-run";
constexpr int kChildBoundMs = 60000;

// "now": ends at once; "deadline": arms a short teardown deadline, then hangs as a join on a
// thread that never ends would. With a code, it is the run's exit code.
int runChild(const QString &way, const QString &code)
{
    if (!code.isEmpty())
        ilo::platform::setRunExitCode(code.toInt());
    std::printf("written before the end\n");
    if (way == QLatin1String("now"))
        ilo::platform::endProcessNow(QStringLiteral("ending now, as asked"));
    ilo::platform::armTeardownDeadline(300);
    std::this_thread::sleep_for(std::chrono::hours(1));
    return 99;
}

} // namespace

class TestProcessEnd : public QObject
{
    Q_OBJECT

private slots:
    void childRunEndsWithItsCode_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("told");
        QTest::newRow("at once, with the run's code") << "now" << "0" << 0 << "ending now, as asked";
        QTest::newRow("at once, before the event loop ended") << "now" << "" << EXIT_FAILURE
                                                               << "ending now, as asked";
        QTest::newRow("teardown past its deadline") << "deadline" << "3" << 3
                                                    << "did not finish closing within 300 ms";
    }

    void childRunEndsWithItsCode()
    {
        QFETCH(QString, way);
        QFETCH(QString, code);
        QFETCH(int, exitCode);
        QFETCH(QString, told);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kChildOption), way, code});
        QVERIFY(child.waitForStarted());
        const bool ended = child.waitForFinished(kChildBoundMs);
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        QVERIFY(ended);
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), exitCode);
        QCOMPARE(child.readAllStandardOutput(), QByteArray("written before the end\n"));
        const QString err = QString::fromLocal8Bit(child.readAllStandardError());
        QVERIFY2(err.contains(told), qPrintable(err));
    }
};

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], kChildOption) == 0)
        return runChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    QCoreApplication app(argc, argv);
    TestProcessEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_processend.moc"
