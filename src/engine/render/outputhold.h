#pragma once

// The output's hold: the one owner of whether the live output reaches the wire.
//
// Several things hold the output at once and end on their own: the patch editor (open from the
// command that shows it until Create Patch or its close), the Device Manager's test mode, a
// simulation clip being recorded, another project taking the open one's place. Each is a reason
// of its own; the set of reasons held lives here and nowhere else. The output runs exactly when
// no reason is held: a release lets the output go only when it was the last reason, so closing a
// dialog, leaving test mode or ending a clip never lets the output run behind an editor that is
// still open.
//
// Every sender of frames asks the output's gate (core/model/outputgate.h) before each frame, and
// this class alone sets it: the render loop's passes (the live scenes, the playlist editor's
// preview hand-over, scheduled playback) go out only while no reason is held, the test broadcast
// while nothing but test mode holds the output. A hold closes the gate before it returns, with no
// frame still on its way; the last release opens it. So the wire is silent from the moment the
// first reason holds until the last one is released, whatever pass runs in between.
//
// The render loop is parked while a reason is held, with one exception: a simulation clip takes
// the loop over, its passes running by the export's clock and sending nothing (the gate is shut
// all the same), whatever else holds the output. The flag the loop parks on survives the loop's
// stops and starts: a loop started while the output is held parks before its first pass. Only
// this class reaches that flag (FrameRendererThread::setHeld is private to it); the short parks
// for a model change (RendererPauseGuard) are a separate, counted request that never releases a
// hold.
//
// Whoever releases a reason does so once the state it guarded is back (the clip's lock-step off,
// the editor's patch handed to live control): the first pass the gate lets through then sends
// what live control shows.
//
// A running live recording ends, with the command's name as its reason, before a reason starts
// to hold the output (the hook set with setBeforeHold): the file never skips the held time.
//
// GUI thread only.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>

class FrameRendererThread;

namespace ilo {

class OutputGate;

class OutputHold : public QObject
{
    Q_OBJECT

public:
    enum class Reason {
        // The patch editor is open: live control waits for Create Patch or the editor's close.
        PatchEditor,
        // The Device Manager's test frames take the wire's place.
        TestMode,
        // A simulation clip is recorded: the loop runs by the export's clock and sends nothing.
        SimulationClip,
        // Another project takes the open one's place (New or Open Project).
        ProjectChange,
    };
    Q_ENUM(Reason)

    // Every reason, in the enum's order.
    static QList<Reason> reasons();
    // The reason's name (its enum key), for logs and test rows.
    static QString nameOf(Reason reason);

    // The gate is the senders' (Core::outputGate); it must outlive the hold.
    OutputHold(FrameRendererThread *thread, OutputGate *gate, QObject *parent = nullptr);

    // Runs with the command's name before each hold (a running recording ends there).
    void setBeforeHold(std::function<void(const QString &command)> hook);

    // `command` is the name the user knows the holder by ("Patch Editor", "Enable Test Mode").
    // Holding a reason that is held already changes nothing but still runs the hook.
    void hold(Reason reason, const QString &command);
    void release(Reason reason);

    bool holds(Reason reason) const { return m_held.contains(reason); }
    bool isHeld() const { return !m_held.isEmpty(); }
    QSet<Reason> heldReasons() const { return m_held; }
    // Whether the render loop is parked for the hold (false while a simulation clip runs it).
    bool parksLoop() const;

    // Holds `reason` for its own lifetime, and releases it at the end only when it took it: a
    // nested scope of the same reason leaves the outer one's hold in place.
    class Scope
    {
    public:
        Scope(OutputHold *hold, Reason reason, const QString &command);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        QPointer<OutputHold> m_hold;
        Reason m_reason;
        bool m_took = false;
    };

signals:
    // The set of reasons held changed. Emitted while the gate is shut: after it shut for a hold,
    // before it opens at the last release.
    void changed();

private:
    void apply();

    QPointer<FrameRendererThread> m_thread;
    OutputGate *m_gate = nullptr;
    QSet<Reason> m_held;
    std::function<void(const QString &)> m_beforeHold;
};

} // namespace ilo
