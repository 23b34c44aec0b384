#include "recordring.h"

#include <new>

namespace PacketLog {

std::unique_ptr<RecordRing> RecordRing::create()
{
    return std::unique_ptr<RecordRing>(new (std::nothrow) RecordRing());
}

void RecordRing::reset()
{
    for (Slot &slot : m_slots) {
        slot.state.store(0, std::memory_order_relaxed);
        slot.dropped.store(0, std::memory_order_relaxed);
    }
    m_write.store(0, std::memory_order_relaxed);
    m_dropped.store(0, std::memory_order_relaxed);
    m_read = 0;
    m_readShared.store(0, std::memory_order_release);
}

bool RecordRing::push(const PacketRecord &record)
{
    const qint64 position = m_write.fetch_add(1, std::memory_order_acq_rel);
    Slot &slot = m_slots[position & kMask];
    qint64 expected = 0;
    if (!slot.state.compare_exchange_strong(expected, -(position + 1), std::memory_order_acquire,
                                            std::memory_order_relaxed)) {
        m_dropped.fetch_add(1, std::memory_order_relaxed);
        qint64 mark = slot.dropped.load(std::memory_order_relaxed);
        while (mark < position + 1
               && !slot.dropped.compare_exchange_weak(mark, position + 1,
                                                      std::memory_order_release,
                                                      std::memory_order_relaxed)) {
        }
        return false;
    }
    slot.record = record;
    slot.state.store(position + 1, std::memory_order_release);
    return true;
}

int RecordRing::drainInto(QList<PacketRecord> &out, int max)
{
    int taken = 0;
    while (taken < max) {
        Slot &slot = m_slots[m_read & kMask];
        const qint64 mine = m_read + 1;
        const qint64 state = slot.state.load(std::memory_order_acquire);
        if (state == mine) {
            out.append(slot.record);
            slot.state.store(0, std::memory_order_release);
            ++taken;
            ++m_read;
        } else if (state == -mine) {
            break; // its producer is still writing
        } else if (state > mine || state < -mine) {
            ++m_read; // a later position fills the slot, so this one was dropped
        } else if (state > 0) {
            // A record of a position already stepped over, written late: it cannot be handed
            // out in order any more.
            slot.state.store(0, std::memory_order_release);
            m_dropped.fetch_add(1, std::memory_order_relaxed);
        } else if (state < 0) {
            break; // a late writer of an older position; its slot clears above once it is done
        } else if (slot.dropped.load(std::memory_order_acquire) >= mine) {
            ++m_read; // dropped: the slot was still full when this position was claimed
        } else if (m_read >= m_write.load(std::memory_order_acquire)) {
            break; // nothing claimed beyond this position
        } else {
            break; // claimed, its producer has not written yet
        }
    }
    m_readShared.store(m_read, std::memory_order_release);
    return taken;
}

} // namespace PacketLog
