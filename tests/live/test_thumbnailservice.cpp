// The thumbnail service and the preset thumbnail makers, under a temporary HOME: fitting,
// the icon cache (whole files only, nothing for null or failed pictures), completions on the
// receiver's thread (none for a destroyed receiver or an incomplete request), ffmpeg frame grabs
// from a generated test clip at the right time, with a safe argument list, and killed on time-out.

#include "live/presetthumbnails.h"
#include "live/thumbnailservice.h"

#include "animation/animationfactory.h"
#include "core/params/presets_media.h"
#include "core/params/rootpresets.h"
#include "engine/audio/ffmpeglocator.h"

#include "filesizelimit.h"
#include "ownhome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <array>
#include <csignal>
#include <memory>
#include <stdexcept>

namespace {

// A picture whose thirds are red, green and blue from left to right.
QImage thirds(QSize size)
{
    // The bands are a quarter, a half and a quarter of the width: at 256 pixels red covers 0 to
    // 63, green 64 to 191 and blue 192 to 255. A centred square cut from a picture twice as wide
    // as high therefore holds just the green band.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const int w = size.width();
    painter.fillRect(0, 0, w / 4, size.height(), Qt::red);
    painter.fillRect(w / 4, 0, w - w / 2, size.height(), Qt::green);
    painter.fillRect(w - w / 4, 0, w / 4, size.height(), Qt::blue);
    return image;
}

// The limits leave room for the small shifts that colour conversion and scaling cause in a pure
// red.
bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }

// What a completion callback was given. The count shows a missing or repeated call, and the thread
// shows where the callback ran.
struct Result {
    int calls = 0;
    QImage image;
    QString path;
    QThread *thread = nullptr;
};

// The callback keeps a reference, so the Result has to outlive every completion that may still
// arrive for it.
ThumbnailService::Done recordInto(Result &r)
{
    return [&r](const QImage &image, const QString &path) {
        ++r.calls;
        r.image = image;
        r.path = path;
        r.thread = QThread::currentThread();
    };
}

// Hidden files are listed too, so a leftover temporary file whose name starts with a dot would
// show up. A folder that does not exist gives an empty list.
QStringList cacheFiles()
{
    return QDir(ThumbnailService::iconCacheFolder()).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

// Requests pass through three stages here: a producer makes the picture on a pool thread, the
// service fits and caches it, and the completion comes back through the receiver's event loop. A
// test must therefore run the event loop before it looks at a Result. The test clip is made once
// and shared, while the icon cache is emptied before each test.
class TestThumbnailService : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Stays empty when ffmpeg is not installed. Tests that need real video frames skip themselves
    // on that, and the others still run.
    QString m_clip;
    QString m_ffmpeg;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Guards the user's own files: the icon cache is written and deleted below, so the
        // documents folder has to lie under the home folder that main() set up.
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                    .startsWith(QDir::homePath()));
        m_ffmpeg = locateMediaTool(QStringLiteral("ffmpeg"));
        if (m_ffmpeg.isEmpty())
            return;
        // Six seconds of the test pattern; from 3 s on every frame is painted red.
        m_clip = m_dir.filePath(QStringLiteral("clip.mkv"));
        QProcess make;
        // ffv1 is a lossless codec, so the red after 3 s reaches the grabbed frames without
        // compression noise. The moving pattern before and the plain red after let a test tell
        // from the colour on which side of 3 s a frame was taken.
        make.start(m_ffmpeg, {"-v", "error", "-f", "lavfi", "-i",
                              "testsrc=size=320x240:rate=25:duration=6", "-vf",
                              "drawbox=x=0:y=0:w=iw:h=ih:color=red:t=fill:enable='gte(t,3)'",
                              "-c:v", "ffv1", "-y", m_clip});
        QVERIFY(make.waitForFinished(60000));
        QCOMPARE(make.exitCode(), 0);
    }

    // Qt Test calls this before each test function and each data row, so the checks on
    // cacheFiles() count just what the current row wrote.
    void init() { QDir(ThumbnailService::iconCacheFolder()).removeRecursively(); }

    void poolIsSmall()
    {
        const int threads = ThumbnailService::instance()->maxThreadCount();
        QVERIFY(threads >= 1 && threads <= 2);
        // Eight or more ideal threads allow two workers, fewer allow one; on a machine with 4 the
        // pool has a single thread.
        QCOMPARE(threads, QThread::idealThreadCount() >= 8 ? 2 : 1);
        QCOMPARE(ThumbnailService::instance(), ThumbnailService::instance());
    }

    // An invalid expected size stands for a null result. The other rows expect exactly the target
    // size, whatever the shape of the source, so nothing is letterboxed and small pictures are
    // enlarged.
    void fitting_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("wide 256x128") << QSize(256, 128) << QSize(112, 112) << QSize(112, 112);
        QTest::newRow("small is enlarged") << QSize(40, 20) << QSize(112, 112) << QSize(112, 112);
        QTest::newRow("tall") << QSize(100, 300) << QSize(112, 112) << QSize(112, 112);
        QTest::newRow("exact") << QSize(112, 112) << QSize(112, 112) << QSize(112, 112);
        QTest::newRow("other target") << QSize(640, 480) << QSize(60, 30) << QSize(60, 30);
        QTest::newRow("empty target") << QSize(256, 128) << QSize(0, 112) << QSize();
        QTest::newRow("null picture") << QSize() << QSize(112, 112) << QSize();
    }

    void fitting()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, target);
        QFETCH(QSize, expected);
        const QImage image = source.isValid() ? thirds(source) : QImage();
        const QImage fitted = ThumbnailService::fitToThumbnail(image, target);
        if (!expected.isValid()) {
            QVERIFY(fitted.isNull());
            return;
        }
        QCOMPARE(fitted.size(), expected);
        // The format is fixed too, whatever the source had; thirds() paints in RGB32, so a
        // conversion must have taken place.
        QCOMPARE(fitted.format(), QImage::Format_ARGB32_Premultiplied);
    }

    void wideCutAtTheCentre()
    {
        // 256x128 covers 112x112 as 224x112; the cut starts at x 56, which is source x 64:
        // exactly the green middle half, so no red or blue survives.
        const QImage fitted = ThumbnailService::fitToThumbnail(thirds(QSize(256, 128)),
                                                               QSize(112, 112));
        // Comparing the whole image pins down the method as well as the cut: smooth scaling of the
        // full picture first, then the conversion, then the copy. Cropping before scaling would
        // blend the edge pixels differently.
        const QImage scaled = thirds(QSize(256, 128))
                                  .scaled(224, 112, Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(fitted, scaled.copy(56, 0, 112, 112));
        // 2 and 109 lie close to the left and right edges of the cut, where red or blue would
        // appear first if it were off centre.
        for (int x : {2, 56, 109})
            QVERIFY2(qGreen(fitted.pixel(x, 56)) > 200 && qRed(fitted.pixel(x, 56)) < 60,
                     qPrintable(QString::number(x)));
    }

    void requestDeliversAndCaches()
    {
        const QUuid id = QUuid::createUuid();
        QObject receiver;
        Result r;
        ThumbnailService::instance()->requestThumbnail(
            id, [] { return thirds(QSize(256, 128)); }, &receiver, recordInto(r), true);
        // The waiting macro runs the event loop, which a completion queued to this thread needs in
        // order to arrive.
        QTRY_COMPARE(r.calls, 1);
        QCOMPARE(r.thread, QThread::currentThread());
        QCOMPARE(r.image.size(), QSize(112, 112));
        QCOMPARE(r.path, ThumbnailService::iconCachePath(id));
        QVERIFY(r.path.endsWith(QStringLiteral("/IloV2/LocalAnimIcons/")
                                + id.toString(QUuid::WithoutBraces) + QStringLiteral(".png")));
        QVERIFY(r.path.startsWith(QDir::homePath()));
        // The file is read back from disk, so this checks what was cached and not the picture
        // passed to the callback.
        const QImage stored(r.path);
        QCOMPARE(stored.size(), QSize(112, 112));
        // Only the final file: no temporary file is left behind.
        QCOMPARE(cacheFiles(), QStringList{id.toString(QUuid::WithoutBraces) + ".png"});
    }

    void nothingProducedNothingWritten_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("throws std exception") << 0;
        QTest::newRow("throws anything") << 1;
        QTest::newRow("null picture") << 2;
    }

    void nothingProducedNothingWritten()
    {
        QFETCH(int, kind);
        QObject receiver;
        Result r;
        ThumbnailService::instance()->requestThumbnail(
            QUuid::createUuid(),
            [kind]() -> QImage {
                if (kind == 0)
                    throw std::runtime_error("broken animation");
                // An int is no std::exception, so just a catch-all handler in the service keeps it
                // from ending the program on the worker thread.
                if (kind == 1)
                    throw 42;
                return QImage();
            },
            &receiver, recordInto(r), true);
        // A failed producer still gets its one completion, with a null image and an empty path, so
        // the requester is not left waiting.
        QTRY_COMPARE(r.calls, 1);
        QVERIFY(r.image.isNull());
        QVERIFY(r.path.isEmpty());
        QVERIFY(cacheFiles().isEmpty());
    }

    void incompleteRequestsDoNothing()
    {
        Result r;
        QObject receiver;
        // The first request lacks a producer and the second a receiver; either gap is enough to
        // drop the request, even without a completion.
        ThumbnailService::instance()->requestThumbnail(QUuid::createUuid(), {}, &receiver,
                                                       recordInto(r));
        ThumbnailService::instance()->requestThumbnail(
            QUuid::createUuid(), [] { return thirds(QSize(64, 64)); }, nullptr, recordInto(r));
        // The order matters for proving that nothing happens: first the workers finish, then the
        // events they may have queued are delivered, and after that the count is final.
        QVERIFY(ThumbnailService::instance()->waitForDone(30000));
        QCoreApplication::processEvents();
        QCOMPARE(r.calls, 0);
        QVERIFY(cacheFiles().isEmpty());
    }

    void destroyedReceiverGetsNothing()
    {
        // The semaphore starts at zero, so the producer blocks until the receiver is gone. Without
        // it the job could finish first and the test would pass or fail by timing.
        QSemaphore gate;
        Result r;
        auto receiver = std::make_unique<QObject>();
        ThumbnailService::instance()->requestThumbnail(
            QUuid::createUuid(),
            [&gate] {
                gate.acquire();
                return thirds(QSize(64, 64));
            },
            receiver.get(), recordInto(r));
        // The receiver dies before the gate opens, so the picture is finished for an object that
        // no longer exists. The completion must be dropped, not run on another object or on the
        // worker.
        receiver.reset();
        gate.release();
        QVERIFY(ThumbnailService::instance()->waitForDone(30000));
        QCoreApplication::processEvents();
        QCOMPARE(r.calls, 0);
    }

    void queuedRequestsAllComplete()
    {
        // More jobs than threads, two for the same id: each completes on the receiver's thread
        // with its own picture; the shared cache file is whole afterwards.
        QObject receiver;
        const QUuid shared = QUuid::createUuid();
        std::array<Result, 6> results;
        for (size_t i = 0; i < results.size(); ++i) {
            // The first two jobs share an id, so six jobs use five ids, which is why five cache
            // files are expected at the end.
            const QUuid id = i < 2 ? shared : QUuid::createUuid();
            // Steps of 50 degrees in hue give 0 to 250, so every job has a colour of its own and
            // mixed-up results can be told apart.
            const QColor colour = QColor::fromHsv(int(i) * 50, 255, 255);
            ThumbnailService::instance()->requestThumbnail(
                id,
                [colour] {
                    QImage image(300, 300, QImage::Format_RGB32);
                    image.fill(colour);
                    return image;
                },
                &receiver, recordInto(results[i]));
        }
        for (const Result &r : results) {
            QTRY_COMPARE(r.calls, 1);
            QCOMPARE(r.thread, QThread::currentThread());
            QCOMPARE(r.image.size(), QSize(112, 112));
        }
        QCOMPARE(results[0].path, results[1].path);
        const QImage stored(results[0].path);
        QCOMPARE(stored.size(), QSize(112, 112));
        // Either of the two jobs may have written last, so the file has to match one of them;
        // which one is not fixed.
        QVERIFY(stored.pixel(56, 56) == results[0].image.pixel(56, 56)
                || stored.pixel(56, 56) == results[1].image.pixel(56, 56));
        QCOMPARE(cacheFiles().size(), 5);
    }

    void saveRefusesNullInput()
    {
        // A null picture and a null id are each refused with an empty path, and neither leaves a
        // file.
        QVERIFY(ThumbnailService::saveToIconCache(QImage(), QUuid::createUuid()).isEmpty());
        QVERIFY(ThumbnailService::saveToIconCache(thirds(QSize(8, 8)), QUuid()).isEmpty());
        QVERIFY(cacheFiles().isEmpty());
    }

    // An icon that cannot be written whole (files may not grow past one byte, as on a full disk,
    // for root too): no path comes back, the log says why, the icon cached before stays as it
    // was and nothing is left beside it.
    void aFailedCacheWriteKeepsTheOldIcon()
    {
        const QUuid id = QUuid::createUuid();
        // A first successful save gives the failing one something to destroy; its bytes are kept
        // for the comparison at the end.
        const QString path = ThumbnailService::saveToIconCache(thirds(QSize(16, 16)), id);
        QVERIFY(!path.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        // Announces the warning beforehand. Qt Test then keeps it out of the output and fails the
        // test if the message does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not write")));
        {
            // The block confines the limit to the one save that has to fail, so the reads after it
            // and the later tests are not affected. active() is checked first, because without a
            // working limit the save would succeed.
            const testutil::FileSizeLimit limit(1);
            QVERIFY(limit.active());
            QVERIFY(ThumbnailService::saveToIconCache(thirds(QSize(32, 32)), id).isEmpty());
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QCOMPARE(cacheFiles(), QStringList{id.toString(QUuid::WithoutBraces) + ".png"});
    }

    // A time before the start is raised to zero, and the others are written with three decimals,
    // rounded: 1.23456 becomes 1.235.
    void videoArguments_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("written");
        QTest::newRow("negative") << -3.0 << "0.000";
        QTest::newRow("two and a half") << 2.5 << "2.500";
        QTest::newRow("rounded") << 1.23456 << "1.235";
    }

    void videoArguments()
    {
        QFETCH(double, seconds);
        QFETCH(QString, written);
        // The space, the dash and the bar would matter to a shell or an option parser. As one list
        // entry behind "file:" the path stays a single argument.
        const QString path = QStringLiteral("/media/show -y|x.mp4");
        const QStringList args =
            ThumbnailService::videoFrameArguments(path, seconds, QSize(112, 112));
        // The order is part of the check. -ss before -i seeks in the input instead of decoding up
        // to the time, and the last "-" sends the PNG to standard output. The filter covers the
        // target and then cuts the centre, as fitToThumbnail does: 1280x720 is scaled to about
        // 199x112 and cropped to 112x112.
        const QStringList expected = {
            "-v", "error", "-protocol_whitelist", "file", "-ss", written, "-i",
            "file:" + path, "-frames:v", "1", "-vf",
            "scale=112:112:force_original_aspect_ratio=increase,crop=112:112", "-f",
            "image2pipe", "-vcodec", "png", "-"};
        QCOMPARE(args, expected);
    }

    void videoFrameAtTheRightTime()
    {
        if (m_clip.isEmpty())
            QSKIP("ffmpeg is not installed");
        // A name that looks like an ffmpeg protocol is still read as a plain file.
        const QString tricky = m_dir.filePath(QStringLiteral("concat:show.mkv"));
        QVERIFY(QFile::copy(m_clip, tricky));
        for (const QString &path : {m_clip, tricky}) {
            // 1.0 s lies in the moving pattern and 3.5 s in the red part, so a seek that is
            // ignored or lands on the wrong side of 3 s shows in the colour.
            const QImage early = ThumbnailService::grabVideoFrame(path, 1.0, QSize(112, 112), 8000);
            const QImage late = ThumbnailService::grabVideoFrame(path, 3.5, QSize(112, 112), 8000);
            QCOMPARE(early.size(), QSize(112, 112));
            QCOMPARE(late.size(), QSize(112, 112));
            // The test pattern has coloured areas of its own, so one point may happen to be red; a
            // frame counts as painted red when both points are.
            QVERIFY(!isRed(early.pixel(56, 56)) || !isRed(early.pixel(5, 5)));
            QVERIFY(isRed(late.pixel(56, 56)) && isRed(late.pixel(5, 5)));
        }
        // A missing file, an empty path and a folder each give a null image, not a crash or a wait
        // until the time limit.
        QVERIFY(ThumbnailService::grabVideoFrame(m_dir.filePath("missing.mkv"), 1.0,
                                                 QSize(112, 112), 8000)
                    .isNull());
        QVERIFY(ThumbnailService::grabVideoFrame(QString(), 1.0, QSize(112, 112), 8000).isNull());
        QVERIFY(ThumbnailService::grabVideoFrame(m_dir.path(), 1.0, QSize(112, 112), 8000)
                    .isNull());
        // Not a video: ffmpeg fails and writes no picture.
        const QString text = m_dir.filePath(QStringLiteral("notes.mkv"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a video");
        file.close();
        QVERIFY(ThumbnailService::grabVideoFrame(text, 1.0, QSize(112, 112), 8000).isNull());
    }

    // The picture is taken one second after the trimmed start: 2500 ms gives 2.5 + 1.0 = 3.5 s,
    // which is in the red part. A negative trim counts as zero, so -800 ms gives 1.0 and not 0.2.
    void videoPresetProducerUsesTrimStart_data()
    {
        QTest::addColumn<qint64>("trimStartMs");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("red");
        QTest::newRow("no trim") << qint64(0) << 1.0 << false;
        QTest::newRow("negative trim") << qint64(-800) << 1.0 << false;
        QTest::newRow("2500 ms") << qint64(2500) << 3.5 << true;
    }

    void videoPresetProducerUsesTrimStart()
    {
        QFETCH(qint64, trimStartMs);
        QFETCH(double, seconds);
        QFETCH(bool, red);
        // Checked before the skip, so the time calculation is tested even where ffmpeg is missing.
        QCOMPARE(ilo::videoThumbnailSeconds(trimStartMs), seconds);
        if (m_clip.isEmpty())
            QSKIP("ffmpeg is not installed");
        ilo::VideoPreset preset;
        preset.id = QUuid::createUuid();
        preset.params.videoPath = m_clip;
        preset.params.trimStartMs = trimStartMs;
        const ilo::ThumbnailProducer producer = ilo::presetThumbnailProducer(&preset);
        QVERIFY(bool(producer));
        preset.params.videoPath.clear(); // the producer kept its own copy
        QObject receiver;
        Result r;
        ThumbnailService::instance()->requestThumbnail(preset.id, producer, &receiver,
                                                       recordInto(r));
        // Starting ffmpeg and decoding can take longer than the macro's usual five seconds on a
        // busy machine, hence the longer wait.
        QTRY_COMPARE_WITH_TIMEOUT(r.calls, 1, 20000);
        QCOMPARE(r.image.size(), QSize(112, 112));
        QCOMPARE(isRed(r.image.pixel(56, 56)) && isRed(r.image.pixel(5, 5)), red);
        QVERIFY(QFile::exists(r.path));
    }

    void hangingFfmpegIsKilled()
    {
        // A stand-in "ffmpeg" on the search path that never answers.
        QTemporaryDir bin;
        const QString pidFile = bin.filePath(QStringLiteral("pid"));
        QFile script(bin.filePath(QStringLiteral("ffmpeg")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script writes down its process id, then exec turns the shell itself into sleep under
        // the same id. Without exec, sleep would be a child with another id, and killing the shell
        // would leave it running.
        script.write(QStringLiteral("#!/bin/sh\necho $$ > '%1'\nexec sleep 600\n")
                         .arg(pidFile)
                         .toUtf8());
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        const QByteArray oldPath = qgetenv("PATH");
        // The folder goes in front, so this ffmpeg is found before a real one; the old entries
        // stay because the script still needs sleep from them.
        qputenv("PATH", bin.path().toLocal8Bit() + ":" + oldPath);
        QString video = m_clip;
        // Without a real ffmpeg there is no clip. Any existing file will do, since the script does
        // not read it.
        if (video.isEmpty()) {
            video = m_dir.filePath(QStringLiteral("any.mkv"));
            QFile any(video);
            QVERIFY(any.open(QIODevice::WriteOnly));
        }
        // The limit is 500 ms against a sleep of 600 s, so the call can return in time just by
        // giving up.
        const QImage image = ThumbnailService::grabVideoFrame(video, 1.0, QSize(112, 112), 500);
        // Restored before the checks, because a failing QVERIFY leaves the function at once and
        // the later tests would inherit the changed path.
        qputenv("PATH", oldPath);
        QVERIFY(image.isNull());
        QFile pid(pidFile);
        QVERIFY(pid.open(QIODevice::ReadOnly));
        const pid_t child = pid_t(pid.readAll().trimmed().toInt());
        QVERIFY(child > 0);
        // Signal 0 sends nothing and just asks whether the process exists. A killed process that
        // nobody has waited for still answers, so the grab has to collect its child as well as
        // kill it.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(child))
                || ::kill(child, 0) != 0);
    }

    void audioLevelsByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("audio");
        // The numbers sit at the borders between the groups: 77 and 86 count as audio-driven while
        // 78 and 85, just inside the gap, do not; likewise 61 against 60 and 93 against 94.
        for (int t : {61, 70, 77, 86, 93})
            QTest::addRow("%d", t) << t << true;
        for (int t : {29, 60, 78, 85, 94, 0})
            QTest::addRow("%d", t) << t << false;
    }

    void audioLevelsByType()
    {
        QFETCH(int, type);
        QFETCH(bool, audio);
        QCOMPARE(ilo::isAudioDrivenAnimationType(type), audio);
        // An audio-driven type gets fixed, non-zero levels so that its still picture shows some
        // movement of the bands; the others get silence.
        const AudioFrameData levels = ilo::thumbnailAudioLevels(type);
        QCOMPARE(levels.low, audio ? 0.8 : 0.0);
        QCOMPARE(levels.mid, audio ? 0.5 : 0.0);
        QCOMPARE(levels.high, audio ? 0.3 : 0.0);
    }

    void producersByKind()
    {
        // A missing preset, an audio preset and a live screen preset have no picture to make, so
        // the producer is empty and tests false.
        QVERIFY(!ilo::presetThumbnailProducer(nullptr));
        ilo::AudioPreset audio;
        QVERIFY(!ilo::presetThumbnailProducer(&audio));
        ilo::LiveScreenPreset screen;
        QVERIFY(!ilo::presetThumbnailProducer(&screen));

        // Every animation of the built-in library renders a 256x256 frame from its producer,
        // which owns its animation and does not need the preset any more.
        ilo::PresetLibrary library;
        QVERIFY(ilo::addRootPresets(library) > 0);
        int rendered = 0;
        for (const auto &[id, preset] : library) {
            // Just types 29 and 70 are rendered, one without audio levels and one with them. The
            // count after the loop makes sure that they were really found in the library.
            if (preset->type != 29 && preset->type != 70)
                continue;
            const ilo::ThumbnailProducer producer = ilo::presetThumbnailProducer(preset.get(), 4.0);
            QVERIFY(bool(producer));
            QImage first;
            // The producer runs on a second thread, as it does in the service's pool. Capturing
            // the locals by reference works because wait() returns before they go out of scope and
            // before the image is read.
            QThread *worker = QThread::create([&] { first = producer(); });
            worker->start();
            QVERIFY(worker->wait(30000));
            delete worker;
            // This is the producer's raw size; fitting to 112x112 is the service's step and does
            // not happen here.
            QCOMPARE(first.size(), QSize(256, 256));
            ++rendered;
        }
        QCOMPARE(rendered, 2);
    }

    void imageSources()
    {
        // A 200x100 image: the small source icon is 56x28, the service's thumbnail the centre
        // of the image scaled to 224x112.
        const QString file = m_dir.filePath(QStringLiteral("stage.png"));
        QVERIFY(thirds(QSize(200, 100)).save(file));
        ilo::ImagePreset preset;
        preset.id = QUuid::createUuid();
        preset.params.imagePath = file;
        // The small icon keeps the whole picture and its proportions: 200x100 scaled by 0.28 is
        // 56x28. It goes to the same cache path that the service uses for this preset.
        const QString small = ilo::createSmallSourceThumbnail(&preset);
        QCOMPARE(small, ThumbnailService::iconCachePath(preset.id));
        QCOMPARE(QImage(small).size(), QSize(56, 28));

        QObject receiver;
        Result r;
        // Run after the small icon on purpose: the request replaces that file under the same path,
        // so the stored size changes from 56x28 to 112x112.
        ThumbnailService::instance()->requestThumbnail(
            preset.id, ilo::presetThumbnailProducer(&preset), &receiver, recordInto(r));
        QTRY_COMPARE(r.calls, 1);
        QCOMPARE(r.path, small);
        QCOMPARE(QImage(r.path).size(), QSize(112, 112));
        QVERIFY(qGreen(r.image.pixel(56, 56)) > 200);

        // A picture file that is gone gives an empty path, even though an icon for this preset is
        // still in the cache from the steps above.
        preset.params.imagePath = m_dir.filePath(QStringLiteral("gone.png"));
        QVERIFY(ilo::createSmallSourceThumbnail(&preset).isEmpty());
        QVERIFY(ilo::createSmallSourceThumbnail(nullptr).isEmpty());
    }
};

int main(int argc, char *argv[])
{
    // The temporary home has to exist before the application object and the first path lookup. As
    // it is declared first, it is also destroyed last, after the test object and the application.
    testutil::OwnHome home({QStringLiteral("Documents")});
    QGuiApplication app(argc, argv);
    TestThumbnailService test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_thumbnailservice.moc"
