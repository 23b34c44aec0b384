#pragma once

// Lock-free ring of packet records: many producers, one consumer. Each slot carries the position
// that filled it, so the consumer hands records out strictly in claim order and steps over a
// position whose record was dropped (its slot was still full) instead of waiting for the ring to
// wrap round to it.

#include "packetrecord.h"

#include <atomic>
#include <memory>

namespace PacketLog {

class RecordRing
{
public:
    static constexpr int kSlots = 32768;
    static constexpr qint64 kMask = kSlots - 1;

    // Null when the memory could not be had.
    static std::unique_ptr<RecordRing> create();

    // Empties every slot and sets the positions and the dropped count to 0. Only while no
    // producer or consumer is inside the ring.
    void reset();

    // Any thread. False when the record was dropped because its slot was still full.
    bool push(const PacketRecord &record);

    // The one consumer: moves up to max records, oldest first, to the end of out.
    int drainInto(QList<PacketRecord> &out, int max);

    qint64 droppedCount() const { return m_dropped.load(std::memory_order_relaxed); }
    qint64 writePosition() const { return m_write.load(std::memory_order_acquire); }
    qint64 readPosition() const { return m_readShared.load(std::memory_order_acquire); }

private:
    RecordRing() = default;

    struct Slot
    {
        // 0 empty; p + 1 holds the record of position p; -(p + 1) being written for position p.
        std::atomic<qint64> state{0};
        // The highest position + 1 that found this slot full and was dropped.
        std::atomic<qint64> dropped{0};
        PacketRecord record;
    };

    std::atomic<qint64> m_write{0};
    std::atomic<qint64> m_dropped{0};
    qint64 m_read = 0; // the consumer's own
    std::atomic<qint64> m_readShared{0};
    Slot m_slots[kSlots];
};

} // namespace PacketLog
