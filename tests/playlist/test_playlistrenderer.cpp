// The playlist renderer thread on real files: phases and progress, the composition of blocks
// into group pictures and LED colours, `.hpx` and MP4 outputs read back, and the commit that
// replaces finals only after verification (cancel, failure and a late cancel).

#include "playlist/render/playlistrenderer.h"

#include "../simulation/videoprobe.h"

#include "animation/ianimation.h"
#include "engine/frameedit/frameprocessor.h"

#include "../common/stagingnames.h"

#include <QMutex>
#include <QSet>
#include <QOffscreenSurface>
#include <QProcess>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QFileInfo>
#include <QIODevice>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QThread>

using namespace ilo::playlistrender;
using PlaylistRender::BlockOut;
using PlaylistRender::GroupOut;
using PlaylistRender::Job;

namespace {

// One group (patch index `index`) with an RGB LED at address 10 sampled at the picture's
// centre and a second one outside the picture.
GroupOut ledGroup(int index, const QString &name, int universe = 0)
{
    GroupOut group;
    group.index = index;
    group.name = name;
    group.frameSize = QSize(32, 32);
    PlaylistRender::CorvaneOut corvane;
    corvane.name = QStringLiteral("Corvane %1").arg(index);
    corvane.targetIP = {10, 0, 0, 5};
    corvane.universe = quint16(universe);
    PlaylistRender::FixtureOut fixture;
    for (quint16 address : {quint16(10), quint16(20)}) {
        ilo::LED led;
        led.channels = {1, 2, 3, 0, 0, 0};
        led.address = address;
        fixture.leds.append(led);
    }
    corvane.fixtures.append(fixture);
    group.corvanes.append(corvane);
    group.ledPositions = {QPointF(0.5, 0.5), QPointF(-1, -1)};
    return group;
}

BlockOut imageBlock(int group, const QString &path, double start, double end, int layer = 0)
{
    BlockOut block;
    block.kind = 1;
    block.id = QUuid::createUuid();
    block.group = group;
    block.layer = layer;
    block.start = start;
    block.end = end;
    block.mediaPath = path;
    return block;
}

QString solidImage(const QTemporaryDir &dir, const QString &name, QColor colour)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    return image.save(path) ? path : QString();
}

// A job of `frames` frames at 10 fps over a 1 s timeline, one `.hpx` file.
Job hpxJob(const QString &folder, qint64 frames)
{
    Job job;
    job.format = PlaylistRender::Hpx;
    job.directory = folder;
    job.baseName = QStringLiteral("show");
    job.fps = 10;
    job.timelineSeconds = 1.0;
    job.timelineFrames = 10;
    job.totalFrames = frames;
    return job;
}

struct Run {
    QList<int> phases;
    QList<QPair<qint64, qint64>> progress;
    PlaylistRender::Result result;
};

// Starts the renderer, collects its queued signals and waits for the end.
Run runToEnd(PlaylistRenderer &renderer, const std::function<void(qint64)> &onProgress = {})
{
    Run run;
    QObject context;
    QObject::connect(&renderer, &PlaylistRenderer::phaseChanged, &context,
                     [&run](int phase) { run.phases.append(phase); }, Qt::QueuedConnection);
    QObject::connect(&renderer, &PlaylistRenderer::progressChanged, &context,
                     [&](qint64 done, qint64 total) {
                         run.progress.append({done, total});
                         if (onProgress)
                             onProgress(done);
                     },
                     Qt::QueuedConnection);
    QSignalSpy finished(&renderer, &QThread::finished);
    renderer.start();
    // A renderer that ends at once (a refused job, an early cancel) may have finished before the
    // wait starts: the spy holds that signal already.
    if (!QTest::qWaitFor([&finished] { return !finished.isEmpty(); }, 120000))
        qWarning("the renderer did not finish");
    QCoreApplication::processEvents(); // the queued signals still waiting
    run.result = renderer.result();
    return run;
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// The data bytes 10..12 (the first LED) of every record in a single `.hpx` file.
QList<QColor> firstLedPerFrame(const QString &file, int recordSize)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    QList<QColor> colours;
    for (qsizetype at = 0; at + recordSize <= bytes.size(); at += recordSize)
        colours.append(QColor(quint8(bytes[at + 18 + 10]), quint8(bytes[at + 18 + 11]),
                              quint8(bytes[at + 18 + 12])));
    return colours;
}

// Remembers the audio levels it was drawn with, by local time.
class LevelProbe final : public IAnimation
{
public:
    QImage renderFrame(QSize size, double time, double, const AudioFrameData &audio) override
    {
        QMutexLocker lock(&mutex);
        seen.append({time, audio});
        threads.insert(QThread::currentThread());
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::gray);
        return image;
    }
    QMutex mutex;
    QList<QPair<double, AudioFrameData>> seen;
    QSet<QThread *> threads;
};

QString sineWav(const QTemporaryDir &dir, const QString &name, int hz)
{
    const QString path = dir.filePath(name);
    QProcess p;
    p.start(locateMediaTool(QStringLiteral("ffmpeg")),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
             QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
             QStringLiteral("sine=frequency=%1:sample_rate=44100").arg(hz), QStringLiteral("-t"),
             QStringLiteral("3"), path});
    return p.waitForFinished(60000) && p.exitCode() == 0 ? path : QString();
}

} // namespace

class TestPlaylistRenderer : public QObject
{
    Q_OBJECT

private slots:
    void hpxRenderOfImageBlocks()
    {
        QTemporaryDir dir;
        const QString red = solidImage(dir, QStringLiteral("red.png"), QColor(255, 0, 0));
        const QString blue = solidImage(dir, QStringLiteral("blue.png"), QColor(0, 0, 255));
        Job job = hpxJob(dir.path(), 25); // 2.5 passes over the timeline
        job.groups = {ledGroup(0, QStringLiteral("Front"))};
        // Red for the first half second, then blue as well (two full-frame pictures are added
        // with equal weight); a missing image on the highest layer draws nothing, so it does
        // not dilute the others.
        job.blocks = {imageBlock(0, red, 0.0, 1.0, 1), imageBlock(0, blue, 0.5, 1.0, 2),
                      imageBlock(0, dir.filePath(QStringLiteral("missing.png")), 0.0, 1.0, 3),
                      imageBlock(7, blue, 0.0, 1.0)}; // a group not in the job
        job.blocks[1].whiteChannels.whiteValue = 77;
        {
            QFile old(dir.filePath(QStringLiteral("show.hpx")));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("older");
        }
        PlaylistRenderer renderer(job);
        QCOMPARE(renderer.blockTimings().size(), 3);
        const Run run = runToEnd(renderer);

        QVERIFY2(run.result.ok, qPrintable(run.result.error));
        QVERIFY(!run.result.cancelled);
        QCOMPARE(run.result.frames, qint64(25));
        QCOMPARE(run.phases, (QList<int>{0, 1, 2, 3}));
        QCOMPARE(run.progress.first(), (QPair<qint64, qint64>(0, 25)));
        QCOMPARE(run.progress.last(), (QPair<qint64, qint64>(25, 25)));
        const QString final = dir.filePath(QStringLiteral("show.hpx"));
        QCOMPARE(run.result.files, QStringList{final});
        QCOMPARE(run.result.totalBytes, QFileInfo(final).size());
        QCOMPARE(run.result.verification.size(), 1);
        QCOMPARE(testutil::stagingEntriesIn(dir.path()), QStringList());
        // The missing image is never loaded: the check before the first frame turned it down,
        // and the result names it.
        QCOMPARE(renderer.imageLoads(), 2);
        QCOMPARE(run.result.blackBlocks.size(), 1);
        QVERIFY2(run.result.blackBlocks.first().contains(
                     QDir::toNativeSeparators(dir.filePath(QStringLiteral("missing.png")))),
                 qPrintable(run.result.blackBlocks.first()));

        // Records of 18 + 23 (used length: the second LED at 20 … 22) + 2 bytes.
        const QList<QColor> leds = firstLedPerFrame(final, 43);
        QCOMPARE(leds.size(), 25);
        for (int n = 0; n < 25; ++n) {
            const bool secondHalf = (n % 10) >= 5;
            QCOMPARE(leds.at(n), secondHalf ? QColor(127, 0, 127) : QColor(255, 0, 0));
        }
    }

    void composition()
    {
        QTemporaryDir dir;
        const QString red = solidImage(dir, QStringLiteral("red.png"), QColor(255, 0, 0));
        Job job = hpxJob(dir.path(), 25);
        job.fps = 25;
        job.timelineFrames = 100;
        job.groups = {ledGroup(0, QStringLiteral("Front"))};
        job.whiteChannels.whiteValue = 11;
        job.blocks = {imageBlock(0, red, 0.0, 4.0, 3), imageBlock(0, red, 0.0, 4.0, 1),
                      imageBlock(0, red, 0.0, 4.0, 2)};
        job.blocks[0].whiteChannels.whiteValue = 33;
        job.blocks[1].whiteChannels.whiteValue = 31;
        job.blocks[2].whiteChannels.whiteValue = 32;
        PlaylistRenderer renderer(job);

        // 2.5 passes over a 100-frame timeline at 25 fps.
        QCOMPARE(renderer.frameTime(0), 0.0);
        QCOMPARE(renderer.frameTime(100), 0.0);
        QCOMPARE(renderer.frameTime(200), 0.0);
        QCOMPARE(renderer.frameTime(249), 1.96);

        const QList<BlockEffects::RenderJob> plan =
            BlockEffects::planJobs(renderer.blockTimings(), 1.0);
        QCOMPARE(plan.size(), 3);
        ilo::WhiteChannelParams white = job.whiteChannels;
        const QImage picture = renderer.renderGroupFrame(job.groups[0], 1.0, plan, {}, white);
        QCOMPARE(picture.size(), QSize(32, 32));
        // Three full-frame pictures added with equal weight (rounding of thirds).
        QVERIFY2(picture.pixelColor(16, 16).red() >= 250 && picture.pixelColor(16, 16).green() == 0,
                 qPrintable(picture.pixelColor(16, 16).name()));
        QCOMPARE(white.whiteValue, 33); // the topmost layer's block

        // Nothing active: opaque black and the job's white channels unchanged.
        ilo::WhiteChannelParams untouched = job.whiteChannels;
        const QImage black = renderer.renderGroupFrame(job.groups[0], 9.0, {}, {}, untouched);
        QCOMPARE(black.pixelColor(3, 3), QColor(Qt::black));
        QCOMPARE(untouched.whiteValue, 11);

        // Sampling: centre, outside (-1, -1) and the bottom-right corner at (1, 1).
        QImage corners(10, 10, QImage::Format_ARGB32_Premultiplied);
        corners.fill(Qt::green);
        corners.setPixelColor(9, 9, Qt::white);
        GroupOut group = job.groups[0];
        group.ledPositions = {QPointF(0.5, 0.5), QPointF(-1, -1), QPointF(1.0, 1.0)};
        QCOMPARE(renderer.sampleColors(group, corners),
                 (QList<QColor>{QColor(Qt::green), QColor(Qt::black), QColor(Qt::white)}));
        group.ledPositions.clear();
        QVERIFY(renderer.sampleColors(group, corners).isEmpty());
        QVERIFY(renderer.sampleColors(job.groups[0], QImage()).isEmpty());
    }

    void audioLevelsReachTheAnimations_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::newRow("audio connection on") << true;
        QTest::newRow("audio connection off") << false;
    }

    void audioLevelsReachTheAnimations()
    {
        QFETCH(bool, connected);
        QTemporaryDir dir;
        const QString low = sineWav(dir, QStringLiteral("low.wav"), 100);
        const QString high = sineWav(dir, QStringLiteral("high.wav"), 5000);
        QVERIFY(!low.isEmpty() && !high.isEmpty());
        Job job = hpxJob(dir.path(), 10); // 10 fps, frame times 0.0 … 0.9
        job.audioConnection = connected;
        job.groups = {ledGroup(0, QStringLiteral("Front"))};
        auto probe = std::make_shared<LevelProbe>();
        BlockOut animation;
        animation.kind = 0;
        animation.id = QUuid::createUuid();
        animation.group = 0;
        animation.end = 1.0;
        animation.animation = probe;
        // Low tone sounding from 0.3 s to 0.7 s (from 2 s into its file), high from 0.5 s on.
        BlockOut lowBlock;
        lowBlock.kind = 3;
        lowBlock.id = QUuid::createUuid();
        lowBlock.start = 0.3;
        lowBlock.end = 0.7;
        lowBlock.trimStart = 2.0;
        lowBlock.audioPath = low;
        BlockOut highBlock = lowBlock;
        highBlock.id = QUuid::createUuid();
        highBlock.start = 0.5;
        highBlock.end = 1.0;
        highBlock.trimStart = 0.0;
        highBlock.audioPath = high;
        job.blocks = {animation, lowBlock, highBlock};
        const long owners = probe.use_count();
        PlaylistRenderer renderer(job); // its copy shares the animation
        const Run run = runToEnd(renderer);
        QVERIFY2(run.result.ok, qPrintable(run.result.error));
        // Made here (the GUI thread), drawn only on the renderer thread, dropped by it at the end.
        QCOMPARE(probe->threads, QSet<QThread *>{&renderer});
        QCOMPARE(probe.use_count(), owners);
        QCOMPARE(probe->seen.size(), 10);
        for (const auto &[time, levels] : probe->seen) {
            const int frame = qRound(time * 10);
            const bool lowSounds = connected && frame >= 3 && frame < 7;
            const bool highSounds = connected && frame >= 5;
            const QString where = QStringLiteral("frame %1: %2 %3 %4")
                                      .arg(frame)
                                      .arg(levels.low)
                                      .arg(levels.mid)
                                      .arg(levels.high);
            if (!lowSounds && !highSounds) {
                QVERIFY2(levels.low == 0.0 && levels.mid == 0.0 && levels.high == 0.0,
                         qPrintable(where));
                continue;
            }
            // Each band is the larger of the two blocks' levels; a 10 ms window leaks a little
            // into the other bands.
            QVERIFY2(lowSounds ? levels.low > 0.05 : levels.low < 0.01, qPrintable(where));
            QVERIFY2(highSounds ? levels.high > 0.002 : levels.high < 0.001, qPrintable(where));
        }
    }

    // Video blocks are decoded by a reader the renderer thread makes, uses and destroys; the
    // block's trim skips into the file and the last frame holds after the file's end.
    void videoBlocks()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("thread")));
        QTemporaryDir dir;
        // Red for half a second, then blue, at 10 frames per second.
        const QString video = dir.filePath(QStringLiteral("two.mp4"));
        QProcess ffmpeg;
        ffmpeg.start(locateMediaTool(QStringLiteral("ffmpeg")),
                     {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                      QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("color=c=red:s=32x32:r=10:d=1,"
                                     "drawbox=c=blue:t=fill:enable='gte(t,0.5)'"),
                      QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), video});
        QVERIFY(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);

        Job job = hpxJob(dir.path(), 10);
        job.groups = {ledGroup(0, QStringLiteral("Plain"), 0),
                      ledGroup(1, QStringLiteral("Trimmed"), 1)};
        BlockOut plain = imageBlock(0, video, 0.0, 1.0);
        plain.kind = 2;
        BlockOut trimmed = imageBlock(1, video, 0.0, 1.0);
        trimmed.kind = 2;
        trimmed.trimStart = 0.5;
        job.blocks = {plain, trimmed};
        PlaylistRenderer renderer(job);
        const Run run = runToEnd(renderer);
        QVERIFY2(run.result.ok, qPrintable(run.result.error));

        // Two records a frame (universes 0 and 1), 43 bytes each.
        const QList<QColor> leds = firstLedPerFrame(dir.filePath(QStringLiteral("show.hpx")), 43);
        QCOMPARE(leds.size(), 20);
        const auto near = [](const QColor &a, const QColor &b) {
            return std::abs(a.red() - b.red()) <= 16 && std::abs(a.green() - b.green()) <= 16
                   && std::abs(a.blue() - b.blue()) <= 16;
        };
        for (int n = 0; n < 10; ++n) {
            const QColor plainLed = leds.at(2 * n);
            const QColor trimmedLed = leds.at(2 * n + 1);
            const QString where = QStringLiteral("frame %1: %2 %3")
                                      .arg(n)
                                      .arg(plainLed.name(), trimmedLed.name());
            if (n <= 3)
                QVERIFY2(near(plainLed, Qt::red), qPrintable(where));
            if (n >= 6)
                QVERIFY2(near(plainLed, Qt::blue), qPrintable(where));
            QVERIFY2(near(trimmedLed, Qt::blue), qPrintable(where));
        }
    }

    void refusedJobs_data()
    {
        QTest::addColumn<int>("fps");
        QTest::addColumn<qint64>("timelineFrames");
        QTest::addColumn<qint64>("totalFrames");
        QTest::addColumn<bool>("groups");
        QTest::addColumn<QString>("message");
        const QString empty = QStringLiteral("There is nothing to render: the timeline is empty.");
        QTest::newRow("no frames") << 10 << qint64(10) << qint64(0) << true << empty;
        QTest::newRow("fps 0") << 0 << qint64(10) << qint64(10) << true << empty;
        QTest::newRow("empty timeline") << 10 << qint64(0) << qint64(10) << true << empty;
        QTest::newRow("no groups") << 10 << qint64(10) << qint64(10) << false
                                   << QStringLiteral("The patch has no groups to render.");
    }

    void refusedJobs()
    {
        QFETCH(int, fps);
        QFETCH(qint64, timelineFrames);
        QFETCH(qint64, totalFrames);
        QFETCH(bool, groups);
        QFETCH(QString, message);
        QTemporaryDir dir;
        Job job = hpxJob(dir.path(), totalFrames);
        job.fps = fps;
        job.timelineFrames = timelineFrames;
        if (groups)
            job.groups = {ledGroup(0, QStringLiteral("Front"))};
        PlaylistRenderer renderer(job);
        QCOMPARE(renderer.result().error, QString()); // the default before the run
        const Run run = runToEnd(renderer);
        QVERIFY(!run.result.ok);
        QVERIFY(!run.result.cancelled);
        QCOMPARE(run.result.error, message);
        QCOMPARE(run.result.frames, qint64(0));
        QCOMPARE(run.phases, QList<int>{0});
        QVERIFY(run.progress.isEmpty());
        QCOMPARE(filesIn(dir.path()), QStringList());
    }

    void cancelBeforeTheFirstFrame()
    {
        QTemporaryDir dir;
        Job job = hpxJob(dir.path(), 50);
        job.groups = {ledGroup(0, QStringLiteral("Front"))};
        PlaylistRenderer renderer(job);
        renderer.requestCancel();
        renderer.requestCancel();
        const Run run = runToEnd(renderer);
        QVERIFY(!run.result.ok);
        QVERIFY(run.result.cancelled);
        QCOMPARE(run.result.error, QString());
        QCOMPARE(run.result.frames, qint64(0));
        QCOMPARE(run.phases, (QList<int>{0, 1}));
        QCOMPARE(run.progress,
                 (QList<QPair<qint64, qint64>>{{0, 50}, {0, 50}}));
        QCOMPARE(filesIn(dir.path()), QStringList());
    }

    void cancelDuringTheFrames()
    {
        QTemporaryDir dir;
        Job job = hpxJob(dir.path(), 2000000);
        job.groups = {ledGroup(0, QStringLiteral("Front"))};
        const QString final = dir.filePath(QStringLiteral("show.hpx"));
        {
            QFile old(final);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("older");
        }
        PlaylistRenderer renderer(job);
        // A clock that moves 100 ms per reading: every frame reports progress.
        qint64 now = 0;
        renderer.setClock([&now] { return now += 100; });
        const Run run = runToEnd(renderer, [&renderer](qint64 done) {
            if (done >= 20)
                renderer.requestCancel();
        });
        QVERIFY(run.result.cancelled);
        QVERIFY(!run.result.ok);
        QCOMPARE(run.result.error, QString());
        QVERIFY(run.result.frames >= 20);
        QVERIFY(run.result.frames < 2000000);
        QCOMPARE(run.progress.last().first, run.result.frames);
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("show.hpx")});
        QFile old(final);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("older"));
    }

    void progressIsLimitedTo10PerSecond()
    {
        QTemporaryDir dir;
        Job job = hpxJob(dir.path(), 400);
        job.groups = {ledGroup(0, QStringLiteral("Front"))};
        PlaylistRenderer renderer(job);
        // 1 ms per reading: 99 ms apart does not report, 100 ms does.
        qint64 now = 0;
        renderer.setClock([&now] { return now += 1; });
        const Run run = runToEnd(renderer);
        QVERIFY2(run.result.ok, qPrintable(run.result.error));
        // Forced (0, 400), then one per 100 readings, and the forced (400, 400).
        QCOMPARE(run.progress.first(), (QPair<qint64, qint64>(0, 400)));
        QCOMPARE(run.progress.at(1).first, qint64(100));
        QCOMPARE(run.progress.at(2).first, qint64(200));
        QCOMPARE(run.progress.last(), (QPair<qint64, qint64>(400, 400)));
        QCOMPARE(run.progress.size(), 6);
    }

    void failedCommitReportsWhatWasReplaced()
    {
        QTemporaryDir dir;
        Job job = hpxJob(dir.path(), 5);
        job.device = 1;
        job.splitPerGroup = true;
        job.groups = {ledGroup(0, QStringLiteral("A")), ledGroup(1, QStringLiteral("B"), 1)};
        // The second final is a folder: it cannot be replaced by a file.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("show_B.hpx")));
        PlaylistRenderer renderer(job);
        const Run run = runToEnd(renderer);
        QVERIFY(!run.result.ok);
        QVERIFY(!run.result.cancelled);
        QVERIFY(run.result.files.isEmpty());
        QCOMPARE(run.result.totalBytes, qint64(0));
        const QString a = dir.filePath(QStringLiteral("show_A.hpx"));
        const QString b = dir.filePath(QStringLiteral("show_B.hpx"));
        QCOMPARE(run.result.error,
                 QStringLiteral("The rendered file could not be moved to its final name:\n%1"
                                "\n\nThese files were already replaced by this render:\n%2")
                     .arg(b, a));
        QVERIFY(QFileInfo(a).size() > 143);
        QCOMPARE(run.result.replaced, QStringList{a}); // what the progress window says was replaced
        QCOMPARE(filesIn(dir.path()), (QStringList{QStringLiteral("show_A.hpx"),
                                                   QStringLiteral("show_B.hpx")}));
    }

    void cancelAfterTheCommitIsASuccess()
    {
        QTemporaryDir dir;
        Job job = hpxJob(dir.path(), 5);
        job.groups = {ledGroup(0, QStringLiteral("Front"))};
        PlaylistRenderer renderer(job);
        renderer.setAfterCommit([&renderer] { renderer.requestCancel(); });
        const Run run = runToEnd(renderer);
        QVERIFY2(run.result.ok, qPrintable(run.result.error));
        QVERIFY(!run.result.cancelled);
        QCOMPARE(run.result.files, QStringList{dir.filePath(QStringLiteral("show.hpx"))});
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("show.hpx")});
    }

    void mp4Render()
    {
        // The encoder and the verifying ffmpeg are made, driven and ended on the renderer thread.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("thread")));
        QTemporaryDir dir;
        const QString red = solidImage(dir, QStringLiteral("red.png"), QColor(255, 0, 0));
        Job job = hpxJob(dir.path(), 15);
        job.format = PlaylistRender::Mp4;
        job.videoSize = QSize(64, 32);
        job.groups = {ledGroup(0, QStringLiteral("Left")), ledGroup(1, QStringLiteral("Right"))};
        for (int g = 0; g < 2; ++g) {
            job.groups[g].inVideo = true;
            job.groups[g].cellRect = QRectF(g * 32, 0, 32, 32);
            job.groups[g].targetRect = job.groups[g].cellRect;
        }
        // The right group's image is missing: it renders black without an error.
        job.blocks = {imageBlock(0, red, 0.0, 1.0),
                      imageBlock(1, dir.filePath(QStringLiteral("gone.png")), 0.0, 1.0)};
        PlaylistRenderer renderer(job);
        const Run run = runToEnd(renderer);
        QVERIFY2(run.result.ok, qPrintable(run.result.error));
        const QString final = dir.filePath(QStringLiteral("show.mp4"));
        QCOMPARE(run.result.files, QStringList{final});
        QVERIFY2(run.result.verification.value(0).startsWith(
                     QStringLiteral("show.mp4: 15 frames verified (64 x 32, 10 FPS), ")),
                 qPrintable(run.result.verification.value(0)));
        QCOMPARE(videoprobe::frameCount(final), 15);
        QCOMPARE(videoprobe::videoCodec(final), QStringLiteral("h264"));
        const QByteArray rgb = videoprobe::decodeRgb(final);
        const QColor left = videoprobe::pixel(rgb, QSize(64, 32), 0, 16, 16);
        const QColor right = videoprobe::pixel(rgb, QSize(64, 32), 0, 48, 16);
        QVERIFY2(left.red() > 230 && left.green() < 25 && left.blue() < 25,
                 qPrintable(left.name()));
        QVERIFY2(right.red() < 20 && right.green() < 20 && right.blue() < 20,
                 qPrintable(right.name()));
        QCOMPARE(filesIn(dir.path()),
                 (QStringList{QStringLiteral("red.png"), QStringLiteral("show.mp4")}));
    }

    void destroyingARunningRendererCancelsIt()
    {
        QTemporaryDir dir;
        Job job = hpxJob(dir.path(), 100000000);
        job.groups = {ledGroup(0, QStringLiteral("Front"))};
        auto renderer = std::make_unique<PlaylistRenderer>(job);
        QSignalSpy phases(renderer.get(), &PlaylistRenderer::phaseChanged);
        renderer->start();
        QTRY_VERIFY(phases.size() >= 2);
        renderer.reset(); // returns once the thread has finished
        QCOMPARE(filesIn(dir.path()), QStringList());
    }

    // Frame edits run on the renderer thread through an offscreen surface that the renderer
    // made on the GUI thread: such a surface may be created and destroyed only there.
    void frameEditsDrawThroughASurfaceOfTheGuiThread()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QOffscreenSurface|gui thread")));
        QTemporaryDir dir;
        const QString red = solidImage(dir, QStringLiteral("red.png"), QColor(255, 0, 0));
        Job job = hpxJob(dir.path(), 3);
        job.groups = {ledGroup(0, QStringLiteral("Front"))};
        job.blocks = {imageBlock(0, red, 0.0, 1.0)};
        job.blocks[0].frameEdit.viewOption = 2; // inverted colours
        PlaylistRenderer renderer(job);
        const QOffscreenSurface *surface = renderer.offscreenSurface();
        QVERIFY(surface && surface->isValid());
        QCOMPARE(surface->thread(), thread());

        const QThread *processorThread = nullptr;
        const QOffscreenSurface *used = nullptr;
        bool accelerated = false;
        renderer.setAfterCommit([&] {
            if (const ilo::FrameProcessor *processor = renderer.frameProcessor()) {
                processorThread = processor->thread();
                used = processor->surface();
                accelerated = processor->isAccelerated();
            }
        });
        const Run run = runToEnd(renderer);
        QVERIFY2(run.result.ok, qPrintable(run.result.error));
        QCOMPARE(processorThread, static_cast<const QThread *>(&renderer));
        QCOMPARE(used, surface);
        // The edit reached the recording: red inverted is cyan (red on the plain-scaling
        // fallback of a machine without OpenGL 3.3).
        const QColor edited = accelerated ? QColor(0, 255, 255) : QColor(255, 0, 0);
        QCOMPARE(firstLedPerFrame(dir.filePath(QStringLiteral("show.hpx")), 43),
                 QList<QColor>(3, edited));
    }
};

QTEST_MAIN(TestPlaylistRenderer)
#include "test_playlistrenderer.moc"
