#pragma once

// The first outputs of QRandomGenerator seeded with one 32-bit value, for many seeds at once.
//
// Types that draw hundreds of particles seed a fresh QRandomGenerator per particle and frame, so
// the particles keep their places from frame to frame. Seeding one costs about 70 000
// instructions (a seed sequence of 624 words mixed twice with modulo indices, then the generator's
// whole state turned over), which was most of those types' frame time. seedWords() works out the
// same words sixteen seeds side by side, without the modulo indices, and only the words asked for.
// SeededDraws hands them out with QRandomGenerator's own arithmetic, so every value is the one
// the generator gives; a particle that asks for more words than were worked out falls back to a
// real generator.

#include <QtGlobal>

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
// in the same order.
class SeededDraws
{
public:
    SeededDraws(quint32 seed, const quint32 *words, int count)
        : m_seed(seed), m_words(words), m_count(count)
    {
    }

    quint32 generate() { return m_used < m_count ? m_words[m_used++] : fallback(); }
    quint64 generate64()
    {
        const quint64 low = generate();
        return low | (quint64(generate()) << 32);
    }
    double generateDouble() { return double(generate64() >> 11) / double(quint64(1) << 53); }
    quint32 bounded(quint32 highest) { return quint32((quint64(generate()) * highest) >> 32); }
    int bounded(int highest) { return int(bounded(quint32(highest))); }
    int bounded(int lowest, int highest) { return bounded(highest - lowest) + lowest; }
    double bounded(double highest) { return generateDouble() * highest; }

private:
    quint32 fallback();

    quint32 m_seed;
    const quint32 *m_words;
    int m_count;
    int m_used = 0;
};

} // namespace ilo
