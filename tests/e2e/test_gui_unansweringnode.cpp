// A node that does not answer, as a user meets it: a patch with a healthy node (a host of its own,
// a network namespace joined by a veth pair, answering the polls as nodes do) and a four-port node
// whose address has no host behind it. The program is started, the patch made, a colour played:
// the healthy node gets its frames from the first second on, every datagram for it goes out, and
// the live window's status bar names the node that does not answer and its universes. A recording
// made meanwhile says in the Record window which universes it holds that were not sent, while it
// runs and after it; its file holds them all. The program is started again with the saved project
// (the node that does not answer was never seen): the same from the first second; once the polls'
// liveness window is over, that node counts as not answering the polls. Then a stranger claims 150
// more nodes on the subnet, whose addresses the program polls: the healthy node keeps its frames.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "../engine/rendertestkit.h"
#include "../patcheditor/editordocs.h"
#include "artdmxframe.h"
#include "artdmxlistener.h"
#include "artnet/artnetrecordwindow.h"
#include "artpollreplydatagram.h"
#include "core/core.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "journalrecorder.h"
#include "packetlog/packetjournal.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "shell/artnetcomponents.h"
#include "shell/startup/programwindows.h"
#include "shell/unansweringnodesnotice.h"

#include "../common/namedchild.h"
#include "nodenamespace.h"
#include "welcomeproject.h"
#include "ownhome.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUdpSocket>

using testutil::namedChild;

namespace {

int g_nodeSocket = -1;

constexpr const char *kNode = "10.88.0.2";
// On the node's subnet, with nothing behind it: nobody answers its address resolution.
constexpr const char *kNoHost = "10.88.0.3";
const QString kUnreached = QStringLiteral("10.88.0.3 (0 / 0 / 2, 0 / 0 / 3, 0 / 0 / 4, 0 / 0 / 5)");

// The healthy node: hears the frames and answers the polls, as a node does.
class Node
{
public:
    explicit Node(int descriptor)
    {
        bound = descriptor >= 0 && socket.setSocketDescriptor(descriptor, QUdpSocket::BoundState);
    }

    // Frames of universes 0 and 1 heard in each of `count` seconds after the first of them.
    QList<QList<int>> framesPerSecond(int count)
    {
        QList<QList<int>> seconds(count, QList<int>{0, 0});
        QElapsedTimer wait;
        wait.start();
        QElapsedTimer clock;
        while (wait.elapsed() < testutil::kWireWaitMs
               && (!clock.isValid() || clock.elapsed() < count * 1000)) {
            QTest::qWait(10);
            while (socket.hasPendingDatagrams()) {
                const QNetworkDatagram datagram = socket.receiveDatagram();
                answerPoll(datagram);
                const auto dmx = testutil::parseArtDmx(datagram.data());
                if (!dmx || dmx->universe > 1)
                    continue;
                if (!clock.isValid())
                    clock.start();
                const int second = int(clock.elapsed() / 1000);
                if (second < count)
                    ++seconds[second][dmx->universe];
            }
        }
        return seconds;
    }

    // Reads for ms, answering the polls.
    void listen(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            QTest::qWait(10);
            while (socket.hasPendingDatagrams())
                answerPoll(socket.receiveDatagram());
        }
    }

    void answerPoll(const QNetworkDatagram &datagram)
    {
        const QByteArray bytes = datagram.data();
        if (bytes.size() < 14 || !bytes.startsWith(QByteArray("Art-Net\0", 8))
            || quint8(bytes[8]) != 0x00 || quint8(bytes[9]) != 0x20)
            return;
        testutil::ReplyFields fields;
        fields.reportedIp = QString::fromLatin1(kNode);
        socket.writeDatagram(testutil::replyDatagram(fields), datagram.senderAddress(),
                             quint16(datagram.senderPort()));
        ++pollsAnswered;
    }

    QUdpSocket socket;
    bool bound = false;
    int pollsAnswered = 0;
};

} // namespace

class TestUnansweringNode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_node = std::make_unique<Node>(g_nodeSocket);
        if (!m_node->bound)
            QSKIP("needs network namespaces of its own");
        QVERIFY(m_shows.isValid());
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
    }

    void aNodeThatDoesNotAnswerIsToldAndTheOthersKeepTheirRate()
    {
        // The first start: a new project, Art-Net output on, the patch, a live colour.
        auto program = std::make_unique<ProgramWindows>(QStringList{QStringLiteral("halvora-ilo")});
        welcomeproject::create(*program, *m_seam, QStringLiteral("Away"), m_shows.path());
        if (QTest::currentTestFailed())
            return;
        MainWindow *window = &program->mainWindow();
        window->renderThread()->setHooks(rendertestkit::gradientHooks());
        auto *enable =
            namedChild<QCheckBox>(*window->artNet()->adaptorWindow(), "cBox_ArtnetEnable");
        if (!enable->isChecked())
            enable->click();
        QVERIFY(enable->isChecked());
        makePatch(*window);
        if (QTest::currentTestFailed())
            return;
        {
            JournalRecorder journal(window->core().packetJournal);
            showLiveColour(*window);
            checkFullRate(journal, QStringLiteral("first start"));
            if (QTest::currentTestFailed())
                return;
        }
        checkNotice(*window, QStringLiteral("its address does not answer"));
        recordAWhile(*window);
        if (QTest::currentTestFailed())
            return;
        window->form()->actionSave->trigger();
        const QString project = QDir(m_shows.path()).filePath(QStringLiteral("Away/Away.hproj"));
        QVERIFY(QFile::exists(project));

        // The program started again with the project: its node that does not answer was never
        // seen in this run.
        program.reset();
        m_node->listen(100);
        program =
            std::make_unique<ProgramWindows>(QStringList{QStringLiteral("halvora-ilo"), project});
        window = &program->mainWindow();
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 20000);
        QCOMPARE(window->projectName(), QStringLiteral("Away"));
        window->renderThread()->setHooks(rendertestkit::gradientHooks());
        QVERIFY(namedChild<QCheckBox>(*window->artNet()->adaptorWindow(), "cBox_ArtnetEnable")
                    ->isChecked());
        {
            JournalRecorder journal(window->core().packetJournal);
            showLiveColour(*window);
            checkFullRate(journal, QStringLiteral("started again"));
            if (QTest::currentTestFailed())
                return;
        }
        checkNotice(*window, QStringLiteral("its address does not answer"));

        // The polls' liveness window is over (30 s since they began, as if waited for): the
        // node never answered and now counts as offline; the healthy node answered and goes on.
        Core &core = window->core();
        QTRY_VERIFY_WITH_TIMEOUT((m_node->listen(100), m_node->pollsAnswered > 0
                                  && core.isDeviceOnline(QString::fromLatin1(kNode))),
                                 10000);
        core.startLivenessWindow(QDateTime::currentMSecsSinceEpoch() - Core::kDeviceOfflineAfterMs);
        QVERIFY(!core.isDeviceOnline(QString::fromLatin1(kNoHost)));
        {
            JournalRecorder journal(window->core().packetJournal);
            checkNotice(*window, QStringLiteral("no answer to the polls for 30 s"));
            checkFullRate(journal, QStringLiteral("after the liveness window"));
            if (QTest::currentTestFailed())
                return;
        }

        // A stranger on the node's host claims 150 more nodes on the subnet.
        {
            JournalRecorder journal(window->core().packetJournal);
            for (int i = 0; i < 150; ++i) {
                testutil::ReplyFields fields;
                fields.reportedIp = QStringLiteral("10.88.0.%1").arg(100 + i);
                fields.shortName = "Stranger";
                m_node->socket.writeDatagram(testutil::replyDatagram(fields),
                                             QHostAddress(QStringLiteral("10.88.0.1")), 6454);
            }
            checkFullRate(journal, QStringLiteral("with a stranger's 150 nodes"));
            // The program polls every node it lists; those addresses answer nothing, and are
            // polled at the gate's rate for tries, not once a second each.
            int tried = 0;
            const quint32 first = QHostAddress(QStringLiteral("10.88.0.100")).toIPv4Address();
            for (const PacketLog::PacketRecord &record : journal.records()) {
                if (record.artnetOpcode == PacketLog::kOpArtPoll && record.dstIp >= first
                    && record.dstIp < first + 150 && record.outcome != PacketLog::Outcome::NotSent)
                    ++tried;
            }
            QVERIFY2(tried <= 5 * ilo::DestinationGate::kTriesPerSecond,
                     qPrintable(QString::number(tried)));
        }
        program.reset();
    }

private:
    // One group: two Corvanes to the healthy node (universes 0 and 1), four to the address with
    // no host (universes 2 to 5), 20 LEDs each; handed to live control.
    void makePatch(MainWindow &window)
    {
        ilo::PatchDocument document = editortest::stageDocument(6, 20);
        document.projectParams->device = ilo::DeviceArtNet;
        for (int i = 0; i < 6; ++i)
            document.groups[0].corvanes[size_t(i)]->targetIP =
                i < 2 ? QList<int>{10, 88, 0, 2} : QList<int>{10, 88, 0, 3};
        window.form()->actionPatch_Editor->trigger();
        PatchWindow *editor = window.patchWindow();
        QTRY_VERIFY(editor->isVisible());
        QVERIFY(editor->loadPatchDocument(editortest::json(document)));
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_CreateFixture"), Qt::LeftButton);
        QTRY_VERIFY(!editor->isVisible());
    }

    void showLiveColour(MainWindow &window)
    {
        QTabWidget *tabs = window.form()->tabWidget;
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(window.applyPresetSelection(ilo::rootPresetId(QStringLiteral("Simple Color")),
                                            true));
        QTRY_VERIFY(window.renderThread()->isRunning());
    }

    // Three seconds from the first frame the healthy node hears: frames in each of them for
    // both of its universes, and every datagram the program meant for it went out whole.
    void checkFullRate(const JournalRecorder &journal, const QString &when)
    {
        const QList<QList<int>> seconds = m_node->framesPerSecond(3);
        QStringList story;
        for (const QList<int> &second : seconds)
            story << QStringLiteral("%1/%2").arg(second.at(0)).arg(second.at(1));
        const QString heard =
            when + QStringLiteral(": frames a second ") + story.join(QLatin1Char(' '));
        for (const QList<int> &second : seconds)
            QVERIFY2(second.at(0) >= 5 && second.at(1) >= 5, qPrintable(heard));
        int sent = 0;
        for (const PacketLog::PacketRecord &record : journal.records()) {
            if (record.direction != PacketLog::Direction::Out
                || record.dstIp != QHostAddress(QString::fromLatin1(kNode)).toIPv4Address())
                continue;
            QVERIFY2(record.outcome == PacketLog::Outcome::Ok,
                     qPrintable(heard
                                + QStringLiteral(", a datagram to the node: outcome %1, reason %2, "
                                                 "error %3")
                                      .arg(int(record.outcome))
                                      .arg(int(record.skipReason))
                                      .arg(record.errorCode)));
            ++sent;
        }
        QVERIFY2(sent > 0, qPrintable(heard));
    }

    // The live window's status bar names the node and its universes; the tool tip says why.
    void checkNotice(MainWindow &window, const QString &why)
    {
        UnansweringNodesNotice *notice = window.unansweringNodesNotice();
        QVERIFY(notice);
        QCOMPARE(notice->parentWidget(), static_cast<QWidget *>(window.statusBar()));
        QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible() && notice->toolTip().contains(why), 10000);
        QCOMPARE(notice->text(), QStringLiteral("Not sent, no answer from %1.").arg(kUnreached));
        QVERIFY2(!notice->toolTip().contains(QString::fromLatin1(kNode)),
                 qPrintable(notice->toolTip()));
        QVERIFY(window.statusBar()->isVisible());
    }

    // Record > a name, the folder, Start Record; a second later Stop. The window names the
    // universes not sent while it runs and after; the file holds every universe of each frame.
    void recordAWhile(MainWindow &window)
    {
        QTest::mouseClick(window.recordButton(), Qt::LeftButton);
        ArtNetRecordWindow *record = window.artNet()->recordWindow();
        QVERIFY(QTest::qWaitForWindowExposed(record));
        auto *name = namedChild<QLineEdit>(*record, "lEdit_FileName");
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Take"));
        m_seam->fileAnswers.enqueue({m_shows.path()});
        QTest::mouseClick(namedChild<QToolButton>(*record, "tBtn_Location"), Qt::LeftButton);
        auto *button = namedChild<QPushButton>(*record, "btn_Record");
        auto *notice = namedChild<QLabel>(*record, "lbl_Notice");
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(button->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 10000);
        QCOMPARE(notice->text(),
                 QStringLiteral("Recorded but not sent, the node does not answer: %1.")
                     .arg(kUnreached));
        Core &core = window.core();
        QTRY_VERIFY_WITH_TIMEOUT(core.recordedFrames.load() >= 20, 60000);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!button->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(!record->isFinishingFiles(), 60000);
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(),
                 QStringLiteral("The last recording holds universes that were not sent, their node "
                                "did not answer: %1.")
                     .arg(kUnreached));
        // The file holds every universe of every frame, sent or not.
        QFile file(QDir(m_shows.path()).filePath(QStringLiteral("Take.hpx")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(testutil::wholeArtDmxRecords(file.readAll()), core.recordedFrames.load() * 6);
        record->close();
    }

    QTemporaryDir m_shows;
    std::unique_ptr<Node> m_node;
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
};

int main(int argc, char *argv[])
{
    // The test's own namespace, then the node's, before any thread exists.
    if (privatenetwork::enter())
        g_nodeSocket = nodenamespace::start();
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramWindows::prepareApplication();
    TestUnansweringNode test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_unansweringnode.moc"
