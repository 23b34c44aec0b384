/*
 * Takes packet records from the code that sends, receives or captures datagrams and passes them on
 * in batches from a thread of its own. The log methods build a record and push it into a ring; the
 * drain thread empties the ring, thins out repeated ArtDmx packets, writes the rest to a scratch
 * file and emits them with recordsReady. start creates the ring and the scratch file once and a
 * new drain thread for each capture. stop clears the capturing flag, waits for the producers still
 * at the ring and only then ends the thread. Outside a capture the log methods record nothing.
 */
#include "packetjournal.h"

#include "capturescratch.h"
#include "recordring.h"

#include "platform/programfolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtEndian>

#include <cerrno>
#include <cstring>

#include <linux/sock_diag.h>
#include <sys/socket.h>

namespace PacketLog {

namespace {

// Gives 0 for an address with no IPv4 form. The drain thread reads a source of 0 as not known.
quint32 ipv4Of(const QHostAddress &address)
{
    bool ok = false;
    const quint32 value = address.toIPv4Address(&ok);
    return ok ? value : 0;
}

// Without the bounds a length of 65536 would wrap to 0 and a negative one to a large value.
quint16 clampLength(int length)
{
    return quint16(qBound(0, length, 65535));
}

} // namespace

// Keeps every packet that is not ArtDmx. An ArtDmx packet is kept when it is the first for its
// destination and universe, when its result differs from the one before, or when the interval
// since the last kept one is over.
bool ArtDmxThinner::shouldKeep(const PacketRecord &record, bool logEveryPacket)
{
    if (logEveryPacket || record.artnetOpcode != kOpArtDmx)
        return true;
    const quint64 key = (quint64(record.dstIp) << 16) | record.universe;
    State &state = m_states[key];
    // Packs outcome, skip reason and error code into one number to compare. A stream that starts
    // to fail, or fails differently, is thus logged at once rather than at the next interval.
    const quint32 signature = (quint32(record.outcome) << 24)
                              ^ (quint32(record.skipReason) << 16)
                              ^ (quint32(record.errorCode) & 0xFFFFu);
    const bool changed = !state.seen || state.signature != signature;
    const bool due = record.timestamp - state.lastKept >= kRollupIntervalMs;
    state.seen = true;
    state.signature = signature;
    if (!changed && !due)
        return false;
    // Moves only when a record is kept. If every packet moved it, a steady stream would never
    // become due again.
    state.lastKept = record.timestamp;
    return true;
}

PacketJournal::PacketJournal(QObject *parent)
    : QObject(parent)
{
    // recordsReady is emitted on the drain thread, and a queued connection to a receiver on
    // another thread needs its argument types registered.
    qRegisterMetaType<PacketLog::PacketRecord>("PacketLog::PacketRecord");
    qRegisterMetaType<QList<PacketLog::PacketRecord>>("QVector<PacketLog::PacketRecord>");
    qRegisterMetaType<QList<PacketLog::PacketRecord>>("QList<PacketLog::PacketRecord>");
    // The program's one journal is made at its start: what a copy that was ended by force left
    // in the scratch folder goes now.
    removeStaleScratchFiles();
}

PacketJournal::~PacketJournal()
{
    // Must come first: the drain thread uses the ring and other members, which are destroyed after
    // this body.
    stop();
    // The scratch file goes with it (ilo::ScratchFile).
}

QString PacketJournal::privateTempFolder()
{
    // This user's own folder (mode 0700) under the system's temporary-files folder, on the disk
    // rather than in memory: a long capture fills it at about 0.6 GB an hour.
    return ilo::scratchFilesFolder();
}

int PacketJournal::removeStaleScratchFiles()
{
    const QString folder = privateTempFolder();
    return ilo::removeStaleScratchFiles(folder, QLatin1String(kJournalFilePrefix),
                                        QLatin1String(kJournalFileSuffix))
           + ilo::removeStaleScratchFiles(folder, QLatin1String(kCaptureScratchPrefix),
                                          QLatin1String(kCaptureScratchSuffix));
}

// Fails only when the ring cannot be allocated; a capture already running counts as success.
// Without a usable scratch file the capture still runs, with records going out through the signal
// alone.
bool PacketJournal::start(QString *error)
{
    if (isCapturing())
        return true;
    if (!m_ring) {
        m_ring = RecordRing::create();
        if (!m_ring) {
            if (error)
                *error = tr("Packet journal buffer could not be allocated.");
            return false;
        }
    }
    // No producer can be inside the ring: stop waited for the last one.
    m_ring->reset();
    // Starts afresh along with the ring, because pendingCount subtracts this from the ring's write
    // position.
    m_handled.store(0, std::memory_order_release);
    m_unread.store(0, std::memory_order_relaxed);

    if (!m_tempFile) {
        // Made exclusively, so nothing that was there before is ever written into, and held for
        // the journal's life; what ended programs left goes first.
        removeStaleScratchFiles();
        m_tempFile = std::make_unique<ilo::ScratchFile>(privateTempFolder(),
                                                        QLatin1String(kJournalFilePrefix),
                                                        QLatin1String(kJournalFileSuffix));
        if (m_tempFile->isValid())
            m_tempPath = m_tempFile->path();
    }

    // A new thread object for each capture, so its stop flag and the thinner's memory of earlier
    // packets start empty.
    m_drain = new JournalDrainThread(this, m_tempPath);
    m_drain->setParent(this);
    // Set only once the ring is ready, since producers that see the flag push into it without a
    // further check.
    m_capturing.store(true, std::memory_order_seq_cst);
    m_drain->start(QThread::InheritPriority);
    return true;
}

// The exchange lets a single caller through, so a second stop, or one without a capture, does
// nothing.
void PacketJournal::stop()
{
    if (!m_capturing.exchange(false, std::memory_order_seq_cst))
        return;
    // A producer that saw the flag set is counted; wait until the last one has left the ring.
    while (m_producers.load(std::memory_order_seq_cst) != 0)
        QThread::yieldCurrentThread();
    if (m_drain) {
        m_drain->requestStop();
        // The thread must have finished before it is deleted; destroying a running QThread ends
        // the program.
        m_drain->wait();
        delete m_drain;
        m_drain = nullptr;
    }
    // The ring stays allocated for the journal's life; its records are discarded by the next
    // start's reset.
}

qint64 PacketJournal::droppedCount() const
{
    return m_ring ? m_ring->droppedCount() : 0;
}

// Returns -1 when the count cannot be had, which keeps that apart from a true count of 0.
qint64 PacketJournal::socketReceiveDrops(qintptr descriptor)
{
    if (descriptor < 0)
        return -1;
    // SO_MEMINFO's last entry is the socket's drop count (Linux 4.9 and later): what arrived
    // while its receive buffer was full.
    quint32 info[SK_MEMINFO_VARS] = {};
    socklen_t length = sizeof info;
    // The kernel writes back how much it filled in. One that does not know the drop entry returns
    // a shorter array, and the zero left in its place must not pass for a count.
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_MEMINFO, info, &length) != 0
        || length < socklen_t((SK_MEMINFO_DROPS + 1) * sizeof(quint32)))
        return -1;
    return qint64(info[SK_MEMINFO_DROPS]);
}

// The system's count runs for the life of a socket, so only the growth since the last note is
// added. Notes of 5, 12, 12 and 3 on one descriptor add nothing, 7, 0 and 3.
void PacketJournal::noteReceiveDrops(qintptr descriptor)
{
    const qint64 now = socketReceiveDrops(descriptor);
    if (now < 0)
        return;
    qint64 added = 0;
    {
        QMutexLocker lock(&m_dropsMutex);
        const auto seen = m_dropsSeen.find(descriptor);
        if (seen == m_dropsSeen.end()) {
            // The first note of a socket is where its count starts.
            m_dropsSeen.insert(descriptor, now);
            return;
        }
        // A smaller count is a new socket under a descriptor used before: all of it is new.
        added = now >= *seen ? now - *seen : now;
        *seen = now;
    }
    // The count seen is updated outside a capture too, so drops from between two captures are not
    // charged to the later one.
    if (added > 0 && isCapturing())
        m_unread.fetch_add(added, std::memory_order_relaxed);
}

// Records pushed but not yet dealt with by the drain thread. A batch stays pending until it has
// been written and emitted, not merely taken from the ring.
qint64 PacketJournal::pendingCount() const
{
    if (!m_ring || !isCapturing())
        return 0;
    return m_ring->writePosition() - m_handled.load(std::memory_order_acquire);
}

// Call only within an active ProducerScope: the ring is used without a null test, and stop must
// know that someone is in it. A record the ring refuses leaves both flags as they were.
void PacketJournal::append(const PacketRecord &record)
{
    if (m_ring->push(record)) {
        m_hasData.store(true, std::memory_order_release);
        m_saved.store(false, std::memory_order_release);
    }
}

int PacketJournal::drainInto(QList<PacketRecord> &out, int maxCount)
{
    return m_ring ? m_ring->drainInto(out, maxCount) : 0;
}

// Counts the producer in before the capturing test, so stop can wait for it to leave.
class ProducerScope
{
public:
    explicit ProducerScope(std::atomic<int> &count, const std::atomic<bool> &capturing)
        : m_count(count)
    {
        // The producer raises the count and then reads the flag, while stop clears the flag and
        // then reads the count. Sequentially consistent order ensures that at least one sees the
        // other's write; with weaker orders both could miss it and a push could outlive stop.
        m_count.fetch_add(1, std::memory_order_seq_cst);
        m_active = capturing.load(std::memory_order_seq_cst);
    }
    ~ProducerScope() { m_count.fetch_sub(1, std::memory_order_seq_cst); }
    bool active() const { return m_active; }

private:
    std::atomic<int> &m_count;
    bool m_active = false;
};

// wireLength keeps the datagram's own length while at most kSnapLen bytes are copied. The Art-Net
// fields are read from the full data, so they do not depend on how much is kept.
void PacketJournal::fillDatagram(PacketRecord &record, const void *data, int length) const
{
    record.wireLength = clampLength(length);
    parseArtNet(data, length, &record.artnetOpcode, &record.universe);
    const int kept = qBound(0, length, kSnapLen);
    record.capturedLength = quint16(kept);
    if (data && kept > 0)
        std::memcpy(record.data, data, size_t(kept));
}

SendingEnd SendingEnd::of(const QAbstractSocket &socket)
{
    return {ipv4Of(socket.localAddress()), socket.localPort()};
}

PacketRecord PacketJournal::outgoingRecord(const QHostAddress &dst, quint16 port, const void *data,
                                           int length, SendingEnd from) const
{
    PacketRecord record;
    record.timestamp = QDateTime::currentMSecsSinceEpoch();
    record.direction = Direction::Out;
    record.srcIp = from.address;
    record.srcPort = from.port;
    record.dstIp = ipv4Of(dst);
    record.dstPort = port;
    fillDatagram(record, data, length);
    return record;
}

// `written` is the result of the send call. Call this straight after the send and on the same
// thread, because a negative result is explained by errno.
void PacketJournal::logSend(const QHostAddress &dst, quint16 port, const void *data, int length,
                            qint64 written, SendingEnd from)
{
    if (!isCapturing())
        return;
    // Read before the record is built, as later calls may overwrite errno.
    const int error = written < 0 ? lastSocketErrorCode() : 0;
    ProducerScope scope(m_producers, m_capturing);
    if (!scope.active())
        return;
    PacketRecord record = outgoingRecord(dst, port, data, length, from);
    if (written < 0) {
        record.outcome = Outcome::Failed;
        // Fewer bytes went out than given, for instance 500 of 530; no error code belongs to that.
        record.errorCode = error;
    } else if (written < length) {
        record.outcome = Outcome::Partial;
    }
    append(record);
}

void PacketJournal::logSkip(const QHostAddress &dst, quint16 port, const void *data, int length,
                            SkipReason reason, SendingEnd from)
{
    ProducerScope scope(m_producers, m_capturing);
    if (!scope.active())
        return;
    PacketRecord record = outgoingRecord(dst, port, data, length, from);
    record.outcome = Outcome::NotSent;
    record.skipReason = reason;
    append(record);
}

void PacketJournal::logReceive(const QHostAddress &source, quint16 port, const void *data,
                               int length, const QHostAddress &destination,
                               quint16 destinationPort)
{
    ProducerScope scope(m_producers, m_capturing);
    if (!scope.active())
        return;
    PacketRecord record;
    record.timestamp = QDateTime::currentMSecsSinceEpoch();
    record.direction = Direction::In;
    record.srcIp = ipv4Of(source);
    record.srcPort = port;
    record.dstIp = ipv4Of(destination);
    record.dstPort = destinationPort;
    fillDatagram(record, data, length);
    append(record);
}

// For a packet that was skipped before its bytes were built: the caller states opcode, universe
// and length, which logSkip would read from the data.
void PacketJournal::logSkipTarget(const QHostAddress &dst, quint16 port, quint16 opcode,
                                  quint16 universe, int length, SkipReason reason)
{
    ProducerScope scope(m_producers, m_capturing);
    if (!scope.active())
        return;
    PacketRecord record;
    record.timestamp = QDateTime::currentMSecsSinceEpoch();
    record.direction = Direction::Out;
    record.dstIp = ipv4Of(dst);
    record.dstPort = port;
    record.wireLength = clampLength(length);
    record.artnetOpcode = opcode;
    record.universe = universe;
    record.outcome = Outcome::NotSent;
    record.skipReason = reason;
    append(record);
}

void PacketJournal::appendCaptured(const PacketRecord &record)
{
    ProducerScope scope(m_producers, m_capturing);
    if (!scope.active())
        return;
    append(record);
}

// Both results are 0 for data that is not Art-Net, and either pointer may be null. The universe is
// read for ArtDmx only.
void PacketJournal::parseArtNet(const void *data, int length, quint16 *opcode, quint16 *universe)
{
    quint16 op = 0;
    quint16 uni = 0;
    const auto *p = static_cast<const uchar *>(data);
    // The comparison covers the zero byte that ends the identifier. The length test comes first,
    // so neither it nor the opcode read goes past the data.
    if (p && length >= 12 && std::memcmp(p, "Art-Net\0", 8) == 0) {
        op = qFromLittleEndian<quint16>(p + 8);
        // Byte 14 is the low part and the lower seven bits of byte 15 the high part: 2 and 1 give
        // 258, and the largest result is 32767.
        if (op == kOpArtDmx && length >= 16)
            uni = quint16(p[14] + (p[15] & 0x7F) * 256);
    }
    if (opcode)
        *opcode = op;
    if (universe)
        *universe = uni;
}

// Translates errno into the Winsock numbers that the log and the filter's ilo.error use. Some
// causes share a number, so it cannot be turned back into errno; an unlisted one passes through
// unchanged.
int PacketJournal::socketErrorCodeFromErrno(int error)
{
    switch (error) {
    case 0: return 0;
    case EACCES:
    case EPERM: return 10013;
    case EMSGSIZE: return 10040;
    case EAFNOSUPPORT: return 10047;
    case EADDRNOTAVAIL: return 10049;
    case ENETDOWN: return 10050;
    case ENETUNREACH: return 10051;
    case ECONNRESET:
    case ECONNREFUSED: return 10054; // an ICMP port-unreachable answer to an earlier datagram
    case ENOBUFS:
    case EAGAIN: return 10055;
    case ETIMEDOUT: return 10060;
    case EHOSTDOWN: return 10064;
    case EHOSTUNREACH: return 10065;
    default: return error;
    }
}

int PacketJournal::lastSocketErrorCode()
{
    return socketErrorCodeFromErrno(errno);
}

JournalDrainThread::JournalDrainThread(PacketJournal *journal, const QString &path)
    : m_journal(journal)
    , m_path(path)
{
}

void JournalDrainThread::run()
{
    // Truncating starts the file anew for each capture, though its path stays the same for the
    // journal's life.
    QFile file(m_path);
    const bool writing =
        !m_path.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QList<PacketRecord> taken;
    QList<PacketRecord> kept;
    taken.reserve(kDrainChunk);
    while (!m_stop.load(std::memory_order_acquire)) {
        taken.clear();
        const int count = m_journal->drainInto(taken, kDrainChunk);
        if (count > 0) {
            // Receivers may still share the last batch. Qt's implicit sharing makes this clear
            // detach the list and leave theirs intact.
            kept.clear();
            const bool every = m_journal->logEveryPacket();
            for (const PacketRecord &record : std::as_const(taken)) {
                if (!m_thinner.shouldKeep(record, every))
                    continue;
                kept.append(record);
                // A datagram the program sent from a socket bound to every address left from
                // the address of the route the system picked for it.
                PacketRecord &sent = kept.last();
                // A captured record keeps the address that was seen, and a packet that was not
                // sent left from no address.
                if (!sent.byCapture && sent.direction == Direction::Out && sent.srcIp == 0
                    && sent.dstIp != 0 && sent.outcome != Outcome::NotSent)
                    sent.srcIp = m_routes.sourceFor(sent.dstIp, sent.timestamp);
            }
            if (!kept.isEmpty()) {
                // Writes the records exactly as they lie in memory, without a header, so a reader
                // needs the same PacketRecord layout. The source address is already filled in, so
                // file and signal carry the same data.
                if (writing)
                    file.write(reinterpret_cast<const char *>(kept.constData()),
                               qint64(kept.size()) * qint64(sizeof(PacketRecord)));
                emit m_journal->recordsReady(kept);
            }
        }
        // Stored after the write and the signal, and also when the thinner dropped the whole
        // batch, since those records are dealt with too.
        m_journal->m_handled.store(m_journal->m_ring->readPosition(), std::memory_order_release);
        // A full chunk suggests that more is waiting, so the loop goes on at once; it sleeps only
        // when the ring gave less.
        if (count < kDrainChunk)
            QThread::msleep(kDrainIntervalMs);
    }
    if (writing) {
        file.flush();
        file.close();
    }
}

} // namespace PacketLog

#include "moc_packetjournal.cpp"
