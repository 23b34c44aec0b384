#pragma once

// Makes a render loop's GPU frame processor ready before the loop needs it, so that the first
// edited frame never holds the output.
//
// The first FrameProcessor of a process costs a context, a shader compile and the driver's own
// start: seconds with a software driver, during which a loop that made it inside its pass would
// send nothing on any universe and a recording would skip that time. So the loop never makes
// one. It asks its supply (one per loop, living on the thread that made the loop, the GUI
// thread):
//
//  - prepare() starts the preparation once, from any thread. The offscreen surface is created on
//    the supply's own thread (a QOffscreenSurface must be made on the GUI thread); a worker
//    thread of the supply's then makes the processor on that surface, draws small frames through
//    it (FrameProcessor::warmUp: context, shader and framebuffer are made, and whatever the
//    driver compiles at a first draw, for every kind of picture a pass may draw), lets it go
//    from its thread and leaves it ready.
//  - take() hands the ready processor to the calling thread (it adopts the context, see
//    FrameProcessor::adoptByCurrentThread) without waiting: while none is ready it returns null
//    and starts the preparation if nothing started it yet.
//  - giveBack() takes a processor back when its loop ends, so the next run of the loop takes the
//    same one instead of compiling again; the supply destroys it on its own thread at the end,
//    before the surface.
//
// While no processor is ready, the loop edits frames on the processor (editFrameOnCpu): the
// picture on the LEDs is the edited one from the first frame on. When the GPU path cannot be
// had (no surface, no OpenGL 3.3 context, a shader that fails), the supply says so (Unavailable)
// and the loop goes on editing its frames on the CPU.
//
// When preparation starts: the program asks at its start (setPreparesAhead, app/main.cpp) so
// every loop prepares as soon as it runs; without that (test processes) a loop prepares only at
// its first edited frame, so a process that never edits a frame never pays for OpenGL.

#include <QMutex>
#include <QObject>

#include <memory>

class QOffscreenSurface;
class QThread;

namespace ilo {

class FrameProcessor;

class FrameProcessorSupply : public QObject
{
    Q_OBJECT

public:
    enum class State {
        Idle,        // nothing asked for yet
        Preparing,   // a surface or the worker is being made
        Ready,       // a processor waits for take()
        Taken,       // a loop holds the processor
        Unavailable, // no GPU path here: frames are edited on the processor
    };

    explicit FrameProcessorSupply(QObject *parent = nullptr);
    ~FrameProcessorSupply() override;

    // Whether loops prepare their processor as soon as they run (process-wide; off by default).
    static void setPreparesAhead(bool on);
    static bool preparesAhead();

    // Starts the preparation unless it started already; any thread.
    void prepare();
    // The ready processor, now belonging to the calling thread; null while none is ready (the
    // preparation is then started) and when none can be had. Never waits.
    std::unique_ptr<FrameProcessor> take();
    // Keeps a processor that the calling thread holds for the next take().
    void giveBack(std::unique_ptr<FrameProcessor> processor);

    State state() const;

signals:
    // Emitted from the worker once a processor is ready or none can be had.
    void settled(bool ready);

private:
    void startOnOwnThread();
    void warm(QOffscreenSurface *surface);

    mutable QMutex m_mutex;
    State m_state = State::Idle;
    std::unique_ptr<QOffscreenSurface> m_surface; // made and destroyed on this object's thread
    std::unique_ptr<QThread> m_worker;
    std::unique_ptr<FrameProcessor> m_ready; // belongs to no thread while it waits here
};

} // namespace ilo
