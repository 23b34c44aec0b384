#pragma once

#include <QObject>

// Counts the emissions of a signal that another thread sends, delivered to this object's thread
// through its event loop. A QSignalSpy is called directly on the emitting thread, so a spy that
// goes out of scope while that thread still emits is used after it was freed; this counter can
// go at any time, its pending deliveries go with it.
class QueuedSignalCounter : public QObject
{
public:
    template <typename Sender, typename Signal>
    QueuedSignalCounter(const Sender *sender, Signal signal)
    {
        connect(sender, signal, this, [this] { ++m_count; }, Qt::QueuedConnection);
    }

    int count() const { return m_count; }

private:
    int m_count = 0;
};
