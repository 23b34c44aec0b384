/*
 * Turns the output of the ffprobe and ffmpeg command line tools into Qt values that a test can
 * compare. The probes go through run(), which blocks until the tool ends and returns its trimmed
 * standard output for the caller to parse. decodeRgb() takes the untouched bytes instead, and
 * pixel() then looks up one colour in them, given the frame size. makeMp3() works the other way
 * round and produces an input file. The functions share no state.
 */
#pragma once

// Reads facts about an encoded video through the real ffprobe: frame count, streams, size,
// duration, and the colour of one decoded frame through ffmpeg.

#include "engine/audio/ffmpeglocator.h"

#include <QByteArray>
#include <QColor>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>

namespace videoprobe {

// Returns an empty string when the tool does not start or takes longer than 60 seconds, and leaves
// raw untouched then. The exit code is not looked at, so callers recognise a failure by output
// they cannot parse.
inline QString run(const QString &tool, const QStringList &arguments, QByteArray *raw = nullptr)
{
    QProcess process;
    process.start(locateMediaTool(tool), arguments);
    if (!process.waitForFinished(60000))
        return {};
    const QByteArray out = process.readAllStandardOutput();
    // Copied before the conversion to text, because decoding as UTF-8 and trimming would damage
    // binary data.
    if (raw)
        *raw = out;
    return QString::fromUtf8(out).trimmed();
}

// Decoded video frames, -1 when the file cannot be read.
inline int frameCount(const QString &file)
{
    // With -count_frames ffprobe reads the whole stream and counts, instead of relying on a number
    // stored in the file. csv=p=0 drops the section name, leaving a bare number for toInt().
    const QString text = run(QStringLiteral("ffprobe"),
                             {QStringLiteral("-v"), QStringLiteral("error"),
                              QStringLiteral("-count_frames"), QStringLiteral("-select_streams"),
                              QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                              QStringLiteral("stream=nb_read_frames"), QStringLiteral("-of"),
                              QStringLiteral("csv=p=0"), file});
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? n : -1;
}

// The codec types of all streams ("video", "audio"), in order.
inline QStringList streamTypes(const QString &file)
{
    // ffprobe prints one line per stream. Skipping empty parts makes a failed call give an empty
    // list, not a list with one empty string.
    return run(QStringLiteral("ffprobe"),
               {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                QStringLiteral("stream=codec_type"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
                file})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Looks at the first video stream only; the result is empty when there is none or the file cannot
// be read.
inline QString videoCodec(const QString &file)
{
    return run(QStringLiteral("ffprobe"),
               {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                QStringLiteral("stream=codec_name"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
                file});
}

inline QSize videoSize(const QString &file)
{
    // s=x makes "x" the separator, so the output reads like "1920x1080" and splits into two
    // numbers.
    const QStringList parts =
        run(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
             QStringLiteral("v:0"), QStringLiteral("-show_entries"),
             QStringLiteral("stream=width,height"), QStringLiteral("-of"),
             QStringLiteral("csv=p=0:s=x"), file})
            .split(QLatin1Char('x'));
    // Splitting an empty string still gives one part, so a failed call ends up as an invalid
    // QSize.
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

// Duration in seconds of the stream of that type ("v:0", "a:0"), -1 when unknown.
inline double streamDuration(const QString &file, const QString &stream)
{
    bool ok = false;
    const double d = run(QStringLiteral("ffprobe"),
                         {QStringLiteral("-v"), QStringLiteral("error"),
                          QStringLiteral("-select_streams"), stream, QStringLiteral("-show_entries"),
                          QStringLiteral("stream=duration"), QStringLiteral("-of"),
                          QStringLiteral("csv=p=0"), file})
                         .toDouble(&ok);
    // ffprobe prints "N/A" for a stream without a known duration, which fails the conversion just
    // as empty output does.
    return ok ? d : -1.0;
}

// Every decoded frame as packed RGB24 rows, top row first, concatenated.
inline QByteArray decodeRgb(const QString &file)
{
    // Holds the whole video in memory, so it suits short clips: one 1920 x 1080 frame takes
    // 6,220,800 bytes. Stays empty when run() gives up.
    QByteArray raw;
    run(QStringLiteral("ffmpeg"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), file,
         QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"),
         QStringLiteral("rgb24"), QStringLiteral("-")},
        &raw);
    return raw;
}

// The size must be that of the decoded video, and x and y must lie inside it: x equal to the width
// would address the next row.
inline QColor pixel(const QByteArray &rgb, QSize size, int frame, int x, int y)
{
    // Whole frames, whole rows and then pixels, at 3 bytes each. For a 4 x 2 video, frame 1, x 3,
    // y 1 gives (8 + 4 + 3) * 3 = 45. The casts come first because in a 32-bit int the frame
    // product would overflow from frame 1036 on at 1920 x 1080.
    const qsizetype i = (qsizetype(frame) * size.width() * size.height() +
                         qsizetype(y) * size.width() + x) * 3;
    // A frame beyond the decoded data gives an invalid colour, which no real pixel equals.
    if (i + 2 >= rgb.size())
        return {};
    // char may be signed, so without the cast a channel value of 200 would arrive as -56.
    return QColor(quint8(rgb[i]), quint8(rgb[i + 1]), quint8(rgb[i + 2]));
}

// A sine tone MP3 of that length, made by ffmpeg.
inline bool makeMp3(const QString &file, double seconds)
{
    // Uses its own process because run() does not report the exit code. -y overwrites an existing
    // file, where ffmpeg would otherwise ask.
    QProcess process;
    process.start(locateMediaTool(QStringLiteral("ffmpeg")),
                  {QStringLiteral("-y"), QStringLiteral("-v"), QStringLiteral("error"),
                   QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                   QStringLiteral("sine=frequency=440:duration=%1").arg(seconds),
                   QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), file});
    return process.waitForFinished(60000) && process.exitCode() == 0;
}

} // namespace videoprobe
