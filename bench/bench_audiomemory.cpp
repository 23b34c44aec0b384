// Memory and time of the audio file engine on a long file: loading, the waveform pass, seeking
// near the end and reading there. The file is made here with ffmpeg (a stereo tone, FLAC) in a
// temporary folder and removed afterwards.
//
//   bench_audiomemory [MINUTES]      (default 60)
//
// Peak resident memory is read from /proc/self/status (VmHWM), reset before every step through
// /proc/self/clear_refs, so each row shows the peak of that step alone.

#include "benchsupport.h"
#include "engine/audio/audioplaybackengine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

qint64 statusKiB(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

struct Row {
    QString step;
    qint64 ms = 0;
    qint64 peakMiB = 0;
    qint64 afterMiB = 0;
};

template <typename Fn>
Row measure(const QString &step, Fn fn)
{
    resetPeak();
    QElapsedTimer timer;
    timer.start();
    fn();
    Row row;
    row.step = step;
    row.ms = timer.elapsed();
    row.peakMiB = statusKiB("VmHWM") / 1024;
    row.afterMiB = statusKiB("VmRSS") / 1024;
    return row;
}

} // namespace

int main(int argc, char *argv[])
{
    // The engine plays silently without a sound server: nothing is heard while measuring.
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse-socket");
    QCoreApplication app(argc, argv);
    const int minutes = argc > 1 ? std::max(1, atoi(argv[1])) : 60;
    QTextStream out(stdout);

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString file = dir.filePath(QStringLiteral("long.flac"));
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                  QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1")
                      .arg(minutes * 60),
                  QStringLiteral("-ac"), QStringLiteral("2"), QStringLiteral("-c:a"),
                  QStringLiteral("flac"), file});
    if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitCode() != 0) {
        out << "ffmpeg could not make the test file\n";
        return 1;
    }
    out << "File: " << minutes << " min stereo tone, FLAC, "
        << QFile(file).size() / (1024 * 1024) << " MiB\n";
    out << "Resident at start: " << statusKiB("VmRSS") / 1024 << " MiB\n\n";

    AudioPlaybackEngine engine;
    QList<Row> rows;
    bool loaded = false;
    rows.append(measure(QStringLiteral("loadFile"), [&] { loaded = engine.loadFile(file); }));
    if (!loaded) {
        out << "loadFile failed\n";
        return 1;
    }
    QList<double> waveform;
    rows.append(measure(QStringLiteral("generateWaveform(1000)"),
                        [&] { waveform = engine.generateWaveform(1000); }));
    std::vector<float> buffer(2 * 1024);
    bool seekRead = false;
    bool readAll = false;
    rows.append(measure(QStringLiteral("seek to the last minute, first 1024 frames"), [&] {
        engine.seek(engine.getDurationSeconds() - 60.0);
        const qint64 start = engine.positionFrames();
        QElapsedTimer spin;
        spin.start();
        while (!(seekRead = engine.positionFrames() >= start + 1024) && spin.elapsed() < 30000) {
            engine.render(buffer.data(), 1024);
            QThread::usleep(200);
        }
    }));
    rows.append(measure(QStringLiteral("read 30 s as the output would"), [&] {
        const qint64 end = engine.positionFrames() + 30 * 44100;
        QElapsedTimer spin;
        spin.start();
        while (!(readAll = engine.positionFrames() >= end) && spin.elapsed() < 60000) {
            const qint64 before = engine.positionFrames();
            engine.render(buffer.data(), 1024);
            if (engine.positionFrames() == before)
                QThread::usleep(200); // the decoder has not caught up yet
        }
    }));

    out << "Duration: " << engine.getDurationSeconds() << " s; waveform points: "
        << waveform.size() << ", first peak " << waveform.value(0) << "\n\n";
    out << "| Step | Time (ms) | Peak resident (MiB) | Resident after (MiB) |\n";
    out << "|---|---:|---:|---:|\n";
    for (const Row &row : rows)
        out << "| " << row.step << " | " << row.ms << " | " << row.peakMiB << " | "
            << row.afterMiB << " |\n";
    out.flush();
    // The file was read as long as it is, its waveform made, and both reads got their frames.
    bench::Expectations expect("bench_audiomemory");
    expect.require(std::abs(engine.getDurationSeconds() - minutes * 60.0) < 1.0,
                   QStringLiteral("the engine read %1 s of a %2 s file")
                       .arg(engine.getDurationSeconds()).arg(minutes * 60));
    expect.require(waveform.size() == 1000,
                   QStringLiteral("the waveform has %1 of 1000 points").arg(waveform.size()));
    expect.require(seekRead, QStringLiteral("no 1024 frames were read after the seek"));
    expect.require(readAll, QStringLiteral("30 s were not read within a minute"));
    return expect.status();
}
