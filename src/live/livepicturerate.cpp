#include "livepicturerate.h"

#include <QDeadlineTimer>
#include <QList>

#include <algorithm>

namespace {

// The objects alive, oldest first (GUI thread only): the newest is the one followed.
QList<LivePictureRate *> &liveRates()
{
    static QList<LivePictureRate *> rates;
    return rates;
}

// The output counts as keeping up while it sends at least this share of its due frames.
constexpr int kKeptPermille = 950;
// A picture that reaches the GUI thread later than this many output periods after it was
// offered shows a GUI thread that cannot keep up.
constexpr int kLatePeriods = 3;

} // namespace

int PictureRateRule::look(bool behind, int periodMs)
{
    periodMs = std::max(1, periodMs);
    if (behind) {
        m_keptLooks = 0;
        m_intervalMs = std::min(kFloorMs, std::max(2 * periodMs, 2 * m_intervalMs));
        return m_intervalMs;
    }
    if (m_intervalMs > 0 && ++m_keptLooks >= kLooksToRecover) {
        m_keptLooks = 0;
        m_intervalMs /= 2;
        if (m_intervalMs < 2 * periodMs)
            m_intervalMs = 0;
    }
    return m_intervalMs;
}

LivePictureRate::LivePictureRate(PaceSource pace, RateSource fps, QObject *parent)
    : QObject(parent), m_pace(std::move(pace)), m_fps(std::move(fps))
{
    liveRates().append(this);
}

LivePictureRate::~LivePictureRate()
{
    liveRates().removeAll(this);
}

LivePictureRate *LivePictureRate::current()
{
    return liveRates().isEmpty() ? nullptr : liveRates().constLast();
}

qint64 LivePictureRate::nowMs()
{
    return QDeadlineTimer::current(Qt::PreciseTimer).deadline();
}

std::function<bool()> LivePictureRate::refreshGate()
{
    return [lastShownMs = qint64(0)]() mutable {
        const qint64 now = nowMs();
        LivePictureRate *rate = current();
        if (rate && rate->waitBeforeShowing(lastShownMs, now) > 0)
            return false;
        lastShownMs = now;
        return true;
    };
}

int LivePictureRate::periodMs() const
{
    const int fps = m_fps ? m_fps() : 0;
    return 1000 / (fps > 0 ? fps : 33);
}

qint64 LivePictureRate::waitBeforeShowing(qint64 lastShownMs, qint64 nowMs)
{
    if (nowMs - m_lastLookMs >= ilo::OutputPace::kSpanNs / 1000000) {
        m_lastLookMs = nowMs;
        look(nowMs * 1000000);
    }
    const int interval = m_rule.intervalMs();
    if (interval <= 0 || lastShownMs <= 0)
        return 0;
    return std::max<qint64>(0, lastShownMs + interval - nowMs);
}

void LivePictureRate::notePictureLatency(qint64 lateMs)
{
    m_latestLateMs = std::max(m_latestLateMs, lateMs);
}

void LivePictureRate::look(qint64 nowNs)
{
    const int period = periodMs();
    bool outputBehind = false;
    if (m_pace) {
        const ilo::OutputPace::Reading reading = m_pace();
        // A reading older than two spans is of an output that does not run at its rate now
        // (held, stopped): nothing to give way to.
        const bool fresh = reading.atNs > 0 && nowNs - reading.atNs < 2 * ilo::OutputPace::kSpanNs;
        outputBehind = fresh && reading.keptPermille < kKeptPermille;
    }
    const bool guiBehind = m_latestLateMs > qint64(kLatePeriods) * period;
    m_latestLateMs = 0;
    m_rule.look(outputBehind || guiBehind, period);
}

#include "moc_livepicturerate.cpp"
