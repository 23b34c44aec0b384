#include "packetjournal.h"

#include <QMutexLocker>
#include <QtEndian>

namespace PacketLog {

namespace {

// Op code of an Art-Net datagram and, for the DMX packets, their port address, found after an
// optional device-dialect prefix of 12 bytes; zero when the datagram is too short for the field
// or carries no Art-Net id.
void readArtNetFields(const QByteArray &bytes, JournalEntry &entry)
{
    static const QByteArray id("Art-Net\0", 8);
    for (int offset : {0, 12}) {
        if (bytes.size() >= offset + 10 && bytes.mid(offset, 8) == id) {
            const auto *p = reinterpret_cast<const uchar *>(bytes.constData()) + offset;
            entry.opCode = qFromLittleEndian<quint16>(p + 8);
            const bool dmx = entry.opCode == 0x5000 || entry.opCode == 0x5300;
            if (dmx && bytes.size() >= offset + 16)
                entry.universe = qFromLittleEndian<quint16>(p + 14);
            return;
        }
    }
}

JournalEntry datagramEntry(const QHostAddress &dst, quint16 port, const void *data, int length)
{
    JournalEntry entry;
    entry.destination = dst;
    entry.port = port;
    entry.length = qMax(0, length);
    if (data && length > 0)
        entry.bytes = QByteArray(static_cast<const char *>(data), length);
    readArtNetFields(entry.bytes, entry);
    return entry;
}

} // namespace

void PacketJournal::logSend(const QHostAddress &dst, quint16 port, const void *data, int length,
                            qint64 written)
{
    if (!isCapturing())
        return;
    JournalEntry entry = datagramEntry(dst, port, data, length);
    entry.outcome = written < 0 ? Outcome::Failed : Outcome::Sent;
    entry.written = written;
    append(std::move(entry));
}

void PacketJournal::logReceive(const QHostAddress &source, quint16 port, const void *data,
                               int length)
{
    if (!isCapturing())
        return;
    JournalEntry entry = datagramEntry(source, port, data, length);
    entry.direction = Direction::In;
    entry.outcome = Outcome::Sent;
    entry.written = entry.length;
    append(std::move(entry));
}

void PacketJournal::logSkip(const QHostAddress &dst, quint16 port, const void *data, int length,
                            SkipReason reason)
{
    if (!isCapturing())
        return;
    JournalEntry entry = datagramEntry(dst, port, data, length);
    entry.outcome = Outcome::Skipped;
    entry.reason = reason;
    append(std::move(entry));
}

void PacketJournal::logSkipTarget(const QHostAddress &dst, quint16 port, quint16 opcode,
                                  quint16 universe, int length, SkipReason reason)
{
    if (!isCapturing())
        return;
    JournalEntry entry;
    entry.outcome = Outcome::SkippedTarget;
    entry.reason = reason;
    entry.destination = dst;
    entry.port = port;
    entry.opCode = opcode;
    entry.universe = universe;
    entry.length = length;
    append(std::move(entry));
}

QList<JournalEntry> PacketJournal::entries() const
{
    QMutexLocker lock(&m_mutex);
    return m_entries;
}

void PacketJournal::clear()
{
    QMutexLocker lock(&m_mutex);
    m_entries.clear();
}

void PacketJournal::append(JournalEntry entry)
{
    QMutexLocker lock(&m_mutex);
    if (m_entries.size() >= kMaxEntries)
        m_entries.removeFirst();
    m_entries.append(std::move(entry));
}

} // namespace PacketLog
