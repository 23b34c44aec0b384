/*
 * Gives the numbers QRandomGenerator would draw for a seed while avoiding most of the cost of
 * seeding one. The first words of each seed are kept in a memo shared by all threads under a
 * mutex; constructing from a seed alone and the bulk look-up both go through it. Draws are served
 * from an object's own copy of those words, and a real generator is made only once they run out.
 */
#include "seededdraws.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace ilo {

namespace {

// Seeds kept at most; past that the memo starts afresh (a frame that needs more seeds than this
// seeds its generators as before).
constexpr qsizetype kMaxKeptSeeds = qsizetype(1) << 17;

struct Memo
{
    QMutex mutex;
    QHash<quint32, SeedDraws::Words> words;
};

Memo &memo()
{
    static Memo instance;
    return instance;
}

} // namespace

SeedDraws::SeedDraws(quint32 seed)
    : m_seed(seed)
{
    std::vector<Words> words;
    of(&seed, 1, words);
    m_words = words.front();
}

SeedDraws::SeedDraws(quint32 seed, const Words &words)
    : m_seed(seed)
    , m_words(words)
{
}

// The generator is cloned, not shared, so both objects go on from the same position independently.
SeedDraws::SeedDraws(const SeedDraws &other)
    : m_seed(other.m_seed)
    , m_used(other.m_used)
    , m_words(other.m_words)
    , m_rest(other.m_rest ? std::make_unique<QRandomGenerator>(*other.m_rest) : nullptr)
{
}

SeedDraws &SeedDraws::operator=(const SeedDraws &other)
{
    if (this != &other) {
        m_seed = other.m_seed;
        m_used = other.m_used;
        m_words = other.m_words;
        m_rest = other.m_rest ? std::make_unique<QRandomGenerator>(*other.m_rest) : nullptr;
    }
    return *this;
}

SeedDraws::~SeedDraws() = default;

quint32 SeedDraws::generate()
{
    if (m_used < kKeptWords)
        return m_words[size_t(m_used++)];
    // The late generator starts at the seed's first word, so the words already handed out are
    // skipped to continue the sequence without a repeat.
    if (!m_rest) {
        m_rest = std::make_unique<QRandomGenerator>(m_seed);
        m_rest->discard(kKeptWords);
    }
    return m_rest->generate();
}

quint64 SeedDraws::generate64()
{
    // Separate statements fix the order: the first draw is the low half.
    const quint64 low = generate();
    const quint64 high = generate();
    return low | (high << 32);
}

double SeedDraws::generateDouble()
{
    // As QRandomGenerator: the top 53 bits of a 64-bit draw over 2^53.
    const quint64 x = generate64() >> 11;
    return double(x) / double(quint64(1) << 53);
}

quint32 SeedDraws::bounded(quint32 highest)
{
    // Scales by highest / 2^32 in 64 bits, so the product can't overflow: a draw of 0x80000000
    // with highest 10 gives 5. A highest of 0 gives 0 but still uses up a draw.
    quint64 value = generate();
    value *= highest;
    value /= quint64(0xffffffffu) + 1u;
    return quint32(value);
}

SeedDraws::Words SeedDraws::wordsOf(quint32 seed)
{
    QRandomGenerator generator(seed);
    Words words;
    for (quint32 &word : words)
        word = generator.generate();
    return words;
}

// out[i] belongs to seeds[i]; a missing seed listed twice is worked out twice, with equal words.
void SeedDraws::of(const quint32 *seeds, int count, std::vector<Words> &out)
{
    out.resize(size_t(std::max(count, 0)));
    std::vector<int> missing;
    Memo &m = memo();
    {
        QMutexLocker locker(&m.mutex);
        for (int i = 0; i < count; ++i) {
            const auto found = m.words.constFind(seeds[i]);
            if (found == m.words.constEnd())
                missing.push_back(i);
            else
                out[size_t(i)] = *found;
        }
    }
    if (missing.empty())
        return;
    // Seeded outside the lock: other threads go on meanwhile.
    for (const int i : missing)
        out[size_t(i)] = wordsOf(seeds[i]);
    QMutexLocker locker(&m.mutex);
    // Clearing can't disturb this call's results, which are already copied into out.
    if (m.words.size() + qsizetype(missing.size()) > kMaxKeptSeeds)
        m.words.clear();
    for (const int i : missing)
        m.words.insert(seeds[i], out[size_t(i)]);
}

std::vector<SeedDraws> SeedDraws::of(const std::vector<quint32> &seeds)
{
    std::vector<Words> words;
    of(seeds.data(), int(seeds.size()), words);
    std::vector<SeedDraws> draws;
    draws.reserve(seeds.size());
    for (size_t i = 0; i < seeds.size(); ++i)
        draws.emplace_back(seeds[i], words[i]);
    return draws;
}

} // namespace ilo
