#pragma once

// QRandomGenerator(seed) made cheap for animations that seed a generator per object and frame,
// so the objects keep their places from frame to frame.
//
// Seeding one costs about 70 000 instructions (a seed sequence of 624 words mixed twice with
// modulo indices, then the generator's whole state turned over), while an object draws a handful
// of numbers and its seed mostly repeats from one frame to the next. seedWords() works out the
// same first words sixteen seeds side by side in vector lanes, without the modulo indices and
// only the words asked for, and remembers the first words of recent seeds for the whole process.
// SeededRandom hands one seed's words out with QRandomGenerator's own arithmetic, so every value
// is the one the generator gives; an object that draws more words than it has falls back to a
// real generator.

#include <QRandomGenerator>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <vector>

namespace ilo {

// The largest number of words per seed seedWords() gives (the generator's state turns over
// after 227 words in a way that needs more than the first words of its seeding).
inline constexpr int kMaxSeededWords = 227;

// words[s * perSeed + j] = word j (0-based) that QRandomGenerator(seeds[s]).generate() gives,
// for s < count and j < perSeed (1 <= perSeed <= kMaxSeededWords).
void seedWords(const quint32 *seeds, int count, int perSeed, quint32 *words);

// Convenience: the words of every seed in one vector.
std::vector<quint32> seedWords(const std::vector<quint32> &seeds, int perSeed);

// Hands out one seed's words as QRandomGenerator(seed) would: the same calls give the same values
// in the same order. Either its first kRemembered words (from the process-wide memo), or words
// the caller worked out with seedWords() for many seeds at once (they must outlive it).
// Copies go on from where the original was.
class SeededRandom
{
public:
    // How many words of each seed the memo keeps.
    static constexpr int kRemembered = 16;
    using Words = std::array<quint32, kRemembered>;

    explicit SeededRandom(quint32 seed);
    SeededRandom(quint32 seed, const quint32 *words, int count)
        : m_seed(seed), m_words(words), m_count(std::max(count, 0))
    {
    }
    SeededRandom(const SeededRandom &other);
    SeededRandom &operator=(const SeededRandom &other);
    SeededRandom(SeededRandom &&other) noexcept;
    SeededRandom &operator=(SeededRandom &&other) noexcept;
    ~SeededRandom();

    // One handle for each seed, in order, holding its first kRemembered words (worked out
    // together and remembered, as seedWords()).
    static std::vector<SeededRandom> of(const std::vector<quint32> &seeds);

    // The first kRemembered words of each seed, in order. Safe from any thread.
    static void of(const quint32 *seeds, int count, std::vector<Words> &out);

    // The first kRemembered words QRandomGenerator(seed) gives.
    static Words wordsOf(quint32 seed);

    quint32 generate() { return m_used < m_count ? m_words[m_used++] : fallback(); }

    // The low half from the first word, as QRandomGenerator::generate64.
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

    // Seeds worked out and generators seeded since the program started (for tests).
    static int seedings();

private:
    SeededRandom(quint32 seed, const Words &words);
    bool ownsWords() const { return m_words == m_remembered; }
    void assign(const SeededRandom &other);
    quint32 fallback();

    quint32 m_seed;
    const quint32 *m_words;
    int m_count;
    int m_used = 0;
    quint32 m_remembered[kRemembered];
    std::unique_ptr<QRandomGenerator> m_fallback;
};

namespace anim {

// boundedInclusive (geometric/animationcolour.h) for a SeededRandom.
inline int boundedInclusive(SeededRandom &random, int a, int b)
{
    constexpr int kLimit = 1 << 30;
    const int lo = std::clamp(std::min(a, b), -kLimit, kLimit);
    const int hi = std::clamp(std::max(a, b), -kLimit, kLimit);
    return random.bounded(lo, hi + 1);
}

} // namespace anim

} // namespace ilo
