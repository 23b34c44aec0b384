#pragma once

// A stranger's OSC flood: from a socket of a peer (tests/common/discoveryflood.h gives one in a
// network namespace of its own), R messages a second for S seconds to the program's OSC port, each
// a random one of the kinds remote control knows: a parameter of a random type on a random group,
// scene and side (a key of that type's table, or one no type has), a colour, an enhancement, a
// frame edit, an audio gain, a fade, a preset chosen by a made-up name, with random numbers (some
// not finite, some far out of range). The messages are made before the flood starts and are sent
// from a thread of its own with a plain socket, so a busy GUI thread never slows the flood. Used
// by the OSC flood test (tests/e2e) and bench/bench_osc_flood.

#include "discoveryflood.h"

#include "osc/oscdecoder.h"
#include "osc/oscparameterkeys.h"

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

namespace oscflood {

constexpr quint16 kOscPort = 8000;

// `count` random datagrams from `seed`, addressed to groups 1..groups+1 and scenes 1..scenes+2
// (one group and two scenes past the last: those name nothing).
inline std::vector<QByteArray> randomMessages(int count, quint32 seed, int groups, int scenes)
{
    QRandomGenerator random(seed);
    const auto number = [&random] {
        switch (random.bounded(8)) {
        case 0: return std::numeric_limits<float>::quiet_NaN();
        case 1: return std::numeric_limits<float>::infinity();
        case 2: return float(random.bounded(2000000)) - 1000000.0f;
        default: return float(random.generateDouble() * 20.0 - 5.0);
        }
    };
    const ilo::osc::ParameterKey *keys = ilo::osc::parameterKeys();
    const int keyCount = int(ilo::osc::parameterKeyCount());
    static const char *const kSubKeys[] = {
        "color/primary",          "color/secondary",     "color/background",
        "enhancement/brightness", "enhancement/contrast", "enhancement/red_channel",
        "frame/zoom",             "frame/posX",          "frame/rotate",
        "audio/bassGain",         "audio/trebleGain",    "audio/isAudioReactive",
        "fade/type",              "fade/fadeState",      "parameters/noSuchKey"};
    std::vector<QByteArray> messages;
    messages.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const int group = 1 + int(random.bounded(groups + 1));
        const int scene = 1 + int(random.bounded(scenes + 2));
        const int side = int(random.bounded(3)) == 2 ? 0 : int(random.bounded(2));
        const ilo::osc::ParameterKey &key = keys[random.bounded(keyCount)];
        const QByteArray base = QByteArray("/ilo/group/") + QByteArray::number(group) + "/scene/"
                                + QByteArray::number(scene) + "/side/" + QByteArray::number(side)
                                + "/type/";
        const int kind = int(random.bounded(10));
        if (kind < 6) {
            messages.push_back(ilo::osc::encodeMessage(
                base + QByteArray::number(key.type) + "/parameters/" + key.key,
                {{'f', number(), 0, {}}}));
        } else if (kind < 9) {
            const char *sub = kSubKeys[random.bounded(int(std::size(kSubKeys)))];
            const QByteArray address = base + QByteArray::number(key.type) + '/' + sub;
            if (QByteArray(sub).startsWith("color/"))
                messages.push_back(ilo::osc::encodeMessage(
                    address, {{'f', number(), 0, {}}, {'f', number(), 0, {}}, {'f', number(), 0, {}}}));
            else
                messages.push_back(ilo::osc::encodeMessage(address, {{'f', number(), 0, {}}}));
        } else {
            const QByteArray name = "Preset " + QByteArray::number(random.bounded(50));
            messages.push_back(ilo::osc::encodeMessage(
                QByteArray("/ilo/group/") + QByteArray::number(group) + "/scene/"
                    + QByteArray::number(scene) + "/side/" + QByteArray::number(side)
                    + "/preset/select",
                {{'s', 0, 0, name}}));
        }
    }
    return messages;
}

class Stranger
{
public:
    // Sends from `fd` (a UDP socket) to `program`:kOscPort.
    Stranger(int fd, const char *program) : m_fd(fd)
    {
        m_program.sin_family = AF_INET;
        m_program.sin_port = htons(kOscPort);
        ::inet_pton(AF_INET, program, &m_program.sin_addr);
    }
    ~Stranger() { wait(); }
    Stranger(const Stranger &) = delete;
    Stranger &operator=(const Stranger &) = delete;

    // Starts sending messagesPerSecond of `messages` (round) for `seconds`.
    void flood(std::vector<QByteArray> messages, int messagesPerSecond, double seconds)
    {
        wait();
        m_sent = 0;
        m_thread = std::thread([this, messages = std::move(messages), messagesPerSecond, seconds] {
            run(messages, messagesPerSecond, seconds);
        });
    }
    // One datagram now, from the same socket.
    bool send(const QByteArray &datagram)
    {
        return ::sendto(m_fd, datagram.constData(), size_t(datagram.size()), 0,
                        reinterpret_cast<const sockaddr *>(&m_program), sizeof m_program)
               == datagram.size();
    }
    void wait()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    quint64 sent() const { return m_sent.load(); }

private:
    void run(const std::vector<QByteArray> &messages, int messagesPerSecond, double seconds)
    {
        if (messages.empty())
            return;
        const qint64 start = discoveryflood::nowMs();
        const qint64 end = start + qint64(seconds * 1000.0);
        quint64 sent = 0;
        for (qint64 now = start; now < end; now = discoveryflood::nowMs()) {
            const quint64 due = quint64(double(now - start) * messagesPerSecond / 1000.0);
            for (; sent < due; ++sent)
                send(messages[size_t(sent % messages.size())]);
            m_sent = sent;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        m_sent = sent;
    }

    int m_fd = -1;
    sockaddr_in m_program{};
    std::atomic<quint64> m_sent{0};
    std::thread m_thread;
};

} // namespace oscflood
