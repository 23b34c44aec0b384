#pragma once

// QRandomGenerator(seed) made cheap for animations that seed a generator per object and frame.
// Seeding the Mersenne twister and its first block costs thousands of instructions, while the
// objects draw a handful of numbers and their seeds repeat from frame to frame. SeededRandom
// gives exactly the numbers of QRandomGenerator(seed) with the same calls: the first draws of
// each seed are remembered (for all animations, a bounded number of seeds), and a generator is
// only seeded when an object draws more than that.

#include <QRandomGenerator>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

namespace ilo::anim {

class SeededRandom
{
public:
    // How many 32-bit draws of each seed are remembered.
    static constexpr int kRemembered = 16;

    explicit SeededRandom(quint32 seed);

    quint32 generate()
    {
        if (m_next < kRemembered)
            return m_draws[size_t(m_next++)];
        return fallback().generate();
    }

    // The low half from the first draw, as QRandomGenerator::generate64.
    quint64 generate64()
    {
        const quint64 low = generate();
        const quint64 high = generate();
        return low | (high << 32);
    }

    // As QRandomGenerator::generateDouble: 53 bits of generate64 over 2^53.
    double generateDouble()
    {
        quint64 x = generate64();
        const quint64 limit = Q_UINT64_C(1) << std::numeric_limits<double>::digits;
        x >>= std::numeric_limits<quint64>::digits - std::numeric_limits<double>::digits;
        return double(x) / double(limit);
    }

    double bounded(double highest) { return generateDouble() * highest; }

    quint32 bounded(quint32 highest)
    {
        quint64 value = generate();
        value *= highest;
        value /= quint64(std::numeric_limits<quint32>::max()) + quint64(1);
        return quint32(value);
    }

    quint32 bounded(quint32 lowest, quint32 highest) { return bounded(highest - lowest) + lowest; }

    int bounded(int highest) { return int(bounded(0U, quint32(highest))); }

    int bounded(int lowest, int highest) { return bounded(highest - lowest) + lowest; }

    // Seeded generators made since the program started (for tests).
    static int seedings();

private:
    QRandomGenerator &fallback();

    quint32 m_seed;
    int m_next = 0;
    std::array<quint32, kRemembered> m_draws;
    std::unique_ptr<QRandomGenerator> m_fallback;
};

// boundedInclusive (animationcolour.h) for a SeededRandom.
inline int boundedInclusive(SeededRandom &random, int a, int b)
{
    constexpr int kLimit = 1 << 30;
    const int lo = std::clamp(std::min(a, b), -kLimit, kLimit);
    const int hi = std::clamp(std::max(a, b), -kLimit, kLimit);
    return random.bounded(lo, hi + 1);
}

} // namespace ilo::anim
