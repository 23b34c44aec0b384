#include "platform/framememory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <vector>

// AddressSanitizer brings an allocator of its own: freed blocks wait in its quarantine and the
// C library's heap never holds them, so what the process keeps or hands back cannot be read
// from its resident size there.
#if defined(__SANITIZE_ADDRESS__)
#define ILO_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ILO_OWN_ALLOCATOR 1
#endif
#endif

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
#if defined(ILO_OWN_ALLOCATOR)
        QSKIP("The sanitizer's allocator keeps freed memory by its own rules.");
#endif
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

    // Two steps of one workflow, the second 600 ms after the first: one release, a whole delay
    // after the second request. The timer only runs in the event loop, so the gap between the
    // requests is slept without one (a busy machine cannot make the first request fire early).
    // The delay is measured from just before the second request: the timer starts inside it, so
    // a thread held up on a loaded machine after the call can only make the measure longer.
    void requestsOfOneWorkflowEndInOneReleaseAfterTheLast()
    {
        constexpr int kDelayMs = 1000;
        void *pinned = allocateAndFreeMost(96 * 1024 * 1024);
        const qint64 kept = residentKiB();
        ilo::platform::releaseFreedMemorySoon(kDelayMs);
        auto *timer = QCoreApplication::instance()->findChild<QTimer *>(QStringLiteral("freedMemoryRelease"));
        QVERIFY(timer);
        QElapsedTimer sinceLast;
        QList<qint64> fired; // ms after the last request
        const QMetaObject::Connection watch =
            connect(timer, &QTimer::timeout, this, [&] { fired << sinceLast.elapsed(); });
        QThread::msleep(600);
        sinceLast.start();
        ilo::platform::releaseFreedMemorySoon(kDelayMs); // a later step of the same workflow
        QTest::qWait(200);
#if !defined(ILO_OWN_ALLOCATOR)
        // Nothing released while the wait runs (the release follows the timer on a pool thread).
        if (timer->isActive())
            QVERIFY(residentKiB() - kept > -16 * 1024);
#endif
        QTRY_VERIFY_WITH_TIMEOUT(!fired.isEmpty(), 30000);
        QTest::qWait(200);
        disconnect(watch);
        QCOMPARE(fired.size(), 1);
        // A coarse timer may fire up to 5 % early.
        QVERIFY2(fired.first() >= kDelayMs * 95 / 100, qPrintable(QString::number(fired.first())));
#if !defined(ILO_OWN_ALLOCATOR)
        QTRY_VERIFY_WITH_TIMEOUT(kept - residentKiB() > 64 * 1024, 30000);
#endif
        std::free(pinned);
    }
};

QTEST_GUILESS_MAIN(TestFreedMemory)
#include "test_freedmemory.moc"
