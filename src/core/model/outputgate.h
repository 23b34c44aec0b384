#pragma once

// The one check every sender of frames makes before it puts them on the wire: whether the
// output's hold (engine/render/outputhold.h, its only writer) lets it send now.
//
// The senders: the show, that is every pass of the render loop (the live scenes, the playlist
// editor's preview hand-over, scheduled playback), and the Device Manager's test broadcast. The
// show sends exactly while no reason holds the output. The test broadcast sends while nothing
// else holds it or its own reason (test mode) does: its frames, and the blackouts that end them,
// are what the wire carries in test mode.
//
// A sender's whole frame goes out under the gate's lock, and a change of the hold takes the same
// lock: once the hold has changed, no frame that it holds back is still on its way, and none
// begins. A frame is a handful of datagrams, so the wait is short.

#include <QMutex>
#include <QMutexLocker>

#include <utility>

namespace ilo {

class OutputHold;

class OutputGate
{
public:
    enum class Sender { Show, TestBroadcast };

    // Runs `sendFrame` when `sender` may send now, and holds the gate while it runs; false when
    // the hold keeps the sender off the wire (nothing was run).
    template <typename SendFrame>
    bool send(Sender sender, SendFrame &&sendFrame)
    {
        const QMutexLocker lock(&m_mutex);
        if (!allowsLocked(sender))
            return false;
        std::forward<SendFrame>(sendFrame)();
        return true;
    }

private:
    friend class OutputHold;
    // `held`: some reason holds the output; `testMode`: test mode is one of them.
    void setHeld(bool held, bool testMode)
    {
        const QMutexLocker lock(&m_mutex);
        m_held = held;
        m_testMode = testMode;
    }

    bool allowsLocked(Sender sender) const
    {
        return sender == Sender::Show ? !m_held : !m_held || m_testMode;
    }

    mutable QMutex m_mutex;
    bool m_held = false;
    bool m_testMode = false;
};

} // namespace ilo
