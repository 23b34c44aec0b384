// Which start is the user's running copy, decided by the kernel's lock on the user's lock file,
// with the starts as they meet in one process (each start opens the lock file anew, so the
// kernel treats it as another copy): a start alone, a start beside a running copy for each
// answer, beside a running copy that holds the lock but does not listen, and one whose running
// copy ends while the question is up; a copy beside the running one that quits, or whose running
// copy ends; and the places for homes and runtime folders of every length.

#include "shell/startup/runningcopy.h"

#include "platform/scripteddialogseam.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QTest>

#include <sys/un.h>

#include <memory>

namespace {

using Role = Startup::RunningCopy::Role;

// A seam that can do something while the question is up (the running copy ends meanwhile).
class AskingSeam : public ilo::ScriptedDialogSeam
{
public:
    int choiceMessage(const ChoiceMessage &request) override
    {
        if (whileChoosing)
            whileChoosing();
        return ScriptedDialogSeam::choiceMessage(request);
    }
    int questions() const
    {
        int count = 0;
        for (const Record &record : records)
            count += record.kind == Record::Kind::ChoiceMessage ? 1 : 0;
        return count;
    }
    std::function<void()> whileChoosing;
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

class TestRunningCopy : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        auto seam = std::make_unique<AskingSeam>();
        m_seam = seam.get();
        m_scope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
        QVERIFY(m_dir.isValid());
        m_places = Startup::RunningCopyPlaces::forLockFile(m_dir.filePath("data/running-copy.lock"),
                                                           m_dir.filePath("run"));
        QDir().mkpath(m_dir.filePath("run"));
    }
    void cleanup()
    {
        m_scope.reset();
        QGuiApplication::setApplicationDisplayName(QString());
    }

    // The kernel's lock: one holder at a time, whoever asks; free again when the holder goes.
    void theLockHasOneHolder()
    {
        const QString path = m_dir.filePath("one/lock");
        auto first = std::make_unique<Startup::CopyLock>(path);
        Startup::CopyLock second(path);
        QVERIFY(first->tryTake());
        QVERIFY(first->tryTake()); // asked again by its holder: still held
        QVERIFY(!second.tryTake());
        QVERIFY(!second.held());
        first.reset();
        QVERIFY(second.tryTake());
    }

    void aStartAloneIsTheRunningCopy()
    {
        Startup::RunningCopy copy(m_places);
        QCOMPARE(copy.role(), Role::First);
        QVERIFY(copy.isFirst());
        QVERIFY(copy.isListening());
        QCOMPARE(m_seam->questions(), 0);
    }

    // A later start asks; "Show the Running Copy" hands the word over and ends, "Start Another
    // Copy" goes on beside it with the notice on its windows, and without the lock.
    void aLaterStartAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("role");
        QTest::newRow("Show the Running Copy") << 0 << int(Role::Leave);
        QTest::newRow("Start Another Copy") << 1 << int(Role::Another);
        QTest::newRow("the box closed") << -1 << int(Role::Leave);
    }
    void aLaterStartAsks()
    {
        QFETCH(int, answer);
        QFETCH(int, role);
        int broughtToFront = 0;
        Startup::RunningCopy first(m_places);
        first.setBringToFront([&broughtToFront] { ++broughtToFront; });
        if (answer >= 0)
            m_seam->choiceAnswers.enqueue(answer);
        Startup::RunningCopy later(m_places);
        QCOMPARE(m_seam->questions(), 1);
        QCOMPARE(int(later.role()), role);
        QVERIFY(!later.isFirst());
        QVERIFY(!later.isListening());
        QVERIFY(first.isFirst());
        if (later.role() == Role::Leave) {
            QTRY_COMPARE(broughtToFront, 1);
            QVERIFY(m_seam->messages().isEmpty());
            QVERIFY(QGuiApplication::applicationDisplayName()
                    != Startup::RunningCopy::anotherCopyDisplayName());
        } else {
            QCoreApplication::processEvents();
            QCOMPARE(broughtToFront, 0);
            QCOMPARE(QGuiApplication::applicationDisplayName(),
                     Startup::RunningCopy::anotherCopyDisplayName());
        }
    }

    // The copy the user asked for quits: the running copy keeps its lock and its socket, and the
    // next start asks again.
    void anotherCopyThatQuitsLeavesTheRunningCopyAsItWas()
    {
        int broughtToFront = 0;
        Startup::RunningCopy first(m_places);
        first.setBringToFront([&broughtToFront] { ++broughtToFront; });
        m_seam->choiceAnswers.enqueue(1);
        auto another = std::make_unique<Startup::RunningCopy>(m_places);
        QCOMPARE(another->role(), Role::Another);
        another.reset();
        QVERIFY(first.isFirst());
        QVERIFY(first.isListening());
        QVERIFY(QFileInfo::exists(m_places.socketName));
        m_seam->choiceAnswers.enqueue(0);
        Startup::RunningCopy next(m_places);
        QCOMPARE(m_seam->questions(), 2);
        QCOMPARE(next.role(), Role::Leave);
        QTRY_COMPARE(broughtToFront, 1);
    }

    // The running copy ends while another copy runs: the other copy becomes the running copy
    // (its notice goes), so the next start still asks, and is answered by it.
    void anotherCopyTakesOverWhenTheRunningCopyEnds()
    {
        auto first = std::make_unique<Startup::RunningCopy>(m_places);
        m_seam->choiceAnswers.enqueue(1);
        Startup::RunningCopy another(m_places);
        QCOMPARE(another.role(), Role::Another);
        int broughtToFront = 0;
        another.setBringToFront([&broughtToFront] { ++broughtToFront; });
        first.reset();
        QTRY_VERIFY_WITH_TIMEOUT(another.isFirst(), 4 * Startup::RunningCopy::kLookAgainMs);
        QVERIFY(another.isListening());
        QVERIFY(QGuiApplication::applicationDisplayName()
                    != Startup::RunningCopy::anotherCopyDisplayName());
        m_seam->choiceAnswers.enqueue(0);
        Startup::RunningCopy next(m_places);
        QCOMPARE(m_seam->questions(), 2);
        QCOMPARE(next.role(), Role::Leave);
        QTRY_COMPARE(broughtToFront, 1);
    }

    // The running copy ends while the user reads the question: "Show" finds nobody to show and
    // this start becomes the running copy.
    void theRunningCopyEndsWhileTheQuestionIsUp()
    {
        auto first = std::make_unique<Startup::RunningCopy>(m_places);
        m_seam->whileChoosing = [&first] { first.reset(); };
        m_seam->choiceAnswers.enqueue(0);
        Startup::RunningCopy later(m_places);
        QCOMPARE(later.role(), Role::First);
        QVERIFY(later.isFirst());
        QVERIFY(later.isListening());
    }

    // A running copy that holds the lock but takes no word (it has not listened yet, or cannot):
    // the start does not wait without end and says so.
    void aRunningCopyThatDoesNotAnswerIsTold()
    {
        Startup::CopyLock held(m_places.lockFile);
        QVERIFY(held.tryTake());
        m_seam->choiceAnswers.enqueue(0);
        Startup::RunningCopy later(m_places);
        QCOMPARE(later.role(), Role::Leave);
        QCOMPARE(m_seam->messages().size(), 1);
        QCOMPARE(m_seam->messages().first().text,
                 QStringLiteral("Halvora ILO is running, but it did not answer."));
    }

    // Homes and runtime folders of any length: the socket's name always fits a local socket's
    // address, and a later start reaches the running copy through it.
    void everyHomeLength_data()
    {
        QTest::addColumn<int>("homeLength");
        QTest::addColumn<int>("runtimeLength");
        QTest::newRow("short home, short runtime folder") << 30 << 30;
        QTest::newRow("home of 70") << 70 << 30;
        QTest::newRow("home of 200") << 200 << 30;
        QTest::newRow("home of 200, runtime folder in it") << 200 << 220;
        QTest::newRow("runtime folder of 90") << 30 << 90;
        QTest::newRow("runtime folder of 110") << 30 << 110;
    }
    void everyHomeLength()
    {
        QFETCH(int, homeLength);
        QFETCH(int, runtimeLength);
        const QString home = folderOfLength(m_dir.filePath("h"), homeLength);
        const QString runtime = folderOfLength(m_dir.filePath("r"), runtimeLength);
        const Startup::RunningCopyPlaces places = Startup::RunningCopyPlaces::forLockFile(
            home + QStringLiteral("/.local/share/Halvora/ILO/running-copy.lock"), runtime);
        QVERIFY(QFile::encodeName(places.socketName).size() < int(sizeof(sockaddr_un::sun_path)));
        QCOMPARE(places.abstract, QFile::encodeName(runtime).size() + 29 >= 108);
        int broughtToFront = 0;
        Startup::RunningCopy first(places);
        QVERIFY2(first.isListening(), qPrintable(places.socketName));
        first.setBringToFront([&broughtToFront] { ++broughtToFront; });
        m_seam->choiceAnswers.enqueue(0);
        Startup::RunningCopy later(places);
        QCOMPARE(later.role(), Role::Leave);
        QTRY_COMPARE(broughtToFront, 1);
    }

    // Copies of other homes (other users, a test's own home) never meet.
    void otherHomesNeverMeet()
    {
        const auto other = Startup::RunningCopyPlaces::forLockFile(
            m_dir.filePath("other/running-copy.lock"), m_dir.filePath("run"));
        QVERIFY(other.socketName != m_places.socketName);
        Startup::RunningCopy first(m_places);
        Startup::RunningCopy elsewhere(other);
        QCOMPARE(elsewhere.role(), Role::First);
        QCOMPARE(m_seam->questions(), 0);
    }

private:
    QTemporaryDir m_dir;
    Startup::RunningCopyPlaces m_places;
    AskingSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_scope;
};

QTEST_MAIN(TestRunningCopy)
#include "test_runningcopy.moc"
