// One copy of the program per user unless the user asks for another, with the program itself
// started as a user starts it, its windows read from the X server: two starts at once, twenty
// times, a few milliseconds to 0.2 s apart (one asks, the other runs; each round ends with a
// kill, so every round but the first also meets what a killed copy left); homes whose paths are
// too long for a socket in the data folder; a copy the user asked for, which says so in its
// titles, then quits (the next start asks again) or outlives the running copy (it becomes the
// running copy); and a running copy stopped for ten seconds (the next start asks at once and
// ends without waiting for it, and the stopped copy comes to the front once it runs again).
// Answering the question needs the keyboard, and so a window manager
// (e2e_test_gui_runningcopy_openbox).

#include "xstacking.h"
#include "xwindows.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <signal.h>
#include <unistd.h>

#include <memory>

namespace {

const QString kQuestion = QStringLiteral("^Halvora ILO$");
const QString kWelcome = QStringLiteral("^Welcome to Halvora ILO");
const QString kPlainWelcome = QStringLiteral("^Welcome to Halvora ILO$");
const QString kAnotherWelcome =
    QStringLiteral("^Welcome to Halvora ILO \u2014 Halvora ILO \\(another copy is running\\)$");
constexpr int kWindowWaitMs = 60000;

// A start of the program, killed when the test is done with it.
class Start
{
public:
    explicit Start(const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // A process group of its own, as a start from the desktop has: a copy the test stops
        // stays stopped until the test continues it (the kernel continues the stopped members of
        // a group whose other members come and go in some harnesses).
        m_process.setChildProcessModifier([] { ::setpgid(0, 0); });
        m_process.start(QStringLiteral(ILO_PROGRAM_PATH), QStringList());
        m_process.waitForStarted();
    }
    ~Start()
    {
        if (m_process.state() != QProcess::NotRunning) {
            ::kill(pid_t(m_process.processId()), SIGCONT);
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    qint64 pid() const { return m_process.processId(); }
    QProcess &process() { return m_process; }
    QString output() { return QString::fromLocal8Bit(m_process.readAll()); }
    bool asks() const { return !xwindows::shownWindowNamed(pid(), kQuestion).isEmpty(); }
    bool welcomes() const { return !xwindows::shownWindowNamed(pid(), kWelcome).isEmpty(); }
    QString shown() const { return xwindows::shownTitles(pid()).join(QStringLiteral(" | ")); }

private:
    QProcess m_process;
};

// A folder whose path has `length` characters.
QString folderOfLength(const QString &under, int length)
{
    QString path = under;
    while (path.size() < length) {
        const int room = length - int(path.size()) - 1;
        path += QLatin1Char('/') + QString(std::min(room, 100), QLatin1Char('h'));
    }
    QDir().mkpath(path);
    return path;
}

} // namespace

class TestGuiRunningCopy : public QObject
{
    Q_OBJECT

private slots:
    // Two starts as close together as a double click on a project file gives them: exactly one
    // of them asks, and nothing else of it is on the screen while it asks.
    void twoStartsAtOnce_data()
    {
        QTest::addColumn<int>("apartMs");
        const int apart[] = {0, 0, 0, 0, 5, 10, 20, 50, 100, 200};
        for (int round = 0; round < 20; ++round) {
            const int ms = apart[round % 10];
            QTest::addRow("round %d, %d ms apart", round + 1, ms) << ms;
        }
    }
    void twoStartsAtOnce()
    {
        QFETCH(int, apartMs);
        Start one;
        if (apartMs > 0)
            QThread::msleep(apartMs);
        Start other;
        // Until one of them has decided: it asks, or both welcome the user.
        bool oneAsks = false;
        bool otherAsks = false;
        // What was shown by then is judged below.
        (void)QTest::qWaitFor(
            [&] {
                oneAsks = one.asks();
                otherAsks = other.asks();
                const bool oneWelcomes = one.welcomes();
                const bool otherWelcomes = other.welcomes();
                return (oneWelcomes && otherWelcomes) || (oneAsks && otherWelcomes)
                       || (otherAsks && oneWelcomes);
            },
            kWindowWaitMs);
        const QString shown = QStringLiteral("the first start shows: %1; the second: %2")
                                  .arg(one.shown(), other.shown());
        QVERIFY2(oneAsks != otherAsks, qPrintable(shown));
        Start &asking = oneAsks ? one : other;
        Start &running = oneAsks ? other : one;
        QVERIFY2(running.welcomes() && !running.asks(), qPrintable(shown));
        QCOMPARE(xwindows::shownTitles(asking.pid()), QStringList{QStringLiteral("Halvora ILO")});
        QCOMPARE(running.process().state(), QProcess::Running);
    }

    // Homes too long for a socket beside the program's data (its address holds 108 bytes): the
    // second start still asks, with the runtime folder the session gives, one inside the long
    // home, or none at all.
    void aLongHomeStillAsks_data()
    {
        QTest::addColumn<int>("homeLength");
        QTest::addColumn<QString>("runtime");
        QTest::newRow("home of 70") << 70 << "session";
        QTest::newRow("home of 200") << 200 << "session";
        QTest::newRow("home of 200, its runtime folder in it") << 200 << "home";
        QTest::newRow("home of 200, no runtime folder set") << 200 << "none";
    }
    void aLongHomeStillAsks()
    {
        QFETCH(int, homeLength);
        QFETCH(QString, runtime);
        QTemporaryDir top(QStringLiteral("/tmp/h-XXXXXX"));
        QVERIFY(top.isValid());
        const QString home = folderOfLength(top.path(), homeLength);
        QCOMPARE(home.size(), homeLength);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        if (runtime == QLatin1String("home")) {
            const QString inHome = home + QStringLiteral("/.run");
            QDir().mkpath(inHome);
            QFile::setPermissions(inHome, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), inHome);
        } else if (runtime == QLatin1String("none")) {
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        }
        Start first(environment);
        QVERIFY2(!xwindows::waitForWindowNamed(first.pid(), kWelcome, kWindowWaitMs).isEmpty(),
                 qPrintable(first.output()));
        Start second(environment);
        // What was shown by then is judged below.
        (void)QTest::qWaitFor([&] { return second.asks() || second.welcomes(); }, kWindowWaitMs);
        QVERIFY2(second.asks(), qPrintable(QStringLiteral("the second start shows: ")
                                           + second.shown() + QStringLiteral("\n")
                                           + second.output()));
        QVERIFY(!second.welcomes());
    }

    // "Start Another Copy": its windows say so in their titles, the running copy's do not. Then
    // the other copy quits (through its window, as a user closes it), or the running copy is
    // killed: either way the next start asks, and "Show the Running Copy" brings the copy that
    // runs then to the front.
    void anotherCopy_data()
    {
        QTest::addColumn<bool>("runningCopyKilled");
        QTest::newRow("the other copy quits") << false;
        QTest::newRow("the running copy is killed") << true;
    }
    void anotherCopy()
    {
        QFETCH(bool, runningCopyKilled);
        if (!xwindows::hasWindowManager())
            QSKIP("keyboard focus needs a window manager (see e2e_test_gui_runningcopy_openbox)");
        Start first;
        const QString firstWelcome = xwindows::waitForWindowNamed(first.pid(), kWelcome,
                                                                  kWindowWaitMs);
        QVERIFY2(!firstWelcome.isEmpty(), qPrintable(first.output()));
        auto second = std::make_unique<Start>();
        const QString question = xwindows::waitForWindowNamed(second->pid(), kQuestion,
                                                              kWindowWaitMs);
        QVERIFY2(!question.isEmpty(), qPrintable(second->shown()));
        QVERIFY(xwindows::typeInto(question, {QStringLiteral("Tab"), QStringLiteral("space")}));
        const QString secondWelcome = xwindows::waitForWindowNamed(second->pid(), kAnotherWelcome,
                                                                   kWindowWaitMs);
        QVERIFY2(!secondWelcome.isEmpty(), qPrintable(second->shown()));
        QCOMPARE(xwindows::shownTitles(first.pid()),
                 QStringList{QStringLiteral("Welcome to Halvora ILO")});

        QString runningWindow = firstWelcome;
        if (runningCopyKilled) {
            first.process().kill();
            QVERIFY(first.process().waitForFinished());
            // The other copy becomes the running copy: its notice goes.
            QVERIFY2(QTest::qWaitFor(
                         [&] { return xwindows::windowName(secondWelcome) == QStringLiteral(
                                          "Welcome to Halvora ILO"); },
                         20000),
                     qPrintable(xwindows::windowName(secondWelcome)));
            runningWindow = secondWelcome;
        } else {
            QCOMPARE(QProcess::execute(QStringLiteral("wmctrl"),
                                       {QStringLiteral("-ic"), secondWelcome}),
                     0);
            QVERIFY2(second->process().waitForFinished(kWindowWaitMs), qPrintable(second->shown()));
            QCOMPARE(second->process().exitCode(), 0);
            second.reset();
        }

        Start third;
        const QString asked = xwindows::waitForWindowNamed(third.pid(), kQuestion, kWindowWaitMs);
        QVERIFY2(!asked.isEmpty(), qPrintable(QStringLiteral("the next start shows: ")
                                              + third.shown()));
        QVERIFY(!third.welcomes());
        QVERIFY(xwindows::typeInto(asked, {QStringLiteral("Return")}));
        QVERIFY2(third.process().waitForFinished(kWindowWaitMs), qPrintable(third.shown()));
        QCOMPARE(third.process().exitCode(), 0);
        QVERIFY2(QTest::qWaitFor([&] { return xwindows::activeWindow() == runningWindow; }, 20000),
                 qPrintable(xwindows::windowName(xwindows::activeWindow())));
    }

    // The running copy does not run for ten seconds (stopped, as a busy or hung copy is): a
    // start asks at once all the same, and "Show the Running Copy" ends it without waiting for
    // an answer; the stopped copy comes to the front once it runs again, over a window that was
    // in front of it.
    void aBusyRunningCopy()
    {
        if (!xwindows::hasWindowManager())
            QSKIP("keyboard focus needs a window manager (see e2e_test_gui_runningcopy_openbox)");
        constexpr int kStoppedMs = 10000;
        Start first;
        const QString welcome = xwindows::waitForWindowNamed(first.pid(), kWelcome, kWindowWaitMs);
        QVERIFY2(!welcome.isEmpty(), qPrintable(first.output()));
        QWidget cover;
        cover.setWindowTitle(QStringLiteral("In front"));
        cover.resize(800, 600);
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        const QString coverId = QString::number(cover.winId());
        QVERIFY(xwindows::xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                   coverId}));

        QVERIFY(::kill(pid_t(first.pid()), SIGSTOP) == 0);
        QElapsedTimer stopped;
        stopped.start();
        Start second;
        const QString question = xwindows::waitForWindowNamed(second.pid(), kQuestion, kStoppedMs);
        QVERIFY2(!question.isEmpty(), qPrintable(QStringLiteral("no question while the running "
                                                                "copy was stopped; shown: ")
                                                 + second.shown()));
        QVERIFY(xwindows::typeInto(question, {QStringLiteral("Return")}));
        const bool ended = second.process().waitForFinished(
            int(std::max<qint64>(1, kStoppedMs - stopped.elapsed())));
        QVERIFY2(ended && stopped.elapsed() < kStoppedMs,
                 qPrintable(QStringLiteral("the start did not end while the running copy was "
                                           "stopped (%1 ms)")
                                .arg(stopped.elapsed())));
        QCOMPARE(second.process().exitCode(), 0);
        // The rest of the ten seconds, then the running copy runs again.
        QTest::qWait(int(std::max<qint64>(0, kStoppedMs - stopped.elapsed())));
        QVERIFY(xwindows::xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                   coverId}));
        QCOMPARE(xwindows::activeWindow(), coverId);
        // In front: active, or, where the window manager keeps the focus with the window the
        // user chose last, raised over it.
        const auto inFront = [&] {
            if (xwindows::activeWindow() == welcome)
                return true;
            const QList<WId> order = xstacking::stackingOrder();
            const qsizetype over = order.indexOf(WId(welcome.toULongLong()));
            const qsizetype under = order.indexOf(cover.winId());
            return over >= 0 && under >= 0 && over > under;
        };
        QVERIFY(!inFront());
        QVERIFY(::kill(pid_t(first.pid()), SIGCONT) == 0);
        QVERIFY2(QTest::qWaitFor(inFront, 20000),
                 qPrintable(xwindows::windowName(xwindows::activeWindow())));
    }
};

QTEST_MAIN(TestGuiRunningCopy)
#include "test_gui_runningcopy.moc"
