#pragma once

// How well the output keeps its frame rate: the render loop notes each free pass, and once per
// half second works out the share of the due frames it sent (passes against the periods that
// went by). Any thread reads the last share with the time it was worked out, so whoever competes
// with the output for the processors (the GUI's pictures) can give way while it falls behind.

#include <QtGlobal>

#include <atomic>

namespace ilo {

class OutputPace
{
public:
    struct Reading {
        // Passes sent per due frame over the last span, in thousandths (1000: on time).
        int keptPermille = 1000;
        // When that span ended (nanoseconds of the monotonic clock); 0: no span yet.
        qint64 atNs = 0;
    };

    // The spans the share is worked out over.
    static constexpr qint64 kSpanNs = 500'000'000;

    // Render loop: a free pass ended at nowNs, at a period of periodNs.
    void notePass(qint64 nowNs, double periodNs);
    // Render loop: the passes stop following the rate (held, parked, an export): the next pass
    // begins a new span.
    void restart() { m_spanStartNs = 0; }

    // Any thread.
    Reading reading() const;

private:
    // Render loop only.
    qint64 m_spanStartNs = 0;
    qint64 m_passes = 0;
    double m_periodNs = 0.0;
    // Written by the render loop, read anywhere: the share and the span's end, one word each.
    std::atomic<int> m_keptPermille{1000};
    std::atomic<qint64> m_atNs{0};
};

} // namespace ilo
