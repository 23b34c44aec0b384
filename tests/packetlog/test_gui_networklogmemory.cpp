// The memory a long capture of the Network Log takes stays what its table holds: 100 000 ArtDmx
// pushed through the journal with "Log every data packet" on, into the window as a show's
// capture reaches it, with the program's own allocator settings. The process's peak resident
// memory (VmHWM, reset through /proc/self/clear_refs first) grows by the records the table
// holds, give or take a few MiB, not by the earlier, smaller copies of its list the allocator
// keeps as the table grows; with a table cap below the packet count, by the cap's records.

#include "packetlog/packetjournal.h"
#include "packetlog/packetlogmodel.h"
#include "packetlog/packetrecord.h"
#include "packetlog/window/packetlogwindow.h"
#include "platform/framememory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHostAddress>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstring>

namespace {

constexpr qint64 kMiB = 1024 * 1024;

// The kB figure of a line of /proc/self/status, in bytes.
qint64 statusBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().split(' ').value(0).toLongLong()
                   * 1024;
    }
    return -1;
}

bool resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

QByteArray artDmx(int universe)
{
    QByteArray d(530, '\0');
    std::memcpy(d.data(), "Art-Net\0", 8);
    d[9] = 0x50;
    d[11] = 14;
    d[14] = char(universe & 0xFF);
    d[16] = 2;
    return d;
}

} // namespace

class TestGuiNetworkLogMemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ilo::platform::keepFrameMemoryForReuse(); } // as the program does

    void aLongCaptureTakesWhatItsTableHolds_data()
    {
        QTest::addColumn<int>("cap"); // 0: the table's own
        QTest::newRow("the table's own cap") << 0;
        QTest::newRow("a cap of 20 000") << 20000;
    }
    void aLongCaptureTakesWhatItsTableHolds()
    {
        QFETCH(int, cap);
        constexpr int kPackets = 100000;
        PacketLog::PacketJournal journal;
        auto window = std::make_unique<PacketLog::PacketLogWindow>(&journal);
        if (cap > 0)
            window->model()->setRecordCap(cap, cap / 8);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        if (auto *adapters = window->findChild<QComboBox *>(QStringLiteral("cmbAdapter")))
            adapters->setCurrentIndex(-1); // the program's own records only
        window->findChild<QCheckBox *>(QStringLiteral("chkLogEvery"))->setChecked(true);
        window->findChild<QPushButton *>(QStringLiteral("btnStart"))->click();
        QVERIFY(journal.isCapturing());
        QTest::qWait(100);

        QVERIFY(resetPeak());
        const qint64 before = statusBytes("VmRSS:");
        QVERIFY(before > 0);
        const QHostAddress node(QStringLiteral("10.99.0.2"));
        for (int sent = 0; sent < kPackets;) {
            // A second of six universes at 33 frames a second, then the window takes it in.
            for (int i = 0; i < 198 && sent < kPackets; ++i, ++sent) {
                const QByteArray dmx = artDmx(i % 6);
                journal.logSend(node, 6454, dmx.constData(), int(dmx.size()), dmx.size());
            }
            if (sent % 1980 == 0 || sent == kPackets)
                QTRY_COMPARE_WITH_TIMEOUT(journal.pendingCount(), qint64(0), 10000);
        }
        const int held = cap > 0 ? cap : kPackets;
        QTRY_VERIFY_WITH_TIMEOUT(window->model()->totalCount() + window->model()->firstNumber() - 1
                                     == kPackets,
                                 10000);
        QCOMPARE(journal.droppedCount(), qint64(0));
        // The trim makes room for a whole batch within the cap; only a batch larger than the cap
        // itself would leave the table holding more.
        const qint64 rows = std::max<qint64>(held, window->model()->totalCount());
        const qint64 peak = statusBytes("VmHWM:");
        const qint64 table = rows * qint64(sizeof(PacketLog::PacketRecord) + sizeof(int));
        const qint64 growth = peak - before;
        qInfo("peak growth %.1f MiB for a table of %.1f MiB", double(growth) / kMiB,
              double(table) / kMiB);
#if !defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer's allocator pads every block and keeps freed ones in a quarantine of
        // its own, so the process's peak there says nothing about the table's.
        QVERIFY2(growth < table + table / 4 + 6 * kMiB,
                 qPrintable(QStringLiteral("the peak grew by %1 MiB for a table of %2 MiB")
                                .arg(double(growth) / kMiB, 0, 'f', 1)
                                .arg(double(table) / kMiB, 0, 'f', 1)));
#endif

        window->findChild<QPushButton *>(QStringLiteral("btnStop"))->click();
        journal.markSaved();
    }
};

QTEST_MAIN(TestGuiNetworkLogMemory)
#include "test_gui_networklogmemory.moc"
