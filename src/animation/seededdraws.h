#pragma once

// Draws of seeded generators without seeding them every frame. Seeding a QRandomGenerator (a
// Mersenne twister filled through a seed sequence) costs about as much as drawing a small shape,
// and the particle types seed one per element and frame although the draws of a seed never
// change. `SeedDraws::of` keeps the first words each seed gives, process-wide, and `SeedDraws`
// hands them out with QRandomGenerator's own arithmetic, so every value is the one the generator
// would give; past the kept words it seeds a real generator and carries on from there.

#include <QRandomGenerator>
#include <QtGlobal>

#include <array>
#include <memory>
#include <vector>

namespace ilo {

class SeedDraws
{
public:
    static constexpr int kKeptWords = 16;
    using Words = std::array<quint32, kKeptWords>;

    // The draws of QRandomGenerator(seed).
    explicit SeedDraws(quint32 seed);
    SeedDraws(quint32 seed, const Words &words);
    SeedDraws(const SeedDraws &other);
    SeedDraws &operator=(const SeedDraws &other);
    SeedDraws(SeedDraws &&) noexcept = default;
    SeedDraws &operator=(SeedDraws &&) noexcept = default;
    ~SeedDraws();

    // The same values as QRandomGenerator's functions of the same names, in the same order.
    quint32 generate();
    quint64 generate64();
    double generateDouble();
    quint32 bounded(quint32 highest);
    int bounded(int highest) { return int(bounded(quint32(highest))); }
    int bounded(int lowest, int highest) { return bounded(highest - lowest) + lowest; }

    // The kept words of each seed in `seeds`, in order, worked out once per process for each
    // seed (a seed not seen before is seeded here). Safe from any thread.
    static void of(const quint32 *seeds, int count, std::vector<Words> &out);

    // Draws for each seed, in order.
    static std::vector<SeedDraws> of(const std::vector<quint32> &seeds);

    // The words QRandomGenerator(seed) gives first.
    static Words wordsOf(quint32 seed);

private:
    quint32 m_seed = 0;
    int m_used = 0;
    Words m_words{};
    // Seeded once the kept words are used up (rarely: kept apart, as its state is large).
    std::unique_ptr<QRandomGenerator> m_rest;
};

} // namespace ilo
