// The memory a long capture of the Network Log holds, an hour of a show in compressed time: the
// "Network Log" window with "Log every data packet" on and Start clicked, as a user does, takes
// in what a show of --universes N (6) at 33 frames a second sends for --minutes M (60), one 530-byte
// ArtDmx per universe and frame logged through the journal (with --copies also the adapter's copy
// of each, as adapter capture adds it), as fast as the window takes it in. The program's own
// allocator settings apply. After every simulated --every minutes (5) it prints the minute, the
// rows the table holds, the rows its cap has dropped, the records lost to a full ring and the
// process's resident memory growth; at the end "memory growth over the last half X MiB" (resident
// at the end less resident at half time) and "peak memory growth Y MiB" (VmHWM less the resident
// memory before the capture began).
//
// Run it under Xvfb inside a private network namespace:
//   unshare -n sh -c 'ip link set lo up; xvfb-run -a build/bench/bench_networklog --minutes 60'

#include "benchsupport.h"
#include "packetlog/packetjournal.h"
#include "packetlog/packetlogmodel.h"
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
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr double kMiB = 1024.0 * 1024.0;
constexpr int kFps = 33;

qint64 statusBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().split(' ').value(0).toLongLong()
                   * 1024;
    }
    return 0;
}

void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

QByteArray artDmx(int universe)
{
    QByteArray d(530, '\0');
    std::memcpy(d.data(), "Art-Net\0", 8);
    d[9] = 0x50;
    d[11] = 14;
    d[14] = char(universe & 0xFF);
    d[15] = char((universe >> 8) & 0x7F);
    d[16] = 2;
    return d;
}

// An adapter's copy of a datagram sent to `dst`: the journal's record of it, marked captured.
PacketLog::PacketRecord capturedCopy(const PacketLog::PacketRecord &own)
{
    PacketLog::PacketRecord copy = own;
    copy.byCapture = 1;
    return copy;
}

void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char **argv)
{
    ilo::platform::keepFrameMemoryForReuse(); // as the program does
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption universesOption(QStringLiteral("universes"),
                                             QStringLiteral("Universes."), QStringLiteral("N"),
                                             QStringLiteral("6"));
    const QCommandLineOption minutesOption(QStringLiteral("minutes"),
                                           QStringLiteral("Minutes of a show."),
                                           QStringLiteral("M"), QStringLiteral("60"));
    const QCommandLineOption everyOption(QStringLiteral("every"),
                                         QStringLiteral("Minutes between lines."),
                                         QStringLiteral("M"), QStringLiteral("5"));
    const QCommandLineOption copiesOption(QStringLiteral("copies"),
                                          QStringLiteral("The adapter's copy of each datagram."));
    parser.addOptions({universesOption, minutesOption, everyOption, copiesOption});
    parser.process(app);
    const int universes = std::clamp(parser.value(universesOption).toInt(), 1, 1024);
    const int minutes = std::max(1, parser.value(minutesOption).toInt());
    const int every = std::clamp(parser.value(everyOption).toInt(), 1, minutes);
    const bool copies = parser.isSet(copiesOption);

    PacketLog::PacketJournal journal;
    PacketLog::PacketLogWindow window(&journal);
    window.show();
    if (auto *adapters = window.findChild<QComboBox *>(QStringLiteral("cmbAdapter")))
        adapters->setCurrentIndex(-1); // the copies, when asked for, are made here
    window.findChild<QCheckBox *>(QStringLiteral("chkLogEvery"))->setChecked(true);
    window.findChild<QPushButton *>(QStringLiteral("btnStart"))->click();
    if (!journal.isCapturing()) {
        std::printf("the Network Log did not start capturing\n");
        return 1;
    }
    spin(200);

    std::printf("universes %d, %d minutes%s\n", universes, minutes,
                copies ? ", with the adapter's copies" : "");
    std::printf("minute\trows\trows_dropped_by_cap\tlost\trss_growth_mib\n");
    resetPeak();
    const qint64 start = statusBytes("VmRSS:");
    qint64 half = start;
    const QHostAddress node(QStringLiteral("10.99.0.2"));
    QList<QByteArray> frames;
    for (int u = 0; u < universes; ++u)
        frames.append(artDmx(u));
    QElapsedTimer clock;
    clock.start();
    for (int minute = 1; minute <= minutes; ++minute) {
        for (int second = 0; second < 60; ++second) {
            for (int frame = 0; frame < kFps; ++frame) {
                for (const QByteArray &dmx : std::as_const(frames)) {
                    journal.logSend(node, 6454, dmx.constData(), int(dmx.size()), dmx.size());
                    if (copies) {
                        PacketLog::PacketRecord own;
                        own.timestamp = QDateTime::currentMSecsSinceEpoch();
                        own.direction = PacketLog::Direction::Out;
                        own.dstIp = node.toIPv4Address();
                        own.dstPort = 6454;
                        own.wireLength = quint16(dmx.size());
                        own.artnetOpcode = 0x5000;
                        journal.appendCaptured(capturedCopy(own));
                    }
                }
            }
            // The window takes the second in before the next (the ring keeps a few seconds).
            while (journal.pendingCount() > 0)
                spin(2);
        }
        spin(40);
        if (minute == minutes / 2)
            half = statusBytes("VmRSS:");
        if (minute % every == 0 || minute == minutes) {
            const PacketLog::PacketLogModel *model = window.model();
            std::printf("%d\t%lld\t%d\t%lld\t%.1f\n", minute,
                        static_cast<long long>(model->totalCount()), model->firstNumber() - 1,
                        static_cast<long long>(journal.droppedCount()),
                        double(statusBytes("VmRSS:") - start) / kMiB);
            std::fflush(stdout);
        }
    }
    const qint64 end = statusBytes("VmRSS:");
    std::printf("compressed into %.1f s\n", double(clock.elapsed()) / 1000.0);
    std::printf("memory growth over the last half %.1f MiB\n", double(end - half) / kMiB);
    std::printf("peak memory growth %.1f MiB\n", double(statusBytes("VmHWM:") - start) / kMiB);
    // Every packet logged reached the table (held, or dropped by its cap) or was counted lost.
    bench::Expectations expect("bench_networklog");
    const PacketLog::PacketLogModel *model = window.model();
    const qint64 logged = qint64(universes) * kFps * 60 * minutes;
    const qint64 accounted = model->totalCount() + (model->firstNumber() - 1) + journal.droppedCount();
    expect.require(model->totalCount() > 0, QStringLiteral("the table holds no row"));
    expect.require(copies || accounted == logged,
                   QStringLiteral("%1 packets logged, %2 reached the table or were counted lost")
                       .arg(logged).arg(accounted));
    window.findChild<QPushButton *>(QStringLiteral("btnStop"))->click();
    journal.markSaved(); // no question when the window goes
    return expect.status();
}
