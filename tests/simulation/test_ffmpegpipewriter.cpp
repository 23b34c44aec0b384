// The encoder pipe with the real ffmpeg and with stand-in encoders that fail or never read:
// frame counts, finishing with a full queue, aborting, the exit status and even sizes.

#include "engine/audio/ffmpeglocator.h"
#include "simulation/export/ffmpegpipewriter.h"
#include "simulation/export/simexportfiles.h"
#include "platform/programfolders.h"

#include "videoprobe.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

namespace {

QByteArray solidFrame(QSize size, quint8 r, quint8 g, quint8 b)
{
    QByteArray frame(qsizetype(size.width()) * size.height() * 4, '\0');
    for (qsizetype i = 0; i < frame.size(); i += 4) {
        frame[i] = char(r);
        frame[i + 1] = char(g);
        frame[i + 2] = char(b);
        frame[i + 3] = char(255);
    }
    return frame;
}

QStringList shell(const QString &script)
{
    return {QStringLiteral("-c"), script};
}

} // namespace

class TestFfmpegPipeWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!locateMediaTool(QStringLiteral("ffmpeg")).isEmpty(), "ffmpeg is needed");
        QVERIFY2(!locateMediaTool(QStringLiteral("ffprobe")).isEmpty(), "ffprobe is needed");
    }

    void thirtyFramesMakeAnH264File()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("clip.mp4"));
        const QSize size(64, 48);
        FfmpegPipeWriter writer;
        writer.configure(locateMediaTool(),
                         simexport::encoderArguments(size, 30, QString(), true, out));
        writer.start();
        QVERIFY(writer.waitForPipelineStarted(5000));
        for (int k = 0; k < 30; ++k)
            writer.enqueueFrame(solidFrame(size, quint8(k * 8), 0, 0));
        writer.finishAndWait();
        QVERIFY(writer.succeeded());
        QVERIFY(writer.hasEnded());
        QCOMPARE(videoprobe::frameCount(out), 30);
        QCOMPARE(videoprobe::videoCodec(out), QStringLiteral("h264"));
        QCOMPARE(videoprobe::videoSize(out), size);
    }

    // The encoder cannot read until the frames are queued: a shell holds its input back until a
    // flag file exists, then hands over to ffmpeg. Finishing at once still writes all of them.
    void finishingWithFramesQueuedWritesThemAll()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("queued.mp4"));
        const QString go = dir.filePath(QStringLiteral("go"));
        const QSize size(256, 256); // a frame is more than the pipe holds
        QStringList args = simexport::encoderArguments(size, 30, QString(), false, out);
        QString script = QStringLiteral("while [ ! -e \"$0\" ]; do sleep 0.05; done; exec \"$1\"");
        for (int i = 0; i < args.size(); ++i)
            script += QStringLiteral(" \"${%1}\"").arg(i + 2);
        FfmpegPipeWriter writer;
        writer.configure(QStringLiteral("/bin/sh"),
                         QStringList{QStringLiteral("-c"), script, go, locateMediaTool()} + args);
        writer.start();
        QVERIFY(writer.waitForPipelineStarted(5000));
        for (int k = 0; k < 5; ++k)
            writer.enqueueFrame(solidFrame(size, 0, quint8(40 * k), 0));
        QVERIFY(writer.queuedFrames() >= 4); // one frame may be in the pipe already
        QFile flag(go);
        QVERIFY(flag.open(QIODevice::WriteOnly));
        flag.close();
        writer.finishAndWait();
        QVERIFY(writer.succeeded());
        QCOMPARE(videoprobe::frameCount(out), 5);
    }

    void abortingWithFramesQueuedReportsFalse()
    {
        const QSize size(32, 32);
        FfmpegPipeWriter writer;
        writer.configure(QStringLiteral("/bin/sh"), shell(QStringLiteral("exec sleep 30")));
        writer.start();
        QVERIFY(writer.waitForPipelineStarted(5000));
        for (int k = 0; k < 6; ++k)
            writer.enqueueFrame(solidFrame(size, 1, 2, 3));
        writer.abortAndWait();
        QVERIFY(!writer.succeeded());
        QCOMPARE(writer.queuedFrames(), 0);
        // Frames handed over afterwards are dropped.
        writer.enqueueFrame(solidFrame(size, 1, 2, 3));
        QCOMPARE(writer.queuedFrames(), 0);
    }

    // The stand-in never reads: its pipe fills, the writer thread is in the middle of a frame and
    // the producer is blocked on a full queue. Aborting from the GUI thread still returns, and
    // the blocked producer is released.
    void abortReturnsWhenTheEncoderNeverReads()
    {
        const QSize size(512, 512); // 1 MiB per frame, far more than a pipe holds
        FfmpegPipeWriter writer;
        writer.configure(QStringLiteral("/bin/sh"), shell(QStringLiteral("exec sleep 30")));
        writer.start();
        QVERIFY(writer.waitForPipelineStarted(5000));
        std::atomic<int> handed{0};
        std::thread producer([&]() {
            const QByteArray frame = solidFrame(size, 9, 9, 9);
            for (int k = 0; k < 20; ++k) {
                writer.enqueueFrame(frame);
                ++handed;
            }
        });
        QTRY_COMPARE(writer.queuedFrames(), FfmpegPipeWriter::kQueueLimit);
        QVERIFY(handed.load() < 20);
        writer.abortAndWait();
        producer.join();
        QVERIFY(!writer.succeeded());
    }

    // Finishing with an encoder that stopped reading ends after the stall limit as a failure.
    void finishKillsAStuckEncoder()
    {
        const QSize size(512, 512);
        FfmpegPipeWriter writer;
        writer.setStallLimit(300);
        writer.configure(QStringLiteral("/bin/sh"), shell(QStringLiteral("exec sleep 30")));
        writer.start();
        QVERIFY(writer.waitForPipelineStarted(5000));
        writer.enqueueFrame(solidFrame(size, 5, 5, 5));
        writer.enqueueFrame(solidFrame(size, 5, 5, 5));
        writer.finishAndWait();
        QVERIFY(!writer.succeeded());
        QVERIFY(writer.hasEnded());
    }

    // After its input closed, an encoder that keeps writing its output is given the time it
    // needs, however much longer than the stall limit; one that writes nothing more is killed.
    void finishWaitsWhileTheOutputGrows_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("ok");
        // Twice the stall limit in steps a tenth of it.
        QTest::newRow("writing for 6 s") << QStringLiteral(
            "cat > /dev/null; for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do "
            "printf x >> \"$0\"; sleep 0.3; done; exit 0") << true;
        QTest::newRow("silent after its input") << QStringLiteral(
            "cat > /dev/null; printf x >> \"$0\"; exec sleep 30") << false;
    }

    void finishWaitsWhileTheOutputGrows()
    {
        QFETCH(QString, script);
        QFETCH(bool, ok);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("growing.mp4"));
        FfmpegPipeWriter writer;
        writer.setStallLimit(3000);
        writer.setOutputFile(out);
        writer.configure(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, out});
        writer.start();
        QVERIFY(writer.waitForPipelineStarted(5000));
        writer.enqueueFrame(solidFrame(QSize(64, 64), 1, 1, 1));
        QElapsedTimer finishing;
        finishing.start();
        writer.finishAndWait();
        QCOMPARE(writer.succeeded(), ok);
        if (ok)
            QCOMPARE(QFileInfo(out).size(), 20);
        else // ended for its silence, long before its 30 s sleep
            QVERIFY(finishing.elapsed() < 25000);
    }

    void exitStatusDecidesTheResult_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("ok");
        QTest::newRow("exit 0") << QStringLiteral("cat > /dev/null; exit 0") << true;
        QTest::newRow("exit 1") << QStringLiteral("cat > /dev/null; exit 1") << false;
        QTest::newRow("crash") << QStringLiteral("cat > /dev/null; kill -SEGV $$") << false;
        // Leaving early is not an error of the writer; the exit status still tells.
        QTest::newRow("early exit 1") << QStringLiteral("exit 1") << false;
    }

    void exitStatusDecidesTheResult()
    {
        QFETCH(QString, script);
        QFETCH(bool, ok);
        FfmpegPipeWriter writer;
        writer.configure(QStringLiteral("/bin/sh"), shell(script));
        writer.start();
        QVERIFY(writer.waitForPipelineStarted(5000));
        for (int k = 0; k < 3; ++k)
            writer.enqueueFrame(solidFrame(QSize(64, 64), 1, 1, 1));
        writer.enqueueFrame(QByteArray()); // taken, nothing written
        writer.finishAndWait();
        QCOMPARE(writer.succeeded(), ok);
    }

    void missingProgramNeverStarts()
    {
        QTemporaryDir dir;
        FfmpegPipeWriter writer;
        writer.configure(dir.filePath(QStringLiteral("no-such-encoder")), {});
        writer.start();
        QVERIFY(!writer.waitForPipelineStarted(5000));
        writer.enqueueFrame(solidFrame(QSize(8, 8), 0, 0, 0)); // dropped, never blocks
        writer.abortAndWait();
        QVERIFY(!writer.succeeded());
        // Once reported, a time-out of 0 answers at once.
        QVERIFY(!writer.waitForPipelineStarted(0));
    }

    void argumentsAndEvenSizes()
    {
        QCOMPARE(simexport::evenSize(QSize(1001, 563)), QSize(1000, 562));
        QCOMPARE(simexport::evenSize(QSize(1777, 1000)), QSize(1776, 1000));
        const QString mp3 = QStringLiteral("/tmp/my music; rm -rf x.mp3");
        const QStringList args =
            simexport::encoderArguments(QSize(1280, 720), 30, mp3, true, QStringLiteral("/o.mp4"));
        QCOMPARE(args.count(mp3), 1);
        QCOMPARE(args.mid(0, 13).join(QLatin1Char(' ')),
                 QStringLiteral("-y -f rawvideo -vcodec rawvideo -s 1280x720 -r 30 -pix_fmt rgba -i -"));
        QVERIFY(args.join(QLatin1Char(' ')).contains(QStringLiteral("-vf vflip")));
        QVERIFY(!simexport::encoderArguments(QSize(8, 8), 30, QString(), false, QStringLiteral("o"))
                     .contains(QStringLiteral("vflip")));
        QCOMPARE(args.last(), QStringLiteral("/o.mp4"));
        QCOMPARE(simexport::durationText(75.5), QStringLiteral("00:01:15.50"));
        QCOMPARE(simexport::durationText(2.0), QStringLiteral("00:00:02.00"));
        QCOMPARE(simexport::durationText(3725.25), QStringLiteral("01:02:05.25"));
    }

    // The finished video replaces an existing destination only through a complete copy.
    void savingReplacesOnlyAfterTheCopy()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("temp.mp4"));
        const QString destination = dir.filePath(QStringLiteral("out.mp4"));
        auto write = [](const QString &path, const QByteArray &data) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
        };
        auto read = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QVERIFY(write(destination, "older video"));
        // A source that cannot be read leaves the destination as it was.
        QString error;
        QVERIFY(!simexport::replaceWithCopy(dir.filePath(QStringLiteral("missing.mp4")),
                                            destination, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(read(destination), QByteArray("older video"));
        // A complete copy replaces it; the source stays for the caller to delete.
        const QByteArray video(3 * 1024 * 1024 + 17, 'v');
        QVERIFY(write(source, video));
        QVERIFY(simexport::replaceWithCopy(source, destination));
        QCOMPARE(read(destination), video);
        QVERIFY(QFile::exists(source));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2); // no copy left behind
        // A destination folder that does not exist fails cleanly.
        QVERIFY(!simexport::replaceWithCopy(source, dir.filePath(QStringLiteral("no/such/out.mp4"))));
    }

    // A video that reached no destination moves into the kept folder under the destination's
    // name and the time; a second one of the same second gets a number.
    void keptRecordingsAreNamedAfterTheirDestination()
    {
        QStandardPaths::setTestModeEnabled(true);
        const QDateTime now(QDate(2025, 3, 1), QTime(18, 5, 9));
        const QString folder = simexport::keptRecordingsFolder();
        QDir(folder).removeRecursively();
        QStringList kept;
        for (int i = 0; i < 2; ++i) {
            const std::unique_ptr<ilo::ScratchFile> scratch = simexport::newTemporaryRecording();
            QVERIFY2(scratch->isValid(), qPrintable(scratch->errorString()));
            const QString temp = scratch->path();
            QFile file(temp);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("video " + QByteArray::number(i));
            file.close();
            QString error;
            kept << simexport::keepRecording(temp, QStringLiteral("/media/stick/Show.mp4"), now,
                                             &error);
            QVERIFY2(!kept.last().isEmpty(), qPrintable(error));
            scratch->forget();
            QVERIFY(!QFile::exists(temp));
        }
        QCOMPARE(kept, QStringList({QDir(folder).filePath(QStringLiteral("Show 2025-03-01 18-05-09.mp4")),
                                    QDir(folder).filePath(QStringLiteral("Show 2025-03-01 18-05-09 (2).mp4"))}));
        QFile second(kept.last());
        QVERIFY(second.open(QIODevice::ReadOnly));
        QCOMPARE(second.readAll(), QByteArray("video 1"));
        // Nothing to move: nothing kept, and the reason says why.
        QString error;
        QVERIFY(simexport::keepRecording(ilo::simulationTempFolder() + QStringLiteral("/none.mp4"),
                                         QStringLiteral("Show.mp4"), now, &error)
                    .isEmpty());
        QVERIFY(!error.isEmpty());
        QDir(folder).removeRecursively();
        QStandardPaths::setTestModeEnabled(false);
    }

    void defaultDestinationFallsBackToHome()
    {
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        const QString expected = (QFileInfo(desktop).isDir() ? desktop : QDir::homePath()) +
                                 QStringLiteral("/RecordedSimulation.mp4");
        QCOMPARE(simexport::defaultDestination(), expected);
        // Without a desktop folder the home folder takes the video.
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
        const QString fallback = simexport::defaultDestination();
        // An earlier export's video is never the next one's destination.
        QStringList taken;
        for (int i = 0; i < 2; ++i) {
            QFile earlier(simexport::defaultDestination());
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            taken << earlier.fileName();
        }
        const QString third = simexport::defaultDestination();
        qputenv("HOME", oldHome);
        if (oldConfig.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig);
        QCOMPARE(fallback, home.path() + QStringLiteral("/RecordedSimulation.mp4"));
        QCOMPARE(taken, (QStringList{fallback, home.path() + QStringLiteral("/RecordedSimulation (2).mp4")}));
        QCOMPARE(third, home.path() + QStringLiteral("/RecordedSimulation (3).mp4"));
    }
};

QTEST_GUILESS_MAIN(TestFfmpegPipeWriter)
#include "test_ffmpegpipewriter.moc"
