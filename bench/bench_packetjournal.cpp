// Cost of journalling on the producer side: logSend of a 530-byte ArtDmx from 1 and 4 threads
// while the drain thread runs, the records the drain thread delivers per second, and the cost of
// one frame of 1024 universes (the render thread's share of a 25 ms frame at 40 fps).
// Prints a header line and one tab-separated line per case.
//
// With --window: the GUI thread's processor time while the "Network Log" window shows a live log
// with "Log every data packet" on, at the program's 33 frames a second. A sender thread logs one
// 530-byte ArtDmx per universe and frame; the adapter's copies of the same datagrams (made from
// Ethernet frames by the capture's decoder, each stamped up to 2 ms before its own record,
// universes interleaved) reach the journal from a capture thread in blocks every 100 ms (the
// capture's read time-out): copies older than the newest row, as adapter capture delivers them.
// With --in-order the copies carry their records' own time and follow them at once, so no row
// is inserted (what showing the log costs by itself). Each run is a fresh journal and window; the
// figure is milliseconds of GUI-thread processor time per second (min / median / max over the
// runs). Run it under Xvfb inside a private network namespace:
//   unshare -n sh -c 'ip link set lo up; xvfb-run -a build/bench/bench_packetjournal --window'
// Options: --universes N (64 and 512 unless given), --runs R (5), --seconds S (5, after 1 s),
// --in-order.
// With --window --memory: the memory a live capture holds as a show runs it (9 universes unless
// given, "Log every data packet" off, the adapter's copy of every datagram), every --every S
// seconds (10) for --seconds S (120): records the table holds, the megabytes they take, and the
// process's resident growth. --cap N sets the table's cap for the run.

#include "benchsupport.h"
#include "packetlog/packetjournal.h"
#include "packetlog/packetlogmodel.h"
#include "packetlog/pcapcapture.h"
#include "packetlog/window/packetlogwindow.h"
#include "platform/framememory.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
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
    qint64 delivered = 0;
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
    r.delivered = delivered.load();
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

double threadCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

constexpr quint32 kSender = 0x0A630001; // 10.99.0.1, this computer's adapter

quint32 target(int universe)
{
    return quint32(0x0A630002 + universe / 16);
}

// The adapter's copy of the ArtDmx of `universe`: an Ethernet frame through the capture's decoder.
PacketLog::PacketRecord capturedCopy(const QByteArray &dmx, int universe, qint64 timestamp)
{
    QByteArray frame(14 + 20 + 8, '\0');
    auto *b = reinterpret_cast<uchar *>(frame.data());
    qToBigEndian<quint16>(0x0800, b + 12);
    b[14] = 0x45;
    qToBigEndian<quint16>(quint16(28 + dmx.size()), b + 16);
    b[22] = 64;
    b[23] = 17;
    qToBigEndian<quint32>(kSender, b + 26);
    qToBigEndian<quint32>(target(universe), b + 30);
    qToBigEndian<quint16>(6454, b + 34);
    qToBigEndian<quint16>(6454, b + 36);
    qToBigEndian<quint16>(quint16(8 + dmx.size()), b + 38);
    frame += dmx;
    frame[14 + 28 + 14] = char(universe & 0xFF);
    frame[14 + 28 + 15] = char((universe >> 8) & 0x7F);
    PacketLog::PacketRecord record;
    PacketLog::decodeFrame(timestamp / 1000, (timestamp % 1000) * 1000, quint32(frame.size()),
                           quint32(frame.size()), reinterpret_cast<const uchar *>(frame.constData()),
                           1, kSender, &record);
    return record;
}

struct WindowRun
{
    double guiMsPerSecond = 0;
    qint64 records = 0;
    qint64 dropped = 0;
};

WindowRun windowRun(int universes, double seconds, bool inOrder)
{
    PacketLog::PacketJournal journal;
    PacketLog::PacketLogWindow window(&journal);
    window.show();
    if (auto *adapters = window.findChild<QComboBox *>(QStringLiteral("cmbAdapter")))
        adapters->setCurrentIndex(-1); // no adapter capture of its own: the sender plays it
    window.findChild<QCheckBox *>(QStringLiteral("chkLogEvery"))->setChecked(true);
    window.findChild<QPushButton *>(QStringLiteral("btnStart"))->click();

    std::atomic<bool> stop{false};
    std::mutex copiesMutex;
    std::vector<PacketLog::PacketRecord> copies; // frames the adapter saw, not yet read
    std::thread sender([&] {
        QByteArray dmx = artDmx();
        const auto frame = std::chrono::nanoseconds(1000000000 / 33);
        auto deadline = std::chrono::steady_clock::now();
        std::vector<PacketLog::PacketRecord> seen;
        while (!stop.load()) {
            seen.clear();
            for (int u = 0; u < universes; ++u) {
                dmx[14] = char(u & 0xFF);
                dmx[15] = char((u >> 8) & 0x7F);
                const qint64 now = QDateTime::currentMSecsSinceEpoch();
                journal.logSend(QHostAddress(target(u)), 6454, dmx.constData(), int(dmx.size()),
                                dmx.size());
                // The adapter stamps a frame when it passes, up to 2 ms before the program's
                // own record of it (in order: at the record's own time).
                seen.push_back(capturedCopy(dmx, u, inOrder ? now : now - u % 3));
            }
            if (inOrder) {
                for (const PacketLog::PacketRecord &copy : seen)
                    journal.appendCaptured(copy);
            } else {
                const std::lock_guard<std::mutex> lock(copiesMutex);
                copies.insert(copies.end(), seen.begin(), seen.end());
            }
            deadline += frame;
            std::this_thread::sleep_until(deadline);
        }
    });
    // The capture thread reads the adapter's frames in blocks, one block per read time-out
    // (100 ms), so its copies reach the journal up to three frames after the program's records.
    std::thread capture([&] {
        std::vector<PacketLog::PacketRecord> block;
        while (!stop.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            {
                const std::lock_guard<std::mutex> lock(copiesMutex);
                block.swap(copies);
            }
            for (const PacketLog::PacketRecord &copy : block)
                journal.appendCaptured(copy);
            block.clear();
        }
    });

    const auto runEvents = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    runEvents(1000); // warm-up
    const qint64 records0 = window.model()->totalCount();
    const double cpu0 = threadCpuSeconds();
    QElapsedTimer measured;
    measured.start();
    runEvents(int(seconds * 1000));
    const double wall = double(measured.nsecsElapsed()) / 1e9;
    WindowRun r;
    r.guiMsPerSecond = (threadCpuSeconds() - cpu0) * 1000.0 / wall;
    r.records = window.model()->totalCount() - records0;
    stop = true;
    sender.join();
    capture.join();
    r.dropped = journal.droppedCount();
    window.findChild<QPushButton *>(QStringLiteral("btnStop"))->click();
    journal.markSaved(); // no question when the window goes
    return r;
}

// The whole process's resident memory, in bytes (0 when unknown).
qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * ::sysconf(_SC_PAGESIZE) : 0;
}

// --memory: a live capture as a show runs it (the window open, "Log every data packet" off,
// adapter copies of every datagram), sampled every `every` seconds: the records the table holds,
// the bytes they and the visible index take, and the process's resident memory.
int memoryCase(int universes, double seconds, int cap, double every)
{
    PacketLog::PacketJournal journal;
    PacketLog::PacketLogWindow window(&journal);
    if (cap > 0)
        window.model()->setRecordCap(cap, std::max(1, cap / 8));
    window.show();
    if (auto *adapters = window.findChild<QComboBox *>(QStringLiteral("cmbAdapter")))
        adapters->setCurrentIndex(-1);
    window.findChild<QPushButton *>(QStringLiteral("btnStart"))->click();
    std::atomic<bool> stop{false};
    std::thread sender([&] {
        QByteArray dmx = artDmx();
        const auto frame = std::chrono::nanoseconds(1000000000 / 33);
        auto deadline = std::chrono::steady_clock::now();
        while (!stop.load()) {
            for (int u = 0; u < universes; ++u) {
                dmx[14] = char(u & 0xFF);
                dmx[15] = char((u >> 8) & 0x7F);
                const qint64 now = QDateTime::currentMSecsSinceEpoch();
                journal.logSend(QHostAddress(target(u)), 6454, dmx.constData(), int(dmx.size()),
                                dmx.size());
                journal.appendCaptured(capturedCopy(dmx, u, now));
            }
            deadline += frame;
            std::this_thread::sleep_until(deadline);
        }
    });
    std::printf("seconds\trecords\ttable_mb\trss_mb\n");
    qint64 held = 0;
    QElapsedTimer clock;
    clock.start();
    const qint64 rss0 = residentBytes();
    for (double at = every; at <= seconds + 1e-9; at += every) {
        QEventLoop loop;
        QTimer::singleShot(std::max<qint64>(0, qint64(at * 1000) - clock.elapsed()), &loop,
                           &QEventLoop::quit);
        loop.exec();
        const PacketLog::PacketLogModel *model = window.model();
        const double table = double(model->allRecords().capacity())
                                 * double(sizeof(PacketLog::PacketRecord))
                             + double(model->visibleCount()) * double(sizeof(int));
        held = model->totalCount();
        std::printf("%.0f\t%lld\t%.1f\t%.1f\n", at, static_cast<long long>(model->totalCount()),
                    table / 1048576.0, double(residentBytes() - rss0) / 1048576.0);
        std::fflush(stdout);
    }
    stop = true;
    sender.join();
    window.findChild<QPushButton *>(QStringLiteral("btnStop"))->click();
    journal.markSaved();
    bench::Expectations expect("bench_packetjournal");
    expect.require(held > 0, QStringLiteral("the capture's table holds no record"));
    return expect.status();
}

int windowCases(const QApplication &app)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption windowOption(QStringLiteral("window"), QStringLiteral("GUI case"));
    const QCommandLineOption universesOption(QStringLiteral("universes"),
                                             QStringLiteral("universes"), QStringLiteral("N"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("runs"),
                                        QStringLiteral("R"), QStringLiteral("5"));
    const QCommandLineOption secondsOption(QStringLiteral("seconds"),
                                           QStringLiteral("measured seconds per run"),
                                           QStringLiteral("S"), QStringLiteral("5"));
    const QCommandLineOption inOrderOption(
        QStringLiteral("in-order"),
        QStringLiteral("copies stamped at their records' time and handed over at once"));
    const QCommandLineOption memoryOption(
        QStringLiteral("memory"), QStringLiteral("memory held while a show is captured"));
    const QCommandLineOption capOption(QStringLiteral("cap"), QStringLiteral("table cap"),
                                       QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption everyOption(QStringLiteral("every"), QStringLiteral("sample period"),
                                         QStringLiteral("S"), QStringLiteral("10"));
    parser.addOptions({windowOption, universesOption, runsOption, secondsOption, inOrderOption,
                       memoryOption, capOption, everyOption});
    parser.process(app);
    if (parser.isSet(memoryOption))
        return memoryCase(parser.isSet(universesOption) ? parser.value(universesOption).toInt() : 9,
                          parser.isSet(secondsOption) ? parser.value(secondsOption).toDouble() : 120,
                          parser.value(capOption).toInt(), parser.value(everyOption).toDouble());
    std::vector<int> sizes = {64, 512};
    if (parser.isSet(universesOption))
        sizes = {std::max(1, parser.value(universesOption).toInt())};
    const int runs = std::max(1, parser.value(runsOption).toInt());
    const double seconds = std::max(1.0, parser.value(secondsOption).toDouble());
    const bool inOrder = parser.isSet(inOrderOption);
    std::printf("universes\truns\trecords_per_s\tdropped\tgui_ms_per_s_min\tmedian\tmax\n");
    // The window took the show's records in.
    bench::Expectations expect("bench_packetjournal");
    for (int universes : sizes) {
        std::vector<double> gui;
        double recordsPerSecond = 0;
        qint64 dropped = 0;
        for (int run = 0; run < runs; ++run) {
            const WindowRun r = windowRun(universes, seconds, inOrder);
            gui.push_back(r.guiMsPerSecond);
            recordsPerSecond += double(r.records) / seconds / runs;
            dropped += r.dropped;
        }
        std::printf("%d\t%d\t%.0f\t%lld\t%.1f\t%.1f\t%.1f\n", universes, runs, recordsPerSecond,
                    static_cast<long long>(dropped), *std::min_element(gui.begin(), gui.end()),
                    bench::median(gui), *std::max_element(gui.begin(), gui.end()));
        std::fflush(stdout);
        expect.require(recordsPerSecond > 0,
                       QStringLiteral("%1 universes: the log took no record in").arg(universes));
    }
    return expect.status();
}

} // namespace

int main(int argc, char **argv)
{
    ilo::platform::keepFrameMemoryForReuse(); // as the program does
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--window") == 0) {
            QApplication app(argc, argv);
            return windowCases(app);
        }
    }
    QCoreApplication app(argc, argv);
    std::printf("case\tthreads\tcalls\tns_per_call\tdrained_per_s\tdropped\tframe_share_pct\n");
    // The drain thread delivered records; logging every packet, each call is delivered or
    // counted dropped.
    bench::Expectations expect("bench_packetjournal");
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
        std::fflush(stdout);
        expect.require(r.delivered > 0, QStringLiteral("%1, %2 threads: no record delivered")
                                            .arg(QLatin1String(c.name)).arg(c.threads));
        expect.require(!c.every || r.delivered + r.dropped == qint64(c.threads) * calls,
                       QStringLiteral("%1, %2 threads: %3 delivered and %4 dropped of %5 calls")
                           .arg(QLatin1String(c.name)).arg(c.threads).arg(r.delivered)
                           .arg(r.dropped).arg(qint64(c.threads) * calls));
    }
    const Result f = frames(200);
    const double frameNs = f.nsPerCall * 1024.0;
    std::printf("frame of 1024 universes\t1\t%d\t%.1f\t-\t%lld\t%.3f\n", 200 * 1024, f.nsPerCall,
                static_cast<long long>(f.dropped), 100.0 * frameNs / 25e6);
    return expect.status();
}
