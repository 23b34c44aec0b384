#include "seededrandom.h"

#include "fastmath.h"

#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>

namespace ilo {

namespace {

// The generator's seeding (std::seed_seq filling the 624 state words of std::mt19937) and its
// first state turn, written for sixteen seeds side by side. One seed per vector lane; every step's
// indices are the same for all lanes. Each step needs the one before (a multiplication's latency
// each), so sixteen lanes (two AVX2 registers) keep two independent chains going.
constexpr int kLanes = 16;
constexpr int kStateWords = 624;
constexpr int kShift = 397;
constexpr int kP = 306; // (624 - 11) / 2
constexpr int kQ = 317; // kP + 11

typedef quint32 Lanes __attribute__((vector_size(kLanes * sizeof(quint32))));

ILO_VECTOR_CLONES
void seedLanes(const quint32 *seeds, int perSeed, quint32 *out)
{
    alignas(64) Lanes b[kStateWords];
    for (Lanes &word : b)
        word = Lanes{} + 0x8b8b8b8bu;

    // The seed sequence's first pass (one seed value, so 624 steps).
    b[kP] += 1371501266u;
    b[kQ] += 1371501267u;
    b[0] = Lanes{} + 1371501267u;
    Lanes seed;
    std::memcpy(&seed, seeds, sizeof seed);
    Lanes last = b[0]; // the word written by the step before, kept in registers
    for (int k = 1; k < kStateWords; ++k) {
        const int kp = k + kP < kStateWords ? k + kP : k + kP - kStateWords;
        const int kq = k + kQ < kStateWords ? k + kQ : k + kQ - kStateWords;
        const Lanes arg = b[k] ^ b[kp] ^ last;
        const Lanes r1 = 1664525u * (arg ^ (arg >> 27));
        Lanes r2 = r1 + quint32(k);
        if (k == 1)
            r2 += seed;
        b[kp] += r1;
        b[kq] += r2;
        b[k] = r2;
        last = r2;
    }
    // Its second pass (step 0 takes word 623, the first pass's last).
    last = b[kStateWords - 1];
    for (int k = 0; k < kStateWords; ++k) {
        const int kp = k + kP < kStateWords ? k + kP : k + kP - kStateWords;
        const int kq = k + kQ < kStateWords ? k + kQ : k + kQ - kStateWords;
        const Lanes arg = b[k] + b[kp] + last;
        const Lanes r3 = 1566083941u * (arg ^ (arg >> 27));
        const Lanes r4 = r3 - quint32(k);
        b[kp] ^= r3;
        b[kq] ^= r4;
        b[k] = r4;
        last = r4;
    }

    // An all-zero state (but for the top bit of word 0) is replaced by the generator.
    Lanes any = b[0] & 0x80000000u;
    for (int i = 1; i < kStateWords; ++i)
        any |= b[i];
    alignas(64) quint32 anyWords[kLanes];
    std::memcpy(anyWords, &any, sizeof anyWords);
    for (int lane = 0; lane < kLanes; ++lane) {
        if (anyWords[lane] == 0) {
            quint32 first[kLanes];
            std::memcpy(first, &b[0], sizeof first);
            first[lane] = 0x80000000u;
            std::memcpy(&b[0], first, sizeof first);
        }
    }

    // The first words of the state's first turn, tempered. Word j only needs the seeded words
    // j, j + 1 and j + 397, all untouched by the turn before word 227.
    for (int j = 0; j < perSeed; ++j) {
        const Lanes y = (b[j] & 0x80000000u) | (b[j + 1] & 0x7fffffffu);
        const Lanes odd = -(y & 1u); // all ones where y is odd
        Lanes z = b[j + kShift] ^ (y >> 1) ^ (odd & 0x9908b0dfu);
        z ^= z >> 11;
        z ^= (z << 7) & 0x9d2c5680u;
        z ^= (z << 15) & 0xefc60000u;
        z ^= z >> 18;
        std::memcpy(out + j * kLanes, &z, sizeof z);
    }
}

// Works out the words of `count` seeds, sixteen at a time.
void computeWords(const quint32 *seeds, int count, int perSeed, quint32 *words)
{
    alignas(64) quint32 batch[kLanes];
    std::vector<quint32> lanes(size_t(perSeed) * kLanes);
    for (int first = 0; first < count; first += kLanes) {
        const int n = std::min(kLanes, count - first);
        for (int lane = 0; lane < kLanes; ++lane)
            batch[lane] = seeds[first + std::min(lane, n - 1)];
        seedLanes(batch, perSeed, lanes.data());
        for (int lane = 0; lane < n; ++lane) {
            quint32 *target = words + size_t(first + lane) * size_t(perSeed);
            for (int j = 0; j < perSeed; ++j)
                target[j] = lanes[size_t(j) * kLanes + size_t(lane)];
        }
    }
}

// The first words of recently used seeds, for the whole process. Objects keep their seeds for
// many frames (a particle's seed changes when it starts a new life) and every frame is drawn by a
// fresh animation, so most seeds of a frame were worked out for the frame before. A seed has two
// slots, its own and the one next to it: a seed whose own slot holds another seed takes the
// neighbour if that is free, else replaces the seed in its own slot (so two seeds of a frame that
// map to one slot do not keep replacing each other). Every slot holds SeededRandom::kRemembered
// words, whoever asked first.
class WordMemo
{
public:
    static constexpr int kWords = SeededRandom::kRemembered; // seeds asking for more are not kept
    // Room for every object of the busiest of these animations (Helix Snake's 10 000 flakes),
    // 72 bytes a slot.
    static constexpr int kSlotBits = 16;

    static WordMemo &instance()
    {
        static WordMemo memo;
        return memo;
    }

    WordMemo()
    {
        if (!m_slots)
            throw std::bad_alloc();
    }

    // Copies the words of the seeds it has into words (perSeed apart); lists the others.
    void lookUp(const quint32 *seeds, int count, int perSeed, quint32 *words,
                std::vector<int> &missing)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        for (int i = 0; i < count; ++i) {
            if (const Slot *slot = find(seeds[i]))
                std::copy_n(slot->words, perSeed, words + size_t(i) * size_t(perSeed));
            else
                missing.push_back(i);
        }
    }

    bool lookUp(quint32 seed, quint32 *words)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const Slot *slot = find(seed);
        if (!slot)
            return false;
        std::copy_n(slot->words, kWords, words);
        return true;
    }

    // words holds kWords words for each seed.
    void store(const quint32 *seeds, int count, const quint32 *words)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        for (int i = 0; i < count; ++i) {
            const size_t own = slotOf(seeds[i]);
            Slot *target = &m_slots[own];
            if (target->filled && target->seed != seeds[i]) {
                Slot &next = m_slots[own ^ 1];
                if (!next.filled || next.seed == seeds[i])
                    target = &next;
            }
            Slot &slot = *target;
            slot.seed = seeds[i];
            slot.filled = true;
            std::copy_n(words + size_t(i) * kWords, kWords, slot.words);
        }
    }

private:
    // Plain data: the table is zeroed memory from calloc, whose pages the system hands out
    // zeroed as they are first touched, so an unused memo costs neither time nor memory.
    struct Slot {
        quint32 seed;
        bool filled;
        quint32 words[kWords];
    };

    static size_t slotOf(quint32 seed) { return size_t((seed * 0x9e3779b1u) >> (32 - kSlotBits)); }

    // Called with the mutex held.
    const Slot *find(quint32 seed) const
    {
        const size_t own = slotOf(seed);
        for (const size_t index : {own, own ^ 1}) {
            const Slot &slot = m_slots[index];
            if (slot.filled && slot.seed == seed)
                return &slot;
        }
        return nullptr;
    }

    struct Free {
        void operator()(Slot *slots) const { std::free(slots); }
    };

    std::mutex m_mutex;
    const std::unique_ptr<Slot[], Free> m_slots{
        static_cast<Slot *>(std::calloc(size_t(1) << kSlotBits, sizeof(Slot)))};
};

std::atomic<int> g_seedings{0};

} // namespace

void seedWords(const quint32 *seeds, int count, int perSeed, quint32 *words)
{
    perSeed = std::clamp(perSeed, 1, kMaxSeededWords);
    if (count <= 0)
        return;
    if (perSeed > WordMemo::kWords) {
        computeWords(seeds, count, perSeed, words);
        g_seedings.fetch_add(count, std::memory_order_relaxed);
        return;
    }
    std::vector<int> missing;
    WordMemo::instance().lookUp(seeds, count, perSeed, words, missing);
    if (missing.empty())
        return;
    std::vector<quint32> missingSeeds(missing.size());
    for (size_t i = 0; i < missing.size(); ++i)
        missingSeeds[i] = seeds[missing[i]];
    constexpr int kWords = WordMemo::kWords;
    std::vector<quint32> fresh(missing.size() * size_t(kWords));
    computeWords(missingSeeds.data(), int(missing.size()), kWords, fresh.data());
    g_seedings.fetch_add(int(missing.size()), std::memory_order_relaxed);
    for (size_t i = 0; i < missing.size(); ++i)
        std::copy_n(fresh.data() + i * size_t(kWords), perSeed,
                    words + size_t(missing[i]) * size_t(perSeed));
    WordMemo::instance().store(missingSeeds.data(), int(missingSeeds.size()), fresh.data());
}

std::vector<quint32> seedWords(const std::vector<quint32> &seeds, int perSeed)
{
    perSeed = std::clamp(perSeed, 1, kMaxSeededWords);
    std::vector<quint32> words(seeds.size() * size_t(perSeed));
    seedWords(seeds.data(), int(seeds.size()), perSeed, words.data());
    return words;
}

SeededRandom::SeededRandom(quint32 seed)
    : m_seed(seed), m_words(m_remembered), m_count(kRemembered)
{
    WordMemo &memo = WordMemo::instance();
    if (memo.lookUp(seed, m_remembered))
        return;
    // One seed alone: the generator's own seeding is cheaper than sixteen lanes of one seed.
    QRandomGenerator generator(seed);
    for (quint32 &word : m_remembered)
        word = generator.generate();
    g_seedings.fetch_add(1, std::memory_order_relaxed);
    memo.store(&seed, 1, m_remembered);
}

SeededRandom::SeededRandom(quint32 seed, const Words &words)
    : m_seed(seed), m_words(m_remembered), m_count(kRemembered)
{
    std::copy(words.begin(), words.end(), m_remembered);
}

SeededRandom::SeededRandom(const SeededRandom &other)
    : m_seed(other.m_seed), m_words(other.m_words), m_count(other.m_count)
{
    assign(other);
}

SeededRandom &SeededRandom::operator=(const SeededRandom &other)
{
    if (this != &other)
        assign(other);
    return *this;
}

SeededRandom::SeededRandom(SeededRandom &&other) noexcept
    : m_seed(other.m_seed), m_words(other.m_words), m_count(other.m_count), m_used(other.m_used),
      m_fallback(std::move(other.m_fallback))
{
    if (other.ownsWords()) {
        std::copy_n(other.m_remembered, kRemembered, m_remembered);
        m_words = m_remembered;
    }
}

SeededRandom &SeededRandom::operator=(SeededRandom &&other) noexcept
{
    if (this == &other)
        return *this;
    m_seed = other.m_seed;
    m_count = other.m_count;
    m_used = other.m_used;
    m_fallback = std::move(other.m_fallback);
    if (other.ownsWords()) {
        std::copy_n(other.m_remembered, kRemembered, m_remembered);
        m_words = m_remembered;
    } else {
        m_words = other.m_words;
    }
    return *this;
}

SeededRandom::~SeededRandom() = default;

void SeededRandom::assign(const SeededRandom &other)
{
    m_seed = other.m_seed;
    m_count = other.m_count;
    m_used = other.m_used;
    if (other.ownsWords()) {
        std::copy_n(other.m_remembered, kRemembered, m_remembered);
        m_words = m_remembered;
    } else {
        m_words = other.m_words;
    }
    m_fallback = other.m_fallback ? std::make_unique<QRandomGenerator>(*other.m_fallback) : nullptr;
}

std::vector<SeededRandom> SeededRandom::of(const std::vector<quint32> &seeds)
{
    std::vector<Words> words;
    of(seeds.data(), int(seeds.size()), words);
    std::vector<SeededRandom> result;
    result.reserve(seeds.size());
    for (size_t i = 0; i < seeds.size(); ++i)
        result.push_back(SeededRandom(seeds[i], words[i]));
    return result;
}

void SeededRandom::of(const quint32 *seeds, int count, std::vector<Words> &out)
{
    count = std::max(count, 0);
    std::vector<quint32> flat(size_t(count) * kRemembered);
    seedWords(seeds, count, kRemembered, flat.data());
    out.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        std::copy_n(flat.data() + size_t(i) * kRemembered, kRemembered, out[size_t(i)].begin());
}

SeededRandom::Words SeededRandom::wordsOf(quint32 seed)
{
    QRandomGenerator generator(seed);
    Words words;
    for (quint32 &word : words)
        word = generator.generate();
    return words;
}

quint32 SeededRandom::fallback()
{
    if (!m_fallback) {
        m_fallback = std::make_unique<QRandomGenerator>(m_seed);
        g_seedings.fetch_add(1, std::memory_order_relaxed);
        m_fallback->discard(quint64(m_count));
    }
    return m_fallback->generate();
}

int SeededRandom::seedings()
{
    return g_seedings.load();
}

} // namespace ilo
