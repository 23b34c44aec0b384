#pragma once

// How many of the live output's pictures the GUI shows. The output comes first: while it sends
// fewer frames than its rate asks (the processors are busy) or the GUI thread takes its pictures
// late (it cannot keep up with painting them), the hand-overs of pictures and LED colours to the
// GUI thread wait longer between two pictures, down to a few a second, so the painting takes less
// of the processors the output needs; once both keep up again the pictures come back, a step at a
// time. On a computer that keeps up, every picture is shown as before.

#include "engine/render/outputpace.h"

#include <QObject>

#include <functional>

// The decision alone: the least time between two shown pictures after each look.
class PictureRateRule
{
public:
    // The fewest pictures a second the GUI shows while behind: one per kFloorMs.
    static constexpr int kFloorMs = 200;
    // Looks in a row without falling behind before the wait halves again.
    static constexpr int kLooksToRecover = 4;

    // One look: `behind` whether the output or the GUI fell behind since the last look, at an
    // output period of periodMs. Returns the wait between two pictures (0: every picture).
    int look(bool behind, int periodMs);
    int intervalMs() const { return m_intervalMs; }

private:
    int m_intervalMs = 0;
    int m_keptLooks = 0;
};

class LivePictureRate : public QObject
{
    Q_OBJECT

public:
    using PaceSource = std::function<ilo::OutputPace::Reading()>;
    using RateSource = std::function<int()>;

    // GUI thread. Looks at the output's pace (from `pace`, at the frame rate `fps` gives) once per
    // half second while pictures are handed over (no timer: an idle program is not woken); the
    // newest such object is the one the hand-overs follow (current()).
    LivePictureRate(PaceSource pace, RateSource fps, QObject *parent = nullptr);
    ~LivePictureRate() override;

    // The rate the GUI thread's hand-overs follow; null when there is none (every picture).
    static LivePictureRate *current();

    // GUI thread: how long a hand-over whose last picture was shown at lastShownMs (monotonic
    // milliseconds) waits at nowMs before it shows the next one; 0: now. Takes the half-second's
    // look first when it is due.
    qint64 waitBeforeShowing(qint64 lastShownMs, qint64 nowMs);
    // GUI thread: a picture reached the GUI thread lateMs after the output offered it.
    void notePictureLatency(qint64 lateMs);
    // The present least time between two pictures (0: every picture).
    int intervalMs() const { return m_rule.intervalMs(); }

    // One look at the output and the GUI at nowNs (monotonic); the hand-overs ask for one every
    // half second through waitBeforeShowing.
    void look(qint64 nowNs);

    // The monotonic clock the hand-overs use, in milliseconds.
    static qint64 nowMs();

    // For a view refreshed on a timer of its own (GUI thread): each call answers whether a
    // refresh is due now under the current rate, as a hand-over would show its picture; a true
    // answer counts as shown. Without a rate every call is due.
    static std::function<bool()> refreshGate();

private:
    int periodMs() const;

    PaceSource m_pace;
    RateSource m_fps;
    PictureRateRule m_rule;
    qint64 m_lastLookMs = 0;
    qint64 m_latestLateMs = 0; // the latest picture since the last look
};
