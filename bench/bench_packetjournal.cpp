// Cost of journalling on the producer side: logSend of a 530-byte ArtDmx from 1 and 4 threads
// while the drain thread runs, the records the drain thread delivers per second, and the cost of
// one frame of 1024 universes (the render thread's share of a 25 ms frame at 40 fps).
// Prints a header line and one tab-separated line per case.

#include "packetlog/packetjournal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace {

QByteArray artDmx()
{
    QByteArray d(530, '\0');
    std::memcpy(d.data(), "Art-Net\0", 8);
    d[9] = 0x50;
    d[11] = 14;
    d[16] = 2;
    return d;
}

struct Result
{
    double nsPerCall = 0;
    double drainedPerSecond = 0;
    qint64 dropped = 0;
};

void waitDrained(const PacketLog::PacketJournal &journal)
{
    while (journal.pendingCount() != 0)
        QThread::usleep(200);
}

Result hammer(int threads, int callsPerThread, bool every)
{
    PacketLog::PacketJournal journal;
    std::atomic<qint64> delivered{0};
    QObject::connect(
        &journal, &PacketLog::PacketJournal::recordsReady, &journal,
        [&](const QList<PacketLog::PacketRecord> &batch) { delivered += batch.size(); },
        Qt::DirectConnection);
    journal.setLogEveryPacket(every);
    journal.start();
    const QByteArray dmx = artDmx();
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> pool;
    std::vector<qint64> spent(size_t(threads), 0);
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            const QHostAddress target(quint32(0x0A630002 + t));
            ++ready;
            while (!go.load()) {
            }
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < callsPerThread; ++i)
                journal.logSend(target, 6454, dmx.constData(), int(dmx.size()), 530);
            spent[size_t(t)] = timer.nsecsElapsed();
        });
    }
    while (ready.load() != threads) {
    }
    QElapsedTimer wall;
    wall.start();
    go = true;
    for (auto &t : pool)
        t.join();
    waitDrained(journal);
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    Result r;
    qint64 total = 0;
    for (qint64 s : spent)
        total += s;
    r.nsPerCall = double(total) / double(qint64(threads) * callsPerThread);
    r.dropped = journal.droppedCount();
    r.drainedPerSecond = double(delivered.load()) / seconds;
    journal.stop();
    return r;
}

// 1024 universes per frame, one logSend each; the drain catches up between frames.
Result frames(int frameCount)
{
    PacketLog::PacketJournal journal;
    journal.start();
    const QByteArray dmx = artDmx();
    qint64 spent = 0;
    for (int f = 0; f < frameCount; ++f) {
        QElapsedTimer timer;
        timer.start();
        for (int u = 0; u < 1024; ++u) {
            journal.logSend(QHostAddress(quint32(0x0A630002 + u / 16)), 6454,
                            dmx.constData(), int(dmx.size()), 530);
        }
        spent += timer.nsecsElapsed();
        waitDrained(journal);
    }
    Result r;
    r.nsPerCall = double(spent) / double(frameCount) / 1024.0;
    r.dropped = journal.droppedCount();
    journal.stop();
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    std::printf("case\tthreads\tcalls\tns_per_call\tdrained_per_s\tdropped\tframe_share_pct\n");
    struct Case
    {
        const char *name;
        int threads;
        bool every;
    };
    for (const Case &c : {Case{"logSend thinned", 1, false}, Case{"logSend thinned", 4, false},
                          Case{"logSend every packet", 1, true},
                          Case{"logSend every packet", 4, true}}) {
        const int calls = 400000;
        const Result r = hammer(c.threads, calls, c.every);
        std::printf("%s\t%d\t%d\t%.1f\t%.0f\t%lld\t-\n", c.name, c.threads, calls, r.nsPerCall,
                    r.drainedPerSecond, static_cast<long long>(r.dropped));
    }
    const Result f = frames(200);
    const double frameNs = f.nsPerCall * 1024.0;
    std::printf("frame of 1024 universes\t1\t%d\t%.1f\t-\t%lld\t%.3f\n", 200 * 1024, f.nsPerCall,
                static_cast<long long>(f.dropped), 100.0 * frameNs / 25e6);
    return 0;
}
