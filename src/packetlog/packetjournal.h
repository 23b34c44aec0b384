#pragma once

// The journal that every network sender reports to: one entry per datagram sent, built but not
// sent, or not built at all. Safe to call from any thread without a lock held by the caller.
// Entries are kept only while capturing.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMutex>

#include <atomic>

namespace PacketLog {

enum class SkipReason : quint8 {
    None = 0,
    DeviceOffline = 1,
    OutputClosed = 2,
    TestMode = 3,
    NoSocket = 4,
    InvalidTarget = 5,
};

enum class Outcome : quint8 {
    Sent,
    Failed,        // the socket refused the datagram
    Skipped,       // built, not sent
    SkippedTarget, // not built
};

struct JournalEntry {
    Outcome outcome = Outcome::Sent;
    SkipReason reason = SkipReason::None;
    QHostAddress destination;
    quint16 port = 0;
    quint16 opCode = 0;   // read from the datagram, or given for a target that was not built
    quint16 universe = 0; // Art-Net port address
    int length = 0;       // datagram size in bytes
    qint64 written = 0;
    QByteArray bytes; // the datagram; empty for a skipped target
};

class PacketJournal
{
public:
    PacketJournal() = default;
    PacketJournal(const PacketJournal &) = delete;
    PacketJournal &operator=(const PacketJournal &) = delete;

    void setCapturing(bool on) { m_capturing.store(on); }
    bool isCapturing() const { return m_capturing.load(); }

    // A datagram handed to the socket; failed when written is negative.
    void logSend(const QHostAddress &dst, quint16 port, const void *data, int length,
                 qint64 written);
    // A datagram that was built but not sent.
    void logSkip(const QHostAddress &dst, quint16 port, const void *data, int length,
                 SkipReason reason);
    // A datagram that was not built.
    void logSkipTarget(const QHostAddress &dst, quint16 port, quint16 opcode, quint16 universe,
                       int length, SkipReason reason);

    QList<JournalEntry> entries() const;
    void clear();

    // The oldest entries are dropped beyond this count.
    static constexpr int kMaxEntries = 100000;

private:
    void append(JournalEntry entry);

    std::atomic<bool> m_capturing{true};
    mutable QMutex m_mutex;
    QList<JournalEntry> m_entries;
};

} // namespace PacketLog
