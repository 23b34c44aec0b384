#pragma once

// Runs one playlist render job to the end on a thread of its own: prepare (checks, block
// timings, audio analysers, outputs), render every frame, finalise the outputs, read them back,
// and only then rename the ".part" files over their final names. Reports the phase and the
// frames done through queued signals, stops early on an atomic cancel, and keeps a Result the
// GUI thread collects once the thread has finished.
//
// The thread reads nothing but its own copy of the job. The caches, the video readers, the
// audio analysers, the encoder and the frame processor are made, used and destroyed on it; the
// one GUI-thread object it uses is the frame processor's offscreen surface, which the
// constructor makes (on the GUI thread) and the destructor destroys there after the thread.

#include "audiospectrum.h"
#include "renderjob.h"
#include "universebuffer.h"

#include "engine/playlist/blockeffects.h"

#include <QHash>
#include <QSet>
#include <QImage>
#include <QMutex>
#include <QThread>
#include <QUuid>

#include <atomic>
#include <functional>
#include <memory>

namespace ilo {
class ExportVideoReader;
class FrameProcessor;
} // namespace ilo

class QOffscreenSurface;

namespace ilo::playlistrender {

class HpxWriter;
class Mp4Writer;

class PlaylistRenderer : public QThread
{
    Q_OBJECT

public:
    enum Phase : int { Prepare = 0, Frames = 1, Finalize = 2, Verify = 3 };

    explicit PlaylistRenderer(const PlaylistRender::Job &job, QObject *parent = nullptr);
    // Cancels and waits for the thread before anything is destroyed.
    ~PlaylistRenderer() override;

    // Any thread, any number of times; never blocks.
    void requestCancel();
    bool cancelRequested() const { return m_cancelRequested.load(); }
    // A copy of the result; the default one until run() has ended.
    PlaylistRender::Result result() const;

    // The clock progress is limited by (milliseconds); set before start().
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
    // Called on the renderer thread right after every output was committed; set before start().
    void setAfterCommit(std::function<void()> hook) { m_afterCommit = std::move(hook); }

    // ---- frame composition (renderer thread; public for tests) ----
    // Time of frame n: (n mod timelineFrames) / fps.
    double frameTime(qint64 frame) const;
    // `volume`: the colours a volumetric block of the group gave its LEDs per position (the
    // last such block's), left as it is when none did.
    QImage renderGroupFrame(const PlaylistRender::GroupOut &group, double time,
                            QList<BlockEffects::RenderJob> jobs, const AudioFrameData &audio,
                            ilo::WhiteChannelParams &white, QList<QColor> *volume = nullptr);
    QImage renderBlockFrame(int blockIndex, double time, const QSize &size,
                            const AudioFrameData &audio, const QList<QVector3D> *positions = nullptr,
                            QList<QColor> *volume = nullptr);
    QImage imageFrame(const QString &path, const QSize &size);
    AudioFrameData mixedAudioAt(double time);
    QList<QColor> sampleColors(const PlaylistRender::GroupOut &group, const QImage &picture) const;
    // Block timings of the blocks that take part (no audio blocks, only blocks of the job's
    // groups), as prepare() makes them.
    QList<BlockEffects::BlockTiming> blockTimings() const;
    int imageLoads() const { return m_imageLoads; }
    // The surface handed to the frame processor; null without a GUI application or when the
    // renderer was made away from the GUI thread (frame edits then fall back to plain scaling).
    const QOffscreenSurface *offscreenSurface() const { return m_surface.get(); }
    // The frame processor of the running render (renderer thread, from prepare until the
    // clean-up; null otherwise).
    const ilo::FrameProcessor *frameProcessor() const { return m_frameProcessor.get(); }

signals:
    void progressChanged(qint64 framesDone, qint64 totalFrames);
    void phaseChanged(int phase);

protected:
    void run() override;

private:
    bool prepare(QString &error);
    bool renderFrame(qint64 frame, QString &error);
    QImage videoFrame(const PlaylistRender::BlockOut &block, double localTime, const QSize &size);
    bool commitOutputs(QString &error);
    void emitProgress(qint64 framesDone, bool force);
    void closeOutputs();
    void removePartFiles();
    QStringList partFiles() const;

    PlaylistRender::Job m_job; // the private copy; only the animations are dropped after the run
    std::atomic_bool m_cancelRequested{false};
    mutable QMutex m_resultMutex;
    PlaylistRender::Result m_storedResult;
    std::unique_ptr<QOffscreenSurface> m_surface; // made and destroyed on the GUI thread
    std::unique_ptr<ilo::FrameProcessor> m_frameProcessor;
    QList<BlockEffects::BlockTiming> m_timings;
    QHash<QString, QImage> m_imageCache;
    QHash<QUuid, std::shared_ptr<ilo::ExportVideoReader>> m_videoReaders;
    QHash<QUuid, std::shared_ptr<AudioSpectrum>> m_audioSpectra;
    std::unique_ptr<HpxWriter> m_hpx;
    std::unique_ptr<Mp4Writer> m_mp4;
    std::function<qint64()> m_clock;
    std::function<void()> m_afterCommit;
    qint64 m_lastProgressMs = -1;
    qint64 m_renderedFrames = 0;
    QStringList m_committedFiles;
    QStringList m_verificationLines;
    int m_imageLoads = 0;
    QSet<int> m_blackMedia; // picture and video blocks whose file gave no picture
    QList<ilo::playlistcheck::BlockProblem> m_checked; // the check of the files before the frames
    QSet<QUuid> m_silent;                              // and the blocks it turned down
};

} // namespace ilo::playlistrender
