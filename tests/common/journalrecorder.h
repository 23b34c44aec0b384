#pragma once

// Starts a packet journal with every packet logged and collects all the records its drain
// thread hands out. records() and clear() first wait until the drain thread has dealt with
// everything logged so far. Stops the journal when it goes.

#include "packetlog/packetjournal.h"

#include <QByteArray>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QTest>

class JournalRecorder
{
public:
    explicit JournalRecorder(PacketLog::PacketJournal *journal)
        : m_journal(journal)
    {
        QObject::connect(
            journal, &PacketLog::PacketJournal::recordsReady, &m_context,
            [this](const QList<PacketLog::PacketRecord> &batch) {
                QMutexLocker lock(&m_mutex);
                m_records += batch;
            },
            Qt::DirectConnection);
        journal->setLogEveryPacket(true);
        journal->start();
    }
    ~JournalRecorder() { m_journal->stop(); }
    JournalRecorder(const JournalRecorder &) = delete;
    JournalRecorder &operator=(const JournalRecorder &) = delete;

    bool settle() const
    {
        return QTest::qWaitFor([this] { return m_journal->pendingCount() == 0; }, 5000);
    }
    QList<PacketLog::PacketRecord> records() const
    {
        settle();
        QMutexLocker lock(&m_mutex);
        return m_records;
    }
    void clear()
    {
        settle();
        QMutexLocker lock(&m_mutex);
        m_records.clear();
    }

    // The other end: the source of a received datagram, the destination of any other.
    static QHostAddress peer(const PacketLog::PacketRecord &record)
    {
        const quint32 ip =
            record.direction == PacketLog::Direction::In ? record.srcIp : record.dstIp;
        return ip ? QHostAddress(ip) : QHostAddress();
    }
    static quint16 peerPort(const PacketLog::PacketRecord &record)
    {
        return record.direction == PacketLog::Direction::In ? record.srcPort : record.dstPort;
    }
    static QByteArray payload(const PacketLog::PacketRecord &record)
    {
        return QByteArray(reinterpret_cast<const char *>(record.data), record.validLength());
    }

private:
    PacketLog::PacketJournal *m_journal;
    QObject m_context;
    mutable QMutex m_mutex;
    QList<PacketLog::PacketRecord> m_records;
};
