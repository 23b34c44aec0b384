/*
 * Checks ExportVideoReader against a short clip that the ffmpeg command line tool generates once,
 * before the other tests run. Each test builds its own reader on that shared clip, asks for frames
 * by time in seconds, and judges the pictures returned and the number of times a decoder was
 * started. Pictures reached by different routes are compared by their mean colour difference, with
 * 2.0 as the dividing line. One test changes PATH for the whole process and must put it back
 * before it checks anything.
 */
#include "engine/audio/ffmpeglocator.h"
#include "core/params/exportvideoreader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QRegularExpression>

using namespace ilo;

namespace {

// Mean absolute difference of the colour channels of two pictures of the same size.
double meanDifference(const QImage &a, const QImage &b)
{
    // 255 is the largest mean possible, so a null picture or a wrong size fails every "less than
    // 2.0" check.
    if (a.size() != b.size() || a.isNull())
        return 255.0;
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                + std::abs(qBlue(p) - qBlue(q));
        }
    // The scale is 0 to 255 per channel: pictures that differ by 6 in red alone at every pixel
    // give 6 / 3 = 2.0.
    return double(sum) / (3.0 * a.width() * a.height());
}

} // namespace

class TestVideoReader : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_clip;

private slots:
    void initTestCase()
    {
        const QString ffmpeg = locateMediaTool();
        // A skip in initTestCase skips the remaining tests too, so none of them runs without a
        // clip.
        if (ffmpeg.isEmpty())
            QSKIP("ffmpeg is not installed");
        m_clip = m_dir.filePath("clip.mkv");
        // Five seconds of a moving test pattern, lossless so frames compare closely.
        QProcess make;
        // 5 s at 30 frames a second gives 150 frames, the last one starting at 149 / 30, about
        // 4.97 s.
        make.start(ffmpeg, {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=30:duration=5",
                            "-c:v", "ffv1", "-y", m_clip});
        QVERIFY(make.waitForFinished(60000));
        QCOMPARE(make.exitCode(), 0);
    }

    void sizesAreEvenAndAtLeastTwo_data()
    {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("odd") << QSize(1279, 719) << QSize(1278, 718);
        // Rounding 1 down to even would give 0, so the lower bound of 2 applies.
        QTest::newRow("tiny") << QSize(1, 1) << QSize(2, 2);
        QTest::newRow("empty") << QSize(0, 0) << QSize(2, 2);
        QTest::newRow("even") << QSize(64, 48) << QSize(64, 48);
    }

    void sizesAreEvenAndAtLeastTwo()
    {
        QFETCH(QSize, requested);
        QFETCH(QSize, decoded);
        ExportVideoReader reader(m_clip, 30.0, requested);
        QCOMPARE(reader.size(), decoded);
    }

    void framesHaveTheDecodedSize()
    {
        ExportVideoReader reader(m_clip, 30.0, QSize(63, 47));
        const QImage frame = reader.frameAt(0.0);
        QCOMPARE(frame.size(), QSize(62, 46));
        QCOMPARE(frame.format(), QImage::Format_ARGB32_Premultiplied);
    }

    void frameRateDefaultsToThirty()
    {
        QCOMPARE(ExportVideoReader(m_clip, 0.0, QSize(8, 8)).fps(), 30.0);
        QCOMPARE(ExportVideoReader(m_clip, -2.0, QSize(8, 8)).fps(), 30.0);
    }

    void sequentialReadsUseOneDecoder()
    {
        ExportVideoReader reader(m_clip, 30.0, QSize(160, 120));
        const QImage f0 = reader.frameAt(0.0);
        const QImage f1 = reader.frameAt(1.0 / 30);
        const QImage f2 = reader.frameAt(2.0 / 30);
        QVERIFY(!f0.isNull() && !f1.isNull() && !f2.isNull());
        QVERIFY(f0 != f1);
        QVERIFY(f1 != f2);
        // The same time again reads nothing more.
        QCOMPARE(reader.frameAt(2.0 / 30), f2);
        // A step of a second ahead reads on.
        reader.frameAt(1.0);
        // The last step went from frame 2 to frame 30, and those 28 frames were read through
        // without a restart.
        QCOMPARE(reader.decoderStarts(), 1);
    }

    void jumpsRestartTheDecoder()
    {
        ExportVideoReader reader(m_clip, 30.0, QSize(160, 120));
        reader.frameAt(0.5);
        QCOMPARE(reader.decoderStarts(), 1);
        // Three seconds ahead is 90 frames, far enough for a new decoder; going back by only 0.1 s
        // below needs one as well.
        const QImage ahead = reader.frameAt(3.5);
        QCOMPARE(reader.decoderStarts(), 2);
        const QImage behind = reader.frameAt(3.4);
        QCOMPARE(reader.decoderStarts(), 3);
        QVERIFY(!ahead.isNull());
        QVERIFY(!behind.isNull());

        // A restarted decoder shows the same picture as one that read on to that time.
        ExportVideoReader sequential(m_clip, 30.0, QSize(160, 120));
        QImage last;
        // Frame 45 is 45 / 30 = 1.5 s, the time the other reader asks for directly.
        for (int frame = 0; frame <= 45; ++frame)
            last = sequential.frameAt(frame / 30.0);
        QCOMPARE(sequential.decoderStarts(), 1);
        ExportVideoReader jumped(m_clip, 30.0, QSize(160, 120));
        const QImage direct = jumped.frameAt(1.5);
        QVERIFY2(meanDifference(last, direct) < 2.0, qPrintable(QString::number(meanDifference(last, direct))));
        // A control: the measure must tell different frames apart. It comes after the count above
        // because going back starts another decoder.
        QVERIFY(meanDifference(last, sequential.frameAt(0.0)) > 2.0);
    }

    void endOfStreamKeepsTheLastFrame()
    {
        ExportVideoReader reader(m_clip, 30.0, QSize(32, 24));
        const QImage nearEnd = reader.frameAt(4.9);
        QVERIFY(!nearEnd.isNull());
        // Past the 5 s of the clip, the reader repeats its last picture and does not start again.
        const QImage last = reader.frameAt(5.5);
        QVERIFY(!last.isNull());
        QCOMPARE(reader.frameAt(6.0), last);
        QCOMPARE(reader.decoderStarts(), 1);
    }

    void aSlowDecoderIsWaitedFor()
    {
        // On a busy machine the decoder may take longer than one read's wait to give its first
        // frame; the export must wait for it, not go on with no picture.
        const QString slowFolder = m_dir.filePath(QStringLiteral("slow"));
        QVERIFY(QDir().mkpath(slowFolder));
        QFile script(QDir(slowFolder).filePath(QStringLiteral("ffmpeg")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The real tool's path is looked up while PATH is unchanged, so the script cannot call
        // itself. exec replaces the shell, leaving ffmpeg as the process the reader started.
        script.write("#!/bin/sh\nsleep 6\nexec \"" + locateMediaTool().toUtf8() + "\" \"$@\"\n");
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(slowFolder) + ':' + path);
        QImage slow;
        {
            ExportVideoReader reader(m_clip, 30.0, QSize(160, 120));
            slow = reader.frameAt(1.5);
        }
        // PATH is restored before any check on the pictures, since a failing QVERIFY returns at
        // once and would leave the slow script in place for later tests.
        qputenv("PATH", path);
        ExportVideoReader reader(m_clip, 30.0, QSize(160, 120));
        const QImage direct = reader.frameAt(1.5);
        QVERIFY(!slow.isNull());
        QVERIFY2(meanDifference(slow, direct) < 2.0,
                 qPrintable(QString::number(meanDifference(slow, direct))));
    }

    void missingVideoGivesNullEveryTime()
    {
        ExportVideoReader reader(m_dir.filePath("none.mp4"), 30.0, QSize(16, 16));
        for (int attempt = 0; attempt < 2; ++attempt) {
            // An expected message covers one warning only, and the test fails if it does not come,
            // so both attempts must warn.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ffmpeg or the video was not found"));
            QVERIFY(reader.frameAt(attempt).isNull());
        }
        QCOMPARE(reader.decoderStarts(), 0);
    }
};

QTEST_GUILESS_MAIN(TestVideoReader)
#include "test_videoreader.moc"
