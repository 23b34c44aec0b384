#include "platform/framememory.h"

#include <QFile>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The process's resident memory in KiB, as the system counts it.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Like a project opening: many blocks of a few hundred KiB, touched, then freed, all but the
// last one, which pins the top of the heap.
void *allocateAndFreeMost(std::size_t totalBytes)
{
    constexpr std::size_t kBlock = 256 * 1024;
    std::vector<void *> blocks;
    for (std::size_t done = 0; done < totalBytes; done += kBlock) {
        void *block = std::malloc(kBlock);
        std::memset(block, 0x5a, kBlock);
        blocks.push_back(block);
    }
    void *pinned = blocks.back();
    blocks.pop_back();
    for (void *block : blocks)
        std::free(block);
    return pinned;
}

} // namespace

class TestFreedMemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ilo::platform::keepFrameMemoryForReuse();
#if !defined(__GLIBC__)
        QSKIP("The C library keeps no such memory here.");
#endif
        if (residentKiB() < 0)
            QSKIP("No /proc/self/status here.");
    }

    void freedMemoryStaysUntilReleased()
    {
        const qint64 before = residentKiB();
        void *pinned = allocateAndFreeMost(96 * 1024 * 1024);
        const qint64 kept = residentKiB();
        // The retention keeps what the step freed...
        QVERIFY2(kept - before > 64 * 1024, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(kept)));
        // ...until it is released.
        ilo::platform::releaseFreedMemory();
        const qint64 released = residentKiB();
        QVERIFY2(kept - released > 64 * 1024,
                 qPrintable(QStringLiteral("%1 -> %2").arg(kept).arg(released)));
        std::free(pinned);
    }

    void requestsOfOneWorkflowEndInOneReleaseAfterTheLast()
    {
        void *pinned = allocateAndFreeMost(96 * 1024 * 1024);
        const qint64 kept = residentKiB();
        ilo::platform::releaseFreedMemorySoon(1000);
        auto *timer = qApp->findChild<QTimer *>(QStringLiteral("freedMemoryRelease"));
        QVERIFY(timer);
        QTest::qWait(600);
        ilo::platform::releaseFreedMemorySoon(1000); // a later step of the same workflow
        QTest::qWait(600);
        // 1.2 s after the first request, 0.6 s after the second: nothing released yet.
        QVERIFY(timer->isActive());
        QVERIFY(residentKiB() - kept > -16 * 1024);
        QTRY_VERIFY_WITH_TIMEOUT(kept - residentKiB() > 64 * 1024, 5000);
        std::free(pinned);
    }
};

QTEST_GUILESS_MAIN(TestFreedMemory)
#include "test_freedmemory.moc"
