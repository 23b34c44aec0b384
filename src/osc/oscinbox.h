#pragma once

// What remote control received since its commands were last applied: the newest command of each
// key, where a key is what a command changes (the group, scene, side, type and parameter it
// names; for a preset choice the side; for the Art-Net commands their name). However fast a
// controller (or a stranger) sends, the commands applied per frame are at most kMaxKeys, each
// key's newest value once; an older value of a key is superseded, a new key beyond kMaxKeys is
// refused, and both are counted. take() gives the commands in the order of their newest
// arrival, so a command sent after another is applied after it. Plain data, used on the GUI
// thread.

#include "oscdecoder.h"

#include <QHash>
#include <QList>

namespace ilo::osc {

class OscInbox
{
public:
    static constexpr int kMaxKeys = 256;

    struct Counts {
        quint64 offered = 0;
        quint64 taken = 0;
        quint64 superseded = 0; // a newer command of the same key came before they were applied
        quint64 refused = 0;    // a new key while kMaxKeys were waiting
        quint64 dropped() const { return superseded + refused; }
    };

    // Keeps the command as its key's newest; false when it was refused.
    bool offer(const OscCommand &command);
    // The waiting commands, oldest newest-arrival first; the inbox is empty afterwards.
    QList<OscCommand> take();
    bool isEmpty() const { return m_waiting.isEmpty(); }
    int size() const { return int(m_waiting.size()); }
    const Counts &counts() const { return m_counts; }

    // The key of a command: equal for two commands of which the later makes the earlier moot.
    static QString keyOf(const OscCommand &command);

private:
    struct Waiting {
        quint64 arrival = 0;
        OscCommand command;
    };
    QHash<QString, Waiting> m_waiting;
    quint64 m_arrivals = 0;
    Counts m_counts;
};

} // namespace ilo::osc
