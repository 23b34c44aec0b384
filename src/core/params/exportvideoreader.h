#pragma once

// Frames of a video file at any requested time, decoded by an ffmpeg process into raw RGBA at a
// fixed frame rate and size. Small forward steps read on from the running decoder; a step back
// or a jump of more than two seconds restarts it at the new position. Used where time follows
// an export clock instead of the wall clock, so media players cannot be used, and by a player
// whose decoder hands over frames that do not hold what their format says
// (core/params/videoframefeed.h), which follows the player's time with it.

#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>
#include <memory>

class QProcess;

namespace ilo {

class ExportVideoReader
{
public:
    // fps 0 or less means 30; width and height are lowered to even numbers, at least 2. Once
    // `cancel` (may be null) is set, every wait ends within a tenth of a second and no more
    // frames are read.
    ExportVideoReader(const QString &path, double fps, const QSize &size,
                      const std::atomic_bool *cancel = nullptr);
    ~ExportVideoReader();
    ExportVideoReader(const ExportVideoReader &) = delete;
    ExportVideoReader &operator=(const ExportVideoReader &) = delete;

    // The frame at `seconds` (negative means 0), ARGB32 premultiplied; the last frame read when
    // the stream ended or nothing more can be read (a running decoder is waited for until it
    // has given nothing for a minute); null when no frame was ever read.
    QImage frameAt(double seconds);

    // Stops the decoder: closes its output, kills it when it still runs and waits up to 2 s.
    void close();

    const QString &path() const { return m_path; }
    double fps() const { return m_fps; }
    QSize size() const { return m_size; }
    // Decoder processes started so far (each open at a position counts once).
    int decoderStarts() const { return m_decoderStarts; }
    // The time in the file of the last frame read; below 0 before the first.
    double lastFrameSec() const;

private:
    bool openAt(double seconds);
    bool readOne();
    bool cancelled() const { return m_cancel && m_cancel->load(); }

    QString m_path;
    double m_fps = 30.0;
    QSize m_size;
    std::unique_ptr<QProcess> m_process;
    double m_startSec = 0.0;
    qint64 m_framesRead = 0;
    QImage m_lastFrame;
    bool m_ended = false;
    int m_decoderStarts = 0;
    const std::atomic_bool *m_cancel = nullptr;
};

} // namespace ilo
