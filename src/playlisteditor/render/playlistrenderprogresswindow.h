#pragma once

// The window that accompanies one playlist render: format, percentage and bar, phase, frames,
// elapsed and remaining time, the planned files, a cancel button, and at the end the outcome
// with the written files and their verification lines. A success is held on "Final checks in
// progress" until five seconds after the start, so a quick render does not flash by.

#include "playlist/render/renderjob.h"

#include <QDialog>
#include <QElapsedTimer>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

class PlaylistRenderProgressWindow : public QDialog
{
    Q_OBJECT

public:
    enum State : int { Running = 0, Holding = 1, ResultShown = 2 };

    explicit PlaylistRenderProgressWindow(QWidget *parent = nullptr);

    void begin(const QString &formatLabel, const QList<QString> &files, qint64 totalFrames,
               int fps);
    // Milliseconds since begin(); tests replace the clock.
    void setClock(std::function<qint64()> elapsedMs) { m_clockOverride = std::move(elapsedMs); }
    QString formatDuration(qint64 ms) const;
    int state() const { return m_state; }

    void requestCancel();
    void reject() override;

public slots:
    void setProgress(qint64 framesDone, qint64 totalFrames);
    void setPhase(int phase);
    void finish(const PlaylistRender::Result &result);

signals:
    void cancelRequested();
    void closedAfterResult();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    qint64 elapsed() const;
    void tick();
    void showResult();
    void refreshTimes();
    QString finalChecksText() const;

    int m_state = Running;
    PlaylistRender::Result m_result;
    QElapsedTimer m_clock;
    std::function<qint64()> m_clockOverride;
    qint64 m_totalFrames = 0;
    qint64 m_doneFrames = 0;
    int m_fps = 30;
    int m_phase = 0;
    int m_dots = 0;
    bool m_cancelRequested = false;
    QString m_outputFolder;
    bool m_filesThereBefore = false;
    QLabel *m_title = nullptr;
    QLabel *m_percent = nullptr;
    QProgressBar *m_bar = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_frames = nullptr;
    QLabel *m_times = nullptr;
    QLabel *m_files = nullptr;
    QLabel *m_details = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_openFolder = nullptr;
    QPushButton *m_close = nullptr;
    QTimer *m_tick = nullptr;
};
