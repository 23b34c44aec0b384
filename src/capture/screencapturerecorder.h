#pragma once

// Takes a PNG snapshot or records an MP4 video of one rectangle of one screen. Lives on the GUI
// thread and serves one request at a time; one capture runs at a time in the whole process.
// While it captures it can minimise, hide or make transparent the program's own windows (never a
// window carrying the property "iloCaptureOverlay") and puts them back afterwards. Video frames
// go to an FfmpegPipeEncoder on the thread "ScreenCaptureEncoder"; the PNG is written on the
// global thread pool.

#include "capture/screencaptureselector.h"

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QString>

#include <atomic>
#include <memory>

class QDateTime;
class QThread;
class QTimer;

namespace ilo {

class FfmpegPipeEncoder;

class ScreenCaptureRecorder : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        ScreenCaptureSelector::CaptureMode mode = ScreenCaptureSelector::Snapshot;
        QRect region;
        int maxDurationMs = 5000;
        int fps = 30;
        int hideMode = ScreenCaptureSelector::Minimize;
        QString outputDirectory;
        QString baseName = QStringLiteral("ScreenRecorder");
    };

    struct HiddenWindow
    {
        QPointer<QWidget> window;
        Qt::WindowStates windowState;
        double opacity = 1.0;
        bool hidden = false;
    };

    explicit ScreenCaptureRecorder(QObject *parent = nullptr);
    ~ScreenCaptureRecorder() override;

    // The longest finishBeforeExit() waits by default.
    static constexpr int kExitWaitMs = 30000;

    bool start(const Request &request);
    void stop();
    void cancel();
    // For a program about to end: a capture that runs ends as its Stop ends it (a video is
    // finished and saved, a snapshot is taken and saved), waiting for that with events processed
    // at most exitWaitMs(). A video still being written then is abandoned, and captureFailed says
    // so. The usual signals report the outcome (recordingFinished, snapshotFinished,
    // captureFailed, captureCancelled). True when no capture ran or its file was saved.
    bool finishBeforeExit();
    int exitWaitMs() const { return m_exitWaitMs; }
    void setExitWaitMs(int ms) { m_exitWaitMs = ms; }
    bool isBusy() const { return m_busy; }
    // The request being served, with the region normalised and the numbers clamped.
    const Request &activeRequest() const { return m_request; }

    static bool anyBusy();
    // The recorder whose capture runs (the main window's or the playlist editor's); null when
    // none does. GUI thread only.
    static ScreenCaptureRecorder *busyRecorder();
    static QString ffmpegExecutable();
    static QString captureDirectory(const QString &projectDir);
    static QString uniqueFilePath(const QString &dir, const QString &baseName, const QString &extension);
    static QString uniqueFilePath(const QString &dir, const QString &baseName, const QString &extension,
                                  const QDateTime &now);

    // The encoder program to run instead of ffmpegExecutable() (empty: the default).
    void setEncoderProgram(const QString &program) { m_encoderProgram = program; }
    // The encoder's backlog limits: above maxBytes waiting in the pipe a frame write waits, at
    // most maxWaitMs without progress before the recording fails (0 keeps a default).
    void setEncoderBacklog(qint64 maxBytes, int maxWaitMs)
    {
        m_backlogBytes = maxBytes;
        m_backlogWaitMs = maxWaitMs;
    }

    // Video statistics of the current or last recording.
    qint64 framesSent() const { return m_framesSent; }
    qint64 totalFrames() const { return m_totalFrames; }
    qint64 repeatedPictures() const { return m_repeated; }
    QString outputPath() const { return m_outputPath; }

signals:
    void captureStarted(ilo::ScreenCaptureSelector::CaptureMode mode);
    void progressChanged(int elapsedMs, int totalMs);
    void snapshotFinished(const QString &imagePath, const QImage &image);
    void recordingFinished(const QString &videoPath, double durationSec, const QImage &firstFrame);
    void captureFailed(const QString &errorText);
    void captureCancelled();

private:
    void setBusy(bool busy);
    void hideApplicationWindows();
    void restoreApplicationWindows();
    void beginCapture();
    QImage grabRegion() const;
    void fail(const QString &text);
    void takeSnapshot();
    void startVideo();
    void sendFrame(const QImage &picture, qint64 count);
    void onVideoTick();
    void stopVideo(bool discard);
    void onEncoderFinished(bool ok, const QString &reason);
    void onEncoderError(const QString &text);
    void shutdownEncoder(bool abort);
    // The encoder told to stop at once, its output dropped and the kept pictures released.
    void abortEncoding();
    void abandonForExit();

    Request m_request;
    bool m_busy = false;
    bool m_cancelRequested = false;
    bool m_stopping = false;
    QList<HiddenWindow> m_hiddenWindows;
    QPointer<QScreen> m_screen;
    QRect m_screenRect;
    QTimer *m_frameTimer = nullptr;
    QElapsedTimer m_clock;
    qint64 m_framesSent = 0;
    qint64 m_totalFrames = 0;
    qint64 m_repeated = 0;
    QImage m_firstPicture;
    QImage m_lastPicture;
    QThread *m_encoderThread = nullptr;
    FfmpegPipeEncoder *m_encoder = nullptr;
    std::shared_ptr<std::atomic_int> m_pendingFrames;
    std::shared_ptr<std::atomic_bool> m_encoderFailed;
    std::shared_ptr<std::atomic_bool> m_abortFlag;
    QString m_outputPath;
    QString m_encoderProgram;
    int m_backlogWaitMs = 0;
    int m_exitWaitMs = kExitWaitMs;
    qint64 m_backlogBytes = 0;
    quint64 m_generation = 0;
};

} // namespace ilo
