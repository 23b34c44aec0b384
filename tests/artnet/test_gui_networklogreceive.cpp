// What the Network Log shows of the datagrams the program receives on its Art-Net socket, read
// by the program's own reader (ArtNetController) from real UDP sockets: a received reply reads
// as received, and a flood of thousands of replies a second that comes while the program is
// busy, so the system drops what its receive buffer cannot hold, is counted in the window and
// in the saved files: the rows and the lost ones add up to what was sent.

#include "artnet/artnetcontroller.h"
#include "core/core.h"
#include "discoverykit.h"
#include "packetlog/packetjournal.h"
#include "packetlog/packetlogmodel.h"
#include "packetlog/window/packetlogwindow.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "../common/foreignreaders.h"
#include "../packetlog/analyser.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace discoverykit;

namespace {

// Sends `count` copies of `datagram` from `from` (any port) to 10.99.0.1:6454 at `perSecond`,
// in slices of a millisecond; how many the system took.
int flood(const char *from, const QByteArray &datagram, int count, int perSecond)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    ::inet_pton(AF_INET, from, &local.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(6454);
    ::inet_pton(AF_INET, "10.99.0.1", &to.sin_addr);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0) {
        if (fd >= 0)
            ::close(fd);
        return 0;
    }
    int sent = 0;
    const auto begin = std::chrono::steady_clock::now();
    while (sent < count) {
        const auto due = begin + std::chrono::microseconds(qint64(sent) * 1000000 / perSecond);
        std::this_thread::sleep_until(due);
        if (::sendto(fd, datagram.constData(), size_t(datagram.size()), 0,
                     reinterpret_cast<sockaddr *>(&to), sizeof to)
            == datagram.size())
            ++sent;
    }
    ::close(fd);
    return sent;
}

} // namespace

class TestGuiNetworkLogReceive : public QObject
{
    Q_OBJECT

    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<Core> m_core;
    std::unique_ptr<PacketLog::PacketJournal> m_journal;
    std::unique_ptr<ArtNetController> m_controller;
    std::unique_ptr<PacketLog::PacketLogWindow> m_window;
    FakeScanTarget m_scanTarget;
    QTemporaryDir m_dir;

    QPushButton *button(const char *name) const
    {
        return m_window->findChild<QPushButton *>(QLatin1String(name));
    }
    // The rows of received replies the table holds.
    qint64 receivedRows() const
    {
        qint64 rows = 0;
        for (const PacketLog::PacketRecord &r : m_window->model()->allRecords())
            rows += r.direction == PacketLog::Direction::In && r.artnetOpcode == 0x2100;
        return rows;
    }
    // The table's first row of the given direction, selected as a user clicks it.
    bool selectFirst(PacketLog::Direction direction,
                     PacketLog::Outcome outcome = PacketLog::Outcome::Ok)
    {
        for (int row = 0; row < m_window->model()->rowCount(); ++row) {
            const PacketLog::PacketRecord *r = m_window->model()->recordAt(row);
            if (r && r->direction == direction && r->outcome == outcome) {
                m_window->findChild<QTableView *>(QStringLiteral("tblPackets"))->selectRow(row);
                return true;
            }
        }
        return false;
    }
    QString field(const QString &label) const
    {
        const auto found = m_window->findChild<QTreeWidget *>(QStringLiteral("treeDetail"))
                               ->findItems(label, Qt::MatchExactly | Qt::MatchRecursive, 0);
        return found.isEmpty() ? QStringLiteral("(none)") : found.first()->text(1);
    }

private slots:
    void init()
    {
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
        m_core = std::make_unique<Core>();
        m_journal = std::make_unique<PacketLog::PacketJournal>();
        m_core->packetJournal = m_journal.get();
        m_controller = std::make_unique<ArtNetController>(*m_core);
        m_controller->setDeviceScanTarget(&m_scanTarget);
        m_controller->initialArtNetProtocol();
        m_controller->artPollTimer()->stop();
        QVERIFY(m_core->artnetSocket);
        m_window = std::make_unique<PacketLog::PacketLogWindow>(m_journal.get());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTest::mouseClick(button("btnStart"), Qt::LeftButton);
        QVERIFY(m_journal->isCapturing());
    }
    void cleanup()
    {
        QTest::mouseClick(button("btnStop"), Qt::LeftButton);
        m_journal->markSaved();
        m_window.reset();
        m_controller.reset();
        m_core.reset();
        m_journal.reset();
        m_seamScope.reset();
    }

    // A reply that came in is received by this computer, not sent to it; a poll that went out
    // was sent.
    void aReceivedReplyReadsAsReceived()
    {
        FakeNode node(QStringLiteral("10.99.0.5"));
        QVERIFY(node.isBound());
        node.reply(ReplyFields{});
        QTRY_COMPARE(receivedRows(), qint64(1));
        QVERIFY(selectFirst(PacketLog::Direction::In));
        QCOMPARE(field(QStringLiteral("Direction")), QStringLiteral("Incoming"));
        QCOMPARE(field(QStringLiteral("Source")), QStringLiteral("10.99.0.5"));
        QCOMPARE(field(QStringLiteral("Result")), QStringLiteral("Received"));
        QCOMPARE(field(QStringLiteral("Outcome")), QStringLiteral("Received"));

        // The poll to this subnet's broadcast (the one to 255.255.255.255 has no route here).
        m_controller->sendArtNetPoll();
        QTRY_VERIFY(selectFirst(PacketLog::Direction::Out, PacketLog::Outcome::Ok));
        QCOMPARE(field(QStringLiteral("Direction")), QStringLiteral("Outgoing"));
        QCOMPARE(field(QStringLiteral("Outcome")), QStringLiteral("Sent"));
    }

    // Thousands of replies a second while the program's thread is held up by other work (here
    // 1 s from the first 0.1 s of the flood, then 1 s in every 1.3 s): what the socket's buffer
    // could not hold is counted as lost.
    void aFloodSaysHowManyWereLost_data()
    {
        QTest::addColumn<int>("perSecond");
        QTest::addColumn<int>("count");
        QTest::newRow("2000 a second") << 2000 << 6000;
        QTest::newRow("8000 a second") << 8000 << 12000;
    }
    void aFloodSaysHowManyWereLost()
    {
        QFETCH(int, perSecond);
        QFETCH(int, count);
        // One reply first: the socket has been read from before the flood comes.
        FakeNode node(QStringLiteral("10.99.0.5"));
        node.reply(ReplyFields{});
        QTRY_COMPARE(receivedRows(), qint64(1));

        QTimer busy;
        busy.setInterval(1300);
        connect(&busy, &QTimer::timeout, this, [] { QThread::msleep(1000); });
        QTimer::singleShot(100, &busy, [&busy] {
            QThread::msleep(1000);
            busy.start();
        });
        std::atomic<int> sent{-1};
        std::thread sender([&] {
            sent = flood("10.99.0.6", testutil::replyDatagram(ReplyFields{}), count, perSecond);
        });
        QTRY_VERIFY_WITH_TIMEOUT(sent.load() >= 0, 60000);
        sender.join();
        busy.stop();
        QCOMPARE(sent.load(), count);

        // Every datagram is a row or counted as lost, once the program has read what is left.
        const auto accounted = [&] {
            return receivedRows() - 1 + m_window->losses().unread;
        };
        QTRY_VERIFY_WITH_TIMEOUT(accounted() >= count, 15000);
        QTest::qWait(300);
        const PacketLog::Losses lost = m_window->losses();
        QVERIFY2(accounted() == count,
                 qPrintable(QStringLiteral("%1 rows and %2 lost of %3 sent")
                                .arg(receivedRows() - 1)
                                .arg(lost.unread)
                                .arg(count)));
        QVERIFY2(lost.unread > 0, "the flood did not outrun the receive buffer");
        QCOMPARE(lost.bufferFull, qint64(0));
        QVERIFY2(m_window->statusText().contains(
                     QStringLiteral("%1 received packets lost before they were read (receive "
                                    "buffer full)")
                         .arg(lost.unread)),
                 qPrintable(m_window->statusText()));

        // The saved capture says so too, where its format has room for it; Stop and Start
        // again keep the count of the run that ended.
        QTest::mouseClick(button("btnStop"), Qt::LeftButton);
        QTest::mouseClick(button("btnStart"), Qt::LeftButton);
        QCOMPARE(m_window->losses().unread, lost.unread);
        const QString pcapng = m_dir.filePath(QStringLiteral("flood.pcapng"));
        m_seam->fileAnswers.enqueue({pcapng, QStringLiteral("Wireshark capture (*.pcapng)")});
        QTest::mouseClick(button("btnSaveAs"), Qt::LeftButton);
        QCOMPARE(m_seam->messages().last().title, QStringLiteral("Log Saved"));
        QCOMPARE(analyser::complaints(pcapng), QString());
        const foreignreaders::Reading blocks = foreignreaders::readPcapngBlocks(pcapng);
        QVERIFY2(blocks.ok, qPrintable(blocks.problem));
        const QJsonObject statistics = blocks.json.array().last().toObject();
        QCOMPARE(statistics.value(QStringLiteral("type")).toInt(), 5);
        QCOMPARE(statistics.value(QStringLiteral("osdrop")).toInteger(), lost.total());
        const QString text = m_dir.filePath(QStringLiteral("flood.txt"));
        m_seam->fileAnswers.enqueue({text, QStringLiteral("Plain text (*.txt)")});
        QTest::mouseClick(button("btnSaveAs"), Qt::LeftButton);
        const foreignreaders::Reading lines = foreignreaders::readTextLines(text);
        QVERIFY2(lines.ok, qPrintable(lines.problem));
        QVERIFY2(lines.json.array().last().toString().startsWith(
                     QStringLiteral("%1 packets were lost").arg(lost.total())),
                 qPrintable(lines.json.array().last().toString()));

        // A new log has lost nothing.
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
        QTest::mouseClick(button("btnNew"), Qt::LeftButton);
        QCOMPARE(m_window->losses().total(), qint64(0));
        QVERIFY(!m_window->statusText().contains(QStringLiteral("lost")));
    }
};

int main(int argc, char **argv)
{
    privatenetwork::enter(); // else the shared test namespace serves
    QApplication app(argc, argv);
    TestGuiNetworkLogReceive test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_networklogreceive.moc"
