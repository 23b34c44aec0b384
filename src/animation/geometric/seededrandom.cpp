#include "seededrandom.h"

#include <QMutex>

#include <atomic>
#include <unordered_map>

namespace ilo::anim {

namespace {

using Draws = std::array<quint32, SeededRandom::kRemembered>;

// Enough for every object of the busiest of these animations over a few sizes; when full the
// memo starts again (64 bytes a seed).
constexpr size_t kRememberedSeeds = 1 << 16;

QMutex g_memoMutex;
std::unordered_map<quint32, Draws> g_memo;
std::atomic<int> g_seedings{0};

Draws drawsOf(quint32 seed)
{
    {
        QMutexLocker locker(&g_memoMutex);
        const auto found = g_memo.find(seed);
        if (found != g_memo.end())
            return found->second;
    }
    QRandomGenerator generator(seed);
    g_seedings.fetch_add(1, std::memory_order_relaxed);
    Draws draws;
    for (quint32 &draw : draws)
        draw = generator.generate();
    QMutexLocker locker(&g_memoMutex);
    if (g_memo.size() >= kRememberedSeeds)
        g_memo.clear();
    g_memo.emplace(seed, draws);
    return draws;
}

} // namespace

SeededRandom::SeededRandom(quint32 seed) : m_seed(seed), m_draws(drawsOf(seed)) {}

QRandomGenerator &SeededRandom::fallback()
{
    if (!m_fallback) {
        m_fallback = std::make_unique<QRandomGenerator>(m_seed);
        g_seedings.fetch_add(1, std::memory_order_relaxed);
        m_fallback->discard(kRemembered);
    }
    return *m_fallback;
}

int SeededRandom::seedings()
{
    return g_seedings.load();
}

} // namespace ilo::anim
