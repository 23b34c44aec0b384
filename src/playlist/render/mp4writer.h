#pragma once

// The MP4 output of a playlist render: each frame's group pictures drawn into one video frame
// (as the playlist monitor shows them), piped as raw BGRA into an ffmpeg process that encodes
// H.264 under a ".part" name; after the last frame the encoder is drained and must exit cleanly,
// a second ffmpeg run counts the file's frames, and only a file holding exactly the rendered
// frames is renamed over the final.
//
// Made, driven and destroyed on the renderer thread; all waits are blocking waits there, and
// each loop reads the cancel flag between waits.

#include "renderjob.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class QProcess;

namespace ilo::playlistrender {

class Mp4Writer
{
public:
    // The job's fps, videoSize, monitorLayout and groups (name, inVideo, targetRect, cellRect).
    Mp4Writer(PlaylistRender::Job job, const std::atomic_bool *cancel);
    ~Mp4Writer();
    Mp4Writer(const Mp4Writer &) = delete;
    Mp4Writer &operator=(const Mp4Writer &) = delete;

    // The last 600 characters of a process's messages, trimmed.
    static QString logTail(const QByteArray &log);
    // The encoder's arguments: raw BGRA frames of `size` at `fps` from standard input to an
    // H.264 "yuv420p" MP4 at `output`, index at the front, no audio.
    static QStringList encoderArguments(const QSize &size, int fps, const QString &output);

    // Starts the encoder on "<first output file>.part".
    bool open(QString &error);
    // One video frame from the group pictures (job group order; null for groups not shown).
    bool writeFrame(const QList<QImage> &pictures, QString &error);
    // Drains the encoder and waits for its clean exit. False without a message on cancel.
    bool finish(QString &error);
    // Counts the part file's frames with ffmpeg. False without a message on cancel.
    bool verify(qint64 renderedFrames, QString &error);
    // Renames the part file over the final in one step; `replaced` lists the final when done.
    bool commit(QStringList &replaced, QString &error);
    // Ends a running encoder (closes its input, kills it when needed) and deletes the part file.
    void discard();
    // Closes the encoder's input, kills it when it still runs (waiting up to 3 s), deletes it.
    void closeEncoder();

    // The video frame the pictures make (what writeFrame sends), ARGB32 premultiplied.
    QImage composeFrame(const QList<QImage> &pictures) const;

    QString ffmpegPath() const { return m_ffmpegPath; }
    QString partPath() const { return m_partPath; }
    QString finalPath() const { return m_finalPath; }
    const QStringList &partFiles() const { return m_partFiles; }
    const QStringList &verificationLines() const { return m_verificationLines; }
    qint64 framesWritten() const { return m_framesWritten; }

private:
    bool cancelled() const { return m_cancel && m_cancel->load(); }
    void collectLog();
    QString stoppedMessage();
    // A line naming the file being written (empty before the encoder started).
    QString fileLine() const;

    PlaylistRender::Job m_job;
    const std::atomic_bool *m_cancel = nullptr;
    std::unique_ptr<QProcess> m_encoder;
    QString m_ffmpegPath;
    QString m_partPath;
    QString m_finalPath;
    QByteArray m_encoderLog;
    QStringList m_partFiles;
    QStringList m_verificationLines;
    qint64 m_framesWritten = 0;
};

} // namespace ilo::playlistrender
